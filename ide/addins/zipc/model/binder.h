// Everything the ZIPC link calls outside itself, found by name once when
// the IDE's modules are all loaded: the common module, the manager, the
// real-time-OS bridge, the debugger (or the common module's forwarders of
// it) and the ZIPC tool's access library. Each name has a slot; each
// wrapper calls its slot or answers the value a missing function gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace ide {
// A forward declaration is enough, because the list is only passed on as a pointer and never
// opened here.
class StringList;
}

namespace zipc {

// Where a name is looked for.
enum class Source : unsigned char { kCommon, kManager, kOsManager, kDebugger, kLibrary };

// These values index both slots_ and kSlotNames, so a new function needs its enumerator and its
// table entry at the same place. The access library's slots must stay last and its project calls
// after its prototype and memory calls: tracing runs from the first library slot to the end and
// splits the groups at the first project slot. A debugger slot added at the end would be traced as
// a library function of group 2.
enum Slot : size_t {
  // Common module.
  kCmnGetDLLInstance, kCmnDisplayString, kCmnGetPageParent, kCmnDockAddPage, kCmnDockRemovePage,
  kCmnDockRemovePage2, kCmnCanSaveFile,
  // Manager.
  kManGetProject, kManGetProjectDir, kManGetProjectFilename, kManNewProject, kManOpenProject, kManAddMember,
  kManDelMember, kManGetWorkspaceFilename, kManGetProjectFilenameList, kManGetPrjPagePosition,
  kManSetActiveProject, kManAddExistPrjToWsp, kManAddMemberPRJ, kManAddNewProject2, kManNewWorkspace,
  kManGetProjectType, kManDelFolder,
  // Real-time-OS configurator bridge.
  kRcfGetFirstFilename, kRcfGetNextFilename, kRcfRegisterRcfFileToProject, kRcfConvertIniToRcf,
  kRcfConvertRcfToIni, kRcfAddProjectType,
  // Main-frame services of the common module.
  kFrmGetVersion, kFrmGetDebugMode, kFrmOpenSourceFile, kFrmGetAppInfo, kFrmGetKindOfDebugger, kFrmGetKindOfChip,
  kFrmGetIdeClassName,
  // Debugger.
  kDebGetVersion, kDebOpenSourceWindow, kDebLoadTargetFile, kDebGetFirstSourceWindow, kDebGetNextSourceWindow,
  kDebGetActiveSourceWindow, kDebSetBreakpoint, kDebGetFirstBreakpoint, kDebGetNextBreakpoint,
  kDebGetExecuteLine, kDebGo, kDebStepInto, kDebStepOver, kDebStepOut, kDebReset, kDebStop, kDebGetErrorMessage,
  kDebExecCommand, kDebExecCall, kDebSetMemory, kDebGetMemory, kDebSymbolToAddress, kDebAddressToSymbol,
  kDebGetFirstPathList, kDebGetNextPathList, kDebGetFirstFuncList, kDebGetNextFuncList, kDebGetFirstSourceList,
  kDebGetNextSourceList, kDebRefreshWindows, kDebGetSymbolSize, kDebGetSymbolValue, kDebIsExecuting,
  kDebGetBreakInformation, kDebHasDebugInfo, kDebIsPrintErrorToDialog, kDebSetPrintErrorToDialog,
  kDebInitEvent, kDebSetEvent, kDebCancelEvent, kDebEnableEvent, kDebDisableEvent, kDebInitSequence,
  kDebSetSequenceEvent, kDebCancelSequenceEvent, kDebGetIOPortCount, kDebSetIOPort, kDebCancelIOPort,
  kDebResetIOPort, kDebGetIOMaxPort, kDebSetExtInt, kDebDelExtInt, kDebGetExtInt, kDebGetTotalCycle,
  kDebClearCycle, kDebSetTimeout, kDebClearTimeout, kDebGetTimerMaxcount, kDebGetDataBreakInformation,
  // Access library: the prototype and memory (trace group 1).
  kZipcVIPConnect, kZipcVIPDisconnect, kZipcIsVIPConnected, kZipcGetVIPItemInfo, kZipcGetVIPPortData,
  kZipcVIPReset, kZipcSetVIPValue, kZipcGetVIPValue, kZipcGetVIPValueSize, kZipcSetToolTimerMax,
  kZipcGetVIPIntInfo, kZipcGetTimerInfo, kZipcSetTimeOut, kZipcSetNowToolTime, kZipcGetIFSupportVersion,
  kZipcSetIFToolSupport, kZipcSetMemValue, kZipcGetMemValue, kZipcSetMemAry, kZipcGetMemAry,
  kZipcGetMemDataInfo,
  // Access library: projects (trace group 2).
  kZipcGetMeridaxNewProject, kZipcGetMeridaxProjectUpdate, kZipcGetMeridaxMakeInfoSize,
  kZipcGetMeridaxMakeInfo, kZipcGetMeridaxConfigFile, kZipcSetMeridaxConfigFile, kZipcGetMeridaxWorkSpaceNew,
  kZipcGetMeridaxWorkSpaceUpdate, kZipcSetMeridaxWorkSpaceInfo,
  // Not a slot but the number of them: the enumerators count up from 0 without gaps, so the last
  // real slot is 125.
  kSlotCount
};
// Stops the build when an enumerator is added or removed without thought for the name table. It
// sees the count only, so two exchanged enumerators pass unnoticed.
static_assert(kSlotCount == 126);

// One row of the look-up table: the export name as the module spells it and the module to search.
struct SlotName {
  const char* name;
  Source source;
};
extern const std::array<SlotName, kSlotCount> kSlotNames;

// The access library's first functions: prototype and memory calls, which
// run only with the link in the state they need.
inline constexpr size_t kFirstLibrarySlot = kZipcVIPConnect, kFirstProjectSlot = kZipcGetMeridaxNewProject;

// The debugger's symbol query and the buffer of an address look-up.
struct SymbolQuery {
  // A caller that wants no file or function leaves those pointers null, as the data break parser
  // does; it also passes 0 here. The record borrows its texts, so they must outlive the call.
  int32_t full_path;
  const char* name;
  // The data break parser passes the length of the name without its terminator: 7 for "counter".
  int32_t length;
  const char* file;
  const char* function;
};
// Although AddressToSymbol takes this record as const, that protects the pointer and not the
// characters behind it, so the buffer can still be written.
struct SymbolText {
  int32_t unused;
  char* buffer;
  int32_t size;
};

// The IDE's application information: five 512-byte texts.
inline constexpr size_t kAppInfoField = 512, kAppInfoSize = 2560;

// Each wrapper turns its typed arguments into a call through one slot and states what the caller
// gets when the slot is null. That default is chosen for each function, so it must be kept in step
// with how callers test the result. The parameter types matter just as much, because call builds
// the function's signature from them: changing an int to a wider type in a wrapper changes how the
// export is called, and the compiler cannot warn about it.
class CInterface {
 public:
  using Trace = std::function<void(std::string_view)>;
  // Both members start null, which is also what they hold after a Bind that found no slot service.
  struct Handles {
    void* manager = nullptr;
    void* os_manager = nullptr;
  };

