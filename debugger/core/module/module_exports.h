// The debugger module's entries as the IDE's main program and the other
// modules call them: the module interface every IDE module offers, and
// the debugger's own service calls. Plain C entries; the framework
// objects at the boundary are the host's interfaces of ide/shared.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "debugger/engine/records.h"

// C linkage gives an entry its plain name, which a host can look up in the loaded module, and
// default visibility keeps the name exported even in a build that hides its symbols. The name
// carries no parameter types, so entries cannot be overloaded and a caller that binds by name does
// not notice a changed parameter list. A definition may leave the macro out, as AddMenuItem in
// file_list_items.cpp does: it takes both properties from the declaration here, so its source has
// to include this header before defining the entry.
#define DEB_EXPORT extern "C" __attribute__((visibility("default")))

// The module interface, in the order the host calls it.
DEB_EXPORT void InitDLL(void* common, const char* series, uint16_t language);
// Loading the desktop part only stores its frame hooks. The frames are made when
// DebAttachHostFrames runs, and it makes none while the host has no work area registered, so the
// host's frame widgets have to be registered before that point.
DEB_EXPORT int InitInstance();
DEB_EXPORT void SetStatusbar(void* bar, int pane1250, int pane1251, int pane1252, int pane1253, int pane1254,
                             int pane1256);
// Pane 1255 comes by itself here, while SetStatusbar steps from 1254 to 1256. The panes are plain
// ints matched by position, so a value passed one place off still compiles and lands on another
// pane.
DEB_EXPORT void SetStatusbarPON(void* bar, int pane1255);
DEB_EXPORT void RefreshStatusbar();
DEB_EXPORT void SetCustomizeMenu();
DEB_EXPORT int SetCustomizeFuncFile(int pos, int insert_at, int* count);
DEB_EXPORT int SetCustomizeFuncEdit(int pos, int insert_at, int* count);
DEB_EXPORT int SetCustomizeFuncView(int pos, int insert_at, int* count);
DEB_EXPORT int SetCustomizeFuncSetup(int pos, int insert_at, int* count);
DEB_EXPORT int SetCustomizeFuncWindow(int pos, int insert_at, int* count);
DEB_EXPORT int SetCustomizeFuncHelp(int pos, int insert_at, int* count);
// Unlike the six menu entries above, this one takes a second position in sub and gives no count
// back; the add-in entry below has no insert_at and takes a name instead. Neither can be called
// through the function type the six share.
DEB_EXPORT int SetCustomizeFuncViewBar(int pos, int sub, int insert_at);
DEB_EXPORT int SetCustomizeFuncAddin(int pos, int* count, char* name);
// The seven item getters have one parameter list, so a change to one has to be made in all of them
// if a host calls them through a common pointer type. key_name and text come without a size: the
// caller brings buffers that hold the longest strings.
DEB_EXPORT int GetCustomizeFuncFileItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncEditItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncViewItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncSetupItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncWindowItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncHelpItem(unsigned index, int* id, char* key_name, char* text, int* kind);
DEB_EXPORT int GetCustomizeFuncAddinItem(unsigned index, int* id, char* key_name, char* text, int* kind);
// One capacity is passed for the five arrays, so each needs room for that many elements. The keys
// are 16-bit and the other four arrays are int.
DEB_EXPORT int GetCustomizeDefaultKey(int capacity, uint16_t* keys, int* shift, int* ctrl, int* alt, int* commands);
DEB_EXPORT void ReadyForInitInstance();
DEB_EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void* handler_info);
// Both parameters are as wide as a pointer, as in FindReplaceCmd and UxDebIceServerNotify, so an
// address passed in them keeps its upper half on a 64-bit host.
DEB_EXPORT int DeviceChange(uintptr_t wparam, intptr_t lparam);
DEB_EXPORT int GetAboutMsgCount();
DEB_EXPORT void GetAboutMsg(int index, char* text);
DEB_EXPORT int GetAboutHideMsgCount();
DEB_EXPORT void GetAboutHideMsg(int index, char* text);
DEB_EXPORT int EditUndo(int act);
DEB_EXPORT int EditRedo(int act);
DEB_EXPORT int EditCut(int act);
DEB_EXPORT int EditCopy(int act);
DEB_EXPORT int EditPaste(int act);
DEB_EXPORT int EditDelete(int act);
DEB_EXPORT int EditAllSelect(int act);
DEB_EXPORT int EditFindString(int act);
DEB_EXPORT int EditFindNext(int act);
DEB_EXPORT int EditFindPrevious(int act);
DEB_EXPORT int EditReplaceString(int act);
DEB_EXPORT int EditReplaceNext(int act);
DEB_EXPORT int EditReplacePrevious(int act);
DEB_EXPORT int EditReplaceAll(int act);
DEB_EXPORT int EditJump(int act);
DEB_EXPORT int EditProperty(int act);
DEB_EXPORT int EditFindText(const char* text, int a, int b, int c);
DEB_EXPORT int EditBookMark(int a);
DEB_EXPORT int EditBookMarkSet(int a, int b);
DEB_EXPORT int EditBookMarkCurNext(int a, int b, int c);
DEB_EXPORT int EditBookMarkNext(int a, int b, int c);
DEB_EXPORT int EditBookMarkCurAllClear(int a, int b);
DEB_EXPORT void SaveAllFiles();
DEB_EXPORT void CloseAllWindows();
// list chooses the dialog: 1 open, 2 save, 3 save as; another number adds nothing. list_box has to
// be an ide::FileListBox, since the body casts the untyped pointer without a check. With a null
// box or no open session the dialog stays as it is, and an entry whose command is disabled is left
// out. A save entry appears only when the set-up record names a file for its kind, and then shows
// the description, " : " and that name.
DEB_EXPORT void AddMenuItem(int list, void* list_box);
DEB_EXPORT int FindReplaceCmd(uintptr_t wparam, intptr_t lparam);
DEB_EXPORT int FindStringCmd(const char* text);
DEB_EXPORT void SetFindDirect(int down);
DEB_EXPORT void SetFindCase(int match_case);
DEB_EXPORT int DisposeFileParameter(const char* file);
DEB_EXPORT int GetWindowFont(int* cursor, char* title, char* face, int* size, int* flags, int* kind,
                             char* default_face, int* default_size);
