#include "debugger/core/menu/file_menu.h"

#include "debugger/core/object/project_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/menu/session_inputs.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/text/paths.h"
#include "platform/paths.h"

namespace {

inline constexpr uint32_t kTextBatch = 8059, kAskStartDebugging = 8306;
inline constexpr uint32_t kErrParameter = 6;
// A path this system can open: below its limit, with the ending NUL.
inline constexpr size_t kNameLimit = plat::kPathMax - 1;
inline constexpr int32_t kTargetNameSize = 520, kSetupNameSize = 261;
// The record the IDE gets around a load: the file name first, in a field
// of the IDE's own path length (a longer name is cut there for the notice).
inline constexpr size_t kLoadRecordSize = 324, kLoadRecordName = 260;
inline constexpr int32_t kInfoLoadEnded = 9, kInfoSessionChanged = 11, kInfoLoadStarts = 16;
inline constexpr int32_t kQuitProgram = 255, kQuitDebugging = 13;
inline constexpr int32_t kShowLineValue = 1;
inline constexpr int kWholeFile = -1;
inline constexpr int32_t kLoadModeBytes = 1;

// Load options from the menu: the automatic memory map on, the rest off.
inline constexpr int kMenuLoadOptions = kLoadAutoMap;
// The chooser's on-demand box: the third option bit.
inline constexpr int kLoadOnDemandOption = 4;
// The default extensions of the kinds the bodies read and write.
inline constexpr char kBinaryExtension[] = ".BIN", kProcedureExtension[] = ".PRC", kAliasExtension[] = ".LST",
                      kSetupExtension[] = ".SUP";

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string lower_extension(const std::string& name) {
  const char* ext = path_find_ext(name.c_str());
  return ext ? lower(ext) : std::string{};
}

// The file an absolute load reads: the loader adds the extension itself.
std::string loaded_path(const std::string& name) {
  return lower_extension(name).empty() ? load_path_with_ext(name.c_str(), ".abs") : name;
}


std::string request_text(const DebCmdRequest* r) { return r && r->text ? std::string(r->text) : std::string{}; }

int ensure_project() { return CallUviManDLLGetProject(nullptr, 0) == 0 && CallUviFrmOpenProject() == -1 ? -1 : 0; }

// The size of the file, 0 when it cannot be read.
uint32_t file_size(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && st.st_size > 0 ? static_cast<uint32_t>(st.st_size) : 0;
}


int save_binary_range(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name = request_text(request);
  deb_addr_range range{};
  if (request) {
    range.start = request->address;
    range.end.address = request->end;
  } else {
    DebChooseSaveBinaryFile(name, range.start, range.end.address);
  }
  if (name.empty()) return 0;
  core->SetProgressRange(static_cast<int>(range.end.address - range.start.address));
  return save_binary(DebWriteName(name, kBinaryExtension).c_str(), &range);
}

}  // namespace

std::string DebReadName(const std::string& name, const char* extension) {
  if (!extension || path_find_ext(name.c_str())) return name;
  const std::string as_given = name + extension;
  const std::string lowered = name + lower(extension);
  return !DebFileExists(as_given) && DebFileExists(lowered) ? lowered : as_given;
}

std::string DebWriteName(const std::string& name, const char* extension) {
  if (!extension || path_find_ext(name.c_str())) return name;
  return name + lower(extension);
}

void DebGetSetupFileNameFromProject(std::string& name) {
  char buffer[kSetupNameSize] = "";
  if (CallUviManDLLGetDebsupfile(buffer, kSetupNameSize) > 0) name = buffer;
}

int DebCmdFileOpenSource(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core || !core->IsSessionOpen()) return 0;
  std::string name = request_text(request);
  if (!request) DebChooseSourceFile(name);
  if (name.empty()) return 0;
  CDebWindowKind* kind = core->window_list().Kind(kKindSource);
  if (!kind || kind->Open(name, nullptr) != 1) return 0;
  if (request_has(request, kRequestValue2)) {
    DebWindowRequest show;
    show.kind = kRequestShowLine;
    show.value = request->value2;
    show.start = kShowLineValue;
    show.text = name;
    kind->Request(show);
  }
  return 0;
}

