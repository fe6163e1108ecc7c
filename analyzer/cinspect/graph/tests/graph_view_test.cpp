#include "analyzer/cinspect/graph/graph_view_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/app/graph_stack.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/database/tests/graph_builder.h"
#include "analyzer/cinspect/graph/graph_texts.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

using Kind = ui::RecordingCanvas::Op::Kind;
using testing::make_graph;

// Pixels for the tiles: a recording canvas; every pixel reads white.
class RecordingBacking : public BitmapBacking {
 public:
  void Create(int w, int h) override {
    if (w <= 0 || h <= 0) throw DrawError{draw_error::kBitmapCreate};
    canvas_.clear();
  }
  void Release() override {}
  ui::Canvas* canvas() override { return &canvas_; }
  ui::Colorref pixel(int, int) const override { return kWhite; }
  ui::RecordingCanvas canvas_;
};

BackingFactory recording() {
  return [] { return std::make_unique<RecordingBacking>(); };
}


// ---------------------------------------------------------------------------
// Surfaces.

// The Find dialog's direction captions follow the interface's language.
TEST(GraphFind, DirectionCaptionsInBothLanguages) {
  register_graph_texts();
  ui::set_language(ui::Language::kJapanese);
  EXPECT_EQ(find_up_caption(), "\x91\x4F\x82\xD6(&U)");    // 前へ(&U)
  EXPECT_EQ(find_down_caption(), "\x8E\x9F\x82\xD6(&D)");  // 次へ(&D)
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(find_up_caption(), "&Prev");
  EXPECT_EQ(find_down_caption(), "N&ext");
}

TEST(GraphSurface, RectangleTests) {
  struct Case {
    ui::Rect a, b;
    bool overlap;
  } cases[] = {
      {{0, 0, 10, 10}, {10, 0, 20, 10}, true},   // a shared edge
      {{0, 0, 10, 10}, {11, 0, 20, 10}, false},
      {{10, 10, 0, 0}, {5, 5, 6, 6}, true},      // normalised first
      {{0, 0, 0, 0}, {0, 0, 5, 5}, false},       // all zero holds nothing
      {{0, 0, 100, 100}, {20, 20, 30, 30}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap) << c.b.left;
  EXPECT_TRUE(PointInRect({0, 0, 10, 10}, 10, 10));
  EXPECT_FALSE(PointInRect({0, 0, 0, 0}, 0, 0));
}

TEST(GraphSurface, TileClipsShiftsAndKeepsThePositionUnshifted) {
  ui::RecordingCanvas left, right;
  CTileSurface a, b;
  a.Attach(&left, {0, 0, 100, 100});
  b.Attach(&right, {100, 0, 200, 100});
  // The line lies in the right tile only: the left tile draws nothing but
  // its position moves to the end.
  a.MoveTo(150, 10);
  a.LineTo(180, 20);
  EXPECT_TRUE(left.of(Kind::kLine).empty());
  EXPECT_EQ(a.position(), (Point{180, 20}));
  // A text that starts left of a tile and reaches into it is drawn there,
  // shifted to a negative x.
  b.TextOut(95, 5, "abcdef");
  ASSERT_EQ(right.of(Kind::kText).size(), 1u);
  EXPECT_EQ(right.of(Kind::kText)[0].rect.left, -5);

  // A polyline across the border through the broadcaster.
  CTileBroadcastSurface all;
  all.BuildFrom({&a, &b});
  left.clear();
  right.clear();
  all.MoveTo(50, 50);
  all.LineTo(150, 50);
  all.LineTo(150, 90);
  const auto l = left.of(Kind::kLine), r = right.of(Kind::kLine);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].rect.left, 50);
  EXPECT_EQ(l[0].rect.right, 150);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].rect.left, -50);
  EXPECT_EQ(r[1].rect.left, 50);
  EXPECT_EQ(r[1].rect.top, 50);
  EXPECT_EQ(r[1].rect.bottom, 90);
}