// The first argument is not used but keeps its place, because callers pass the others by position.
DEB_EXPORT void SetWindowFont(int ignored, const char* face, int points, int kind);
DEB_EXPORT int CanCloseModule();
DEB_EXPORT void OnClose();
DEB_EXPORT int ExitInstance();
DEB_EXPORT void ExitDLL();

// State and queries.
DEB_EXPORT void UxDebGetDebugKind(char* out);
DEB_EXPORT void UxDebGetDebugStatus(char* inout);
DEB_EXPORT int UxDebGetSaveFlag();
DEB_EXPORT int UxDebCheckDebug();
DEB_EXPORT int UxDebIsExecuting();
DEB_EXPORT int UxDebHasDebugInfo();
DEB_EXPORT int UxDebGetExecuteLine(char* path, int* line);
DEB_EXPORT void UxDebGetBreakMCUStatus(void* out);
DEB_EXPORT char* UxDebGetDebuggerDLLType(char* out);
DEB_EXPORT int UxDebGetICETransType();
DEB_EXPORT int UxDebGetICETransSpeed(int type, int* count, int** speeds);
DEB_EXPORT int UxDebMonitoringGetElapse();
DEB_EXPORT void UxDebIsPrintErrorToDialog(int* out);
DEB_EXPORT void UxDebSetPrintErrorToDialog(int bits);
// The debugger's system-information lines: their count, and one into a
// buffer of at least 2049 bytes (empty for an index outside them).
DEB_EXPORT int UxDebGetSysInfoCount();
DEB_EXPORT void UxDebGetSysInfo(int index, char* out);

// Commands and execution.
DEB_EXPORT int UxDebExecCommand(const char* line);
DEB_EXPORT int UxDebDDESetExecCommand(const char* line);
DEB_EXPORT int UxDebDDECheckExecCommand();
DEB_EXPORT void UxDebDDEClearAbortCommand();
DEB_EXPORT char* UxDebExecCall(const char* call);
// The six run calls return nothing, so a caller cannot tell from the call itself whether the
// target started or stopped; it has to ask for the state or look at the error stack.
DEB_EXPORT void UxDebRunGo();
DEB_EXPORT void UxDebRunStepInto();
DEB_EXPORT void UxDebRunStepOver();
DEB_EXPORT void UxDebRunStepOut();
DEB_EXPORT void UxDebRunStop();
DEB_EXPORT void UxDebRunReset();
DEB_EXPORT int UxDebProgramStopped(int how);
DEB_EXPORT int UxDebRunLoadTarget();
DEB_EXPORT int UxDebRunLoadDebInfOnly();
DEB_EXPORT int UxDebLoadTargetFile();
DEB_EXPORT int UxDebRunDbgStart(int flag);
DEB_EXPORT int UxDebRunDbgEnd();
DEB_EXPORT void UxDebMonitoringNotify();
DEB_EXPORT void UxDebMonitoringFail();

