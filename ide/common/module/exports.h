// The exports of UxCmn.so: plain C functions found by name (dlsym) by the
// host and the other modules. The module interface, the module list and
// the broadcasts, the entry-table forwarders (frame_exports.cpp,
// debugger_exports.cpp), the command runner, the bars, pages and output
// window, the backup files and the help lookup, the editor documents'
// calls (editor_exports.cpp; the find's answer "nothing there" until the
// find dialogs come). exports.map lists them for the linker.
#pragma once

#include <cstdint>

#include "ide/shared/host_records.h"

#define CMN_EXPORT extern "C" __attribute__((visibility("default")))

namespace cmn {
struct EditorInfo;
}

// The module interface.
CMN_EXPORT void InitDLL(void* common, const char* series, uint16_t language);
CMN_EXPORT int InitInstance();
CMN_EXPORT void ReadyForInitInstance();
CMN_EXPORT void SetStatusbar(void* bar, int p1250, int p1251, int p1252, int p1253, int p1254, int p1256);
CMN_EXPORT void SetCustomizeMenu();
CMN_EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void* handler_info);
CMN_EXPORT int PreTranslateMessage(const ide::HostMessage* message);
CMN_EXPORT void RecalcLayout(int notify);
CMN_EXPORT int OnCopyData(uintptr_t sender, const ide::CopyData* data);
CMN_EXPORT void GetMessageString(unsigned id, char* text, int size);
CMN_EXPORT void GetDLLVersion(int* a, int* b, int* c, int* d);
CMN_EXPORT int GetAboutMsgCount();
CMN_EXPORT void GetAboutMsg(int index, char* text);
CMN_EXPORT void AddMenuItem(int kind, void* list_box);
CMN_EXPORT int CanCloseModule();
CMN_EXPORT void OnClose();
CMN_EXPORT void UpdateManagerInfo(int event);
CMN_EXPORT void UpdateDebuggerInfo(int kind, intptr_t value);
CMN_EXPORT void UpdateActiveUxoEdWindow(const char* path);
CMN_EXPORT void UpdateMcuPort(int a, int b, int c, intptr_t d);
CMN_EXPORT int ExitInstance();
CMN_EXPORT void ExitDLL();

// The module list and shared state.
CMN_EXPORT void UviCmnSetDLLCount(int count);
CMN_EXPORT void UviCmnSetDLLInstance(int slot, void* module);
CMN_EXPORT int UviCmnGetDLLCount();
CMN_EXPORT void* UviCmnGetDLLInstance(int slot);
CMN_EXPORT void* CmnGetInstanceHandle();
CMN_EXPORT void* CmnGetResourceHandle();
CMN_EXPORT int UviCmnGetMeridaxRootRegistry(char* buffer, int size, int family_only);
CMN_EXPORT void UviCmnSetDebuggerMode(int mode);
CMN_EXPORT int UviCmnIsDebuggerMode();

// Broadcasts to every module.
CMN_EXPORT void UviCmnUpdateManagerInfo(int event);
CMN_EXPORT void UviCmnUpdateDebuggerInfo(int kind, intptr_t value);
CMN_EXPORT void UviCmnUpdateMcuPort(int a, int b, int c, intptr_t d);
CMN_EXPORT void UviCmnUpdateTimeout(int value);
CMN_EXPORT void UviCmnOnMDIActivate(int activate, void* activated, void* deactivated);
CMN_EXPORT void UviCmnUpdateBuildInfo(int kind, char* buffer, int size);

// The entry tables.
CMN_EXPORT void UviCmnSetMainEntry(void* const* frame, void* const* debugger);

// The command runner.
CMN_EXPORT int UviCmnExecCommand(const char* command, int show);
CMN_EXPORT int UviCmnExecRedirectFile(const char* command, const char* file);
CMN_EXPORT int UviCmnStopCommand();
CMN_EXPORT int UviCmnSetEnvironmentVariable(const char* name, const char* value);
CMN_EXPORT int UviCmnGetEnvironmentVariable(const char* name, char* buffer, int size);

// The manager's build commands through the manager binder.
CMN_EXPORT int UviCmnBuild();
CMN_EXPORT int UviCmnMake();
CMN_EXPORT int UviCmnCompile();
CMN_EXPORT int UviCmnCoaAnalyze(int value);
CMN_EXPORT void UviCmnAbort();

