// The outside clients' calls: what debugger and program are loaded, the
// run commands, memory and registers by name, breaks by address and
// number, symbols and expressions, and a target function called with a
// completion callback.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/module_queries.h"
#include "platform/version_block.h"

namespace {

inline constexpr int kInterfaceVersion[] = {1, 242, 1};
inline constexpr int32_t kUnlimited = 0xFFFF;
inline constexpr int32_t kMcuNameSize = 2048;
inline constexpr int kSymbolTextMost = 2048;
inline constexpr uint32_t kRegInterruptEnable = 0x2705;
inline constexpr uint32_t kErrCallSetUp = 276;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2;
inline constexpr int32_t kAnyWidth = 3;

CDebCore* session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen() ? core : nullptr;
}

// The "-4" rule: the text when it fits the caller's size, else its
// leading part and the length it needs.
int copy_sized(const std::string& text, char* out, int* size) {
  if (!out || !size || *size <= 0) return kFailed;
  if (static_cast<int>(text.size()) < *size) {
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
  }
  std::memcpy(out, text.data(), static_cast<size_t>(*size - 1));
  out[*size - 1] = 0;
  *size = static_cast<int>(text.size());
  return static_cast<int>(kDebBufferTooSmall);
}

std::string file_part(const char* path) {
  const std::string p = path ? path : "";
  const size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

bool passes_counted() { return (brk_kind_flags() & 1) != 0; }

// The preparation errors that say the call text itself is wrong.
bool bad_call_text(uint32_t error) {
  switch (error) {
    case 3: case 16: case 17: case 35: case 268: case 273: case 274: return true;
    default: return (error >= 6 && error <= 12) || (error >= 28 && error <= 33);
  }
}

// A prepared call dropped; a waiting client is told with no result.
int cancel_call() {
  const int r = call_func_end();
  if (DebCallCallback callback = call_func_get_callback()) {
    call_func_set_callback(nullptr);
    callback(call_func_name(), nullptr);
  }
  return r;
}

// The prepared call run with the client's callback waiting for its end;
// a start that fails takes the call back.
int start_prepared_call(CDebCore& core, DebCallCallback callback) {
  call_func_set_callback(callback);
  RunSetup go;
  if (core.StartExecution(go) != 0) {
    err_clear();
    cancel_call();
    return kNoSession;
  }
  return 0;
}

// The client's description as the engine's; false when a mode that
// catches the return names no return address, or the mode is unknown.
bool describe_call(const DebCallDescription& in, call_desc& out) {
  if (in.return_mode < 0 || in.return_mode > 5) return false;
  if (in.return_mode >= 2 && in.return_address == 0) return false;
  out = call_desc{};
  out.result_size = in.return_mode == 0 ? 0 : in.result_size;
  out.result_signed = 1;
  out.returns_pointer = in.return_mode == 3;
  out.returns_struct = in.return_mode == 4;
  out.returns_float = in.return_mode == 5;
  // A unit the CPU cannot push is taken as the one its memory model uses.
  out.return_address_size =
      in.stack_unit == 2 || in.stack_unit == 4 ? in.stack_unit : (dbg_far_model() != 0 ? 4 : 2);
  return true;
}

// Splits at the commas outside brackets, so that an argument may itself
// be a call or an index.
std::vector<std::string> split_arguments(const char* text) {
  std::vector<std::string> parts(1);
  int depth = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '(' || *p == '[') ++depth;
    if ((*p == ')' || *p == ']') && depth > 0) --depth;
    if (*p == ',' && depth == 0) {
      parts.emplace_back();
      continue;
    }
    parts.back() += *p;
  }
  for (std::string& part : parts) {
    const size_t first = part.find_first_not_of(" \t");
    part = first == std::string::npos ? std::string() : part.substr(first, part.find_last_not_of(" \t") - first + 1);
  }
  return parts;
}

