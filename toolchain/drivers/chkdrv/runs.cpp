#include "toolchain/drivers/chkdrv/runs.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/spawn_request.h"
#include "toolchain/drivers/chkdrv/messages.h"
#include "toolchain/drivers/chkdrv/tool_lines.h"

namespace chkdrv {
namespace {

constexpr int kExitClean = 0;
constexpr int kExitFailed = 2;  // a tool that crashed, a source not checked
constexpr int kExitFatal = 3;

inline constexpr const char* kBannerTitle = "Z4QN-16 Family MERIDAX C Rule Check Driver V01L04.";

std::string env_or(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : fallback;
}

// The program's folder's parent: the tool root of bin/chkdrv.
std::string root_from_program(const std::string& argv0) {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) program = std::filesystem::absolute(argv0, ec);
  return program.parent_path().parent_path().string();
}

// The private folder of the run's temporary files and the names made in it.
class Temporaries {
 public:
  bool make(const ChkdrvSettings& s) {
    std::string pattern = s.temporary_directory;
    pattern.append("/chkdrv").append(std::to_string(s.process_number)).append("XXXXXX");
    if (!::mkdtemp(pattern.data())) return false;
    folder_ = pattern;
    process_number_ = s.process_number;
    return true;
  }
  std::string next(const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "cp%04x%02x", process_number_ & 0xFFFFu, counter_++ & 0xFFu);
    names_.push_back(folder_ + "/" + name + extension);
    return names_.back();
  }
  const std::vector<std::string>& names() const { return names_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  unsigned process_number_ = 0;
  unsigned counter_ = 0;
  std::vector<std::string> names_;
};

class CheckRun {
 public:
  explicit CheckRun(ChkdrvSettings& s) : s_(s) {}

  int run(const std::string& shown_command) {
    // A stop while the options were read ends the run before it starts.
    if (aborted()) return finish(kExitFatal);
    if (!s_.result_file.empty()) {
      plat::OutputFile::Options options;
      options.stops_on_abort = true;
      if (!result_.open(s_.result_file, "w", options)) {
        // The name with the system's reason: a folder or a FIFO in the
        // result's place is told for what it is.
        report(Msg::kCannotCreateResult, {s_.result_file + ": " + plat::why_not_opened(result_, errno)});
        return kExitFatal;
      }
      out_ = result_.stream();
    }
    if (!temporaries_.make(s_)) {
      report(Msg::kCannotCreateResult, {s_.temporary_directory});
      return finish(kExitFatal);
    }
    if (s_.verbose) both(shown_command + "\n");
    if (s_.banner) both(msg::banner_lines(kBannerTitle) + "\n");
    if (s_.help) {
      print_help(s_);
      return finish(kExitClean);
    }
    // Another tool's personality reads its options and sources only.
    if (s_.personality != Personality::kChecker) return finish(kExitClean);
    // Without their message files the tools would check nothing.
    if (!s_.c_sources.empty() || !s_.preprocessed_sources.empty()) {
      for (const std::string& file : {preprocessor_messages(s_), front_end_messages(s_)}) {
        if (plat::input_state(file) == plat::InputState::kReadable) continue;
        report(Msg::kNoMessageFile, {file});
        return finish(kExitFatal);
      }
    }
    for (const std::string& source : s_.c_sources) {
      if (!readable(source)) continue;
      const std::string i_file = temporaries_.next(".i");
      const std::string asm_file = temporaries_.next(".asm");
      if (!run_tool(s_.preprocessor, preprocessor_line(s_, {source, i_file}))) return finish(kExitFatal);
      if (!run_tool(s_.front_end, front_end_line(s_, {i_file, asm_file}))) return finish(kExitFatal);
    }
    for (const std::string& source : s_.preprocessed_sources) {
      if (!readable(source)) continue;
      const std::string asm_file = temporaries_.next(".asm");
      if (!run_tool(s_.front_end, front_end_line(s_, {source, asm_file}))) return finish(kExitFatal);
    }
    return finish(tool_crashed_ || source_failed_ ? kExitFailed : kExitClean);
  }

