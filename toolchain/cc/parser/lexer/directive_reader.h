// The directive handler's view of a directive line: one character at a
// time through next_char(), with the words, numbers and string literals
// the directives and pragmas are made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cc {

struct FrontRun;

class DirectiveReader {
 public:
  explicit DirectiveReader(FrontRun& run);

  // The current character; '\n' or -1 ends the line.
  int c() const;
  void advance();
  bool at_end() const { return c() == '\n' || c() < 0; }
  bool at_blank() const;
  bool at_digit() const;
  bool at_ident_start() const;
  void skip_blanks();
  // Skips blanks; true when the line ends there.
  bool only_blanks_left();

  // Letters, digits and underscores from an identifier's first character.
  std::string read_ident();
  // At a double quote: the text up to the closing one, escapes kept as
  // written and two-byte characters taken whole; none when the line ends
  // first.
  std::optional<std::string> read_string();
  // The characters up to the line's end. The line feed, once it is the
  // current character, has been read: the next line is not touched.
  std::string read_rest_of_line();
  void skip_line();

  FrontRun& run() { return run_; }

 private:
  bool is_lead_byte(int ch) const;
  FrontRun& run_;
};

// Digits from the reader's character on; see read_pragma_number.
struct PragmaNumber {
  uint32_t value = 0;
  bool valid = false;
  bool overflow = false;  // the value is then 0xFFFFFFFF
};
PragmaNumber read_number(DirectiveReader& r);

}  // namespace cc