// The arguments evaluated and matched with the client's entries in order;
// false on any that does not evaluate, does not match or is missing.
bool read_call_arguments(const DebCallArguments& in, std::vector<typed_value>& out) {
  if (in.count <= 0 || !in.text || !in.entries) return false;
  for (const std::string& expr : split_arguments(in.text)) {
    if (expr.empty()) {
      if (out.empty()) break;
      return false;
    }
    typed_value v{};
    if (expr_to_int(expr.c_str(), &v, 0) != 0) {
      err_clear();
      return false;
    }
    out.push_back(v);
  }
  if (static_cast<int32_t>(out.size()) != in.count) return false;
  for (int32_t i = 0; i < in.count; ++i) {
    const DebCallArgument& entry = in.entries[i];
    if (entry.kind == 0) continue;
    if (entry.kind != 1 || out[i].kind != kValueFloat) return false;
    // A fixed value replaces the evaluated one bit for bit at its own size.
    std::memset(out[i].bytes, 0, sizeof out[i].bytes);
    std::memcpy(out[i].bytes, &entry.value, sizeof entry.value);
  }
  return true;
}

template <typename Op>
int by_number(int number, Op op, int (*find)(int32_t, BreakRecord*)) {
  return DebGuarded(kNoSession, [&] {
    BreakRecord found{};
    if (!session() || find(number, &found) != 0 || op(&found) != 0) {
      err_clear();
      return kNoSession;
    }
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
    return 0;
  });
}

int set_code_break(const deb_addr& at, int hardware, int32_t pass_count) {
  BreakRecord b{};
  b.address = at;
  b.enabled = 1;
  b.hardware = hardware;
  b.count = passes_counted() ? pass_count : 1;
  b.stop = 1;
  const int r = brk_set(&b);
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return r;
}

}  // namespace

void UxoDebuggerGetInterfaceVersion(int* a, int* b, int* c) {
  DebEntry([&] {
    if (a) *a = kInterfaceVersion[0];
    if (b) *b = kInterfaceVersion[1];
    if (c) *c = kInterfaceVersion[2];
  });
}

void UxoDebuggerGetDebuggerInformation(DebDebuggerInfo* info) {
  DebEntry([&] {
    if (!info) return;
    *info = DebDebuggerInfo{};
    const int32_t type = DebInfoGetDebugType();
    info->word[0] = type;
    if (type == kDebugSimulator) {
      info->word[1] = CallWvdiBrkGetSoftBreakMax();
      info->word[2] = kUnlimited;
      info->word[3] = CallWvdiBrkGetDBreakMax();
      info->word[4] = kUnlimited;
    } else if (type == kDebugEmulator || type == kDebugMonitor) {
      info->word[1] = CallWvdiBrkGetHardBreakMax();
      info->word[3] = CallWvdiBrkGetDBreakMax();
    }
  });
}

void UxoDebuggerGetHostInformation(void*) {}

void UxoDebuggerGetTargetInformation(int* out) {
  DebEntry([&] {
    if (out) *out = 1;
  });
}

void UxoDebuggerGetMCUName(char* out) {
  DebEntry([&] {
    if (!out) return;
    if (CallUviManDLLGetMCUType(out, kMcuNameSize) == 0) out[0] = 0;
  });
}

