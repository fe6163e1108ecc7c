/*
 * Walks a format text once from left to right, counts its conversions and pairs each one with the
 * next letter of the argument string. The positions in the text and in the letters only move
 * forward; a width or precision written as `*` takes a letter before its conversion does.
 * Mismatches go to the report when one is given. The count comes back either way, so a caller can
 * pass no report just to learn whether a text has conversions.
 */
#include "toolchain/cc/parser/analysis/format_walk.h"

namespace cc {

namespace {

bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool flag(unsigned char c) { return c == ' ' || c == '#' || c == '+' || c == '-' || c == '0' || c == '?'; }
bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }
bool floating(char letter) { return letter == kArgFloat || letter == kArgDouble || letter == kArgLongDouble; }
bool integral(char letter) { return letter == kArgInteger || letter == kArgCharacterObject; }
bool pointer(char letter) {
  return letter == kArgOtherPointer || letter == kArgIntegerPointer || letter == kArgVoidPointer ||
         letter == kArgCharPointer;
}

class Walk {
 public:
  // The text is cut at its first zero byte; with none, find gives npos and substr keeps the whole.
  Walk(const FormatText& f, std::string_view letters, FormatReport* report)
      : text_(f.text.substr(0, f.text.find('\0'))), shift_jis_(f.shift_jis), letters_(letters), report_(report) {}

  int run() {
    while (at_ < text_.size()) {
      const unsigned char c = byte();
      // A two-byte character is passed as a unit, so 0x81 0x25 is text and its second byte starts
      // no conversion. A lead byte at the end, or before a byte under 0x20, is taken as a single
      // byte.
      if (shift_jis_ && sjis_lead(c) && at_ + 1 < text_.size() && static_cast<unsigned char>(text_[at_ + 1]) >= 0x20) {
        at_ += 2;
        continue;
      }
      ++at_;
      if (c != '%') continue;
      if (more() && byte() == '%') {
        ++at_;
        continue;
      }
      conversion();
    }
    // Letters can be left over only if take never ran dry, so this report and the one for too many
    // conversions exclude each other.
    if (next_ < letters_.size()) issue(FormatIssue::kTooManyArguments, 0);
    return count_;
  }

 private:
  bool more() const { return at_ < text_.size(); }
  unsigned char byte() const { return static_cast<unsigned char>(text_[at_]); }

  void issue(FormatIssue what, unsigned char conversion) {
    if (report_) report_->issue(what, conversion, argument_);
  }

  // The next argument's letter; 0 when there is none, which is reported
  // once and ends the reports of this format.
  char take() {
    // Moves on even when no letter is left, so the report names the missing argument: "%d" with no
    // letters reports argument 2.
    ++argument_;
    if (next_ < letters_.size()) return letters_[next_++];
    if (report_) {
      report_->issue(FormatIssue::kTooManyConversions, 0, argument_);
      report_ = nullptr;
    }
    return 0;
  }

  // A width or precision given by an argument, which must be an integer.
  void star() {
    ++at_;
    const char letter = take();
    if (letter && !integral(letter)) issue(FormatIssue::kIntegralExpected, '*');
  }

  void width() {
    if (more() && byte() == '*') {
      star();
      return;
    }
    while (more() && digit(byte())) ++at_;
  }

  void conversion() {
    while (more() && flag(byte())) ++at_;
    width();
    if (more() && byte() == '.') {
      ++at_;
      width();
    }
    bool long_double = false;
    if (more() && (byte() == 'L' || byte() == 'h' || byte() == 'l')) {
      long_double = byte() == 'L';
      ++at_;
    }
    // Counted once however many arguments it takes: "%*d" with letters "ii" adds one here, the
    // star using argument 2 and the d argument 3.
    ++count_;
    if (!more()) {
      // A `%` that ends the text has the terminating NUL for its
      // conversion character: it still takes its argument (or reports
      // that there is none) before the NUL is reported as unknown.
      take();
      issue(FormatIssue::kUnknownFlagByte, 0);
      return;
    }
    const unsigned char c = byte();
    ++at_;
    const char letter = take();
    if (letter) check(c, letter, long_double);
  }

  void check(unsigned char c, char letter, bool long_double) {
    switch (c) {
      case 'e':
      case 'f':
      case 'g':
      case 'E':
      case 'G':
        // At most one issue per conversion: for %Lf an integer gives the floating issue, a double
        // the long double one.
        if (!floating(letter))
          issue(FormatIssue::kFloatingExpected, c);
        else if (long_double && letter != kArgLongDouble)
          issue(FormatIssue::kLongDoubleExpected, c);
        return;
      case 'x':
      case 'X': return;
      case 'c':
        if (pointer(letter)) issue(FormatIssue::kIntegralForC, c);
        return;
      case 'd':
      case 'i':
      case 'o':
      case 'u':
        if (letter == kArgCharPointer) issue(FormatIssue::kIntegralExpected, c);
        return;
      case 'n':
        if (letter != kArgIntegerPointer) issue(FormatIssue::kPointerToIntegral, c);
        return;
      case 'p':
        if (letter != kArgVoidPointer) issue(FormatIssue::kPointerToVoid, c);
        return;
      case 's':
        if (letter != kArgCharPointer && letter != kArgCharacterObject) issue(FormatIssue::kStringExpected, c);
        return;
      default:
        issue(printable(c) ? FormatIssue::kUnknownFlag : FormatIssue::kUnknownFlagByte, c);
        return;
    }
  }

  const std::string_view text_;
  const bool shift_jis_;
  const std::string_view letters_;
  FormatReport* report_;
  size_t at_ = 0;
  size_t next_ = 0;
  int argument_ = 1;  // the format's own number
  int count_ = 0;
};

}  // namespace

int format_walk(const FormatText& format, std::string_view letters, FormatReport* report) {
  return Walk(format, letters, report).run();
}

}  // namespace cc
