// The profiles of the option analyser. The console tools' analyser is the
// landed one; the checker driver and the assembler source converter read
// their command lines with an older form of it, which differs in what
// this profile names: numbers with radix marks, the errors of a faulty
// argument attached to its option, empty arguments passed over, string
// options that take a word beginning with '-', lists that go on over
// arguments and lines, the value of a define given as a word of its own,
// option files read line by line, and a help listing chosen by group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cap {

enum class NumberForm : uint8_t {
  kC,           // as strtol reads it: "0x" hexadecimal, a leading 0 octal
  kRadixMarks,  // also "0b", "0d", "0o", "H'..", "..H", "..B", "..D", "..Q", and L, U after it
};

struct Profile {
  NumberForm numbers = NumberForm::kC;
  // A faulty argument attached to the option word is error 2 (the word
  // reads as no option); only a separate one gets the kind's own error.
  bool attached_faults_are_names = false;
  // An empty argument is passed over; else it ends the reading.
  bool skip_empty_words = false;
  // Arguments and option-file lines are read no further than this many
  // bytes (0: whole).
  size_t word_max = 0;
  // The argument of a string or option-file option is the next word,
  // whatever it begins with; the other kinds leave an option word to be
  // read as the option it is.
  bool strings_take_option_words = false;
  // A list's items end at commas (and at blanks of an option file); an
  // item that reaches the end of an argument or line goes on with the
  // next, and the list with every word up to an option word.
  bool lists_continue = false;
  // A define's "=value" may stand in the next word; a name followed by
  // anything but "=" is a bad form.
  bool define_value_word = false;
  // Option files are read line by line (by the policy's word rules, each
  // line by itself) in pieces of word_max bytes.
  bool files_by_line = false;
  // The help listing shows the rows whose group shares a bit with the
  // mask (else the rows whose id and show bits do); a text row with a
  // parameter text prints it as a line, whatever its explanation.
  bool help_by_group = false;
};

// The console tools' analyser.
inline constexpr Profile kLandedProfile = {};

// The older analyser of the checker driver and the source converter.
inline constexpr Profile kCheckerProfile = {
    .numbers = NumberForm::kRadixMarks,
    .attached_faults_are_names = true,
    .skip_empty_words = true,
    .word_max = 4095,
    .strings_take_option_words = true,
    .lists_continue = true,
    .define_value_word = true,
    .files_by_line = true,
    .help_by_group = true,
};

enum class NumberRead { kNotNumber, kEmpty, kOverflow, kOk };

// A number of the radix-mark form, wholly (after an optional sign): "0"
// and B, D, O or X then digits of radix 2, 10, 8 or 16; "0" then octal
// digits; B, D, H or O, an apostrophe and digits; decimal digits; digits
// and a radix letter B, D, H or Q that ends them. L, U, LU or UL may
// follow. kEmpty for a text that holds nothing after its sign.
NumberRead read_radix_number(std::string_view text, int32_t& value);

}  // namespace cap
