/*
 * Runs a checker program over one source or a list of them, and turns its result file into message
 * rows, log lines, counts and summary values. A command handler claims the running flag, settles
 * which sources to take and calls start_worker, which copies the settings and starts a thread.
 * That thread runs work, which calls RunCheck for one source after another and tests
 * m_bContinueRun before each. Log lines and rows reach the GUI side as calls posted to the sink,
 * and the last one posted, end_of_run, joins the thread and clears the running flag.
 */
#include "checker/cverify/model/run/check_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/summary.h"
#include "checker/cverify/model/run/run_ids.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/input_file.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/spawn.h"

namespace cverify::run {

namespace {

// Both tables are indexed by the same family number, so their entries must keep the same order:
// index 3 is the ANSI32 section in each.
inline constexpr std::array<const char*, kFamilyCount> kCheckSections = {
    "Options\\ChkOptQcc742", "Options\\ChkOptQcc513", "Options\\ChkOptQcc318", "Options\\ChkOptAnsi32"};
inline constexpr std::array<const char*, kFamilyCount> kCommonSections = {
    "Options\\OptCommon742", "Options\\OptCommon513", "Options\\OptCommon318", "Options\\OptCommonA32"};

// A log line of a result file is shown to this length: a line of a
// megabyte would make the log unusable and says nothing more.
inline constexpr size_t kLogLineMax = 2048;

std::string text_of(int id) { return std::string(ui::text(id)); }

void trim_right(std::string& s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.pop_back();
}

// The option file ticks no kind of check at all: every item of its
// --check list is switched off.
bool is_directory(const std::string& path);

// An item is off when its first character is X: "--check Xa:Xb " gives true, while "--check Xa:b "
// gives false at b. A file that can't be read or has no --check option also gives false, so the
// log warns only of a list that was really seen.
bool names_no_check_item(const std::string& option_file) {
  std::string text;
  if (plat::read_user_file(option_file, text, kLargestOptionFile) != plat::InputFault::kNone) return false;
  const size_t at = text.find("--check ");
  if (at == std::string::npos) return false;
  const size_t start = at + 8;
  const std::string items = text.substr(start, text.find(' ', start) - start);
  size_t pos = 0;
  while (pos < items.size()) {
    // The last item has no colon after it, so npos is cut down to the list's size. An empty item
    // between two colons has end equal to pos and is passed over.
    const size_t end = std::min(items.find(':', pos), items.size());
    if (end > pos && items[pos] != 'X') return false;
    pos = end + 1;
  }
  return true;
}

// A path that stat can't reach counts as no directory. A link to a directory counts as one,
// because stat follows it.
bool is_directory(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// The worker posts while another thread may be delivering, so the list is touched only under the
// mutex.
void RecordingSink::post(std::function<void()> call) {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(std::move(call));
}

size_t RecordingSink::deliver() {
  std::vector<std::function<void()>> calls;
  {
    // The calls are taken out under the lock and run after it is released. A call that itself
    // posts would otherwise block on the mutex; what it posts waits for the next deliver.
    std::lock_guard<std::mutex> lock(mutex_);
    calls.swap(calls_);
  }
  for (auto& c : calls) c();
  return calls.size();
}

std::optional<std::string> take_active_source(const CheckerApp& app,
                                              const std::function<std::optional<ActiveSource>()>& active_source) {
  // A callback that was never set is treated like having no active source window.
  std::optional<ActiveSource> doc = active_source ? active_source() : std::nullopt;
  if (!doc) {
    ui::message_box(text_of(ids::kNoActiveSource), ui::Icon::kNone, ui::Buttons::kOk);
    return std::nullopt;
  }
  std::string source = doc->path;
  if (source.empty()) {
    if (ui::message_box(text_of(ids::kNeverSavedQuestion), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes) {
      ui::FileRequest r;
      r.save = true;
      r.default_ext = "c";
      r.initial = doc->title + ".c";
      r.filter = text_of(ids::kSaveFilter);
      r.overwrite_prompt = true;
      std::optional<std::string> chosen = ui::runner().file_dialog(r);
      // Saved over another window's file, the two windows would each
      // write it: the name is asked again.
      const std::vector<std::string> others = doc->other_documents ? doc->other_documents() : std::vector<std::string>{};
      while (chosen && std::find(others.begin(), others.end(), *chosen) != others.end()) {
        ui::message_box(ui::format_text(kNameOpenElsewhere, *chosen), ui::Icon::kNone, ui::Buttons::kOk);
        r.initial = *chosen;
        chosen = ui::runner().file_dialog(r);
      }
      // A cancelled dialog, a missing save_as and a failed save all end here, and the run does not
      // start. The true asks for a recent-file entry.
      if (!chosen || !doc->save_as || !doc->save_as(*chosen, true)) {
        return std::nullopt;
      }
      source = *chosen;
    } else {
      // On No the text still has to be on disk for the driver to read, so it goes to the temporary
      // folder, with false to keep it out of the recent files.
      source = plat::join(app.m_strTempDir, doc->title + ".c");
      if (!doc->save_as || !doc->save_as(source, false)) {
        return std::nullopt;
      }
      ui::message_box(ui::format_text(ids::kSavedInTemp, source), ui::Icon::kNone, ui::Buttons::kOk);
    }
  } else if (doc->modified) {
    // Declining does not stop the run: the path is returned all the same, and the check reads the
    // file as it stands on disk.
    if (ui::message_box(ui::format_text(ids::kModifiedQuestion, source), ui::Icon::kQuestion, ui::Buttons::kYesNo) ==
            ui::kYes &&
        doc->save_as)
      doc->save_as(source, true);
  }
  return source;
}

CheckRun::CheckRun(CheckerApp& app, messages::MessageList& list, RunSink& sink)
    : app_(app), list_(list), sink_(sink) {}

// Clearing m_bContinueRun keeps the worker from taking another source, and clearing alive_ turns
// calls still queued into no-ops. The join then waits out the source in hand, because the worker
// uses members of this object and destroying a joinable std::thread ends the program.
CheckRun::~CheckRun() {
  app_.m_bContinueRun = 0;
  alive_->store(false);
  if (thread_.joinable()) thread_.join();
}

void CheckRun::wait() {
  if (thread_.joinable()) thread_.join();
}

// After Yes this blocks until the source being checked is done. The worker's end_of_run is then
// still queued in the sink, so m_bCheckRunning stays set until that call is run.
bool CheckRun::close_while_running() {
  if (!app_.m_bCheckRunning) return true;
  if (ui::message_box(text_of(ids::kCloseWhileRunning), ui::Icon::kQuestion, ui::Buttons::kYesNo) != ui::kYes)
    return false;
  app_.m_bContinueRun = 0;
  wait();
  return true;
}

RunSettings CheckRun::settings_now() const {
  RunSettings s;
  // The two fallbacks differ: with a target outside the range the option file is that of family 0,
  // while the sections read below are those of family 3.
  const int target = app_.m_nTarget >= 0 && app_.m_nTarget < kFamilyCount ? app_.m_nTarget : 0;
  // The family sections: anything outside the four counts as ANSI32 here.
  const int family = app_.m_nTarget >= 0 && app_.m_nTarget < kFamilyCount ? app_.m_nTarget : 3;
  s.driver = plat::join(app_.m_strInstallDir, "bin/chkdrv");
  s.temp_dir = app_.m_strTempDir;
  s.option_file = app_.m_strCheckOptFiles[static_cast<size_t>(target)];
  // This default applies when the section has no Language entry: 0 under UI language 1041, 1 under
  // any other. Only 0 can switch sjis on below.
  const int32_t language_default = app_.m_wUiLanguage == 1041 ? 0 : 1;
  int32_t language = 0, cpp_comment = 0;
  if (app_.m_bProjectOpen) {
    // An open project brings its own options, read from its file on disk rather than from the
    // session. That is why start_list saves the project before the settings are taken.
    plat::ProfileFile f(app_.m_strProjectFile);
    f.load();
    language = f.get_int(kCheckSections[static_cast<size_t>(family)], "Language", language_default);
    cpp_comment = f.get_int(kCommonSections[static_cast<size_t>(family)], "CppComment", 0);
  } else {
    language = app_.profile().get_int(kCheckSections[static_cast<size_t>(family)], "Language", language_default);
    cpp_comment = app_.profile().get_int(kCommonSections[static_cast<size_t>(family)], "CppComment", 0);
  }
  s.sjis = app_.m_wUiLanguage == 1041 && !app_.m_bForceEnglish && language == 0;
  s.cpp_comment = cpp_comment != 0;
  s.detailed = app_.m_bDetailedOutput != 0;
  s.project_open = app_.m_bProjectOpen != 0;
  s.project_file = app_.m_strProjectFile;
  return s;
}

// The extension selects the list: "/p/a.c" is looked up in CSourceFile\CFile0, CFile1 and so on up
// to CFileCnt, and anything not ending in exactly ".c" in the HSourceFile entries. The path must
// equal the stored long name character for character. If a name is listed twice, the later entry
// wins.
std::string CheckRun::FindSourceSummaryFile(const std::string& project_file, const std::string& path) {
  plat::ProfileFile f(project_file);
  f.load();
  const size_t dot = path.rfind('.');
  const bool c_source = dot != std::string::npos && path.substr(dot) == ".c";
  const char* section = c_source ? "CSourceFile" : "HSourceFile";
  const int32_t count = f.get_int(section, c_source ? "CFileCnt" : "HFileCnt", 0);
  std::string summary;
  for (int32_t i = 0; i < count; ++i) {
    const std::string entry = std::string(section) + (c_source ? "\\CFile" : "\\HFile") + std::to_string(i);
    if (f.get_string(entry, c_source ? "CLongName" : "HLongName") == path) summary = f.get_string(entry, "SLongName");
  }
  return summary;
}

// The lambda holds its own copy of the line and a share of alive_, so it can be run after this
// object is gone. It must test alive before it touches app_ or add_log_line.
void CheckRun::log(std::string line) {
  sink_.post([this, alive = alive_, line = std::move(line)] {
    if (!alive->load()) return;
    app_.m_bLogHasLines = 1;
    if (add_log_line) add_log_line(line);
  });
}

void CheckRun::list_failure(const std::string& source, const std::string& why, const std::vector<std::string>& said) {
  // What the driver said of a file it could not check whole (a header not
  // found, a syntax error) is the finding that tells why.
  std::vector<messages::MsgRecord> rows;
  for (const std::string& line : said)
    if (const ResultLine f = parse_result_line(line); f.finding && f.kind != 'I') rows.push_back(f.record);
  if (!rows.empty()) {
    sink_.post([this, alive = alive_, rows = std::move(rows)]() mutable {
      if (alive->load()) list_.AppendRecords(std::move(rows));
    });
    return;
  }
  sink_.post([this, alive = alive_, r = cut_short_row(source, why)]() mutable {
    if (alive->load()) list_.AppendRecords({std::move(r)});
  });
}

// Works through one source from start to end and blocks while the driver runs. Each early return
// leaves checked false, after logging the reason and putting it into the message list; work counts
// these sources as not checked.
FileOutcome CheckRun::RunCheck(const RunSettings& s, const std::string& given) {
  FileOutcome outcome;
  // The driver names the file in its findings as it is given: a relative
  // name would be no finding the message pane can list.
  const std::string source = given.empty() || given.front() == '/' ? given : plat::join(plat::make_absolute_dir("."), given);
  log(text_of(ids::kChecking) + source);
  struct stat st{};
  if (::stat(source.c_str(), &st) != 0) {
    log(text_of(ids::kNoSuchSource) + source);
    list_failure(source, text_of(ids::kNoSuchSource) + source);
    return outcome;
  }
  const std::string result = plat::join(s.temp_dir, "~checker.tmp");
  const std::string run_messages = plat::join(s.temp_dir, "~msgfile.tmp");
  // The name is the same for every source. A result left by an earlier one must be gone, or it
  // would be read as this source's findings if the driver wrote none.
  std::remove(result.c_str());
  if (is_directory(s.option_file)) {
    const std::string why = ui::format_text(ids::kDriverFailed, log_line_of(file_error_text(s.option_file, EISDIR)));
    log(why);
    list_failure(source, why);
    return outcome;
  }
  // The list begins with the driver's own path, and the source goes last, after all options.
  std::vector<std::string> args = {s.driver, "--v", "--o", result};
  if (s.sjis) {
    args.push_back("--env");
    args.push_back("LUMLANG=SJIS");
  }
  args.push_back("--f");
  args.push_back(s.option_file);
  if (s.cpp_comment) args.push_back("-B");
  args.push_back(source);
  std::string said;
  plat::SpawnOptions spawn;
  spawn.own_group = true;
  const plat::ProgramEnd end = plat::run_program(s.driver, args, &said, plat::Streams::kOutputAndErrors, spawn);
  if (end.how == plat::ProgramEnd::How::kNotStarted) {
    const std::string why = ui::format_text(ids::kDriverNotStarted, log_line_of(file_error_text(s.driver, end.value)));
    log(why);
    list_failure(source, why);
    return outcome;
  }
  // 2: a tool crashed or the source was not checked; 3: the run failed.
  if (end.how == plat::ProgramEnd::How::kSignalled || end.value == 2 || end.value == 3) {
    const std::string failed = ui::format_text(ids::kDriverFailed, source + ": " + end_text(end));
    log(failed);
    std::string why;
    std::vector<std::string> told;
    // What the driver said of it, which tells the user why.
    size_t shown = 0;
    // At most 20 lines are passed on, each cut to kLogLineMax, and only those holding "***" or ":
    // " count towards the 20. The first of them becomes why. The end declared inside the loop is a
    // text position and hides the ProgramEnd of the same name.
    for (size_t pos = 0; pos < said.size() && shown < 20;) {
      size_t end = said.find('\n', pos);
      if (end == std::string::npos) end = said.size();
      std::string l = said.substr(pos, std::min(end - pos, kLogLineMax));
      trim_right(l);
      if (l.find("***") != std::string::npos || l.find(": ") != std::string::npos) {
        log(l);
        if (why.empty()) why = l;
        told.push_back(l);
        ++shown;
      }
      pos = end + 1;
    }
    list_failure(source, why.empty() ? failed : why, told);
    std::remove(result.c_str());
    return outcome;
  }

  std::ifstream in(result, std::ios::binary);
  if (!in) {
    const std::string why = ui::format_text(ids::kResultUnreadable, result);
    log(why);
    list_failure(source, why);
    return outcome;
  }
  std::vector<messages::MsgRecord> rows;
  std::string line;
  // One pass: the log lines and the findings keep the file's order.
  while (std::getline(in, line)) {
    trim_right(line);
    // Only the logged copy is shortened: a line of 5000 characters shows its first 2048 and "
    // ...", while parse_result_line below gets the whole line.
    if (s.detailed || line.find("***") != std::string::npos)
      log(line.size() > kLogLineMax ? line.substr(0, kLogLineMax) + " ..." : line);
    const ResultLine r = parse_result_line(line);
    if (!r.finding) continue;
    // Every finding is counted, but only those marked as listed become rows, so the totals can be
    // higher than the number of rows.
    outcome.counts.add(r.kind);
    if (r.listed) rows.push_back(r.record);
  }
  in.close();
  // Checked means that the driver ran and its result was read; a source full of errors is checked
  // too.
  outcome.checked = true;
  {
    // The run's own message file, as the original run leaves it for a
    // look while the file is checked.
    std::FILE* out = std::fopen(run_messages.c_str(), "wb");
    if (out != nullptr) {
      for (const auto& r : rows) {
        const std::string l = messages::format_message_line(r) + "\n";
        std::fwrite(l.data(), 1, l.size(), out);
      }
      std::fclose(out);
    }
  }
  // The rows are moved into the call here, so the message file above has to be written first.
  sink_.post([this, alive = alive_, rows = std::move(rows)]() mutable {
    if (alive->load()) list_.AppendRecords(std::move(rows));
  });
  log(text_of(ids::kChecked) + source);
  log(text_of(ids::kRule));
  log(text_of(ids::kErrors) + std::to_string(outcome.counts.errors) + ")  " + text_of(ids::kWarnings) +
      std::to_string(outcome.counts.warnings) + ")  " + text_of(ids::kInformations) +
      std::to_string(outcome.counts.informations) + ")");
  log(text_of(ids::kRule));

  if (s.project_open) {
    // The summary is updated only for a project member whose lines could be counted. A failed save
    // is logged and leaves the outcome as checked.
    const std::string summary = FindSourceSummaryFile(s.project_file, source);
    project::StepCounts steps;
    if (!summary.empty() && project::count_steps(source, steps)) {
      plat::ProfileFile f(summary);
      f.load();
      f.set_int(project::kSummarySection, "Error", outcome.counts.errors);
      f.set_int(project::kSummarySection, "Warning", outcome.counts.warnings);
      f.set_int(project::kSummarySection, "Information", outcome.counts.informations);
      f.set_int(project::kSummarySection, "SourceSteps", steps.lines);
      f.set_int(project::kSummarySection, "CommentSteps", steps.comment_lines);
      if (!f.save()) log(ui::format_text(ids::kSummaryUnwritable, log_line_of(file_error_text(summary, f.save_error()))));
    }
  }
  std::remove(run_messages.c_str());
  std::remove(result.c_str());
  return outcome;
}

// Body of the worker thread. A stop takes effect between sources, never in the middle of one. For
// kCurrent, sources must hold one path; the other origins ignore it and read one path per line
// from m_strCheckListFile, skipping blank lines.
void CheckRun::work(Origin origin, RunSettings s, std::vector<std::string> sources) {
  int not_checked = 0;
  if (origin == Origin::kCurrent) {
    if (app_.m_bContinueRun && !RunCheck(s, sources.front()).checked) ++not_checked;
  } else {
    std::ifstream list(app_.m_strCheckListFile, std::ios::binary);
    std::string source;
    while (list && app_.m_bContinueRun && std::getline(list, source)) {
      trim_right(source);
      if (source.empty()) continue;
      if (!RunCheck(s, source).checked) ++not_checked;
    }
  }
  // Read once, so that the closing log line and end_of_run tell the same story even if a stop
  // arrives in between.
  const bool stopped = !app_.m_bContinueRun;
  log("");
  if (origin == Origin::kCurrent) {
    if (stopped) {
      log("");
      log(text_of(ids::kStopped));
    }
  } else {
    log(text_of(stopped ? ids::kStopped : origin == Origin::kMarked ? ids::kMarkedDone : ids::kAllDone));
  }
  if (not_checked > 0) log(ui::format_text(ids::kNotChecked, std::to_string(not_checked)));
  // Cleared before the last post. That call must run on another thread than this one, since
  // end_of_run joins the worker and a thread can't join itself.
  thread_live_ = false;
  sink_.post([this, alive = alive_, origin, stopped] {
    if (alive->load()) end_of_run(origin, stopped);
  });
}

// Being posted last, it finds the rows of the whole run already in the list when it saves them.
// The running flag is cleared before finished is called, so the views refreshing there see the run
// as over.
void CheckRun::end_of_run(Origin, bool) {
  wait();
  list_.SaveMessageList(plat::join(app_.m_strTempDir, "~msgfile.cmg"));
  list_.m_hiddenCodes.clear();
  list_.m_bMsgModeAll = true;
  list_.m_bMsgModeOnly = list_.m_bMsgModeHide = false;
  app_.m_bCheckRunning = 0;
  if (finished) finished();
}

void CheckRun::start_worker(Origin origin, std::vector<std::string> sources) {
  // A thread that has ended still has to be joined: assigning to a joinable std::thread would end
  // the program.
  wait();
  // A family's option file that was lost or left empty gets its first
  // content: an empty one would have chkdrv check nothing.
  chkopt::AppCheckHost host(app_);
  // Must come before the settings and the test for ticked items, which both deal with the option
  // file it may have to fill.
  chkopt::ensure_first_check_options(host);
  RunSettings s = settings_now();
  if (names_no_check_item(s.option_file)) log(text_of(ids::kNoCheckItem));
  // Both flags are set before the thread exists. Set later, the worker might see m_bContinueRun at
  // 0 and check nothing, or a short run might clear thread_live_ first and have it set again for
  // good.
  app_.m_bContinueRun = 1;
  thread_live_ = true;
  thread_ = std::thread([this, origin, s = std::move(s), sources = std::move(sources)]() mutable {
    work(origin, std::move(s), std::move(sources));
  });
}

void CheckRun::OnCheckCurrent() {
  if (app_.m_bCheckRunning || app_.m_bCompileRunning) return;
  list_.ClearMessages();
  app_.m_bAbortCheck = 0;
  // Claimed before any question is put to the user, so another check command arriving meanwhile is
  // turned away. The stop lambda gives it back if no path comes out.
  app_.m_bCheckRunning = 1;
  app_.m_bStartedCheckCurrent = 1;
  auto stop = [this] {
    app_.m_bCheckRunning = 0;
    app_.m_bStartedCheckCurrent = 0;
  };
  const std::optional<std::string> taken = take_active_source(app_, active_source);
  if (!taken) {
    stop();
    return;
  }
  const std::string source = *taken;
  app_.m_strCurrentSource = source;
  // The run reads the project's settings and summary names from its file, so a member's project is
  // saved before the worker starts.
  if (project != nullptr && project->open()) {
    const auto& names = project->state().members.long_names();
    if (std::find(names.begin(), names.end(), source) != names.end()) project->OnSaveProject();
  }
  start_worker(Origin::kCurrent, {source});
}

// The sources are saved before anything is changed, so a refusal leaves the old messages and flags
// as they were. WriteCheckList gets 1 for the marked sources and 0 for all; if it fails, both
// flags are taken back.
void CheckRun::start_list(Origin origin) {
  if (app_.m_bCheckRunning || app_.m_bCompileRunning) return;
  if (save_modified_sources && !save_modified_sources()) return;
  if (project == nullptr || !project->open()) return;
  list_.ClearMessages();
  app_.m_bAbortCheck = 0;
  app_.m_bCheckRunning = 1;
  int32_t& started = origin == Origin::kMarked ? app_.m_bStartedCheckMarked : app_.m_bStartedCheckAll;
  started = 1;
  if (!project->WriteCheckList(origin == Origin::kMarked ? 1 : 0)) {
    app_.m_bCheckRunning = 0;
    started = 0;
    return;
  }
  project->OnSaveProject();
  start_worker(origin, {});
}

// Does not wait: the source in hand is finished, and m_bCheckRunning stays set until end_of_run. A
// second abort does nothing while m_bAbortCheck is set.
void CheckRun::OnCheckAbort() {
  if (app_.m_bAbortCheck) return;
  app_.m_bAbortCheck = 1;
  if (thread_live_) {
    app_.m_bContinueRun = 0;
    thread_live_ = false;
  }
}

namespace {

// Asking for the look also changes state: once the command can be used again, its started flag is
// reset. During a marked run that command is disabled and pressed, and it is released as soon as
// an abort is requested.
CommandLook run_look(CheckerApp& app, bool thread, bool available, int32_t& started) {
  CommandLook look;
  if (!thread && available && !app.m_bCheckRunning && !app.m_bCompileRunning) {
    look.enabled = true;
    started = 0;
    return look;
  }
  look.pressed = started != 0 && !app.m_bAbortCheck;
  return look;
}

}  // namespace

CommandLook CheckRun::OnUpdateCheckCurrent() {
  return run_look(app_, thread_live_, app_.m_bSourceViewActive != 0, app_.m_bStartedCheckCurrent);
}
CommandLook CheckRun::OnUpdateCheckMarked() {
  return run_look(app_, thread_live_, app_.m_bProjectOpen != 0, app_.m_bStartedCheckMarked);
}
CommandLook CheckRun::OnUpdateCheckAll() {
  return run_look(app_, thread_live_, app_.m_bProjectOpen != 0, app_.m_bStartedCheckAll);
}
// While the worker is live the command is enabled and m_bAbortCheck is reset, so that OnCheckAbort
// will act. After a stop thread_live_ is false but the run is still going, which shows the command
// pressed and disabled until end_of_run.
CommandLook CheckRun::OnUpdateCheckAbort() {
  CommandLook look;
  if (thread_live_ && app_.m_bCheckRunning) {
    look.enabled = true;
    app_.m_bAbortCheck = 0;
    return look;
  }
  look.pressed = app_.m_bCheckRunning != 0;
  return look;
}

}  // namespace cverify::run