 private:
  // A source the tools can read; message 13 for one they cannot (checked
  // nothing, which the exit code says).
  bool readable(const std::string& source) {
    const plat::InputState state = plat::input_state(source);
    if (state == plat::InputState::kReadable) return true;
    const int error = state == plat::InputState::kMissing ? ENOENT : state == plat::InputState::kDirectory ? EISDIR : EACCES;
    report(Msg::kCannotOpenSource, {source, std::strerror(error)});
    source_failed_ = true;
    return false;
  }

  void both(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (out_ != stdout) std::fputs(text.c_str(), out_);
  }

  bool aborted() const { return frame::aborted() || plat::abort_requested(); }

  // False when the run must end (the picker cannot start, an abort).
  bool run_tool(const ToolSlot& tool, const ToolLine& line) {
    if (aborted()) return report_abort();
    const std::string path = tool_path(s_, tool);
    if (s_.verbose) both(path + " " + line.shown + "\n\n");
    // A tool that is not there would leave the picker an empty say.
    if (::access(path.c_str(), X_OK) != 0 || plat::input_state(path) != plat::InputState::kReadable) {
      report(Msg::kToolFailed, {path}, {-1});
      return false;
    }
    const std::string messages = temporaries_.next(".msg");

    plat::SpawnRequest request;
    request.program = s_.tool_root + "/bin/" + s_.picker.program;
    request.args = {request.program, messages, path};
    request.args.insert(request.args.end(), line.words.begin(), line.words.end());
    // A signal to the driver reaches the picker, which passes it on.
    request.process_group = plat::SpawnRequest::kOwnGroup;
    std::fflush(out_);
    plat::ProgramEnd end = plat::run_program(request);
    if (end.how == plat::ProgramEnd::How::kNotStarted) {
      report(Msg::kToolFailed, {path}, {-1});
      return false;
    }
    const bool picker_signalled = end.how == plat::ProgramEnd::How::kSignalled;
    int status = picker_signalled ? 128 + end.value : end.value;
    if (status >= 0 && status <= 3) {
      // A picker that could not make its file has lost the tool's say.
      if (!copy_messages(messages) && !aborted()) {
        report(Msg::kToolFailed, {request.program}, {status});
        tool_crashed_ = true;
      }
    } else if (!aborted()) {
      // The picker gives the tool's code; a picker a signal ended is named
      // itself. (A run that was interrupted says so below.)
      report(Msg::kToolFailed, {picker_signalled ? request.program : path}, {status});
      tool_crashed_ = true;
    }
    if (s_.verbose) both("\n");
    if (aborted()) return report_abort();
    return true;
  }

  // The abort event ends the run as Ctrl-C does; said once.
  bool report_abort() {
    if (abort_reported_) return false;
    abort_reported_ = true;
    const int signal = plat::abort_requested() ? plat::last_abort_signal() : SIGINT;
    const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : signal == SIGQUIT ? "SIGQUIT" : "SIGINT";
    report(Msg::kAbnormalEnd, {name});
    return false;
  }

  // False when the message file cannot be read.
  bool copy_messages(const std::string& messages) {
    std::ifstream in(messages, std::ios::binary);
    if (!in) return false;
    LineFilter filter{&s_.selection, {}};
    std::string_view series = include_drop_series(s_.compiler.kind);
    if (!series.empty()) filter.include_folder = "lib/" + std::string(series) + "/include";
    std::string line, kept;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (filter_line(filter, line, kept)) {
        kept += '\n';
        std::fwrite(kept.data(), 1, kept.size(), out_);
      } else if (is_ordinary_error(line)) {
        // Not the result's, but the reason this source's check is not
        // whole, and the run fails: said on standard output, or on standard
        // error when the result is standard output.
        std::fprintf(out_ != stdout ? stdout : stderr, "%s\n", line.c_str());
        source_failed_ = true;
      }
    }
    return true;
  }

