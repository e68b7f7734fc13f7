/*
 * Converts text between numbered code pages and UTF-16 in both directions. A call resolves the
 * number to a kind of page, checks arguments and flags against that kind, measures the input and
 * runs one decoder or encoder. These loops deliver their output through a Sink, which just counts
 * when there is no target, so size queries and real conversions share the same code. A loop
 * reports bad input or failure as a Step, while a full target is remembered in the Sink;
 * FinishStep turns both into the return value and the last error.
 */
#include "platform/codepage.h"

#include <iconv.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage_tables.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Takes the place of malformed input when the caller did not ask for strict checking.
constexpr char16_t kReplacement = 0xFFFD;

// UTF-7 runs through iconv like the double-byte pages but is a kind of its own, because it accepts
// other flags.
enum class Kind { kInvalid, kUtf8, kUtf16Le, kUtf7, kSingleByte, kIconv };

// Which pointer is set depends on the kind: table for kSingleByte, iconvName for kIconv and kUtf7.
// Check the kind before using either.
struct CodePage {
  Kind kind = Kind::kInvalid;
  uint32_t number = 0;
  const SingleByteTable* table = nullptr;
  const char* iconvName = nullptr;
};

CodePage Resolve(uint32_t number) {
  if (number == CP_ACP || number == CP_THREAD_ACP) number = GetACP();
  else if (number == CP_OEMCP) number = GetOEMCP();
  CodePage page;
  page.number = number;
  switch (number) {
    case CP_UTF8: page.kind = Kind::kUtf8; return page;
    case CP_UTF16LE: page.kind = Kind::kUtf16Le; return page;
    case CP_UTF7: page.kind = Kind::kUtf7; page.iconvName = "UTF-7"; return page;
    case 932: page.kind = Kind::kIconv; page.iconvName = "CP932"; return page;
    case 936: page.kind = Kind::kIconv; page.iconvName = "CP936"; return page;
    case 949: page.kind = Kind::kIconv; page.iconvName = "CP949"; return page;
    case 950: page.kind = Kind::kIconv; page.iconvName = "CP950"; return page;
    default: break;
  }
  const SingleByteTable* end = kSingleByteTables + kSingleByteTableCount;
  // The binary search needs kSingleByteTables sorted by code page number.
  const SingleByteTable* found = std::lower_bound(
      kSingleByteTables, end, number,
      [](const SingleByteTable& t, uint32_t n) { return t.codePage < n; });
  // The search gives the first entry not below the number, so equality must still be checked. An
  // unlisted number leaves the kind at kInvalid.
  if (found != end && found->codePage == number) {
    page.kind = Kind::kSingleByte;
    page.table = found;
  }
  return page;
}

// Collects output units; without a target it only counts. It refuses a unit
// once the target is full, which ends the conversion. Fast loops write into
// Next()/Room() with a local counter and then Add() what they wrote.
template <class T>
class Sink {
 public:
  // A capacity of 0 switches to counting even when a target pointer is given.
  Sink(T* target, int capacity) : target_(capacity > 0 ? target : nullptr), capacity_(capacity) {}
  bool Put(T unit) {
    if (target_ != nullptr) {
      if (count_ >= static_cast<size_t>(capacity_)) {
        overflow_ = true;
        return false;
      }
      target_[count_] = unit;
    }
    ++count_;
    return true;
  }
  bool Counting() const { return target_ == nullptr; }
  T* Next() const { return target_ + count_; }
  // Use this and Next() only when not counting: there the capacity is 0 while count_ grows, and
  // the subtraction would wrap.
  size_t Room() const { return static_cast<size_t>(capacity_) - count_; }
  void Add(size_t units) { count_ += units; }
  bool overflow() const { return overflow_; }
  // The result of the call: the count, or 0 with the last error set.
  int Finish() const {
    if (overflow_) return Fail(ERROR_INSUFFICIENT_BUFFER), 0;
    // Counting has no target to stop it, and output can be longer than input: a billion units of 3
    // UTF-8 bytes each exceed INT_MAX.
    if (count_ > static_cast<size_t>(INT_MAX)) return Fail(ERROR_ARITHMETIC_OVERFLOW), 0;
    return static_cast<int>(count_);
  }