// The first three numbers of the module's own version; they stay as they
// were when it has none.
void UxoDebuggerGetDebuggerDLLVersion(int* a, int* b, int* c) {
  DebEntry([&] {
    const plat::ModuleVersion own =
        plat::own_module_version(reinterpret_cast<const void*>(&UxoDebuggerGetDebuggerDLLVersion));
    if (!own.numbers_read) return;
    int* out[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
      if (out[i]) *out[i] = own.numbers[i];
  });
}

// The target module's numbers; only a profiler answers 0.
int UxoDebuggerGetVirtualDebuggerDLLVersion(int* a, int* b, int* c) {
  return DebEntry(kNoSession, [&] {
    plat::ModuleVersion target;
    if (CDebCore* core = session()) target = plat::read_module_version(core->target_dll_path());
    int* out[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
      if (out[i]) *out[i] = target.numbers[i];
    return target.product_name.find("profiler DLL 1.00") != std::string::npos ? 0 : kNoSession;
  });
}

int UxoDebuggerGetVirtualDebuggerDLLName(char* path, int* type) {
  CDebCore* core = session();
  if (!core) return kNoSession;
  if (path) std::snprintf(path, 260, "%s", core->target_dll_path().c_str());
  if (type) *type = DebInfoGetDebugType();
  return 0;
}

int UxoDebuggerGetLoadModuleInformation(char* name, int* size, int* count) {
  return DebEntry(kNoSession, [&] {
    if (!name || !size) return kNoSession;
    const dbg_info* info = dbg_model();
    const int r = copy_sized(info ? file_part(info->file_name.get()) : std::string(), name, size);
    const int units = info ? static_cast<int>(info->modules.size()) : 0;
    if (count) *count = units;
    if (r != 0) return r;
    return units == 0 ? kFailed : 0;
  });
}

int UxoDebuggerGetUnitInformation(int unit, char* name, int* name_size, char* path, unsigned* path_size) {
  return DebEntry(kNoSession, [&] {
    if (!name) return kNoSession;
    dbg_info* info = dbg_model();
    if (!info || unit < 0 || static_cast<size_t>(unit) >= info->modules.size()) return kFailed;
    const dbg_module& m = info->modules[static_cast<size_t>(unit)];
    const int r = copy_sized(m.name, name, name_size);
    if (r != 0) return r;
    if (!path || !path_size) return 0;
    const std::string source = m.sources.empty() || !m.sources.front().recorded_path ? std::string()
                                                                                       : m.sources.front().recorded_path;
    int room = static_cast<int>(*path_size);
    const int p = copy_sized(source, path, &room);
    *path_size = static_cast<unsigned>(room);
    return p;
  });
}

int UxoDebuggerGo() {
  return DebEntry(0, [] {
    if (session()) DebCmdRunGo(nullptr);
    return 0;
  });
}
int UxoDebuggerGoWait() {
  return DebEntry(0, [] {
    if (session()) DebCmdRunGoWait(nullptr);
    return 0;
  });
}
int UxoDebuggerStop() {
  return DebEntry(0, [] {
    if (session()) DebCmdRunStop(nullptr);
    return 0;
  });
}
int UxoDebuggerReset() {
  return DebEntry(0, [] {
    if (session()) DebCmdRunReset(nullptr);
    return 0;
  });
}
int UxoDebuggerSetGoInterrupMask(int, int) { return 0; }
int UxoDebuggerSetStepInterrupMask(int, int) { return 0; }
int UxoDebuggerExecuteCommand() { return kNoSession; }
int UxoDebuggerCoaOpenSrcWnd(void*) { return 0; }

uint16_t UxoDebuggerReadMemory(uint32_t address, int unit, int count, void* buffer) {
  return UxDebReadMemory(address, unit, count, buffer);
}

uint16_t UxoDebuggerWriteMemory(uint32_t address, int unit, int count, const char* data) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    if (!data || count <= 0 || count > 0xFFFF) return 0;
    if (unit != 1 && unit != 2 && unit != 4 && unit != 8 && unit != 16) return 0;
    const deb_addr at{address, 0, 0};
    return mem_write(&at, unit, static_cast<uint16_t>(count), reinterpret_cast<const uint8_t*>(data));
  });
}

int UxoDebuggerReadRegister(const char* name, uint32_t* value) {
  return DebEntry(kNoSession, [&] {
    if (value) *value = 0;
    const uint32_t id = name ? reg_id_of_name(name) : kRegEndId;
    if (id == kRegEndId || !value) return 0;
    return reg_read(id, value);
  });
}