TEST(GraphSurface, ErrorsCarryTheirNumbers) {
  auto number = [](auto&& call) {
    try {
      call();
    } catch (const DrawError& e) {
      return e.number;
    }
    return 0;
  };
  ui::RecordingCanvas c;
  CTileSurface t;
  EXPECT_EQ(number([&] { t.Attach(nullptr, {0, 0, 10, 10}); }), 108);
  EXPECT_EQ(number([&] { t.Attach(&c, {0, 0, 0, 0}); }), 109);
  EXPECT_EQ(number([&] { t.Line(0, 0, 5, 5); }), 112);
  CTileBroadcastSurface b;
  EXPECT_EQ(number([&] { b.Box(0, 0, 1, 1); }), 110);
  EXPECT_EQ(number([&] { b.SelectPen({}); }), 113);
  EXPECT_EQ(number([&] { b.MoveTo(0, 0); }), 116);
  EXPECT_EQ(number([&] { b.Build(nullptr); }), 116);
  CDcSurface none(nullptr);
  EXPECT_EQ(number([&] { none.FillRect({0, 0, 1, 1}, {}); }), 119);
  // Restoring brings back the first pen, whatever came between.
  CDcSurface s(&c);
  s.SelectPen({kRed, 2, ui::PenStyle::kSolid});
  s.SelectPen({kBlack, 1, ui::PenStyle::kDot});
  s.RestoreAll();
  EXPECT_EQ(s.pen(), GraphPen{});
}

// ---------------------------------------------------------------------------
// The tile cache.

TEST(TileCache, GridOfTheGraph) {
  CTileCache cache(recording());
  cache.SetTileSize(4000, 4000);
  cache.Layout(4000, 4000);
  ASSERT_EQ(cache.tileSlots().size(), 1u);
  EXPECT_EQ(cache.tileSlots()[0].rect.right, 4000);
  cache.Layout(9000, 100);
  ASSERT_EQ(cache.columns(), 3);
  EXPECT_EQ(cache.tileSlots()[0].rect.right, 4000);
  EXPECT_EQ(cache.tileSlots()[1].rect.left, 4000);
  EXPECT_EQ(cache.tileSlots()[1].rect.right, 8000);
  EXPECT_EQ(cache.tileSlots()[2].rect.left, 8000);
  EXPECT_EQ(cache.tileSlots()[2].rect.right, 9000);
  try {
    cache.Layout(0, 10);
    FAIL();
  } catch (const DrawError& e) {
    EXPECT_EQ(e.number, 117);
  }
  try {
    cache.ReleaseAll();
    FAIL();
  } catch (const DrawError& e) {
    EXPECT_EQ(e.number, 118);
  }
}

TEST(TileCache, ScrollingBindsTilesComingIntoView) {
  CTileCache cache(recording());
  cache.SetTileSize(4000, 4000);
  cache.Layout(9000, 3000);
  EXPECT_TRUE(cache.EnsureVisible({3000, 0, 3800, 600}));
  EXPECT_EQ(cache.pool().inUseCount(), 1);
  EXPECT_FALSE(cache.EnsureVisible({3100, 0, 3900, 600}));  // still inside
  EXPECT_TRUE(cache.EnsureVisible({3500, 0, 4300, 600}));   // across the border
  EXPECT_EQ(cache.pool().inUseCount(), 2);
  EXPECT_EQ(cache.Surface().tiles().size(), 2u);
  EXPECT_TRUE(cache.EnsureVisible({8100, 0, 8900, 600}));  // the others let go
  EXPECT_EQ(cache.pool().inUseCount(), 1);
  // A client area as large as a tile binds none.
  cache.ReleaseAll();
  EXPECT_FALSE(cache.EnsureVisible({0, 0, 4000, 600}));
  EXPECT_EQ(cache.pool().inUseCount(), 0);
  // A fifth bitmap does not exist.
  CTileBitmapPool pool(recording());
  for (int i = 0; i < 4; ++i) pool.GetFree().setInUse(true);
  try {
    pool.GetFree();
    FAIL();
  } catch (const DrawError& e) {
    EXPECT_EQ(e.number, 107);
  }
}

// ---------------------------------------------------------------------------
// Marks and the overview.

TEST(Marks, ScaledWithTheMeasuredFactors) {
  CMarkList marks;
  marks.SetArea(10000, 10000);
  marks.SetZoom(100);
  ASSERT_TRUE(marks.Add(1000, 500));
  EXPECT_FALSE(marks.Add(1004, 503));  // within 5 units of the first
  marks.SetZoom(200);
  const Point p = marks.ToDisplay(1000, 500);
  EXPECT_EQ(p.x, 1930 + 1930 * 389 / 100000);
  EXPECT_EQ(p.y, 985 + 985 * 142 / 100000);
  ui::RecordingCanvas c;
  CDcSurface s(&c);
  marks.DrawAll(s, 0, 0);
  const auto fills = c.fills_in(kNavy);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect.width(), 19);
  EXPECT_EQ(fills[0].rect.height(), 19);
  // A smaller graph leaves the mark outside: invisible, skipped.
  marks.SetArea(1000, 1000);
  marks.DrawAll(s, 0, 0);
  EXPECT_EQ(marks.VisibleCount(), 0);
  EXPECT_EQ(marks.Next(100, 100), (Point{0, 0}));
}

