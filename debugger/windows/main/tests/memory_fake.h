// A target for memory panes: 16 MB of bytes, closed ranges, bookmarks, a
// bus that can be busy and writes that can fail, and a record of what the
// pane asked and showed.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "debugger/windows/main/memory/memory_view.h"

namespace fixture {

// Stands in for the debugger's target so that a CMemView can run without a window or a real bus.
// Tests set the public fields to create a condition, the view calls the overrides, and the tests
// then read what was recorded. Messages take two steps: failures collect in errors, and
// ShowMessages moves them to shown while ClearMessages drops them. Pane wraps a view with a fixed
// cell size and returns its lines as text; the FakeMemory must outlive it.
struct FakeMemory : MemoryTarget {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kMemAddressEnd);
  std::vector<std::pair<uint32_t, uint32_t>> closed;  // inclusive ranges the target will not give
  struct Mark {
    uint32_t first, last;
    int colour;
    std::string name;
  };
  // Searched in order, so the first mark that covers a range wins where marks overlap.
  std::vector<Mark> marks;
  bool offers_check = true, big_endian = false, bits_low_first = false, editing = true, busy = false;
  int32_t bus = 0;
  bool fail_writes = false, fail_reads = false;
  // Holds successful writes only; a failed one leaves just its error.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> writes;
  std::vector<uint32_t> errors, shown;
  int refreshes = 0, reads = 0;
  std::map<std::string, Dropped> names;

  bool is_closed(uint32_t a) const {
    for (auto [f, l] : closed)
      if (a >= f && a <= l) return true;
    return false;
  }
  // A positive result counts readable bytes from a, a negative one counts closed bytes, and
  // nullopt means the target has no such check. With 0x1004 to 0x1007 closed and byte units,
  // 0x1000 gives 4 and 0x1004 gives -4.
  std::optional<int32_t> CheckAccess(uint32_t a, uint32_t length, int unit) override {
    if (!offers_check) return std::nullopt;
    uint32_t n = 0;
    if (is_closed(a)) {
      while (n < length && is_closed(a + n)) ++n;
      return -static_cast<int32_t>(n);
    }
    while (n < length && !is_closed(a + n)) ++n;
    // Rounds down to whole units: four open bytes are 0 for a unit of 8.
    return static_cast<int32_t>(n / static_cast<uint32_t>(unit) * static_cast<uint32_t>(unit));
  }
  // Returns the number of units read, not bytes. Closed ranges matter here only when offers_check
  // is off; otherwise the caller is expected to have asked CheckAccess.
  int Read(uint32_t a, int unit, int count, uint8_t* out) override {
    ++reads;
    if (fail_reads) {
      errors.push_back(0x201);
      return 0;
    }
    for (int i = 0; i < count; ++i) {
      // A target without the check stops reading at a closed byte.
      if (!offers_check && is_closed(a + static_cast<uint32_t>(i * unit))) {
        errors.push_back(0x201);
        // The i units before the closed byte are already in out, so a short read still delivers
        // them.
        return i;
      }
      // The mask keeps the index inside the array: a read past the last address continues at 0.
      for (int j = 0; j < unit; ++j) out[i * unit + j] = bytes[(a + static_cast<uint32_t>(i * unit + j)) & kMemAddressMax];
    }
    return count;
  }
  int Write(uint32_t a, const uint8_t* b, int size) override {
    if (fail_writes) {
      errors.push_back(0x202);
      return -1;
    }
    writes.push_back({a, std::vector<uint8_t>(b, b + size)});
    for (int i = 0; i < size; ++i) bytes[a + static_cast<uint32_t>(i)] = b[i];
    return 0;
  }
  int32_t BusStatus() override { return bus; }
  bool BigEndian() override { return big_endian; }
  bool BitsLowFirst() override { return bits_low_first; }
  bool EditingAllowed() override { return editing; }
  std::vector<int> refused;  // commands the debugger does not offer now
  bool monitoring_blocked = false;
  bool CommandEnabled(int id) override { return std::find(refused.begin(), refused.end(), id) == refused.end(); }
  bool MonitoringBlocked() override { return monitoring_blocked; }
  bool Busy() override { return busy; }
  // Both ends must lie in the mark. For a mark from 0x1002 to 0x1007, the word at 0x1007 reaches
  // 0x1008 and gets 0, no colour.
  int BookmarkColour(uint32_t first, uint32_t last) override {
    for (const Mark& m : marks)
      if (first >= m.first && last <= m.last) return m.colour;
    return 0;
  }
  std::string BookmarkName(uint32_t first, uint32_t last) override {
    for (const Mark& m : marks)
      if (first >= m.first && last <= m.last) return m.name;
    return {};
  }
  // Only an identical range counts as the same bookmark; it is renamed if replace is set and
  // otherwise left alone. New ones get colour 1.
  void AddBookmark(uint32_t start, uint32_t end, const std::string& name, bool replace) override {
    for (Mark& m : marks)
      if (m.first == start && m.last == end) {
        if (replace) m.name = name;
        return;
      }
    marks.push_back({start, end, 1, name});
  }
  std::map<uint32_t, std::pair<std::string, uint32_t>> symbols;
  std::optional<std::pair<std::string, uint32_t>> SymbolAt(uint32_t address) override {
    auto it = symbols.find(address);
    if (it == symbols.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Dropped> ResolveDrop(const std::string& text) override {
    // The text must match a name exactly, so blanks around a dropped text have to be trimmed
    // before this call.
    auto it = names.find(text);
    if (it != names.end()) return it->second;
    errors.push_back(kErrNotMemoryText);
    return std::nullopt;
  }
  void PushError(uint32_t n) override { errors.push_back(n); }
  void ClearMessages() override { errors.clear(); }
  void ShowMessages() override {
    shown.insert(shown.end(), errors.begin(), errors.end());
    // Emptied so that the next call does not show the same message twice.
    errors.clear();
  }
  void RefreshAll() override { ++refreshes; }
};

// A pane of 80 columns and 11 lines (the header and ten lines of memory).
struct Pane {
  explicit Pane(FakeMemory& m, int columns = 80, int lines = 11) : view(m) {
    view.Create(200, 60);
    view.SetMetrics(8, 16);
    // The layout takes pixels, so the default is 640 by 176 with cells of 8 by 16.
    view.RecalcLayout(columns * 8, lines * 16);
  }
  void open(uint32_t top, int kind = kMemByte, bool ascii = true, int fixed = 0) {
    view.Initialise(top, kind, ascii, fixed);
    view.Refresh();
  }
  std::string line(int k) const {
    std::string s = view.GetGridText(0, k, view.columns());
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  CMemView view;
};

}  // namespace fixture
