// The RAM-checker document on the session: the engine's RAM checker and
// memory, the execution thread's marks, the core's messages and the
// window's dialogs.
#include <cstdint>

#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/bases/services/drop_address.h"
#include "debugger/windows/bases/services/file_info.h"
#include "debugger/windows/bases/services/window_output.h"
#include "debugger/windows/sheets/ramcheck/ramcheck_dialogs.h"

namespace {

inline constexpr uint32_t kMsgOverwrite = 8312;

// The high half goes through uint32_t first so that a negative value is not sign-extended. High 1
// and low 5 give 4294967301.
uint64_t to_u64(const i64_value& v) { return uint64_t{static_cast<uint32_t>(v.high)} << 32 | v.low; }

void show(int number, const std::string& argument) {
  CDebCore* core = DebGetCore();
  if (!core) return;
  // An empty argument selects the message form without text; without a core nothing is shown.
  if (argument.empty())
    core->messages().SetNumber(static_cast<uint32_t>(number));
  else
    core->messages().SetNumberText(static_cast<uint32_t>(number), argument.c_str());
  core->messages().Output();
}

// Holds no state of its own: each call asks the engine or the core afresh, so several ports agree
// with one another. The core may be absent, and the calls that need it then do nothing or give a
// default.
class LivePort : public RamCheckPort {
 public:
  bool Usable() override { return ramchk_mode_ok() != 0; }
  int IsEnabled() override { return ramchk_is_enabled(); }
  int Enable(int on) override {
    const int r = ramchk_enable(on);
    // No message is set here; Output is left to show what the engine call recorded.
    if (r != 0)
      if (CDebCore* core = DebGetCore()) core->messages().Output();
    return r;
  }
  // Every format but 1 counts as 0, so StartLog sees only the two it knows.
  int LogFormat() override { return ramchk_get_format() == 1 ? 1 : 0; }
  std::string LogName() override { return ramchk_get_log_name(); }
  void SetLogName(const std::string& name) override { ramchk_set_log_name(name.c_str()); }
  // Nonzero makes OpenLogFile number a name that is taken instead of asking to overwrite it.
  int SaveUnderFreeName() override { return ramchk_state().file_limit; }
  int MaxChannel() override { return ramchk_max_channel(); }
  int GetArea(int channel, RamCheckChannel& out) override {
    deb_addr a{};
    int32_t width = 0;
    // A failure marks the channel as free to the document, and out is left as it was.
    if (ramchk_get_area(channel, &a, &width) != 0) return -1;
    out.address = a.address & 0xFFFFFF;
    out.size_code = width;
    // Cleared first, so a reused structure cannot keep the last channel's symbol when there is no
    // core.
    out.symbol.clear();
    if (CDebCore* core = DebGetCore()) core->var_table().AddressToSymbolText(out.address, out.symbol);
    return 0;
  }
  int GetData(uint8_t* buffer, int32_t* length) override { return ramchk_get_data(buffer, length); }
  bool BigEndian() override { return tgt_big_endian() != 0; }
  int ReadMemory(uint32_t address, int32_t size_code, uint8_t* out) override {
    const deb_addr a{address, 0, 0};
    // Code 0 is one byte, 1 is two and the rest are four, so the caller's buffer must hold four
    // bytes.
    const uint16_t bytes = size_code == 0 ? 1 : size_code == 1 ? 2 : 4;
    const int32_t before = err_count();
    const bool read = mem_read(&a, 1, bytes, out) == bytes;
    while (err_count() > before) err_remove(err_count() - 1);
    return read ? 0 : -1;
  }
  int DumpOn() override { return ramchk_state().dump; }
  void BitChars(char& zero, char& one) override {
    zero = ramchk_state().bits[0];
    one = ramchk_state().bits[1];
  }
  void SetActive(int on) override {
    if (CDebCore* core = DebGetCore()) core->exec_control().SetRamCheckActive(on);
  }
  bool ResolveDrop(const std::string& text, uint32_t& address, int32_t& size) override {
    const std::optional<DroppedAddress> dropped = DebDropAddress(text);
    // An unresolved drop shows its message here, so DropText only returns -1.
    if (!dropped) {
      if (CDebCore* core = DebGetCore()) core->messages().Output();
      return false;
    }
    address = dropped->address;
    // An address expression is a word.
    size = dropped->size != 0 ? dropped->size : 2;
    return true;
  }
  int SetArea(int channel, uint32_t address, int32_t size_code) override {
    const deb_addr a{address, 0, 0};
    const int r = ramchk_set_area(channel, &a, size_code);
    if (r != 0)
      if (CDebCore* core = DebGetCore()) core->messages().Output();
    return r;
  }
  // The checker is switched off and its mark for the next run cleared before the window goes.
  // CloseKind comes last because the document that made this call, and holds this port, may end
  // with it.
  void CloseUnusable() override {
    ramchk_enable(0);
    if (CDebCore* core = DebGetCore()) {
      core->messages().Output();
      core->exec_control().SetRamCheckOnGo(0);
      core->window_list().CloseKind(kRamCheckKind);
    }
  }
  bool TargetRunning() override {
    CDebCore* core = DebGetCore();
    return core && core->IsTargetRunning();
  }
  uint32_t WindowColour(int index) override {
    CDebCore* core = DebGetCore();
    // Without a core the text is black on white.
    return core ? core->setup().GetWindowColor(kRamCheckKind, index) : (index == 0 ? 0 : 0xFFFFFF);
  }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
  bool RunSettings() override { return DebRunRamCheckSettings(); }
  void StartViewer() override { DebRunRamCheckViewer(); }
  void Message(int number, const std::string& argument) override { show(number, argument); }
  void FileMessage(int number, const std::string& name, const std::string& reason) override {
    if (CDebCore* core = DebGetCore()) {
      err_push_text_reason(static_cast<uint32_t>(number), name.c_str(), reason.c_str());
      core->messages().Output();
    }
  }
  // Only the answer 6 allows overwriting; any other makes OpenLogFile ask for a different file.
  bool AskOverwrite(const std::string& name) override { return DebMessageBoxYesNoArg(kMsgOverwrite, name, 0) == 6; }
  std::string ChooseFile(int format) override {
    // The dialog starts from the current log name; an empty result means no file was chosen.
    std::string path = LogName();
    const int r = format == 1 ? DebChooseFileOfKind13(path) : DebChooseFileOfKind12(path);
    return r == 0 ? path : std::string();
  }
  bool ChooseLogFile() override { return DebRunRamCheckFileDialog(); }
  // On the execution thread the call is queued and this returns at once. On another thread it runs
  // before the return, and so under any lock the caller holds, as in WriteLogHeader and StopLog.
  void OnGuiThread(std::function<void()> call) override {
    if (on_exec_thread())
      post_to_gui_thread(std::move(call));
    else
      call();
  }
  void CommandLine(const std::string& line) override { DebCmdWndRequest18(line); }
  std::string ProjectDir() override {
    CDebCore* core = DebGetCore();
    return core ? core->setup().GetProjectDirCopy() : std::string();
  }
  // False means the room is not known, and bytes is left unchanged; OpenLogFile then plans a
  // single file.
  bool DiskFree(const std::string& path, uint64_t& bytes) override {
    i64_value v{};
    if (DebGetDiskFreeSpace(path, v) != 0) return false;
    bytes = to_u64(v);
    return true;
  }
  uint64_t MaxFileSize(const std::string& path) override {
    i64_value v{};
    // An unknown limit becomes the largest number, so the minimum taken with the budget is the
    // budget alone.
    if (DebGetMaxFileSize(path, v) != 0) return UINT64_MAX;
    return to_u64(v);
  }
  // The set-up's RamChkRestFileSpace.
  uint64_t Reserve() override {
    CDebCore* core = DebGetCore();
    return core ? core->setup().options().ram_check_spare : kRamCheckDefaultReserve;
  }
};

}  // namespace

std::shared_ptr<RamCheckPort> DebRamCheckLivePort() { return std::make_shared<LivePort>(); }
