// Reading CoNLL-U lines, for the tools that run the engine over a treebank:
// a line's tab-separated columns, and whether they are a word token's (an
// integer id: not a multi-word range, not an empty node).
#pragma once

#include <string>
#include <vector>

namespace conllu {

inline std::vector<std::string> Stolpci(const std::string& vrstica) {
  std::vector<std::string> s;
  size_t z = 0;
  for (size_t t; (t = vrstica.find('\t', z)) != std::string::npos; z = t + 1) s.push_back(vrstica.substr(z, t - z));
  s.push_back(vrstica.substr(z));
  return s;
}

inline bool JeZeton(const std::vector<std::string>& s) {
  return s.size() == 10 && !s[0].empty() && s[0].find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace conllu
