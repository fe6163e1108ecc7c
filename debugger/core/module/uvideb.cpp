// The service calls tool modules and add-ins bind: most are the
// debugger's own calls under the names the IDE's common module serves;
// the cycle counter, the external interrupts and the time-out timers of
// the port simulation are answered here.
#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/line_lookup.h"

namespace {

// UviDebGetVersion hands these out as two separate numbers, so the version reads as major 1 and
// minor 8, not as one packed word.
inline constexpr int kVersionMajor = 1, kVersionMinor = 8;
// These are the modes the I/O port takes and gives back. UviDebSetExtInt picks one from its
// one_shot flag, and UviDebGetExtInt turns the mode back into that flag, so both directions depend
// on the same values.
inline constexpr uint32_t kExtIntOnce = 1, kExtIntPeriodic = 2;
// A result of the timer clear that UviDebClearCycle counts as success, alongside 0.
inline constexpr int32_t kTimerCleared = 1284;
// The timer record's words of the cycle counter since the start: valid,
// overflowed, the high 16 bits and the low 32.
inline constexpr int kCyclesValid = 1, kCyclesOverflow = 9, kCyclesHigh = 10, kCyclesLow = 11;
// The size in bytes, with the closing null, of the local path buffer and the limit for the copy
// into the caller's buffer in UviDebAddressToPath.
inline constexpr size_t kPathSize = 260;

// Null while no core exists, so callers test it on each call. The port object is a part of the
// core and must not be kept beyond it.
CDebIOPort* ports() {
  CDebCore* core = DebGetCore();
  return core ? &core->io_port() : nullptr;
}

// Turns an interrupt number into an index counted from the first external interrupt. If the first
// were 16, number 18 would give 2 and number 15 would give -1; callers refuse a negative index.
int32_t ext_int_entry(unsigned number) { return static_cast<int32_t>(number) - ArchInfoGetFirstExtInt(); }

}  // namespace

