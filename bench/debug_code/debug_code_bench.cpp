// The cost of the code windows' refreshes, without a display:
//   debug_code_bench disasm N     N passes of full-screen pages (240 x 67
//                                 cells) down a 64 KB program, each page a
//                                 refresh of every row through the memory
//                                 cache, the history and the line flags
//   debug_code_bench register N   N refreshes of a register window showing
//                                 every register of the table
// The instructions come from a stand-in decoder (one to four bytes, as the
// first byte says) so that the figure is the window's own work.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/register/register_view.h"

namespace {

constexpr int kColumns = 240, kLines = 67, kCharWidth = 8, kLineHeight = 16;
constexpr uint32_t kProgramStart = 0xFF0000, kProgramSize = 0x10000;

class ProgramTarget : public DisasmTarget {
 public:
  ProgramTarget() : memory_(kProgramSize) {
    uint32_t seed = 12345;
    for (uint8_t& b : memory_) {
      seed = seed * 1103515245u + 12345u;
      b = static_cast<uint8_t>(seed >> 16);
    }
    DebSetDisasmTarget(this);
  }
  ~ProgramTarget() override { DebSetDisasmTarget(nullptr); }
  bool bus_busy() override { return false; }
  uint16_t read(uint32_t address, uint16_t count, uint8_t* out) override {
    uint16_t n = 0;
    for (; n < count && address + n >= kProgramStart && address + n - kProgramStart < kProgramSize; ++n)
      out[n] = memory_[address + n - kProgramStart];
    if (n < count) err_push(267);
    return n;
  }
  int decode(uint32_t, const uint8_t* bytes, int count, std::string& text, int32_t* length) override {
    *length = (bytes[0] & 3) + 1;
    if (*length > count) return 1;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "OP%02X    A,#%02X%02X", bytes[0], bytes[1 % count], bytes[0]);
    text = buffer;
    return 0;
  }
  bool map_guarded() override { return false; }
  int map_areas(std::vector<map_area>& out) override { return out.clear(), 0; }
  int break_state(uint32_t address, int32_t* kind) override { return *kind = 1, (address & 0x3FF) == 0 ? 1 : 0; }
  int program_counter(uint32_t* out) override { return *out = kProgramStart + 0x100, 0; }
  int scope_address(uint32_t* out) override { return *out = kProgramStart + 0x100, 0; }
  bool coverage_available() override { return false; }

 private:
  std::vector<uint8_t> memory_;
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int bench_disasm(int passes) {
  ProgramTarget target;
  CDAsmDoc doc;
  CDAsmDoc::SetScreenCells([] { return std::pair{kColumns, kLines}; });
  DebWindowRequest at;
  at.kind = kOpenAtAddress;
  at.value = static_cast<int32_t>(kProgramStart);
  doc.OnNewDocument(&at);
  if (!doc.OnCreateViews()) return 1;
  CDAsmView& view = doc.view();
  view.Resize((kColumns - 1) * kCharWidth, (kLines - 1) * kLineHeight);
  long long pages = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int p = 0; p < passes; ++p) {
    view.GoTo(kProgramStart);
    for (uint32_t before = 0; view.top_address() != before && view.top_address() < kProgramStart + kProgramSize;) {
      before = view.top_address();
      view.VScroll(kScrollPageDown, 0);
      ++pages;
    }
  }
  std::printf("disasm: %lld page refreshes in %.3f s, last top %06X\n", pages, seconds_since(t0), view.top_address());
  return 0;
}

int bench_register(int refreshes) {
  CRegView view;
  view.SetGridSize(kColumns + 1, kLines + 1);
  for (int i = 0; i < reg_count(); ++i) reg_set_shown(i, 1);
  view.CreateEntries({});
  view.RecalcLayout(kColumns * kCharWidth, kLines * kLineHeight);
  view.Initialise();
  err_clear();
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < refreshes; ++k) view.Refresh(0);
  std::printf("register: %d refreshes of %zu registers in %.3f s, %d errors pending\n", refreshes,
              view.entries().size(), seconds_since(t0), err_count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: debug_code_bench disasm|register N\n");
    return 2;
  }
  const int n = std::atoi(argv[2]);
  if (std::strcmp(argv[1], "disasm") == 0) return bench_disasm(n);
  if (std::strcmp(argv[1], "register") == 0) return bench_register(n);
  return 2;
}
