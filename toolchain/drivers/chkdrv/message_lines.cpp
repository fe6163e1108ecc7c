#include "toolchain/drivers/chkdrv/message_lines.h"

#include <cctype>
#include <climits>

namespace chkdrv {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_severity(char c) { return c == 'I' || c == 'W' || c == 'E' || c == 'F'; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Both separators count, and any case: the folder may be named by a path
// written on another host.
bool names_include_folder(std::string_view file, std::string_view folder) {
  if (folder.empty() || file.size() < folder.size()) return false;
  for (std::size_t at = 0; at + folder.size() <= file.size(); ++at) {
    std::size_t i = 0;
    for (; i < folder.size(); ++i) {
      char c = lower(file[at + i]);
      if (c == '\\') c = '/';
      if (c != folder[i]) break;
    }
    if (i == folder.size()) return true;
  }
  return false;
}

}  // namespace

bool parse_diagnostic_line(std::string_view line, DiagnosticLine& out) {
  constexpr std::string_view kLead = "*** ";
  if (!line.starts_with(kLead)) return false;
  // A drive letter's colon is followed by a path, not a blank.
  std::size_t colon = line.find(": ", kLead.size());
  if (colon == std::string_view::npos) return false;
  std::size_t open = line.rfind('(', colon);
  if (open == std::string_view::npos || open < kLead.size()) return false;

  std::size_t at = open + 1;
  long number = 0;
  std::size_t digits_start = at;
  while (at < colon && is_digit(line[at])) {
    if (number > (LONG_MAX - 9) / 10) return false;
    number = number * 10 + (line[at] - '0');
    ++at;
  }
  if (at == digits_start || at >= colon || line[at] != ')') return false;
  ++at;
  while (at < colon && line[at] == ' ') ++at;
  // The code word runs to the colon: a blank before it means the words
  // after the parenthesis are something else.
  std::string_view code = line.substr(at, colon + 1 - at);
  if (code.find(' ') != std::string_view::npos) return false;
  if (code.size() < 6 || !is_severity(code[0])) return false;
  for (std::size_t i = 1; i <= 4; ++i)
    if (!is_digit(code[i])) return false;

  out.file = line.substr(kLead.size(), open - kLead.size());
  out.line = number;
  out.code = code;
  out.text = line.substr(colon + 2);
  out.severity = code[0];
  out.number = (code[1] - '0') * 1000 + (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  return true;
}

bool MessageSelection::shown(int number) const {
  if (number < kFirstCheckMessage || number > kLastCheckMessage) return false;
  return !hidden_[number - kFirstCheckMessage];
}

void MessageSelection::apply(std::string_view text, bool show) {
  // Digits past any check number saturate: such a number is ignored.
  auto read_number = [&](std::size_t& at) {
    long value = 0;
    while (at < text.size() && is_digit(text[at])) {
      if (value <= kLastCheckMessage) value = value * 10 + (text[at] - '0');
      ++at;
    }
    return value;
  };
  auto in_range = [](long n) { return n >= kFirstCheckMessage && n <= kLastCheckMessage; };

  std::size_t at = 0;
  while (at < text.size()) {
    if (!is_digit(text[at])) {
      ++at;
      continue;
    }
    long first = read_number(at);
    // The range's end may carry the message's letter too ("W8005-W8003").
    std::size_t after = at + 1;
    while (after < text.size() && std::isalpha(static_cast<unsigned char>(text[after]))) ++after;
    if (at < text.size() && text[at] == '-' && after < text.size() && is_digit(text[after])) {
      long last = read_number(after);
      if (in_range(first) && in_range(last)) {
        if (last < first) std::swap(first, last);
        for (long n = first; n <= last; ++n) set(static_cast<int>(n), show);
        at = after;
        continue;
      }
    }
    if (in_range(first)) set(static_cast<int>(first), show);
  }
}

bool is_ordinary_error(std::string_view line) {
  DiagnosticLine d;
  return parse_diagnostic_line(line, d) && d.severity == 'E' && d.number < kFirstCheckMessage;
}

bool filter_line(const LineFilter& filter, std::string_view line, std::string& result) {
  DiagnosticLine d;
  if (!parse_diagnostic_line(line, d) || d.severity == 'I' || d.severity == 'F') {
    result.assign(line);
    return true;
  }
  if (!filter.selection || !filter.selection->shown(d.number)) return false;
  if (d.severity == 'W' && names_include_folder(d.file, filter.include_folder)) return false;
  result.clear();
  result.reserve(line.size());
  result.append("*** ").append(d.file).append("(").append(std::to_string(d.line)).append(") ");
  result.append(d.code).append(" ").append(d.text);
  return true;
}

}  // namespace chkdrv
