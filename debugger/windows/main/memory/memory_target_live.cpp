// The memory panes on the session's target: the engine's reads and
// writes, the target's access check and bus, the core's messages.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/windows/main/memory/memory_target.h"
#include "debugger/core/menu/edit_menu.h"

namespace {

inline constexpr int kCommandMemoryWindow = 35421;

// Adapts the engine's calls and the core's set-up to the interface the panes use. It has no
// fields, so one object can serve all documents. Methods that need the core look it up on each
// call and give a neutral answer, such as no bookmark or not busy, when there is none.
class LiveMemory : public MemoryTarget {
  // The bookmark whose range holds first..last, from the session's
  // bookmark store (the one the set-up file keeps).
  static const MemoryBookmark* covering(uint32_t first, uint32_t last) {
    CDebCore* core = DebGetCore();
    if (!core) return nullptr;
    const MemoryBookmark* b = core->setup().bookmarks().OverlappingMemory(first, last);
    // Overlap is not enough: the bookmark must hold the whole range, its end included. One over
    // 0x100..0x10F does not cover a unit at 0x10E..0x111, though they overlap.
    return b && first >= b->start.address && last <= b->end ? b : nullptr;
  }

 public:
  std::optional<int32_t> CheckAccess(uint32_t address, uint32_t length, int unit) override {
    const deb_addr a{address, 0, 0};
    // The count before the call separates messages already waiting from those the check adds. With
    // 2 waiting and 1 added, only index 2 is removed, so the earlier ones can still be shown.
    const int32_t before = err_count();
    const int32_t n = CallWvdiMemCheckAccessMap(&a, length, unit);
    // A target without the check answers 0 (no export) or with a message
    // of its own: every unit would show "??" on it, so the block is read
    // as it comes.
    if (n == 0 || err_count() > before) {
      while (err_count() > before) err_remove(err_count() - 1);
      return std::nullopt;
    }
    // Positive and negative counts pass through unchanged; read_block in the cache turns them into
    // readable and closed stretches.
    return n;
  }
  int Read(uint32_t address, int unit, int count, uint8_t* out) override {
    int done = 0;
    while (done < count) {
      // The count is passed as 16 bits, so long reads are split into calls of at most 0x4000
      // bytes. With unit 4 that is 4096 units: 10000 units go as 4096, 4096 and 1808.
      const int chunk = std::min(count - done, 0x4000 / unit);
      const deb_addr a{address + static_cast<uint32_t>(done * unit), 0, 0};
      const int got = mem_read(&a, unit, static_cast<uint16_t>(chunk), out + done * unit);
      done += got;
      // Stops at the first short chunk. The total then falls below count, which is how the caller
      // learns of the failure.
      if (got < chunk) break;
    }
    return done;
  }
  int Write(uint32_t address, const uint8_t* bytes, int size) override {
    const deb_addr a{address, 0, 0};
    // Written as a single unit of size bytes rather than as size separate bytes, so success is a
    // count of 1.
    return mem_write(&a, size, 1, bytes) == 1 ? 0 : -1;
  }
  int32_t BusStatus() override { return bus_status_get(); }
  bool BigEndian() override { return tgt_big_endian() != 0; }
  bool BitsLowFirst() override { return tgt_bit_lsb_first() != 0; }
  // Editing follows the availability of the memory window command instead of a rule of its own.
  bool EditingAllowed() override { return DebIsCommandEnabled(kCommandMemoryWindow) != 0; }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
  bool MonitoringBlocked() override {
    CDebCore* core = DebGetCore();
    return core && core->target_info().monitoring_blocked != 0;
  }
  bool Busy() override {
    CDebCore* core = DebGetCore();
    return core && core->interpreter().IsBusy();
  }
  // The store's marks are 0-6, the window's colour indexes 1-7.
  int BookmarkColour(uint32_t first, uint32_t last) override {
    const MemoryBookmark* b = covering(first, last);
    // Adding 1 keeps 0 free for no bookmark: mark 0 becomes colour 1 and mark 6 colour 7.
    return b ? b->mark + 1 : 0;
  }
  std::string BookmarkName(uint32_t first, uint32_t last) override {
    const MemoryBookmark* b = covering(first, last);
    return b ? b->text : std::string();
  }
  void AddBookmark(uint32_t start, uint32_t end, const std::string& name, bool replace) override {
    CDebCore* core = DebGetCore();
    if (!core) return;
    const deb_addr_range range{{start, 0, 0}, {end, 0, 0}};
    // A mark of -1 takes the one used last.
    core->setup().bookmarks().AddMemoryBookmark(range, name, std::string(), -1, replace);
  }
  int BookmarkCount() override {
    CDebCore* core = DebGetCore();
    return core ? core->setup().bookmarks().MemoryCount() : 0;
  }
  std::optional<std::pair<uint32_t, uint32_t>> NextBookmark(uint32_t address, bool forward, bool here) override {
    CDebCore* core = DebGetCore();
    if (!core) return std::nullopt;
    const CDebBookmarks& marks = core->setup().bookmarks();
    // The pointer must be tested before use, as there may be no bookmark in that direction. The
    // pair returned holds the first and last address, not a start and a size.
    const MemoryBookmark* b = forward ? marks.NextMemory(address, here) : marks.PreviousMemory(address, here);
    if (!b) return std::nullopt;
    return std::pair{b->start.address, b->end};
  }
  std::optional<int32_t> SourceLine(uint32_t address) override {
    SourcePosition p{};
    const bool found = addr_line_info(&p, address, 1) == 1;
    // An address without line records is an ordinary answer here, so the message stack is cleared
    // whether or not a line was found.
    err_clear();
    if (!found) return std::nullopt;
    return static_cast<int32_t>(p.line);
  }
  std::optional<std::pair<std::string, uint32_t>> SymbolAt(uint32_t address) override {
    std::string name;
    uint32_t size = 0;
    if (!DebSymbolAt(address, name, size)) return std::nullopt;
    return std::pair{name, size};
  }
  std::optional<Dropped> ResolveDrop(const std::string& text) override {
    EvalResult r;
    // The text is tried as a symbol first, since that also gives a size. An expression that parses
    // but is no symbol goes on to the address parser below.
    if (expr_parse(text.c_str(), &r) == 0 && r.is_symbol) {
      // A symbol without an address ends the search with its own error. The stack is cleared first
      // so that this error is the one left to show.
      if (!r.has_address) {
        err_clear();
        err_push(kErrRegisterNoAddress);
        return std::nullopt;
      }
      return Dropped{r.address.address & kMemAddressMax, static_cast<uint32_t>(expr_result_size(&r, nullptr))};
    }
    // Drops what the failed attempt as a symbol may have pushed, before the text is tried as a
    // plain address with size 0.
    err_clear();
    deb_addr a{};
    CDebCore* core = DebGetCore();
    if (core && core->var_table().ParseAddress(text, a) == 0) return Dropped{a.address & kMemAddressMax, 0};
    err_clear();
    err_push(kErrNotMemoryText);
    return std::nullopt;
  }
  void PushError(uint32_t number) override { err_push(number); }
  void ClearMessages() override { err_clear(); }
  void ShowMessages() override { DebShowPendingMessages(); }
  void RefreshAll() override {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  }
};

}  // namespace

MemoryTarget& DebLiveMemoryTarget() {
  // Created on the first call and kept until the program ends, so the pointer a document stores
  // stays valid for its lifetime.
  static LiveMemory live;
  return live;
}
