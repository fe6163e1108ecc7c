#include "ide/editor/text/comments.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ide/editor/text/tests/engine_fixture.h"

namespace uxo {
namespace {

using Ranges = std::vector<std::array<int32_t, 3>>;

Ranges ranges_of(const CommentList& list) {
  Ranges out;
  for (const CommentRange* r = list.head(); r; r = r->next()) out.push_back({r->start, r->end, r->flags});
  return out;
}

TEST(ScanCommentsTest, RangesOfOneLine) {
  TextStore store;
  LineTable table;
  const struct {
    const char* line;
    bool in_comment;
    Ranges ranges;
    bool open;
  } rows[] = {
      {"a /* b */ c // d", false, {{2, 9, 0}, {12, 16, 4}}, false},
      {"/* begin", false, {{0, 8, 2}}, true},
      {"still", true, {{0, 5, 3}}, true},
      {"end */ x", true, {{0, 6, 1}}, false},
      {"/*/", false, {{0, 3, 2}}, true},  // "/*/" does not close itself
      {"s = \"/*\";", false, {{5, 9, 2}}, true},  // strings are not looked at
      {"// a /* b", false, {{0, 9, 4}}, false},
      {"x", false, {}, false},
  };
  for (const auto& r : rows) {
    bool open = !r.open;
    const CommentList list = ScanComments(store, table, 0, r.in_comment, open, std::string_view(r.line));
    EXPECT_EQ(ranges_of(list), r.ranges) << r.line;
    EXPECT_EQ(open, r.open) << r.line;
  }
  CommentList two;
  two.ListAppend(new CommentRange(2, 9, 0));
  two.ListAppend(new CommentRange(12, 16, 4));
  EXPECT_FALSE(IsInRanges(&two, 1));
  EXPECT_TRUE(IsInRanges(&two, 2));
  EXPECT_FALSE(IsInRanges(&two, 9));
  EXPECT_TRUE(IsInRanges(&two, 15));
  EXPECT_FALSE(IsInRanges(nullptr, 0));
}

using CommentEdits = uxo_test::EngineTest;

TEST_F(CommentEdits, RecomputingStopsWhereTheEndStateNoLongerChanges) {
  SetText("/* begin\r\nstill\r\nend */ x\r\ny\r\nz");
  EXPECT_EQ(ranges_of(engine.lines().comments(1)), (Ranges{{0, 5, 3}}));
  EXPECT_EQ(ranges_of(engine.lines().comments(2)), (Ranges{{0, 6, 1}}));

  // Taking the comment out of the first line changes its end state, and
  // the second's; the third loses its range but ends as it did, so the
  // recomputing ends with it.
  Sel(0, 2);
  engine.SetSelText("");
  EXPECT_TRUE(engine.lines().comments(1).empty());
  EXPECT_TRUE(engine.lines().comments(2).empty());
  EXPECT_EQ(engine.recomputed_lines(), 3);

  // An edit that keeps the end state recomputes its own line and the one
  // after it (a new record always counts as changed).
  Sel(0, 0);
  engine.SetSelText("q");
  EXPECT_EQ(engine.recomputed_lines(), 2);
}

TEST_F(CommentEdits, FullRepaintOnlyWithHighlighting) {
  SetText("a\r\nb");
  Sel(0, 0);
  engine.SetSelText("x");
  EXPECT_FALSE(engine.full_repaint());
  engine.set_highlighting(0, true);
  engine.SetSelText("y");
  EXPECT_TRUE(engine.full_repaint());
}

}  // namespace
}  // namespace uxo
