// The line of a pending error: "*** %s%03dS: %s" with the class prefix
// (E4 errors, W1 notices, F9 fatal errors), the number's three digits and
// its text with the entry's argument.
#pragma once

#include <string>

#include "debugger/core/messages/message_table.h"
#include "debugger/engine/errors.h"

// The prefix and the shown number of a message number.
struct MessageCode {
  const char* prefix;
  int digits;
};
MessageCode message_code(uint32_t number);

std::string message_line(const deb_error_entry& entry, MessageLanguage language);
