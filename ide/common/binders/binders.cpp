#include "ide/common/binders/binders.h"

#include <iterator>
#include <memory>

#include "ide/common/editor/find_files_dialog.h"
#include "platform/shared_library.h"

namespace cmn {
namespace {

// In the order of CUviManWrap's entries.
inline constexpr const char* kManagerNames[] = {
    "UviManDLLIsExternalEditor", "UviManDLLOpenExternalEditor", "UviManDLLAddMember", "UviManDLLErrScan",
    "UviManBuild", "UviManCoaAnalyze", "UviManMake", "UviManCompile", "UviManAbort", "UviManGetFirstEditState",
    "UviManGetNextEditState", "UviManDLLGetProjectDir", "UviManDLLCheckExecute",
    "UviManDLLCheckDbgStartupCloseEditor",
};
enum ManagerEntry : size_t {
  kIsExternalEditor, kOpenExternalEditor, kAddMember, kErrScan, kBuild, kCoaAnalyze, kMake, kCompile, kAbort,
  kFirstEditState, kNextEditState, kProjectDir, kCheckExecute, kCloseEditorAtDebug, kManagerEntryCount
};
static_assert(std::size(kManagerNames) == kManagerEntryCount);

void* lookup(void* module, const char* name) { return module ? plat::library_symbol(module, name) : nullptr; }

template <typename F>
F as(void* p) {
  return reinterpret_cast<F>(p);
}

std::unique_ptr<CUviManWrap> g_manager;
std::unique_ptr<CUviDebWrap> g_debugger;

}  // namespace

CUviManWrap::CUviManWrap(void* manager) {
  static_assert(sizeof(entries_) / sizeof(entries_[0]) == kManagerEntryCount);
  for (size_t i = 0; i < kManagerEntryCount; ++i) entries_[i] = lookup(manager, kManagerNames[i]);
}

int CUviManWrap::DLLIsExternalEditor() const {
  auto f = as<int (*)()>(entries_[kIsExternalEditor]);
  return f ? f() : 0;
}
void CUviManWrap::DLLOpenExternalEditor(const char* path, int line) const {
  if (auto f = as<void (*)(const char*, int)>(entries_[kOpenExternalEditor])) f(path, line);
}
void* CUviManWrap::DLLAddMember(const char* path, int a, int b) const {
  auto f = as<void* (*)(const char*, int, int)>(entries_[kAddMember]);
  return f ? f(path, a, b) : nullptr;
}
int CUviManWrap::DLLErrScan(const char* line, ide::ErrorScanRecord* record) const {
  auto f = as<ide::ErrorScanFn>(entries_[kErrScan]);
  return f ? f(line, record) : 0;
}
bool CUviManWrap::has_error_scan() const { return entries_[kErrScan] != nullptr; }
int CUviManWrap::Build() const {
  auto f = as<int (*)()>(entries_[kBuild]);
  return f ? f() : -1;
}
int CUviManWrap::CoaAnalyze(int value) const {
  auto f = as<int (*)(int)>(entries_[kCoaAnalyze]);
  return f ? f(value) : -1;
}
int CUviManWrap::Make() const {
  auto f = as<int (*)()>(entries_[kMake]);
  return f ? f() : -1;
}
int CUviManWrap::Compile() const {
  auto f = as<int (*)()>(entries_[kCompile]);
  return f ? f() : -1;
}
void CUviManWrap::Abort() const {
  if (auto f = as<void (*)()>(entries_[kAbort])) f();
}
intptr_t CUviManWrap::GetFirstEditState() const {
  auto f = as<intptr_t (*)()>(entries_[kFirstEditState]);
  return f ? f() : 0;
}
const char* CUviManWrap::GetNextEditState(intptr_t* position) const {
  auto f = as<const char* (*)(intptr_t*)>(entries_[kNextEditState]);
  return f ? f(position) : nullptr;
}
int CUviManWrap::DLLGetProjectDir(char* buffer, int size) const {
  auto f = as<int (*)(char*, int)>(entries_[kProjectDir]);
  return f ? f(buffer, size) : 0;
}
int CUviManWrap::DLLCheckExecute() const {
  auto f = as<int (*)()>(entries_[kCheckExecute]);
  return f ? f() : 0;
}
int CUviManWrap::DLLCheckDbgStartupCloseEditor() const {
  auto f = as<int (*)()>(entries_[kCloseEditorAtDebug]);
  return f ? f() : 0;
}

CUviDebWrap::CUviDebWrap(void* debugger, void* common) {
  void* module = debugger;
  if (!lookup(debugger, "UviDebGetVersion") && common) {
    module = common;
    uses_common_ = true;
  }
  open_ = lookup(module, "UviDebOpenSourceWindow");
  selection_ = lookup(module, "UxDebGetSelection");
}

int CUviDebWrap::OpenSourceWindow(const char* path, int line) const {
  auto f = as<int (*)(const char*, int)>(open_);
  return f ? f(path, line) : -1;
}

int CUviDebWrap::GetSelection(char* buffer) const {
  auto f = as<int (*)(char*)>(selection_);
  return f ? f(buffer) : 0;
}

CUviManWrap* manager_binder() { return g_manager.get(); }
CUviDebWrap* debugger_binder() { return g_debugger.get(); }

void make_binders(void* manager, void* debugger, void* common) {
  g_manager = std::make_unique<CUviManWrap>(manager);
  g_debugger = std::make_unique<CUviDebWrap>(debugger, common);
}

void delete_binders() {
  g_manager.reset();
  g_debugger.reset();
}

int man_error_scan(const std::string& line, ide::ErrorScanRecord& record) {
  if (g_manager && g_manager->has_error_scan()) return g_manager->DLLErrScan(line.c_str(), &record);
  // Without the manager's patterns the module still knows its own find in
  // files' hit lines, so a double click on one opens the file.
  static std::string file;
  int32_t number = 0;
  if (!g_manager || !FindFilesDialog::ParseHitLine(line, file, number)) return 0;
  record.file = file.c_str();
  record.line = number;
  record.keyword = "";
  return ide::kScanFile | ide::kScanLine;
}

int man_is_external_editor() { return g_manager ? g_manager->DLLIsExternalEditor() : 0; }

}  // namespace cmn
