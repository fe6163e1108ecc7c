/*
 * Runs typed lines and gathers what the debugger prints. Execute hands a line to the interpreter
 * or to a set executor; printed text arrives through output, and show passes it to the host, the
 * buffer and the view, if there is one. The document is the debugger's command output from
 * OnNewDocument until BeforeClose or its destructor. History is newest first here but oldest first
 * in the setup, so loading and saving both reverse it. Control, Query and OnCommand work on the
 * one shared command log.
 */
#include "debugger/windows/main/command/command_doc.h"

#include <unistd.h>

#include <algorithm>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/bases/services/clipboard.h"

namespace {

// One executor serves all command documents. It is built on first use, and while it is empty lines
// go to the core's interpreter.
CCmdDoc::Executor& executor() {
  static CCmdDoc::Executor run;
  return run;
}

// The requests of the core's logging commands.
inline constexpr int32_t kControlHistorySize = 9, kControlPaste = 16;
inline constexpr int32_t kQueryVisibleLines = 8, kQueryEcho = 13, kQueryLogName = 14, kQueryLogFlags = 15,
                         kQueryLogState = 16, kQueryHelpContext = 17, kQueryNothing = 26;

// True for an empty string as well; only spaces and tabs count as blank.
bool blank(const std::string& s) {
  return s.find_first_not_of(" \t") == std::string::npos;
}

bool echo_on() {
  CDebCore* core = DebGetCore();
  return core && core->setup().environment().command_echo != 0;
}

void report_pending() { DebShowPendingMessages(); }

}  // namespace

void CCmdDoc::SetExecutor(Executor run) { executor() = std::move(run); }

CCmdDoc::CCmdDoc() : CCmnDoc(kCommandWindowKind) {}

CCmdDoc::~CCmdDoc() {
  // Gives up the output only if it is still this document's, so that another document registered
  // since then keeps its place.
  if (registered_ && DebGetCommandOutput() == this) DebSetCommandOutput(nullptr);
}

void CCmdDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  history_limit_ = kHistoryDefault;
  history_.clear();
  CDebCore* core = DebGetCore();
  // History handed over in the argument wins over the setup's and is already newest first. The
  // setup's a, b, c becomes c, b, a.
  if (argument && (argument->kind & kArgumentHistory)) {
    history_limit_ = argument->value;
    history_ = argument->items;
  } else if (core) {
    history_limit_ = core->setup().display().history_limit;
    const std::vector<std::string>& oldest_first = core->setup().display().history;
    history_.assign(oldest_first.rbegin(), oldest_first.rend());
  }
  // Cuts at the back, where the oldest entries are. A limit of 0 or less cuts nothing here.
  if (history_limit_ > 0 && history_.size() > static_cast<size_t>(history_limit_))
    history_.resize(static_cast<size_t>(history_limit_));
  DebSetCommandOutput(this);
  registered_ = true;
}

void CCmdDoc::set_view(CmdViewLink* view) {
  // The old view leaves first; null just detaches. A new view isn't sent the earlier output and
  // must fetch it from output_text.
  if (view_) RemoveView(view_);
  view_ = view;
  if (view) AddView(view);
}

void CCmdDoc::show(const std::string& text) {
  if (CDebCore* core = DebGetCore()) core->NotifyHostStatus(kNoticeCommandText, text.c_str(), 0);
  // The buffer trims before it appends, and the view is told what was dropped so that its copy
  // loses the same lines.
  const OutputTrim dropped = out_.append(text);
  if (view_) view_->OnOutput(dropped, text);
}

void CCmdDoc::output(int32_t kind, const std::string& text) {
  switch (kind) {
    case kOutEcho:
      if (echo_on()) show(text + "\n");
      break;
    case kOutPart: show(text); break;
    case kOutLine: show(text + "\n"); break;
    // A new session empties the history but leaves the printed output standing.
    case kOutNewSession:
      history_.clear();
      if (view_) view_->OnHistory();
      break;
    default: break;
  }
}

void CCmdDoc::Execute(const std::string& typed) {
  CDebCore* core = DebGetCore();
  // Relative names in the line are the project's; a folder that is gone
  // leaves the line to run where the program is.
  if (core)
    if (const std::string project = core->setup().GetProjectDirCopy(); !project.empty())
      (void)!::chdir(project.c_str());
  // The cut comes before the blank test, so a line that starts with 2048 blanks is not run.
  const std::string line = typed.substr(0, kCommandLineMax);
  if (blank(line)) return;
  // While this is set the view ignores Enter, so a line can't be started from there inside
  // another.
  busy_ = true;
  if (executor())
    executor()(line);
  else if (core)
    core->interpreter().Execute(line.c_str());
  busy_ = false;
  // Makes room first: with a limit of 50 and 50 entries, the oldest goes and the new line makes 50
  // again. Filing after the run means a line that starts a new session is still filed. Repeated
  // lines are each kept.
  if (history_limit_ > 0 && history_.size() >= static_cast<size_t>(history_limit_)) history_.pop_back();
  if (history_limit_ > 0) history_.insert(history_.begin(), line);
  if (core) core->EndProgress();
  if (view_) view_->OnHistory();
}

int32_t CCmdDoc::HelpContext(const std::string& input) const {
  if (blank(input)) return 0;
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  const int32_t code = core->interpreter().LookupCode(input.c_str());
  if (code == -1) report_pending();
  return code;
}

