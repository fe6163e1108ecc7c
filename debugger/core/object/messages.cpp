#include "debugger/core/object/messages.h"

#include <iterator>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/messages/message_line.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/optional_features.h"

namespace {

// The numbers with their own handling.
enum class Special : uint8_t { kByFlags, kQuitSession, kAnswer, kPassword };
struct SpecialRow {
  uint32_t number;
  Special kind;
};
inline constexpr SpecialRow kSpecials[] = {
    {9221, Special::kByFlags}, {9223, Special::kQuitSession}, {9228, Special::kQuitSession},
    {8709, Special::kQuitSession}, {6404, Special::kAnswer},   {10503, Special::kPassword},
};
static_assert(std::size(kSpecials) == 6);

const SpecialRow* special_of(uint32_t number) {
  for (const SpecialRow& r : kSpecials)
    if (r.number == number) return &r;
  return nullptr;
}

inline constexpr uint32_t kTextBase = 40000;
inline constexpr uint32_t kAskAbort = 9034, kAskFlashErase = 9411;
inline constexpr int kCmdRunStop = 35570;
inline constexpr int kMode1 = 1, kMode2 = 2;

// The integer arguments the messages know: 1 the session's chip, 4 the
// debug function the user selected, when there is one.
inline constexpr int32_t kArgumentChip = 1, kArgumentDebugFunction = 4;
std::string int_argument_text(int32_t code) {
  if (code == kArgumentChip) {
    const CDebCore* core = DebGetCore();
    return "(" + (core ? core->mcu_info().chip_text() : std::string()) + ")";
  }
  if (code == kArgumentDebugFunction) {
    std::string name;
    if (opt_feature_name(opt_feature_selected(), &name) == 0 && !name.empty()) return "(" + name + ")";
  }
  return {};
}

int answer_without_host(int style) { return style == kBoxOk ? kAnswerOk : style == kBoxYesNo ? kAnswerNo : kAnswerCancel; }

}  // namespace

MessageLanguage DebMessageLanguage() {
  if (CDebCore* core = DebGetCore()) return core->GetEnglishResources() ? MessageLanguage::kEnglish : MessageLanguage::kShiftJis;
  return debugger_language();
}

