// The session's texts by name, as the command handlers and the IDE's
// modules ask for them: an interrupt source's name, the system
// information lines of SHOW SYSTEM, and the time texts of CMD TIME.
#pragma once

#include <cstddef>

// The name the MCU's information gives interrupt source `number`, or
// "System reserved" when it gives none; at most `length` characters of it
// and a terminating zero (`buffer` holds length + 1). The length written.
int DebGetItemName(int number, char* buffer, size_t length);
// 1 without a session, else the line count of the debugger type.
int DebGetSystemLineCount();
// Line `n` (0 to count - 1) into buffer (2049 bytes); 0, or -1 for a
// line that does not exist (the buffer emptied).
int DebGetSystemLine(int n, char* buffer);

// The time commands: the current local time saved as the start of a
// measurement and printed; the time since then printed; the time (and
// with `date` the date) printed; the current time text, in a buffer of
// the module's (valid until the next call).
int DebTimeSave();
int DebTimeElapsed();
int DebTimeShow(int date);
const char* DebTimeText();