// The bars and the pages.
CMN_EXPORT intptr_t UviCmnCreateDockingBar(intptr_t main_window);
CMN_EXPORT int UviCmnDockAddPage(void* page, void* image, const char* title, uint32_t mask);
CMN_EXPORT int UviCmnDockRemovePage(unsigned id);
CMN_EXPORT int UviCmnDockRemovePage2(void* page);
CMN_EXPORT int UviCmnDockActivePage(void* page);
CMN_EXPORT void* UviCmnGetPageParent();
CMN_EXPORT void UviCmnSetManPageWnd(void* page);
CMN_EXPORT void UviCmnPrjViewstate();
CMN_EXPORT int UviCmnCheckPrjViewstate();
CMN_EXPORT void UviCmnOutputViewstate();
CMN_EXPORT int UviCmnCheckOutputViewstate();
CMN_EXPORT void* UviCmnGetCommonToolBar();
CMN_EXPORT void* UviCmnGetBookMarkToolBar();
CMN_EXPORT void UviCmnFindTool();

// The output window.
CMN_EXPORT int UviCmnDisplayString(const char* text, int clear);
CMN_EXPORT int UviCmnDisplayColorString(const char* text, uint32_t colour);
CMN_EXPORT const char* UviCmnGetSelectString();
CMN_EXPORT const char* UviCmnGetSelectAllString(int select);
CMN_EXPORT const char* UviCmnGetCurrentLineString();
CMN_EXPORT int UviCmnOutputSearchTopErrorLine();
CMN_EXPORT int UviCmnOutputSearchNextErrorLine();
CMN_EXPORT int UviCmnOutputSearchPreviewErrorLine();
CMN_EXPORT int UviCmnOutputSearchBottomErrorLine();
CMN_EXPORT int UviCmnOutputIsFocus();
CMN_EXPORT void UviCmnInitExec();

// Backup files.
CMN_EXPORT int UviCmnCreateBackupFile(const char* key, const char* path);
CMN_EXPORT int UviCmnRemoveBackupFile(const char* key);
CMN_EXPORT int UviCmnCheckBackupFile(const char* key);
CMN_EXPORT int UviCmnRecoverBackupFile(const char* key);
CMN_EXPORT int UviCmnGetInfBackupFile(int* index, char* key, char* file, char* backup);

// The user tools' list as loaded, for the console host: the size the
// text needs (its NUL counted); copied when the buffer holds it.
CMN_EXPORT int CmnGetToolsListing(char* buffer, int size);

// Help files.
CMN_EXPORT int UviCmnGetHelpPathname(const char* module_path, char* name);

// The editor documents' and the find's calls (editor_exports.cpp).
CMN_EXPORT const char* UviCmnGetActiveFilename();
CMN_EXPORT int UviCmnOpenFile(const char* path);
CMN_EXPORT int UviCmnOpenFileLine(const char* path, int line);
CMN_EXPORT int UviCmnOpenFileDialog();
CMN_EXPORT void UviCmnMenuFileNewDlg();
CMN_EXPORT int UviCmnUxoEdGetSelection(char* buffer);
CMN_EXPORT int UviCmnFileNew();
CMN_EXPORT intptr_t UviCmnFileSave();
CMN_EXPORT intptr_t UviCmnFileSaveAs();
CMN_EXPORT intptr_t UviCmnFileSaveAll();
CMN_EXPORT int UviCmnFileSaveAllAskMode(int mode);
CMN_EXPORT void UviCmnFilePrint();
CMN_EXPORT void UviCmnEditCut();
CMN_EXPORT void UviCmnEditCopy();
CMN_EXPORT void UviCmnEditPaste();
CMN_EXPORT void UviCmnEditDelete();
CMN_EXPORT int UviCmnEditUndo();
CMN_EXPORT int UviCmnEditUndoSts();
CMN_EXPORT int UviCmnEditRedo();
CMN_EXPORT int UviCmnEditRedoSts();
CMN_EXPORT int UviCmnEditAllUndo();
CMN_EXPORT int UviCmnEditAllRedo();
CMN_EXPORT void UviCmnEditSelectAll();
CMN_EXPORT void* UviCmnGetActiveUxoEdDocument();
CMN_EXPORT intptr_t UviCmnGetFirstUxoEdDocument();
CMN_EXPORT void* UviCmnGetNextUxoEdDocument(intptr_t* position);
CMN_EXPORT void UviCmnUxoEdJumpLine();
CMN_EXPORT void UviCmnUxoEdFind();
CMN_EXPORT void UviCmnUxoEdReplace();
CMN_EXPORT void UviCmnUxoEdFindFile();
CMN_EXPORT void UviCmnProperty();
CMN_EXPORT void UviCmnSetEucCode(int euc);
CMN_EXPORT void UviCmnViewFont();
CMN_EXPORT int UviCmnEditFindText(int direction, int do_it);
CMN_EXPORT int UviCmnEditBookMarkSet(int do_it);
CMN_EXPORT int UviCmnEditBookMarkCurNext(int forward, int do_it);
CMN_EXPORT int UviCmnEditBookMarkNext(int forward, int do_it);
CMN_EXPORT int UviCmnEditBookMarkCurAllClear(int do_it);
CMN_EXPORT int UviCmnEditBookMarkAllClear(int do_it);
// The common module's answers to the find and bookmark requests.
CMN_EXPORT void SetFindStartPos(int value);
CMN_EXPORT void SetFindWord(int value);
CMN_EXPORT void SetFindReg(int value);
CMN_EXPORT void SetFindAmbig(int value);
CMN_EXPORT int EditFindText(const char* text, int focus_only, int forward, int match_case);
CMN_EXPORT int EditBookMark(int open);
CMN_EXPORT int EditBookMarkSet(int focus_only, int do_it);
CMN_EXPORT int EditBookMarkCurNext(int focus_only, int forward, int do_it);
CMN_EXPORT int EditBookMarkCurAllClear(int focus_only, int do_it);

