/*
 * Decides where a trace listing is written: a raw trace file for a .STB name, otherwise the text
 * listing. Both paths first refuse a name that is the loaded module or another input of the
 * session.
 */
#include "debugger/engine/commands/trace_list_file.h"

#include <cstring>
#include <strings.h>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/trace/trace_raw_file.h"
#include "platform/run_inputs.h"

namespace {

bool raw_name(const char* path) {
  const char* dot = std::strrchr(path, '.');
  // A dot before the last slash belongs to a directory, so out.STB/list is not a raw name.
  const char* slash = std::strrchr(path, '/');
  return dot && (!slash || dot > slash) && strcasecmp(dot, ".STB") == 0;
}

// A listing never replaces the program it lists nor a file the session
// reads.
bool names_an_input(const char* path) {
  const char* module = DebGetLoadModuleName();
  if (module && *module && plat::same_file(path, module)) return true;
  return plat::input_at(path).has_value();
}

}  // namespace

int trace_raw_file_write(const char* path, int32_t first, int32_t last) {
  if (!path || !*path) return kCmdFailed;
  if (names_an_input(path)) return err_push_session_input(path);
  return trc_save_raw(path, first, last);
}

int DebListOpen(const char* path, int32_t append, int32_t first, int32_t last) {
  if (!path || !*path) return kCmdFailed;
  // The raw path makes its own input check and ignores append.
  if (raw_name(path)) return trace_raw_file_write(path, first, last);
  if (names_an_input(path)) return err_push_session_input(path);
  return DebListOpenFile(path, append);
}
