// A file of the source tree's data/sl (the phrase list, the valency records)
// for the tests that check those lists themselves. The test runner names the
// source folder in TAVRIN_SOURCE_DIR; run by hand, the folder is found from
// this header's own path, which holds where the compiler was given absolute
// paths.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path PodatkiSl(const char* ime) {
  const char* izvor = std::getenv("TAVRIN_SOURCE_DIR");
  const std::filesystem::path koren = izvor != nullptr && *izvor != 0
                                          ? std::filesystem::path(izvor)
                                          : std::filesystem::path(__FILE__).parent_path() / ".." / "..";
  return koren / "data" / "sl" / ime;
}