TEST(Marks, TwentyAtMostAndNextPrevWrap) {
  CMarkList marks;
  marks.SetArea(100000, 1000);
  marks.SetZoom(100);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(marks.Add(1000 + 100 * i, 500));
  EXPECT_FALSE(marks.Add(50000, 500));
  EXPECT_EQ(marks.marks().size(), 20u);
  marks.Clear();
  for (int x : {1000, 2000, 3000}) marks.Add(x, 500);
  // Centred in a client of 200 x 100.
  EXPECT_EQ(marks.Next(200, 100).x, 2000 - 100);
  EXPECT_EQ(marks.Next(200, 100).x, 3000 - 100);
  EXPECT_EQ(marks.Next(200, 100).x, 1000 - 100);  // wraps to the first
  EXPECT_EQ(marks.Prev(200, 100).x, 3000 - 100);  // and back to the last
}

TEST(Overview, FrameMarkerAndClicks) {
  CNavigationOverview o(recording());
  CMarkList marks;
  o.Setup(10000, 7000, &marks);
  o.Rebuild();
  EXPECT_EQ(o.rect().right, 170);
  EXPECT_EQ(o.rect().bottom, 120);
  o.Render(5000, 0, 1000, 700);
  EXPECT_EQ(o.markerW, 11);
  // The frame's left edge scrolls to 0; the middle to the middle.
  EXPECT_EQ(o.ToScroll(o.frameLeft, 40).x, 0);
  EXPECT_EQ(o.ToScroll(o.frameLeft + 50, 40).x, (50 - 5) * 100);
  EXPECT_TRUE(o.IsInFrame(20, 20));
  EXPECT_FALSE(o.IsInFrame(19, 20));
  // A marker as wide as the frame keeps the scroll at 0.
  o.Render(0, 0, 20000, 700);
  EXPECT_EQ(o.ToScroll(o.frameLeft + 80, 40).x, 0);
}

// ---------------------------------------------------------------------------
// The graph.

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_resources();
    sel = AnalysisSelection{};
  }
  // main -> a, b; a -> leaf; b -> leaf, b; leaf -> a (a cycle a, leaf);
  // main -> far (two levels down through a chain).
  void build(std::vector<std::pair<int, int>> calls, std::vector<const char*> names, size_t externals = 0) {
    make_graph(db, names.size(), calls, externals);
    for (size_t i = 0; i < names.size(); ++i) db.functions()[i].name = names[i];
    model = std::make_unique<GraphViewModel>(db, sel, recording(), hooks);
    ui::RecordingCanvas measure;
    ASSERT_TRUE(model->InitialUpdate(measure));
  }
  ui::RecordingCanvas draw() {
    ui::RecordingCanvas c;
    CDcSurface s(&c);
    model->DrawGraph(s, false);
    return c;
  }
  void relayout() {
    const GraphRepaint r = model->TakeRepaint();
    ui::RecordingCanvas measure;
    if (r.relayout) model->OnUpdate(measure);
  }
  DbFunction* fn(const char* name) {
    for (DbFunction& f : db.functions())
      if (f.name == name) return &f;
    return nullptr;
  }

  AnalysisDatabase db;
  AnalysisSelection sel;
  GraphHooks hooks;
  std::unique_ptr<GraphViewModel> model;
};

TEST_F(GraphTest, MeasuresFromTheFontAndPlacesTheBoxes) {
  build({{0, 1}}, {"main", "sub"});
  // The recording canvas: 5 a character and 13 a line at -11.
  EXPECT_EQ(model->cw(), 5);
  EXPECT_EQ(model->ch(), 13);
  EXPECT_EQ(model->boxWidth(), 54);
  EXPECT_EQ(model->boxHeight(), 43);
  EXPECT_EQ(model->totalWidth(), 3 * 54);
  // The rows start below the navigation overview in the corner.
  const int top = model->graphTop();
  EXPECT_EQ(top, CNavigationOverview::kPictureHeight - 43);
  EXPECT_EQ(model->totalHeight(), 5 * 43 + top);
  EXPECT_GE(model->BoxOf(fn("main"))->top, CNavigationOverview::kPictureHeight);
  const auto box = model->BoxOf(fn("sub"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->left, 54);
  EXPECT_EQ(box->top, 3 * 43 + top);
  EXPECT_EQ(model->HitTestFunction(box->left, box->bottom), fn("sub"));  // borders included
  EXPECT_EQ(model->HitTestFunction(box->left - 1, box->top), nullptr);
}

TEST_F(GraphTest, TextOnlyFromTheSecondZoomStep) {
  build({{0, 1}, {0, 2}}, {"main", "a_name_of_12", "ext"}, 1);
  auto c = draw();
  // The 12-character name shows its first 10; the 4-character one whole.
  const auto texts = c.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "a_name_of_"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "main"), texts.end());
  // Defined functions are drawn with the dotted pen.
  for (const auto& r : c.of(Kind::kRectangle)) {
    if (r.rect.width() == model->boxWidth()) {
      EXPECT_EQ(r.style, ui::PenStyle::kDot);
    }
  }
  model->ZoomPreset(graph_ids::kZoom50);
  relayout();
  c = draw();
  EXPECT_TRUE(c.texts().empty());
  for (const auto& r : c.of(Kind::kRectangle)) {
    EXPECT_EQ(r.style, ui::PenStyle::kSolid);
    EXPECT_EQ(r.colour, kBlack);
    EXPECT_EQ(r.width, 1);
  }
  model->ZoomPreset(33496);  // 75 %, -8
  relayout();
  EXPECT_FALSE(draw().texts().empty());
}

