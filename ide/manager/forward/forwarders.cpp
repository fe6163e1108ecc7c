#include "ide/manager/forward/forwarders.h"

#include <string>

#include "ide/manager/forward/dll_func_wrap.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

inline constexpr uint32_t kMsgNoRtos = 8021, kMsgOldModule = 8020, kMsgOldProgram = 8019;

void report_missing(const ManBoundFunction& f) {
  switch (f.report) {
    case ManMissingReport::kNone: return;
    case ManMissingReport::kNoRtos: ManMessageBox(kMsgNoRtos, {}, {}, 0, kManBoxOk); return;
    case ManMissingReport::kOldModule:
      ManMessageBox(kMsgOldModule, {}, std::string("(") + f.name + ")", 0, kManBoxOk);
      return;
    case ManMissingReport::kOldProgram:
      ManMessageBox(kMsgOldProgram, {}, std::string("(") + f.name + ")", 0, kManBoxOk);
      return;
  }
}

// The address of entry I, or null after the entry's report when it was
// not found or the OS configurator it needs offers nothing.
template <size_t I>
void* bound() {
  static_assert(I < kManBoundFunctions.size(), "a name the table lacks");
  const ManBoundFunction& f = kManBoundFunctions[I];
  const CDLLFuncWrap* table = ManGetDLLFuncWrap();
  void* address = table != nullptr ? table->address(I) : nullptr;
  if (address != nullptr && f.guarded && !ManRcfProjectTypeAvailable()) address = nullptr;
  if (address == nullptr) report_missing(f);
  return address;
}

template <typename>
struct Result;
template <typename R, typename... P>
struct Result<R(P...)> {
  using type = R;
};

template <size_t I, typename Sig, typename... A>
typename Result<Sig>::type call(typename Result<Sig>::type fallback, A... args) {
  void* f = bound<I>();
  if (f == nullptr) return fallback;
  return reinterpret_cast<Sig*>(f)(args...);
}
template <size_t I, typename Sig, typename... A>
void call_void(A... args) {
  if (void* f = bound<I>()) reinterpret_cast<Sig*>(f)(args...);
}

// The command runner refuses every later step of a build the user
// aborted; a command outside a build (a tool, the version query) runs.
bool build_aborted() {
  CManSettings* s = ManGetSettings();
  return s != nullptr && s->builder().GetAbortFlag() && s->builder().GetRunningOperation() != kManOpNone;
}

}  // namespace

void ManRcfOpenRcfFile(const char* path) { call_void<ManBoundIndex("UviRcfOpenRcfFile"), void(const char*)>(path); }
intptr_t ManRcfGetFirstFilename(int32_t kind) {
  return call<ManBoundIndex("UviRcfGetFirstFilename"), intptr_t(int32_t)>(0, kind);
}
int ManRcfGetNextFilename(int32_t kind, intptr_t* position, char* buffer, int size) {
  return call<ManBoundIndex("UviRcfGetNextFilename"), int(int32_t, intptr_t*, char*, int)>(0, kind, position, buffer, size);
}
int ManRcfSetSelectConfigFile(const char* path) { return call<ManBoundIndex("UviRcfSetSelectConfigFile"), int(const char*)>(0, path); }
int ManRcfGetKernelOption(int32_t value) {
  // The configurator's call answers nothing.
  void* f = bound<ManBoundIndex("UviRcfGetKernelOption")>();
  if (f != nullptr) reinterpret_cast<void (*)(int32_t)>(f)(value);
  return 0;
}
void ManRcfInitCMObject() { call_void<ManBoundIndex("UviRcfInitCMObject"), void()>(); }
void ManRcfGetMakeHeaderCommandLine(char* command, int command_size, char* display, int display_size, char* title,
                                    int title_size, int32_t force) {
  call_void<ManBoundIndex("UviRcfGetMakeHeaderCommandLine"), void(char*, int, char*, int, char*, int, int32_t)>(command, command_size, display, display_size, title, title_size, force);
}
void ManRcfGetExecuteCommandLine(char* command, int command_size, char* display, int display_size, char* title,
                                 int title_size, int32_t compiled, int32_t force) {
  call_void<ManBoundIndex("UviRcfGetExecuteCommandLine"), void(char*, int, char*, int, char*, int, int32_t, int32_t)>(command, command_size, display, display_size, title, title_size, compiled, force);
}
int ManRcfGetConfigFile(char* buffer, int size) { return call<ManBoundIndex("UviRcfGetConfigFile"), int(char*, int)>(0, buffer, size); }
void ManRcfOpenConfigPage(const char* path) { call_void<ManBoundIndex("UviRcfOpenConfigPage"), void(const char*)>(path); }
int ManRcfAddProjectType(int32_t* word, char* buffer, int size) {
  return call<ManBoundIndex("UviRcfAddProjectType"), int(int32_t*, char*, int)>(0, word, buffer, size);
}
intptr_t ManRcfGetFirstKernelHeaderFilename() { return call<ManBoundIndex("UviRcfGetFirstKernelHeaderFilename"), intptr_t()>(0); }
int ManRcfGetNextKernelHeaderFilename(intptr_t* position, char* buffer, int size, const char* base) {
  return call<ManBoundIndex("UviRcfGetNextKernelHeaderFilename"), int(intptr_t*, char*, int, const char*)>(0, position, buffer, size, base);
}

