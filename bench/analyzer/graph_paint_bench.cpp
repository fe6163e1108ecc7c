// The first paint of the call graph: the databases of a folder loaded as
// CINSPECT loads them, the whole graph laid out, and the tiles of a first
// screen of 1280 x 900 drawn into their images, offscreen. With -nopaint
// it stops after the layout, so the paint's share is the difference.
//
//   graph_paint_bench [-nopaint] FOLDER
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"

int main(int argc, char** argv) {
  using namespace cinspect;
  bool paint = true;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-nopaint") paint = false;
    else dir = a;
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: graph_paint_bench [-nopaint] FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  register_resources();
  LoadRequest request{dir, {}};
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".q") request.databaseFiles.push_back(e.path().string());
  AnalysisDatabase& db = TheAnalysisDatabase();
  LoadReport report;
  if (!BuildCallGraph(db, request, report)) return 1;
  AnalysisSelection sel;
  GraphViewModel model(db, sel, [] { return std::make_unique<ImageBacking>(); });
  QImage measureImage(8, 8, QImage::Format_RGB16);
  QPainter measurePainter(&measureImage);
  ui::qt::PainterCanvas measure(measurePainter);
  if (!model.InitialUpdate(measure)) return 1;
  if (!paint) return 0;
  model.SetClient(1280, 900);
  int tiles = 0;
  model.Paint([&](const CTileBitmap&) { ++tiles; });
  std::printf("%d x %d pixels, %d tiles drawn\n", model.totalWidth(), model.totalHeight(), tiles);
  return model.drawPasses() == 1 ? 0 : 1;
}