// From here to UviDebGetIOMaxPort the calls only forward: results come back as the UxDeb call gave
// them, so a changed result code there reaches the tools directly.
uint16_t UviDebSetMemory(uint32_t address, intptr_t value, unsigned size) {
  return UxDebSetMemory(address, value, size);
}
uint16_t UviDebGetMemory(uint32_t address, int* out, unsigned size) { return UxDebGetMemory(address, out, size); }
int UviDebFillMemoryWithData(const DebFillRequest* request) { return UxDebFillMemoryWithData(request); }
int UviDebSymbolToAddress(uint32_t* out, const DebSymbolQuery* query) { return UxDebSymbolToAddress(out, query); }
int UviDebAddressToSymbol(uint32_t address, const DebSymbolText* text) { return UxDebAddressToSymbol(address, text); }
int UviDebAddressToLineno(uint32_t address, DebLineRecord* record) { return UxDebAddressToLineno(address, record); }
int UviDebGetSymbolSize(int* size, int* count, const DebSymbolQuery* query) {
  return UxDebGetSymbolSize(size, count, query);
}
int UviDebGetSymbolValue(char* text, int* value, int* kind, const DebSymbolQuery* query) {
  return UxDebGetSymbolValue(text, value, kind, query);
}
int UviDebGetFirstPathList() { return UxDebGetFirstPathList(); }
int UviDebGetNextPathList(int* pos, char* dir) { return UxDebGetNextPathList(pos, dir); }
int UviDebGetFirstFuncList() { return UxDebGetFirstFuncList(); }
int UviDebGetNextFuncList(int* pos, char* path, ide::StringList* names) {
  return UxDebGetNextFuncList(pos, path, names);
}
int UviDebGetFirstSourceList() { return UxDebGetFirstSourceList(); }
int UviDebGetNextSourceList(int* pos, char* path) { return UxDebGetNextSourceList(pos, path); }
void UviDebRefreshWindows() { UxDebRefreshWindows(); }
int UviDebOpenSourceWindow(const char* path, int line) { return UxDebOpenSourceWindow(path, line); }
int UviDebGetFirstSourceWindow() { return UxDebGetFirstSourceWindow(); }
int UviDebGetNextSourceWindow(int* pos) { return UxDebGetNextSourceWindow(pos); }
int UviDebGetActiveSourceWindow() { return UxDebGetActiveSourceWindow(); }
int UviDebIsExecuting() { return UxDebIsExecuting(); }
int UviDebHasDebugInfo() { return UxDebHasDebugInfo(); }
void UviDebIsPrintErrorToDialog(int* out) { UxDebIsPrintErrorToDialog(out); }
void UviDebSetPrintErrorToDialog(int bits) { UxDebSetPrintErrorToDialog(bits); }
int UviDebLoadTargetFile() { return UxDebLoadTargetFile(); }
int UviDebSetBreakpoint(void* record) { return UxDebSetBreakpoint(record); }
int UviDebGetFirstBreakpoint(int kind) { return UxDebGetFirstBreakpoint(kind); }
int UviDebGetNextBreakpoint(int* pos, void* record) { return UxDebGetNextBreakpoint(pos, record); }
int UviDebGetBreakInformation(void* record) { return UxDebGetBreakInformation(record); }
void UviDebGetBreakMCUStatus(void* out) { UxDebGetBreakMCUStatus(out); }
int UviDebInitEvent() { return UxDebInitEvent(); }
int UviDebSetEvent(void* record) { return UxDebSetEvent(record); }
int UviDebCancelEvent(int number, int* out) { return UxDebCancelEvent(number, out); }
int UviDebEnableEvent(int number, int* out) { return UxDebEnableEvent(number, out); }
int UviDebDisableEvent(int number, int* out) { return UxDebDisableEvent(number, out); }
int UviDebInitSequence() { return UxDebInitSequence(); }
int UviDebSetSequenceEvent(int level, int event, int pass_count, int next_level, int trace) {
  return UxDebSetSequenceEvent(level, event, pass_count, next_level, trace);
}
int UviDebCancelSequenceEvent(int level, int event) { return UxDebCancelSequenceEvent(level, event); }
int UviDebGetExecuteLine(char* path, int* line) { return UxDebGetExecuteLine(path, line); }
void UviDebGo() { UxDebRunGo(); }
void UviDebStepInto() { UxDebRunStepInto(); }
void UviDebStepOver() { UxDebRunStepOver(); }
void UviDebStepOut() { UxDebRunStepOut(); }
void UviDebStop() { UxDebRunStop(); }
void UviDebReset() { UxDebRunReset(); }
int UviDebExecCommand(const char* line) { return UxDebExecCommand(line); }
void UviDebGetErrorMessage(char* out) { UxDebGetErrorMessage(out); }
// The pointer is passed on as received; nothing is copied or freed at this level.
char* UviDebExecCall(const char* call) { return UxDebExecCall(call); }
int UviDebGetIOPortCount(int input) { return UxDebGetIOPortCount(input); }
int UviDebSetIOPort(int input, uint32_t address, int size) {
  // The port call takes a 16-bit size, so only the low 16 bits of the int go through: 4 stays 4,
  // while 65537 would arrive as 1.
  return UxDebSetIOPort(input, address, static_cast<uint16_t>(size));
}
int UviDebCancelIOPort(int input, uint32_t address) { return UxDebCancelIOPort(input, address); }
void UviDebResetIOPort(int input) { UxDebResetIOPort(input); }
int UviDebGetIOMaxPort(int input) { return UxDebGetIOMaxPort(input); }

// Needs no core, and either pointer may be null when the caller wants just one of the numbers.
void UviDebGetVersion(int* major, int* minor) {
  if (major) *major = kVersionMajor;
  if (minor) *minor = kVersionMinor;
}

