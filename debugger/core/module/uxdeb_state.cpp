// The service calls on the debug state: what kind of session is open,
// whether it runs, where it stopped, and the message output settings.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/service_texts.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/services/session_hooks.h"

namespace {

inline constexpr uint32_t kTextKinds[] = {8060, 8061, 8062};
inline constexpr uint32_t kTextDebugging = 8057, kTextRunning = 8058, kTextBatch = 8059;
inline constexpr size_t kStatusRecordSize = 92;
inline constexpr int kNoLine = -2;
inline constexpr int kDefaultElapse = 1000;
inline constexpr uint32_t kRegPc = 0x0006, kRegPcb = 0x0008;

CDebCore* session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen() ? core : nullptr;
}

// The three message outputs (GUI, command, batch) each keep two bits.
int32_t SetupEnvironment::* const kOutputs[] = {&SetupEnvironment::gui_error_output,
                                                &SetupEnvironment::command_error_output,
                                                &SetupEnvironment::batch_error_output};

}  // namespace

void UxDebGetDebugKind(char* out) {
  DebEntry([&] {
    if (!out) return;
    out[0] = 0;
    CDebCore* core = DebGetCore();
    const int32_t type = core && core->GetTargetDllHandle() ? core->setup().debug_type() : -1;
    if (type < 0 || type >= static_cast<int32_t>(std::size(kTextKinds))) return;
    const std::string text = DebMessageText(kTextKinds[type], "");
    std::memcpy(out, text.c_str(), text.size() + 1);
  });
}

void UxDebGetDebugStatus(char* inout) {
  DebEntry([&] {
    CDebCore* core = session();
    if (!inout || !core) return;
    uint32_t id = kTextDebugging;
    if (core->batch_runner().IsRunning()) id = kTextBatch;
    else if (core->IsTargetRunning()) id = kTextRunning;
    std::strcat(inout, (" : " + DebMessageText(id, "")).c_str());
  });
}

int UxDebGetSaveFlag() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    return core ? core->setup().save_flag() : 0;
  });
}

int UxDebGetSysInfoCount() {
  return DebEntry(0, [] { return DebGetSystemLineCount(); });
}

void UxDebGetSysInfo(int index, char* out) {
  DebEntry([&] { DebGetSystemLine(index, out); });
}

int UxDebCheckDebug() {
  return DebEntry(0, [] { return session() ? 1 : 0; });
}

int UxDebIsExecuting() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    return core && core->IsTargetRunning() ? 1 : 0;
  });
}

int UxDebHasDebugInfo() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    return core ? core->var_table().HasDebugInfo() : 0;
  });
}

int UxDebGetExecuteLine(char* path, int* line) {
  return DebEntry(kNoSession, [&] {
    CDebCore* core = session();
    if (!core) return kNoSession;
    if (core->IsTargetRunning()) return kRunning;
    uint32_t pc = 0, pcb = 0;
    if (reg_read(kRegPc, &pc) != 0 || reg_read(kRegPcb, &pcb) != 0) {
      err_clear();
      return kNoLine;
    }
    const deb_addr at{(pcb << 16) | (pc & 0xFFFF), 0, 0};
    const char* file = nullptr;
    uint32_t number = 0;
    if (line_of_addr(&at, &file, &number) == 0 || !file) {
      err_clear();
      return kNoLine;
    }
    if (path) std::strcpy(path, file);
    if (line) *line = static_cast<int>(number);
    return 0;
  });
}

void UxDebGetBreakMCUStatus(void* out) {
  DebEntry([&] {
    if (!out) return;
    std::memset(out, 0, kStatusRecordSize);
    if (!session()) return;
    if (const stop_status* status = brk_cause_record())
      std::memcpy(out, status, std::min(sizeof *status, kStatusRecordSize));
  });
}

char* UxDebGetDebuggerDLLType(char* out) { return CDebCore::GetDebuggerDllTypeText(out); }

int UxDebGetICETransType() { return CDebCore::GetIceTransType(); }

int UxDebGetICETransSpeed(int type, int* count, int** speeds) { return CDebCore::GetIceTransSpeeds(type, count, speeds); }

int UxDebMonitoringGetElapse() {
  return DebEntry(kDefaultElapse, [] {
    CDebCore* core = DebGetCore();
    // The RAM checker's window, while it follows a RAM checker that is on,
    // sets the pace of the host's monitoring.
    if (int period = 0; core && core->window_list().RamCheckMonitoringPeriod(period) == 1 && period > 0)
      return period;
    int elapse = core ? core->setup().environment().elapse_time : kDefaultElapse;
    if (elapse == 0) elapse = kDefaultElapse;
    return elapse < 0 ? -elapse : elapse;
  });
}

void UxDebIsPrintErrorToDialog(int* out) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!out || !core) return;
    int bits = 0;
    for (size_t k = 0; k < std::size(kOutputs); ++k) {
      const int32_t setting = core->setup().environment().*kOutputs[k];
      bits |= ((setting >> 1) & 1) << (2 * k);
      bits |= (setting & 1) << (2 * k + 1);
    }
    *out = bits;
  });
}

void UxDebSetPrintErrorToDialog(int bits) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    if (!core) return;
    for (size_t k = 0; k < std::size(kOutputs); ++k) {
      const int pair = (bits >> (2 * k)) & 3;
      core->setup().environment().*kOutputs[k] = ((pair & 1) << 1) | ((pair >> 1) & 1);
    }
  });
}
