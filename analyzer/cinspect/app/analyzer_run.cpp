/*
 * Turns the project's settings into analyser command lines and runs them one after another on a
 * worker thread. A plan is built completely on the calling thread, so the worker uses its own
 * copies and leaves the application alone. Output lines and the end of the run go back through the
 * post hook. The hooks and the running flag are shared, so a queued call still finds them after
 * the run object is gone. File times taken before and after each job tell which databases it
 * wrote.
 */
#include "analyzer/cinspect/app/analyzer_run.h"

#include "analyzer/cinspect/app/dependency_scan.h"

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/compile_run.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/resources.h"
#include "platform/child_environment.h"
#include "analyzer/cinspect/options/tool_env.h"
#include "platform/spawn_request.h"

namespace cinspect {

namespace {

// Indexed by the project's family number, so the order is fixed: family 1 gives -arc=513.
constexpr const char* kFamilyWords[] = {"742", "513", "318", "ANSI"};
// Indexed by the memory model, 0 to 3, and used for family 1 alone.
constexpr const char* kModelSwitches[] = {"-W0,-ms", "-W0,-mm", "-W0,-mc", "-W0,-ml"};

}  // namespace

// Splits at blanks outside double quotes and drops the quotes themselves. -DA="x y" becomes the
// single word -DA=x y, and an unclosed quote runs to the end of the text.
std::vector<std::string> SplitOptionWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      // Set for the quote too, so that "" yields an empty word instead of vanishing.
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no defined content, so it is cleared before reuse.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::string BuildDirSwitch(std::string_view folder) { return "-dir=" + std::string(folder); }

// The program's path has to be the first word, because the worker starts args.front(). The source
// is left out, so one result can serve several jobs.
std::vector<std::string> BuildAnalyzerCommand(const AnalyzerCommandSetup& s) {
  std::string root = s.toolRoot;
  if (root.empty() || root.back() != '/') root += '/';
  std::vector<std::string> w{root + "bin/anadrv", "-c"};
  // A family outside 0 to 3 falls back to 1, which keeps the table lookup in range.
  const int family = s.family >= 0 && s.family <= 3 ? s.family : 1;
  w.push_back(std::string("-arc=") + kFamilyWords[family]);
  w.insert(w.end(), s.messageSwitch.begin(), s.messageSwitch.end());
  w.push_back("-w" + std::to_string(s.warningLevel));
  if (s.logMode) w.emplace_back("-va=log");
  w.push_back(BuildDirSwitch(s.dirFolder));
  // -X and its letter are two separate words; a dialect other than 0 or 1 adds neither.
  if (s.dialect == 0 || s.dialect == 1) {
    w.emplace_back("-X");
    w.emplace_back(s.dialect == 0 ? "a" : "c");
  }
  if (family == 1 && s.memoryModel >= 0 && s.memoryModel <= 3) w.emplace_back(kModelSwitches[s.memoryModel]);
  for (std::string& extra : SplitOptionWords(s.extraOptions)) w.push_back(std::move(extra));
  w.insert(w.end(), s.includeSwitches.begin(), s.includeSwitches.end());
  w.insert(w.end(), s.macroSwitches.begin(), s.macroSwitches.end());
  if (s.bSwitch) w.emplace_back("-B");
  return w;
}

void AppendSourceToCommand(std::vector<std::string>& words, const std::string& source) { words.push_back(source); }

// Folder out and source /src/a.b.c give out/a.b.q: the last extension alone is replaced. A dot in
// first place is no extension, so .c becomes .c.q. The source's folder plays no part, so sources
// that differ only in folder or extension share a path.
std::string BuildDatabasePath(std::string_view outputFolder, std::string_view sourcePath) {
  std::string path(outputFolder);
  if (path.empty() || path.back() != '/') path += '/';
  std::string name = ExtractFileName(sourcePath);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return path + name + ".q";
}

// post must be set, as the worker calls it without a test; lines and finished may be empty.
AnalyzerRun::AnalyzerRun(Hooks hooks) : hooks_(std::make_shared<Hooks>(std::move(hooks))) {}

// Waits for the job in progress; the jobs after it are not started.
AnalyzerRun::~AnalyzerRun() {
  stop_ = true;
  join();
}

void AnalyzerRun::join() {
  if (thread_.joinable()) thread_.join();
}

// Refuses while a run is on, which lasts until its posted end has been carried out. The old thread
// is joined before stop_ is reset, so it cannot miss its stop.
bool AnalyzerRun::Start(Plan plan) {
  if (*running_) return false;
  join();
  stop_ = false;
  *running_ = true;
  thread_ = std::thread([this, p = std::move(plan)]() mutable { worker(std::move(p)); });
  return true;
}

// The lines sit behind a shared pointer because std::function copies what it holds, and this way
// the copies share one list.
void AnalyzerRun::show(std::vector<MessageLine> lines) {
  if (lines.empty()) return;
  std::shared_ptr<Hooks> h = hooks_;
  auto shared = std::make_shared<std::vector<MessageLine>>(std::move(lines));
  h->post([h, shared] {
    if (h->lines) h->lines(*shared);
  });
}

// Runs on the worker thread, so it touches the interface through posted calls alone.
void AnalyzerRun::worker(Plan plan) {
  CompilerOutput out;
  Result result;
  show(out.append(plan.start_text + "\n", false));
  for (const Job& job : plan.jobs) {
    FileTime before;
    const bool existed = GetFileWriteTime(job.database, before);
    out.clear();
    if (!job.name.empty()) show(out.append(job.name + "\n", false));
    if (plan.echo) show(out.append(shown_command(job.words) + "\n", false));
    plat::SpawnRequest r;
    r.args = job.words;
    r.program = r.args.front();
    r.working_folder = plan.working_folder;
    r.environment = plan.environment;
    r.stderr_to_stdout = true;
    r.process_group = plat::SpawnRequest::kOwnGroup;
    out.clear();
    const plat::ProgramEnd end = plat::run_with_output(std::move(r), [this, &out](std::string_view piece) {
      show(out.append(piece, true));
    });
    // The last line may come without its line end.
    if (!out.pending().empty()) show(out.append("\n", false));
    // A program that could not be started shows failed_text and does not set reportedErrors, which
    // stands for one that ran and failed.
    if (end.how == plat::ProgramEnd::How::kNotStarted) {
      out.clear();
      show(out.append(plan.failed_text + "\n", false));
    } else if (!end.succeeded()) {
      result.reportedErrors = true;
    }
    FileTime after;
    // An existing database with the same time as before counts as unchanged, a new or later one as
    // written, and an absent one goes in neither list.
    if (GetFileWriteTime(job.database, after)) {
      if (existed && after == before) result.unchanged.push_back(job.database);
      else result.written.push_back(job.database);
    }
    // The stop is tested after the job is recorded. A stop during job 2 of 5 lets job 2 finish,
    // lists its database and skips jobs 3 to 5.
    if (stop_.load()) {
      result.stopped = true;
      break;
    }
  }
  out.clear();
  if (const std::string& end = result.stopped ? plan.stop_text : plan.done_text; !end.empty())
    show(out.append(end + "\n", false));
  std::shared_ptr<Hooks> h = hooks_;
  // The flag is cleared before finished is called, so that finished can start the next run. It is
  // captured by itself, without this.
  h->post([h, result, running = running_] {
    *running = false;
    if (h->finished) h->finished(result);
  });
}

namespace {

// The words the analysis and the dependency scan share, from the
// project's settings of its family.
AnalyzerCommandSetup project_setup(const CInspectApp& app) {
  // The same fallback as in BuildAnalyzerCommand, needed here because the number also indexes the
  // options.
  const int family = app.project.family >= 0 && app.project.family < kFamilyCount ? app.project.family : 1;
  const CCompOptSettings& record = app.project.options[static_cast<size_t>(family)];
  AnalyzerCommandSetup s;
  s.toolRoot = app.tool_root_override.empty() ? app.tool_root : app.tool_root_override;
  s.family = family;
  s.messageSwitch = BuildMessageFileSwitch(s.toolRoot, family, app.english_messages, MessageSwitchForm::kAnalyzerDriver);
  s.warningLevel = app.project.warning_level;
  s.dirFolder = app.project.output_folder;
  s.dialect = record.StrictANSI;
  s.memoryModel = app.project.memory_model;
  s.extraOptions = app.project.option_text;
  std::string library;
  const bool haveLibrary = GetCompilerLibDir(library, s.toolRoot, family);
  // The library folder's switch must come last in this list, since the removal below takes the
  // last word.
  s.includeSwitches = BuildIncludeSwitches(record, library);
  // A bare -I would take the word after it for its folder.
  if (!haveLibrary && !s.includeSwitches.empty()) s.includeSwitches.pop_back();
  s.macroSwitches = BuildMacroSwitches(record, true);
  s.bSwitch = record.PreproFlag != 0;
  return s;
}

// The family is used as an index without a check, so pass the one project_setup has put in range.
std::vector<std::string> family_environment(const CInspectApp& app, int family) {
  const CompilerToolEnv& env = app.tool_envs[static_cast<size_t>(family)];
  return child_environment_with(BuildEnvironmentBlock(env.entries, env.user_entries), plat::ChildEnvironment().entries());
}

}  // namespace

// Takes its switches from the same setup as the analysis, so the scan looks for headers with the
// same folders and macros.
DependencyScanSetup MakeDependencyScanSetup(const CInspectApp& app) {
  const AnalyzerCommandSetup a = project_setup(app);
  DependencyScanSetup s;
  s.toolRoot = a.toolRoot;
  s.family = a.family;
  s.outputFolder = app.project.output_folder;
  s.includeSwitches = a.includeSwitches;
  s.macroSwitches = a.macroSwitches;
  s.bSwitch = a.bSwitch;
  s.optionText = a.extraOptions;
  s.echo = app.command_echo;
  s.scanningText = std::string(ui::text(3581));
  s.failedText = std::string(ui::text(3583));
  s.environment = family_environment(app, a.family);
  return s;
}

// The shared words are built once and copied for each job, with the source added last. Null
// entries and files of another kind are skipped, so the plan can end up without jobs; such a run
// just shows its start and end texts.
AnalyzerRun::Plan MakeAnalyzerPlan(const CInspectApp& app, const std::vector<const CProjectFile*>& sources) {
  AnalyzerRun::Plan plan;
  const AnalyzerCommandSetup s = project_setup(app);
  const std::vector<std::string> base = BuildAnalyzerCommand(s);
  for (const CProjectFile* f : sources) {
    if (f == nullptr || f->kind != kKindSource) continue;
    AnalyzerRun::Job job;
    job.source = f->path();
    job.name = f->name();
    job.database = BuildDatabasePath(app.project.output_folder, f->path());
    job.words = base;
    AppendSourceToCommand(job.words, f->path());
    plan.jobs.push_back(std::move(job));
  }
  plan.working_folder = app.project.output_folder;
  plan.environment = family_environment(app, s.family);
  plan.echo = app.command_echo;
  plan.start_text = std::string(ui::text(3057));
  plan.failed_text = std::string(ui::text(3059));
  plan.done_text = std::string(ui::text(3060));
  plan.stop_text = std::string(ui::text(3563));
  return plan;
}

// Makes a plan of one job with the log switch on. The job has no name, since the start text
// already gives it, and done_text and stop_text stay empty, so no closing line is shown.
AnalyzerRun::Plan MakeLogModePlan(const CInspectApp& app, const CProjectFile& file, const std::string& logFolder) {
  AnalyzerCommandSetup s = project_setup(app);
  s.logMode = true;
  s.dirFolder = logFolder;
  AnalyzerRun::Job job;
  job.source = file.path();
  job.database = BuildDatabasePath(logFolder, file.path());
  job.words = BuildAnalyzerCommand(s);
  // The driver's scan passes over "--c" without a word; a source the tree
  // shows without a kind is a C++ one, its dialect's names defined.
  if (file.kind == kKindSource) {
    job.words.emplace_back("--c");
  } else if (file.kind == kKindNone) {
    // For a file without a kind, dialect 0 defines all three names, dialect 1 defines __cplusplus
    // and c_plusplus, and other values define __cplusplus alone.
    if (s.dialect == 0) job.words.emplace_back("-D__embedded_cplusplus");
    job.words.emplace_back("-D__cplusplus");
    if (s.dialect == 0 || s.dialect == 1) job.words.emplace_back("-Dc_plusplus");
  }
  AppendSourceToCommand(job.words, file.path());
  AnalyzerRun::Plan plan;
  plan.jobs.push_back(std::move(job));
  plan.working_folder = logFolder;
  plan.environment = family_environment(app, s.family);
  plan.echo = app.command_echo;
  plan.start_text = ui::format_text(kTextLogModeStart, file.name());
  plan.failed_text = std::string(ui::text(3059));
  return plan;
}

}  // namespace cinspect
