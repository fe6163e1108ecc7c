// The sequencer windows on the session's emulator: the engine's sequencer
// and event tables, the core's messages, questions and window list.
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/windows/analysis/sequencer/seq_source.h"
#include "debugger/windows/bases/services/window_output.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int32_t kDebugEmulator = 0, kRequestShowAddress = 3;

// Holds no state of its own: every answer comes from the engine or the core at the time of the
// call. The core is fetched anew each time and tested for null, so these methods also work while
// there is none.
class LiveSequencer : public SeqSource {
 public:
  int32_t LevelCount() override { return CallWvdi16SeqReadLevelCount(); }
  int ReadLevel(int32_t level, std::vector<SeqEntry>& out) override {
    // One element more than kSeqEventMax, and the loop below stops at index kSeqEventMax even if
    // count is larger, so it never reads past the array. On an engine error out is left as the
    // caller passed it.
    seq_set_record records[kSeqEventMax + 1] = {};
    int count = 0;
    if (int r = seq_read_level(level, &count, records); r != 0) return r;
    out.clear();
    for (int i = 0; i < count && i <= kSeqEventMax; ++i)
      out.push_back({static_cast<int32_t>(records[i].kind), static_cast<int32_t>(records[i].event),
                     static_cast<int32_t>(records[i].next_level)});
    return 0;
  }
  int CancelAll(int32_t level) override { return seq_cancel_all(level); }
  int CancelLevel(int32_t level, int32_t event) override { return seq_cancel_level(level, event); }
  void ShowMessages() override { DebShowPendingMessages(); }

  int32_t EventMax(bool data) override { return data ? evt_data_max() : evt_code_max(); }
  int GetEvent(bool data, int32_t number, evt_record& out) override {
    EventRecord r{};
    const int answer = data ? evt_get_data(number, &r) : evt_get(number, &r);
    // EventRecord and evt_record are separate types for the same bytes. The copy is valid only
    // while their layouts agree; the assertion stops the build when the sizes differ, but a
    // reordered field would pass unnoticed.
    static_assert(sizeof r == sizeof out);
    // Copied whatever the answer is, so callers must look at the return value before using out.
    std::memcpy(&out, &r, sizeof out);
    return answer;
  }
  int EnableEvent(bool data, int32_t number, bool on) override {
    // The engine takes a count and a list of numbers; a single event is passed as a list of one.
    if (data) return on ? evt_enable_data(1, &number) : evt_disable_data(1, &number);
    return on ? evt_enable(1, &number) : evt_disable(1, &number);
  }
  int CancelEvent(bool data, int32_t number) override {
    return data ? evt_cancel_data(1, &number) : evt_cancel(1, &number);
  }
  int32_t CurrentLevel() override {
    int level = 0;
    // A level that cannot be read is not reported to the user: the error is dropped and level is
    // returned, which starts as 0.
    if (stop_get_level(&level) != 0) err_clear();
    return level;
  }
  int Restart() override { return seq_restart(); }
  std::optional<std::string> SymbolAt(uint32_t address) override {
    CDebCore* core = DebGetCore();
    std::string text;
    const bool found = core && core->var_table().AddressToSymbolText(address, text) == 0 && !text.empty();
    // Cleared whether or not a symbol was found, since an address without a symbol is an ordinary
    // case and must leave no message behind. An empty name counts as none.
    err_clear();
    if (!found) return std::nullopt;
    return text;
  }
  std::optional<uint32_t> Evaluate(const std::string& text) override {
    CDebCore* core = DebGetCore();
    deb_addr a{};
    // Unlike SymbolAt this keeps the errors of a failed parse, so that the caller can show them.
    // Without a core the result is empty too, but no error is pushed here.
    if (!core || core->var_table().ParseAddress(text, a) != 0) return std::nullopt;
    return a.address;
  }
  void PushError(uint32_t number) override { err_push(number); }
  int32_t Origin() override { return seq_get_change_state(); }
  void SetOrigin(int32_t origin) override { seq_set_change_state(origin); }
  bool Ask(uint32_t number) override { return DebMessageBoxYesNo(number, 0, 0) == ide::kAnswerYes; }
  bool TargetRunning() override {
    CDebCore* core = DebGetCore();
    return core && core->IsTargetRunning() != 0;
  }
  void RefreshAll() override {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  }
  bool OnEmulator() override { return DebInfoGetDebugType() == kDebugEmulator; }
  int32_t EventMode() override {
    // Stays -1 when the mode cannot be read, which differs from the performance mode's 2.
    int32_t mode = -1;
    if (evt_get_mode(&mode) != 0) err_clear();
    return mode;
  }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
  void PrintLine(const std::string& line) override { DebCmdWndRequest18(line); }
  void JumpTo(bool data, uint32_t address) override {
    CDebCore* core = DebGetCore();
    if (!core) return;
    DebWindowRequest show;
    show.kind = kRequestShowAddress;
    // The request carries a signed value; an address from 0x80000000 up turns negative but keeps
    // its bits.
    show.value = static_cast<int32_t>(address);
    if (data) {
      // The memory window is opened before the request is sent, so there is one to receive it. For
      // code the request goes to the source windows without opening one.
      core->window_list().OpenKind(kKindMemory);
      core->window_list().RequestKind(kKindMemory, show);
    } else {
      core->window_list().RequestKind(kKindSource, show);
    }
  }
  void CloseKind(int32_t kind) override {
    if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kind);
  }
};

}  // namespace

SeqSource& DebLiveSeqSource() {
  // Built on the first call and kept until the program ends, so documents may hold a pointer to
  // it.
  static LiveSequencer live;
  return live;
}
