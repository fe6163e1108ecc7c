// The cost of scrolling a source window over a generated 100 000-line
// assembly source whose lines carry code two in three (three 2-byte
// instructions each): a 60-row pane scrolled by lines and by pages, in the
// source-only and in the mixed display. The engine is played by services
// that answer by arithmetic, so the figures are the window's own.
//
//   source_bench MODE HOW N   MODE source|mixed, HOW lines|pages, N steps
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_view.h"
#include "debugger/windows/main/tests/source_fake.h"

namespace {

constexpr uint32_t kLines = 100000, kBase = 0x10000, kBytesPerLine = 6, kRows = 60;

bool has_code(uint32_t line) { return line % 3 != 0; }

class ArithmeticServices : public fixture::FakeSourceServices {
 public:
  bool PlaceOf(uint32_t address, SourcePlace& out) override {
    if (address < kBase || address >= kBase + kLines * kBytesPerLine) return false;
    out = {known_file, (address - kBase) / kBytesPerLine + 1, 1};
    return has_code(out.line);
  }
  bool LineEntry(int, const std::string&, uint32_t line, SourceLineEntry& out) override {
    if (line == 0 || line > kLines || !has_code(line)) return false;
    out = {kBase + (line - 1) * kBytesPerLine, false, 0};
    return true;
  }
  bool LineRange(int m, const std::string& f, uint32_t line, uint32_t& start, uint32_t& end) override {
    SourceLineEntry e;
    if (!LineEntry(m, f, line, e)) return false;
    start = e.address;
    end = e.address + kBytesPerLine;
    return true;
  }
  bool EntryAt(uint32_t address, SourceLineEntry& out) override {
    SourcePlace p;
    if (!PlaceOf(address, p) || (address - kBase) % kBytesPerLine != 0) return false;
    out = {address, false, 0};
    return true;
  }
  int ReadMemory(uint32_t address, uint8_t* out, int count) override {
    for (int i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(address + static_cast<uint32_t>(i));
    return count;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: source_bench source|mixed lines|pages N\n");
    return 2;
  }
  const bool mixed = std::strcmp(argv[1], "mixed") == 0, pages = std::strcmp(argv[2], "pages") == 0;
  const int steps = std::atoi(argv[3]);
  ArithmeticServices services;
  services.known_file = "big.asm";
  services.modules["big.asm"] = 1;
  services.found["big.asm"] = "/bench/big.asm";
  std::string text;
  text.reserve(kLines * 32);
  for (uint32_t l = 1; l <= kLines; ++l)
    text += has_code(l) ? "        MOVW    A,#" + std::to_string(l % 65536) + "\t; step\n" : "; comment line\n";
  services.files["/bench/big.asm"] = std::move(text);
  services.pc = kBase + 7 * kBytesPerLine;
  services.breaks[kBase + 4 * kBytesPerLine] = kBreakOn;
  DebSetSourceServices(&services);
  int result = 0;
  {
    CSrcDoc doc;
    doc.SetName("big.asm");
    doc.OnNewDocument(nullptr);
    if (!doc.OnCreateViews()) return 1;
    CSrcView& v = doc.first_view();
    v.SetVisible(kRows, 120);
    v.SetMode(mixed ? kModeMixed : kModeSource);
    const auto start = std::chrono::steady_clock::now();
    long rows = 0;
    for (int i = 0; i < steps; ++i) {
      v.VScroll(pages ? SrcScroll::PageDown : SrcScroll::LineDown);
      if (v.top().line >= static_cast<int>(kLines) - 1) v.VScroll(SrcScroll::Top);
      rows += static_cast<long>(v.rows().size());
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s by %s: %d steps, %ld rows built, %.1f ms, top line %d\n", argv[1], argv[2], steps, rows, ms,
                v.top().line + 1);
    result = rows > 0 ? 0 : 1;
  }
  DebSetSourceServices(nullptr);
  return result;
}
