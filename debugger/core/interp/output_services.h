// The output the engine and the target module hand the debugger: the
// target's messages and lines (with the time stamp CMD TIME switches),
// lines for the command window's record file, and the command window's
// lines of the engine's own printing.
#pragma once

#include <cstdint>
#include <string>

// A line of the engine's printing: opens the command window first while
// a session is open.
void DebCorePrintLine(const char* line);
// A line for the record file only (the window is not opened for it).
int DebPrintRecord(const char* text);
// The target's message: shown only while the command window is open.
int DebOutputMessage(const char* text);
// The target's line: with "@OM" to the IDE's output window, else as a
// message; cut at 2047 characters.
int DebOutputLine(const char* text);
// The line with its time stamp when CMD TIME TRANS_ON switched it on.
std::string DebStampedLine(const char* text);
