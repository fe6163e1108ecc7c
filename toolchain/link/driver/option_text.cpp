#include "toolchain/link/driver/option_text.h"

#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

void Cursor::skip_blanks() {
  while (!at_end() && is_blank(text_[pos_])) ++pos_;
}

void Cursor::begin_option(std::string_view name) {
  option_.clear();
  option_.push_back('-');
  option_.append(name);
  option_ += ' ';
  argument_at_ = pos_;
}

std::string Cursor::option_text() const {
  std::string s = option_;
  if (pos_ > argument_at_) s.append(text_.substr(argument_at_, pos_ - argument_at_));
  while (!s.empty() && is_blank(s.back())) s.pop_back();
  return s;
}

std::string read_word_here(Cursor& in, frame::WordEnd end) {
  size_t at = in.pos();
  std::string word;
  frame::read_word(in.text(), at, kLinkerWords, word, end);
  in.set_pos(at);
  return word;
}

std::string read_word(Cursor& in) {
  in.skip_blanks();
  return read_word_here(in);
}

bool is_name_char(char c, bool wildcards) {
  const auto u = static_cast<unsigned char>(c);
  return plat::ascii_is_alpha(u) || plat::ascii_is_digit(u) || c == '$' || c == '.' || c == '_' ||
         (wildcards && c == '*');
}

std::string_view read_name(Cursor& in, bool wildcards) {
  const size_t start = in.pos();
  while (!in.at_end() && is_name_char(in.peek(), wildcards)) in.advance();
  return in.text().substr(start, in.pos() - start);
}

NumberRead parse_number(std::string_view text, uint32_t& value) {
  value = 0;
  if (text.empty() || !plat::ascii_is_digit(static_cast<unsigned char>(text[0]))) return NumberRead::kNotNumber;
  uint64_t v = 0;
  const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
  const size_t first = hex ? 2 : 0;
  if (hex && text.size() == 2) return NumberRead::kBadDigit;
  for (size_t i = first; i < text.size(); ++i) {
    const int d = hex ? plat::ascii_hex_value(static_cast<unsigned char>(text[i]))
                      : (plat::ascii_is_digit(static_cast<unsigned char>(text[i])) ? text[i] - '0' : -1);
    if (d < 0) return NumberRead::kBadDigit;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFu) return NumberRead::kTooLarge;
  }
  value = static_cast<uint32_t>(v);
  return NumberRead::kOk;
}

std::string_view number_text(Cursor& in) {
  const size_t start = in.pos();
  while (!in.at_end() && (plat::ascii_is_alpha(static_cast<unsigned char>(in.peek())) ||
                          plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))))
    in.advance();
  return in.text().substr(start, in.pos() - start);
}

// Where the digits of a number text end.
size_t digits_end(std::string_view word) {
  const bool hex = word.size() >= 2 && word[0] == '0' && word[1] == 'x';
  size_t i = hex ? 2 : 0;
  while (i < word.size() && (hex ? plat::ascii_hex_value(static_cast<unsigned char>(word[i])) >= 0
                                 : plat::ascii_is_digit(static_cast<unsigned char>(word[i]))))
    ++i;
  return i;
}

bool read_number_word(LinkContext& run, Cursor& in, uint32_t& value) {
  in.skip_blanks();
  // A missing argument: the next option is left to the analysis.
  const std::string word = in.peek() == '-' ? std::string() : read_word(in);
  switch (parse_number(word, value)) {
    case NumberRead::kOk: return true;
    case NumberRead::kNotNumber: message(run, Msg::kBadArgument, in.option_text()); return false;
    case NumberRead::kTooLarge: message(run, Msg::kOutOfRange, in.option_text()); return false;
    case NumberRead::kBadDigit: break;
  }
  // The rest of the word from the first character that is no digit.
  message(run, Msg::kUnexpectedCharacter, std::string_view(word).substr(digits_end(word)));
  return false;
}

bool read_file_argument(LinkContext& run, Cursor& in, std::string& name) {
  in.skip_blanks();
  name = in.peek() == '-' ? std::string() : read_word(in);
  if (!name.empty() && plat::path_fits(name)) return true;
  message(run, Msg::kBadArgument, in.option_text());
  return false;
}

std::string read_item(Cursor& in) { return read_word_here(in, frame::WordEnd::kListItem); }

}  // namespace lnk
