// A text the emulator sent: whether the module takes it, and how it is run
// (under the tool's error display, one at a time).
#pragma once

#include <cstdint>
#include <string_view>

#include "ide/addins/zipc/model/link.h"
#include "ide/addins/zipc/model/parse.h"

namespace zipc {

// While the tool is served the debugger shows each class of message in
// its upper mode (binary 101010).
inline constexpr int kToolErrorDisplay = 42;

// 1 when the text was taken and run. Not connected: only a sender of the
// emulator's class is heard; connected: only the connected emulator. A
// text arriving while another runs is refused.
int OnCopyDataMessage(Link& link, CParse& parser, Window sender, bool emulator_class, uint32_t number,
                      std::string_view bytes);
// Runs one received text: a text of the buffer's size or more is refused
// with error 2 rather than cut, and a text ends at its first NUL byte.
void ProcessReceivedText(Link& link, CParse& parser, Window sender, uint32_t number, std::string_view bytes);

}  // namespace zipc