  // A std::array of pointers is not cleared by itself, so without this the wrappers would take
  // leftover memory for addresses. With it, an object that was never bound answers its defaults.
  CInterface() { slots_.fill(nullptr); }
  // Resolves every name (common: the common module; library: the access
  // library or null) and writes the access library's trace lines to trace
  // when one is given. Answers the manager's and the bridge's handles.
  Handles Bind(void* common, void* library, const Trace& trace = {});
  // The VIP flag, after the main window's pending paint (the link's).
  void set_vip_probe(std::function<bool()> probe) { vip_probe_ = std::move(probe); }

  // There is no range check, so s must be below kSlotCount. A null answer tells a caller that the
  // function is missing, which the wrappers' defaults cannot always show.
  void* slot(Slot s) const { return slots_[s]; }
  // Replaces one function by hand. The pointer is untyped, so the function must have exactly the
  // signature that the slot's wrapper builds; null makes the slot missing again. A later Bind
  // overwrites it.
  void set(Slot s, void* fn) { slots_[s] = fn; }

  // Common module.
  void* GetDLLInstance(int slot_number) { return call<void*>(kCmnGetDLLInstance, nullptr, slot_number); }
  // The common module answers a word nobody reads.
  void DisplayString(const char* text, int mode) { call<int>(kCmnDisplayString, 0, text, mode); }
  void* GetPageParent() { return call<void*>(kCmnGetPageParent, nullptr); }
  int DockAddPage(void* page, void* image, const char* title, uint32_t mask) {
    return call<int>(kCmnDockAddPage, 0, page, image, title, mask);
  }
  int DockRemovePage(unsigned id) { return call<int>(kCmnDockRemovePage, 0, id); }
  int DockRemovePage2(void* page) { return call<int>(kCmnDockRemovePage2, 0, page); }
  // A missing function answers -1 here, not the 0 of the dock calls above, so a test for non-zero
  // would take a missing function for a yes.
  int CanSaveFile(const char* path) { return call<int>(kCmnCanSaveFile, -1, path); }

