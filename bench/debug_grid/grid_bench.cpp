// The cost of repainting a full screen of a debug window's text grid: a
// 1920 x 1080 client of 8 x 16 pixel cells (240 columns, 67 lines) full of
// text in four colours with a selection across it, painted N times.
//
//   grid_bench model N    the grid's runs alone (what the model hands the painter)
//   grid_bench widget N   the widget painting them into an image, offscreen
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "debugger/windows/bases/grid/text_grid.h"

#ifdef M513_BENCH_WIDGET
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#endif

namespace {

constexpr int kColumns = 240, kLines = 67, kWidth = 1920, kHeight = 1080;

void fill(CCmnView& grid) {
  grid.SetGridSize(kColumns, kLines);
  char line[kColumns + 1];
  for (int g = 0; g < kLines; ++g) {
    for (int c = 0; c < kColumns; ++c) line[c] = static_cast<char>('!' + (g * 7 + c) % 90);
    line[kColumns] = '\0';
    // Four runs of colour a line, as a memory window's address, bytes,
    // characters and a changed value make them.
    grid.WriteText(0, g, std::string_view(line, 8), 1);
    grid.WriteText(8, g, std::string_view(line + 8, 100), 0);
    grid.WriteText(108, g, std::string_view(line + 108, 12), 4);
    grid.WriteText(120, g, std::string_view(line + 120, 120), 2);
  }
  grid.SetSelStart(20, 10);
  grid.SetSelEnd(40, 50);
  grid.SetSelection(1, &grid.anchor(), &grid.selection_end());
}

struct CountingSink : GridRunSink {
  void run(const GridRun& r) override {
    ++runs;
    bytes += r.text.size();
  }
  long long runs = 0, bytes = 0;
};

double elapsed_ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: grid_bench model|widget N\n");
    return 2;
  }
  const int n = std::atoi(argv[2]);
  CCmnView::set_double_byte(CCmnView::DoubleByte::kNone);
  if (std::strcmp(argv[1], "model") == 0) {
    CCmnView grid;
    grid.SetMetrics(8, 16);
    grid.RecalcLayout(kWidth, kHeight);
    fill(grid);
    CountingSink sink;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) grid.Paint({0, 0, kWidth, kHeight}, sink);
    std::printf("%d model repaints: %lld runs, %lld bytes, %.3f ms each\n", n, sink.runs, sink.bytes,
                elapsed_ms(start) / n);
    return 0;
  }
#ifdef M513_BENCH_WIDGET
  if (std::strcmp(argv[1], "widget") == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    CCmnView grid;
    GridWidget widget(grid);
    widget.resize(kWidth + 40, kHeight + 40);
    fill(grid);
    QImage image(widget.viewport()->size(), QImage::Format_RGB32);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
      QPainter p(&image);
      widget.viewport()->render(&p);
    }
    std::printf("%d widget repaints of %dx%d cells: %.3f ms each\n", n, grid.visible_columns(), grid.visible_lines(),
                elapsed_ms(start) / n);
    return 0;
  }
#endif
  std::fprintf(stderr, "grid_bench: no mode %s\n", argv[1]);
  return 2;
}
