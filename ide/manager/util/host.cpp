#include "ide/manager/util/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <filesystem>

#include "ide/manager/util/command_text.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/rtos_configurator.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/spawn_group.h"
#include "platform/spawn_request.h"
#include "platform/user_config.h"

namespace {

class SilentHost : public ManHost {
 public:
  void output_line(std::string_view) override {}
  int message_box(const ManBoxRequest& box) override { return ManLeastAnswer(box.style); }
  int modal(const ManModalRequest&) override { return kManAnswerCancel; }
};

SilentHost g_silent;
ManHost* g_host = nullptr;

}  // namespace

ManHost& ManGetHost() { return g_host != nullptr ? *g_host : g_silent; }

const char* ManInLanguage(const char* en, const char* ja) {
  return (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese ? ja : en;
}

ManHost* ManSetHost(ManHost* host) {
  ManHost* previous = g_host;
  g_host = host;
  return previous;
}

int ManLeastAnswer(int style) {
  switch (style & kManButtonMask) {
    case kManBoxOk: return kManAnswerOk;
    case kManBoxYesNo: return kManAnswerNo;
    default: return kManAnswerCancel;
  }
}

int ManDefaultCanSaveFile(const std::string& path) {
  if (path.empty()) return 2;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 2;
  if (ManIsReadOnly(path)) return 5;
  // Opened for reading and writing and closed again, as the check was made:
  // whatever refuses the open refuses the save.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    switch (errno) {
      case ENOENT: return 2;
      case ETXTBSY: return 11;
      default: return 5;
    }
  }
  ::close(fd);
  return 0;
}

namespace {

// The group of the command the default runner waits for; 0 while none.
volatile pid_t g_running_group = 0;
// The Abort command reached that group.
volatile bool g_group_stopped = false;

std::string current_folder() {
  std::string folder(4096, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return {};
  folder.resize(std::char_traits<char>::length(folder.c_str()));
  return folder;
}

}  // namespace

int ManDefaultExecCommand(const std::string& command, int stdout_fd) {
  const std::vector<std::string> args = ManSplitCommandText(command);
  if (args.empty() || args[0].empty()) return -1;
  plat::SpawnRequest request;
  request.program = args[0];
  request.args = args;
  // A bare name is found as the shell would find it, along the PATH the
  // child gets.
  request.search_path = true;
  request.stdout_fd = stdout_fd;
  // Named explicitly, so that the tool runs where the build stands even
  // when other code of the process moved the current folder meanwhile.
  request.working_folder = current_folder();
  request.process_group = plat::SpawnRequest::kOwnGroup;
  int error = 0;
  const pid_t pid = plat::start_program(request, &error);
  if (pid < 0) return -1;
  g_group_stopped = false;
  g_running_group = pid;
  // The end is taken only after the group is no longer stopped or ended
  // by its id: once taken, the id may name another program's group.
  plat::wait_ended(pid);
  g_running_group = 0;
  // A stopped tool's group goes with it: what it left running in the
  // background (which ignores the interrupt) would outlive the run.
  if (g_group_stopped || plat::abort_requested()) plat::end_group_rest(pid);
  const plat::ProgramEnd end = plat::wait_program(pid);
  switch (end.how) {
    case plat::ProgramEnd::How::kExited: return end.value;
    case plat::ProgramEnd::How::kSignalled: return 128 + end.value;
    default: return -1;
  }
}

int ManDefaultExecRedirectFile(const std::string& command, const std::string& file) {
  if (ManSplitCommandText(command).empty()) return -1;
  // A FIFO without a reader under the name would hold the open for ever;
  // the output goes only into a regular file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  const int r = ManDefaultExecCommand(command, fd);
  ::close(fd);
  return r;
}

void ManDefaultStopCommand() {
  const pid_t group = g_running_group;
  if (group <= 0) return;
  g_group_stopped = true;
  ::kill(-group, SIGINT);
}

void ManHost::stop_command() { ManDefaultStopCommand(); }

int ManHost::exec_command(const std::string& command, int to_output) {
  (void)to_output;
  return ManDefaultExecCommand(command, -1);
}

int ManHost::can_save_file(const std::string& path) { return ManDefaultCanSaveFile(path); }

namespace {
int (*g_external_editor_query)() = nullptr;
}  // namespace

void ManSetExternalEditorQuery(int (*query)()) { g_external_editor_query = query; }

int ManHost::external_editor_in_use() { return g_external_editor_query != nullptr ? g_external_editor_query() : 0; }

int ManHost::exec_redirect_file(const std::string& command, const std::string& file) {
  return ManDefaultExecRedirectFile(command, file);
}

std::string ManHost::tool_root() const { return plat::tool_root(); }

std::string ManHost::module_dir() const { return plat::program_dir(); }

ManRtosConfigurator* ManGetRtosConfigurator() { return ManGetHost().rtos_configurator(); }

std::string ManDefaultBackupPath(const std::string& name) {
  return plat::user_config_dir() + "backup/" + name;
}

int ManHost::create_backup_file(const std::string& name, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return ec ? ec.value() : ENOENT;
  const std::string copy = ManDefaultBackupPath(name);
  std::filesystem::create_directories(std::filesystem::path(copy).parent_path(), ec);
  if (ec) return ec.value();
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return ec.value();
  std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  return 0;
}

int ManHost::remove_backup_file(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove(ManDefaultBackupPath(name), ec);
  return ec ? ec.value() : 0;
}

int ManHost::check_debugger_setup(CManConfig* config, const std::string& setup_file) {
  (void)config;
  return !setup_file.empty() && access(setup_file.c_str(), R_OK) == 0 ? 1 : 0;
}