  // Manager. The project link's calls pass their words as the manager's
  // exports take them (pointer-sized).
  int GetProject(char* buffer, int size) { return call<int>(kManGetProject, 0, buffer, size); }
  int GetProjectDir(char* buffer, int size) { return call<int>(kManGetProjectDir, 0, buffer, size); }
  int GetProjectFilename(char* buffer, int size) { return call<int>(kManGetProjectFilename, 0, buffer, size); }
  // The five words go through unchanged as pointer-sized values, so a caller may pass a pointer or
  // a number in any of them but must cast pointers itself.
  int NewProject(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e) {
    return call<int>(kManNewProject, 0, a, b, c, d, e);
  }
  int OpenProject(const char* path) { return call<int>(kManOpenProject, 0, path); }
  int AddMember(const char* path, int32_t value, int32_t kind) { return call<int>(kManAddMember, 0, path, value, kind); }
  int DelMember(const char* path, int32_t value) { return call<int>(kManDelMember, 0, path, value); }
  int GetWorkspaceFilename(char* buffer, int size) { return call<int>(kManGetWorkspaceFilename, 0, buffer, size); }
  intptr_t GetProjectFilenameList(intptr_t list) { return call<intptr_t>(kManGetProjectFilenameList, 0, list); }
  intptr_t GetPrjPagePosition(intptr_t parent, const char* folder) {
    return call<intptr_t>(kManGetPrjPagePosition, 0, parent, folder);
  }
  // Nothing tells the caller that the function was missing; slot answers that where it matters.
  void SetActiveProject(const char* path) { call_void(kManSetActiveProject, path); }
  int AddExistPrjToWsp(intptr_t a, intptr_t b) { return call<int>(kManAddExistPrjToWsp, 0, a, b); }
  int AddMemberPRJ(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e) {
    return call<int>(kManAddMemberPRJ, 0, a, b, c, d, e);
  }
  int AddNewProject2(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e) {
    return call<int>(kManAddNewProject2, 0, a, b, c, d, e);
  }
  int NewWorkspace(intptr_t a, intptr_t b) { return call<int>(kManNewWorkspace, 0, a, b); }
  int GetProjectType() { return call<int>(kManGetProjectType, -1); }
  int DelFolder(intptr_t folder) { return call<int>(kManDelFolder, 0, folder); }

  // Configurator bridge.
  intptr_t RcfGetFirstFilename(int32_t kind) { return call<intptr_t>(kRcfGetFirstFilename, 0, kind); }
  // The position is pointer-sized here, while the debugger's walks below keep theirs in an int, so
  // the two kinds of position variable cannot be exchanged.
  int RcfGetNextFilename(int32_t kind, intptr_t* pos, char* buffer, int size) {
    return call<int>(kRcfGetNextFilename, 0, kind, pos, buffer, size);
  }
  int RcfRegisterRcfFileToProject(const char* path) { return call<int>(kRcfRegisterRcfFileToProject, 0, path); }
  // When the function is missing, out is left as it was, so a caller that reads it afterwards must
  // set it beforehand. The same holds for the conversion the other way.
  void RcfConvertIniToRcf(const char* ini, char* out, int size) { call_void(kRcfConvertIniToRcf, ini, out, size); }
  void RcfConvertRcfToIni(const char* rcf, char* out, int size) { call_void(kRcfConvertRcfToIni, rcf, out, size); }
  int RcfAddProjectType(int32_t* index, char* buffer, int size) {
    return call<int>(kRcfAddProjectType, 0, index, buffer, size);
  }