// The terminal window: one character (its low byte), or one number in a
// format (0 byte, 1 word, 2 double word).
DEB_EXPORT int UxDebPutTerminalAscii(int character);
// The format is a code and not a size in bytes: a word is 1 here, while a half-word is 2 in the
// unit of DebFillRequest.
DEB_EXPORT int UxDebPutTerminalBinary(int format, int value);

// Every bookmark of the source windows, or of the memory windows: 1 when
// some were there and are gone.
DEB_EXPORT int UxDebEditBookMarkAllClearSrc(int focus);
DEB_EXPORT int UxDebEditBookMarkAllClearMem(int focus);
DEB_EXPORT void UxDebIceServerNotify(uintptr_t wparam, intptr_t lparam);

// Memory.
struct DebFillRequest {
  uint32_t first;
  // Being inclusive, it lies one below first plus the size: 256 bytes from 0x2000 end at 0x20FF.
  uint32_t last;  // inclusive
  int32_t unit;   // 0 or 1 byte, 2 half-word, 4 word
  const char* pattern;
  // The bytes behind pattern are length times the unit: 3 units of 4 need 12 bytes. The pattern is
  // not measured by a terminating zero, so it may hold zero bytes.
  uint16_t length;  // in units
};
// The result is unsigned 16-bit. A negative code such as the -1 or -3 of entry.h would arrive as
// 65535 or 65533, so a test for a value below zero never succeeds on these memory calls.
DEB_EXPORT uint16_t UxDebSetMemory(uint32_t address, intptr_t value, unsigned size);
DEB_EXPORT uint16_t UxDebGetMemory(uint32_t address, int* out, unsigned size);
DEB_EXPORT uint16_t UxDebSetMemoryMon(uint32_t address, intptr_t value, unsigned size, int space);
DEB_EXPORT uint16_t UxDebGetMemoryMon(uint32_t address, int* out, unsigned size, int space);
DEB_EXPORT uint16_t UxDebReadMemory(uint32_t address, int unit, int count, void* buffer);
DEB_EXPORT int UxDebFillMemoryWithData(const DebFillRequest* request);

// The active window: its selection (at most 2048 characters, its length
// answered; out may be null), whether it is a debug or a source window
// and what its edit commands can do, the project bar's page likewise,
// and the performance window's copy.
DEB_EXPORT int UxDebGetSelection(char* out);
DEB_EXPORT int UxDebCheckActiveMDI();
DEB_EXPORT int UxDebCheckActiveMDISource();
DEB_EXPORT int UxDebCheckPaste();
DEB_EXPORT int UxDebCheckProperty();
DEB_EXPORT int UxDebCheckAllSelect();
DEB_EXPORT int UxDebCheckPrjWinProperty();
DEB_EXPORT int UxDebGetActivePfmWindow();
DEB_EXPORT int UxDebPfmCopy();

// Windows and files.
DEB_EXPORT int UxDebFileLoadSource(const char* path, int line);
DEB_EXPORT int UxDebFileLoadObject();
// 1 when the active debug window was closed.
DEB_EXPORT int UxDebFileClose();
DEB_EXPORT int UxDebWindowRefresh();
DEB_EXPORT int UxDebWindowRefreshAll();
DEB_EXPORT int UxDebSetupFont();
DEB_EXPORT int UxDebSetupColor();
// The help file the command window's F1 opens.
DEB_EXPORT void UxDebSetCommandHelpPath(const char* path);
DEB_EXPORT void UxDebRefreshWindows();
DEB_EXPORT int UxDebOpenSourceWindow(const char* path, int line);
DEB_EXPORT int UxDebGetFirstSourceWindow();
DEB_EXPORT int UxDebGetNextSourceWindow(int* pos);
DEB_EXPORT int UxDebGetActiveSourceWindow();

