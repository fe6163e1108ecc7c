// The real-time memory window on the session's emulator: the monitor's
// areas and flags through the target, the core's messages and windows.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/analysis/rmem/rmem_source.h"
#include "debugger/windows/main/memory/memory_target.h"

namespace {

inline constexpr uint32_t kUnset = 0xFFFFFFFF;

class LiveRealtime : public RMemSource {
 public:
  std::optional<int64_t> AreaStart(int area) override {
    deb_addr a{};
    if (rtmem_map_read(&a, area) != 0) {
      err_clear();
      return std::nullopt;
    }
    return a.address == kUnset ? kRMemNoArea : static_cast<int64_t>(a.address);
  }
  int ReadArea(int area, uint8_t* bytes, uint8_t* valid, uint8_t* changed) override {
    if (CallWvdi16MemReadRealtimeMonMem(area, bytes) != 0) return -1;
    if (CallWvdi16MemReadRealtimeMonValidFlag(area, valid) != 0) return -1;
    return CallWvdi16MemReadRealtimeMonChangeFlag(area, changed) != 0 ? -1 : 0;
  }
  int32_t BusStatus() override { return bus_status_get(); }
  bool BigEndian() override { return tgt_big_endian() != 0; }
  bool BitsLowFirst() override { return tgt_bit_lsb_first() != 0; }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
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
};

}  // namespace

RMemSource& DebLiveRMemSource() {
  static LiveRealtime live;
  return live;
}
