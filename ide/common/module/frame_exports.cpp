// The UviFrm... exports: each calls its main-frame slot with its arguments
// unchanged, or answers what an empty slot answers.
#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"

using cmn::call_frame_slot;
using cmn::call_frame_slot_void;

// The version slot returns its result through two pointers, so it cannot use call_frame_slot with
// a single fallback value. The slot is read by hand, and 0.0 is the answer when it is empty.
CMN_EXPORT void UviFrmGetVersion(int* major, int* minor) {
  const cmn::CFrmEntry* t = cmn::frame_entries();
  // A table that is not set yet and an empty slot both give a null f, so one test covers both.
  if (void* f = t ? t->slot(0) : nullptr) {
    // The pointer in the slot carries no type. The cast must match the signature of the function
    // the frame put there, or the call is undefined.
    reinterpret_cast<cmn::EntryVersionFn>(f)(major, minor);
    return;
  }
  if (major) *major = 0;
  if (minor) *minor = 0;
}
// The first argument is the slot's position in the frame table and the second is the answer for an
// empty slot. Here that is 0, so debug mode reads as off.
CMN_EXPORT int UviFrmGetDebugMode() { return call_frame_slot(1, 0); }
CMN_EXPORT int UviFrmOpenSourceFile(const char* path, int line) { return call_frame_slot(2, -1, path, line); }
CMN_EXPORT void UviFrmGetAppInfo(char* buffer) { call_frame_slot_void(3, buffer); }
CMN_EXPORT int UviFrmGetKindOfDebugger() { return call_frame_slot(4, -1); }
CMN_EXPORT int UviFrmGetKindOfChip() { return call_frame_slot(5, -1); }
// An empty slot answers 0 here, not the -1 most neighbours use, so callers cannot test every
// export for failure alike.
CMN_EXPORT int UviFrmGetIdeClassName(char* buffer, int size) { return call_frame_slot(6, 0, buffer, size); }
CMN_EXPORT int UviFrmGetDefineKeyString(int command, char* buffer) { return call_frame_slot(7, -1, command, buffer); }
CMN_EXPORT void UviFrmExecEntry(const char* name) { call_frame_slot_void(8, name); }
CMN_EXPORT void UviFrmEnableMonitoring(int enable) { call_frame_slot_void(9, enable); }
CMN_EXPORT void UviFrmUpdateTitle() { call_frame_slot_void(10); }
CMN_EXPORT int UviFrmOpenProject() { return call_frame_slot(11, -1); }
// Slots 12 to 14 read the three find histories by index, and slots 15 to 17 add to them in the
// same order: string, directory, file type.
CMN_EXPORT int UviFrmGetFindHistoryString(int index, char* buffer, int size) {
  return call_frame_slot(12, -1, index, buffer, size);
}
CMN_EXPORT int UviFrmGetFindHistoryDirectory(int index, char* buffer, int size) {
  return call_frame_slot(13, -1, index, buffer, size);
}
CMN_EXPORT int UviFrmGetFindHistoryFileType(int index, char* buffer, int size) {
  return call_frame_slot(14, -1, index, buffer, size);
}
CMN_EXPORT void UviFrmAddFindHistoryString(const char* text) { call_frame_slot_void(15, text); }
CMN_EXPORT void UviFrmAddFindHistoryDirectory(const char* text) { call_frame_slot_void(16, text); }
CMN_EXPORT void UviFrmAddFindHistoryFileType(const char* text) { call_frame_slot_void(17, text); }
CMN_EXPORT void UviFrmJumpFindFnc() { call_frame_slot_void(18); }
CMN_EXPORT void UviFrmSetupToolbar(void* first, void* second) { call_frame_slot_void(19, first, second); }
CMN_EXPORT int UviFrmFuncNameToMsg(const char* name) { return call_frame_slot(20, -1, name); }
CMN_EXPORT void UviFrmSendMsg(int command) { call_frame_slot_void(21, command); }