// The error stack.
DEB_EXPORT void UxDebGetErrorMessage(char* out);
DEB_EXPORT void UxDebErrorClear();
// The argument is a function, called without arguments, that answers a pointer to int; it is not a
// pointer to the number itself.
DEB_EXPORT int UxDebErrorRegistNumber(int* (*number)());
DEB_EXPORT int UxDebErrorOutput();
DEB_EXPORT int UxDebErrorOutputString(const char* text, int a);
DEB_EXPORT int UxDebErrorGetCount();
// A number on the stack differs from the digits of its line: 515 is shown as E4203S.
DEB_EXPORT int UxDebErrorGetNumber(int index);
DEB_EXPORT int UxDebErrorGetString(int index, char* out);

// Breaks, events and the emulator's sequencer. The record is the
// 324-byte break-point record the run commands take.
DEB_EXPORT int UxDebSetBreakpoint(void* record);
DEB_EXPORT int UxDebGetFirstBreakpoint(int kind);
// The position is handed over by address so that the call can move it on. It starts from the
// result of UxDebGetFirstBreakpoint, and the path, function, source and source window lists are
// walked by the same pair of calls.
DEB_EXPORT int UxDebGetNextBreakpoint(int* pos, void* record);
DEB_EXPORT int UxDebGetBreakInformation(void* record);
DEB_EXPORT int UxDebInitEvent();
DEB_EXPORT int UxDebInitSequence();
DEB_EXPORT int UxDebSetEvent(void* record);
DEB_EXPORT int UxDebCancelEvent(int number, int* out);
DEB_EXPORT int UxDebEnableEvent(int number, int* out);
DEB_EXPORT int UxDebDisableEvent(int number, int* out);
DEB_EXPORT int UxDebSetSequenceEvent(int level, int event, int pass_count, int next_level, int trace);
DEB_EXPORT int UxDebCancelSequenceEvent(int level, int event);

// Symbols, lines and the lists of sources and functions.
struct DebSymbolQuery {
  // When set, name needs no further scope; otherwise module and function can give one, and either
  // may be left null.
  int32_t full_path;  // the name holds its whole scope
  const char* name;
  int32_t unread;
  const char* module;    // may be null
  const char* function;  // may be null
};
// The caller owns the buffer and gives its size here, unlike the calls that take a bare char* and
// have to rely on the room behind it.
struct DebSymbolText {
  int32_t unread;
  char* buffer;
  int32_t size;
};
// The caller provides the whole record and the call fills it. The path is stored inside it and not
// pointed to, so the line follows at byte 268: 4 for unread, 4 for mask and 260 for the path.
struct DebLineRecord {
  int32_t unread;
  uint32_t mask;
  // Room for 259 characters and the terminating zero.
  char path[260];
  int32_t line;
};
namespace ide {
// Only the name is declared, which is enough to pass a pointer; a caller that makes a list needs
// the definition from the IDE's headers.
class StringList;
}
DEB_EXPORT int UxDebSymbolToAddress(uint32_t* out, const DebSymbolQuery* query);
DEB_EXPORT int UxDebGetSymbolValue(char* text, int* value, int* kind, const DebSymbolQuery* query);
DEB_EXPORT int UxDebGetSymbolSize(int* size, int* count, const DebSymbolQuery* query);
DEB_EXPORT int UxDebAddressToSymbol(uint32_t address, const DebSymbolText* text);
DEB_EXPORT int UxDebAddressToLineno(uint32_t address, DebLineRecord* record);
DEB_EXPORT int UxDebAddressToLinenoForce(uint32_t address, DebLineRecord* record);
DEB_EXPORT int UxDebGetFirstPathList();
DEB_EXPORT int UxDebGetNextPathList(int* pos, char* dir);
DEB_EXPORT int UxDebGetFirstFuncList();
DEB_EXPORT int UxDebGetNextFuncList(int* pos, char* path, ide::StringList* names);
DEB_EXPORT int UxDebGetFirstSourceList();
DEB_EXPORT int UxDebGetNextSourceList(int* pos, char* path);
DEB_EXPORT int UxDebPathGetDirectoryName(const char* path, char* dir);
DEB_EXPORT void UxDebPathSetSourceBaseName(const char* dir, int unused);
DEB_EXPORT int UxDebFileCheckOndemand();

// The port simulation.
DEB_EXPORT int UxDebGetIOPortCount(int unused);
DEB_EXPORT int UxDebSetIOPort(int input, uint32_t address, int size);
DEB_EXPORT int UxDebCancelIOPort(int input, uint32_t address);
DEB_EXPORT void UxDebResetIOPort(int input);
DEB_EXPORT int UxDebGetIOMaxPort(int unused);