TEST_F(GraphTest, StackSizesAndTheMaximumRoute) {
  build({{0, 1}, {1, 2}}, {"main", "a", "b"});
  DbFunction *m = fn("main"), *a = fn("a"), *b = fn("b");
  m->stackRouteFlag = a->stackRouteFlag = 1;
  a->routeCaller = m;
  m->stackSize = 80;
  a->stackSize = 64;
  b->stackSize = -120;  // a lower bound: the tool could not see it all
  const auto c = draw();
  std::vector<std::string> green;
  for (const auto& t : c.of(Kind::kText))
    if (t.colour == kGreen) green.push_back(t.text);
  EXPECT_EQ(green, (std::vector<std::string>{"     80", "     64", "    120"}));
  auto box_of = [&](const DbFunction* f) {
    const ui::Rect r = *model->BoxOf(f);
    for (const auto& op : c.of(Kind::kRectangle))
      if (op.rect.left == r.left && op.rect.top == r.top && op.rect.right == r.right) return op;
    return ui::RecordingCanvas::Op{};
  };
  EXPECT_EQ(box_of(a).colour, kOrange);
  EXPECT_EQ(box_of(a).width, 2);
  EXPECT_EQ(box_of(b).colour, kRed);
  EXPECT_EQ(box_of(b).style, ui::PenStyle::kDot);
  // The call on the route in the thick orange pen, the other black.
  const auto orange = c.lines_in(kOrange);
  ASSERT_EQ(orange.size(), 1u);
  EXPECT_EQ(orange[0].width, 2);
  EXPECT_EQ(orange[0].rect.top, model->BoxOf(m)->bottom);
  // Route only: the function off the route is not drawn.
  sel.ShowRouteOnly = true;
  EXPECT_FALSE(model->BoxOf(b));
  EXPECT_TRUE(model->BoxOf(a));
}

TEST_F(GraphTest, SelfLoopAtTheTopRightInRed) {
  build({{0, 1}, {1, 1}}, {"main", "loop"});
  const auto c = draw();
  const auto red = c.lines_in(kRed);
  ASSERT_EQ(red.size(), 4u);
  const ui::Rect box = *model->BoxOf(fn("loop"));
  const int W = model->boxWidth();
  const int px = box.left + W / 2 + W / 3;
  EXPECT_EQ(red[0].rect.left, px);
  EXPECT_EQ(red[0].rect.top, box.top);
  EXPECT_EQ(red[0].rect.bottom, box.top - model->ch());
  EXPECT_EQ(red[3].rect.right, box.left + W - 1);
}

TEST_F(GraphTest, LongEdgesThroughOneGapTakeOtherLanes) {
  build({{0, 1}}, {"main", "sub"});
  // Box half width 27 at 100 %: the first table row.
  std::vector<LaneSegment> gap;
  EXPECT_EQ(model->AllocateLane(100, gap, 0, 50), 100);
  EXPECT_EQ(model->AllocateLane(100, gap, 10, 60), 112);
  EXPECT_EQ(model->AllocateLane(100, gap, 20, 70), 88);
  EXPECT_EQ(model->AllocateLane(100, gap, 80, 90), 100);  // no overlap in height
  struct Case {
    int preset, second;
  } cases[] = {{33491, 111}, {33494, 114}, {33496, 104}};  // -23, -14, -8
  for (const Case& c : cases) {
    model->ZoomPreset(c.preset);
    relayout();
    std::vector<LaneSegment> g;
    model->AllocateLane(0, g, 0, 10);
    EXPECT_EQ(model->AllocateLane(0, g, 0, 10), c.second - 100) << c.preset;
  }
}