 private:
  T* target_;
  int capacity_;
  size_t count_ = 0;
  bool overflow_ = false;
};

// Outcome of one decoding or encoding loop.
enum class Step { kDone, kInvalid, kFailed };

// ---- UTF-8 ----
//
// Both directions take eight ASCII units at a time and keep their position
// in locals, so the compiler holds it in a register; the unit-by-unit loop
// through the sink only runs when the target is nearly full or absent.

constexpr uint32_t kBadSequence = 0xFFFFFFFFu;
// The top bit of each byte; if all eight are clear, the block is pure ASCII.
constexpr uint64_t kHighBits8 = 0x8080808080808080ull;    // 8 bytes
// Any unit of 0x80 or more has at least one of these bits set.
constexpr uint64_t kNonAscii16 = 0xFF80FF80FF80FF80ull;   // 4 UTF-16 units

// The code point of the sequence at s[i] (s[i] >= 0x80), or kBadSequence;
// *length is the bytes it takes (for a bad one the maximal ill-formed part).
inline uint32_t DecodeSequence(const unsigned char* s, size_t n, size_t i, size_t* length) {
  const unsigned b = s[i];
  size_t need;
  uint32_t cp;
  unsigned lo = 0x80, hi = 0xBF;  // range of the first continuation byte
  // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
  // character.
  if (b >= 0xC2 && b <= 0xDF) { need = 1; cp = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) {
    need = 2; cp = b & 0x0F;
    // The narrower ranges keep ill-formed values out. After E0, bytes below A0 would be overlong;
    // after ED, bytes above 9F would give surrogates.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3; cp = b & 0x07;
    // After F0, bytes below 90 would be overlong, and after F4, bytes above 8F would pass
    // U+10FFFF.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    *length = 1;
    return kBadSequence;
  }
  size_t k = 0;  // continuation bytes accepted
  while (k < need && i + 1 + k < n) {
    const unsigned c = s[i + 1 + k];
    // The offending byte is not consumed. In E2 82 41 the 82 is accepted and 41 stops the loop, so
    // the bad part is 2 bytes long and 'A' is decoded next.
    if (c < (k == 0 ? lo : 0x80) || c > (k == 0 ? hi : 0xBF)) break;
    cp = (cp << 6) | (c & 0x3F);
    ++k;
  }
  *length = 1 + k;
  // Input that ends in the middle of a sequence also arrives here with k below need.
  return k < need ? kBadSequence : cp;
}