// The same calls under the names tool modules bind, and the cycle
// counter, external interrupts and time-out timers.
DEB_EXPORT uint16_t UviDebSetMemory(uint32_t address, intptr_t value, unsigned size);
DEB_EXPORT uint16_t UviDebGetMemory(uint32_t address, int* out, unsigned size);
DEB_EXPORT int UviDebFillMemoryWithData(const DebFillRequest* request);
DEB_EXPORT int UviDebSymbolToAddress(uint32_t* out, const DebSymbolQuery* query);
DEB_EXPORT int UviDebAddressToSymbol(uint32_t address, const DebSymbolText* text);
DEB_EXPORT int UviDebAddressToLineno(uint32_t address, DebLineRecord* record);
DEB_EXPORT int UviDebGetSymbolSize(int* size, int* count, const DebSymbolQuery* query);
DEB_EXPORT int UviDebGetSymbolValue(char* text, int* value, int* kind, const DebSymbolQuery* query);
DEB_EXPORT int UviDebGetFirstPathList();
DEB_EXPORT int UviDebGetNextPathList(int* pos, char* dir);
DEB_EXPORT int UviDebGetFirstFuncList();
DEB_EXPORT int UviDebGetNextFuncList(int* pos, char* path, ide::StringList* names);
DEB_EXPORT int UviDebGetFirstSourceList();
DEB_EXPORT int UviDebGetNextSourceList(int* pos, char* path);
DEB_EXPORT void UviDebRefreshWindows();
DEB_EXPORT int UviDebOpenSourceWindow(const char* path, int line);
DEB_EXPORT int UviDebGetFirstSourceWindow();
DEB_EXPORT int UviDebGetNextSourceWindow(int* pos);
DEB_EXPORT int UviDebGetActiveSourceWindow();
DEB_EXPORT int UviDebIsExecuting();
DEB_EXPORT int UviDebHasDebugInfo();
DEB_EXPORT void UviDebIsPrintErrorToDialog(int* out);
DEB_EXPORT void UviDebSetPrintErrorToDialog(int bits);
DEB_EXPORT int UviDebLoadTargetFile();
DEB_EXPORT int UviDebSetBreakpoint(void* record);
DEB_EXPORT int UviDebGetFirstBreakpoint(int kind);
DEB_EXPORT int UviDebGetNextBreakpoint(int* pos, void* record);
DEB_EXPORT int UviDebGetBreakInformation(void* record);
DEB_EXPORT void UviDebGetBreakMCUStatus(void* out);
DEB_EXPORT int UviDebInitEvent();
DEB_EXPORT int UviDebSetEvent(void* record);
DEB_EXPORT int UviDebCancelEvent(int number, int* out);
DEB_EXPORT int UviDebEnableEvent(int number, int* out);
DEB_EXPORT int UviDebDisableEvent(int number, int* out);
DEB_EXPORT int UviDebInitSequence();
DEB_EXPORT int UviDebSetSequenceEvent(int level, int event, int pass_count, int next_level, int trace);
DEB_EXPORT int UviDebCancelSequenceEvent(int level, int event);
DEB_EXPORT int UviDebGetExecuteLine(char* path, int* line);
// The six run calls drop the "Run" of their counterparts: UviDebGo stands beside UxDebRunGo,
// UviDebStop beside UxDebRunStop.
DEB_EXPORT void UviDebGo();
DEB_EXPORT void UviDebStepInto();
DEB_EXPORT void UviDebStepOver();
DEB_EXPORT void UviDebStepOut();
DEB_EXPORT void UviDebStop();
DEB_EXPORT void UviDebReset();
DEB_EXPORT int UviDebExecCommand(const char* line);
DEB_EXPORT void UviDebGetErrorMessage(char* out);
DEB_EXPORT char* UviDebExecCall(const char* call);
DEB_EXPORT int UviDebGetIOPortCount(int input);
DEB_EXPORT int UviDebSetIOPort(int input, uint32_t address, int size);
DEB_EXPORT int UviDebCancelIOPort(int input, uint32_t address);
DEB_EXPORT void UviDebResetIOPort(int input);
DEB_EXPORT int UviDebGetIOMaxPort(int input);
DEB_EXPORT void UviDebGetVersion(int* major, int* minor);
DEB_EXPORT int UviDebAddressToPath(uint32_t address, char* path);
DEB_EXPORT int UviDebSetExtInt(unsigned number, unsigned one_shot, unsigned cycles);
DEB_EXPORT int UviDebDelExtInt(unsigned number);
// The numbers are set as unsigned but answered through int, so a cycle count above 2147483647 does
// not come back as the same positive number.
DEB_EXPORT int UviDebGetExtInt(unsigned number, int* one_shot, int* cycles);
DEB_EXPORT int UviDebGetTotalCycle(uint32_t* low, uint32_t* high);
DEB_EXPORT int UviDebClearCycle();
// The upper half comes first here, while UviDebGetTotalCycle takes the lower half first. Both are
// uint32_t, so a swap compiles. A count of 4294967301 is high 1 and low 5; swapped, it would mean
// 21474836481.
DEB_EXPORT int UviDebSetTimeout(int timer, uint32_t high, uint32_t low, int enable);
DEB_EXPORT int UviDebClearTimeout(int timer);
DEB_EXPORT int UviDebGetTimerMaxcount();

