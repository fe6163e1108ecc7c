// Reading the tools' diagnostic lines back and choosing which of them
// reach the rule check's result file.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace chkdrv {

// "*** <file>(<line>) <code>: <text>", as chkcpp and chkcom print it.
struct DiagnosticLine {
  std::string_view file;
  long line = 0;
  std::string_view code;  // "W8001C:", colon included
  std::string_view text;  // after ": ", leading blanks kept
  char severity = 0;      // I, W, E or F
  int number = 0;         // the code's four digits
};

// Fills `out` and answers true when `line` (without its newline) is a
// diagnostic; anything else is passed on unchanged by the filter.
bool parse_diagnostic_line(std::string_view line, DiagnosticLine& out);

inline constexpr int kFirstCheckMessage = 8000;
inline constexpr int kLastCheckMessage = 9999;

// Which rule-check messages the user wants; all are shown at the start.
class MessageSelection {
 public:
  MessageSelection() { hidden_.reset(); }
  bool shown(int number) const;
  // --message (show = true) and --Xmessage: numbers and ranges in any
  // surrounding text, "W8001,W8005-W8003" naming 8001 and 8003-8005.
  void apply(std::string_view text, bool show);

 private:
  void set(int number, bool show) { hidden_[number - kFirstCheckMessage] = !show; }
  std::bitset<kLastCheckMessage - kFirstCheckMessage + 1> hidden_;
};

struct LineFilter {
  const MessageSelection* selection = nullptr;
  // "lib/513/include" for the selected compiler's own headers, whose
  // warnings are not the user's; empty for the ansi kinds, which drop none.
  std::string include_folder;
};

// An ordinary C error (severity E, below the check messages): the tool
// could not take the source as C (a header not found, a syntax error),
// so its check is not whole. The filter drops such a line from the result.
bool is_ordinary_error(std::string_view line);

// The line to write for one message-file line, or false to drop it.
// `result` gets the line without its newline.
bool filter_line(const LineFilter& filter, std::string_view line, std::string& result);

}  // namespace chkdrv
