// The line of a pending error: "*** %s%03dS: %s" with the class prefix
// (E4 errors, W1 notices, F9 fatal errors), the number's three digits and
// its text with the entry's argument, and the reason a file was refused
// in parentheses after it: `*** E4203S: the file cannot be opened "d.hex"
// (Is a folder)`.
#pragma once

#include <string>
#include <string_view>

#include "debugger/core/messages/message_table.h"
#include "debugger/engine/errors.h"

// The prefix and the shown number of a message number.
struct MessageCode {
  const char* prefix;
  int digits;
};
MessageCode message_code(uint32_t number);

// An integer argument's text comes from the session (the chip, the
// selected debug function); without a provider it shows nothing.
using IntArgumentText = std::string (*)(int32_t code);
std::string message_line(const deb_error_entry& entry, MessageLanguage language,
                         IntArgumentText int_text = nullptr);

// A shown line's verdict on a run, the same in the console and the window
// hosts: an error ("*** E...") or a fatal error ("*** F...") fails it and a
// fatal one is kept as the run's last; a notice ("*** W...") or any other
// line changes nothing.
void judge_message_line(std::string_view line, bool& failed, std::string& fatal_line);
