// The map from command code to handler, built once from the families.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/commands/handler.h"

// The handler of a code, or null while the code has none.
CmdHandler cmd_handler_for(int32_t code);
// How many codes have a handler.
size_t cmd_handler_count();
