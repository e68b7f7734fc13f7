/*
 * Expands a format string into a bounded buffer, written once as a template for char and char16_t.
 * Formatter copies plain characters through, parses each % sequence into a Spec and dispatches on
 * its conversion letter; the text ends up in Output, which drops what does not fit but goes on
 * counting. The arguments sit in one va_list that moves forward as it is read, so width, precision
 * and value must be taken in that order and with the types the caller passed. The first failing
 * step stops the run, and Output::Finish turns the outcome into the return value.
 */
#include "platform/format.h"

#include <locale.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/codepage.h"

namespace plat {
namespace {

// The output: writes while there is room and counts every character, so the
// caller learns the whole length.
template <class T>
class Output {
 public:
  Output(T* buffer, size_t count) : buffer_(buffer), count_(count) {}
  void Put(T c) {
    if (length_ < count_) buffer_[length_] = c;
    ++length_;
  }
  // Stores only the part that fits, so a huge width costs no more than the room left, while
  // length_ still grows by the full n.
  void Repeat(T c, size_t n) {
    for (size_t i = length_; i < count_ && i < length_ + n; ++i) buffer_[i] = c;
    length_ += n;
  }
  template <class U>
  void Copy(const U* text, size_t n) {
    for (size_t i = 0; i < n; ++i) Put(static_cast<T>(static_cast<std::make_unsigned_t<U>>(text[i])));
  }

  // With count 4, "abc" gets its terminator and returns 3, "abcd" fills the buffer and returns 4,
  // and "abcde" returns -1. A length above INT_MAX is an error because the result is an int.
  int Finish(bool error) {
    if (error || length_ > static_cast<size_t>(INT_MAX)) {
      if (length_ < count_) buffer_[length_] = 0;
      return -1;
    }
    if (length_ < count_) {
      buffer_[length_] = 0;
      return static_cast<int>(length_);
    }
    return length_ == count_ ? static_cast<int>(length_) : -1;
  }

 private:
  T* buffer_;
  size_t count_;
  size_t length_ = 0;
};

enum class Size { kDefault, kShort, kLong, kLongLong, kInt64, kInt32, kPointer, kSizeT };

// One parsed % sequence. Width 0 simply means no padding, but precision 0 differs from no
// precision, which therefore needs the mark -1.
struct Spec {
  bool left = false, plus = false, space = false, alternate = false, zero = false;
  size_t width = 0;
  int precision = -1;  // -1: none
  Size size = Size::kDefault;
  char conversion = 0;
};

// "C" conventions for the floating-point conversions, whatever the process
// locale is.
locale_t CNumericLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// The limit is tested before the character is read, so a text of exactly `precision` characters
// needs no terminator.
template <class A>
size_t BoundedLength(const A* text, int precision) {
  size_t n = 0;
  while ((precision < 0 || n < static_cast<size_t>(precision)) && text[n] != 0) ++n;
  return n;
}

template <class T>
class Formatter {
 public:
  Formatter(T* buffer, size_t count, const CrtLocale* locale, va_list args)
      : out_(buffer, count), codePage_(locale != nullptr ? locale->codePage : 0) {
    va_copy(args_, args);
  }
  ~Formatter() { va_end(args_); }
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  int Run(const T* format) {
    const T* p = format;
    while (*p != 0) {
      if (*p != '%') {
        out_.Put(*p++);
        continue;
      }
      ++p;
      // Only a second % directly after the first is a literal percent sign; "%5%" goes through
      // ParseSpec and fails in Convert.
      if (*p == '%') {
        out_.Put(*p++);
        continue;
      }
      Spec spec;
      if (!ParseSpec(p, spec) || !Convert(spec)) return out_.Finish(true);
    }
    return out_.Finish(false);
  }

 private:
  static constexpr bool kWide = std::is_same_v<T, char16_t>;

  // Reads zero or more digits, so an absent number is 0 and still a success. Checking the limit
  // after each digit stops a long run from wrapping round and lets the result fit an int.
  bool ParseNumber(const T*& p, size_t& value) {
    value = 0;
    while (*p >= '0' && *p <= '9') {
      value = value * 10 + static_cast<size_t>(*p++ - '0');
      if (value > static_cast<size_t>(INT_MAX)) return false;
    }
    return true;
  }

