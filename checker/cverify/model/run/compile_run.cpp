/*
 * Compiles sources one at a time through a helper program and reports each result to the log and
 * the message pane. A command on the GUI thread checks that no run is going, takes a snapshot of
 * the settings and starts one worker, which calls RunCompile for each source and closes with
 * end_of_run. The worker reaches the windows by posting to the sink, and each posted step looks at
 * the shared alive_ flag before it touches the object. m_bContinueRun tells the worker to stop
 * between files, while m_bCompileRunning stays set until the last posted step has joined the
 * thread.
 */
#include "checker/cverify/model/run/compile_run.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "checker/cverify/model/compile_options/command_text.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "checker/cverify/model/run/run_ids.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/input_file.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/spawn_request.h"

namespace cverify::run {

namespace {

// A line of the compiler's output is shown to this length, as the check
// run shows the driver's.
inline constexpr size_t kLogLineMax = 2048;

using compopt::quoted;

std::string text_of(int id) { return std::string(ui::text(id)); }

// Takes off a whole run of CR and LF, so lines from a CRLF file, where getline leaves the CR, come
// out clean too.
void trim_line_end(std::string& s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
}

bool is_directory(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// stat follows links, so a link to a regular file passes. A folder of that name, or a path that
// cannot be examined, counts as no file.
bool is_file(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

CompileRun::CompileRun(CheckerApp& app, messages::MessageList& list, RunSink& sink)
    : app_(app), list_(list), sink_(sink) {}

// The order matters: the loop is first told to stop, then steps still queued are made harmless,
// then the worker is joined. The join can last as long as the file being compiled, and without it
// the std::thread member would end the program when destroyed. m_bContinueRun belongs to the
// application, so it is left alone when no compile is running.
CompileRun::~CompileRun() {
  if (app_.m_bCompileRunning) app_.m_bContinueRun = 0;
  alive_->store(false);
  if (thread_.joinable()) thread_.join();
}

void CompileRun::wait() {
  if (thread_.joinable()) thread_.join();
}

void CompileRun::log(std::string line) {
  // The lambda holds its own reference to the flag, which therefore outlives this object; `this`
  // may be used after the flag has been read as true.
  sink_.post([this, alive = alive_, line = std::move(line)] {
    if (!alive->load()) return;
    app_.m_bLogHasLines = 1;
    if (add_log_line) add_log_line(line);
  });
}

void CompileRun::show(std::string text) {
  sink_.post([alive = alive_, text = std::move(text)] {
    if (alive->load()) ui::message_box(text, ui::Icon::kWarning, ui::Buttons::kOk);
  });
}

void CompileRun::list_failure(const std::string& source, const std::vector<std::string>& said, const std::string& why) {
  std::vector<messages::MsgRecord> rows;
  for (const std::string& line : said)
    if (const ResultLine r = parse_result_line(line); r.finding && r.kind != 'I') rows.push_back(r.record);
  if (rows.empty()) rows.push_back(cut_short_row(source, why));
  sink_.post([this, alive = alive_, rows = std::move(rows)]() mutable {
    if (alive->load()) list_.AppendRecords(std::move(rows));
  });
}

void CompileRun::file_error(const std::string& path, int error) {
  sink_.post([this, alive = alive_, path, error] {
    if (alive->load() && app_.on_file_error) app_.on_file_error(path, error);
  });
}

// Reads application state, profile and project, so it belongs on the GUI thread before the worker
// starts. An unknown family leaves `compiler` empty, which RunCompile later reports as a missing
// compiler.
CompileSettings CompileRun::settings_now() const {
  CompileSettings s;
  const int family = app_.m_nTarget;
  const bool known = family >= 0 && family < compopt::kFamilies;
  const char* section = known ? compopt::kFamilyInfo[family].section : "";
  // The compiler folder is the user's own, never the project's.
  std::string folder = app_.profile().get_string("StartUp", "CompInsDir", app_.m_strInstallDir);
  // The lookup falls back in steps: the family's own CompInsDir, then the one under StartUp, then
  // the install folder.
  if (known) folder = app_.profile().get_string(section, "CompInsDir", folder);
  if (known) s.compiler = plat::join(folder, compopt::compiler_program(family));
  s.picker = plat::join(app_.m_strInstallDir, "bin/chkpick");
  s.output = plat::join(app_.m_strTempDir, "~compile.log");
  // Families 1 to 3 have their own option file; any other value, an unknown family included, uses
  // entry 0.
  const size_t index = family >= 1 && family <= 3 ? static_cast<size_t>(family) : 0;
  s.option_file = app_.m_strCompileOptFiles[index];

  const int32_t language_default = app_.m_wUiLanguage == 1041 ? 0 : 1;
  int32_t language = language_default, function_interface = 0;
  // An open project's file decides these two values; the user's profile is asked only when no
  // project is open. FunctionInterface is read from the 513 section whatever the family, but it
  // has an effect below only when the family is 513.
  if (app_.m_bProjectOpen) {
    plat::ProfileFile f(app_.m_strProjectFile);
    f.load();
    if (known) language = f.get_int(section, "Language", language_default);
    function_interface = f.get_int(compopt::kFamilyInfo[compopt::k513].section, "FunctionInterface", 0);
  } else {
    if (known) language = app_.profile().get_int(section, "Language", language_default);
    function_interface = app_.profile().get_int(compopt::kFamilyInfo[compopt::k513].section, "FunctionInterface", 0);
  }
  // All three conditions are needed: with UI language 1041 a stored Language of 1, or the forced
  // English flag, still selects the other message files.
  const bool japanese = app_.m_wUiLanguage == 1041 && !app_.m_bForceEnglish && language == 0;
  const compopt::MessageFiles files = compopt::message_files(known ? family : 0, folder, japanese);
  s.compiler_messages = files.compiler;
  s.preprocessor_messages = files.preprocessor;
  s.detailed = app_.m_bDetailedOutput != 0;

  const std::string out_dir = app_.m_bProjectOpen && project != nullptr && project->open() ? project->state().out_dir
                                                                                             : std::string();
  s.folder = out_dir.empty() ? app_.m_strTempDir : out_dir;
  // With an output folder of /w/out and a FunctionInterface of 1, the 513 family compiles in
  // /w/out/rp.
  if (family == compopt::k513 && function_interface == 1) {
    s.folder = plat::join(s.folder, "rp");
  }
  return s;
}

bool CompileRun::EnterCompileFolder(const CompileSettings& s) {
  // "rp" is made on first use; an output folder removed since the project
  // was opened is made again rather than blamed on the compiler's start.
  if (is_directory(s.folder)) return true;
  // mkdir makes the last level only, so a missing parent is an error. The second look accepts a
  // folder that something else made between the first check and this call.
  if (::mkdir(s.folder.c_str(), 0777) == 0 || is_directory(s.folder)) return true;
  // EEXIST at this point means that something other than a folder has the name, so the user is
  // told "not a directory" rather than "exists".
  const int error = errno == EEXIST ? ENOTDIR : errno;
  log(log_line_of(folder_error_text(ids::kCompileFolderFailed, s.folder, error)));
  show(folder_error_text(ids::kCompileFolderFailed, s.folder, error));
  return false;
}

// The result is for the log; the compiler itself gets the option file by name through -f.
// RunCompile calls this before every start, so an option file that cannot be read stops the
// compile here.
std::optional<std::string> CompileRun::shown_line(const CompileSettings& s, const std::string& source, int* error) {
  std::string line = quoted(s.compiler) + " ";
  line += "-Tc,-zfe=Mb" + quoted(s.compiler_messages) + " ";
  line += "-Tp,-msg=" + quoted(s.preprocessor_messages) + " ";
  // A device, a FIFO or a folder in the option file's place is neither
  // read nor waited for.
  std::string text;
  int why = 0;
  const plat::InputFault fault = plat::read_user_file(s.option_file, text, kLargestOptionFile, &why);
  if (fault != plat::InputFault::kNone) {
    *error = plat::input_fault_errno(fault, why);
    return std::nullopt;
  }
  // The option file is one line, but a hand-edited one may have more:
  // they are joined as the compiler reads them.
  for (char c : text)
    if (c != '\r' && c != '\n') line += c;
  return line + quoted(source);
}

bool CompileRun::RunCompile(const CompileSettings& s, const std::string& given) {
  // The compiler runs in another folder: a source named relative to this
  // one is named whole.
  const std::string source = given.empty() || given.front() == '/' ? given : plat::join(plat::make_absolute_dir("."), given);
  if (s.compiler.empty() || !is_file(s.compiler)) {
    // No compiler for the family: nothing further can be compiled.
    const std::string text = ui::format_text(ids::kNoCompiler, s.compiler);
    log(text);
    show(text);
    list_failure(source, {}, ui::format_text(ids::kCompilerNotRun, log_line_of(file_error_text(s.compiler, ENOENT))));
    // The compiler is the same for the whole run, so the loop in work() ends here. With five files
    // listed, the first is counted as not compiled and the other four are neither tried nor
    // counted.
    app_.m_bContinueRun = 0;
    return false;
  }
  int error = 0;
  const std::optional<std::string> shown = shown_line(s, source, &error);
  if (!shown) {
    const std::string why = ui::format_text(ids::kCompilerNotRun, log_line_of(file_error_text(s.option_file, error)));
    log(why);
    log(source + text_of(ids::kNotCompiled));
    list_failure(source, {}, why);
    file_error(s.option_file, error);
    return false;
  }
  // The picker's own path comes first as its argument zero, then the file it writes to, then the
  // compiler with its arguments. The order is the picker's calling convention.
  const std::vector<std::string> args = {s.picker,
                                         s.output,
                                         s.compiler,
                                         compopt::compiler_message_switch({s.compiler_messages, {}}),
                                         compopt::preprocessor_message_switch({{}, s.preprocessor_messages}),
                                         "-f",
                                         s.option_file,
                                         source};
  if (s.detailed) {
    std::string p;
    for (const std::string& a : args) {
      if (!p.empty()) p += ' ';
      p += quoted(a);
    }
    log(p);
  } else {
    log(*shown);
  }

  // The name is the same for each compile, so a file left from an earlier one would otherwise be
  // read as this compile's output.
  std::remove(s.output.c_str());
  plat::SpawnRequest request;
  request.program = s.picker;
  request.args = args;
  request.working_folder = s.folder;
  request.process_group = plat::SpawnRequest::kOwnGroup;
  // What the picker itself says (it cannot start the compiler, cannot
  // write its file) and what the compiler writes on standard error.
  std::string said;
  const plat::ProgramEnd end = plat::run_with_output(request, [&said](std::string_view piece) {
    // The size is tested before the piece is added, so the last accepted piece may carry the text
    // past 64 KB. Later pieces are dropped, but the program's output is still taken in.
    if (said.size() < 64 * 1024) said += piece;
  });
  std::vector<std::string> lines;
  // `lines` is captured by reference: a call made after the loops below lists the findings read so
  // far, while the one for a picker that did not start finds it empty.
  auto not_compiled = [&](const std::string& why) {
    const std::string text = ui::format_text(ids::kCompilerNotRun, why);
    log(text);
    if (s.detailed) show(text);
    log(source + text_of(ids::kNotCompiled));
    list_failure(source, lines, text);
    return false;
  };
  if (end.how == plat::ProgramEnd::How::kNotStarted) return not_compiled(log_line_of(file_error_text(s.picker, end.value)));
  // A last line without a newline counts as well: for "a\nb" the second pass sets eol to 3 and pos
  // to 4, which ends the loop. Overlong lines are cut to kLogLineMax.
  for (size_t pos = 0; pos < said.size();) {
    size_t eol = said.find('\n', pos);
    if (eol == std::string::npos) eol = said.size();
    std::string l = said.substr(pos, std::min(eol - pos, kLogLineMax));
    trim_line_end(l);
    if (!l.empty()) {
      log(l);
      lines.push_back(l);
    }
    pos = eol + 1;
  }
  // Tested after the text above has been logged, so that what was said before the signal reaches
  // the log and the message pane.
  if (end.how == plat::ProgramEnd::How::kSignalled) return not_compiled(s.compiler + ": " + end_text(end));
  std::ifstream out(s.output, std::ios::binary);
  if (!out) {
    // The picker made no output: it said why above.
    return not_compiled(s.compiler + ": " + end_text(end));
  }
  std::string line;
  while (std::getline(out, line)) {
    trim_line_end(line);
    // The log marks a cut line with " ..."; the copy kept for the message pane is cut without the
    // mark, so that the dots do not become part of a finding's text.
    log(line.size() > kLogLineMax ? line.substr(0, kLogLineMax) + " ..." : line);
    lines.push_back(line.substr(0, kLogLineMax));
  }
  const bool read_failed = out.bad();
  out.close();
  if (read_failed) {
    file_error(s.output, EIO);
    return true;
  }
  std::remove(s.output.c_str());
  // The compiler's own status tells: what it said is in the log already.
  if (end.value != 0) {
    // This reason is not logged; it shows up in the message pane when none of the collected lines
    // is a finding.
    const std::string why = ui::format_text(ids::kCompilerNotRun, s.compiler + ": " + end_text(end));
    log(source + text_of(ids::kNotCompiled));
    list_failure(source, lines, why);
    return false;
  }
  log(text_of(ids::kCompiled) + source);
  return true;
}

// Runs on the worker thread. Each way out has to pass through end_of_run, because otherwise
// m_bCompileRunning would stay set and block every later run.
void CompileRun::work(Origin origin, CompileSettings s, std::string source) {
  if (!EnterCompileFolder(s)) {
    end_of_run();
    return;
  }
  int not_compiled = 0;
  if (origin == Origin::kCurrent) {
    if (app_.m_bContinueRun && !RunCompile(s, source)) ++not_compiled;
  } else {
    std::ifstream list(app_.m_strCheckListFile, std::ios::binary);
    if (!list) file_error(app_.m_strCheckListFile, errno != 0 ? errno : ENOENT);
    std::string name;
    // The stop flag is looked at before the next name is read, so a stop takes effect between
    // files and the one in progress is finished. Blank lines are passed over and not counted.
    while (list && app_.m_bContinueRun && std::getline(list, name)) {
      trim_line_end(name);
      if (!name.empty() && !RunCompile(s, name)) ++not_compiled;
    }
  }
  const bool stopped = !app_.m_bContinueRun;
  if (origin == Origin::kCurrent) {
    log(" ");
    if (stopped) {
      log(" ");
      log(text_of(ids::kCompileStopped));
    }
  } else if (origin == Origin::kMarked) {
    log(" ");
    log(text_of(stopped ? ids::kCompileStopped : ids::kCompileMarkedDone));
  } else {
    log(stopped ? " " : "");
    log(text_of(stopped ? ids::kCompileStopped : ids::kCompileAllDone));
  }
  if (not_compiled > 0) log(ui::format_text(ids::kNotCompiledCount, std::to_string(not_compiled)));
  end_of_run();
}

void CompileRun::end_of_run() {
  thread_live_ = false;
  // The flag falls on the GUI thread, after every line of the run.
  sink_.post([this, alive = alive_] {
    if (!alive->load()) return;
    // Joins the worker, so this step has to run on another thread than the worker's. The join is
    // short, since posting it is the last thing the worker does.
    wait();
    app_.m_bCompileRunning = 0;
    if (finished) finished();
  });
}

void CompileRun::start_worker(Origin origin, std::string source) {
  // The earlier thread must be joined first: assigning to a std::thread that is still joinable
  // ends the program.
  wait();
  CompileSettings s = settings_now();
  app_.m_strCompileOptFile = s.option_file;
  app_.m_bContinueRun = 1;
  // Set before the thread exists. A very short run may clear it at once, and setting it afterwards
  // would leave it true with no worker behind it.
  thread_live_ = true;
  thread_ = std::thread([this, origin, s = std::move(s), source = std::move(source)]() mutable {
    work(origin, std::move(s), std::move(source));
  });
}

void CompileRun::OnCompileCurrent() {
  if (app_.m_bCheckRunning || app_.m_bCompileRunning) return;
  list_.ClearMessages();
  app_.m_bAbortCompile = 0;
  // Raised before the source is fetched, so a command that arrives meanwhile is turned away by the
  // check above; stop() takes both flags back when there is no source.
  app_.m_bCompileRunning = 1;
  app_.m_bStartedCompileCurrent = 1;
  auto stop = [this] {
    app_.m_bCompileRunning = 0;
    app_.m_bStartedCompileCurrent = 0;
  };
  const std::optional<std::string> source = take_active_source(app_, active_source);
  if (!source) {
    stop();
    return;
  }
  app_.m_strCurrentSource = *source;
  start_worker(Origin::kCurrent, *source);
}

void CompileRun::start_list(Origin origin) {
  if (app_.m_bCheckRunning || app_.m_bCompileRunning) return;
  // A refused save leaves before any flag or the message list has been touched.
  if (save_modified_sources && !save_modified_sources()) return;
  if (project == nullptr || !project->open()) return;
  list_.ClearMessages();
  app_.m_bAbortCompile = 0;
  app_.m_bCompileRunning = 1;
  int32_t& started = origin == Origin::kMarked ? app_.m_bStartedCompileMarked : app_.m_bStartedCompileAll;
  started = 1;
  // work() takes its names from the check list file, so the list has to be written before the
  // worker starts. The argument is 1 for the marked files and 0 for all.
  if (!project->WriteCheckList(origin == Origin::kMarked ? 1 : 0)) {
    app_.m_bCompileRunning = 0;
    started = 0;
    return;
  }
  start_worker(origin, {});
}

void CompileRun::OnCompileAbort() {
  if (app_.m_bAbortCompile) return;
  app_.m_bAbortCompile = 1;
  if (thread_live_) {
    app_.m_bContinueRun = 0;
    // From here on the stop command is disabled, although the worker may still be finishing a
    // file. m_bCompileRunning keeps new runs out until end_of_run's posted step.
    thread_live_ = false;
  }
}

namespace {

// Asking for the look also changes state: once the command is available again, its started flag is
// cleared. During Compile Marked, that command is disabled and pressed, while Compile All is
// disabled and not pressed; after a stop request neither is pressed.
CommandLook compile_look(CheckerApp& app, bool thread, bool available, int32_t& started) {
  CommandLook look;
  if (!thread && available && !app.m_bCheckRunning && !app.m_bCompileRunning) {
    look.enabled = true;
    started = 0;
    return look;
  }
  look.pressed = started != 0 && !app.m_bAbortCompile;
  return look;
}

}  // namespace

CommandLook CompileRun::OnUpdateCompileCurrent() {
  return compile_look(app_, any_thread(), app_.m_bSourceViewActive != 0, app_.m_bStartedCompileCurrent);
}
CommandLook CompileRun::OnUpdateCompileMarked() {
  return compile_look(app_, any_thread(), app_.m_bProjectOpen != 0, app_.m_bStartedCompileMarked);
}
CommandLook CompileRun::OnUpdateCompileAll() {
  return compile_look(app_, any_thread(), app_.m_bProjectOpen != 0, app_.m_bStartedCompileAll);
}
CommandLook CompileRun::OnUpdateCompileAbort() {
  CommandLook look;
  if (thread_live_ && app_.m_bCompileRunning) {
    look.enabled = true;
    // OnCompileAbort ignores a request while this flag is set, so it is cleared whenever a stop
    // can be asked for.
    app_.m_bAbortCompile = 0;
    return look;
  }
  // Stays pressed from the stop request until the run has really ended.
  look.pressed = app_.m_bCompileRunning != 0;
  return look;
}

}  // namespace cverify::run
