// The numbered diagnostic line:
//   "*** " [file] ["(" line ") "] letter number tool ": " text
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/message_file.h"

namespace msg {

enum Severity : int { kInfo = 0, kWarning = 1, kError = 2, kFatal = 3 };

// Severity letter and base of the shown number ('?' and 0 for others).
char severity_letter(int severity);
uint32_t severity_base(int severity);

// One argument of a diagnostic: a string (possibly none) or a number. The
// first string is the file name, the first number the line (-1: none).
struct Arg {
  bool is_number = false;
  std::optional<std::string> text;
  int32_t number = 0;

  static Arg str(std::optional<std::string> s) { return Arg{false, std::move(s), 0}; }
  static Arg num(int32_t n) { return Arg{true, std::nullopt, n}; }
};
using Args = std::vector<Arg>;

struct LineStyle {
  char tool_letter = 'A';
  bool quote_file = false;  // the file name in double quotes
};

// The line for an entry (without line end), cut at 512 characters. A null
// entry gives the fixed internal-error line ("*** F9999A: Internal Error (
// Error Message Table )") followed by an empty line.
std::string compose(const Entry* entry, const Args& args, int severity, const LineStyle& style);

// Looks key up, writes the composed line and a line end to out (nothing
// when out is null) and returns the entry, or nullptr when the key is
// missing.
const Entry* write_diagnostic(std::FILE* out, const MessageTable& table, uint16_t key,
                              const Args& args, int severity, const LineStyle& style);

// The diagnostics of one preprocessor line, held until the line is written.
struct PendingDiagnostic {
  uint8_t severity;
  uint16_t key;
  int32_t line;
  std::optional<std::string> detail;
};

class PendingTable {
 public:
  static constexpr size_t kCapacity = 16;
  // False when the table is full and the diagnostic was dropped.
  bool record(int32_t line, uint8_t severity, uint16_t key, std::optional<std::string> detail);
  const std::vector<PendingDiagnostic>& entries() const { return entries_; }
  template <class F>
  void flush(F&& write) {
    for (const auto& e : entries_) write(e);
    entries_.clear();
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<PendingDiagnostic> entries_;
};

}  // namespace msg
