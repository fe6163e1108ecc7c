/*
 * Fills the table of function pointers behind CInterface by looking up fixed export names in
 * several modules. The name table and the Slot enumeration run in parallel, so one index serves
 * both of them and slots_ as well. Bind works in stages: the common module's names come first,
 * because the service that hands out the other modules is itself one of them, and the manager, the
 * bridge and the debugger are then fetched through it. The access library is handed in by the
 * caller, and its results are traced last, when the table is final.
 */
#include "ide/addins/zipc/model/binder.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "ide/addins/shared/binder.h"

namespace zipc {

// Entry i names the function kept in slot i, so the order here must follow the Slot enumeration
// exactly. A swapped pair would still compile, and each wrapper would then call the other's
// function with the wrong arguments. The source column, not the position, picks the module: the
// UviFrm names stand after the bridge's but are looked up in the common module.
const std::array<SlotName, kSlotCount> kSlotNames = {{
    {"UviCmnGetDLLInstance", Source::kCommon},
    {"UviCmnDisplayString", Source::kCommon},
    {"UviCmnGetPageParent", Source::kCommon},
    {"UviCmnDockAddPage", Source::kCommon},
    {"UviCmnDockRemovePage", Source::kCommon},
    {"UviCmnDockRemovePage2", Source::kCommon},
    {"UviCmnCanSaveFile", Source::kCommon},
    {"UviManDLLGetProject", Source::kManager},
    {"UviManDLLGetProjectDir", Source::kManager},
    {"UviManDLLGetProjectFilename", Source::kManager},
    {"UviManNewProject", Source::kManager},
    {"UviManDLLOpenProject", Source::kManager},
    {"UviManDLLAddMember", Source::kManager},
    {"UviManDLLDelMember", Source::kManager},
    {"UviManDLLGetWorkspaceFilename", Source::kManager},
    {"UviManDLLGetProjectFilenameList", Source::kManager},
    {"UviManDLLGetPrjPagePosition", Source::kManager},
    {"UviManDLLSetActiveProject", Source::kManager},
    {"UviManDLLAddExistPrjToWsp", Source::kManager},
    {"UviManDLLAddMemberPRJ", Source::kManager},
    {"UviManAddNewProject2", Source::kManager},
    {"UviManNewWorkspace", Source::kManager},
    {"UviManDLLGetProjectType", Source::kManager},
    {"UviManDLLDelFolder", Source::kManager},
    {"UviRcfGetFirstFilename", Source::kOsManager},
    {"UviRcfGetNextFilename", Source::kOsManager},
    {"UviRcfRegisterRcfFileToProject", Source::kOsManager},
    {"UviRcfConvertIniToRcf", Source::kOsManager},
    {"UviRcfConvertRcfToIni", Source::kOsManager},
    {"UviRcfAddProjectType", Source::kOsManager},
    {"UviFrmGetVersion", Source::kCommon},
    {"UviFrmGetDebugMode", Source::kCommon},
    {"UviFrmOpenSourceFile", Source::kCommon},
    {"UviFrmGetAppInfo", Source::kCommon},
    {"UviFrmGetKindOfDebugger", Source::kCommon},
    {"UviFrmGetKindOfChip", Source::kCommon},
    {"UviFrmGetIdeClassName", Source::kCommon},
    {"UviDebGetVersion", Source::kDebugger},
    {"UviDebOpenSourceWindow", Source::kDebugger},
    {"UviDebLoadTargetFile", Source::kDebugger},
    {"UviDebGetFirstSourceWindow", Source::kDebugger},
    {"UviDebGetNextSourceWindow", Source::kDebugger},
    {"UviDebGetActiveSourceWindow", Source::kDebugger},
    {"UviDebSetBreakpoint", Source::kDebugger},
    {"UviDebGetFirstBreakpoint", Source::kDebugger},
    {"UviDebGetNextBreakpoint", Source::kDebugger},
    {"UviDebGetExecuteLine", Source::kDebugger},
    {"UviDebGo", Source::kDebugger},
    {"UviDebStepInto", Source::kDebugger},
    {"UviDebStepOver", Source::kDebugger},
    {"UviDebStepOut", Source::kDebugger},
    {"UviDebReset", Source::kDebugger},
    {"UviDebStop", Source::kDebugger},
    {"UviDebGetErrorMessage", Source::kDebugger},
    {"UviDebExecCommand", Source::kDebugger},
    {"UviDebExecCall", Source::kDebugger},
    {"UviDebSetMemory", Source::kDebugger},
    {"UviDebGetMemory", Source::kDebugger},
    {"UviDebSymbolToAddress", Source::kDebugger},
    {"UviDebAddressToSymbol", Source::kDebugger},
    {"UviDebGetFirstPathList", Source::kDebugger},
    {"UviDebGetNextPathList", Source::kDebugger},
    {"UviDebGetFirstFuncList", Source::kDebugger},
    {"UviDebGetNextFuncList", Source::kDebugger},
    {"UviDebGetFirstSourceList", Source::kDebugger},
    {"UviDebGetNextSourceList", Source::kDebugger},
    {"UviDebRefreshWindows", Source::kDebugger},
    {"UviDebGetSymbolSize", Source::kDebugger},
    {"UviDebGetSymbolValue", Source::kDebugger},
    {"UviDebIsExecuting", Source::kDebugger},
    {"UviDebGetBreakInformation", Source::kDebugger},
    {"UviDebHasDebugInfo", Source::kDebugger},
    {"UviDebIsPrintErrorToDialog", Source::kDebugger},
    {"UviDebSetPrintErrorToDialog", Source::kDebugger},
    {"UviDebInitEvent", Source::kDebugger},
    {"UviDebSetEvent", Source::kDebugger},
    {"UviDebCancelEvent", Source::kDebugger},
    {"UviDebEnableEvent", Source::kDebugger},
    {"UviDebDisableEvent", Source::kDebugger},
    {"UviDebInitSequence", Source::kDebugger},
    {"UviDebSetSequenceEvent", Source::kDebugger},
    {"UviDebCancelSequenceEvent", Source::kDebugger},
    {"UviDebGetIOPortCount", Source::kDebugger},
    {"UviDebSetIOPort", Source::kDebugger},
    {"UviDebCancelIOPort", Source::kDebugger},
    {"UviDebResetIOPort", Source::kDebugger},
    {"UviDebGetIOMaxPort", Source::kDebugger},
    {"UviDebSetExtInt", Source::kDebugger},
    {"UviDebDelExtInt", Source::kDebugger},
    {"UviDebGetExtInt", Source::kDebugger},
    {"UviDebGetTotalCycle", Source::kDebugger},
    {"UviDebClearCycle", Source::kDebugger},
    {"UviDebSetTimeout", Source::kDebugger},
    {"UviDebClearTimeout", Source::kDebugger},
    {"UviDebGetTimerMaxcount", Source::kDebugger},
    {"UxoDebuggerGetDataBreakInformation", Source::kDebugger},
    {"ZIPC_VIPConnect", Source::kLibrary},
    {"ZIPC_VIPDisconnect", Source::kLibrary},
    {"ZIPC_IsVIPConnected", Source::kLibrary},
    {"ZIPC_GetVIPItemInfo", Source::kLibrary},
    {"ZIPC_GetVIPPortData", Source::kLibrary},
    {"ZIPC_VIPReset", Source::kLibrary},
    {"ZIPC_SetVIPValue", Source::kLibrary},
    {"ZIPC_GetVIPValue", Source::kLibrary},
    {"ZIPC_GetVIPValueSize", Source::kLibrary},
    {"ZIPC_SetToolTimerMax", Source::kLibrary},
    {"ZIPC_GetVIPIntInfo", Source::kLibrary},
    {"ZIPC_GetTimerInfo", Source::kLibrary},
    {"ZIPC_SetTimeOut", Source::kLibrary},
    {"ZIPC_SetNowToolTime", Source::kLibrary},
    {"ZIPC_GetIFSupportVersion", Source::kLibrary},
    {"ZIPC_SetIFToolSupport", Source::kLibrary},
    {"ZIPC_SetMemValue", Source::kLibrary},
    {"ZIPC_GetMemValue", Source::kLibrary},
    {"ZIPC_SetMemAry", Source::kLibrary},
    {"ZIPC_GetMemAry", Source::kLibrary},
    {"ZIPC_GetMemDataInfo", Source::kLibrary},
    {"ZIPC_GetMeridaxNewProject", Source::kLibrary},
    {"ZIPC_GetMeridaxProjectUpdate", Source::kLibrary},
    {"ZIPC_GetMeridaxMakeInfoSize", Source::kLibrary},
    {"ZIPC_GetMeridaxMakeInfo", Source::kLibrary},
    {"ZIPC_GetMeridaxConfigFile", Source::kLibrary},
    {"ZIPC_SetMeridaxConfigFile", Source::kLibrary},
    {"ZIPC_GetMeridaxWorkSpaceNew", Source::kLibrary},
    {"ZIPC_GetMeridaxWorkSpaceUpdate", Source::kLibrary},
    {"ZIPC_SetMeridaxWorkSpaceInfo", Source::kLibrary},
}};

namespace {

// The access library's trace lines number each function by its group and
// its place in the group.
void trace_library_slot(const CInterface::Trace& trace, size_t slot, void* fn) {
  // Slots 96 to 116 form group 1 and slots 117 to 125 group 2, and the place counts from 1 within
  // the group. Slot 101, ZIPC_VIPReset, gives 101 - 96 + 1 = 6 and is written as 1-6; slot 117,
  // ZIPC_GetMeridaxNewProject, is written as 2-1. The slot passed in must be one of the access
  // library's, because the subtraction is unsigned.
  const bool second = slot >= kFirstProjectSlot;
  const size_t place = slot - (second ? kFirstProjectSlot : kFirstLibrarySlot) + 1;
  // snprintf cuts the text at 159 characters plus the terminator, so an overlong name would cost
  // the end of the line rather than overrun the buffer.
  char line[160];
  std::snprintf(line, sizeof line, "%d-%zu LoadTest: m_lpfn%s->%s(0x%" PRIXPTR ")\r\n", second ? 2 : 1, place,
                kSlotNames[slot].name, fn != nullptr ? "OK" : "NG", reinterpret_cast<uintptr_t>(fn));
  // The receiver gets a view of this local buffer, so it must copy the text if it wants to keep
  // it.
  trace(line);
}

}  // namespace

// Stores raw addresses and keeps no hold on the modules, so they must stay loaded for as long as
// the wrappers are used. Calling it again rebuilds the whole table, which also drops functions
// placed with set.
CInterface::Handles CInterface::Bind(void* common, void* library, const Trace& trace) {
  Handles h;
  // From here on a slot that has not been resolved yet reads as missing, so a wrapper used during
  // binding cannot reach an address from an earlier Bind.
  slots_.fill(nullptr);
  // Scans the whole table for one source, so names of the same module need not stand together.
  // Whatever the look-up answers goes into the slot, and a null there is what the wrappers take as
  // missing.
  const auto resolve = [&](Source source, void* module) {
    for (size_t i = 0; i < kSlotCount; ++i)
      if (kSlotNames[i].source == source) slots_[i] = addins::find_function(module, kSlotNames[i].name);
  };
  // This must come before the other stages: GetDLLInstance calls through a slot that is filled
  // here. Without that slot it answers null for the manager and for the bridge.
  resolve(Source::kCommon, common);
  h.manager = GetDLLInstance(addins::kSlotManager);
  resolve(Source::kManager, h.manager);
  h.os_manager = GetDLLInstance(addins::kSlotOsManager);
  resolve(Source::kOsManager, h.os_manager);
  // A debugger module too old to know its version call offers only what
  // the common module forwards; without the slot service there is none.
  void* debugger = nullptr;
  // Three outcomes are possible. Without the slot service the module stays null; with a debugger
  // that exports UviDebGetVersion that module is used; otherwise the same UviDeb names are looked
  // up in the common module.
  if (slot(kCmnGetDLLInstance) != nullptr) {
    debugger = GetDLLInstance(addins::kSlotDebugger);
    if (addins::find_function(debugger, "UviDebGetVersion") == nullptr) debugger = common;
  }
  resolve(Source::kDebugger, debugger);
  resolve(Source::kLibrary, library);
  // An empty std::function tests false, so leaving out the trace argument skips this. With one, 30
  // lines are written, 21 for group 1 and 9 for group 2, including those for functions that were
  // not found.
  if (trace)
    for (size_t i = kFirstLibrarySlot; i < kSlotCount; ++i) trace_library_slot(trace, i, slots_[i]);
  // The handles go to the caller and are not kept in the object; either may be null.
  return h;
}

void CInterface::GetAppInfo(char* record) {
  // The check stands before both paths, so a null record is neither cleared nor passed on.
  if (record == nullptr) return;
  if (slot(kFrmGetAppInfo) == nullptr) {
    // The record must have room for kAppInfoSize bytes. Clearing them makes each of the five texts
    // an empty string, so a caller can read the record without knowing whether the function was
    // there.
    std::memset(record, 0, kAppInfoSize);
    return;
  }
  call_void(kFrmGetAppInfo, record);
}

}  // namespace zipc
