// Inflates zlib data in tests that check what a compressing writer produced.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

// Inflates `stisnjeno` as far as it goes (a sync-flushed stream need not be
// ended); `koncano`, when given, tells whether the zlib stream ended.
inline std::string Razpakiraj(const std::string& stisnjeno, bool* koncano = nullptr) {
  z_stream z{};
  EXPECT_EQ(inflateInit(&z), Z_OK);
  std::string izhod;
  char blok[4096];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stisnjeno.data()));
  z.avail_in = static_cast<uInt>(stisnjeno.size());
  int r;
  do {
    z.next_out = reinterpret_cast<Bytef*>(blok);
    z.avail_out = sizeof blok;
    r = inflate(&z, Z_SYNC_FLUSH);
    izhod.append(blok, sizeof blok - z.avail_out);
  } while (r == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
  if (koncano) *koncano = r == Z_STREAM_END;
  inflateEnd(&z);
  return izhod;
}

// Inflates a stream that must be whole (a stored or uploaded report).
inline std::string RazpakirajCelo(const std::string& stisnjeno) {
  bool koncano = false;
  std::string izhod = Razpakiraj(stisnjeno, &koncano);
  EXPECT_TRUE(koncano) << "the zlib stream does not end";
  return izhod;
}
