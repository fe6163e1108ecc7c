#include "common/msg/diag_line.h"

#include <cstdio>

namespace msg {

namespace {

constexpr size_t kLineLimit = 512;

struct SeverityRow {
  char letter;
  uint32_t base;
};
inline constexpr SeverityRow kSeverities[] = {
    {'I', 0},     // kInfo
    {'W', 1000},  // kWarning
    {'E', 4000},  // kError
    {'F', 9000},  // kFatal
};
static_assert(sizeof(kSeverities) / sizeof(kSeverities[0]) == kFatal + 1);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char severity_letter(int severity) {
  return severity >= kInfo && severity <= kFatal ? kSeverities[severity].letter : '?';
}

uint32_t severity_base(int severity) {
  return severity >= kInfo && severity <= kFatal ? kSeverities[severity].base : 0;
}

std::string compose(const Entry* entry, const Args& args, int severity, const LineStyle& style) {
  if (!entry) {
    std::string fixed = "*** F9999 : Internal Error ( Error Message Table )\n";
    fixed[9] = style.tool_letter;
    return fixed;
  }

  // Strings and numbers are numbered separately, each in the order given.
  std::vector<const std::optional<std::string>*> strings;
  std::vector<int32_t> numbers;
  for (const Arg& a : args) {
    if (a.is_number)
      numbers.push_back(a.number);
    else
      strings.push_back(&a.text);
  }

  std::string line = "*** ";
  line.reserve(kLineLimit + 64);
  if (!strings.empty() && strings[0]->has_value()) {
    if (style.quote_file) line += '"';
    line += **strings[0];
    if (style.quote_file) line += '"';
  }
  if (!numbers.empty() && numbers[0] != -1) {
    // Line numbers are 16 bits: 0 is the wrapped 65536.
    line += '(';
    line += std::to_string(numbers[0] == 0 ? 65536 : numbers[0]);
    line += ") ";
  }
  line += severity_letter(severity);
  line += std::to_string(severity_base(severity) + entry->shown);
  line += style.tool_letter;
  line += ": ";

  const std::string& text = entry->text;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c != '$' && c != '#') || i + 1 >= text.size() || !is_digit(text[i + 1])) {
      line += c;
      continue;
    }
    const size_t d = static_cast<size_t>(text[++i] - '0');
    if (c == '$') {
      if (d < strings.size() && strings[d]->has_value()) {
        line += **strings[d];
        continue;
      }
      // A missing detail takes its lead-in (": " before it) away with it.
      line.resize(line.size() >= 2 ? line.size() - 2 : 0);
      break;
    }
    // Printed as the 32-bit long it is on the target system.
    char hex[16];
    const uint32_t v = d < numbers.size() ? static_cast<uint32_t>(numbers[d]) : 0;
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(v));
    line += hex;
  }
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  return line;
}

const Entry* write_diagnostic(std::FILE* out, const MessageTable& table, uint16_t key,
                              const Args& args, int severity, const LineStyle& style) {
  const Entry* entry = table.find(key);
  if (out) {
    std::string line = compose(entry, args, severity, style);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
  return entry;
}

bool PendingTable::record(int32_t line, uint8_t severity, uint16_t key,
                          std::optional<std::string> detail) {
  if (entries_.size() >= kCapacity) return false;
  if (entries_.capacity() == 0) entries_.reserve(kCapacity);
  entries_.push_back(PendingDiagnostic{severity, key, line, std::move(detail)});
  return true;
}

}  // namespace msg
