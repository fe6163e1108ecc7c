// The cost of redrawing a tall memory pane: 64 bytes a line in a 1920 x
// 1080 client of 8 x 16 pixel cells (67 lines), scrolled across 1 MB of
// target memory line by line or page by page, each scroll one redraw.
// The target answers from memory of its own with an access check, a
// bookmark every 4 KB and changes since the snapshot every 100 bytes.
//
//   memory_bench line   16384 line-downs, one redraw each
//   memory_bench page   page-downs over the same megabyte
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/windows/main/memory/memory_view.h"

namespace {

constexpr uint32_t kSpan = 1u << 20;

class BenchTarget : public MemoryTarget {
 public:
  BenchTarget() : bytes_(kMemAddressEnd) {
    for (uint32_t a = 0; a < kSpan + 0x10000; ++a) bytes_[a] = static_cast<uint8_t>(a * 7);
  }
  void change() {
    for (uint32_t a = 0; a < kSpan + 0x10000; a += 100) ++bytes_[a];
  }
  std::optional<int32_t> CheckAccess(uint32_t, uint32_t length, int) override { return static_cast<int32_t>(length); }
  int Read(uint32_t a, int unit, int count, uint8_t* out) override {
    std::memcpy(out, &bytes_[a], static_cast<size_t>(unit * count));
    ++reads;
    return count;
  }
  int Write(uint32_t, const uint8_t*, int) override { return 0; }
  int32_t BusStatus() override { return 0; }
  bool BigEndian() override { return false; }
  bool BitsLowFirst() override { return false; }
  bool EditingAllowed() override { return true; }
  bool Busy() override { return false; }
  int BookmarkColour(uint32_t first, uint32_t last) override {
    return (first & 0xFFF) < 0x40 && (last & ~0xFFFu) == (first & ~0xFFFu) ? 3 : 0;
  }
  std::string BookmarkName(uint32_t, uint32_t) override { return {}; }
  void AddBookmark(uint32_t, uint32_t, const std::string&, bool) override {}
  std::optional<std::pair<std::string, uint32_t>> SymbolAt(uint32_t) override { return std::nullopt; }
  std::optional<Dropped> ResolveDrop(const std::string&) override { return std::nullopt; }
  void PushError(uint32_t) override {}
  void ClearMessages() override {}
  void ShowMessages() override {}
  void RefreshAll() override {}
  long reads = 0;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "line" && mode != "page") {
    std::fprintf(stderr, "usage: memory_bench line|page\n");
    return 2;
  }
  BenchTarget target;
  CMemView pane(target);
  pane.Create(240, 67);
  pane.SetMetrics(8, 16);
  pane.RecalcLayout(1920, 1080);
  pane.Initialise(0, kMemByte, true, 64);
  pane.Refresh();
  pane.TakeSnapshot();
  target.change();
  pane.Refresh();
  const int code = mode == "line" ? kScrollLineDown : kScrollPageDown;
  long redraws = 0;
  while (pane.top() < kSpan) {
    pane.VScroll(code, 0);
    ++redraws;
  }
  std::printf("%s: %ld redraws, %ld target reads, top %06X\n", mode.c_str(), redraws, target.reads,
              static_cast<unsigned>(pane.top()));
  return 0;
}