  // Main frame.
  int GetDebugMode() { return call<int>(kFrmGetDebugMode, 0); }
  int OpenSourceFile(const char* path, int line) { return call<int>(kFrmOpenSourceFile, -1, path, line); }
  // A missing function leaves the whole record zero.
  void GetAppInfo(char* record);
  // Here and for the chip, -1 stands for a missing function, so 0 stays free to be an ordinary
  // answer.
  int GetKindOfDebugger() { return call<int>(kFrmGetKindOfDebugger, -1); }
  int GetKindOfChip() { return call<int>(kFrmGetKindOfChip, -1); }
  int GetIdeClassName(char* buffer, int size) { return call<int>(kFrmGetIdeClassName, 0, buffer, size); }

  // Debugger.
  int OpenSourceWindow(const char* path, int line) { return call<int>(kDebOpenSourceWindow, -1, path, line); }
  int LoadTargetFile() { return call<int>(kDebLoadTargetFile, -2); }
  int GetFirstSourceWindow() { return call<int>(kDebGetFirstSourceWindow, 0); }
  int GetNextSourceWindow(int* pos) { return call<int>(kDebGetNextSourceWindow, 0, pos); }
  int GetActiveSourceWindow() { return call<int>(kDebGetActiveSourceWindow, 0); }
  // The break commands take any value but 0 as a failure, so the -2 of a missing function is
  // handled like a refusal by the debugger. Callers also read the record after the call, for
  // example for the break's number.
  int SetBreakpoint(void* record) { return call<int>(kDebSetBreakpoint, -2, record); }
  // Starts a walk over the breaks of one type. The answer is a position to hand to
  // GetNextBreakpoint, and 0 means there is nothing to walk, so with a missing function the lists
  // are simply empty.
  int GetFirstBreakpoint(int type) { return call<int>(kDebGetFirstBreakpoint, 0, type); }
  // Reads one break into the record and moves the position on; a position of 0 ends the walk. The
  // default has to be non-zero: with 0 a missing function would look like success while the
  // position never changed, and the callers' loops would not end.
  int GetNextBreakpoint(int* pos, void* record) { return call<int>(kDebGetNextBreakpoint, -2, pos, record); }
  int GetExecuteLine(char* path, int* line) { return call<int>(kDebGetExecuteLine, -2, path, line); }
  void Go() { call_void(kDebGo); }
  void StepInto() { call_void(kDebStepInto); }
  void StepOver() { call_void(kDebStepOver); }
  void StepOut() { call_void(kDebStepOut); }
  void Reset() { call_void(kDebReset); }
  void Stop() { call_void(kDebStop); }
  // No size is passed along, so the buffer must be large enough for whatever the debugger writes.
  // A missing function leaves it untouched.
  void GetErrorMessage(char* buffer) { call_void(kDebGetErrorMessage, buffer); }
  int ExecCommand(const char* line) { return call<int>(kDebExecCommand, -2, line); }
  // A null pointer comes back when the function is missing, so the result must be tested before it
  // is read as text.
  const char* ExecCall(const char* text) { return call<const char*>(kDebExecCall, nullptr, text); }
  uint16_t SetMemory(uint32_t address, intptr_t value, unsigned size) {
    return call<uint16_t>(kDebSetMemory, uint16_t{0}, address, value, size);
  }
  uint16_t GetMemory(uint32_t address, int* value, unsigned size) {
    return call<uint16_t>(kDebGetMemory, uint16_t{0}, address, value, size);
  }
  int SymbolToAddress(uint32_t* address, const SymbolQuery* query) {
    return call<int>(kDebSymbolToAddress, 0, address, query);
  }
  int AddressToSymbol(uint32_t address, const SymbolText* text) {
    return call<int>(kDebAddressToSymbol, 0, address, text);
  }
  int GetFirstPathList() { return call<int>(kDebGetFirstPathList, 0); }
  int GetNextPathList(int* pos, char* dir) { return call<int>(kDebGetNextPathList, 0, pos, dir); }
  int GetFirstFuncList() { return call<int>(kDebGetFirstFuncList, 0); }
  int GetNextFuncList(int* pos, char* path, ide::StringList* names) {
    return call<int>(kDebGetNextFuncList, 0, pos, path, names);
  }
  int GetFirstSourceList() { return call<int>(kDebGetFirstSourceList, 0); }
  int GetNextSourceList(int* pos, char* path) { return call<int>(kDebGetNextSourceList, 0, pos, path); }
  void RefreshWindows() { call_void(kDebRefreshWindows); }
  // Unlike the break calls, 0 is the failure here: the data break parser takes it as an unknown
  // symbol. A missing function leaves size and count unchanged, so callers should set them first.
  int GetSymbolSize(int* size, int* count, const SymbolQuery* query) {
    return call<int>(kDebGetSymbolSize, 0, size, count, query);
  }
  int GetSymbolValue(char* text, int* is_signed, int* is_text, const SymbolQuery* query) {
    return call<int>(kDebGetSymbolValue, 0, text, is_signed, is_text, query);
  }
  // A missing function reads as not executing.
  int IsExecuting() { return call<int>(kDebIsExecuting, 0); }
  // The export is called as one that answers an int, and the answer is dropped. The record is left
  // alone when the function is missing, so that case has to be provided for by filling it
  // beforehand.
  void GetBreakInformation(void* record) { call<int>(kDebGetBreakInformation, 0, record); }
  // The parsers of source, function and data breaks ask this first, so a debugger without this
  // function makes each of them refuse with kErrNoDebugInfo.
  int HasDebugInfo() { return call<int>(kDebHasDebugInfo, 0); }
  void IsPrintErrorToDialog(int* bits) { call_void(kDebIsPrintErrorToDialog, bits); }
  void SetPrintErrorToDialog(int bits) { call_void(kDebSetPrintErrorToDialog, bits); }
  int InitEvent() { return call<int>(kDebInitEvent, -2); }
  int SetEvent(void* record) { return call<int>(kDebSetEvent, -2, record); }
  int CancelEvent(int number, int* out) { return call<int>(kDebCancelEvent, -2, number, out); }
  int EnableEvent(int number, int* out) { return call<int>(kDebEnableEvent, -2, number, out); }
  int DisableEvent(int number, int* out) { return call<int>(kDebDisableEvent, -2, number, out); }
  int InitSequence() { return call<int>(kDebInitSequence, -2); }
  // Describes one transition of the event sequence: in state level, the event numbered event leads
  // to state next. The sequence command passes 1 for count and for trace, and closes the sequence
  // with a next of 0.
  int SetSequenceEvent(int level, int event, int count, int next, int trace) {
    return call<int>(kDebSetSequenceEvent, -2, level, event, count, next, trace);
  }
  int CancelSequenceEvent(int level, int event) { return call<int>(kDebCancelSequenceEvent, -2, level, event); }
  int GetIOPortCount(int input) { return call<int>(kDebGetIOPortCount, 0, input); }
  int SetIOPort(int input, uint32_t address, int size) { return call<int>(kDebSetIOPort, 0, input, address, size); }
  int CancelIOPort(int input, uint32_t address) { return call<int>(kDebCancelIOPort, 0, input, address); }
  void ResetIOPort(int input) { call_void(kDebResetIOPort, input); }
  int GetIOMaxPort(int input) { return call<int>(kDebGetIOMaxPort, 0, input); }
  int SetExtInt(unsigned number, unsigned one_shot, unsigned cycles) {
    return call<int>(kDebSetExtInt, 0, number, one_shot, cycles);
  }
  int DelExtInt(unsigned number) { return call<int>(kDebDelExtInt, 0, number); }
  int GetExtInt(unsigned number, int* one_shot, int* cycles) {
    return call<int>(kDebGetExtInt, 0, number, one_shot, cycles);
  }
  // The low word comes first here, while SetTimeout below takes the high word first. All of them
  // are 32-bit words, so the compiler does not notice an exchange.
  int GetTotalCycle(uint32_t* low, uint32_t* high) { return call<int>(kDebGetTotalCycle, 0, low, high); }
  int ClearCycle() { return call<int>(kDebClearCycle, 0); }
  int SetTimeout(int timer, uint32_t high, uint32_t low, int enable) {
    return call<int>(kDebSetTimeout, 0, timer, high, low, enable);
  }
  int ClearTimeout(int timer) { return call<int>(kDebClearTimeout, 0, timer); }
  int GetTimerMaxcount() { return call<int>(kDebGetTimerMaxcount, 0); }
  // Two flags: the debugger's first and second data-break kinds.
  void GetDataBreakInformation(int32_t* kinds) { call_void(kDebGetDataBreakInformation, kinds); }