int DebCmdFileRunProcedure(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name;
  int count = 0, minimise = 0;
  const char* arguments = nullptr;
  if (request) {
    if (request->has(kRequestText)) name = request_text(request);
    if (request->has(kRequestValue) && request->has(kRequestRecord)) {
      count = request->value;
      arguments = static_cast<const char*>(request->record);
    }
    if (request->has(kRequestValue2)) minimise = request->value2;
  } else {
    DebChooseProcedureFile(name, minimise);
  }
  if (name.empty()) return 0;
  const std::string path = DebReadName(name, kProcedureExtension);
  DebChdirToProject();
  core->ShowProgressText(1, DebMessageText(kTextBatch, ""));
  core->CheckProgressAbort(1);
  int result;
  {
    const SessionInputHold held(path);
    result = core->batch_runner().RunFile(path, count, arguments, minimise, core->interpreter());
  }
  if (!core->interpreter().IsRecording()) core->EndProgress();
  return result;
}

int DebCmdFileRunProcedure(const char* name, int argument_count, const char* arguments, int minimise) {
  if (!name || !*name) return DebGetCore() ? 0 : -1;
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue | kRequestRecord | kRequestValue2;
  r.text = name;
  r.value = argument_count;
  r.record = arguments;
  r.value2 = minimise;
  return DebCmdFileRunProcedure(&r);
}

int DebCmdFileLoadModule(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (ensure_project() != 0) return -1;
  if (!core->IsSessionOpen()) {
    if (DebMessageBox(kAskStartDebugging, kBoxOkCancel, "") == kAnswerCancel) return -1;
    if (DebCmdDebugStart(0) != 0) return -1;
  }
  int options = kMenuLoadOptions;
  std::string name;
  if (request) {
    name = request_text(request);
    if (request->has(kRequestValue)) options = request->value;
  } else {
    int debug_only = 0, automatic = 0, on_demand = 0;
    DebChooseLoadModuleFile(name, debug_only, automatic, on_demand);
    options = (debug_only ? kLoadDebugInfoOnly : 0) | (automatic ? kLoadAutoMap : 0) | (on_demand ? kLoadOnDemandOption : 0);
  }
  if (name.empty()) return 0;
  if (name.size() > kNameLimit) return err_push(kErrParameter);
  char record[kLoadRecordSize] = {};
  std::memcpy(record, name.c_str(), std::min(name.size(), kLoadRecordName - 1));
  CallUviCmnUpdateDebuggerInfo(kInfoLoadStarts, record);
  const int result = core->var_table().LoadProgram(name.c_str(), options);
  if (result == 0) {
    DebSetLoadedModuleInput(loaded_path(name));
    CallUviCmnUpdateDebuggerInfo(kInfoLoadEnded, record);
  }
  return result;
}

int DebCmdFileLoadModule(const char* name, int options) {
  if (!DebGetCore()) return -1;
  if (!name || !*name) return 0;
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue;
  r.text = name;
  r.value = options;
  return DebCmdFileLoadModule(&r);
}

int DebCmdFileLoadBinary(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name;
  deb_addr address{};
  int32_t mode = kLoadModeBytes;
  uint32_t offset = 0, count = static_cast<uint32_t>(kWholeFile);
  if (request) {
    name = request_text(request);
    mode = request->value;
    address = request->address;
    offset = static_cast<uint32_t>(request->value2);
    count = static_cast<uint32_t>(request->value3);
  } else {
    DebChooseLoadBinaryFile(name, address);
  }
  if (name.empty()) return 0;
  const std::string path = DebReadName(name, kBinaryExtension);
  const uint32_t size = file_size(path);
  core->SetProgressRange(static_cast<int>(std::min(count, size - std::min(size, offset))));
  const int result = load_binary(path.c_str(), &address, offset, count, mode);
  core->window_list().RefreshAll(0);
  return result;
}

int DebCmdFileOpenAlias(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name = request_text(request);
  if (!request) DebChooseAliasFile(name);
  if (name.empty()) return 0;
  const int result = load_alias_list(DebReadName(name, kAliasExtension).c_str());
  if (result == 0) core->setup().set_last_list_file(name);
  return result;
}

int DebCmdFileOpenSetup(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name = request_text(request);
  if (!request) DebChooseSetupFile(name);
  if (name.empty()) return 0;
  const std::string path = DebReadName(name, kSetupExtension);
  if (!DebFileExists(path)) {
    err_push(kLoadCannotOpen);
    return -1;
  }
  // The file opens in the set-up wizard, in a session of its own.
  const int result = core->RestartSession(path.c_str());
  core->window_list().RefreshAll(0);
  return result;
}

