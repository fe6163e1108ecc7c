#include <array>

#include "debugger/engine/commands/code_handlers.h"
#include "debugger/engine/commands/families.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 2> kCodeHandlers{{
    {1, cmd_assemble},
    {53, cmd_disassemble},
}};

}  // namespace

std::span<const CommandHandlerRow> code_command_handlers() { return kCodeHandlers; }

void code_commands_reset() {
  CodePositions& p = code_positions();
  const uint32_t last = p.asm_last_address;
  p = CodePositions{};
  p.asm_last_address = last;
}