// The outside clients' calls, in plain target terms. Records hold
// pointers at their full width.
struct DebDebuggerInfo {
  int32_t word[8];
};
struct DebBreakExSpec {
  int32_t hardware;
  int32_t pass_count;
};
struct DebDataBreakSpec {
  // With only the low half counting, 0x10000 has a low half of 0 and so means 1 as well.
  uint32_t pass_count;  // low half; 0 means 1
  // At 0 the value and mask below play no part.
  int32_t compare_mode;  // 0: no data compare
  i64_value value;
  i64_value mask;
  // A code and not a size: 2 is a word here, while 2 in the unit of DebFillRequest is a half-word.
  int32_t width;  // 0 byte, 1 half-word, 2 word, 3 a fourth width, -1 any
};
struct DebSymbolVariable {
  char* name;
  int32_t word[3];
};
struct DebSymbolLabel {
  char* name;
  int32_t attribute;
};
// The record holds two pointers among 32-bit fields. On a 64-bit host name takes bytes 0 to 7, the
// five numbers 8 to 27 without a gap before them, and returns starts at 32 after four bytes of
// padding.
struct DebSymbolFunction {
  char* name;
  int32_t value;
  uint32_t first;
  uint32_t last;
  int32_t return_count;
  // An array of return_count addresses, since a function can be left at several places; it carries
  // no end mark of its own.
  const uint32_t* returns;
};
using DebCallCallback = void (*)(const char* call, const char* result);
// A call given by records: the return mode says how the return is caught
// (0 no value, 1 a value without return address, 2-5 a value with one,
// 3-5 a pointer, a structure or a floating value); stack_unit 2 or 4.
struct DebCallDescription {
  uint32_t function;
  // The ranges overlap on purpose of the coding: 2 is a plain value with a return address, and 3,
  // 4 and 5 are a pointer, a structure and a floating value, which need return_address too. Modes
  // 0 and 1 go without one.
  int32_t return_mode;
  uint32_t return_address;
  int32_t result_size;
  int32_t stack_unit;
  int32_t reserved;
};
struct DebCallArgument {
  int32_t kind;  // 0 the expression's value, 1 a fixed floating value of these bits
  // For kind 1 these are the bits of the number and not its rounded value: 1.0 in IEEE single
  // precision is 0x3F800000, not 1.
  uint32_t value;
  int32_t reserved;
};
// The expressions and the entries belong together by position: for the text "a,b" the count is 2,
// entries[0] goes with a and entries[1] with b.
struct DebCallArguments {
  const char* text;  // comma-separated argument expressions
  int32_t count;
  const DebCallArgument* entries;
};
DEB_EXPORT void UxoDebuggerGetInterfaceVersion(int* a, int* b, int* c);
DEB_EXPORT void UxoDebuggerGetDebuggerInformation(DebDebuggerInfo* info);
DEB_EXPORT void UxoDebuggerGetHostInformation(void* unused);
DEB_EXPORT void UxoDebuggerGetTargetInformation(int* out);
DEB_EXPORT void UxoDebuggerGetMCUName(char* out);
DEB_EXPORT void UxoDebuggerGetDebuggerDLLVersion(int* a, int* b, int* c);
DEB_EXPORT int UxoDebuggerGetVirtualDebuggerDLLVersion(int* a, int* b, int* c);
DEB_EXPORT int UxoDebuggerGetVirtualDebuggerDLLName(char* path, int* type);
DEB_EXPORT int UxoDebuggerGetLoadModuleInformation(char* name, int* size, int* count);
// Both sizes are passed by address, but one is int and the other unsigned, so one variable type
// does not serve for both.
DEB_EXPORT int UxoDebuggerGetUnitInformation(int unit, char* name, int* name_size, char* path, unsigned* path_size);
DEB_EXPORT int UxoDebuggerGo();
DEB_EXPORT int UxoDebuggerGoWait();
DEB_EXPORT int UxoDebuggerStop();
DEB_EXPORT int UxoDebuggerReset();
DEB_EXPORT int UxoDebuggerSetGoInterrupMask(int a, int b);
DEB_EXPORT int UxoDebuggerSetStepInterrupMask(int a, int b);
DEB_EXPORT int UxoDebuggerExecuteCommand();
DEB_EXPORT int UxoDebuggerCoaOpenSrcWnd(void* unused);
// The address comes first and the buffer last, the reverse of UxoDebugger_tif_get_mem, which
// starts with the buffer.
DEB_EXPORT uint16_t UxoDebuggerReadMemory(uint32_t address, int unit, int count, void* buffer);
DEB_EXPORT uint16_t UxoDebuggerWriteMemory(uint32_t address, int unit, int count, const char* data);
DEB_EXPORT int UxoDebuggerReadRegister(const char* name, uint32_t* value);
DEB_EXPORT int UxoDebuggerWriteRegister(const char* name, uint32_t value);
DEB_EXPORT int UxoDebuggerSetBreak(uint32_t address, int hardware);
DEB_EXPORT int UxoDebuggerSetBreakEx(const char* expression, const DebBreakExSpec* spec);
// Code and data break points have calls of their own, and the message table has a text of its own
// for an unknown number of either kind, 22 and 23. A number therefore goes to the calls of the
// kind it was set with.
DEB_EXPORT int UxoDebuggerEnableBreak(int number);
DEB_EXPORT int UxoDebuggerDisableBreak(int number);
DEB_EXPORT int UxoDebuggerDeleteBreak(int number);
DEB_EXPORT int UxoDebuggerSetDataBreak(uint32_t address, int access, const DebDataBreakSpec* spec);
DEB_EXPORT int UxoDebuggerEnableDataBreak(int number);
DEB_EXPORT int UxoDebuggerDisableDataBreak(int number);
DEB_EXPORT int UxoDebuggerDeleteDataBreak(int number);
// The spelling is part of the exported name: a client that binds by it would not find the entry
// under another one.
DEB_EXPORT int UxoDebuggerGlobalSymbolToAdrress(uint32_t* out, const char* name);
DEB_EXPORT int UxoDebuggerAdrressToSymbol(uint32_t address, char* out, int* size);
// The expression is not const, unlike the name above, so the call may write to it; pass a writable
// buffer and not a string literal.
DEB_EXPORT int UxoDebuggerExpressionToAdrress(uint32_t* out, char* expression);
DEB_EXPORT int UxoDebuggerGetSymbolVariable(int index, const char* unit, const char* function, DebSymbolVariable* out,
                                            int* size);