// The two save commands are one: the first save of an image already asks
// for its name.
int DebCmdFileSaveBinary(const DebCmdRequest* request) { return save_binary_range(request); }
int DebCmdFileSaveBinaryAs(const DebCmdRequest* request) { return save_binary_range(request); }

int DebCmdFileSaveAlias(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const std::string name = core->setup().last_list_file();
  if (name.empty()) return 0;
  return save_alias_list(DebWriteName(name, kAliasExtension).c_str());
}

int DebCmdFileSaveAliasAs(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name = request_text(request);
  if (!request) DebChooseAliasSaveFile(name);
  if (name.empty()) return 0;
  const std::string path = DebWriteName(name, kAliasExtension);
  const int result = save_alias_list(path.c_str());
  if (result == 0) core->setup().set_last_list_file(path);
  return result;
}

int DebCmdFileSaveSetup(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const std::string name = core->setup().last_setup_file();
  if (name.empty()) return 0;
  core->SaveSetupAs(name.c_str(), 1);
  return 0;
}

int DebCmdFileSaveSetupAs(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  std::string name = request_text(request);
  if (!request) DebChooseSetupSaveFile(name);
  if (name.empty()) return 0;
  const std::string path = DebWriteName(name, kSetupExtension);
  core->SaveSetupAs(path.c_str(), 0);
  // The save shows its own messages; a file that is there is the success.
  if (DebFileExists(path)) core->setup().set_last_setup_file(path);
  return 0;
}

int DebCmdFileClose(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  return core && core->window_list().CloseActive() ? 0 : -1;
}

int DebCmdFileLoadCheckpoint(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const std::string name = request_text(request);
  if (name.empty()) return 0;
  const std::string path = DebReadName(name, ".CKP");
  if (!DebFileExists(path)) {
    err_push(kLoadCannotOpen);
    return -1;
  }
  if (int r = load_checkpoint(path.c_str()); r != 0) return r;
  reg_read_all();
  core->window_list().RefreshAll(-1);
  return 0;
}

int DebCmdFileSaveCheckpoint(const DebCmdRequest* request) {
  const std::string name = request_text(request);
  if (name.empty()) return 0;
  return save_checkpoint(DebWriteName(name, ".CKP").c_str());
}

int DebCmdQuitSession(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  core->interpreter().Cancel();
  core->NotifyHostStatus(request && request->value != 0 ? kQuitProgram : kQuitDebugging, nullptr, 1);
  return 0;
}

int DebCmdDebugStart(int force_wizard) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (core->IsSessionOpen()) return 0;
  if (ensure_project() != 0) return -1;
  const int result = core->StartSession(force_wizard, nullptr);
  if (result == 0) CallUviCmnUpdateDebuggerInfo(kInfoSessionChanged, nullptr);
  return result;
}

int DebCmdLoadTarget() {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  char name[kTargetNameSize + 1] = "";
  if (CallUviManDLLGetTargetFilename(name, kTargetNameSize) <= 0 || !*name) return 0;
  const SetupTarget& t = core->setup().target();
  const int before = t.before_batch.empty() ? 0 : DebCmdFileRunProcedure(t.before_batch.c_str(), 0, nullptr, 0);
  if (!core->IsSessionOpen() || before != 0) return -1;
  const int options = (t.debinfo_only ? kLoadDebugInfoOnly : 0) | (t.non_automap ? 0 : kLoadAutoMap);
  const int result = DebCmdFileLoadModule(name, options);
  core->EndProgress();
  if (result != 0) return result;
  if (t.after_batch.empty()) return 0;
  const int after = DebCmdFileRunProcedure(t.after_batch.c_str(), 0, nullptr, 0);
  if (!core->IsSessionOpen() || after != 0) return -1;
  return 0;
}

int DebCmdFileLoadSetup(const char* name) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (!name || !*name) return 0;
  return core->BroadcastLoad(name) != 0 ? -1 : 0;
}

int DebCmdFileLoadAlias(const char* name) {
  if (!name || !*name) return 0;
  return load_alias_list(name) != 0 ? -1 : 0;
}

// The variable table keeps the loaded program's state.
const char* DebCmdLoadedModuleName() {
  CDebCore* core = DebGetCore();
  return core ? core->var_table().GetLoadModuleName().c_str() : "";
}
