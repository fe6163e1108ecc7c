#include "debugger/engine/commands/handler_map.h"

#include <array>

#include "debugger/engine/commands/families.h"

namespace {

// Command codes are small: the map is an array indexed by code.
inline constexpr int32_t kCodeLimit = 256;

struct HandlerMap {
  std::array<CmdHandler, kCodeLimit> by_code{};
  size_t count = 0;
};

const HandlerMap& handler_map() {
  static const HandlerMap map = [] {
    HandlerMap m;
    const std::span<const CommandHandlerRow> families[] = {
        memory_command_handlers(), value_command_handlers(), run_command_handlers(),
        stack_command_handlers(),  break_command_handlers(), kernel_command_handlers(),
        code_command_handlers(),   trace_command_handlers(), coverage_command_handlers(),
        file_command_handlers(),   session_command_handlers(), window_command_handlers(),
        cmd_command_handlers(),    environment_command_handlers(),
        analysis_command_handlers(),
    };
    for (std::span<const CommandHandlerRow> rows : families)
      for (const CommandHandlerRow& row : rows)
        if (row.code > 0 && row.code < kCodeLimit && row.handler && !m.by_code[size_t(row.code)]) {
          m.by_code[size_t(row.code)] = row.handler;
          ++m.count;
        }
    return m;
  }();
  return map;
}

}  // namespace

CmdHandler cmd_handler_for(int32_t code) {
  if (code <= 0 || code >= kCodeLimit) return nullptr;
  return handler_map().by_code[size_t(code)];
}

size_t cmd_handler_count() { return handler_map().count; }
