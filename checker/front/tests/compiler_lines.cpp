// Reads chkcom's output and tells each diagnostic line printed under a
// compiler number that is not the compiler's: the number must be one the
// compiler prints for an internal number the checker's policy leaves
// alone, and the text that number's catalogue text with its directives
// filled in. Lines under check numbers, and other lines, pass.
//
//   chk_compiler_lines < output     (exit 1 when a line is wrong)
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/front/policy.h"
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/number_tables.h"

namespace {

// A catalogue text as pieces of literal text between its directives.
std::vector<std::string> literal_pieces(std::string_view format) {
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      pieces.back() += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      pieces.back() += '%';
      ++i;
      continue;
    }
    ++i;
    while (i < format.size() && std::string_view("-+ #0123456789.lhz").find(format[i]) != std::string_view::npos) ++i;
    pieces.emplace_back();
  }
  return pieces;
}

// The text is the format with anything in place of each directive.
bool fills(std::string_view text, std::string_view format) {
  const std::vector<std::string> pieces = literal_pieces(format);
  if (pieces.size() == 1) return text == pieces[0];
  if (text.substr(0, pieces.front().size()) != pieces.front()) return false;
  size_t at = pieces.front().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    const size_t found = text.find(pieces[i], at);
    if (found == std::string_view::npos) return false;
    at = found + pieces[i].size();
  }
  const std::string& last = pieces.back();
  return text.size() >= at + last.size() && text.substr(text.size() - last.size()) == last;
}

bool policy_changes(char severity, uint16_t internal) {
  for (const chk::PolicyRow& row : chk::kPolicy)
    if (row.severity == severity && row.internal == internal) return true;
  return false;
}

bool compilers_line(char severity, uint16_t printed, std::string_view text) {
  const std::span<const cc::NumberPair> table = severity == 'W'   ? std::span<const cc::NumberPair>(cc::kWarningNumbers)
                                                : severity == 'E' ? std::span<const cc::NumberPair>(cc::kErrorNumbers)
                                                                  : std::span<const cc::NumberPair>(cc::kInfoNumbers);
  for (const cc::NumberPair& p : table) {
    if (p.printed != printed || policy_changes(severity, p.internal)) continue;
    const char* format = cc::catalogue_text(p.internal);
    // The scope and label reports name the function after the text.
    if (format && (fills(text, format) || fills(text, std::string(format) + " in function `%D'"))) return true;
  }
  return false;
}

}  // namespace

int main() {
  static const std::regex kLine(R"(^\*\*\* (?:.*\([0-9]+\) )?([WEI])([0-9]{4})C: (.*)$)");
  int wrong = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::smatch m;
    if (!std::regex_match(line, m, kLine)) continue;
    const char severity = m[1].str()[0];
    const auto printed = static_cast<uint16_t>(std::stoi(m[2].str()));
    if (printed >= 8000) continue;  // a check's number: the policy's
    if (compilers_line(severity, printed, m[3].str())) continue;
    std::printf("not the compiler's number and text: %s\n", line.c_str());
    ++wrong;
  }
  return wrong ? 1 : 0;
}
