// The cost of a coverage window pane scrolled over the whole space: a
// 240 x 60 character pane at 16 addresses a cell, its top moved from 0 to
// the end of the 16 MB space by pages (or by lines), every screen drawn
// from the engine's cells. Four 64 KB areas hold measured cells, every
// third address executed; the rest of the space is not measured.
//
//   coverage_pane_bench page|line
#include <chrono>
#include <cstdio>
#include <cstring>

#include "debugger/engine/coverage/coverage.h"
#include "debugger/windows/analysis/coverage/coverage_pane.h"

namespace {

constexpr int kColumns = 240, kLines = 60;

void fill_areas() {
  for (uint32_t start : {0x000000u, 0x400000u, 0x800000u, 0xFF0000u}) {
    cov_area_node a{{start, 0, 0}, start + 0xFFFF, {}};
    a.cells.resize(0x10000);
    for (uint32_t i = 0; i < a.cells.size(); ++i) a.cells[i] = i % 3 == 0 ? 1 : 0;
    cov_state().areas.push_back(std::move(a));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "page") != 0 && std::strcmp(argv[1], "line") != 0)) {
    std::fprintf(stderr, "usage: coverage_pane_bench page|line\n");
    return 2;
  }
  const int code = std::strcmp(argv[1], "page") == 0 ? kScrollPageDown : kScrollLineDown;
  fill_areas();
  CCovView pane;
  pane.SetGridSize(kColumns + 1, kLines + 1);
  pane.SetShown(kColumns, kLines);
  pane.Start(0, 0);
  const auto since = std::chrono::steady_clock::now();
  long screens = 0;
  size_t bytes = 0;
  for (uint32_t before = ~0u; pane.top() != before; ++screens) {
    before = pane.top();
    pane.OnVScrollCode(code, 0);
    for (const std::string& line : pane.shown_text()) bytes += line.size();
  }
  // The bottom: the last full row at the end of the space.
  pane.OnVScrollCode(kScrollBottom, 0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
  std::printf("%ld screens to %06X, %.3f ms, %.1f us a screen, %zu bytes of text\n", screens,
              static_cast<unsigned>(pane.top()), ms, 1000.0 * ms / static_cast<double>(screens), bytes);
  return pane.top() == 0x1000000 - pane.line_step() ? 0 : 1;
}
