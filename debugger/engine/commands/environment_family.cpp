// The debugger's environment settings. The default radix is the first of
// them: the numbers typed and shown elsewhere are read in it.
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/engine_queries.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2;

// The radix qualifiers of slot 0, with the radix each sets and the word
// SHOW RADIX writes for it.
struct RadixRow {
  uint16_t qualifier;
  int radix;
  const char* word;
};
inline constexpr RadixRow kRadixRows[] = {
    {10, 2, "binary"}, {75, 8, "octal"}, {29, 10, "decimal"}, {45, 16, "hexadecimal"}};

int cmd_set_radix(const cmd_args* args) {
  const uint16_t q = cmd_qual_at(args, 0);
  if (q == 0) return 0;
  for (const RadixRow& row : kRadixRows)
    if (row.qualifier == q) {
      radix_set_cmd(row.radix);
      return 0;
    }
  return err_push(kErrQualifier);
}

int cmd_show_radix(const cmd_args*) {
  std::string line = "default radix : ";
  const int radix = radix_get_cmd();
  for (const RadixRow& row : kRadixRows)
    if (row.radix == radix) line += row.word;
  DebPrintText(line.c_str());
  return 0;
}

inline constexpr CommandHandlerRow kEnvironmentHandlers[] = {
    {117, cmd_set_radix},   // SET RADIX
    {165, cmd_show_radix},  // SHOW RADIX
};

}  // namespace

std::span<const CommandHandlerRow> environment_command_handlers() { return kEnvironmentHandlers; }

// The settings live in the engine and the target, not in the handlers.
void environment_commands_reset() {}
