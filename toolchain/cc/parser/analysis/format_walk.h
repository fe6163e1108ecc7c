// The walk over the format text of a printf- or scanf-family call: the
// conversions matched against the kinds of the arguments that follow.
#pragma once

#include <cstdint>
#include <string_view>

namespace cc {

// The kind letters of the arguments after the format (for the scanf
// family, of what each points to).
inline constexpr char kArgVoid = 'v', kArgInteger = 'i', kArgFloat = 'f', kArgDouble = 'g', kArgLongDouble = 'G',
                      kArgCharPointer = 's', kArgIntegerPointer = 'n', kArgVoidPointer = 'p', kArgOtherPointer = 'P',
                      kArgAggregate = 'U',
                      // A character object a scanf-family argument points
                      // to: an integer to %d, the place of a string to %s.
                      kArgCharacterObject = 'c';

// What the walk finds; each is one warning of the call check.
enum class FormatIssue : uint8_t {
  kTooManyConversions,  // more conversions than arguments (once)
  kFloatingExpected,
  kLongDoubleExpected,  // %L with an argument other than long double
  kIntegralForC,        // a pointer for %c
  kIntegralExpected,    // a string for %d, %i, %o or %u, or no integer for a `*`
  kPointerToIntegral,   // %n
  kPointerToVoid,       // %p
  kStringExpected,      // %s
  kUnknownFlag,         // an unknown printable conversion character
  kUnknownFlagByte,     // any other unknown byte
  kTooManyArguments,    // arguments left over at the end
};

class FormatReport {
 public:
  virtual ~FormatReport() = default;
  // conversion: the conversion character; argument: the argument's
  // number, the format counting as 1.
  virtual void issue(FormatIssue what, unsigned char conversion, int argument) = 0;
};

struct FormatText {
  std::string_view text;  // read no further than its end, nor past a zero byte
  bool shift_jis = true;  // two-byte characters are Shift_JIS (else EUC)
};

// The number of conversions of the format. With a report the mismatches
// are reported to it, until the first "too many conversions"; without,
// the walk only counts.
int format_walk(const FormatText& format, std::string_view letters, FormatReport* report);

}  // namespace cc