// The entry-table forwarders (frame_exports.cpp, debugger_exports.cpp).
CMN_EXPORT void UviFrmGetVersion(int* major, int* minor);
CMN_EXPORT int UviFrmGetDebugMode();
CMN_EXPORT int UviFrmOpenSourceFile(const char* path, int line);
CMN_EXPORT void UviFrmGetAppInfo(char* buffer);
CMN_EXPORT int UviFrmGetKindOfDebugger();
CMN_EXPORT int UviFrmGetKindOfChip();
CMN_EXPORT int UviFrmGetIdeClassName(char* buffer, int size);
CMN_EXPORT int UviFrmGetDefineKeyString(int command, char* buffer);
CMN_EXPORT void UviFrmExecEntry(const char* name);
CMN_EXPORT void UviFrmEnableMonitoring(int enable);
CMN_EXPORT void UviFrmUpdateTitle();
CMN_EXPORT int UviFrmOpenProject();
CMN_EXPORT int UviFrmGetFindHistoryString(int index, char* buffer, int size);
CMN_EXPORT int UviFrmGetFindHistoryDirectory(int index, char* buffer, int size);
CMN_EXPORT int UviFrmGetFindHistoryFileType(int index, char* buffer, int size);
CMN_EXPORT void UviFrmAddFindHistoryString(const char* text);
CMN_EXPORT void UviFrmAddFindHistoryDirectory(const char* text);
CMN_EXPORT void UviFrmAddFindHistoryFileType(const char* text);
CMN_EXPORT void UviFrmJumpFindFnc();
CMN_EXPORT void UviFrmSetupToolbar(void* first, void* second);
CMN_EXPORT int UviFrmFuncNameToMsg(const char* name);
CMN_EXPORT void UviFrmSendMsg(int command);
CMN_EXPORT void UviDebGetVersion(int* major, int* minor);
CMN_EXPORT int UviDebOpenSourceWindow(const char* path, int line);
CMN_EXPORT int UviDebExecCommand(const char* command);
CMN_EXPORT int UviDebInitEvent();
CMN_EXPORT int UviDebIsExecuting();
CMN_EXPORT uint16_t UviDebSetMemory(uint32_t address, intptr_t value, unsigned size);
CMN_EXPORT uint16_t UviDebGetMemory(uint32_t address, int* value, unsigned size);

// The editor documents.
CMN_EXPORT void* UviCmnGetActiveUxoEdView();
CMN_EXPORT void* UviCmnFindFilenameToDocTemplate(const char* path);
CMN_EXPORT intptr_t UviCmnGetFirstEditState();
CMN_EXPORT const char* UviCmnGetNextEditState(intptr_t* position);
CMN_EXPORT void UviCmnAddToRecentFileList(const char* path);
CMN_EXPORT int UviCmnDispErr(const char* path, int line);
CMN_EXPORT int UviCmnResetErr(const char* path);
CMN_EXPORT int UviCmnGetUxoEdInfo(void* doc, cmn::EditorInfo* info);
CMN_EXPORT int UviCmnGetCurrentUxoEdInfo(cmn::EditorInfo* info);
CMN_EXPORT void UviCmnUpdateFile(const char* path, void* doc);
CMN_EXPORT void UviCmnSaveCompileTargetFile(const char* path);
CMN_EXPORT int UviCmnCanSaveFile(const char* path);
CMN_EXPORT void UviCmnEndExec();
CMN_EXPORT int GetWindowFont(int* index, char* name, char* face, int* size, int* flags, int* id, char* default_face,
                             int* default_size);
CMN_EXPORT void SetWindowFont(int unused, const char* face, int points, int id);
// The console host's.
CMN_EXPORT int CmnTypeText(const char* text);
CMN_EXPORT int CmnCloseActiveDocument();
CMN_EXPORT int CmnGetBookmarkListing(char* buffer, int size);
CMN_EXPORT int CmnGetEditorSettingsListing(char* buffer, int size);