std::string DebMessageText(uint32_t number, const std::string& argument) {
  const char* t = message_text(number, DebMessageLanguage());
  std::string text = t ? t : "";
  if (size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

int DebMessageBox(uint32_t number, int style, const std::string& argument) {
  if (on_exec_thread()) {
    // Asked of the GUI thread; a box nobody can answer goes on least.
    int answer = answer_without_host(style);
    call_on_gui_thread([&] { answer = DebMessageBox(number, style, argument); });
    return answer;
  }
  ide::HostServicesLink* h = ide::host();
  if (!h) return answer_without_host(style);
  CallUviFrmEnableMonitoring(0);
  const int answer = h->message_box({DebMessageText(number, argument), style, kTextBase + number});
  CallUviFrmEnableMonitoring(1);
  return answer;
}

int DebShowPendingMessages() {
  if (on_exec_thread()) {
    hand_pending_messages_to_gui();
    return 0;
  }
  if (CDebCore* core = DebGetCore()) return core->messages().Output();
  const int n = err_count();
  for (int i = 0; i < n; ++i) DebPrintText(message_line(*err_entry_at(i), DebMessageLanguage()).c_str());
  err_clear();
  return 0;
}

int DebShowStartupMessages() {
  CDebCore* core = DebGetCore();
  if (!core || core->messages().output_on()) return DebShowPendingMessages();
  core->messages().SetOutput(1);
  const int result = DebShowPendingMessages();
  core->messages().SetOutput(0);
  return result;
}

int CDebMessage::SetNumber(uint32_t n) { return err_push(n); }
int CDebMessage::SetNumberText(uint32_t n, const char* text) { return err_push_text(n, text); }
uint32_t CDebMessage::GetFirstNumber() const { return err_count() > 0 ? err_number_at(0) : 0; }
int CDebMessage::Clear() {
  err_clear();
  return 0;
}
int CDebMessage::DropWarnings() { return err_remove_notices() > 0 ? 1 : 0; }

std::string CDebMessage::FormatEntry(int index, uint32_t* number, bool hide_warnings) {
  const deb_error_entry* e = err_entry_at(index);
  if (!e) return {};
  if (number) *number = e->number;
  if (hide_warnings && error_class(e->number) == kErrorClassNotice) return {};
  std::string line = message_line(*e, DebMessageLanguage(), int_argument_text);
  err_remove(0);
  return line;
}

int32_t CDebMessage::output_flags() const {
  CDebCore* core = DebGetCore();
  if (!core) return kOutputLine;
  const SetupEnvironment& e = core->setup().environment();
  if (core->batch_runner().IsRunning()) return e.batch_error_output;
  if (core->interpreter().IsBusy()) return e.command_error_output;
  return e.gui_error_output;
}

int CDebMessage::box(const std::string& line, int style, uint32_t help_id, bool no_default, bool monitor_after) {
  ide::HostServicesLink* h = ide::host();
  if (!h) return answer_without_host(style);
  if (CDebCore* core = DebGetCore()) core->EndProgress();
  CallUviFrmEnableMonitoring(0);
  showing_ = 1;
  ide::BoxRequest request{line, style, help_id};
  request.second_default = no_default;
  const int answer = h->message_box(request);
  showing_ = 0;
  if (monitor_after) CallUviFrmEnableMonitoring(1);
  return answer;
}

int CDebMessage::default_output(const std::string& line, uint32_t number) {
  const int32_t flags = output_flags();
  CDebCore* core = DebGetCore();
  // While the real-time window holds the run nobody may be kept waiting
  // on a box: the line goes to the command window instead.
  const bool held = core && core->exec_control().IsPollingOff();
  if ((flags & kOutputLine) || held) DebPrintText(line.c_str());
  if (!(flags & kOutputBox) || held) {
    deb_sleep(0);
    return 1;
  }
  // A message in the middle of a batch or of a run that can be stopped
  // offers to abort it.
  if (core && (core->batch_runner().IsRunning() || (core->IsTargetRunning() && DebIsCommandEnabled(kCmdRunStop)))) {
    if (box(DebMessageText(kAskAbort, line), kBoxYesNo, kTextBase + kAskAbort) == kAnswerYes) {
      core->interpreter().Cancel();
      if (core->IsTargetRunning()) DebCmdRunStop(nullptr);
      return kAnswerYes;
    }
    return 1;
  }
  box(line, kBoxOk, kTextBase + number);
  return 1;
}

// A protected flash can be erased for an emulator's session; without the
// erase, and for other debuggers, debugging ends.
int CDebMessage::password_output(const std::string& line, uint32_t number) {
  CDebCore* core = DebGetCore();
  output_on_ = 0;
  if (!core || core->setup().debug_type() != kDebugEmulator) return quit_output(line, number);
  if (box(DebMessageText(kAskFlashErase, ""), kBoxYesNo, kTextBase + kAskFlashErase, true, false) != kAnswerYes) {
    core->QuitSession();
    return 0;
  }
  const int result = DebFlashErase();
  output_on_ = 1;
  CallUviFrmEnableMonitoring(1);
  return result;
}

// The session cannot go on: nothing more is shown, and the host stops
// watching a target that is going away.
int CDebMessage::quit_output(const std::string& line, uint32_t number) {
  output_on_ = 0;
  box(line, kBoxOk, kTextBase + number, false, false);
  if (CDebCore* core = DebGetCore()) core->QuitSession();
  return 0;
}

int CDebMessage::special_output(const std::string& line, uint32_t number, int kind) {
  switch (static_cast<Special>(kind)) {
    case Special::kByFlags: {
      const int32_t flags = output_flags();
      if (flags & kOutputLine) DebPrintText(line.c_str());
      if (flags & kOutputBox) box(line, kBoxYesNo, kTextBase + number);
      return 0;
    }
    case Special::kAnswer: return box(line, kBoxOkCancel, kTextBase + number);
    case Special::kPassword: return password_output(line, number);
    case Special::kQuitSession: return quit_output(line, number);
  }
  return 0;
}

int CDebMessage::OutputEntry(int index, bool hide_warnings) {
  uint32_t number = 0;
  const std::string line = FormatEntry(index, &number, hide_warnings);
  if (line.empty()) return -1;
  if (const SpecialRow* s = special_of(number)) return special_output(line, number, static_cast<int>(s->kind));
  return default_output(line, number);
}

int CDebMessage::Output() {
  int result = 0;
  if (output_on_) {
    const int32_t level = DebGetCore() ? DebGetCore()->setup().environment().error_output_level : 0;
    const int count = err_count();
    if (level == kMode2) {
      if (count > 0) {
        // Only the newest: everything pushed before it is dropped.
        while (err_count() > 1) err_remove(0);
        result = OutputEntry(0, false);
      }
    } else {
      for (int i = 0; i < count && err_count() > 0; ++i) {
        result = OutputEntry(0, level == kMode1);
        if (result != 1) break;
      }
    }
  }
  err_clear();
  return result;
}
