/*
 * Compiles the project's sources one by one on a worker thread and turns compiler output into
 * message lines. StartCompile writes the option file, copies the settings into a Plan on the
 * interface thread and hands that to worker. The worker runs compile_one per job and sends results
 * back through the post hook. The stop flag is atomic because both threads use it, while the
 * application's own run flags are changed only on the interface thread, the last time in the call
 * posted at the end. The version functions are separate: they run the 513 compiler once, turn its
 * banner into a number and judge it.
 */
#include "analyzer/cinspect/app/compile_run.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/child_environment.h"
#include "platform/spawn_request.h"
#include "platform/user_config.h"

namespace cinspect {

namespace {

constexpr const char* kMemoryModels[] = {"small", "medium", "compact", "large"};
// The banner of "qcc513s -V" is a line or two; more is not a banner.
constexpr size_t kBannerLimit = 64 * 1024;
// The version from which register passing is offered.
constexpr int kAcceptedAbove = 301399;

// Gives 0 to 99, or -1 when fewer than two characters remain or one is not a digit. The length
// test comes first because it guards the indexing after it.
int two_digits(std::string_view s, size_t at) {
  if (at + 2 > s.size() || s[at] < '0' || s[at] > '9' || s[at + 1] < '0' || s[at + 1] > '9') return -1;
  return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

}  // namespace

std::vector<std::string> compile_words(const CompileSetup& s) {
  std::vector<std::string> w{s.compiler};
  w.insert(w.end(), s.message_switch.begin(), s.message_switch.end());
  w.emplace_back("-cpu");
  w.push_back(s.family == FAMILY_ANSI32 ? std::string("KQ62101") : s.chip);
  if (s.family == FAMILY_513) {
    if (s.ramconst != 0) w.emplace_back("-ramconst");
    // The stored model indexes the name table, so 0 gives "small" and 3 "large". A value outside 0
    // to 3, such as the default -1, adds no -model switch at all.
    if (s.memory_model >= 0 && s.memory_model <= 3) {
      w.emplace_back("-model");
      w.emplace_back(kMemoryModels[s.memory_model]);
    }
    if (s.rp == 1) w.emplace_back("-rp");
  }
  w.emplace_back("-f");
  w.push_back(s.option_file);
  w.insert(w.end(), s.include_switches.begin(), s.include_switches.end());
  w.insert(w.end(), s.macro_switches.begin(), s.macro_switches.end());
  if (s.prepro_flag) w.emplace_back("-B");
  w.push_back(s.source);
  return w;
}

std::string echo_line(const CompileSetup& s, const std::vector<std::string>& option_lines) {
  const std::vector<std::string> words = compile_words(s);
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    // Both the switch and the file name after it must match before the pair is replaced, and the
    // extra step of i skips that name. With the lines "-O" and "-g" the shown command has " -O -g"
    // where "-f FILE" stood.
    if (words[i] == "-f" && i + 1 < words.size() && words[i + 1] == s.option_file) {
      // The switches of the file as the user wrote them.
      for (const std::string& l : option_lines) text += " " + l;
      ++i;
      continue;
    }
    if (!text.empty()) text += ' ';
    text += shown_word(words[i]);
  }
  return text;
}

bool read_option_lines(const std::string& path, std::vector<std::string>& lines, int* error) {
  lines.clear();
  // A stream need not set errno when it fails to open, so it is cleared first to keep out a value
  // left by an earlier call. If it is still 0 after the failure, ENOENT is reported.
  errno = 0;
  std::ifstream in(path);
  if (!in) {
    if (error != nullptr) *error = errno != 0 ? errno : ENOENT;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // The carriage return goes before the empty test, so a blank line with a CRLF ending also ends
    // the list.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    lines.push_back(line);
  }
  return true;
}

// The last element of the split is taken as the unfinished line. With keep_partial, "ab\ncd" shows
// "ab" and holds "cd"; a following "ef\n" then shows "cdef". Without it the rest is shown at once
// and nothing is held over.
std::vector<MessageLine> CompilerOutput::append(std::string_view text, bool keep_partial) {
  pending_ += text;
  std::vector<MessageLine> shown;
  if (pending_.empty()) return shown;
  std::vector<std::string> lines = SplitMessageLines(pending_);
  std::string rest = std::move(lines.back());
  lines.pop_back();
  if (!keep_partial && !rest.empty()) lines.push_back(std::move(rest));
  pending_ = keep_partial ? std::move(rest) : std::string();
  shown.reserve(lines.size());
  for (const std::string& l : lines) shown.push_back(CheckMessageLineStart(l));
  return shown;
}

int parse_compiler_version(std::string_view banner) {
  const size_t at = banner.find("V30L");
  if (at == std::string_view::npos) return 0;
  const std::string_view v = banner.substr(at, 9);
  const int major = two_digits(v, 1), minor = two_digits(v, 4);
  if (major < 0 || minor < 0) return 0;
  int n = major * 10000 + minor * 100;
  // The release part is optional. "V30L05R02" gives 300000 + 500 + 2 = 300502, and when the R or
  // its two digits are missing the number stays 300500.
  if (v.size() >= 9 && v[6] == 'R') {
    if (const int r = two_digits(v, 7); r >= 0) n += r;
  }
  return n;
}

int CheckCompilerVersion(const CompilerToolEnv& env513) {
  plat::SpawnRequest r;
  r.program = compiler_program(env513, FAMILY_513);
  r.args = {r.program, "-V"};
  std::string banner;
  plat::run_with_output(std::move(r), [&banner](std::string_view piece) {
    // Once the limit is reached further pieces are dropped, but the callback still accepts them,
    // so the child's output goes on being read. A program that prints nothing leaves the banner
    // empty, which parses to 0.
    if (banner.size() < kBannerLimit) banner += piece.substr(0, kBannerLimit - banner.size());
  });
  return parse_compiler_version(banner);
}

std::string version_text(int version) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "V%02dL%02d", version / 10000 % 100, version / 100 % 100);
  std::string text = buffer;
  if (version % 100 != 0) {
    std::snprintf(buffer, sizeof buffer, "R%02d", version % 100);
    text += buffer;
  }
  return text;
}