  // Advances p past the sequence, in the fixed order flags, width, precision, length, conversion.
  // "%-8.3I64d" yields left, width 8, precision 3, kInt64 and 'd'.
  bool ParseSpec(const T*& p, Spec& spec) {
    for (;; ++p) {
      if (*p == '-') spec.left = true;
      else if (*p == '+') spec.plus = true;
      else if (*p == ' ') spec.space = true;
      else if (*p == '#') spec.alternate = true;
      else if (*p == '0') spec.zero = true;
      else break;
    }
    if (*p == '*') {
      ++p;
      const int width = va_arg(args_, int);
      if (width < 0) spec.left = true;
      spec.width = width < 0 ? static_cast<size_t>(-static_cast<int64_t>(width)) : static_cast<size_t>(width);
    } else if (!ParseNumber(p, spec.width)) {
      return false;
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        ++p;
        const int precision = va_arg(args_, int);
        spec.precision = precision < 0 ? -1 : precision;
      } else {
        size_t precision;
        if (!ParseNumber(p, precision)) return false;
        spec.precision = static_cast<int>(precision);
      }
    }
    if (*p == 'h') { spec.size = Size::kShort; ++p; }
    else if (*p == 'l') {
      ++p;
      if (*p == 'l') { spec.size = Size::kLongLong; ++p; }
      else spec.size = Size::kLong;
    } else if (*p == 'z') { spec.size = Size::kSizeT; ++p; }
    else if (*p == 'I') {
      ++p;
      if (p[0] == '6' && p[1] == '4') { spec.size = Size::kInt64; p += 2; }
      else if (p[0] == '3' && p[1] == '2') { spec.size = Size::kInt32; p += 2; }
      else spec.size = Size::kPointer;
    }
    // Checked before narrowing: a UTF-16 unit such as U+0164 would otherwise turn into 'd'. A
    // format that ends inside a sequence fails here too.
    if (*p == 0 || static_cast<std::make_unsigned_t<T>>(*p) > 0x7F) return false;
    spec.conversion = static_cast<char>(*p++);
    return true;
  }

  bool Convert(const Spec& spec) {
    switch (spec.conversion) {
      case 'd': case 'i': return Integer(spec, true, 10, false);
      case 'u': return Integer(spec, false, 10, false);
      case 'o': return Integer(spec, false, 8, false);
      case 'x': return Integer(spec, false, 16, false);
      case 'X': return Integer(spec, false, 16, true);
      case 'p': return Pointer(spec);
      case 'c': case 'C': return Character(spec);
      case 's': case 'S': return String(spec);
      case 'e': case 'E': case 'f': case 'g': case 'G': return Floating(spec);
      default: return false;  // %n and anything unknown
    }
  }

  // Is the character or string argument of this conversion UTF-16?
  bool WideArgument(const Spec& spec) const {
    if (spec.size == Size::kLong) return true;
    if (spec.size == Size::kShort) return false;
    const bool ownWidth = spec.conversion == 'c' || spec.conversion == 's';
    // For %S in a char format both sides are false, so the argument is UTF-16; in a char16_t
    // format they differ and it is 8-bit.
    return ownWidth == kWide;
  }

  bool Integer(const Spec& spec, bool isSigned, unsigned base, bool upper) {
    uint64_t magnitude;
    bool negative = false;
    // These sizes read 64 bits, the others an int. Reading the wrong size could put later
    // arguments out of step.
    const bool wide64 = spec.size == Size::kLongLong || spec.size == Size::kInt64 ||
                        spec.size == Size::kPointer || spec.size == Size::kSizeT;
    if (isSigned) {
      // A short arrives promoted to int and is cut back here, so %hd prints 65535 as -1.
      int64_t value;
      if (wide64) value = va_arg(args_, long long);
      else if (spec.size == Size::kShort) value = static_cast<short>(va_arg(args_, int));
      else value = va_arg(args_, int);
      negative = value < 0;
      // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude is
      // 2^63.
      magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    } else if (wide64) {
      magnitude = va_arg(args_, unsigned long long);
    } else if (spec.size == Size::kShort) {
      magnitude = static_cast<unsigned short>(va_arg(args_, unsigned int));
    } else {
      magnitude = va_arg(args_, unsigned int);
    }

    char digits[24];
    size_t n = 0;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Zero produces no digits here; the minimum of 1 supplies its "0", and an explicit precision
    // of 0 leaves it empty unless # asks for octal.
    for (uint64_t v = magnitude; v != 0; v /= base) digits[n++] = alphabet[v % base];
    size_t minimum = spec.precision < 0 ? 1 : static_cast<size_t>(spec.precision);
    // The leading zero comes from raising the minimum: 8 has the octal digits "10", so n is 2, the
    // minimum becomes 3 and the text is "010". A precision that already adds zeros is left alone.
    if (spec.alternate && base == 8 && minimum <= n) minimum = n + 1;

    char prefix[2];
    size_t prefixLength = 0;
    if (negative) prefix[prefixLength++] = '-';
    else if (isSigned && spec.plus) prefix[prefixLength++] = '+';
    else if (isSigned && spec.space) prefix[prefixLength++] = ' ';
    if (spec.alternate && base == 16 && magnitude != 0) {
      prefix[prefixLength++] = '0';
      prefix[prefixLength++] = upper ? 'X' : 'x';
    }
    // A given precision turns the zero flag off; the width is then filled with spaces.
    Emit(spec, prefix, prefixLength, digits, n, minimum, spec.zero && spec.precision < 0);
    return true;
  }

