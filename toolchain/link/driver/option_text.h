// The text the option analysis walks (the joined command line, an option
// file, an area option made from the chip), and the readers the option
// handlers share: words, names, numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/frame/analyser.h"
#include "common/frame/words.h"
#include "platform/paths.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The longest argument taken: a path as long as the system takes one. A
// file name beyond the system's limits (plat::path_fits) gives 937 rather
// than being cut, since a cut name can name another file.
inline constexpr size_t kMaxArgument = plat::kPathMax - 1;

class Cursor : public cap::ArgumentSource {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool at_end() const { return pos_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[pos_]; }
  char peek_at(size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  void advance(size_t n = 1) { pos_ = std::min(text_.size(), pos_ + n); }
  size_t pos() const { return pos_; }
  void set_pos(size_t pos) { pos_ = std::min(text_.size(), pos); }
  std::string_view rest() const { return text_.substr(pos_); }
  std::string_view text() const { return text_; }
  void skip_blanks();

  // An option begins: "-name " is the current option text, and what the
  // handler reads from here is added to it.
  void begin_option(std::string_view name);
  // "-name " and what the handler has read so far, blanks at its end cut.
  std::string option_text() const;

 private:
  std::string_view text_;
  size_t pos_ = 0;
  std::string option_;
  size_t argument_at_ = 0;
};

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// How the linker's command line falls into words: a double quote anywhere
// in a word switches quoting, a comma ends a list item.
inline constexpr frame::WordRules kLinkerWords = {.list_separator = ','};

// The word, or list item, that begins where in stands.
std::string read_word_here(Cursor& in, frame::WordEnd end = frame::WordEnd::kWord);

// The word up to the next blank or tab, double quotes removed (they keep
// blanks in the word); blanks before it are skipped.
std::string read_word(Cursor& in);

// An item of a comma list (-l, -L, -el's library, the listing names): up
// to a blank, tab or comma outside double quotes, the quotes removed.
std::string read_item(Cursor& in);

// A name of letters, digits, "$", "." and "_" (and "*" with wildcards).
bool is_name_char(char c, bool wildcards = false);
std::string_view read_name(Cursor& in, bool wildcards = false);

// Numbers of the options: decimal, or hexadecimal after a lower-case
// "0x". The text runs over letters and digits.
enum class NumberRead : uint8_t { kOk, kNotNumber, kBadDigit, kTooLarge };
NumberRead parse_number(std::string_view text, uint32_t& value);
// Where the digits of a number text end (the first character 938 shows).
size_t digits_end(std::string_view text);
std::string_view number_text(Cursor& in);

// Both readers take a word that begins with "-" for the next option, so
// the argument is missing then.
// A number word read with its messages: 937 when it does not begin with a
// digit, 938 for a character after it, 9026 when it does not fit in 32
// bits. False after a message.
bool read_number_word(LinkContext& run, Cursor& in, uint32_t& value);

// A file-name argument: 937 (with the option text) when it is missing.
bool read_file_argument(LinkContext& run, Cursor& in, std::string& name);

}  // namespace lnk
