/*
 * Builds one diagnostic line from a table entry and a list of mixed string and number arguments.
 * compose lets put_file_part write the file and line, taken from string 0 and number 0, then adds
 * severity, number and tool letter, and expands the text through the same two argument lookups.
 * The tools' differences come in only through the layout and style passed in, and nothing is kept
 * between calls.
 */
#include "common/msg/diag_line.h"

#include <cstdio>

namespace msg {

namespace {

struct SeverityRow {
  char letter;
  uint32_t base;
};
// Indexed by the Severity value itself, so the rows must stand in the order of the enumerators;
// the assert below checks only their count.
inline constexpr SeverityRow kSeverities[] = {
    {'I', 0},     // kInfo
    {'W', 1000},  // kWarning
    {'E', 4000},  // kError
    {'F', 9000},  // kFatal
};
static_assert(sizeof(kSeverities) / sizeof(kSeverities[0]) == kFatal + 1);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool known(Severity s) { return s <= kFatal; }

void put_file_part(std::string& line, const std::optional<std::string>* file, const int32_t* number,
                   const LineLayout& layout, const LineStyle& style) {
  // The pointer is null when there is no string argument at all, the optional empty when one was
  // passed as absent.
  const bool has_file = file && file->has_value();
  auto put_file = [&] {
    if (style.quote_file) line += '"';
    line += **file;
    if (style.quote_file) line += '"';
  };
  auto put_line = [&](int32_t n) {
    line += '(';
    line += std::to_string(n);
    line += ") ";
  };
  switch (layout.file_part) {
    case FilePart::kFileAndLine:
      if (has_file) put_file();
      // Line numbers are 16 bits: 0 is the wrapped 65536.
      if (number && *number != -1) put_line(*number == 0 ? 65536 : *number);
      break;
    case FilePart::kFileInContext:
      if (style.file_context && has_file && !(*file)->empty()) {
        put_file();
        put_line(number ? *number : 0);
      }
      break;
    case FilePart::kFileLineUnlessZero:
      if (has_file) put_file();
      if (number && *number != 0) put_line(*number);
      break;
    case FilePart::kFileWithLine:
      if (has_file) {
        put_file();
        put_line(number ? *number : 0);
      }
      break;
  }
}

}  // namespace

// The pointer leads into args and holds only as long as args does.
const std::optional<std::string>* msg_arg_text(size_t n, const Args& args) {
  // n counts down only on arguments of the wanted kind: with string, number, string, n = 1 gives
  // the third one.
  for (const Arg& a : args)
    if (!a.is_number && n-- == 0) return &a.text;
  return nullptr;
}

std::optional<int32_t> msg_arg_number(size_t n, const Args& args) {
  for (const Arg& a : args)
    if (a.is_number && n-- == 0) return a.number;
  return std::nullopt;
}

char severity_letter(Severity severity) { return known(severity) ? kSeverities[severity].letter : '?'; }

uint32_t severity_base(Severity severity) { return known(severity) ? kSeverities[severity].base : 0; }

// Class 23 is severity 3 at level 2. A units digit above kFatal passes through here and shows as
// '?' with base 0.
Severity severity_of_class(uint8_t cls) { return static_cast<Severity>(cls % 10); }

int level_of_class(uint8_t cls) { return cls / 10; }

std::string compose(const Entry* entry, const Args& args, Severity severity, const LineLayout& layout,
                    const LineStyle& style) {
  if (!entry) {
    std::string fixed = layout.no_entry_line;
    // The assembler's position 9 is the blank after "F9999", so its line begins "*** F9999A:".
    if (layout.no_entry_letter_at >= 0 && static_cast<size_t>(layout.no_entry_letter_at) < fixed.size())
      fixed[static_cast<size_t>(layout.no_entry_letter_at)] = layout.tool_letter;
    if (layout.no_entry_blank_line) fixed += '\n';
    return fixed;
  }

  std::string line = "*** ";
  // With a limit of SIZE_MAX the unsigned sum wraps to 63, so a layout without a cut asks for only
  // a small reserve.
  line.reserve(layout.limit + 64);
  const std::optional<int32_t> first_number = msg_arg_number(0, args);
  put_file_part(line, msg_arg_text(0, args), first_number ? &*first_number : nullptr, layout, style);
  line += severity_letter(severity);
  if (layout.adds_base) {
    line += std::to_string(severity_base(severity) + entry->shown);
  } else {
    char digits[8];
    // Shown number 62 becomes "0062"; the remainder keeps it to four digits, which the buffer is
    // sized for.
    std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(entry->shown % 10000));
    line += digits;
  }
  line += layout.tool_letter;
  line += layout.after_tool;

  const std::string& text = entry->text;
  if (!layout.expands_arguments) {
    line += text;
    if (line.size() > layout.limit) line.resize(layout.limit);
    return line;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A sign without a digit after it is plain text, and only one digit is read: "$12" is string 1
    // followed by a "2".
    if ((c != '$' && c != '#') || i + 1 >= text.size() || !is_digit(text[i + 1])) {
      line += c;
      continue;
    }
    const size_t d = static_cast<size_t>(text[++i] - '0');
    if (c == '$') {
      // Strings count from the file name, so "$0" is the file and a message's own first string is
      // "$1"; likewise "#0" is the line.
      if (const std::optional<std::string>* given = msg_arg_text(d, args); given && given->has_value()) {
        line += **given;
        continue;
      }
      if (!layout.missing_string_ends_text) continue;
      // A missing detail takes its lead-in (": " before it) away with it.
      line.resize(line.size() >= 2 ? line.size() - 2 : 0);
      break;
    }
    // Printed as the 32-bit long it is on the target system.
    char hex[16];
    const uint32_t v = static_cast<uint32_t>(msg_arg_number(d, args).value_or(0));
    std::snprintf(hex, sizeof hex, layout.number_format, static_cast<unsigned>(v));
    line += hex;
  }
  if (line.size() > layout.limit) line.resize(layout.limit);
  return line;
}

}  // namespace msg
