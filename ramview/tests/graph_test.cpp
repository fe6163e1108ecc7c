/*
 * Checks what GraphControl draws by recording its canvas calls and comparing colours and pixel
 * positions. A log is built in memory, written to a scratch file and opened as a document, so the
 * samples reach the graph through the real reader. Drawn holds that document, the graph and the
 * canvas; each draw() sets the view, clears the recording and draws again, and full_lines() and
 * fills() then pick out marks by colour. Expected positions rest on a drawing that starts at x 160
 * with 20 pixels a sample at zoom 1, so sample n lies at 160 + 20 * n.
 */
#include "ramview/model/display/graph.h"

#include <algorithm>

#include "common/ui/model/canvas.h"
#include "test_env.h"

namespace {

using ramview::GraphControl;
using ramview_test::Env;
using ramview_test::FixtureLog;
using Op = ui::RecordingCanvas::Op;

constexpr int kInfo = 159;  // the drawing's first column is 160
// Grid lines and lost bands share one grey and are told apart by shape: the grid is looked for
// among lines, the bands among fills.
constexpr uint32_t kGrid = 0x808080, kLost = 0x808080, kTrigger = 0x0000FF, kBit0 = 0x00FF00, kBit1 = 0xFF0000,
                   kBit3 = 0xFF00FF, kStop = 0x4080FF, kValue = 0xFFFFFF;

// One 8-bit channel whose samples are given.
FixtureLog byte_log(const std::vector<uint32_t>& values, int blocks) {
  // Samples past the end of values are 0. With three values and one block, samples 3 to 15 read 0,
  // so a test lists just the part it cares about.
  FixtureLog log;
  log.channels = {{0x100, 0, "x"}};
  for (int b = 0; b < blocks; ++b) {
    // The channel list must be filled before this call, because counting_block sizes the values by
    // it.
    ramview_test::FixtureBlock blk = ramview_test::counting_block(log, b);
    for (int i = 0; i < 16; ++i) {
      const size_t n = static_cast<size_t>(b * 16 + i);
      blk.values[0][i] = n < values.size() ? values[n] : 0;
    }
    log.blocks.push_back(blk);
  }
  return log;
}

// ch points into the channel list of env.doc, so it is valid while that document keeps the list
// loaded on opening.
struct Drawn {
  Env env;
  GraphControl graph;
  ui::RecordingCanvas canvas;
  ramview::ChannelSetting* ch = nullptr;
  int bottom = 0;

  // The extended argument replaces whatever the log itself says. raw_bytes writes stop and valid
  // masks just for an extended log.
  explicit Drawn(const FixtureLog& log, bool extended = false) {
    FixtureLog l = log;
    l.extended = extended ? 1 : 0;
    env.doc.on_open_document(env.scratch.write("g.srl", ramview_test::raw_bytes(l)));
    ch = &env.doc.channels()[0];
  }
  int draw(int mode, double zoom, int right, bool filter = false, int lost_mode = 0, int height = 200) {
    ch->mode = static_cast<uint8_t>(mode);
    env.flags.lost_view_mode = lost_mode;
    graph.set_view(ch, zoom, 0, env.doc.last_sample(), filter);
    // Without clearing, the marks of an earlier draw would be counted again. bottom is the last
    // row inside the height, 199 for the default 200, and the helpers and tests measure from it.
    canvas.clear();
    bottom = height - 1;
    return graph.draw(canvas, {0, 0, right, height}, kInfo, {0, 0}, env.doc, env.flags);
  }
  // x of vertical lines of a colour that run from y 0 to the bottom.
  std::vector<int> full_lines(uint32_t colour) const {
    std::vector<int> xs;
    for (const Op& o : canvas.lines_in(colour))
      if (o.rect.left == o.rect.right && o.rect.top == 0 && o.rect.bottom == bottom) xs.push_back(o.rect.left);
    return xs;
  }
  std::vector<ui::Rect> fills(uint32_t colour) const {
    std::vector<ui::Rect> r;
    for (const Op& o : canvas.fills_in(colour)) r.push_back(o.rect);
    return r;
  }
};

TEST(Graph, AtZoomOneEighthTheGridFallsOnEveryEighthColumnAndColumnsStep2Point5) {
  Drawn d(byte_log({}, 4));
  d.draw(0, 0.125, 30);  // right edge 189: the first block reaches it
  // A column is 20 * 0.125 = 2.5 pixels wide and the fraction is cut: column 1 is at 162, column 3
  // at 160 + 7.5, so 167. Positions come from the index, not from adding rounded steps, so the
  // error does not grow.
  const std::array<int, 16> want = {160, 162, 165, 167, 170, 172, 175, 177, 180, 182, 185, 187, 190, 192, 195, 197};
  EXPECT_EQ(d.graph.column_x(), want);
  // Eight columns of 2.5 pixels make 20, so the next grid line would be at 200, past the right
  // edge of 189.
  EXPECT_EQ(d.full_lines(kGrid), (std::vector<int>{160, 180}));
  d.draw(0, 0.125, 400);
  const std::vector<int> grid = d.full_lines(kGrid);
  ASSERT_GE(grid.size(), 4u);
  for (size_t i = 1; i < grid.size(); ++i) EXPECT_EQ(grid[i] - grid[i - 1], 20) << i;
}

TEST(Graph, LostBandsAndTriggersByTheLostViewMode) {
  FixtureLog log = byte_log({}, 2);
  log.blocks[0].lost[0] = 1;
  log.blocks[0].event[0] = 1;
  log.blocks[0].lost[2] = 1;
  // The event word has a bit other than bit 0 set, and a trigger line is still expected at sample
  // 2, x 200.
  log.blocks[0].event[2] = 0x80;
  log.blocks[0].lost[3] = 2;  // another channel's bit
  Drawn d(log);
  d.draw(0, 1.0, 300);
  // Mode 0: the band ends at its column; the first column's would start
  // left of the drawing, so neither band nor trigger is drawn there.
  std::vector<ui::Rect> bands = d.fills(kLost);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].left, 181);
  EXPECT_EQ(bands[0].width(), 20);
  EXPECT_EQ(d.full_lines(kTrigger), std::vector<int>{200});
  d.draw(0, 1.0, 300, false, 1);
  // In mode 1 the band starts at its own column, so the first sample's band fits too: sample 0 at
  // 160 and sample 2 at 200.
  bands = d.fills(kLost);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].left, 160);
  EXPECT_EQ(bands[1].left, 200);
  EXPECT_EQ(d.full_lines(kTrigger), (std::vector<int>{160, 200}));
  d.draw(0, 1.0, 300, false, 7);
  EXPECT_EQ(d.fills(kLost).size(), 1u) << "any other mode acts as 0";
}