int UviDebAddressToPath(uint32_t address, char* path) {
  return DebEntry(0, [&] {
    const deb_addr at{address, 0, 0};
    const char* file = nullptr;
    uint32_t line = 0;
    char full[kPathSize] = {};
    // The order matters: a null path stops before any lookup, and the file name is resolved only
    // once the lookup has set it. The line number is fetched because the lookup delivers it, but
    // is not used.
    if (!path || line_of_addr(&at, &file, &line) == 0 || !file || src_full_path(file, full, sizeof full) != 1) {
      // An address without a source file is an ordinary answer of 0 here, so an error the lookup
      // may have left is not kept.
      err_clear();
      return 0;
    }
    // The caller's buffer must hold 260 bytes. It is written only on success and keeps its old
    // contents otherwise.
    std::snprintf(path, kPathSize, "%s", full);
    return 1;
  });
}

int UviDebSetExtInt(unsigned number, unsigned one_shot, unsigned cycles) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    const int32_t entry = ext_int_entry(number);
    if (!p || entry < 0) return 0;
    // The port reports success as 0 and this interface as 1, hence the reversal. Any nonzero
    // one_shot selects the single interrupt; 0 selects the repeating one.
    return p->SetExtInt(entry, one_shot ? kExtIntOnce : kExtIntPeriodic, cycles, 1) == 0 ? 1 : 0;
  });
}

int UviDebDelExtInt(unsigned number) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    const int32_t entry = ext_int_entry(number);
    if (!p || entry < 0) return 0;
    // Same reversal as when setting: the port's 0 becomes 1, any other result 0.
    return p->ClearExtInt(entry) == 0 ? 1 : 0;
  });
}

int UviDebGetExtInt(unsigned number, int* one_shot, int* cycles) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    const int32_t entry = ext_int_entry(number);
    uint32_t mode = 0, period = 0;
    // The port fills local variables first, so the caller's values stay untouched when this fails.
    if (!p || entry < 0 || p->GetExtInt(entry, mode, period) != 0) return 0;
    if (one_shot) *one_shot = mode == kExtIntOnce ? 1 : 0;
    if (cycles) *cycles = static_cast<int>(period);
    return 1;
  });
}

int UviDebGetTotalCycle(uint32_t* low, uint32_t* high) {
  return DebEntry(0, [&] {
    WvdiTimerRecord timer{};
    // A count is given only if the read worked, the record is marked valid and the counter has not
    // overflowed; an overflowed count is refused instead of being returned wrapped.
    if (CallWvdiEnvReadTimer(&timer) != 0 || timer.word[kCyclesValid] != 1 || timer.word[kCyclesOverflow] != 0) {
      err_clear();
      return 0;
    }
    if (low) *low = timer.word[kCyclesLow];
    // The count is 48 bits wide, high * 2^32 + low: high 1 and low 5 mean 4294967301. The mask
    // keeps just the 16 bits that belong to the count.
    if (high) *high = timer.word[kCyclesHigh] & 0xFFFF;
    return 1;
  });
}

int UviDebClearCycle() {
  return DebEntry(0, [] {
    const int32_t r = CallWvdiEnvClearTimer();
    // The error is dropped only for this code, since the call then answers 1; after any other
    // failure the error state is left as it is.
    if (r == kTimerCleared) err_clear();
    return r == 0 || r == kTimerCleared ? 1 : 0;
  });
}

// The high word comes before the low one here, the reverse of UviDebGetTotalCycle. Unlike the
// interrupt calls, the port's result is returned unreversed, and 0 also stands for no core.
int UviDebSetTimeout(int timer, uint32_t high, uint32_t low, int enable) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    return p ? p->SetTimeout(timer, high, low, enable) : 0;
  });
}

int UviDebClearTimeout(int timer) {
  return DebEntry(0, [&] {
    CDebIOPort* p = ports();
    return p ? p->ClearTimeout(timer) : 0;
  });
}

// A fixed number, so it can be asked for before a core exists.
int UviDebGetTimerMaxcount() { return kTimerCount; }
