// The severities of the numbered messages, one type for every tool: the
// assembler's report kinds 1 to 3 and the units digit of a tool message
// file's class byte are these.
#pragma once

#include <cstdint>

namespace msg {

enum Severity : uint8_t { kInfo = 0, kWarning = 1, kError = 2, kFatal = 3 };

}  // namespace msg