  // Stores the lowest nibble first, the order Emit expects, and keeps leading zeros as digits. The
  // zero flag has no effect.
  bool Pointer(const Spec& spec) {
    const auto value = reinterpret_cast<uintptr_t>(va_arg(args_, void*));
    char digits[16];
    for (size_t i = 0; i < 16; ++i) digits[i] = "0123456789ABCDEF"[(value >> (4 * i)) & 0xF];
    Emit(spec, nullptr, 0, digits, 16, 16, false);
    return true;
  }

  // Prefix, then `minimum` digits at least (reversed in `digits`), padded to
  // the width with spaces or, when `zeroPad`, with zeros after the prefix.
  void Emit(const Spec& spec, const char* prefix, size_t prefixLength, const char* digits, size_t n,
            size_t minimum, bool zeroPad) {
    // "%+8.3d" with 5: one digit, two zeros and the sign make a body of 4, so 4 spaces go before
    // "+005". "%#08x" with 255: the body "0xff" is 4 long and 4 zeros go after the prefix, giving
    // "0x0000ff".
    const size_t zeros = minimum > n ? minimum - n : 0;
    const size_t body = prefixLength + zeros + n;
    const size_t pad = spec.width > body ? spec.width - body : 0;
    if (!spec.left && !zeroPad) out_.Repeat(' ', pad);
    out_.Copy(prefix, prefixLength);
    if (zeroPad && !spec.left) out_.Repeat('0', pad);
    out_.Repeat('0', zeros);
    for (size_t i = n; i > 0; --i) out_.Put(static_cast<T>(digits[i - 1]));
    if (spec.left) out_.Repeat(' ', pad);
  }

  // Writes a text of the output's width, padded to the field width.
  void Field(const Spec& spec, const T* text, size_t n) {
    const size_t pad = spec.width > n ? spec.width - n : 0;
    if (!spec.left) out_.Repeat(spec.zero ? '0' : ' ', pad);
    out_.Copy(text, n);
    if (spec.left) out_.Repeat(' ', pad);
  }