int UxoDebuggerWriteRegister(const char* name, uint32_t value) {
  return DebEntry(kNoSession, [&] {
    const uint32_t id = name ? reg_id_of_name(name) : kRegEndId;
    if (id == kRegEndId) return 0;
    return reg_write(id, value);
  });
}

int UxoDebuggerSetBreak(uint32_t address, int hardware) {
  return DebEntry(kNoSession, [&] { return set_code_break(deb_addr{address, 0, 0}, hardware, 1); });
}

int UxoDebuggerSetBreakEx(const char* expression, const DebBreakExSpec* spec) {
  return DebEntry(kNoSession, [&] {
    deb_addr at{};
    if (!expression || !spec || expr_to_addr(expression, &at) != 0) {
      err_clear();
      return kNoSession;
    }
    return set_code_break(at, spec->hardware, spec->pass_count);
  });
}

int UxoDebuggerEnableBreak(int number) { return by_number(number, brk_enable_rec, brk_by_number); }
int UxoDebuggerDisableBreak(int number) { return by_number(number, brk_disable_rec, brk_by_number); }
int UxoDebuggerDeleteBreak(int number) { return by_number(number, brk_cancel_rec, brk_by_number); }

int UxoDebuggerSetDataBreak(uint32_t address, int access, const DebDataBreakSpec* spec) {
  return DebEntry(kNoSession, [&] {
    if (!spec) return kFailed;
    BreakRecord b{};
    b.address = deb_addr{address, 0, 0};
    b.enabled = 1;
    b.access = access & (kAccessRead | kAccessWrite);
    if (b.access == 0) b.access = kAccessRead | kAccessWrite;
    const uint16_t passes = static_cast<uint16_t>(spec->pass_count);
    b.count = passes_counted() && passes ? passes : 1;
    b.compare_mode = spec->width < 0 ? kAnyWidth : spec->width;
    b.stop = 1;
    if (spec->compare_mode != 0) {
      b.compare = 1;
      b.value = spec->value;
      b.mask = spec->mask;
    }
    const int r = brk_set_data_ex(&b);
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
    return r;
  });
}

int UxoDebuggerEnableDataBreak(int number) { return by_number(number, brk_enable_data, brk_data_by_number); }
int UxoDebuggerDisableDataBreak(int number) { return by_number(number, brk_disable_data, brk_data_by_number); }
int UxoDebuggerDeleteDataBreak(int number) { return by_number(number, brk_cancel_data, brk_data_by_number); }

int UxoDebuggerGlobalSymbolToAdrress(uint32_t* out, const char* name) {
  return DebEntry(kNoSession, [&] {
    EvalResult r;
    if (!out || !name || expr_parse((std::string("\\") + name).c_str(), &r) != 0) {
      err_clear();
      return kNoSession;
    }
    *out = r.has_address ? r.address.address : r.value.value.low;
    return 0;
  });
}

int UxoDebuggerAdrressToSymbol(uint32_t address, char* out, int* size) {
  return DebEntry(0, [&] {
    char text[kSymbolTextMost + 1] = {};
    const deb_addr at{address, 0, 0};
    if (!out || !size || *size <= 0 || program_symbol_text(&at, text, sizeof text) != 1) return 0;
    copy_sized(text, out, size);
    return 1;
  });
}

int UxoDebuggerExpressionToAdrress(uint32_t* out, char* expression) {
  return DebEntry(kNoSession, [&] {
    deb_addr at{};
    const int r = out && expression ? expr_to_addr(expression, &at) : -1;
    err_clear();
    if (r != 0) return kNoSession;
    *out = at.address;
    return 0;
  });
}

int UxoDebuggerOutputStringToCommandWindow(const char* text) {
  return DebEntry(0, [&] {
    if (text) DebPrintText(text);
    return 0;
  });
}

