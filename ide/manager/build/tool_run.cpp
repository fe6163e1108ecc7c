// One run of a user tool or customize-build command: its templates
// expanded, its temporary file written, its additional parameters asked,
// then run in the output window or started on its own.
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "ide/manager/build/engine.h"
#include "ide/manager/build/tool_run.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/signals.h"
#include "platform/spawn_group.h"
#include "platform/spawn_request.h"

namespace {

inline constexpr uint32_t kMsgStartFailed = 8112;
ManAddParameterRunner g_add_parameter_runner = nullptr;

// The programs started on their own and the temporary file each reads: the
// file goes when its program has ended, never before it could read it.
struct Started {
  pid_t pid;
  std::string temp_file;
};
std::vector<Started> g_started;

void delete_temp(const std::string& temp) {
  if (!temp.empty()) ManDeleteFiles(temp, 1);
}

// "\"program\" args", as the command is shown and run.
std::string quoted_command(const std::string& exe, const std::string& args) {
  std::string command = "\"";
  command.append(exe).append("\" ").append(args);
  return command;
}

std::string expand(const std::string& text, const std::string& file, CManConfig* config, CManPrjMember* item) {
  std::string out;
  ManExpandToolCommand(text, out, file, 0, config, item != nullptr ? item->GetTreeItem() : nullptr);
  return out;
}

// A start without a window of ours: an executable runs directly with the
// words of its arguments, any other file goes to the desktop's opener.
pid_t start_alone(const std::string& exe, const std::string& args, const std::string& dir) {
  plat::SpawnRequest request;
  std::vector<std::string> words = ManSplitCommandText(args);
  if (::access(exe.c_str(), X_OK) == 0 || exe.find('/') == std::string::npos) {
    request.program = exe;
    request.args.push_back(exe);
  } else {
    request.program = "xdg-open";
    request.args = {"xdg-open", exe};
  }
  request.args.insert(request.args.end(), words.begin(), words.end());
  request.search_path = true;
  request.working_folder = dir;
  request.process_group = plat::SpawnRequest::kOwnGroup;
  int error = 0;
  const pid_t pid = plat::start_program(request, &error);
  // A tool that runs beside the manager is none of its steps: the stop
  // signals the manager catches do not reach it, and once it has ended
  // they go to no group by its id.
  if (pid > 0) plat::stop_forwarding(pid);
  return pid;
}

}  // namespace

void ManSetAddParameterRunner(ManAddParameterRunner runner) { g_add_parameter_runner = runner; }

int ManReapStartedTools(int wait) {
  int left = 0;
  for (auto it = g_started.begin(); it != g_started.end();) {
    int status = 0;
    const pid_t done = ::waitpid(it->pid, &status, wait ? 0 : WNOHANG);
    if (done == it->pid || done < 0) {
      delete_temp(it->temp_file);
      it = g_started.erase(it);
    } else {
      ++left;
      ++it;
    }
  }
  return left;
}

int ManToolEntry::Run(const std::string& file, int mode, CManConfig* config, CManPrjMember* item) {
  ManReapStartedTools(0);
  if (GetDisable() || GetExeName().empty()) return 0;
  std::string before_temp;
  ManGetLastTempFile(1, before_temp);
  std::string args = expand(GetOption(), file, config, item);
  std::string temp;
  ManGetLastTempFile(1, temp);
  if (temp == before_temp) temp.clear();
  if (!temp.empty()) {
    const std::string data = expand(GetFileData(), file, config, item);
    if (!ManAppendTextToFile(temp, data)) return -1;
  }
  if (GetAddOptDialog()) {
    ManAddParameterDialog dialog;
    dialog.command_text = GetExeName();
    dialog.command_text.append(" ").append(args);
    dialog.add_option = GetAddOption();
    ManModalRequest request;
    request.template_id = kManAddParameterDialogId;
    request.data = &dialog;
    int answer = g_add_parameter_runner != nullptr ? g_add_parameter_runner(dialog) : -1;
    if (answer < 0) answer = ManGetHost().modal(request);
    // What was typed stays the tool's parameters even when the run is
    // given up.
    if (dialog.add_option.size() > 255) dialog.add_option.resize(255);
    const bool changed = dialog.add_option != GetAddOption();
    SetAddOption(dialog.add_option);
    if (mode == kManRunAtBuild && changed) OnAddOptionChanged();
    if (answer != kManAnswerOk) {
      delete_temp(temp);
      return -1;
    }
    args += expand(GetAddOption(), file, config, item);
  }
  const std::string dir = expand(GetDirectory(), file, config, item);

  if (GetUseOutput()) {
    CManSettings* s = ManGetSettings();
    CManBuilder* b = s != nullptr ? &s->builder() : nullptr;
    if (mode == kManRunInteractive && b != nullptr && !b->BeginOperation(kManOpTool)) {
      ManMessageBox(kManMsgToolRunning);
      delete_temp(temp);
      return -1;
    }
    plat::StopSignalWatch stop_watch;
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) ManOutputMessage(kManStrNoCurrentDir);
    const std::string command = quoted_command(GetExeName(), args);
    if (mode == kManRunAtBuild && ManGetShowCompileOptions()) ManEchoCommand(command, temp);
    const int result = ManExecCommand(command);
    if (result == -1) {
      if (b != nullptr && b->GetAbortFlag())
        ManOutputMessage(kManStrEnded);
      else
        ManMessageBox(kMsgStartFailed, {}, command);
    }
    if (mode == kManRunInteractive && b != nullptr) b->EndOperation();
    delete_temp(temp);
    return result;
  }
  const pid_t pid = start_alone(GetExeName(), args, dir);
  if (pid < 0) {
    ManMessageBox(kMsgStartFailed, {}, quoted_command(GetExeName(), args));
    delete_temp(temp);
    return -1;
  }
  g_started.push_back({pid, temp});
  return 0;
}