// V30L13R99 is 301399 and still too old; V30L14, 301400, is the first accepted. An old compiler
// with register passing off is not accepted either, but gives no warning.
VersionReport ReportCompilerVersion(int version, int rp_flag) {
  VersionReport r;
  if (version == 0) {
    r.warning = ui::format_text(3569, "QCC513s");
  } else if (version > kAcceptedAbove) {
    r.accepted = true;
  } else if (rp_flag == 1) {
    r.warning = ui::format_text(3932, version_text(version));
  }
  return r;
}

CompileRun::CompileRun(CInspectApp& app, Hooks hooks) : app_(app), hooks_(std::make_shared<Hooks>(std::move(hooks))) {}

// The worker uses this object's members, so it must have ended before they go. A compile already
// under way is not interrupted, and the join waits for it to finish.
CompileRun::~CompileRun() {
  stop_ = true;
  join();
}

void CompileRun::join() {
  if (thread_.joinable()) thread_.join();
}

void CompileRun::request_stop() {
  stop_ = true;
  app_.stop_request = 1;
}

// Indexes several arrays with the project's family without a check, so the family must already be
// valid, as StartCompile makes sure. The texts and the environment are copied here too, which
// spares the worker from reading the application later.
CompileRun::Plan CompileRun::make_plan() const {
  Plan plan;
  const int family = app_.project.family;
  const CompilerToolEnv& env = app_.tool_envs[static_cast<size_t>(family)];
  const CCompOptSettings& record = app_.project.options[static_cast<size_t>(family)];
  CompileSetup base;
  base.family = family;
  base.compiler = compiler_program(env, family);
  base.message_switch = BuildMessageFileSwitch(env.compiler_folder, family, app_.english_messages,
                                               MessageSwitchForm::kCompilerDriver);
  base.chip = selected_cpu_type(record, family);
  base.memory_model = app_.project.memory_model;
  base.ramconst = app_.project.ramconst;
  base.rp = app_.project.rp;
  base.option_file = app_.option_files[static_cast<size_t>(family)];
  base.include_switches = BuildIncludeSwitches(record, env.include_folder);
  base.prepro_flag = record.PreproFlag != 0;
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files) {
    if (f == nullptr || f->kind != kKindSource) continue;
    Job job{base};
    // The 742 and ANSI32 compilers are told the kind of the source.
    job.setup.macro_switches = BuildMacroSwitches(record, false);
    job.setup.source = f->path();
    plan.jobs.push_back(std::move(job));
  }
  plan.working_folder = app_.project.output_folder;
  // Output made with register passing goes into its own subfolder, apart from the files of an
  // ordinary compile.
  if (family == FAMILY_513 && app_.project.rp == 1) plan.working_folder += "/rp";
  plan.environment =
      child_environment_with(BuildEnvironmentBlock(env.entries, env.user_entries), plat::ChildEnvironment().entries());
  plan.completion_text = std::string(ui::text(3346));
  plan.stop_text = std::string(ui::text(3341));
  plan.start_failed_text = std::string(ui::text(3344));
  return plan;
}