  int finish(int code) {
    if (!s_.keep_temporaries) {
      std::string removed = "del";
      for (const std::string& name : temporaries_.names()) {
        ::unlink(name.c_str());  // a tool that failed may not have made its file
        removed += " " + name;
      }
      if (!temporaries_.folder().empty()) ::rmdir(temporaries_.folder().c_str());
      if (s_.verbose) both(removed + "\n");
    }
    std::fflush(stdout);
    // A stopped run keeps the older result: what the tools said before the
    // stop is no whole check.
    if (aborted()) {
      result_.discard();
      report_abort();
      return kExitFatal;
    }
    if (result_.is_open() && !result_.finish(true)) {
      if (result_.error() == plat::OutputFile::Error::kAborted) return report_abort(), kExitFatal;
      report(Msg::kCannotCreateResult, {s_.result_file});
      return kExitFatal;
    }
    return code;
  }

  ChkdrvSettings& s_;
  plat::OutputFile result_;
  std::FILE* out_ = stdout;
  Temporaries temporaries_;
  bool tool_crashed_ = false;
  bool source_failed_ = false;
  bool abort_reported_ = false;
};

}  // namespace

void environment_step(ChkdrvSettings& s, const std::string& argv0) {
  for (const std::string& entry : s.environment) {
    std::size_t eq = entry.find('=');
    std::string name = entry.substr(0, eq);
    std::string value = entry.substr(eq + 1);
    if (name.empty()) continue;
    if (value.empty()) {
      ::unsetenv(name.c_str());
    } else {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }
  s.tool_root = env_or("LUMTRA", "");
  if (s.tool_root.empty()) {
    s.tool_root = root_from_program(argv0);
    ::setenv("LUMTRA", s.tool_root.c_str(), 1);
  }
  // The driver's own rule, on the shared variable: the first letter
  // chooses, and the tools it runs are handed ASCII when nothing is set.
  if (env_or(msg::kLanguageVariable, "").empty()) ::setenv(msg::kLanguageVariable, "ASCII", 1);
  s.language_code = msg::message_language(msg::kLanguageVariable, msg::LanguageRule::kFirstLetter);
  s.language = s.language_code == plat::kEuc ? 1 : s.language_code == plat::kSjis ? 2 : 0;
  s.language_letter = "aes"[s.language];
  // The tools get TMP=. when it is unset; this run's own folder goes in
  // TMPDIR then, as other programs' do.
  if (!s.tmp_put_by_us) s.temporary_directory = env_or("TMP", "");
  if (s.temporary_directory.empty()) {
    s.temporary_directory = env_or("TMPDIR", "");
    if (s.temporary_directory.empty()) s.temporary_directory.assign(1, '.');
    ::setenv("TMP", ".", 1);
    s.tmp_put_by_us = true;
  }
  for (const char* series : {"513", "742"}) {
    std::string opt = "OPT", inc = "INC";
    opt.append(series);
    inc.append(series);
    const std::string folder = s.tool_root + "/lib/" + series;
    if (!std::getenv(opt.c_str())) ::setenv(opt.c_str(), folder.c_str(), 1);
    if (!std::getenv(inc.c_str())) ::setenv(inc.c_str(), (folder + "/include").c_str(), 1);
  }
}

int print_help(const ChkdrvSettings& s) {
  std::ifstream in(s.tool_root + "/lib/" + s.program_name + "_" + s.language_letter + ".hlp", std::ios::binary);
  if (!in) {
    std::printf("Usage: %s [option]\n", s.program_name.c_str());
    return kExitClean;
  }
  std::string line;
  while (std::getline(in, line)) std::printf("%s\n", line.c_str());
  return kExitClean;
}

void catch_signals() { frame::start_abort_watch(message_line(Msg::kAbnormalEnd, {"SIGSEGV"}) + '\n'); }

int run_checks(ChkdrvSettings& s, const std::string& shown_command) {
  catch_signals();
  for (const std::string& source : s.c_sources) plat::note_input(source);
  for (const std::string& source : s.preprocessed_sources) plat::note_input(source);
  return CheckRun(s).run(shown_command);
}

}  // namespace chkdrv
