#include "tools/dbgrun/program_load.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/trace/trace_access.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCannotOpen = 515;

}  // namespace

int load_program(const char* name, uint32_t mode) {
  char path[kPathMax + 1];
  // The extension may be added: the name and it must fit the path.
  if (std::strlen(name) + std::strlen(".abs") > kPathMax) return err_push_text(kErrCannotOpen, name);
  path_add_default_ext(name, path, ".abs");
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return err_push_text(kErrCannotOpen, path);
  // The new program's debug information answers the engine's symbol
  // lookups. The kernel's breaks of the old one are cancelled before the
  // load (that reset clears the error stack, and the load's notices must
  // stay); what the kernel's lookups found, during the load too, is
  // forgotten after it.
  install_program_symbols(nullptr);
  rtos_symbols_reset(1);
  const int r = dbg_load_abs(f, path, mode);
  rtos_symbols_reset(0);
  std::fclose(f);
  if (r != 0) return err_count() ? -1 : kLoadGivenUp;
  // The trace of the new program starts at its entry, not where the
  // session's start left the program counter.
  trc_clear();
  return 0;
}

const char* loaded_program_path() {
  const dbg_info* info = dbg_model();
  return info && info->file_name ? info->file_name.get() : "";
}

}  // namespace dbgrun