TEST(Graph, ABlockOfFiveValidSamples) {
  FixtureLog log = byte_log({1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 2);
  log.blocks[0].valid_count = 5;
  Drawn d(log);
  d.draw(0, 1.0, 800);
  // Indexes 5..15 of the short block are filled as lost.
  std::vector<ui::Rect> bands = d.fills(kLost);
  ASSERT_EQ(bands.size(), 11u);
  // Sample 5 has its column at 260, and its band begins 19 pixels to the left, at 241.
  EXPECT_EQ(bands.front().left, 160 + 5 * 20 - 19);
  // Bit 0's line of the short block ends at index 4; the next block
  // restarts at level 0 from its first column without a joining line.
  int last_in_block0 = 0;
  // The second block begins at 160 + 16 * 20 = 480. Its first sample is 1, yet the pen must first
  // move to the low level there, 20 above the bottom.
  bool restart_move = false;
  for (const Op& o : d.canvas.ops()) {
    if (o.kind == Op::Kind::kLine && o.colour == kBit0 && o.rect.right < 160 + 16 * 20)
      last_in_block0 = std::max({last_in_block0, o.rect.left, o.rect.right});
    if (o.kind == Op::Kind::kMove && o.rect.left == 160 + 16 * 20 && o.rect.top == d.bottom - 20) restart_move = true;
  }
  EXPECT_EQ(last_in_block0, 160 + 4 * 20);
  EXPECT_TRUE(restart_move);
  for (const Op& o : d.canvas.lines_in(kBit0))
    EXPECT_FALSE(o.rect.left < 160 + 16 * 20 && o.rect.right >= 160 + 16 * 20) << "no line joins the blocks";
}

TEST(Graph, TheFilterMaskDrawsItsBitsInTheLowestRows) {
  Drawn d(byte_log({0xFF, 0x00, 0xFF}, 1));
  // Mask 0x0A selects bits 1 and 3. They take rows 0 and 1 instead of the rows of their bit
  // numbers: bit 1 runs between 20 and 30 above the bottom, bit 3 between 40 and 50.
  d.ch->bits = 0x0A;
  d.draw(0, 1.0, 300, true);
  std::vector<uint32_t> pens;
  for (const Op& o : d.canvas.of(Op::Kind::kPen))
    if (o.colour != kGrid && o.colour != kTrigger) pens.push_back(o.colour);
  // Merging just neighbouring repeats keeps the drawing order under test: all of bit 1 has to come
  // before bit 3.
  pens.erase(std::unique(pens.begin(), pens.end()), pens.end());
  EXPECT_EQ(pens, (std::vector<uint32_t>{kBit1, kBit3}));
  for (const Op& o : d.canvas.lines_in(kBit1)) {
    EXPECT_TRUE(o.rect.top == d.bottom - 20 || o.rect.top == d.bottom - 30) << o.rect.top;
    EXPECT_TRUE(o.rect.bottom == d.bottom - 20 || o.rect.bottom == d.bottom - 30) << o.rect.bottom;
  }
  for (const Op& o : d.canvas.lines_in(kBit3)) EXPECT_TRUE(o.rect.top == d.bottom - 40 || o.rect.top == d.bottom - 50);
}

TEST(Graph, AHighFirstSampleHasNoRisingEdgeAtTheFirstColumn) {
  Drawn d(byte_log({1, 1, 0, 1}, 1));
  d.draw(0, 1.0, 300);
  // Low level of the lowest row; high is 10 pixels further up. With bottom 199 these are y 179 and
  // y 169.
  const int y0 = d.bottom - 20;
  for (const Op& o : d.canvas.lines_in(kBit0))
    EXPECT_FALSE(o.rect.left == 160 && o.rect.right == 160) << "an edge at the first column";
  // The level runs high from the first column, falls at sample 2 and rises
  // at sample 3.
  bool high_run = false, fall = false, rise = false;
  for (const Op& o : d.canvas.lines_in(kBit0)) {
    if (o.rect.top == y0 - 10 && o.rect.bottom == y0 - 10 && o.rect.left == 160 && o.rect.right == 200) high_run = true;
    if (o.rect.left == 200 && o.rect.right == 200 && o.rect.top == y0 - 10 && o.rect.bottom == y0) fall = true;
    if (o.rect.left == 220 && o.rect.right == 220 && o.rect.top == y0 && o.rect.bottom == y0 - 10) rise = true;
  }
  EXPECT_TRUE(high_run);
  EXPECT_TRUE(fall);
  EXPECT_TRUE(rise);
}

TEST(Graph, ValueCurveOverItsRangeAndAFlatRange) {
  Drawn d(byte_log({0, 0xFF, 0x80}, 1));
  d.draw(1, 1.0, 300);
  std::vector<Op> curve = d.canvas.lines_in(kValue);
  ASSERT_GE(curve.size(), 3u);
  // y(v) = bottom - 8 - v * (height - 16) / 255
  EXPECT_EQ(curve[0].rect.bottom, d.bottom - 8);
  // For 0xFF the whole span is used: 199 - 8 - 183 = 8, so the curve keeps 8 pixels from the top
  // as well as from the bottom.
  EXPECT_EQ(curve[1].rect.bottom, d.bottom - 8 - (d.bottom - 16));
  d.ch->min = d.ch->max = 5;
  d.draw(1, 1.0, 300);
  EXPECT_FALSE(d.canvas.lines_in(kValue).empty()) << "max = min draws over a range of 1";
}

TEST(Graph, CpuStopAndNoDataMarks) {
  FixtureLog log = byte_log({}, 1);
  log.blocks[0].stop_mask = 0x0006;  // samples 1 and 2
  log.blocks[0].valid_masks[5] = 0;  // sample 5: no data of channel 0
  Drawn d(log, true);
  d.draw(0, 1.0, 400);
  const std::vector<ui::Rect> stops = d.fills(kStop);
  // Modes 0 and 1 carry the stop one record on: samples 1, 2 and 3.
  ASSERT_EQ(stops.size(), 3u);
  // A stop band covers the column before its sample and the sample's own line: 22 pixels from 159
  // for sample 1 at 180.
  EXPECT_EQ(stops[0].left, 180 - 21);
  EXPECT_EQ(stops[0].width(), 22);
  d.draw(2, 1.0, 400);
  EXPECT_EQ(d.fills(kStop).size(), 2u) << "mode 2 carries nothing";
  d.env.flags.printing = true;
  d.draw(2, 1.0, 40);
  EXPECT_EQ(d.fills(kStop).size(), 2u) << "printing shows them too";
}

TEST(Graph, HitTestTruncates) {
  Drawn d(byte_log({}, 2));
  d.graph.set_view(d.ch, 1.0, 10, 31, false);
  EXPECT_EQ(d.graph.hit_test(0, false), 10);
  // 39 / 20 is 1.95 and counts as 1, giving sample 11 in a view that starts at 10. At zoom 0.125
  // below, 5 / 2.5 is 2, giving 12.
  EXPECT_EQ(d.graph.hit_test(39, false), 11);
  d.graph.set_view(d.ch, 0.125, 10, 31, false);
  EXPECT_EQ(d.graph.hit_test(5, false), 12);
}

}  // namespace
