// The watch commands: the four watch windows opened with their stored
// items, expressions added and removed in an open window or, while it is
// closed, in the set-up's stored list of the window.
#pragma once

#include <string>

#include "debugger/core/menu/cmd_request.h"

int DebCmdViewWatch(const DebCmdRequest* request);
int DebCmdAddWatch(const DebCmdRequest* request);
int DebWatchTopmostIndex();
int DebCmdWatchAddItem(const DebCmdRequest* request);
int DebCmdEditVariable(const DebCmdRequest* request);
int DebCmdWatchDelete(const DebCmdRequest* request);
int DebCmdWatchRemoveItem(const DebCmdRequest* request);
int DebCmdWatchDeleteAll(const DebCmdRequest* request);

// The attribute record a watch-item request may point at: 32-bit words.
inline constexpr int kWatchWindowWord = 0, kWatchExpandWord = 1, kWatchRadixWord = 2, kWatchFirstWord = 3,
                     kWatchSecondWord = 4, kWatchExtra1Word = 5, kWatchExtra2Word = 6, kWatchWordCount = 7;

// The stored form of a watch item: its expression, display mode, type
// index (mode 2 only), radix index, expand value and element range.
std::string DebFormatWatchItem(const std::string& expression, int mode, int type_index, int radix_index, int expand,
                               long first, long second);
