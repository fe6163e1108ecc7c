#include "debugger/engine/runhooks/run_hooks.h"

#include <cstring>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lineasm/line_asm.h"
#include "debugger/engine/rtos/kernel_breaks.h"
#include "debugger/engine/source/source_files.h"

namespace {

inline constexpr int32_t kInterruptForRun = 0, kInterruptForStep = 1;
inline constexpr int32_t kTraceStartAtOnce = 2, kTraceStartNormal = 3;

}  // namespace

int exec_set_go_options(uint32_t options) {
  if (int32_t r = CallWvdi16EnvSetInterrupt(kInterruptForRun, options & 1); r != 0) return r;
  return CallWvdi16TrcSetStartControl(options & 2 ? kTraceStartAtOnce : kTraceStartNormal);
}

int exec_set_step_options(uint32_t options) {
  if (int32_t r = CallWvdi16EnvSetInterrupt(kInterruptForStep, options & 1); r != 0) return r;
  if (int32_t r = CallWvdi16TrcSetStartControl(kTraceStartAtOnce); r != 0) return r;
  return CallWvdi16EnvSetSkipINTP(options & 4);
}

int exec_start_hook(int) { return rtos_kernel_breaks_set(); }

int exec_stop_hook(const deb_addr*) {
  cov_invalidate();
  return 0;
}

int exec_init_hook() { return 0; }

const char* src_path_get_text() { return src_path_get(); }

int src_path_add(const char* text, int append) {
  std::string path;
  if (append) {
    const char* current = src_path_get();
    path = current ? current : "";
    if (!path.empty() && path.back() != ';') path += ';';
  }
  std::string add = text ? text : "";
  if (path.size() + add.size() > kSourcePathRoom) {
    const size_t room = kSourcePathRoom > path.size() ? kSourcePathRoom - path.size() : 0;
    const size_t cut = add.rfind(';', room ? room - 1 : std::string::npos);
    add = room && cut != std::string::npos ? add.substr(0, cut + 1) : std::string();
  }
  path += add;
  src_path_set(path.c_str());
  return 0;
}

int asm_line_checked(const char* text, const deb_addr* address, uint8_t* bytes, int* length) {
  if (!text || !*text) return err_push(3);
  return asm_line_at(text, address->address, bytes, length);
}