int ManCmnDisplayString(const char* text, int clear) { return call<ManBoundIndex("UviCmnDisplayString"), int(const char*, int)>(0, text, clear); }
const char* ManCmnGetSelectString() { return call<ManBoundIndex("UviCmnGetSelectString"), const char*()>(nullptr); }
const char* ManCmnGetCurrentLineString() { return call<ManBoundIndex("UviCmnGetCurrentLineString"), const char*()>(nullptr); }
const char* ManCmnGetActiveFilename() { return call<ManBoundIndex("UviCmnGetActiveFilename"), const char*()>(nullptr); }
int ManCmnOpenFile(const char* path) { return call<ManBoundIndex("UviCmnOpenFile"), int(const char*)>(0, path); }
intptr_t ManCmnFileSaveAll() { return call<ManBoundIndex("UviCmnFileSaveAll"), intptr_t()>(0); }
int ManCmnFileSaveAllAskMode(int mode) { return call<ManBoundIndex("UviCmnFileSaveAllAskMode"), int(int)>(0, mode); }
void ManCmnSaveCompileTargetFile(const char* path) { call_void<ManBoundIndex("UviCmnSaveCompileTargetFile"), void(const char*)>(path); }
intptr_t ManCmnGetFirstEditState() { return call<ManBoundIndex("UviCmnGetFirstEditState"), intptr_t()>(0); }
const char* ManCmnGetNextEditState(intptr_t* position) {
  return call<ManBoundIndex("UviCmnGetNextEditState"), const char*(intptr_t*)>(nullptr, position);
}
int ManCmnExecCommand(const char* command, int show) {
  void* f = bound<ManBoundIndex("UviCmnExecCommand")>();
  if (f == nullptr || build_aborted()) return -1;
  return reinterpret_cast<int (*)(const char*, int)>(f)(command, show);
}
int ManCmnStopCommand() { return call<ManBoundIndex("UviCmnStopCommand"), int()>(0); }
void* ManCmnGetDLLInstance(int slot) { return call<ManBoundIndex("UviCmnGetDLLInstance"), void*(int)>(nullptr, slot); }
void ManCmnUpdateManagerInfo(int event) { call_void<ManBoundIndex("UviCmnUpdateManagerInfo"), void(int)>(event); }
void ManCmnUpdateBuildInfo(int kind, char* buffer, int size) {
  call_void<ManBoundIndex("UviCmnUpdateBuildInfo"), void(int, char*, int)>(kind, buffer, size);
}
int ManCmnDockAddPage(void* page, void* image, const char* title, uint32_t mask) {
  return call<ManBoundIndex("UviCmnDockAddPage"), int(void*, void*, const char*, uint32_t)>(0, page, image, title, mask);
}
int ManCmnDockRemovePage(unsigned id) { return call<ManBoundIndex("UviCmnDockRemovePage"), int(unsigned)>(0, id); }
void* ManCmnGetPageParent() { return call<ManBoundIndex("UviCmnGetPageParent"), void*()>(nullptr); }
int ManCmnDockActivePage(void* page) {
  void* f = bound<ManBoundIndex("UviCmnDockActivePage")>();
  if (f != nullptr) reinterpret_cast<int (*)(void*)>(f)(page);
  return 0;
}
int ManCmnCompile() { return call<ManBoundIndex("UviCmnCompile"), int()>(-1); }
int ManCmnMake() { return call<ManBoundIndex("UviCmnMake"), int()>(-1); }
int ManCmnBuild() { return call<ManBoundIndex("UviCmnBuild"), int()>(-1); }
void ManCmnAbort() { call_void<ManBoundIndex("UviCmnAbort"), void()>(); }
void ManCmnUpdateFile(const char* path, void* document) {
  call_void<ManBoundIndex("UviCmnUpdateFile"), void(const char*, void*)>(path, document);
}
void ManCmnRefreshFile(const char* path, const char* new_path) {
  call_void<ManBoundIndex("UviCmnRefreshFile"), void(const char*, const char*)>(path, new_path);
}
int ManCmnExecRedirectFile(const char* command, const char* file) {
  void* f = bound<ManBoundIndex("UviCmnExecRedirectFile")>();
  if (f == nullptr || build_aborted()) return -1;
  return reinterpret_cast<int (*)(const char*, const char*)>(f)(command, file);
}
int ManCmnCanSaveFile(const char* path) { return call<ManBoundIndex("UviCmnCanSaveFile"), int(const char*)>(0, path); }
void ManCmnSetManPageWnd(void* page) { call_void<ManBoundIndex("UviCmnSetManPageWnd"), void(void*)>(page); }
int ManCmnGetMeridaxRootRegistry(char* buffer, int size, int family_only) {
  return call<ManBoundIndex("UviCmnGetMeridaxRootRegistry"), int(char*, int, int)>(-1, buffer, size, family_only);
}
int ManCmnOpenFileLine(const char* path, int line) { return call<ManBoundIndex("UviCmnOpenFileLine"), int(const char*, int)>(0, path, line); }
int ManCmnDisplayColorString(const char* text, uint32_t color) {
  const CDLLFuncWrap* table = ManGetDLLFuncWrap();
  void* f = table != nullptr ? table->address(ManBoundIndex("UviCmnDisplayColorString")) : nullptr;
  if (f == nullptr) return ManCmnDisplayString(text, 0);
  return reinterpret_cast<int (*)(const char*, uint32_t)>(f)(text, color);
}
void ManCmnOutputViewstate() { call_void<ManBoundIndex("UviCmnOutputViewstate"), void()>(); }
int ManCmnCheckOutputViewstate() { return call<ManBoundIndex("UviCmnCheckOutputViewstate"), int()>(1); }
void ManCmnInitExec() { call_void<ManBoundIndex("UviCmnInitExec"), void()>(); }
void ManCmnEndExec() { call_void<ManBoundIndex("UviCmnEndExec"), void()>(); }
int ManCmnCreateBackupFile(const char* key, const char* path) {
  return call<ManBoundIndex("UviCmnCreateBackupFile"), int(const char*, const char*)>(0, key, path);
}
int ManCmnRemoveBackupFile(const char* key) { return call<ManBoundIndex("UviCmnRemoveBackupFile"), int(const char*)>(0, key); }
int ManCmnCheckBackupFile(const char* key) { return call<ManBoundIndex("UviCmnCheckBackupFile"), int(const char*)>(0, key); }
int ManCmnRecoverBackupFile(const char* key) { return call<ManBoundIndex("UviCmnRecoverBackupFile"), int(const char*)>(0, key); }
void* ManCmnGetActiveUxoEdDocument() { return call<ManBoundIndex("UviCmnGetActiveUxoEdDocument"), void*()>(nullptr); }
intptr_t ManCmnGetFirstUxoEdDocument() { return call<ManBoundIndex("UviCmnGetFirstUxoEdDocument"), intptr_t()>(0); }
void* ManCmnGetNextUxoEdDocument(intptr_t* position) {
  return call<ManBoundIndex("UviCmnGetNextUxoEdDocument"), void*(intptr_t*)>(nullptr, position);
}