// The UTF-16 units of a code point (1 or 2).
inline int Utf16Units(uint32_t cp, char16_t* d) {
  if (cp < 0x10000) {
    d[0] = static_cast<char16_t>(cp);
    return 1;
  }
  cp -= 0x10000;
  // U+1F600 becomes 0xF600 after the subtraction; its upper ten bits 0x3D give D83D and its lower
  // ten bits 0x200 give DE00.
  d[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
  d[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  return 2;
}

// With a target, the first loop writes directly while there is ample room and the second finishes
// through the sink. When counting, only the second runs.
Step DecodeUtf8(const unsigned char* s, size_t n, bool strict, Sink<char16_t>& out) {
  size_t i = 0;
  if (!out.Counting()) {
    char16_t* d = out.Next();
    const size_t room = out.Room();
    size_t pos = 0;
    while (i < n) {
      if (n - i >= 8 && room - pos >= 8) {
        uint64_t block;
        std::memcpy(&block, s + i, 8);
        if ((block & kHighBits8) == 0) {
          for (int k = 0; k < 8; ++k) d[pos + k] = s[i + k];
          i += 8;
          pos += 8;
          continue;
        }
      }
      // One code point may need two units. Leaving the tail to the sink means a full target is
      // noticed exactly when a unit does not fit.
      if (room - pos < 2) break;  // the last units go through the sink
      if (s[i] < 0x80) {
        d[pos++] = s[i++];
        continue;
      }
      size_t length;
      const uint32_t cp = DecodeSequence(s, n, i, &length);
      if (cp == kBadSequence && strict) {
        // The units were written behind the sink's back, so its count must catch up before
        // leaving.
        out.Add(pos);
        return Step::kInvalid;
      }
      // A bad sequence has a length of at least 1, so the loop advances in every case.
      i += length;
      pos += static_cast<size_t>(Utf16Units(cp == kBadSequence ? kReplacement : cp, d + pos));
    }
    out.Add(pos);
  }
  while (i < n) {
    if (out.Counting() && n - i >= 8) {
      uint64_t block;
      std::memcpy(&block, s + i, 8);
      if ((block & kHighBits8) == 0) {
        out.Add(8);
        i += 8;
        continue;
      }
    }
    if (s[i] < 0x80) {
      // A full target still returns kDone, since the sink has noted the overflow and Finish
      // reports it. The other loops do the same.
      if (!out.Put(static_cast<char16_t>(s[i]))) return Step::kDone;
      ++i;
      continue;
    }
    size_t length;
    const uint32_t cp = DecodeSequence(s, n, i, &length);
    if (cp == kBadSequence && strict) return Step::kInvalid;
    i += length;
    char16_t units[2];
    const int count = Utf16Units(cp == kBadSequence ? kReplacement : cp, units);
    for (int k = 0; k < count; ++k) {
      if (!out.Put(units[k])) return Step::kDone;
    }
  }
  return Step::kDone;
}

// The code point at s[i]: a surrogate pair is one (*units = 2); a lone
// surrogate is kBadSequence.
inline uint32_t NextCodePoint(const char16_t* s, size_t n, size_t i, size_t* units) {
  const uint32_t c = s[i];
  *units = 1;
  // Units outside the surrogate range stand for themselves. A high half needs a low half right
  // after it; a low half on its own, or a high half at the end of the input, is bad.
  if (c < 0xD800 || c > 0xDFFF) return c;
  if (c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
    *units = 2;
    return 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
  }
  return kBadSequence;
}

// The UTF-8 bytes of a code point (1 to 4).
inline int Utf8Bytes(uint32_t cp, char* d) {
  if (cp < 0x80) {
    d[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    // For U+010D the upper bits 4 give C4 and the lower six bits 0x0D give 8D.
    d[0] = static_cast<char>(0xC0 | (cp >> 6));
    d[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    d[0] = static_cast<char>(0xE0 | (cp >> 12));
    d[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    d[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  d[0] = static_cast<char>(0xF0 | (cp >> 18));
  d[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  d[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  d[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

// UTF-8 bytes of eight units without a surrogate among them, or -1 when
// one is there.
inline int Utf8BytesOfEight(const char16_t* s) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  // The top five bits tell the classes apart: 0 means below U+0800, and 0xD800 covers all
  // surrogates from D800 to DFFF.
  const __m128i high = _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xF800)));
  const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                        _mm_setzero_si128());
  const __m128i below800 = _mm_cmpeq_epi16(high, _mm_setzero_si128());
  const __m128i surrogate = _mm_cmpeq_epi16(high, _mm_set1_epi16(static_cast<short>(0xD800)));
  if (_mm_movemask_epi8(surrogate) != 0) return -1;
  // Three bytes each, one less below U+0800 and one less again below U+0080
  // (a true lane is -1): the lanes summed into one number.
  __m128i sum = _mm_madd_epi16(_mm_add_epi16(ascii, below800), _mm_set1_epi16(1));
  // The multiply-add has summed neighbouring lanes into four 32-bit values; the two shuffles fold
  // these into the lowest one.
  sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
  sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
  // The sum is zero or negative. Five ASCII units, two below U+0800 and one above give -(5 * 2 +
  // 2) = -12, and 24 - 12 = 12 bytes, the same as 5 + 4 + 3.
  return 24 + _mm_cvtsi128_si32(sum);
#else
  int bytes = 0;
  bool surrogate = false;
  for (int k = 0; k < 8; ++k) {
    const uint32_t c = s[k];
    bytes += 1 + (c >= 0x80) + (c >= 0x800);
    surrogate |= (c & 0xF800) == 0xD800;
  }
  return surrogate ? -1 : bytes;
#endif
}

// The UTF-8 length of s[0..n), eight units at a time while no surrogate
// appears. False on a lone surrogate when strict.
bool Utf8Length(const char16_t* s, size_t n, bool strict, size_t* length) {
  size_t total = 0;
  size_t i = 0;
  while (i < n) {
    if (n - i >= 8) {
      const int bytes = Utf8BytesOfEight(s + i);
      // A block with a surrogate is not counted as a whole. One code point is taken below, and the
      // next eight units are then tried again.
      if (bytes >= 0) {
        total += static_cast<size_t>(bytes);
        i += 8;
        continue;
      }
    }
    size_t units;
    const uint32_t cp = NextCodePoint(s, n, i, &units);
    if (cp == kBadSequence && strict) return false;
    // A replaced surrogate counts 3 bytes, the length of U+FFFD, so the count agrees with what
    // EncodeUtf8 writes.
    total += cp == kBadSequence ? 3 : cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    i += units;
  }
  *length = total;
  return true;
}

Step EncodeUtf8(const char16_t* s, size_t n, bool strict, Sink<char>& out) {
  // Counting has its own routine, so the loops below may assume a target.
  if (out.Counting()) {
    size_t length;
    if (!Utf8Length(s, n, strict, &length)) return Step::kInvalid;
    out.Add(length);
    return Step::kDone;
  }
  size_t i = 0;
  char* d = out.Next();
  const size_t room = out.Room();
  size_t pos = 0;
  while (i < n) {
    if (n - i >= 8 && room - pos >= 8) {
      uint64_t a, b;
      std::memcpy(&a, s + i, 8);
      std::memcpy(&b, s + i + 4, 8);
      // a and b hold four units each; together they show whether all eight are ASCII and can be
      // narrowed to single bytes.
      if (((a | b) & kNonAscii16) == 0) {
        for (int k = 0; k < 8; ++k) d[pos + k] = static_cast<char>(s[i + k]);
        i += 8;
        pos += 8;
        continue;
      }
    }
    // A code point takes up to 4 bytes, so with less room the rest goes byte by byte.
    if (room - pos < 4) break;  // the last bytes go through the sink
    size_t units;
    const uint32_t cp = NextCodePoint(s, n, i, &units);
    if (cp == kBadSequence && strict) {
      out.Add(pos);
      return Step::kInvalid;
    }
    i += units;
    pos += static_cast<size_t>(Utf8Bytes(cp == kBadSequence ? kReplacement : cp, d + pos));
  }
  out.Add(pos);
  while (i < n) {
    size_t units;
    const uint32_t cp = NextCodePoint(s, n, i, &units);
    if (cp == kBadSequence && strict) return Step::kInvalid;
    i += units;
    char bytes[4];
    const int count = Utf8Bytes(cp == kBadSequence ? kReplacement : cp, bytes);
    for (int k = 0; k < count; ++k) {
      // A target that fills up here may hold part of a character; the call then fails with
      // ERROR_INSUFFICIENT_BUFFER.
      if (!out.Put(bytes[k])) return Step::kDone;
    }
  }
  return Step::kDone;
}

// ---- UTF-16LE as bytes ----

Step DecodeUtf16Le(const unsigned char* s, size_t n, bool strict, Sink<char16_t>& out) {
  size_t i = 0;
  // Units are built low byte first. Surrogates pass through unpaired or not, since strict mode
  // checks just for an odd last byte.
  for (; i + 1 < n; i += 2) {
    if (!out.Put(static_cast<char16_t>(s[i] | (s[i + 1] << 8)))) return Step::kDone;
  }
  if (i < n) {
    if (strict) return Step::kInvalid;
    // This is the last unit, so the result of Put is not needed; the sink keeps the overflow.
    out.Put(kReplacement);
  }
  return Step::kDone;
}

Step EncodeUtf16Le(const char16_t* s, size_t n, Sink<char>& out) {
  for (size_t i = 0; i < n; ++i) {
    if (!out.Put(static_cast<char>(s[i] & 0xFF)) || !out.Put(static_cast<char>(s[i] >> 8))) {
      return Step::kDone;
    }
  }
  return Step::kDone;
}

// ---- single-byte tables ----

Step DecodeSingleByte(const SingleByteTable& table, const unsigned char* s, size_t n,
                      Sink<char16_t>& out) {
  for (size_t i = 0; i < n; ++i) {
    // The table covers the upper half alone: byte 0x80 is at index 0, and ASCII stands for itself.
    const char16_t unit = s[i] < 0x80 ? s[i] : table.high[s[i] - 0x80];
    if (!out.Put(unit)) break;
  }
  return Step::kDone;
}

Step EncodeSingleByte(const SingleByteTable& table, const char16_t* s, size_t n, char fallback,
                      BOOL* usedDefault, Sink<char>& out) {
  const ByteMapping* end = table.reverse + table.reverseCount;
  for (size_t i = 0; i < n; ++i) {
    char byte;
    if (s[i] < 0x80) {
      byte = static_cast<char>(s[i]);
    } else {
      // The search needs the reverse table sorted by unit. Only an exact entry counts; there is no
      // search for a similar character.
      const ByteMapping* found = std::lower_bound(
          table.reverse, end, s[i], [](const ByteMapping& m, char16_t u) { return m.unit < u; });
      if (found != end && found->unit == s[i]) {
        byte = static_cast<char>(found->byte);
      } else {
        byte = fallback;
        // The flag is only ever raised here; WideCharToMultiByte clears it before the loop.
        if (usedDefault != nullptr) *usedDefault = TRUE;
      }
    }
    if (!out.Put(byte)) break;
  }
  return Step::kDone;
}

// ---- iconv (double-byte pages and UTF-7) ----

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  // A copy would close the same descriptor twice.
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // One call; returns false with errno on a stop. Output goes to `out`.
  bool Convert(const char** in, size_t* inLeft, char** out, size_t* outLeft) {
    // iconv moves the pointers and counts even when it stops, so the caller can resume from where
    // they stand.
    return iconv(cd_, const_cast<char**>(in), inLeft, out, outLeft) != static_cast<size_t>(-1);
  }
  // Returns the descriptor to its initial state without writing anything, unlike Flush, which
  // writes the closing sequence of a stateful encoding.
  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }
  bool Flush(char** out, size_t* outLeft) {
    return iconv(cd_, nullptr, nullptr, out, outLeft) != static_cast<size_t>(-1);
  }

 private:
  iconv_t cd_;
};

// Runs iconv over the input, passing each converted chunk to `emit` (which
// returns false to stop) and calling `substitute` for each stop at input that
// does not convert; `substitute` returns how many input bytes to skip, or 0
// to fail the conversion.
template <class Emit, class Substitute>
Step RunIconv(Iconv& cd, const char* in, size_t inLeft, Emit emit, Substitute substitute) {
  char buffer[1024];
  bool flushing = false;
  for (;;) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    bool ok;
    if (inLeft > 0) {
      ok = cd.Convert(&in, &inLeft, &out, &outLeft);
    } else {
      ok = cd.Flush(&out, &outLeft);  // a stateful encoding writes its tail
      flushing = true;
    }
    // Saved at once, so nothing that emit does can change it.
    const int error = errno;
    // Comes before the error check because what iconv converted before stopping is good output.
    if (!emit(buffer, static_cast<size_t>(out - buffer))) return Step::kDone;
    if (ok) {
      if (flushing) return Step::kDone;
      continue;
    }
    // The local buffer was full, not the target. Its contents have been emitted, so the next round
    // starts with an empty one.
    if (error == E2BIG) continue;
    // EILSEQ means invalid input and EINVAL an incomplete sequence at the end; both go to
    // substitute. Any other error ends the run.
    if (flushing || (error != EILSEQ && error != EINVAL)) return Step::kFailed;
    // The clamp keeps inLeft from wrapping when substitute asks for more bytes than remain.
    const size_t skip = std::min(substitute(in, inLeft), inLeft);
    if (skip == 0) return Step::kInvalid;
    in += skip;
    inLeft -= skip;
    cd.Reset();
  }
}

Step DecodeIconv(const char* name, const char* s, size_t n, bool strict, Sink<char16_t>& out) {
  Iconv cd("UTF-16LE", name);
  if (!cd.ok()) return Step::kFailed;
  return RunIconv(
      cd, s, n,
      [&](const char* bytes, size_t count) {
        // Output is whole UTF-16 units and the buffer size is even, so a chunk does not split a
        // unit.
        for (size_t i = 0; i + 1 < count; i += 2) {
          const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
          if (!out.Put(unit)) return false;
        }
        return true;
      },
      [&](const char*, size_t) -> size_t {
        if (strict) return 0;
        out.Put(kReplacement);  // when the target is full, the next chunk ends the run
        // Skips a single byte, so the byte after a bad one gets its own chance to start a
        // character.
        return 1;
      });
}

Step EncodeIconv(const char* name, const char16_t* s, size_t n, char fallback, BOOL* usedDefault,
                 Sink<char>& out) {
  Iconv cd(name, "UTF-16LE");
  if (!cd.ok()) return Step::kFailed;
  std::vector<char> bytes(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Writes the low byte first whatever the machine's byte order, to match the "UTF-16LE" named
    // to iconv.
    bytes[2 * i] = static_cast<char>(s[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(s[i] >> 8);
  }
  return RunIconv(
      cd, bytes.data(), bytes.size(),
      [&](const char* chunk, size_t count) {
        for (size_t i = 0; i < count; ++i) {
          if (!out.Put(chunk[i])) return false;
        }
        return true;
      },
      [&](const char* at, size_t left) -> size_t {
        if (usedDefault != nullptr) *usedDefault = TRUE;
        out.Put(fallback);  // when the target is full, the next chunk ends the run
        // A surrogate pair that does not convert is one character.
        const unsigned unit = static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8;
        // Checks that 4 bytes remain before reading the second half. Skipping both halves gives
        // one fallback character instead of two.
        if (unit >= 0xD800 && unit <= 0xDBFF && left >= 4) {
          const unsigned next = static_cast<unsigned char>(at[2]) | static_cast<unsigned char>(at[3]) << 8;
          if (next >= 0xDC00 && next <= 0xDFFF) return 4;
        }
        return 2;
      });
}

template <class T>
int FinishStep(Step step, const Sink<T>& out) {
  // Bad input and failures are reported ahead of a full target, which is looked at only when the
  // step is kDone.
  if (step == Step::kInvalid) return Fail(ERROR_NO_UNICODE_TRANSLATION), 0;
  if (step == Step::kFailed) return Fail(ERROR_INVALID_PARAMETER), 0;
  return out.Finish();
}

// Steps by pairs, so a zero byte inside a unit does not end the text. For 41 00 00 00 the pair at
// offset 2 is zero and the result is 4, terminator included.
size_t Utf16LeByteLength(const char* s) {
  size_t i = 0;
  while (s[i] != 0 || s[i + 1] != 0) i += 2;
  return i + 2;
}

}  // namespace

int MultiByteToWideChar(uint32_t codePage, DWORD flags, const char* src, int srcLength,
                        WCHAR* dst, int dstLength) {
  const CodePage page = Resolve(codePage);
  if (page.kind == Kind::kInvalid || src == nullptr || srcLength == 0 || srcLength < -1 ||
      dstLength < 0 || (dstLength > 0 && dst == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER), 0;
  }
  constexpr DWORD kKnown = MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
  DWORD allowed = kKnown;
  // The Unicode kinds accept fewer flags than the table and iconv pages, and UTF-7 accepts none.
  if (page.kind == Kind::kUtf8 || page.kind == Kind::kUtf16Le) allowed = MB_ERR_INVALID_CHARS;
  if (page.kind == Kind::kUtf7) allowed = 0;
  if ((flags & ~allowed) != 0 || (flags & (MB_PRECOMPOSED | MB_COMPOSITE)) == (MB_PRECOMPOSED | MB_COMPOSITE)) {
    return Fail(ERROR_INVALID_FLAGS), 0;
  }
  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  size_t n;
  // With -1 the terminator is converted and counted like any other character; with an explicit
  // length no terminator is added.
  if (srcLength >= 0) n = static_cast<size_t>(srcLength);
  else if (page.kind == Kind::kUtf16Le) n = Utf16LeByteLength(src);
  else n = std::strlen(src) + 1;

  const auto* bytes = reinterpret_cast<const unsigned char*>(src);
  Sink<char16_t> out(dst, dstLength);
  Step step = Step::kDone;
  switch (page.kind) {
    case Kind::kUtf8: step = DecodeUtf8(bytes, n, strict, out); break;
    case Kind::kUtf16Le: step = DecodeUtf16Le(bytes, n, strict, out); break;
    case Kind::kSingleByte: step = DecodeSingleByte(*page.table, bytes, n, out); break;
    case Kind::kUtf7:
    case Kind::kIconv: step = DecodeIconv(page.iconvName, src, n, strict, out); break;
    case Kind::kInvalid: break;
  }
  return FinishStep(step, out);
}

int WideCharToMultiByte(uint32_t codePage, DWORD flags, const WCHAR* src, int srcLength,
                        char* dst, int dstLength, const char* defaultChar, BOOL* usedDefault) {
  const CodePage page = Resolve(codePage);
  if (page.kind == Kind::kInvalid || src == nullptr || srcLength == 0 || srcLength < -1 ||
      dstLength < 0 || (dstLength > 0 && dst == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER), 0;
  }
  const bool unicodePage =
      page.kind == Kind::kUtf8 || page.kind == Kind::kUtf16Le || page.kind == Kind::kUtf7;
  DWORD allowed = WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;
  if (page.kind == Kind::kUtf8) allowed = WC_ERR_INVALID_CHARS;
  else if (unicodePage) allowed = 0;
  if ((flags & ~allowed) != 0) return Fail(ERROR_INVALID_FLAGS), 0;
  // Unicode pages take neither a default character nor the flag. This check comes first, so
  // *usedDefault is left untouched on this failure.
  if (unicodePage && (defaultChar != nullptr || usedDefault != nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER), 0;
  }
  if (usedDefault != nullptr) *usedDefault = FALSE;
  // Only the first byte of defaultChar is used.
  const char fallback = defaultChar != nullptr ? defaultChar[0] : '?';
  size_t n;
  if (srcLength >= 0) n = static_cast<size_t>(srcLength);
  else n = std::char_traits<char16_t>::length(src) + 1;

  Sink<char> out(dst, dstLength);
  Step step = Step::kDone;
  switch (page.kind) {
    case Kind::kUtf8: step = EncodeUtf8(src, n, (flags & WC_ERR_INVALID_CHARS) != 0, out); break;
    case Kind::kUtf16Le: step = EncodeUtf16Le(src, n, out); break;
    case Kind::kSingleByte: step = EncodeSingleByte(*page.table, src, n, fallback, usedDefault, out); break;
    case Kind::kUtf7:
    case Kind::kIconv: step = EncodeIconv(page.iconvName, src, n, fallback, usedDefault, out); break;
    case Kind::kInvalid: break;
  }
  return FinishStep(step, out);
}

BOOL IsDBCSLeadByteEx(uint32_t codePage, BYTE byte) {
  const CodePage page = Resolve(codePage);
  if (page.kind == Kind::kInvalid) return Fail(ERROR_INVALID_PARAMETER), FALSE;
  // Switches on the resolved number, so CP_ACP is answered for the actual page. A valid page
  // without lead bytes gives FALSE with no error set.
  switch (page.number) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    default: return FALSE;
  }
}

BOOL IsValidCodePage(uint32_t codePage) {
  if (codePage <= CP_THREAD_ACP) return FALSE;
  return Resolve(codePage).kind != Kind::kInvalid;
}

}  // namespace plat
