// The message-list files the check-item page shows its messages from:
// one message a line, its code in the first five characters (the key the
// option file lists it by), a blank and its text. The build makes them
// from the checker's own texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cverify::chkopt {

struct MessageLine {
  std::string code;   // the first five characters, or a shorter line whole
  int number = 0;     // the code's last four digits
  std::string label;  // the whole line
};

// The lines of a file's bytes (LF or CR LF; empty lines skipped).
std::vector<MessageLine> parse_message_list(std::string_view bytes);

// A text's directives as a reader of the list sees them ("%D" as "...").
std::string placeholder_text(std::string_view format);

// The list's lines: every message key in a group's range that the
// checker has a text for, in key order.
std::vector<std::string> message_list_lines();

// The file under the tool root the interface's language reads.
std::string message_list_path(const std::string& install, bool japanese);

}  // namespace cverify::chkopt
