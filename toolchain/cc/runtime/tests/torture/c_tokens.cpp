/*
 * Cuts C source text into tokens in one forward pass, without preprocessing it: no macro is
 * expanded and no file is included. The main loop in run() looks at one character, lets the skip_
 * helpers move past what yields no token, and pushes the rest with its line and whether it stands
 * in a directive. Position and line counter are shared state, so a helper that passes a newline
 * has to count it. Token text points into the source, which must outlive the tokens.
 */
#include "toolchain/cc/runtime/tests/torture/c_tokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace torture {
namespace {

// isalpha is undefined for negative values, so the cast keeps a byte above 127 in range where char
// is signed.
bool ident_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The punctuators longer than one character that the scans tell apart.
constexpr std::array<std::string_view, 22> kLongPunct = {
    "...", "<<=", ">>=", "->", "++", "--", "&&", "||", "==", "!=", "<=",
    ">=",  "<<",  ">>",  "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};

class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  std::vector<Token> run() {
    std::vector<Token> out;
    bool line_start = true;
    bool in_directive = false;
    int skip_depth = 0;  // >0: inside a block of `#if 0`
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        line_start = true;
        in_directive = false;
        continue;
      }
      // A spliced line goes on as the same logical line, so line_start and in_directive stay as
      // they are and a #define continued with a backslash keeps its tokens marked.
      if (c == '\\' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') {
        pos_ += 2;
        ++line_;
        continue;
      }
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
        continue;
      }
      // line_start is left alone here too, so a '#' after a leading comment still opens a
      // directive.
      if (c == '/' && peek(1) == '*') {
        skip_block_comment();
        continue;
      }
      if (c == '/' && peek(1) == '/') {
        while (pos_ < s_.size() && s_[pos_] != '\n') {
          if (s_[pos_] == '\\' && peek(1) == '\n') ++line_, ++pos_;
          ++pos_;
        }
        continue;
      }
      if (line_start && c == '#') {
        in_directive = true;
        line_start = false;
        size_t hash = pos_;
        std::string_view word = directive_word();
        // Nested conditionals are counted so that an inner #endif does not end the block: #if 0,
        // #ifdef A, #endif, #endif takes the depth through 1, 2, 1, 0. An #else or #elif ends it
        // only at depth 1, where the other branch belongs to the #if 0 itself.
        if (skip_depth > 0) {
          if (word == "if" || word == "ifdef" || word == "ifndef") {
            ++skip_depth;
          } else if (word == "endif" || ((word == "else" || word == "elif") && skip_depth == 1)) {
            --skip_depth;
          }
          skip_line();
          continue;
        }
        if (word == "if" && directive_rest_is_zero()) {
          skip_depth = 1;
          skip_line();
          continue;
        }
        out.push_back({s_.substr(hash, 1), line_, Kind::kPunct, true});
        if (!word.empty()) out.push_back({word, line_, Kind::kIdent, true});
        continue;
      }
      line_start = false;
      if (skip_depth > 0) {
        skip_line();
        continue;
      }
      size_t start = pos_;
      // Kept from before the scan, since a literal continued over a line end moves line_ on.
      int line = line_;
      Kind kind;
      if (ident_start(c)) {
        // A prefixed literal (L"..", u8'..') is a literal, not a name.
        while (pos_ < s_.size() && ident_char(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == '"' || s_[pos_] == '\'') && is_literal_prefix(s_.substr(start, pos_ - start))) {
          skip_literal(s_[pos_]);
          kind = Kind::kLiteral;
        } else {
          kind = Kind::kIdent;
        }
      } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1))))) {
        ++pos_;
        while (pos_ < s_.size()) {
          char d = s_[pos_];
          // A sign belongs to the number only right after an exponent letter: 1e-3 is one token,
          // 1-3 is three.
          if ((d == '+' || d == '-') && std::strchr("eEpP", s_[pos_ - 1]) != nullptr) {
            ++pos_;
          } else if (ident_char(d) || d == '.') {
            ++pos_;
          } else {
            break;
          }
        }
        kind = Kind::kNumber;
      } else if (c == '"' || c == '\'') {
        skip_literal(c);
        kind = Kind::kLiteral;
      } else {
        size_t len = 1;
        // The first match wins, so kLongPunct has to keep a longer spelling ahead of its own
        // prefix: with "<<" before "<<=", the text "<<=" would come out as "<<" and "=".
        for (std::string_view p : kLongPunct) {
          if (s_.substr(pos_, p.size()) == p) {
            len = p.size();
            break;
          }
        }
        pos_ += len;
        kind = Kind::kPunct;
      }
      out.push_back({s_.substr(start, pos_ - start), line, kind, in_directive});
    }
    return out;
  }

 private:
  char peek(size_t n) const { return pos_ + n < s_.size() ? s_[pos_ + n] : '\0'; }

  static bool is_literal_prefix(std::string_view p) { return p == "L" || p == "u" || p == "U" || p == "u8"; }

  void skip_block_comment() {
    pos_ += 2;
    while (pos_ < s_.size() && !(s_[pos_] == '*' && peek(1) == '/')) {
      if (s_[pos_] == '\n') ++line_;
      ++pos_;
    }
    pos_ = std::min(s_.size(), pos_ + 2);
  }

  void skip_literal(char quote) {
    ++pos_;
    // An unclosed literal ends at the line end, which is left for the main loop to count, so a
    // stray apostrophe does not swallow the lines after it unless a backslash continues them.
    while (pos_ < s_.size() && s_[pos_] != quote && s_[pos_] != '\n') {
      if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) {
        if (s_[pos_ + 1] == '\n') ++line_;
        ++pos_;
      }
      ++pos_;
    }
    if (pos_ < s_.size() && s_[pos_] == quote) ++pos_;
  }

  void skip_space_in_line() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    if (pos_ + 1 < s_.size() && s_[pos_] == '/' && s_[pos_ + 1] == '*') {
      skip_block_comment();
      skip_space_in_line();
    }
  }

  // After the '#': the directive's name (pos_ left after it).
  std::string_view directive_word() {
    ++pos_;
    skip_space_in_line();
    size_t start = pos_;
    while (pos_ < s_.size() && ident_char(s_[pos_])) ++pos_;
    return s_.substr(start, pos_ - start);
  }

  bool directive_rest_is_zero() {
    size_t keep = pos_;
    skip_space_in_line();
    // The zero must stand alone: 0L and 0x1 fail on the character after it, and 0 || X on what
    // follows the space.
    bool zero = pos_ < s_.size() && s_[pos_] == '0' && !ident_char(peek(1));
    if (zero) {
      ++pos_;
      skip_space_in_line();
      zero = pos_ >= s_.size() || s_[pos_] == '\n' || (s_[pos_] == '/' && peek(1) == '/');
    }
    pos_ = keep;
    return zero;
  }

  // To the end of the line (continuations and comments included), the
  // line end left for the main loop.
  void skip_line() {
    while (pos_ < s_.size() && s_[pos_] != '\n') {
      if (s_[pos_] == '\\' && peek(1) == '\n') {
        pos_ += 2;
        ++line_;
      } else if (s_[pos_] == '/' && peek(1) == '*') {
        skip_block_comment();
      } else if (s_[pos_] == '"' || s_[pos_] == '\'') {
        skip_literal(s_[pos_]);
      } else {
        ++pos_;
      }
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source) { return Lexer(source).run(); }

}  // namespace torture
