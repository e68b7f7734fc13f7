// The Slovenian sample paragraph the text and engine benchmarks share.
#pragma once

#include <cstddef>
#include <string>

// A paragraph of one repeated sentence with č, š and ž, at least `znakov`
// UTF-16 units long.
inline std::u16string SlovenskiOdstavek(size_t znakov) {
  const std::u16string stavek =
      u"V\u010Deraj sva se s \u0161ofer\u017Eem pogovarjala o \u010Dudnih "
      u"\u017Eivalih, ki \u017Eivijo ob reki. ";
  std::u16string besedilo;
  while (besedilo.size() < znakov) besedilo += stavek;
  return besedilo;
}