bool CompileRun::StartCompile() {
  if (*running_ || !app_.project_open) return false;
  if (app_.main_frame != nullptr) app_.main_frame->message_bar().frame().ClearAll();
  const int family = app_.project.family;
  if (family < 0 || family >= kFamilyCount) return false;
  if (const std::unique_ptr<CCompilerData>& data = app_.compilers[static_cast<size_t>(family)]) {
    // The option file is written before the plan is made, since the compiler and the echoed
    // command both read it during the run. Unless the user answers yes after a failure, no run
    // starts.
    if (!data->BuildSwitchText(true, app_.option_files[static_cast<size_t>(family)]) &&
        ui::message_box(ui::text(3829), ui::Icon::kWarning, ui::Buttons::kYesNo) != ui::kYes)
      return false;
  }
  // The running flag falls in a posted call, so the earlier thread may be finished but not yet
  // joined. Assigning a new std::thread over a joinable one would terminate the program.
  join();
  Plan plan = make_plan();
  bool folder = false;
  if (!PathExists(plan.working_folder, &folder) || !folder) plat::make_directories(plan.working_folder);
  app_.compile_running = 1;
  app_.keep_compiling = 1;
  // Set before the thread exists, so the worker cannot miss it. A stop request still standing in
  // the application carries over and ends the run before its first source.
  stop_ = app_.stop_request != 0;
  *running_ = true;
  thread_ = std::thread([this, p = std::move(plan)]() mutable { worker(std::move(p)); });
  return true;
}

void CompileRun::show(std::vector<MessageLine> lines) {
  if (lines.empty()) return;
  std::shared_ptr<Hooks> h = hooks_;
  // std::function needs a copyable callable; sharing the vector means that copies of the posted
  // call do not copy the lines. The call holds the hooks as well, so it does not depend on this
  // CompileRun still existing.
  auto shared = std::make_shared<std::vector<MessageLine>>(std::move(lines));
  h->post([h, shared] {
    if (h->lines) h->lines(*shared);
  });
}

void CompileRun::compile_one(const Plan& plan, const Job& job, CompilerOutput& out) {
  std::vector<std::string> option_lines;
  int error = 0;
  if (!read_option_lines(job.setup.option_file, option_lines, &error)) {
    // The file error as the program words it, and the source is skipped.
    const std::string file = job.setup.option_file;
    std::shared_ptr<Hooks> h = hooks_;
    h->post([h, file, error] {
      const srcgui::FileException e{srcgui::cause_of_failure(file, error), file};
      std::string text;
      srcgui::GetFileExceptionText(&e, text);
      if (h->lines) h->lines({make_message_line(text + "\n", false)});
    });
    return;
  }
  out.clear();
  show(out.append(echo_line(job.setup, option_lines) + "\n", false));
  plat::SpawnRequest r;
  r.args = compile_words(job.setup);
  r.program = r.args.front();
  r.working_folder = plan.working_folder;
  r.environment = plan.environment;
  r.process_group = plat::SpawnRequest::kOwnGroup;
  // Drops whatever the echoed command left pending, so the compiler's first piece starts on a line
  // of its own.
  out.clear();
  const plat::ProgramEnd end = plat::run_with_output(std::move(r), [this, &out](std::string_view piece) {
    show(out.append(piece, true));
  });
  if (end.how == plat::ProgramEnd::How::kNotStarted) {
    out.clear();
    show(out.append(job.setup.source + plan.start_failed_text + "\n", false));
    return;
  }
  // The added newline closes a last line that the compiler left unfinished, and keep_partial false
  // makes sure nothing waits for the next source.
  show(out.append("\n", false));
}

void CompileRun::worker(Plan plan) {
  CompilerOutput out;
  bool keep = true;
  for (const Job& job : plan.jobs) {
    keep = keep && !stop_.load();
    if (!keep) break;
    compile_one(plan, job, out);
    // The flag is tested again after the compile, so a stop asked for during the last source ends
    // with the stop text. With no jobs the loop never runs and the completion text is shown.
    keep = !stop_.load();
    if (!keep) break;
  }
  out.clear();
  show(out.append(keep ? plan.completion_text : plan.stop_text, false));
  std::shared_ptr<Hooks> h = hooks_;
  CInspectApp* app = &app_;
  // Posted after all the lines, so the bar is complete when the run counts as over. The flags are
  // cleared before finished is called, which lets that hook see an ended run. The application is
  // held by a plain pointer and must outlive this call.
  h->post([h, app, running = running_] {
    *running = false;
    app->compile_running = 0;
    app->stop_request = 0;
    app->keep_compiling = 0;
    if (h->finished) h->finished();
  });
}

}  // namespace cinspect
