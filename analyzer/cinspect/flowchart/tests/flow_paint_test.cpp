// The flow chart's drawing and scrolling on the recording canvas: the
// number columns by horizontal scroll, the terminals, the row shapes, the
// word a right click takes and the pages of a printout.
#include "analyzer/cinspect/flowchart/flow_paint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scratch.h"

namespace cinspect {
namespace {

using Op = ui::RecordingCanvas::Op;

FlowRow row(uint32_t line, uint8_t depth, uint16_t extra, uint8_t flags = 0) {
  FlowRow r;
  r.line = line;
  r.includeDepth = depth;
  r.extra = extra;
  r.flags = flags;
  return r;
}

TEST(FlowNumbers, ColumnsByHorizontalScroll) {
  struct Case {
    FlowRow r;
    int e;
    const char* want;
  } cases[] = {
      {row(42, 2, 7), 0, "    2 00042     7"},
      {row(42, 2, 7), 5, "      00042     7"},   // no include depth from 5 on
      {row(42, 2, 7), 11, "                7"},  // only the extra number from 11 on
      {row(42, 2, 7), 17, ""},                   // none from 17 on
      {row(123456, 0, 0), 0, "      23456      "},
      {row(1, 0, 0, ana::kLogFlagExtraHigh), 0, "      00001 65536"},
      {row(0, 1, 0), 0, "                 "},  // no line: no depth either
  };
  for (const Case& c : cases) EXPECT_EQ(FlowNumberColumns(c.r, c.e), c.want) << c.e;
}

// A document of n statement rows without sources.
struct Doc {
  explicit Doc(int n) : doc(LogicDocHost{}) {
    ana::LogSection log;
    log.groups.emplace_back();
    for (int i = 0; i < n; ++i) {
      ana::LogEntry e;
      e.kind = static_cast<uint8_t>(i % 2 == 0 ? ana::kLogStatement : ana::kLogBlockEnd);
      e.file = 1;
      e.line = 0;
      log.groups.back().entries.push_back(e);
    }
    bytes = ana::WriteLogSection(log);
    file.fileName = "a.q";
    file.logSection = bytes;
    definition.assign(32, 0);
    fn.flags = kFunctionDefined;
    fn.file = &file;
    fn.definition = definition;
    EXPECT_TRUE(doc.Open(fn, "/nowhere/a.q", true));
  }
  DbFile file;
  DbFunction fn;
  std::vector<uint8_t> bytes, definition;
  CLogicDoc doc;
};

int texts_of(const ui::RecordingCanvas& c, const std::string& t) {
  const std::vector<std::string> all = c.texts();
  return static_cast<int>(std::count(all.begin(), all.end(), t));
}

// Terminals are drawn with the thick pen.
int thick_pens(const ui::RecordingCanvas& c) {
  int n = 0;
  for (const Op& op : c.of(Op::Kind::kPen)) n += op.width == 2;
  return n;
}

TEST(FlowPaint, TerminalsOnlyWhereTheyFallIn) {
  Doc d(10);  // rows 2 ... 11, count 12
  ui::RecordingCanvas top;
  PaintFlowRows(top, d.doc, 8, 16, 0, 5, 0, 0);
  EXPECT_EQ(texts_of(top, "(inc)(line)"), 1);
  EXPECT_EQ(thick_pens(top), 1);  // the start, not the end

  ui::RecordingCanvas middle;
  PaintFlowRows(middle, d.doc, 8, 16, 4, 8, 0, 4);
  EXPECT_EQ(texts_of(middle, "(inc)(line)"), 0);
  EXPECT_EQ(thick_pens(middle), 0);

  ui::RecordingCanvas bottom;
  PaintFlowRows(bottom, d.doc, 8, 16, 8, 12, 0, 8);
  EXPECT_EQ(thick_pens(bottom), 1);  // the end
  // The end circle lies on the row after the last: y from (12 - 8) * 16.
  const std::vector<Op> lines = bottom.lines_in(kFlowBlue);
  const int lowest = std::max_element(lines.begin(), lines.end(), [](const Op& a, const Op& b) {
                       return std::max(a.rect.top, a.rect.bottom) < std::max(b.rect.top, b.rect.bottom);
                     })->rect.bottom;
  EXPECT_GE(lowest, 4 * 16 + 8);
  EXPECT_LE(lowest, 5 * 16);
}

TEST(FlowPaint, FramedRowConnector) {
  Doc d(1);
  ui::RecordingCanvas c;
  PaintFlowRows(c, d.doc, 10, 20, 2, 2, 0, 0);
  // A kind-4 row without text still gets its frame: four sides and the
  // connector at the row's middle from h - a/2 to h - 3a, h = (17 + 3) * a.
  const std::vector<Op> lines = c.lines_in(kFlowBlue);
  const int h = 20 * 10;
  const bool connector = std::any_of(lines.begin(), lines.end(), [&](const Op& op) {
    return op.rect.left == h - 5 && op.rect.right == h - 30 && op.rect.top == 2 * 20 + 10;
  });
  EXPECT_TRUE(connector);
}

TEST(FlowScroll, RangesAndSteps) {
  Doc d(100);  // count 102
  FlowScroller s;
  s.a = 10;
  s.b = 20;
  s.Resize(d.doc, 400, 200);
  EXPECT_EQ(s.visible, 10);
  EXPECT_EQ(s.maxFirst, 102 - 10 + 4);
  EXPECT_FALSE(s.ScrollRows(-1));  // at the top already
  EXPECT_TRUE(s.ScrollRows(1000));
  EXPECT_EQ(s.first, s.maxFirst);
  EXPECT_FALSE(s.ScrollRows(1));
  EXPECT_EQ(s.maxE, 0);  // the rows are narrow: widest 4 - 40 + 28 < 0
  EXPECT_FALSE(s.ScrollColumns(1));
  s.Reveal(5);
  EXPECT_EQ(s.first, 5);
  s.Reveal(7);  // already in sight
  EXPECT_EQ(s.first, 5);
}

TEST(FlowPrint, PagesOfAPrintout) {
  EXPECT_EQ(FlowPageCount(100, 20), 6);
  EXPECT_EQ(FlowRowsPerPage(48 * 23), 20);
  EXPECT_EQ(FlowPrintDate(0).size(), 24u);
}

TEST(FlowClick, WordUnderTheRightClick) {
  LogicDocHost host;
  DbFile file;
  DbFunction fn;
  std::vector<uint8_t> definition(32, 0);
  const m513_test::ScratchDir dir("flow_click");
  const std::string path = dir.file("flow_click.c");
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr) << path;
  std::fputs("total = helper(count);\n", out);
  std::fclose(out);
  ana::LogEntry e;
  e.kind = ana::kLogStatement;
  e.level = 0;
  e.file = 1;
  e.line = 1;
  e.first = 0;
  e.last = 21;
  const std::vector<uint8_t> bytes = ana::WriteLogSection({{{1, path}}, {{{e}}}});
  file.fileName = "a.q";
  file.logSection = bytes;
  fn.flags = kFunctionDefined;
  fn.file = &file;
  fn.definition = definition;
  CLogicDoc doc(host);
  ASSERT_TRUE(doc.Open(fn, "/nowhere/a.q", true));
  FlowScroller s;
  s.a = 10;
  s.b = 20;
  s.Resize(doc, 800, 400);
  // The text starts at column 17 + 3 * 1 = 20 of row 2 (y 40 ... 59).
  EXPECT_EQ(FlowWordAtPoint(doc, s, 20 * 10 + 5, 45, "old"), "total");
  EXPECT_EQ(FlowWordAtPoint(doc, s, (20 + 9) * 10, 45, "old"), "helper");
  EXPECT_EQ(FlowWordAtPoint(doc, s, (20 + 14) * 10, 45, "old"), "helper");  // just after the word
  EXPECT_EQ(FlowWordAtPoint(doc, s, 15 * 10, 45, "old"), "old");            // left of the text
  EXPECT_EQ(FlowWordAtPoint(doc, s, 25 * 10, 15, "old"), "old");            // the heading's row
  std::remove(path.c_str());
}

}  // namespace
}  // namespace cinspect