TEST_F(GraphTest, RecursiveBackEdgeRedAndCached) {
  // main -> a -> b -> a: the back edge b -> a is part of a recursion;
  // main -> c -> d and main -> d: d moves down, the long edge black.
  build({{0, 1}, {1, 2}, {2, 1}, {0, 3}, {3, 4}, {0, 4}}, {"main", "a", "b", "c", "d"});
  const auto c = draw();
  EXPECT_EQ(c.lines_in(kRed).size(), 3u);
  EXPECT_TRUE(model->IsRecursiveEdgeCached(fn("b"), fn("a")));
  EXPECT_FALSE(model->IsRecursiveEdgeCached(fn("main"), fn("d")));
}

TEST_F(GraphTest, CallersShownRootRowOnce) {
  build({{0, 1}, {1, 2}}, {"main", "mid", "leaf"});
  sel.CurrentFunction = fn("mid");
  model->RunCommand(graph_ids::kFocusCallers);
  relayout();
  EXPECT_EQ(model->focusLevel(), 1);
  const auto c = draw();
  int midBoxes = 0;
  for (const std::string& t : c.texts()) midBoxes += t == "mid";
  EXPECT_EQ(midBoxes, 1);
  // The caller row starts one box height below the overview's room.
  const int top = model->graphTop();
  EXPECT_EQ(model->BoxOf(fn("main"))->top, model->boxHeight() + top);
  EXPECT_EQ(model->BoxOf(fn("mid"))->top, 3 * model->boxHeight() + top);
  EXPECT_EQ(model->totalHeight(), 2 * model->boxHeight() * (2 + 2) + top);
}

TEST_F(GraphTest, SizeWarningOncePerChange) {
  sel.CoordinateLimit = 100;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  build({{0, 1}, {0, 2}, {0, 3}}, {"main", "a", "b", "c"});
  EXPECT_EQ(model->totalWidth(), 100);
  ui::RecordingCanvas measure;
  model->OnUpdate(measure);
  EXPECT_EQ(answers.messages().size(), 1u);
  answers.message(ui::kOk);
  model->RunCommand(graph_ids::kZoomOut);
  relayout();
  EXPECT_EQ(answers.messages().size(), 2u);
}

TEST_F(GraphTest, DrawingErrorReportedWithItsNumber) {
  // Pixels that cannot be had: the paint says so once and draws nothing.
  class NoPixels : public RecordingBacking {
    void Create(int, int) override { throw DrawError{draw_error::kBitmapCreate}; }
  };
  make_graph(db, 2, {{0, 1}});
  GraphViewModel m(db, sel, [] { return std::make_unique<NoPixels>(); });
  ui::RecordingCanvas measure;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_FALSE(m.InitialUpdate(measure));  // the overview's bitmap fails first
  m.SetClient(300, 200);
  answers.message(ui::kOk);
  int blits = 0;
  EXPECT_FALSE(m.Paint([&](const CTileBitmap&) { ++blits; }));
  EXPECT_EQ(blits, 0);
  ASSERT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(answers.messages().back(), std::string(ui::text(kTextDrawError)) + "\nErrorNumber:101\n");
  EXPECT_EQ(m.drawPasses(), 0);
}

// A window as wide as a tile or wider still shows the graph: the tiles
// grow past the window, and go back to their size when it shrinks.
TEST_F(GraphTest, AWindowWiderThanATileIsStillDrawn) {
  build({{0, 1}}, {"main", "sub"});
  for (const auto& [w, h] : {std::pair{4000, 600}, std::pair{300, 4500}, std::pair{300, 200}}) {
    model->SetClient(w, h);
    int blits = 0;
    ASSERT_TRUE(model->Paint([&](const CTileBitmap&) { ++blits; })) << w << "x" << h;
    EXPECT_EQ(blits, 1) << w << "x" << h;
    EXPECT_GT(model->tiles().tileWidth(), w);
    EXPECT_GT(model->tiles().tileHeight(), h);
  }
  EXPECT_EQ(model->tiles().tileWidth(), kGraphTileSize);
}