  // Access library, prototype and memory: only while the link is up
  // (VIPConnect only while it is down).
  int VIPConnect(const char* ide_class, int flag) { return vip_call<int>(kZipcVIPConnect, false, ide_class, flag); }
  // While the link is down this answers 0 without calling the library, so a second disconnect does
  // no harm to it.
  int VIPDisconnect(int flag) { return vip_call<int>(kZipcVIPDisconnect, true, flag); }
  // The library is asked only when the probe already reports the link as up, so its answer can
  // turn a yes into a no but never the reverse.
  int IsVIPConnected() { return vip_call<int>(kZipcIsVIPConnected, true); }
  int GetVIPItemInfo() { return vip_call<int>(kZipcGetVIPItemInfo, true); }
  int GetVIPPortData(int index, char* text, uint16_t* direction, uint16_t* width) {
    return vip_call<int>(kZipcGetVIPPortData, true, index, text, direction, width);
  }
  int VIPReset() { return vip_call<int>(kZipcVIPReset, true); }
  // Two sizes travel with the value, an int before the pointer and a 16-bit one after it. Both go
  // on exactly as given.
  int SetVIPValue(const char* name, int size, void* value, uint16_t bytes) {
    return vip_call<int>(kZipcSetVIPValue, true, name, size, value, bytes);
  }
  int GetVIPValue(int index, void* buffer) { return vip_call<int>(kZipcGetVIPValue, true, index, buffer); }
  int GetVIPValueSize(int index, int* size) { return vip_call<int>(kZipcGetVIPValueSize, true, index, size); }
  int SetToolTimerMax(int count) { return vip_call<int>(kZipcSetToolTimerMax, true, count); }
  int GetVIPIntInfo(uint32_t* number) { return vip_call<int>(kZipcGetVIPIntInfo, true, number); }
  int GetTimerInfo(int id, int32_t* a, int32_t* b, uint64_t* timeout) {
    return vip_call<int>(kZipcGetTimerInfo, true, id, a, b, timeout);
  }
  int SetTimeOut(int id) { return vip_call<int>(kZipcSetTimeOut, true, id); }
  int SetNowToolTime(int flag, uint64_t* cycles) { return vip_call<int>(kZipcSetNowToolTime, true, flag, cycles); }
  // Uses call rather than vip_call, as SetIFToolSupport does, so the two work whether the link is
  // up or down and do not run the probe.
  int GetIFSupportVersion(uint16_t* major, void* b, void* c) {
    return call<int>(kZipcGetIFSupportVersion, 0, major, b, c);
  }
  int SetIFToolSupport(int bits) { return call<int>(kZipcSetIFToolSupport, 0, bits); }
  int SetMemValue(uint32_t address, int size, void* value) {
    return vip_call<int>(kZipcSetMemValue, true, address, size, value);
  }
  int GetMemValue(uint32_t address, int size, void* value) {
    return vip_call<int>(kZipcGetMemValue, true, address, size, value);
  }
  // The unit and the count are 16-bit, so a block of more than 65535 units has to be split by the
  // caller; a larger number would be cut off silently.
  int SetMemAry(uint32_t address, uint16_t unit, uint16_t count, void* buffer) {
    return vip_call<int>(kZipcSetMemAry, true, address, unit, count, buffer);
  }
  int GetMemAry(uint32_t address, uint16_t unit, uint16_t count, void* buffer) {
    return vip_call<int>(kZipcGetMemAry, true, address, unit, count, buffer);
  }
  int GetMemDataInfo(uint32_t address, uint32_t* unit, uint16_t* count) {
    return vip_call<int>(kZipcGetMemDataInfo, true, address, unit, count);
  }

