// The kinds handed on whole: absolute modules to the debug-information
// loader, checkpoints to the simulator, register files to their reader
// and writer.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/registers/register_file.h"
#include "debugger/engine/rtos/kernel_symbols.h"

int load_abs(const char* name, int mode) {
  const std::string path = load_path_with_ext(name, ".abs");
  std::FILE* f = load_open_read(path, "rb");
  if (!f) {
    dbg_unload();
    return -1;
  }
  const int r = dbg_load_abs(f, path.c_str(), mode == 1 ? 2 : 0);
  load_state().loaded = 1;
  std::fclose(f);
  // The kernel is the new program's: what was looked up in the old one
  // (or before any) must not answer for it, and the system-call and
  // dispatch breaks armed for the old kernel go with it. Their cancelling
  // forgets its own failures by clearing the error stack; what the load
  // said (a notice of another MCU series) is still to be shown.
  if (r == 0) {
    const ErrorStackState said = error_stack_state();
    rtos_symbols_reset(1);
    error_stack_state() = said;
  } else {
    rtos_symbols_reset(0);
  }
  // Automatic coverage areas follow the program just loaded.
  if (r == 0) return anl_coverage_resume();
  return r;
}

int load_checkpoint(const char* name) {
  const std::string path = load_path_with_ext(name, ".ckp");
  std::FILE* f = load_open_read(path, "r");
  if (!f) return -1;
  std::fclose(f);
  return CallWvdiCPRestore(path.c_str()) != 0 ? -1 : 0;
}

// The simulator writes the checkpoint under the work name; it takes the
// file's name only when the simulator made it whole.
int save_checkpoint(const char* name) {
  const std::string path = load_path_with_ext(name, ".ckp");
  plat::OutputFile out;
  if (!save_open(out, path, "w")) return -1;
  if (!out.close()) return err_push(kLoadCannotClose);
  if (CallWvdiCPSave(out.work_name().c_str()) != 0) {
    out.discard();
    return -1;
  }
  return save_name(out);
}

int load_registers(const char* name) { return reg_file_load_named(name); }
int save_registers(const char* name) { return reg_file_save_named(name); }