TEST_F(GraphTest, ZoomStepsAndTheirLimits) {
  build({{0, 1}}, {"main", "sub"});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(model->RunCommand(graph_ids::kZoomIn));
  EXPECT_EQ(model->zoom(), 200);
  EXPECT_EQ(model->fontHeight(), -23);
  EXPECT_FALSE(model->CommandState(graph_ids::kZoomIn).enabled);
  EXPECT_TRUE(model->CommandState(graph_ids::kZoom200).checked);
  model->ZoomPreset(33495);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(model->RunCommand(graph_ids::kZoomOut));
  EXPECT_EQ(model->zoom(), 50);
  EXPECT_EQ(model->fontHeight(), -5);
  EXPECT_FALSE(model->CommandState(graph_ids::kZoomOut).enabled);
}

TEST_F(GraphTest, FindWithAndWithoutTheOptionAndWrapping) {
  build({{0, 1}, {0, 2}}, {"main", "map", "sub"});
  ui::TestAnswers answers;
  model->Find("ma", true);
  EXPECT_EQ(sel.CurrentFunction, fn("main"));
  EXPECT_EQ(sel.HighlightMode, 4);
  model->FindNext();
  EXPECT_EQ(sel.CurrentFunction, fn("map"));
  model->FindNext();  // wraps to the head
  EXPECT_EQ(sel.CurrentFunction, fn("main"));
  model->Find("MAIN", false);
  EXPECT_EQ(sel.CurrentFunction, fn("main"));
  answers.message(ui::kOk);
  model->Find("ma", false);
  EXPECT_EQ(sel.HighlightMode, 0);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("ma"), std::string::npos);
  answers.message(ui::kOk);
  model->Find("", false);
  EXPECT_EQ(answers.messages().back(), std::string(ui::text(kTextNoSearchText)));
}

TEST_F(GraphTest, FocusLevelsAndBack) {
  build({{0, 1}, {1, 2}, {2, 1}, {0, 3}}, {"main", "a", "b", "c"});
  const int whole = model->totalWidth();
  sel.CurrentFunction = fn("a");
  // a is recursive: its callers are refused, nothing changes.
  model->RunCommand(graph_ids::kFocusCallers);
  EXPECT_EQ(model->focusLevel(), 0);
  EXPECT_FALSE(model->TakeRepaint().relayout);
  model->RunCommand(graph_ids::kFocusCallees);
  relayout();
  EXPECT_EQ(model->focusLevel(), 1);
  EXPECT_FALSE(model->BoxOf(fn("c")));
  EXPECT_TRUE(model->CommandState(graph_ids::kBackOne).enabled);
  model->RunCommand(graph_ids::kBackOne);
  relayout();
  EXPECT_EQ(model->focusLevel(), 0);
  EXPECT_EQ(model->totalWidth(), whole);
  EXPECT_TRUE(model->BoxOf(fn("c")));
  EXPECT_FALSE(model->CommandState(graph_ids::kBackOne).enabled);
}

// The summary and the cross-reference open on the function right-clicked,
// never on an external one, and stay off while the program gives no window.
TEST_F(GraphTest, ReportCommandsOpenOnTheCurrentDefinedFunction) {
  build({{0, 1}, {0, 2}}, {"main", "a", "ext"}, 1);
  const ui::Rect a = *model->BoxOf(fn("a"));
  model->RightClick(a.left + 2, a.top + 2, false);
  EXPECT_FALSE(model->CommandState(graph_ids::kSummary).enabled);
  EXPECT_FALSE(model->CommandState(graph_ids::kCrossReference).enabled);

  std::vector<std::pair<int, DbFunction*>> opened;
  hooks.openSummary = [&](DbFunction* f) { opened.emplace_back(graph_ids::kSummary, f); };
  hooks.openCrossReference = [&](DbFunction* f) { opened.emplace_back(graph_ids::kCrossReference, f); };
  sel.ShowExternalsSetting = true;
  build({{0, 1}, {0, 2}}, {"main", "a", "ext"}, 1);
  struct Case {
    const char* function;
    bool enabled;
  } cases[] = {{"a", true}, {"main", true}, {"ext", false}};
  for (const Case& c : cases) {
    opened.clear();
    const std::optional<ui::Rect> box = model->BoxOf(fn(c.function));
    ASSERT_TRUE(box) << c.function;
    model->RightClick(box->left + 2, box->top + 2, false);
    ASSERT_EQ(sel.CurrentFunction, fn(c.function));
    EXPECT_EQ(model->RunCommand(graph_ids::kSummary), c.enabled) << c.function;
    EXPECT_EQ(model->RunCommand(graph_ids::kCrossReference), c.enabled) << c.function;
    const std::vector<std::pair<int, DbFunction*>> want =
        c.enabled ? std::vector<std::pair<int, DbFunction*>>{{graph_ids::kSummary, fn(c.function)},
                                                             {graph_ids::kCrossReference, fn(c.function)}}
                  : std::vector<std::pair<int, DbFunction*>>{};
    EXPECT_EQ(opened, want) << c.function;
  }
}

