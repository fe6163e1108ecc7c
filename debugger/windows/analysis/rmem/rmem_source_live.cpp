// The real-time memory window on the session's emulator: the monitor's
// areas and flags through the target, the core's messages and windows.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/analysis/rmem/rmem_source.h"
#include "debugger/windows/main/memory/memory_target.h"

namespace {

// The map's address for an area that is not set; both map reads turn it into kRMemNoArea.
inline constexpr uint32_t kUnset = 0xFFFFFFFF;
inline constexpr int32_t kRealtimeMemoryWindow = 0x100F;

class LiveRealtime : public RMemSource {
 public:
  // A failed read drops its error, so a pane that reads the map on a refresh leaves no message
  // behind. AreaMap is the form that keeps it.
  std::optional<int64_t> AreaStart(int area) override {
    deb_addr a{};
    if (rtmem_map_read(&a, area) != 0) {
      err_clear();
      return std::nullopt;
    }
    return a.address == kUnset ? kRMemNoArea : static_cast<int64_t>(a.address);
  }
  // Overridden because the base form goes through AreaStart, which clears the error; here it stays
  // pending for the ShowMessages of ReadyToFollow. On -1 the starts may be only partly filled.
  int AreaMap(int64_t starts[kRMemAreas]) override {
    for (int i = 0; i < kRMemAreas; ++i) {
      deb_addr a{};
      if (rtmem_map_read(&a, i) != 0) return -1;
      starts[i] = a.address == kUnset ? kRMemNoArea : static_cast<int64_t>(a.address);
    }
    return 0;
  }
  // Three reads in turn, and the first failure ends them. On -1 the buffers may hold a part of the
  // new data, so a caller must not use them; the error stays pending.
  int ReadArea(int area, uint8_t* bytes, uint8_t* valid, uint8_t* changed) override {
    if (CallWvdi16MemReadRealtimeMonMem(area, bytes) != 0) return -1;
    if (CallWvdi16MemReadRealtimeMonValidFlag(area, valid) != 0) return -1;
    return CallWvdi16MemReadRealtimeMonChangeFlag(area, changed) != 0 ? -1 : 0;
  }
  int32_t BusStatus() override { return bus_status_get(); }
  bool BigEndian() override { return tgt_big_endian() != 0; }
  bool BitsLowFirst() override { return tgt_bit_lsb_first() != 0; }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
  // Without a core nothing can be running, so the answer is false.
  bool Busy() override {
    CDebCore* core = DebGetCore();
    return core && core->IsExecuting() != 0;
  }
  // A drop resolves as on the memory window: a variable, a register's
  // address, else an address expression.
  std::optional<uint32_t> ResolveDrop(const std::string& text) override {
    const std::optional<MemoryTarget::Dropped> d = DebLiveMemoryTarget().ResolveDrop(text);
    if (!d) return std::nullopt;
    return d->start;
  }
  void ShowMessages() override { DebShowPendingMessages(); }
  void ClearMessages() override { err_clear(); }
  void RefreshAll() override {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  }
  // An address without a source line is an ordinary case here, so the error of the failed lookup
  // is cleared and not left for a later message.
  std::optional<std::pair<std::string, uint32_t>> LineOf(uint32_t address) override {
    SourcePosition p{};
    if (addr_line_info(&p, address, 1) != 1 || !p.file) {
      err_clear();
      return std::nullopt;
    }
    return std::pair(std::string(p.file), p.line);
  }
  // Needs a current source file. Only the low 16 bits of the line take part in the lookup.
  std::optional<uint32_t> LineAddress(int32_t line) override {
    const char* file = src_current_file();
    if (!file) return std::nullopt;
    const SourcePosition p{file, static_cast<uint32_t>(line & 0xFFFF)};
    deb_addr at{};
    if (line_to_addr(&p, &at, 1) != 1) {
      err_clear();
      return std::nullopt;
    }
    return at.address;
  }
  // Text and background come from the window's own set-up, the changed and invalid colours from
  // the emulator's environment. Without a core the base's default table answers.
  uint32_t Colour(int index) override {
    CDebCore* core = DebGetCore();
    if (!core) return RMemSource::Colour(index);
    if (index < 2) return core->setup().GetWindowColor(kRealtimeMemoryWindow, index);
    return index == 2 ? core->emulator_environment().realtime_change_colour()
                      : core->emulator_environment().realtime_invalid_colour();
  }
};

}  // namespace

// One object for all windows, built at the first call and kept until the program ends. It has no
// fields, so sharing it mixes no state.
RMemSource& DebLiveRMemSource() {
  static LiveRealtime live;
  return live;
}
