#include "debugger/core/object/file_commands.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"

namespace {

inline constexpr uint32_t kTextBatch = 8059, kAskStartDebugging = 8306;
inline constexpr uint32_t kErrParameter = 6;
inline constexpr size_t kNameLimit = 260;
inline constexpr int32_t kTargetNameSize = 520, kProjectDirSize = 260;
// The record the IDE gets around a load: the file name first.
inline constexpr size_t kLoadRecordSize = 324;
inline constexpr int32_t kInfoLoadEnded = 9, kInfoSessionChanged = 11, kInfoLoadStarts = 16;

// The image formats a load module file may be in, by extension; any
// other name is an absolute module.
struct ImageKind {
  const char* extension;
  int (*load)(const char* path);
};
inline constexpr ImageKind kImageKinds[] = {
    {".ihx", load_ihx}, {".ehx", load_ehx}, {".hex", load_hex}, {".mhx", load_srec}};

std::string lower_extension(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = name.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

int load_by_kind(const char* name, int options) {
  const std::string ext = lower_extension(name);
  for (const ImageKind& k : kImageKinds)
    if (ext == k.extension) return k.load(name);
  load_map_option_set((options & kLoadAutoMap) != 0);
  return load_abs(name, (options & kLoadDebugInfoOnly) ? 1 : 0);
}

// Procedure files name their files relative to the project. Without a
// project directory the current one stays.
bool chdir_to_project() {
  char dir[kProjectDirSize + 1] = "";
  return CallUviManDLLGetProjectDir(dir, kProjectDirSize) > 0 && *dir && ::chdir(dir) == 0;
}

std::string& loaded_module() {
  static std::string name;
  return name;
}

int run_batch(const std::string& name) {
  return name.empty() ? 0 : DebCmdFileRunProcedure(name.c_str(), 0, nullptr, 0);
}

}  // namespace

int DebCmdFileRunProcedure(const char* name, int argument_count, const char* arguments, int minimise) {
  CDebCore* core = DebGetCore();
  if (!core || !name || !*name) return 0;
  const std::string path = load_path_with_ext(name, ".PRC");
  chdir_to_project();
  core->ShowProgressText(1, DebMessageText(kTextBatch, ""));
  core->CheckProgressAbort(1);
  const int result = core->batch_runner().RunFile(path, argument_count, arguments, minimise, core->interpreter());
  if (!core->interpreter().IsRecording()) core->EndProgress();
  return result;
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

int DebCmdDebugStart(int force_wizard) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (core->IsSessionOpen()) return 0;
  if (CallUviManDLLGetProject(nullptr, 0) == 0 && CallUviFrmOpenProject() == -1) return -1;
  const int result = core->StartSession(force_wizard, nullptr);
  if (result == 0) CallUviCmnUpdateDebuggerInfo(kInfoSessionChanged, nullptr);
  return result;
}

int DebCmdFileLoadModule(const char* name, int options) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (!name || !*name) return 0;
  if (CallUviManDLLGetProject(nullptr, 0) == 0 && CallUviFrmOpenProject() == -1) return -1;
  if (!core->IsSessionOpen()) {
    if (DebMessageBox(kAskStartDebugging, kBoxOkCancel, "") == kAnswerCancel) return -1;
    if (DebCmdDebugStart(0) != 0) return -1;
  }
  if (std::strlen(name) > kNameLimit) return err_push(kErrParameter);
  char record[kLoadRecordSize] = {};
  std::memcpy(record, name, std::strlen(name));
  CallUviCmnUpdateDebuggerInfo(kInfoLoadStarts, record);
  const int result = load_by_kind(name, options);
  loaded_module() = result == 0 ? name : "";
  if (result == 0) CallUviCmnUpdateDebuggerInfo(kInfoLoadEnded, record);
  return result;
}

const char* DebCmdLoadedModuleName() { return loaded_module().c_str(); }

int DebCmdLoadTarget() {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  char name[kTargetNameSize + 1] = "";
  if (CallUviManDLLGetTargetFilename(name, kTargetNameSize) <= 0 || !*name) return 0;
  const SetupTarget& t = core->setup().target();
  const int before = run_batch(t.before_batch);
  if (!core->IsSessionOpen() || before != 0) return -1;
  const int options = (t.debinfo_only ? kLoadDebugInfoOnly : 0) | (t.non_automap ? 0 : kLoadAutoMap);
  const int result = DebCmdFileLoadModule(name, options);
  core->EndProgress();
  if (result != 0) return result;
  if (t.after_batch.empty()) return 0;
  const int after = run_batch(t.after_batch);
  if (!core->IsSessionOpen() || after != 0) return -1;
  return 0;
}