TEST_F(GraphTest, RightClickMenusAndThePickedPair) {
  std::pair<DbFunction*, DbFunction*> asked{};
  hooks.openArguments = [&](DbFunction* a, DbFunction* b) { asked = {a, b}; };
  build({{0, 1}, {0, 2}}, {"main", "a", "b"});
  // The background: sub-menu 1, the target counted as having callees.
  EXPECT_EQ(model->RightClick(1, 1, false), 1);
  EXPECT_TRUE(model->contextHasCallees());
  const ui::Rect a = *model->BoxOf(fn("a")), m = *model->BoxOf(fn("main"));
  EXPECT_EQ(model->RightClick(a.left + 2, a.top + 2, false), 0);
  EXPECT_FALSE(model->contextHasCallees());
  EXPECT_EQ(sel.CurrentFunction, fn("a"));
  EXPECT_EQ(model->RightClick(a.left + 2, a.top + 2, true), -1);  // a run in progress
  // Pick main as the second of (a, main): put in call order.
  model->RunCommand(graph_ids::kPick);
  EXPECT_TRUE(model->pickMode());
  model->PickAt(m.left + 2, m.top + 2);
  EXPECT_FALSE(model->pickMode());
  EXPECT_EQ(asked.first, fn("main"));
  EXPECT_EQ(asked.second, fn("a"));
  // The hover that follows moves SecondFunction, not the pair asked for.
  const ui::Rect b = *model->BoxOf(fn("b"));
  EXPECT_TRUE(model->MouseMove(b.left + 1, b.top + 1));
  EXPECT_EQ(sel.SecondFunction, fn("b"));
  EXPECT_EQ(model->toolTipText(), "b");
  EXPECT_EQ(asked.second, fn("a"));
  // Two functions that do not call each other.
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  sel.CurrentFunction = fn("a");
  model->StartPick();
  model->PickAt(b.left + 1, b.top + 1);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("do not call"), std::string::npos);
}

TEST_F(GraphTest, StackRunsAndTheFlowChartGoThroughTheHooks) {
  std::vector<std::pair<DbFunction*, int>> runs;
  std::vector<int> posted;
  hooks.runStackAnalysis = [&](DbFunction* f, int mode) { runs.emplace_back(f, mode); };
  hooks.stackAvailable = [] { return true; };
  hooks.postToFrame = [&](int msg, const std::string&, DbFunction*) { posted.push_back(msg); };
  sel.StackToolEnabled = true;
  build({{0, 1}}, {"main", "sub"});
  EXPECT_TRUE(model->showExternals());  // switched on with the stack tool
  sel.CurrentFunction = fn("sub");
  model->RunCommand(graph_ids::kStackSizes);
  model->RunCommand(graph_ids::kStackAllRoute);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], std::make_pair(fn("sub"), 1));
  EXPECT_EQ(runs[1], std::make_pair(static_cast<DbFunction*>(nullptr), 2));
  EXPECT_EQ(model->OnAnalysisUpdated(), 1);
  EXPECT_EQ(runs.size(), 3u);
  model->RunCommand(graph_ids::kFlowChart);
  model->RunCommand(graph_ids::kToggleExternals);
  EXPECT_EQ(posted, (std::vector<int>{kMsgOpenFlowChart, kMsgShowExternals}));
  EXPECT_FALSE(sel.ShowExternalsSetting);
}