DEB_EXPORT int UxoDebuggerGetSymbolLabel(int index, const char* unit, DebSymbolLabel* out, int* size);
DEB_EXPORT int UxoDebuggerGetSymbolFunction(int index, const char* unit, DebSymbolFunction* out, int* size);
DEB_EXPORT int UxoDebuggerGetReturnAddress(uint32_t* out);
DEB_EXPORT int UxoDebuggerOutputStringToCommandWindow(const char* text);
DEB_EXPORT int UxoDebuggerExecuteCallFunction(const char* call, int flag, DebCallCallback callback);
// Takes the call as records where UxoDebuggerExecuteCallFunction takes it as one text. Both report
// through the same callback type, which gets the call and its result as strings.
DEB_EXPORT int UxoDebuggerExecuteCallFunctionEx(const DebCallDescription* description, const DebCallArguments* arguments,
                                                DebCallCallback callback);
DEB_EXPORT int UxoDebuggerClearCallFunction();
DEB_EXPORT int UxoDebuggerGetCallFunctionStatus();
// entries points to count records; as with any pointer and count, the array itself does not tell
// where it ends.
DEB_EXPORT void UxoDebuggerSetSpecialExecution(int mode, int count, const special_exec_entry* entries);
DEB_EXPORT void UxoDebuggerEnableStatusSpecialExecution();
DEB_EXPORT void UxoDebuggerDisableStatusSpecialExecution();
DEB_EXPORT int UxoDebuggerGetStatusSpecialExecution();
DEB_EXPORT void UxoDebuggerEnableCallbackStatus_tif_rep_brk();
DEB_EXPORT void UxoDebuggerDisableCallbackStatus_tif_rep_brk();
DEB_EXPORT int UxoDebuggerGetCallbackStatus_tif_rep_brk();
DEB_EXPORT void UxoDebuggerEnableRegisterRefreshBeforeCallback_tif_rep_brk();
DEB_EXPORT void UxoDebuggerDisableRegisterRefreshBeforeCallback_tif_rep_brk();
DEB_EXPORT int UxoDebuggerGetRegisterRefreshStatusBeforeCallback_tif_rep_brk();
DEB_EXPORT void UxoDebuggerSetCallbackReport_EventPacket(void* a, void* b);
DEB_EXPORT void UxoDebuggerEnableCallbackStatus_EventPacket();
DEB_EXPORT void UxoDebuggerDisableCallbackStatus_EventPacket();
DEB_EXPORT int UxoDebuggerGetCallbackStatus_EventPacket();

