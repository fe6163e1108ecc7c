/*
 * Answers the build manager's callbacks for a terminal run, with no user to ask. Tool and manager
 * lines go to the standard streams. Boxes and dialogs are settled from the one answer fixed at
 * construction, and the box text goes to standard error. Commands pass to the manager's default
 * runners, with the abort state checked on both sides of each so that an interrupt ends the whole
 * run.
 */
#include "tools/prjrun/console_host.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/tool_registry.h"
#include "ide/manager/util/paths.h"
#include "platform/paths.h"
#include "platform/signals.h"

namespace {

const char* answer_text(int answer) {
  switch (answer) {
    case kManAnswerOk: return "OK";
    case kManAnswerCancel: return "Cancel";
    case kManAnswerRetry: return "Retry";
    case kManAnswerYes: return "Yes";
    case kManAnswerNo: return "No";
    default: return "?";
  }
}

}  // namespace

void ConsoleHost::output_line(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void ConsoleHost::tool_line(std::string_view line, int error) {
  std::FILE* to = error ? stderr : stdout;
  // What came on standard output before stays before a line on error.
  if (error) std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), to);
  std::fputc('\n', to);
}

std::string ConsoleHost::tool_root() const {
  std::string root = ManReadToolLineRegistry();
  if (root.empty()) {
    // The folder above the program's, without $LUMTRA: the variable is
    // the tools' business, the root the installation's.
    std::string folder = plat::program_dir();
    ManRemoveTrailingBackslash(folder);
    root = plat::directory_of(folder);
  }
  // Both sources of the root meet here, so callers can append a file name directly.
  ManEnsureTrailingBackslash(root);
  return root;
}

bool ConsoleHost::tool_streams_apart() {
  struct stat out, err;
  // If either stream can't be examined, they count as apart. Otherwise device and inode together
  // identify the file, since an inode number is unique only within its device.
  if (::fstat(STDOUT_FILENO, &out) != 0 || ::fstat(STDERR_FILENO, &err) != 0) return true;
  return out.st_dev != err.st_dev || out.st_ino != err.st_ino;
}

int ConsoleHost::message_box(const ManBoxRequest& box) {
  ++boxes_;
  const int buttons = box.style & kManButtonMask;
  int answer = ManLeastAnswer(box.style);
  const bool has_yes = buttons == kManBoxYesNo || buttons == kManBoxYesNoCancel;
  const bool has_cancel = buttons == kManBoxOkCancel || buttons == kManBoxYesNoCancel || buttons == kManBoxRetryCancel;
  switch (answer_) {
    case Answer::kYes:
      // Yes on a Retry/Cancel box gives Cancel, so a caller that loops on Retry isn't kept looping
      // by a fixed answer.
      answer = has_yes ? kManAnswerYes : buttons == kManBoxRetryCancel ? kManAnswerCancel : kManAnswerOk;
      break;
    case Answer::kNo:
      // No falls back to Cancel where the box has no No button: OK/Cancel gives Cancel, and a
      // plain OK box gives OK.
      answer = has_yes ? kManAnswerNo : has_cancel ? kManAnswerCancel : kManAnswerOk;
      break;
    case Answer::kCancel: answer = has_cancel ? kManAnswerCancel : has_yes ? kManAnswerNo : kManAnswerOk; break;
  }
  std::string text = box.text;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  for (char& c : text)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "%s\n", text.c_str());
  // A box with only OK offers no choice, so no answer is printed for it.
  if (buttons != kManBoxOk) std::fprintf(stderr, "[%s]\n", answer_text(answer));
  return answer;
}

std::vector<std::string> ConsoleHost::edit_states() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return {};
  // The workspace keeps the last state first.
  const std::vector<std::string>& states = w->GetEditorStates();
  return {states.rbegin(), states.rend()};
}

int ConsoleHost::modal(const ManModalRequest& request) {
  (void)request;
  // A No answer cancels the dialog just as Cancel does.
  return answer_ == Answer::kYes ? kManAnswerOk : kManAnswerCancel;
}

namespace {

// An interrupt the terminal sent while a tool ran (it reached the tool's
// group too) or between two tools: the run is aborted from here on.
void abort_on_interrupt() {
  if (plat::abort_requested()) ManAbort();
}

}  // namespace

int ConsoleHost::exec_command(const std::string& command, int to_output) {
  (void)to_output;
  abort_on_interrupt();
  // With an abort already pending the command isn't started, and -1 is returned in place of a
  // tool's result.
  if (plat::abort_requested()) return -1;
  const int r = ManDefaultExecCommand(command, -1);
  abort_on_interrupt();
  return r;
}

int ConsoleHost::exec_redirect_file(const std::string& command, const std::string& file) {
  abort_on_interrupt();
  if (plat::abort_requested()) return -1;
  const int r = ManDefaultExecRedirectFile(command, file);
  // Catches an interrupt that came while the tool ran; the tool's own result is still returned.
  abort_on_interrupt();
  return r;
}
