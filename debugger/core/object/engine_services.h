// The engine's services as the debugger object answers them.
#pragma once

#include <cstddef>
#include <cstdint>

void install_core_engine_services();
void remove_core_engine_services();

// The target's output through the callback record: a message for the
// command window, and a line for the debugger's output.
int DebOutputMessage(const char* text);
int DebOutputLine(const char* text);

// The engine's services that carry a name of their own on this side:
// the sleep of the target's waits, the execution thread's RAM-checker
// word, the lines of a listing page, the project's chip information by
// item (0 with the item in buffer, which holds kChipInfoRoom bytes: the
// manager's 2048 characters and the terminator; -1 without it) and the transfer display of CMD TRANS, which is the
// communication-log command's switch.
inline constexpr size_t kChipInfoRoom = 2049;
void DebSleep(int32_t milliseconds);
void DebSetExecThreadWord(int32_t value);
int32_t DebGetListLines();
int DebGetChipInfo(int32_t item, char* buffer);
void DebSetTrans(int32_t on);