void ManUviDebGetVersion(int* major, int* minor) { call_void<ManBoundIndex("UviDebGetVersion"), void(int*, int*)>(major, minor); }
int ManUviDebLoadTargetFile() { return call<ManBoundIndex("UviDebLoadTargetFile"), int()>(-1); }
void ManFrmGetVersion(int* major, int* minor) { call_void<ManBoundIndex("UviFrmGetVersion"), void(int*, int*)>(major, minor); }
int ManFrmGetDebugMode() { return call<ManBoundIndex("UviFrmGetDebugMode"), int()>(0); }
int ManFrmOpenSourceFile(const char* path, int line) {
  return call<ManBoundIndex("UviFrmOpenSourceFile"), int(const char*, int)>(-1, path, line);
}
int ManFrmGetDefineKeyString(int command, char* buffer) {
  return call<ManBoundIndex("UviFrmGetDefineKeyString"), int(int, char*)>(-1, command, buffer);
}
int ManFrmOpenWorkspace(const char* path) { return call<ManBoundIndex("UviFrmOpenWorkspace"), int(const char*)>(-1, path); }

char* ManDebGetDebuggerDLLType(char* buffer) {
  void* f = bound<ManBoundIndex("UxDebGetDebuggerDLLType")>();
  if (f == nullptr) {
    if (buffer != nullptr) buffer[0] = '\0';
    return buffer;
  }
  return reinterpret_cast<char* (*)(char*)>(f)(buffer);
}
int ManDebGetICETransType() { return call<ManBoundIndex("UxDebGetICETransType"), int()>(-1); }
int ManDebGetICETransSpeed(int type, int* count, int** speeds) {
  return call<ManBoundIndex("UxDebGetICETransSpeed"), int(int, int*, int**)>(-1, type, count, speeds);
}
int ManDebCheckDebug() { return call<ManBoundIndex("UxDebCheckDebug"), int()>(0); }
int ManDebRunDbgStart(int flag) { return call<ManBoundIndex("UxDebRunDbgStart"), int(int)>(-1, flag); }
int ManDebRunDbgEnd() { return call<ManBoundIndex("UxDebRunDbgEnd"), int()>(-1); }
int ManDebFileCheckOndemand() { return call<ManBoundIndex("UxDebFileCheckOndemand"), int()>(0); }
int ManDebCheckActiveMDISource() { return call<ManBoundIndex("UxDebCheckActiveMDISource"), int()>(0); }
int ManDebPathGetDirectoryName(const char* path, char* folder) {
  return call<ManBoundIndex("UxDebPathGetDirectoryName"), int(const char*, char*)>(0, path, folder);
}
void ManDebPathSetSourceBaseName(const char* folder, int unused) {
  call_void<ManBoundIndex("UxDebPathSetSourceBaseName"), void(const char*, int)>(folder, unused);
}