  // Converts an argument text of the other width into the output's width.
  // Null on a character that does not convert or when memory runs out.
  std::unique_ptr<T[]> Other(const std::conditional_t<kWide, char, char16_t>* text, size_t n,
                             size_t& converted) {
    if (n > static_cast<size_t>(INT_MAX)) return nullptr;
    const int length = static_cast<int>(n);
    if constexpr (kWide) {
      // Code page 0 is the "C" case: one byte becomes one unit, and the cast keeps 0xE9 at U+00E9
      // where char is signed.
      if (codePage_ == 0) {
        std::unique_ptr<T[]> result(new (std::nothrow) T[n]);
        if (result == nullptr) return nullptr;
        for (size_t i = 0; i < n; ++i) result[i] = static_cast<unsigned char>(text[i]);
        converted = n;
        return result;
      }
      // The first call measures, the second fills the exact allocation. MB_ERR_INVALID_CHARS makes
      // a bad sequence fail instead of being replaced.
      const int need = MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, text, length, nullptr, 0);
      if (need <= 0) return nullptr;
      std::unique_ptr<T[]> result(new (std::nothrow) T[static_cast<size_t>(need)]);
      if (result == nullptr ||
          MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, text, length, result.get(), need) != need) {
        return nullptr;
      }
      converted = static_cast<size_t>(need);
      return result;
    } else {
      if (codePage_ == 0) {
        std::unique_ptr<T[]> result(new (std::nothrow) T[n]);
        if (result == nullptr) return nullptr;
        for (size_t i = 0; i < n; ++i) {
          if (text[i] > 0xFF) return nullptr;
          result[i] = static_cast<char>(text[i]);
        }
        converted = n;
        return result;
      }
      // Strictness takes two forms: UTF-8 uses WC_ERR_INVALID_CHARS and must get a null `used`,
      // while other code pages report through usedDefault that a character was substituted.
      const bool utf8 = codePage_ == CP_UTF8;
      const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : 0;
      BOOL usedDefault = FALSE;
      BOOL* used = utf8 ? nullptr : &usedDefault;
      const int need = WideCharToMultiByte(codePage_, flags, text, length, nullptr, 0, nullptr, used);
      if (need <= 0 || usedDefault) return nullptr;
      std::unique_ptr<T[]> result(new (std::nothrow) T[static_cast<size_t>(need)]);
      if (result == nullptr ||
          WideCharToMultiByte(codePage_, flags, text, length, result.get(), need, nullptr, used) != need) {
        return nullptr;
      }
      converted = static_cast<size_t>(need);
      return result;
    }
  }

  template <class A>
  bool Text(const Spec& spec, const A* text, size_t n) {
    if constexpr (std::is_same_v<A, T>) {
      Field(spec, text, n);
      return true;
    } else {
      // An empty text skips Other, whose code page branches take a length of 0 for a failure.
      if (n == 0) {
        Field(spec, static_cast<const T*>(nullptr), 0);
        return true;
      }
      size_t converted = 0;
      std::unique_ptr<T[]> other = Other(text, n, converted);
      if (other == nullptr) return false;
      Field(spec, other.get(), converted);
      return true;
    }
  }

  bool Character(const Spec& spec) {
    const int value = va_arg(args_, int);
    if (WideArgument(spec)) {
      const auto c = static_cast<char16_t>(value);
      return Text(spec, &c, 1);
    }
    const auto c = static_cast<char>(value);
    return Text(spec, &c, 1);
  }

  bool String(const Spec& spec) {
    if (WideArgument(spec)) {
      const char16_t* text = va_arg(args_, const char16_t*);
      if (text == nullptr) text = u"(null)";
      return Text(spec, text, BoundedLength(text, spec.precision));
    }
    const char* text = va_arg(args_, const char*);
    if (text == nullptr) text = "(null)";
    // The precision counts units of the argument before conversion, so it can cut a multi-byte
    // character in two and make the conversion fail.
    return Text(spec, text, BoundedLength(text, spec.precision));
  }

  // Rebuilds the sequence for snprintf and leaves padding and rounding to it: "%-10.2f" becomes
  // "%-*.*f" with 10 and 2 as arguments. The length is ignored, since the argument is read as a
  // double in any case.
  bool Floating(const Spec& spec) {
    const double value = va_arg(args_, double);
    char format[32];
    size_t f = 0;
    format[f++] = '%';
    if (spec.left) format[f++] = '-';
    if (spec.plus) format[f++] = '+';
    if (spec.space) format[f++] = ' ';
    if (spec.alternate) format[f++] = '#';
    if (spec.zero) format[f++] = '0';
    format[f++] = '*';
    format[f++] = '.';
    format[f++] = '*';
    format[f++] = spec.conversion;
    format[f] = 0;
    const int width = static_cast<int>(spec.width);
    const int precision = spec.precision < 0 ? 6 : spec.precision;

    // uselocale affects only the calling thread, and both returns below come after the call that
    // restores it.
    const locale_t previous = uselocale(CNumericLocale());
    char small[128];
    int n = std::snprintf(small, sizeof small, format, width, precision, value);
    std::unique_ptr<char[]> large;
    // snprintf returns the length it wanted: 2^500 with %f has 151 digits, a point and 6 decimals,
    // 158 in all, so it is formatted again into 159 characters.
    if (n >= static_cast<int>(sizeof small)) {
      large.reset(new (std::nothrow) char[static_cast<size_t>(n) + 1]);
      if (large != nullptr) std::snprintf(large.get(), static_cast<size_t>(n) + 1, format, width, precision, value);
    }
    uselocale(previous);
    if (n < 0 || (n >= static_cast<int>(sizeof small) && large == nullptr)) return false;
    out_.Copy(large != nullptr ? large.get() : small, static_cast<size_t>(n));
    return true;
  }

  Output<T> out_;
  uint32_t codePage_;
  va_list args_;
};

}  // namespace

int FormatV(char* buffer, size_t count, const char* format, const CrtLocale* locale, va_list args) {
  // A null buffer is accepted with count 0; an empty text then returns 0, any other text -1.
  if (format == nullptr || (buffer == nullptr && count != 0)) return -1;
  Formatter<char> formatter(buffer, count, locale, args);
  return formatter.Run(format);
}

int FormatV(char16_t* buffer, size_t count, const char16_t* format, const CrtLocale* locale,
            va_list args) {
  if (format == nullptr || (buffer == nullptr && count != 0)) return -1;
  Formatter<char16_t> formatter(buffer, count, locale, args);
  return formatter.Run(format);
}

int Format(char* buffer, size_t count, const char* format, const CrtLocale* locale, ...) {
  va_list args;
  // va_start must name the last fixed parameter, so `locale` has to stay directly before the
  // ellipsis.
  va_start(args, locale);
  const int result = FormatV(buffer, count, format, locale, args);
  va_end(args);
  return result;
}

int Format(char16_t* buffer, size_t count, const char16_t* format, const CrtLocale* locale, ...) {
  va_list args;
  va_start(args, locale);
  const int result = FormatV(buffer, count, format, locale, args);
  va_end(args);
  return result;
}

}  // namespace plat
