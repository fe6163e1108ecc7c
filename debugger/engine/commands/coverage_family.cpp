/*
 * Binds the six coverage command codes to their handlers and owns the one cursor from which a
 * repeated SHOW COVERAGE goes on.
 */
#include <array>

#include "debugger/engine/commands/coverage_handlers.h"
#include "debugger/engine/commands/families.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 6> kCoverageRows{{
    {.code = 7, .handler = cmd_cancel_coverage},
    {.code = 25, .handler = cmd_clear_coverage},
    {.code = 38, .handler = cmd_disable_coverage},
    {.code = 59, .handler = cmd_enable_coverage},
    {.code = 97, .handler = cmd_set_coverage},
    {.code = 141, .handler = cmd_show_coverage},
}};

}  // namespace

std::span<const CommandHandlerRow> coverage_command_handlers() { return kCoverageRows; }

CoverageCursor& coverage_cursor() {
  static CoverageCursor c;
  return c;
}

// Overwriting the cursor makes the next map start from address 0 and leaves no source file to
// continue.
void coverage_commands_reset() { coverage_cursor() = CoverageCursor{}; }