  // Access library, projects.
  int GetMeridaxNewProject(void* a, void* b, void* c) { return call<int>(kZipcGetMeridaxNewProject, 0, a, b, c); }
  // The project calls go straight to their slots and do not depend on the link's state. Their
  // records pass as untyped pointers, so the compiler does not check their layout.
  int GetMeridaxProjectUpdate(void* a, void* b, void* c) {
    return call<int>(kZipcGetMeridaxProjectUpdate, 0, a, b, c);
  }
  int GetMeridaxMakeInfoSize(void* a) { return call<int>(kZipcGetMeridaxMakeInfoSize, 0, a); }
  int GetMeridaxMakeInfo(void* a) { return call<int>(kZipcGetMeridaxMakeInfo, 0, a); }
  int GetMeridaxConfigFile(void* a) { return call<int>(kZipcGetMeridaxConfigFile, 0, a); }
  int SetMeridaxConfigFile(void* a) { return call<int>(kZipcSetMeridaxConfigFile, 0, a); }
  int GetMeridaxWorkSpaceNew(void* a) { return call<int>(kZipcGetMeridaxWorkSpaceNew, 0, a); }
  int GetMeridaxWorkSpaceUpdate(void* a) { return call<int>(kZipcGetMeridaxWorkSpaceUpdate, 0, a); }
  int SetMeridaxWorkSpaceInfo(void* a) { return call<int>(kZipcSetMeridaxWorkSpaceInfo, 0, a); }

