/*
 * Runs the file commands of a session: procedure files, load modules, the start of debugging and
 * the project's target load. The target load builds on the others: it runs the batch before, loads
 * the module, then runs the batch after, and it checks after each batch that the session is still
 * open. Loading a module may first ask for a project and start a session, and the IDE is told when
 * the load begins and when it has succeeded.
 */
#include "debugger/core/object/file_commands.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_open.h"

namespace {

inline constexpr uint32_t kTextBatch = 8059, kAskStartDebugging = 8306;
inline constexpr uint32_t kErrParameter = 6;
inline constexpr size_t kNameLimit = 260;
inline constexpr int32_t kTargetNameSize = 520, kProjectDirSize = 260;
// The record the IDE gets around a load: the file name first.
inline constexpr size_t kLoadRecordSize = 324;
inline constexpr int32_t kInfoLoadEnded = 9, kInfoSessionChanged = 11, kInfoLoadStarts = 16;

// Procedure files name their files relative to the project. Without a
// project directory the current one stays.
bool chdir_to_project() {
  // The extra byte leaves room for a terminator after a directory of the full size. The change
  // applies to the whole process and is not undone afterwards.
  char dir[kProjectDirSize + 1] = "";
  return CallUviManDLLGetProjectDir(dir, kProjectDirSize) > 0 && *dir && ::chdir(dir) == 0;
}

int run_batch(const std::string& name) {
  // No batch named in the set-up counts as a batch that succeeded, which lets DebCmdLoadTarget
  // test both cases alike.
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
  // While the interpreter is recording, the progress display is left up; otherwise it ends here
  // whatever the result was.
  if (!core->interpreter().IsRecording()) core->EndProgress();
  return result;
}

int DebCmdDebugStart(int force_wizard) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (core->IsSessionOpen()) return 0;
  // The project query with no buffer only asks whether a project is open. If none is, the user may
  // open one, and -1 from that dialog ends the start.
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
  // The user is asked before a session is started on the way to a load; Cancel or a failed start
  // gives -1 before the IDE hears of a load.
  if (!core->IsSessionOpen()) {
    if (DebMessageBox(kAskStartDebugging, kBoxOkCancel, "") == kAnswerCancel) return -1;
    if (DebCmdDebugStart(0) != 0) return -1;
  }
  // The limit keeps the copy inside the record: 260 characters at most leave 64 of the 324 zeroed
  // bytes, so the name stays terminated.
  if (std::strlen(name) > kNameLimit) return err_push(kErrParameter);
  char record[kLoadRecordSize] = {};
  std::memcpy(record, name, std::strlen(name));
  CallUviCmnUpdateDebuggerInfo(kInfoLoadStarts, record);
  const int result = core->var_table().LoadProgram(name, options);
  // Only a successful load is reported as ended, with the same record as at the start.
  if (result == 0) CallUviCmnUpdateDebuggerInfo(kInfoLoadEnded, record);
  return result;
}

int DebCmdLoadTarget() {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  char name[kTargetNameSize + 1] = "";
  if (CallUviManDLLGetTargetFilename(name, kTargetNameSize) <= 0 || !*name) return 0;
  const SetupTarget& t = core->setup().target();
  const int before = run_batch(t.before_batch);
  // The batch may itself have closed the session; loading then would offer to start a new one, so
  // the command stops here.
  if (!core->IsSessionOpen() || before != 0) return -1;
  // The second setting is stored negated: with neither set the options are 2, automatic mapping
  // alone.
  const int options = (t.debinfo_only ? kLoadDebugInfoOnly : 0) | (t.non_automap ? 0 : kLoadAutoMap);
  const int result = DebCmdFileLoadModule(name, options);
  core->EndProgress();
  if (result != 0) return result;
  if (t.after_batch.empty()) return 0;
  const int after = run_batch(t.after_batch);
  if (!core->IsSessionOpen() || after != 0) return -1;
  return 0;
}