// The logging-settings dialog: its choices from the log's state and its
// data mask (commands and results shown, or commands alone), and back.
void CCmdDoc::log_settings(CommandLog& log) {
  const LogQuery now = log.query();
  ide::DialogRequest d;
  d.name = "CCmdLogSettingDlg";
  d.texts = {now.file ? now.file : ""};
  // Each value is the index of a choice: 0 is enabled, or commands with output; 1 is the other
  // one.
  d.values = {now.state == kLogEnabled ? 0 : 1, now.data == (kLogCommands | kLogOutput) ? 0 : 1};
  // Any answer but OK, or too few values, leaves the log untouched.
  if (DebShowDialog(d) != ide::kAnswerOk || d.values.size() < 2) return;
  if (d.values[0] == 0) log.enable();
  else log.disable();
  log.set_data(d.values[1] == 0 ? kLogCommands | kLogOutput : kLogCommands);
}

std::string CCmdDoc::HelpFile() const {
  CDebCore* core = DebGetCore();
  return core ? core->GetHelpFilePath() : std::string();
}

int CCmdDoc::Control(DebWindowRequest& r) {
  CommandLog& log = DebCommandLog();
  switch (r.kind) {
    case kControlHistorySize:
      history_limit_ = r.value;
      return 0;
    case kRequestLogOpen:
      // A failed open shows its message but still returns 1, as the request was handled.
      if (log.open(r.text, r.value == 1 ? 1 : 0) != 0) report_pending();
      return 1;
    case kRequestLogContents: log.set_data(r.value); return 1;
    case kRequestLogOn: log.enable(); return 1;
    case kRequestLogOff: log.disable(); return 1;
    case kRequestLogEnd: log.close(); return 1;
    case kRequestLogStatus: log_settings(log); return 1;
    case kControlPaste:
      paste();
      return 0;
    case kRequestListOpen:
      if (log.list_open(r.text, r.value == 1 ? 1 : 0) != 0) report_pending();
      return 1;
    case kRequestListClose: log.list_close(); return 1;
    default: return 0;
  }
}

void CCmdDoc::paste() {
  if (!view_) return;
  char buffer[kClipboardTextRoom + 1];
  DebClipboardGetText(buffer);
  // The input is one line: a pasted block stops at its first line end.
  std::string text(buffer);
  // With no line end find_first_of gives npos and min keeps the full size. "go\r\nstep" becomes
  // "go"; a text that begins with a line end pastes nothing.
  text.resize(std::min(text.size(), text.find_first_of("\r\n")));
  if (!text.empty()) view_->PasteInput(text);
}

int CCmdDoc::Query(DebWindowQuery& q) {
  const LogQuery log = DebCommandLog().query();
  switch (q.code) {
    case kQuerySelectionText: {
      std::string sel = view_ ? view_->SelectedText() : std::string();
      if (sel.empty()) return 0;
      q.text = sel.substr(0, kCommandLineMax);
      return 1;
    }
    case kQueryVisibleLines: q.value = view_ ? view_->VisibleLines() : 0; return 1;
    case kQueryEcho: q.value = echo_on() ? 1 : 0; return 1;
    case kQueryLogName:
      q.text = log.file ? log.file : "";
      q.value = log.append;
      return 1;
    case kQueryLogFlags: q.value = log.data; return 1;
    case kQueryLogState: q.value = log.state; return 1;
    case kQueryHelpContext:
      // The text holds the input line on entry. An unknown word gives -1, which still counts as
      // answered; only 0 does not.
      q.value = HelpContext(q.text);
      return q.value != 0 ? 1 : 0;
    case kQueryNothing: return 1;
    default: return 0;
  }
}

int CCmdDoc::SaveState() {
  if (CDebCore* core = DebGetCore()) {
    core->setup().display().history_limit = history_limit_;
    core->setup().SetHistory(std::vector<std::string>(history_.rbegin(), history_.rend()));
  }
  return 0;
}

void CCmdDoc::BeforeClose() {
  CCmnDoc::BeforeClose();
  if (registered_ && DebGetCommandOutput() == this) DebSetCommandOutput(nullptr);
  // Keeps the destructor from giving up the output a second time.
  registered_ = false;
}

bool CCmdDoc::IsCommandEnabled(int id) const {
  // A disabled log is still open: only kLogNone counts as closed.
  const bool log_open = DebCommandLog().query().state != kLogNone;
  switch (id) {
    case kCmdLogStart:
    case kCmdOpenLog: return !log_open;
    case kCmdLogStatus:
    case kCmdLogEnd:
    case kCmdLoggingStatus:
    case kCmdCloseLog: return log_open;
    default: return true;
  }
}

int CCmdDoc::OnCommand(int id) {
  switch (id) {
    case kCmdRunProcedure:
      // This case and the alias one break out to show pending messages; the others return at once.
      DebCmdFileRunProcedure(nullptr);
      break;
    case kCmdOpenAlias:
      DebCmdFileOpenAlias(nullptr);
      break;
    case kCmdDefinitions: DebCmdCommandSheet(nullptr); return 1;
    case kCmdLogStart: DebCmdLogOpen(nullptr); return 1;
    case kCmdLogStatus: DebCmdLogStatus(nullptr); return 1;
    case kCmdLogEnd: DebCmdLogEnd(nullptr); return 1;
    case kCmdEditDefinitions: DebCmdCommandSheet(nullptr); return 1;
    // The log's own commands act only in the state they are enabled in,
    // whoever sends them.
    case kCmdOpenLog:
      if (IsCommandEnabled(id)) DebCmdLogOpen(nullptr);
      return 1;
    case kCmdLoggingStatus:
      if (IsCommandEnabled(id)) log_settings(DebCommandLog());
      return 1;
    case kCmdCloseLog:
      if (IsCommandEnabled(id)) DebCommandLog().close();
      return 1;
    default: return 0;
  }
  report_pending();
  return 1;
}
