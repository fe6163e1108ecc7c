/*
 * Turns text lines of the tools into message records and source positions. parse_result_line
 * recognizes the "*** path(line): code: text" form and leaves `finding` false for anything else;
 * log_line_position tries it first and then falls back to plain "/path(line)" lines. cut_short_row
 * builds the row that stands in when a failed source has no finding of its own.
 */
#include "checker/cverify/model/run/result_lines.h"

#include <cctype>
#include <cstdlib>

namespace cverify::run {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
  return s;
}

bool is_token_separator(char c) { return c == '*' || c == '(' || c == ')' || c == ':' || c == '\n'; }

// The next token after pos, separators passed over; pos ends after it.
std::string_view next_token(std::string_view s, size_t& pos) {
  while (pos < s.size() && is_token_separator(s[pos])) ++pos;
  const size_t start = pos;
  while (pos < s.size() && !is_token_separator(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

}  // namespace

ResultLine parse_result_line(std::string_view line) {
  ResultLine r;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.size() < 6 || line.substr(0, 4) != "*** ") return r;
  const bool posix = line[4] == '/';
  const bool drive = std::isalpha(static_cast<unsigned char>(line[4])) != 0 && line[5] == ':';
  if (!posix && !drive) return r;
  // The path part ends at the first colon followed by a blank, so a '(' in the message text is not
  // mistaken for the line number's. The colon in "C:\" has no blank after it.
  size_t end = line.size();
  for (size_t i = 4; i + 1 < line.size(); ++i) {
    if (line[i] == ':' && line[i + 1] == ' ') {
      end = i;
      break;
    }
  }
  const size_t paren = line.substr(0, end).rfind('(');
  if (paren == std::string_view::npos || paren < 4) return r;
  const std::string_view path = trim(line.substr(4, paren - 4));
  const size_t sep = path.rfind(posix ? '/' : '\\');
  if (sep == std::string_view::npos) return r;
  size_t pos = paren + 1;
  const std::string_view number = trim(next_token(line, pos));
  std::string_view code = trim(next_token(line, pos));
  if (code.empty()) return r;
  // The code token carries one more character at its end, which is not kept in the record.
  code.remove_suffix(1);
  if (code.empty()) return r;
  // The text: what follows the code's own ':' separator.
  if (pos < line.size() && line[pos] == ':') ++pos;
  const std::string_view text = trim(line.substr(pos < line.size() ? pos : line.size()));

  r.finding = true;
  r.kind = code.front();
  r.listed = r.kind == 'W' || (r.kind == 'E' && code.size() > 1 && code[1] == '8') ||
             (r.kind != 'E' && r.kind != 'I');
  r.record.file = path.substr(sep + 1);
  r.record.folder = sep == 0 ? std::string_view("/") : path.substr(0, sep);
  r.record.line = number;
  r.record.code = code;
  r.record.text = text;
  return r;
}

messages::MsgRecord cut_short_row(const std::string& source, const std::string& why) {
  messages::MsgRecord r;
  const size_t slash = source.rfind('/');
  if (slash == std::string::npos) {
    r.file = source;
  } else {
    r.file = source.substr(slash + 1);
    // For /a.c the slash is at 0 and the folder is "/", not empty.
    r.folder = source.substr(0, slash == 0 ? 1 : slash);
  }
  // Made, not assigned: g++ 12 warns of a false overlap in the assignment
  // of a literal once this is inlined.
  r.line = std::string("0");
  r.code = std::string("F0000");
  r.text = why;
  return r;
}

std::optional<LogPosition> log_line_position(std::string_view line) {
  const ResultLine r = parse_result_line(line);
  if (r.finding) return LogPosition{messages::row_path(r.record), std::atol(r.record.line.c_str())};
  if (line.empty() || line.front() != '/') return std::nullopt;
  for (size_t open = line.find('('); open != std::string_view::npos; open = line.find('(', open + 1)) {
    size_t i = open + 1;
    long n = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && n < 100000000) n = n * 10 + (line[i++] - '0');
    if (i > open + 1 && i < line.size() && line[i] == ')') return LogPosition{std::string(line.substr(0, open)), n};
  }
  return std::nullopt;
}

}  // namespace cverify::run