 private:
  // R is named by the wrapper and A is deduced from what it passes, and together they form the
  // signature the address is cast to. ExecCommand, for instance, calls its slot as int (*)(const
  // char*). Arguments go by value, so a result parameter has to be a pointer.
  template <typename R, typename... A>
  R call(Slot s, R missing, A... args) {
    // The one place where a missing function is turned into its default; nothing is logged and the
    // arguments are ignored.
    if (slots_[s] == nullptr) return missing;
    return reinterpret_cast<R (*)(A...)>(slots_[s])(args...);
  }
  // For exports without a result: a missing one is passed over in silence, and output buffers keep
  // their old content.
  template <typename... A>
  void call_void(Slot s, A... args) {
    if (slots_[s] != nullptr) reinterpret_cast<void (*)(A...)>(slots_[s])(args...);
  }
  // Asked before the slot: the probe lets the IDE repaint even when the
  // library is absent, as every call of these services does.
  template <typename R, typename... A>
  R vip_call(Slot s, bool needs_up, A... args) {
    // Without a probe the link counts as down, so VIPConnect can still go through while the calls
    // that need it up answer 0.
    const bool up = vip_probe_ ? vip_probe_() : false;
    // A call in the wrong state gives the same zero as a missing function, so the caller cannot
    // tell the two apart from the result.
    if (up != needs_up) return R{};
    return call<R>(s, R{}, args...);
  }

  // Addresses owned by the modules, indexed by Slot; null means missing. They are never released
  // here.
  std::array<void*, kSlotCount> slots_;
  // Runs once for each call that goes through vip_call, before anything else. It must not use such
  // a wrapper of the same object itself, because that would start the probe again without end.
  std::function<bool()> vip_probe_;
};

}  // namespace zipc