// The target-interface calls of the real-time kernel's awareness module:
// 0 or a negative code of their own. Lists and break specifications are
// laid out by the caller; a client is its module's handle.
DEB_EXPORT int32_t UxoDebugger_tif_alc_mbh(void** out, int32_t size, int32_t unused);
// Takes the block itself and not the address of the pointer, so the caller's pointer keeps its old
// value after the call.
DEB_EXPORT int32_t UxoDebugger_tif_fre_mbh(void* block, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_alc_mbt(void* a, int32_t b, int32_t c);
DEB_EXPORT int32_t UxoDebugger_tif_fre_mbt(void* a, int32_t b);
DEB_EXPORT int32_t UxoDebugger_tif_get_mem(void* buffer, uint32_t address, uint32_t size, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_set_mem(const char* buffer, uint32_t address, uint32_t size, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_get_bls(void* buffer, const void* list, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_set_bls(const void* buffer, const void* list, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_get_reg(char* buffer, const void* list, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_set_reg(const char* buffer, const void* list, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_sta_tgt(uint32_t address, int32_t mode);
DEB_EXPORT int32_t UxoDebugger_tif_stp_tgt(int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_cnt_tgt(int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_brk_tgt(int32_t unused);
// The unused argument stands first here, while most neighbouring calls have it last; leaving it
// out would move spec and attributes one place.
DEB_EXPORT int32_t UxoDebugger_tif_set_brk(int32_t unused, const void* spec, int32_t attributes);
DEB_EXPORT int32_t UxoDebugger_tif_del_brk(int32_t id, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_ref_sym(uint32_t* out, const char* name, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_rrf_sym(char* buffer, uint32_t size, uint32_t address, int32_t unused);
DEB_EXPORT int32_t UxoDebugger_tif_set_log(void* a, void* b, void* c);
DEB_EXPORT int32_t UxoDebugger_tif_del_log(void* a, void* b);
DEB_EXPORT int32_t UxoDebugger_tif_sta_log(void* a, void* b);
DEB_EXPORT int32_t UxoDebugger_tif_stp_log(void* a, void* b);
DEB_EXPORT int32_t UxoDebugger_tif_get_log(void* a, void* b, void* c);
DEB_EXPORT int32_t UxoDebugger_tif_set_pol(void* a, void* b, void* c, void* d, void* e);
DEB_EXPORT int32_t UxoDebugger_tif_del_pol(void* a, void* b);
// The report function is given by its name together with the client's module handle, and not as a
// function pointer. The four calls differ only in the report they set, while the event packet's
// call above takes two untyped pointers.
DEB_EXPORT void UxoDebuggerSetCallbackReport_tif_rep_brk(void* client, const char* name);
DEB_EXPORT void UxoDebuggerSetCallbackReport_tif_rep_pol(void* client, const char* name);
DEB_EXPORT void UxoDebuggerSetCallbackReport_tif_rep_cal(void* client, const char* name);
DEB_EXPORT void UxoDebuggerSetCallbackReport_tif_rep_log(void* client, const char* name);
