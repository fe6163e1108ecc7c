// What the engine asks of the debugger object: its progress box, refresh
// timer, questions and command-window lines, installed while the object
// lives.
#include "debugger/core/object/engine_services.h"

#include <chrono>
#include <iterator>
#include <thread>

#include "debugger/core/object/core.h"
#include "debugger/engine/host_services.h"
#include "platform/clock.h"

namespace {

// The engine's questions: the box each is asked in and the answer that
// goes on.
struct Question {
  uint32_t number;
  int style;
  int yes;
};
inline constexpr Question kQuestions[] = {
    {kAskOpenRetry, kBoxOkCancel, kAnswerOk},      {kAskCrTrimming, kBoxYesNo, kAnswerYes},
    {kAskFlashProtected, kBoxYesNo, kAnswerYes},   {kAskFullLoad, kBoxYesNo, kAnswerYes},
    {kNoticeFileChanged, kBoxOk, kAnswerOk},
};
static_assert(std::size(kQuestions) == 5);
inline constexpr int32_t kAnswerStop = 9;

void progress_start(int32_t total) {
  if (CDebCore* c = DebGetCore()) c->SetProgressRange(total);
}
int32_t check_abort() { return DebGetCore() ? DebGetCore()->CheckProgressAbort(1) : 0; }
int32_t step(int32_t count) { return DebGetCore() ? DebGetCore()->StepProgress(count) : 0; }
void set_range(int32_t total) {
  if (CDebCore* c = DebGetCore()) c->SetProgressRange(total);
}
void end() {
  if (CDebCore* c = DebGetCore()) c->EndProgress();
}
int32_t refresh_due() { return DebGetCore() ? DebGetCore()->IsRefreshDue() : 0; }
int32_t communication_kind() { return DebGetCore() ? DebGetCore()->setup().target().communication : -1; }
void sleep_for(int32_t milliseconds) {
  if (milliseconds <= 0) std::this_thread::yield();
  else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
int32_t ask(uint32_t message) {
  for (const Question& q : kQuestions)
    if (q.number == message) return DebMessageBox(message, q.style, "") == q.yes ? kAnswerGoOn : kAnswerStop;
  return kAnswerStop;
}
void local_time(char* text) { plat::local_time_ms_text(text); }
void print_line(const char* line) {
  if (ide::HostServicesLink* h = ide::host(); h && line) h->command_line(line);
}

constexpr HostServices kServices{
    progress_start, check_abort, step, set_range, end, refresh_due, communication_kind, sleep_for, ask, nullptr,
    nullptr,        local_time,  print_line,
};

}  // namespace

void install_core_engine_services() { install_host_services(&kServices); }
void remove_core_engine_services() { install_host_services(nullptr); }

int DebOutputMessage(const char* text) {
  DebPrintText(text);
  return 0;
}
int DebOutputLine(const char* text) {
  DebPrintText(text);
  return 0;
}
