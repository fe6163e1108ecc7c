#include "toolchain/drivers/anadrv/runs.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <optional>
#include <random>
#include <set>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "common/msg/run_end.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/spawn_request.h"
#include "platform/tempfile.h"
#include "toolchain/drivers/anadrv/arguments.h"
#include "toolchain/drivers/anadrv/messages.h"
#include "toolchain/drivers/anadrv/q_file.h"
#include "toolchain/drivers/anadrv/tool_lists.h"

namespace anadrv {
namespace {

bool is_executable_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The folder the temporary files are made in: tmp, TMP or TMPDIR, else
// the current folder.
std::string temporary_parent() {
  for (const char* name : {"tmp", "TMP", "TMPDIR"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return ".";
}

// The run's temporary names, in a folder of its own that only this run
// writes in. With -### the folder is named and never made.
class Temporaries {
 public:
  bool make(bool create) {
    std::string pattern = temporary_parent() + "/anadrvXXXXXX";
    if (create) {
      if (!::mkdtemp(pattern.data())) return false;
      made_ = true;
    } else {
      pattern.replace(pattern.size() - 6, 6, letters(6));
    }
    folder_ = pattern;
    return true;
  }
  // Eight lower-case letters and the driver's first four characters.
  std::string next() {
    for (;;) {
      std::string name = folder_ + "/" + letters(8) + ".ANAD";
      if (used_.insert(name).second) {
        plat::register_cleanup_file(name);
        return name;
      }
    }
  }
  const std::string& folder() const { return folder_; }
  bool made() const { return made_; }

 private:
  std::string letters(size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += static_cast<char>('a' + random_() % 26);
    return out;
  }
  std::mt19937 random_{static_cast<unsigned>(::time(nullptr)) ^ static_cast<unsigned>(::getpid()) << 16};
  std::string folder_;
  std::set<std::string> used_;
  bool made_ = false;
};

// The abort flag ends the run with the clean-up; one raised by a signal
// other than SIGINT names it. (The crash signals take the crash path.)
struct SignalName {
  int signal;
  const char* name;
};
inline constexpr SignalName kSignalNames[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};

class DriverRun {
 public:
  explicit DriverRun(AnadrvSettings& s) : s_(s) {}

  // The run's code: every end below comes back here (msg::RunEnd), its
  // files removed.
  int run() {
    try {
      return work();
    } catch (const msg::RunEnd& end) {
      return end.code;
    } catch (const std::bad_alloc&) {
      clean_up();
      report_system_error(Msg::kCannotUse, "malloc", ENOMEM);
      return 1;
    }
  }

 private:
  int work() {
    if (!s_.output_directory.empty()) {
      if (const int error = output_directory_fault(); error != 0) {
        report_system_error(Msg::kCannotUse, s_.output_directory, error);
        return 1;
      }
    }
    WorkFiles work;
    if (!s_.sources.empty()) {
      if (!temporaries_.make(!s_.show_commands_only)) {
        report_system_error(Msg::kCannotUse, temporary_parent(), errno);
        return 1;
      }
      for (std::string& name : work) name = temporaries_.next();
    }
    work_ = work;
    complete_lists(s_, work, msg::message_language() != plat::kAscii);
    for (const Source& source : s_.sources) plat::note_input(source.name);

    int result = 0;
    for (const Source& source : s_.sources) {
      if (s_.sources.size() > 1) {
        std::FILE* out = s_.commands_to_stderr ? stderr : stdout;
        std::fprintf(out, "%s:\n", source.name.c_str());
        std::fflush(out);
      }
      result = std::max(result, phases(source));
      check_abort();
    }
    if (s_.last_phase == 3 && !s_.no_final_check && result == 0) {
      result = tool(kChecker, {});
      if (result == 0 && s_.sources.size() == 1 && s_.analysis_files == 0) remove(s_.sources.front().q_file);
    }
    check_abort();
    clean_up();
    return result != 0 ? 1 : 0;
  }

  // Why no database can be made in the output folder (an errno), 0 when
  // one can: a file is made there and removed. A folder that stands but
  // takes no file is one the user may not write (a file system such as
  // /proc answers that the name does not exist).
  int output_directory_fault() {
    struct stat st;
    if (::stat(s_.output_directory.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    const std::optional<std::string> probe = plat::make_unique_file(s_.output_directory + "/anadrv");
    if (!probe) return errno == ENOENT ? EACCES : errno;
    ::unlink(probe->c_str());
    return 0;
  }

  int phases(const Source& source) {
    remove(preprocessed_);
    preprocessed_ = temporaries_.next();
    for (int phase = source.first_phase; phase < s_.last_phase; ++phase) {
      int code = 0;
      switch (phase) {
        case kPreprocessor: code = tool(kPreprocessor, {source.name, preprocessed_}); break;
        case kFrontEnd: code = tool(kFrontEnd, {preprocessed_}); break;
        default:
          code = tool(kLogProgram, {});
          if (code == 0 && !s_.show_commands_only) code = write_q_file(source.q_file, work_);
          break;
      }
      if (code != 0) return code;
    }
    return 0;
  }

  // One tool run; its code with 1 taken as 0. A tool that cannot be
  // started ends the run.
  int tool(Slot slot, const std::vector<std::string>& after) {
    check_abort();
    const std::vector<std::string> words = command_words(s_, slot, after);
    std::fflush(stdout);
    std::fflush(stderr);
    if (s_.show_commands_only || s_.show_commands) {
      std::FILE* out = s_.commands_to_stderr ? stderr : stdout;
      std::fprintf(out, "%s \n", shown_command(words).c_str());
      std::fflush(out);
      if (s_.show_commands_only) return 0;
    }
    plat::SpawnRequest request;
    request.program = words.front();
    request.args = words;
    // A signal to the driver reaches the tool and what it starts.
    request.process_group = plat::SpawnRequest::kOwnGroup;
    const plat::ProgramEnd end = plat::run_program(request);
    if (end.how == plat::ProgramEnd::How::kNotStarted) {
      report_system_error(Msg::kCannotUse, request.program, end.value);
      clean_up();
      throw msg::RunEnd{1};
    }
    check_abort();
    if (end.how == plat::ProgramEnd::How::kSignalled) return 128 + end.value;
    return end.value == 1 ? 0 : end.value;
  }

  // A signal or the abort event: every work file goes, whatever -W-,-N
  // said, and nothing is shown. The current source's database is being
  // written under a work name, which goes with the others: an older
  // database of the source stays as it was.
  void check_abort() {
    if (!frame::aborted() && !plat::abort_requested()) return;
    for (const std::string& name : work_) ::unlink(name.c_str());
    if (!preprocessed_.empty()) ::unlink(preprocessed_.c_str());
    if (temporaries_.made()) ::rmdir(temporaries_.folder().c_str());
    // The abort event ends the run as SIGINT does.
    const int sig = plat::abort_requested() ? plat::last_abort_signal() : SIGINT;
    for (const SignalName& n : kSignalNames)
      if (n.signal == sig) report(Msg::kEndedBySignal, {n.name});
    std::fflush(stdout);
    throw msg::RunEnd{sig};
  }

  void remove(const std::string& name) {
    if (name.empty()) return;
    if (s_.show_commands_only || s_.show_commands) {
      std::printf("rm %s\n", name.c_str());
      std::fflush(stdout);
      if (s_.show_commands_only) return;
    }
    ::unlink(name.c_str());
    plat::unregister_cleanup_file(name);
  }

  void clean_up() {
    if (!s_.keep_temporaries)
      for (const std::string& name : work_) remove(name);
    remove(preprocessed_);
    preprocessed_.clear();
    if (temporaries_.made() && !s_.keep_temporaries) ::rmdir(temporaries_.folder().c_str());
  }

  AnadrvSettings& s_;
  Temporaries temporaries_;
  WorkFiles work_;
  std::string preprocessed_;
};

}  // namespace

std::string driver_directory_of(const std::string& argv0) {
  if (argv0.find('/') != std::string::npos)
    return is_executable_file(argv0) ? plat::with_trailing_separator(plat::directory_of(argv0)) : std::string();
  plat::SpawnRequest request;
  request.program = argv0;
  request.search_path = true;
  if (std::optional<std::string> found = plat::program_file(request))
    return plat::with_trailing_separator(plat::directory_of(*found));
  return is_executable_file("./" + argv0) ? "./" : "";
}

int run_driver(AnadrvSettings& s, const std::string& argv0, const std::vector<std::string>& args) {
  s.driver_directory = driver_directory_of(argv0);
  if (s.driver_directory.empty()) {
    report(Msg::kCannotRun, {kProgramName});
    return 1;
  }
  for (const ToolName& tool : kToolNames) s.tools[tool.slot].program = s.driver_directory + "../bin/" + tool.program;
  s.message_directory = s.driver_directory + "../msg";
  load_messages(s.message_directory);

  if (std::optional<int> end = read_arguments(s, args)) return *end;
  if (s.version) {
    std::fputs(msg::banner_lines(kBannerTitle).c_str(), stdout);
    return 0;
  }
  if (s.sources.empty() && s.analysis_files == 0) {
    if (s.ignored_files > 0) return 0;
    report(Msg::kUsage, {kProgramName});
    return 1;
  }
  return DriverRun(s).run();
}

}  // namespace anadrv