// The graph's stack command over a real analysis and a stand-in tool
// that prints result lines for the functions' own sources: the sizes
// land in the boxes, and a second run clears the first one's.
TEST_F(GraphTest, StackCommandPutsTheToolsSizesIntoTheBoxes) {
  testing::DbFolder dir;
  dir.source("main.c", "int sub(int);\nint main(void) { return sub(2); }\n");
  dir.source("sub.c", "int sub(int v) { return v + 1; }\n");
  ASSERT_TRUE(dir.analyse({"main.c", "sub.c"}));
  LoadReport report;
  ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1) << testing::describe(report);
  DbFunction* main_fn = db.FindFunction("main");
  DbFunction* sub_fn = db.FindFunction("sub");
  ASSERT_TRUE(main_fn && sub_fn);
  ASSERT_FALSE(main_fn->label.empty());

  const std::string root = dir.root + "/tool";
  std::filesystem::create_directories(root + "/bin");
  const std::string lines = dir.root + "/lines";
  std::ofstream(lines) << "@" << main_fn->sourcePath << "\n120\tS\t_" << main_fn->label << "\n@" << sub_fn->sourcePath
                       << "\n36\tS\t_" << sub_fn->label << "\n";
  std::ofstream(root + "/bin/tavrotool") << "#!/bin/sh\ncat '" << lines << "'\n";
  std::filesystem::permissions(root + "/bin/tavrotool", std::filesystem::perms::owner_all);
  ::setenv("TMP", dir.root.c_str(), 1);

  std::vector<int> modes;
  GraphStackSource source;
  source.settings = [&](int mode) {
    modes.push_back(mode);
    StackRunSettings s;
    s.mode = mode;
    s.tool_enabled = true;
    s.tool_root = root;
    s.stack_files = {dir.src + "/main.stk"};
    return s;
  };
  ConnectGraphStack(hooks, db, std::move(source));
  sel.StackToolEnabled = true;
  model = std::make_unique<GraphViewModel>(db, sel, recording(), hooks);
  ui::RecordingCanvas measure;
  ASSERT_TRUE(model->InitialUpdate(measure));
  ASSERT_TRUE(model->CommandState(graph_ids::kStackAllSizes).enabled);
  EXPECT_TRUE(model->RunCommand(graph_ids::kStackAllSizes));
  ::unsetenv("TMP");
  EXPECT_EQ(main_fn->stackSize, 120);
  EXPECT_EQ(sub_fn->stackSize, 36);
  const std::vector<std::string> texts = draw().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "    120"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "     36"), texts.end());
  EXPECT_EQ(modes.back(), kStackModeSizes);

  // Without stack files the commands are off.
  hooks = {};
  GraphStackSource none;
  none.settings = [](int) { StackRunSettings s; s.tool_enabled = true; return s; };
  ConnectGraphStack(hooks, db, std::move(none));
  EXPECT_FALSE(hooks.stackAvailable());
  hooks.clearStackResults();
  EXPECT_EQ(main_fn->stackSize, -1);
}

TEST_F(GraphTest, PrintGeometryAndTheFirstPage) {
  build({{0, 1}}, {"main", "sub"});
  const auto p = model->BeginPrinting(4800, 6800);
  EXPECT_EQ(p.lineHeight, 39);
  EXPECT_EQ(p.charWidth, 19);
  EXPECT_EQ(p.maxPage, 1);
  ui::RecordingCanvas page;
  model->PrintPage(page, 1, {100, 100, 4900, 6900}, "Fri Jan  1 05:00:00 2027\n");
  const auto texts = page.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "page   1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Graph Flow"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Fri Jan  1 05:00:00 2027"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "main"), texts.end());
  page.clear();
  model->PrintPage(page, 2, {0, 0, 4800, 6800}, "x");
  const auto later = page.texts();
  EXPECT_EQ(std::find(later.begin(), later.end(), "Graph Flow"), later.end());
  model->EndPrinting();
  // The screen's measures are back.
  EXPECT_EQ(model->boxWidth(), 54);
}

TEST_F(GraphTest, ExportedBitmapSizeAndFailure) {
  build({{0, 1}}, {"main", "sub"});
  const m513_test::ScratchDir dir("graph_export");
  const std::string path = dir.file("graph_export.bmp");
  ASSERT_TRUE(model->ExportBitmap(path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // The graph alone: without the room the view keeps for its overview.
  const int w = model->totalWidth(), h = model->totalHeight() - model->graphTop();  // 162 x 215
  const size_t stride = static_cast<size_t>((w + 3) / 4 * 4);
  EXPECT_EQ(bytes.size(), 1078 + stride * static_cast<size_t>(h));
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(bytes[10], 1078 & 0xFF);
  EXPECT_EQ(bytes[28], 8);                   // bits a pixel
  EXPECT_EQ(bytes[1078], 7);                 // white is colour 7
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_FALSE(model->ExportBitmap("/nonexistent-dir/graph.bmp"));
  EXPECT_EQ(answers.messages().size(), 1u);
  struct stat st;
  EXPECT_NE(::stat("/nonexistent-dir/graph.bmp.part", &st), 0);
  // A file beside the target that is named like a work file is the user's
  // and stays; a FIFO as the target is refused at once, never opened.
  const std::string beside = dir.file("kept.bmp.part");
  std::ofstream(beside, std::ios::binary) << "mine";
  ASSERT_TRUE(model->ExportBitmap(dir.file("kept.bmp")));
  std::ifstream kept(beside, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "mine");
  const std::string fifo = dir.file("fifo.bmp");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  answers.message(ui::kOk);
  EXPECT_FALSE(model->ExportBitmap(fifo));
  EXPECT_EQ(answers.messages().size(), 2u);
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace cinspect
