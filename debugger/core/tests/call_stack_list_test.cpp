// The call-stack list over a walk of forty nested calls: how many frames
// it loads, where the marker goes, loading on demand and formatting again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "debugger/core/dialogs/call_stack.h"

namespace {

// Frame i (0 innermost) calls out to frame i + 1; the last is the
// outermost. Frame 0 has not set up its frame, so its arguments are
// unknown.
class NestedCalls : public ScopeWalk {
 public:
  static constexpr uint32_t kDepth = 40;
  int First(call_frame* out) override { return make(0, out); }
  // The frame's index is recovered from its code address alone. From frame 39 there is nothing
  // further out, so the answer is 4, a result other than 0. The counter goes up for that failing
  // call too.
  int Next(const call_frame* frame, call_frame* out) override {
    ++nexts;
    const uint32_t i = frame->code.address - kCode;
    return i + 1 >= kDepth ? 4 : make(i + 1, out);
  }
  int Text(const call_frame* frame, char* buffer, int size, int with_arguments) override {
    const uint32_t i = frame->code.address - kCode;
    // Arguments are unknown in frame 0 alone, the one flagged as at its entry. The escaped
    // question marks keep the text from being read as a trigraph.
    std::snprintf(buffer, static_cast<size_t>(size), "f%u(%s)", i,
                  !with_arguments ? "" : (frame->flags & kFrameAtEntry) ? "\?\?\?" : "0001");
    return 0;
  }
  int Select(const call_frame* frame) override { return (void)frame, 0; }
  // Answers 0 and leaves both outputs alone when there is no current scope; otherwise the two
  // addresses equal those that make() gives to that frame.
  int Current(deb_addr* code, deb_addr* base) override {
    if (current < 0) return 0;
    code->address = kCode + static_cast<uint32_t>(current);
    base->address = kBase + static_cast<uint32_t>(current);
    return 1;
  }

  int current = -1;
  // Counts the fetches, so a test can show that an operation made none.
  int nexts = 0;

 private:
  static constexpr uint32_t kCode = 0xFF9000, kBase = 0x700;
  static int make(uint32_t i, call_frame* out) {
    *out = {};
    out->code.address = kCode + i;
    out->frame_base.address = kBase + i;
    // Frame 39 carries the main flag, which ends the loading, and frame 0 the entry flag.
    out->flags = (i + 1 == kDepth ? kFrameMain : 0) | (i == 0 ? kFrameAtEntry : 0);
    return 0;
  }
};

TEST(CallStackList, TwelveFramesThenOneMorePerScrollToTheEnd) {
  NestedCalls walk;
  CFrameListBox list(walk);
  // With no current scope, the first fill stops at twelve frames and marks the innermost one.
  list.Fill(1);
  ASSERT_EQ(list.count(), 12);
  EXPECT_EQ(list.current(), 0);
  EXPECT_EQ(list.selection, 0);
  EXPECT_EQ(list.more_frames(), 1);
  EXPECT_EQ(list.texts()[0], "f0(\?\?\?)");
  EXPECT_EQ(list.texts()[1], "f1(0001)");
  // Each arrival at the end loads one frame, so 28 calls lead from 12 to all 40.
  for (int n = 13; n <= 40; ++n) {
    list.OnReachedEnd();
    ASSERT_EQ(list.count(), n);
  }
  EXPECT_EQ(list.more_frames(), 0) << "the outermost frame ends the loading";
  // One more arrival after the last frame must not add an entry.
  list.OnReachedEnd();
  EXPECT_EQ(list.count(), 40);
  // The widest entries have nine characters at 8 units each, so 72; the entry with unknown
  // arguments has only seven.
  EXPECT_EQ(list.horizontal_extent(), 8 * static_cast<int>(std::string("f10(0001)").size()));
}

TEST(CallStackList, TheCurrentScopeDeepDownIsListedWithItsMarker) {
  NestedCalls walk;
  // Frame 30 lies beyond the usual twelve, so the fill goes on until it is listed: frames 0 to 30
  // make 31 entries, and nine more can still be loaded.
  walk.current = 30;
  CFrameListBox list(walk);
  list.Fill(1);
  EXPECT_EQ(list.count(), 31);
  EXPECT_EQ(list.current(), 30);
  EXPECT_EQ(list.selection, 30);
  EXPECT_EQ(list.more_frames(), 1);
}

TEST(CallStackList, UncheckingTheArgumentsFormatsTheLoadedFramesAgain) {
  NestedCalls walk;
  CCallStackDlg dlg(walk);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.open, 1);
  dlg.list.OnReachedEnd();
  // The list holds 13 frames now. The fetch count is kept to show that the texts are made again
  // from frames already loaded.
  const int loaded = dlg.list.count(), nexts = walk.nexts;
  dlg.OnShowArgumentsClicked(0);
  EXPECT_EQ(walk.nexts, nexts) << "no frame fetched";
  ASSERT_EQ(dlg.list.count(), loaded);
  EXPECT_EQ(dlg.list.texts()[0], "f0()");
  EXPECT_EQ(dlg.list.texts()[12], "f12()");
  // Frames loaded later take the list's flag.
  dlg.list.OnReachedEnd();
  EXPECT_EQ(dlg.list.texts().back(), "f13()");
}

TEST(CallStackList, EntriesFrom255OnAreNotDrawn) {
  EXPECT_TRUE(CFrameListBox::Draws(254));
  EXPECT_FALSE(CFrameListBox::Draws(255));
  // Cast to unsigned, -1 becomes the largest value and so falls under the same limit.
  EXPECT_FALSE(CFrameListBox::Draws(static_cast<unsigned>(-1))) << "no item";
  // For an item from 34 to 51, the marker's tip at height 42 is the middle, 85 / 2 rounded down,
  // and its lower corner at 48 is three above the bottom.
  const CFrameListBox::Marker m = CFrameListBox::MarkerAt({0, 34, 200, 51});
  EXPECT_EQ(m.points[0][0], 2);
  EXPECT_EQ(m.points[1][1], 48);
  EXPECT_EQ(m.points[2][0], 14);
  EXPECT_EQ(m.points[2][1], 42);
}

}  // namespace
