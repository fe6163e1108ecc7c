// The binders of the IDE's common module and of its project manager:
// each module's exports looked up once by name (dlopen handles), with
// the names a module lacks listed in resolution order, and one guarded
// call function per export the debugger calls, answering a fixed value
// while the export or the binder is missing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ExportName {
  std::string_view name;
  int arguments;  // 32-bit words
};

class NamedExportBinder {
 public:
  NamedExportBinder(void* module, std::span<const ExportName> names);
  void* entry(size_t position) const { return entries_[position]; }
  const std::vector<std::string>& missing_names() const { return missing_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<void*> entries_;
  std::vector<std::string> missing_;
};

inline constexpr size_t kCommonExportCount = 63;
inline constexpr size_t kManagerExportCount = 57;
std::span<const ExportName> common_export_names();
std::span<const ExportName> manager_export_names();

class CUxCmnFuncWrap : public NamedExportBinder {
 public:
  explicit CUxCmnFuncWrap(void* common_module);
};
class CUxManFuncWrap : public NamedExportBinder {
 public:
  explicit CUxManFuncWrap(void* manager_module);
};

// The common module's handle, as InitDLL received it (null until then).
void DebSetCommonInstance(void* module);
void* DebGetCommonInstance();

void DebCreateCmnFuncWrap();
void DebDeleteCmnFuncWrap();
int DebIsCmnFuncWrapComplete();
CUxCmnFuncWrap* DebGetCmnFuncWrap();

// The manager's handle, asked of the common module (UviCmnGetDLLInstance
// with the manager's slot 1); null, with message 6403 shown, when the
// common module cannot tell.
void* DebGetManagerInstance();
void DebCreateManFuncWrap();
void DebDeleteManFuncWrap();
int DebIsManFuncWrapComplete();
CUxManFuncWrap* DebGetManFuncWrap();

// The common module's services the debugger calls.
void CallUviCmnUpdateDebuggerInfo(int32_t kind, const void* data);
int32_t CallUviCmnCreateBackupFile(const char* tag, const char* path);
int32_t CallUviCmnRemoveBackupFile(const char* tag);
int32_t CallUviCmnCheckBackupFile(const char* tag);
void CallUviCmnUpdateMcuPort(int32_t port, int32_t kind, int32_t width, const uint32_t* value);
void CallUviCmnUpdateTimeout(int32_t timer);
void CallUviFrmEnableMonitoring(int32_t on);
// Runs the IDE's entry of the name (CMD ENTRY); nothing without one.
void CallUviFrmExecEntry(const char* name);
// Non-zero with the key text of the command (the host's buffer of 256
// bytes); 0 when no key is assigned to it or the host cannot tell.
int32_t CallUviFrmGetDefineKeyString(int32_t id, char* text);
void CallUviCmnDisplayString(const char* text, int32_t flag);
// The project bar's pages: the page is the debugger's page model; -1 when
// the host has no bar.
int32_t CallUviCmnDockAddPage(void* page, void* bitmap, const char* title, uint32_t transparent);
int32_t CallUviCmnDockRemovePage2(void* page);
int32_t CallUviCmnDockActivePage(void* page);
// The selections of the IDE's output window and active editor.
int32_t CallUviCmnOutputIsFocus();
std::string CallUviCmnGetSelectString();
void* CallUviCmnGetActiveUxoEdDocument();
std::string CallUviCmnUxoEdGetSelection();
int32_t CallUviCmnOpenFileLine(const char* path, int32_t line);
// -1 when the user opened no project (or the host cannot ask).
int32_t CallUviFrmOpenProject();

// The project manager's services the debugger calls.
int32_t CallUviManDLLGetDebsupfile(char* buffer, int32_t size);
int32_t CallUviManSetDebsupfile(const char* path);
void CallUviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask);
int32_t CallUviManDLLGetTargetFilename(char* buffer, int32_t size);
int32_t CallUviManDLLGetMCUType(char* buffer, int32_t size);
int32_t CallUviManDLLConvertsupfile(const char* path);
int32_t CallUviManDLLChecksupfile(const char* path);
int32_t CallUviManGetDebModePin();
int32_t CallUviManDLLCheckExecute();
int32_t CallUviManDLLGetFileType(const char* path);
// The active project's name and directory by the buffer rule; with size 0
// the name's length, so non-zero means a project is open.
int32_t CallUviManDLLGetProject(char* buffer, int32_t size);
int32_t CallUviManGetProjectDir(char* buffer, int32_t size);
// The set-up file the user chose for the project (the buffer rule; 0 when
// none was chosen).
int32_t CallUviManDLLSelectDebsupfile(char* buffer, int32_t size);
// What a reset does about the boot ROM: 0 runs it, 2 does not, 1 asks.
int32_t CallUviManDLLGetBootRomMode();
void CallUviManDLLSetBootRomMode(int32_t mode);
int32_t CallUviManPrjPageIsFocus();
// Hands the manager's project page a request of the kind (1: dump it).
int32_t CallUviManHideFunction(int32_t kind, int32_t unused);
int32_t CallUviManDLLIsDebugProject();
// The project's alias file, and the tool data of a tool by name and code
// (the debugger's options: "" and 5), by the buffer rule.
int32_t CallUviManDLLGetAliasfile(char* buffer, int32_t size);
int32_t CallUviManDLLGetToolData(const char* tool, int32_t code, char* buffer, int32_t size);
// Non-zero with item `item` of the project's chip information in the
// buffer (ide/shared/manager_exports.h); 0 with the buffer empty when the
// project has none or the manager cannot tell.
int32_t CallUviManGetChipInfo(int32_t item, char* buffer);
// Non-zero with the text of item `index` of the chip's run information,
// 0 when the project has none or the item is empty.
int32_t CallUviManDLLGetCPURunInfo(int32_t index, char* buffer);
// The family's value `which` (1: the interrupt count) written into the
// word; the word is left as it is when the manager cannot tell.
void CallUviManGetFamilyInfo(int32_t which, int32_t* value);
// The project's boot-ROM folders, absolute; false without a project or a
// manager that keeps none.
bool CallUviManDLLGetBootROMPathList(std::vector<std::string>* folders);
// 0 when the CPU-information files are older than the manager needs.
int32_t CallUviManDLLCheckCPUInfoVersion(int32_t which);