int UxoDebuggerExecuteCallFunction(const char* call, int flag, DebCallCallback callback) {
  return DebEntry(kNoSession, [&] {
    CDebCore* core = session();
    if (!core || core->IsTargetRunning() || !call) return kNoSession;
    if (flag) {
      uint32_t enabled = 0;
      if (reg_read(kRegInterruptEnable, &enabled) != 0 || enabled == 0) {
        err_clear();
        return kNoSession;
      }
    }
    call_func_set_mode(0);
    if (call_func_run(call, 0) != 0) {
      const uint32_t error = err_number_at(0);
      err_clear();
      if (error == kErrCallSetUp) return static_cast<int>(kDebCallSetUp);
      return bad_call_text(error) ? kFailed : kNoSession;
    }
    return start_prepared_call(*core, callback);
  });
}

int UxoDebuggerExecuteCallFunctionEx(const DebCallDescription* description, const DebCallArguments* arguments,
                                     DebCallCallback callback) {
  return DebEntry(kNoSession, [&] {
    CDebCore* core = session();
    if (!core || core->IsTargetRunning()) return kNoSession;
    if (!description || !arguments) return kFailed;
    call_desc desc{};
    if (!describe_call(*description, desc)) return kFailed;
    std::vector<typed_value> args;
    if (!read_call_arguments(*arguments, args)) return kFailed;
    call_func_set_mode(0);
    const deb_addr function{description->function, 0, 0};
    if (call_func_run_desc(&function, &desc, static_cast<int32_t>(args.size()), args.data()) != 0) {
      const uint32_t error = err_number_at(0);
      err_clear();
      return error == kErrCallSetUp ? static_cast<int>(kDebCallSetUp) : kNoSession;
    }
    return start_prepared_call(*core, callback);
  });
}

int UxoDebuggerClearCallFunction() {
  return DebEntry(kNoSession, [] {
    CDebCore* core = session();
    if (!core || core->IsTargetRunning()) return kNoSession;
    const int r = cancel_call();
    if (r != 0) err_clear();
    core->window_list().RefreshAll(0);
    return r;
  });
}

int UxoDebuggerGetCallFunctionStatus() {
  return DebEntry(0, [] { return session() ? call_func_active() : 0; });
}

void UxoDebuggerSetSpecialExecution(int mode, int count, const special_exec_entry* entries) {
  DebEntry([&] {
    if (count < 0 || (count > 0 && !entries)) return;
    special_exec_set(mode, count, entries);
    special_exec_enable();
  });
}
void UxoDebuggerEnableStatusSpecialExecution() {
  DebEntry([] { special_exec_enable(); });
}
void UxoDebuggerDisableStatusSpecialExecution() {
  DebEntry([] { special_exec_disable(); });
}
int UxoDebuggerGetStatusSpecialExecution() {
  return DebEntry(0, [] { return special_exec_enabled() ? 1 : 0; });
}
void UxoDebuggerEnableCallbackStatus_tif_rep_brk() {
  DebEntry([] { brk_report_enable(); });
}
void UxoDebuggerDisableCallbackStatus_tif_rep_brk() {
  DebEntry([] { brk_report_disable(); });
}
int UxoDebuggerGetCallbackStatus_tif_rep_brk() {
  return DebEntry(0, [] { return brk_report_enabled() ? 1 : 0; });
}
void UxoDebuggerEnableRegisterRefreshBeforeCallback_tif_rep_brk() {
  DebEntry([] { brk_report_refresh_on(); });
}
void UxoDebuggerDisableRegisterRefreshBeforeCallback_tif_rep_brk() {
  DebEntry([] { brk_report_refresh_off(); });
}
int UxoDebuggerGetRegisterRefreshStatusBeforeCallback_tif_rep_brk() {
  return DebEntry(0, [] { return brk_report_refresh_get() ? 1 : 0; });
}
void UxoDebuggerSetCallbackReport_EventPacket(void*, void*) {}
void UxoDebuggerEnableCallbackStatus_EventPacket() {}
void UxoDebuggerDisableCallbackStatus_EventPacket() {}
int UxoDebuggerGetCallbackStatus_EventPacket() { return 0; }
