/*
 * Drives a trace document and its views without a window or target, by requests, updates, queries
 * and scroll calls, and checks the text lines, positions and answers that come back. The fixture
 * puts a generated engine behind the document; a test shapes that engine's fields first and then
 * opens the document, since opening already reads frames. Frame n carries the address 0x1000 + 2n
 * and 3 cycles unless a test reshapes it, so the expected lines can be worked out by hand. The
 * engine's counters of reads, refreshes and polls show what the document took from its cache and
 * what it asked for again.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "debugger/engine/errors.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/analysis/trace/tests/fake_trace.h"
#include "debugger/windows/analysis/trace/trace_doc.h"
#include "tests/scratch.h"

namespace {

inline constexpr int kWidth = 80 * 8, kLines = 12;

// The error list, the time mark and the engine pointer are shared by the whole process, so each
// test starts by clearing them.
class TraceModel : public ::testing::Test {
 protected:
  void SetUp() override {
    err_clear();
    trace_time_mark() = {};
    DebSetTraceEngine(&fake_);
  }
  // The document goes first, while the engine it was opened on is still set; only then is the
  // engine withdrawn.
  void TearDown() override {
    doc_.reset();
    DebSetTraceEngine(nullptr);
    err_clear();
  }
  // May be called again within a test for a fresh document with nothing cached. The new document
  // is constructed before the assignment destroys the old one, and is initialised after that.
  // Without an argument the view opens at the end of the trace.
  CTrcDoc& open(const DebWindowRequest* argument = nullptr) {
    doc_ = std::make_unique<CTrcDoc>();
    doc_->OnNewDocument(argument);
    EXPECT_TRUE(doc_->OnCreateViews());
    view().Resize(kWidth, kLines * view().line_height());
    return *doc_;
  }
  CTrcView& view(int i = 0) { return *doc_->GetViewAt(i); }
  // Sends a request that needs only a number and returns the document's answer, which the tests
  // read as 1 for done and 0 for refused.
  int request(int32_t kind, int32_t value) {
    DebWindowRequest r;
    r.kind = kind;
    r.value = value;
    return doc_->Control(r);
  }
  // Drops the padding on the right. For a line of blanks find_last_not_of gives npos, and npos + 1
  // wraps to 0, so the result is the empty string.
  std::string line(int i, int pane = 0) {
    std::string s = view(pane).LineText(i);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // Declared before the document so that it is destroyed after it; the engine pointer refers to
  // this object.
  FakeTrace fake_;
  std::unique_ptr<CTrcDoc> doc_;
};

TEST_F(TraceModel, OpensAtTheEndOfTheTraceWithTheHeader) {
  open();
  EXPECT_EQ(view().kind(), kTraceKindInstr);
  EXPECT_EQ(line(0), "HEAD1");
  // The last frame on the last listing line of the screen.
  EXPECT_EQ(line(kLines - 1), "K1 F100 0010C8");
  // Ten lines above frame 100 is frame 90, whose address is 0x1000 + 180 = 0x10B4.
  EXPECT_EQ(line(1), "K1 F" + std::to_string(100 - (kLines - 2)) + " 0010B4");
  EXPECT_EQ(view().bottom().frame, 100);
  // The thumb follows the top frame, not the bottom one: frame 90 has 89 of the 100 frames before
  // it, which gives 89/100 of the range.
  EXPECT_EQ(view().thumb(), kTraceThumbRange * (100 - (kLines - 2) - 1) / 100);
}

// Model 336 records raw bus data: the cycle display's menu entry says so,
// in either language; the other models keep the usual caption.
TEST_F(TraceModel, TheCycleEntryReadsRawDataOnModel336) {
  // The model is changed again further down without reopening: the caption is worked out at each
  // call, not kept from the opening.
  fake_.monitor = 336;
  open();
  EXPECT_EQ(doc_->PopupItemCaption(35442), "Raw Data");
  EXPECT_EQ(doc_->PopupItemCaption(35441), "");
  ::setenv("LUMLANG", "SJIS", 1);
  // The language is read from the environment at each call as well. The variable belongs to the
  // process, so it is removed again before the test ends.
  EXPECT_EQ(doc_->PopupItemCaption(35442), "RAWﾃﾞｰﾀ");
  ::unsetenv("LUMLANG");
  fake_.monitor = 328;
  EXPECT_EQ(doc_->PopupItemCaption(35442), "");
}

// While the program runs on the probe emulators, Refresh waits for the
// stop unless the trace can be read now: with the FPGA feature, or once
// a trace that stops on a full buffer holds valid data.
TEST_F(TraceModel, RefreshWhileRunningFollowsTheBufferFullStopAndTheValidData) {
  // The menu words are shared with other tests and are put back at the end. The checks in between
  // are all EXPECTs, so a failed one does not leave the test before the restore.
  const MenuWordsState saved = menu_words_state();
  fake_.monitor = 328;
  fake_.run = true;
  open();
  // The last column is whether bit 0x20 of the Refresh word is expected. It is clear with the FPGA
  // feature whatever the rest says, and otherwise only when full stop and valid data come
  // together; either one alone leaves it set.
  struct Case {
    bool fpga, full_stop, valid, stopped_only;
  } cases[] = {{false, false, true, true},  {false, false, false, true}, {false, true, true, false},
               {false, true, false, true},  {true, false, false, false}, {true, true, true, false}};
  for (const Case& c : cases) {
    fake_.capability = c.fpga;
    fake_.full_stop = c.full_stop;
    fake_.valid = c.valid;
    // Asking about either command has to bring the word of 35536 up to date, while 35780 keeps its
    // own bit in every case.
    for (int id : {35536, 35780}) {
      doc_->IsCommandEnabled(id);
      EXPECT_EQ((menu_word(35536) & 0x20) != 0, c.stopped_only)
          << "asked by " << id << ", fpga " << c.fpga << " full stop " << c.full_stop << " valid " << c.valid;
      EXPECT_NE(menu_word(35780) & 0x20, 0u);
    }
  }
  menu_words_state() = saved;
}

// A multi trace whose header cannot be made for the display kind (6)
// shows that message on the header line.
TEST_F(TraceModel, AMultiTraceThatCannotListItsKindSaysSoOnTheHeaderLine) {
  fake_.single = kTraceNone;
  fake_.multi = 1;
  fake_.last[2] = 20;
  fake_.header_error = 6;
  open();
  ASSERT_TRUE(view().multi());
  EXPECT_EQ(line(0), "*** E4006S: parameter error");
  // The view takes the error off the list when it turns it into header text, so it is not reported
  // a second time.
  EXPECT_EQ(err_count(), 0);
}

// The two ends behave differently: -50 lies below the first frame and is raised to -5 with answer
// 1, while 101 lies above the last, is answered 0 and leaves the current frame alone.
TEST_F(TraceModel, GoToFrameClampsBelowAndRefusesAboveTheRange) {
  fake_.first[0] = -5;
  open();
  EXPECT_EQ(request(kTraceGoToFrame, -50), 1);
  EXPECT_EQ(view().current().frame, -5);
  // Negative frames wrap in unsigned arithmetic and come out below the base: 0x1000 - 10 = 0xFF6.
  EXPECT_EQ(line(1), "K1 F-5 000FF6");
  EXPECT_EQ(request(kTraceGoToFrame, 101), 0);
  EXPECT_EQ(view().current().frame, -5);
  DebWindowQuery q;
  q.document = 1;
  q.code = kTraceQueryRange;
  ASSERT_EQ(doc_->Query(q), 1);
  EXPECT_EQ(q.first, -5);
  EXPECT_EQ(q.last, 100);
}

// A last frame below the first means an empty trace. Even -3 is refused here, though a filled
// range would raise it to its first frame, and nothing may enter the cache.
TEST_F(TraceModel, AnEmptyRangeAnswersNoToEveryFrame) {
  fake_.first[0] = 1, fake_.last[0] = 0;
  open();
  for (int32_t n : {-3, 0, 1, 2}) EXPECT_EQ(request(kTraceGoToFrame, n), 0) << n;
  EXPECT_EQ(doc_->cache(TraceList::kInstr).size(), 0u);
  EXPECT_EQ(line(1), "");
  DebWindowQuery q;
  q.document = 1;
  q.code = kTraceQueryRange;
  EXPECT_EQ(doc_->Query(q), 0);
}

// The cache holds one page of 65536 frames at a time. With the range starting at 1, frames 1 to
// 65536 are page 0 and frame 65537 is the first slot of page 1.
TEST_F(TraceModel, AFrameOfTheNextPageFlushesTheCacheIntoSlotZero) {
  fake_.first[0] = 1, fake_.last[0] = 65537;
  open();
  TraceFrame f;
  ASSERT_EQ(doc_->GetInstrFrame(1, &f), 1);
  // Counted after frame 1 was fetched, so the two reads expected below are exactly frame 65537 and
  // the second reading of frame 1.
  const int before = fake_.reads;
  ASSERT_EQ(doc_->GetInstrFrame(65537, &f), 1);
  EXPECT_EQ(f.word[kTwAddress], 0x1000u + 65537 * 2);
  EXPECT_EQ(CTrcDoc::instr_page(), 1);
  // Frame 1 is not kept any more: it is read again, on page 0.
  ASSERT_EQ(doc_->GetInstrFrame(1, &f), 1);
  EXPECT_EQ(fake_.reads, before + 2);
  EXPECT_EQ(CTrcDoc::instr_page(), 0);
  // A frame read twice on one page is read once.
  ASSERT_EQ(doc_->GetInstrFrame(1, &f), 1);
  EXPECT_EQ(fake_.reads, before + 2);
  // Frames just outside either end of the range are answered 0.
  EXPECT_EQ(doc_->GetInstrFrame(0, &f), 0);
  EXPECT_EQ(doc_->GetInstrFrame(65538, &f), 0);
}

TEST_F(TraceModel, DisplayKindRequests) {
  fake_.avail[2] = 0;
  open();
  struct Case {
    int32_t kind;
    int answer;
    int32_t shown;
  };
  // The refused kinds come first, while kind 1 is shown, so that a wrong switch would be seen.
  // Kind 2 is refused because the engine does not offer it. The fake indexes a three-entry array
  // with the kind, so -1 and 3 have to be turned down before the engine is asked.
  const Case cases[] = {{3, 0, 1}, {2, 0, 1}, {-1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(request(kTraceSetKind, c.kind), c.answer) << c.kind;
    EXPECT_EQ(view().kind(), c.shown) << c.kind;
  }
  request(kTraceSetKind, 0);
  EXPECT_EQ(line(0), "HEAD0");
  EXPECT_EQ(line(kLines - 1), "K0 F100 0010C8");
}

// The task kind has no frame list to reread, so the update is answered 1 without a refresh or a
// read. Back on the instruction kind the same event costs exactly one refresh.
TEST_F(TraceModel, ClearedTraceUpdatesSkipTheTargetWhenOnlyTaskTraceShows) {
  open();
  view().set_kind(kTraceKindTask);
  const int refreshes = fake_.refreshes, reads = fake_.reads;
  EXPECT_EQ(doc_->Update({kEventTraceCleared, 0}), 1);
  EXPECT_EQ(fake_.refreshes, refreshes);
  EXPECT_EQ(fake_.reads, reads);
  view().set_kind(kTraceKindInstr);
  EXPECT_EQ(doc_->Update({kEventTraceCleared, 0}), 1);
  EXPECT_EQ(fake_.refreshes, refreshes + 1);
}

// A failed refresh still answers the update with 1; what remains of it is the pending flag. The
// next request to show a found frame makes up for it with one refresh, clears the flag and only
// then goes to the frame.
TEST_F(TraceModel, AStopThatCannotReadTheTraceLeavesItOldUntilASearchResultComes) {
  open();
  fake_.last[0] = 120;
  EXPECT_EQ(doc_->Update({kEventPc, 0}), 1);
  EXPECT_FALSE(doc_->refresh_pending());
  EXPECT_EQ(view().bottom().frame, 120) << "the stop shows the trace's new end";
  fake_.refresh_answer = -1;
  EXPECT_EQ(doc_->Update({kEventPc, 0}), 1);
  EXPECT_TRUE(doc_->refresh_pending());
  fake_.refresh_answer = 0;
  const int refreshes = fake_.refreshes;
  EXPECT_EQ(request(kTraceShowFound, 40), 1);
  EXPECT_EQ(fake_.refreshes, refreshes + 1);
  EXPECT_FALSE(doc_->refresh_pending());
  EXPECT_EQ(view().current().frame, 40);
  EXPECT_TRUE(view().selection_shown());
  // With its label line above it, the found frame's own line is the one
  // selected.
  fake_.labels = true;
  open();
  EXPECT_EQ(request(kTraceShowFound, 40), 1);
  // With labels on, a frame takes two lines, so the selection must be on the second of them and
  // not on the frame's first line.
  const int hit = view().selected_line();
  ASSERT_GT(hit, 0);
  EXPECT_EQ(line(hit), "K1 F40 001050");
  EXPECT_EQ(view().selection_range().start_line, hit);
}

// A start beyond the trace does not fail the opening: the error is posted and the view falls back
// to the end. A start within the range becomes the top line, not the bottom one.
TEST_F(TraceModel, OpeningAboveTheLastFrameShowsError25AndTheEnd) {
  DebWindowRequest at;
  at.kind = kTraceOpenAtFrame;
  at.value = 500;
  open(&at);
  EXPECT_EQ(err_number_at(0), 25u);
  EXPECT_EQ(view().bottom().frame, 100);
  err_clear();
  at.value = 30;
  open(&at);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(view().top().frame, 30);
  EXPECT_EQ(line(1), "K1 F30 00103C");
}

// With the first refresh failing there is no kind to show, so the view opens with none. The next
// stop has to choose the kind as well as move to the end, as a normal opening would.
TEST_F(TraceModel, ATraceThatCannotBeReadYetOpensEmptyAndTheNextStopFillsIt) {
  fake_.refresh_answer = -1;
  open();
  EXPECT_EQ(view().kind(), kTraceKindNone);
  EXPECT_EQ(line(1), "");
  EXPECT_GT(fake_.errors_shown, 0);
  fake_.refresh_answer = 0;
  EXPECT_EQ(doc_->Update({kEventPc, 0}), 1);
  EXPECT_EQ(view().kind(), kTraceKindInstr);
  EXPECT_EQ(line(kLines - 1), "K1 F100 0010C8");
}

// Frames below 30000 give no line, so a fill from frame 1 would have to read far ahead. It stops
// after kTraceEmptyRun frames instead, leaving the screen blank, the top at 1 and the bottom at
// the last frame tried.
TEST_F(TraceModel, AFillGivesUpAfter16384FramesWithoutALine) {
  fake_.last[0] = 40000;
  fake_.empty = [](int32_t n) { return n < 30000; };
  open();
  request(kTraceGoToFrame, 1);
  const int reads = fake_.reads;
  view().set_top({1, 0});
  view().Redraw();
  EXPECT_EQ(fake_.reads - reads, 0);  // frames 1 to 16384 are cached from the go-to
  EXPECT_EQ(line(1), "");
  EXPECT_EQ(view().top().frame, 1);
  EXPECT_EQ(view().bottom().frame, kTraceEmptyRun);
}

TEST_F(TraceModel, ThumbPositionsMapOntoAnyRange) {
  struct Case {
    int32_t first, last;
    int thumb;
    int32_t top;
  };
  // Position 8192 is the middle: for 1 to 100, half of the 99 steps is 49, and 1 + 49 = 50.
  // Position 16383 has to reach the last frame itself. The long ranges guard the arithmetic, as
  // 0x50000 * 8192 no longer fits a signed 32-bit number.
  const Case cases[] = {
      {1, 100, 8192, 50},           {1, 100, 0, 1},
      {-9, 0x50000, 16383, 0x50000}, {1, 0x50001, 8192, 0x28001},
  };
  for (const Case& c : cases) {
    fake_.first[0] = c.first, fake_.last[0] = c.last;
    open();
    view().VScroll(kScrollThumbPosition, c.thumb);
    EXPECT_EQ(view().top().frame, c.top) << c.last << " " << c.thumb;
  }
  // The bar's own position comes back from the top.
  fake_.first[0] = 1, fake_.last[0] = 0x100001;
  // Here the product is 0x100000 * 8192, or 2^33. The half is 0x80000 steps, so the top is
  // 0x80001, and converting that back must give 8192 again without drifting.
  open();
  view().VScroll(kScrollThumbPosition, 8192);
  EXPECT_EQ(view().top().frame, 0x80001);
  EXPECT_EQ(view().thumb(), 8192);
}

// A position is a frame and a line within it, and with labels each frame has two lines. Scrolling
// down goes from {1, 0} to {1, 1} and then to {2, 0}; scrolling up from there must enter frame 1
// at its last line, not its first.
TEST_F(TraceModel, LinesScrollThroughTheLinesOfEachFrame) {
  fake_.labels = true;
  open();
  request(kTraceGoToFrame, 10);
  view().VScroll(kScrollTop, 0);
  // The fake writes the label in decimal: 0x1002 is 4098.
  EXPECT_EQ(line(1), "L4098:");
  EXPECT_EQ(line(2), "K1 F1 001002");
  view().VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view().top(), (TracePos{1, 1}));
  EXPECT_EQ(line(1), "K1 F1 001002");
  view().VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view().top(), (TracePos{2, 0}));
  view().VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view().top(), (TracePos{1, 1}));
  // The label line has no address for the back trace; the frame's has.
  EXPECT_EQ(view().line_table()[1].address_flag, 1);
  EXPECT_EQ(view().line_table()[2].address_flag, 0);
}

// Without a list even the header line stays empty. The commands follow the active view's kind at
// the moment they are asked about, so they are available again below as soon as the kind is set,
// before any redraw.
TEST_F(TraceModel, KindsWithoutAListShowNothingAndOfferNoSaveOrBackTrace) {
  open();
  for (int32_t kind : {kTraceKindNone, kTraceKindTask}) {
    view().set_kind(kind);
    view().Redraw();
    EXPECT_EQ(line(0), "") << kind;
    EXPECT_EQ(line(1), "") << kind;
    EXPECT_FALSE(doc_->IsCommandEnabled(35498)) << kind;
    EXPECT_FALSE(doc_->IsCommandEnabled(35450)) << kind;
  }
  view().set_kind(kTraceKindInstr);
  EXPECT_TRUE(doc_->IsCommandEnabled(35498));
  EXPECT_TRUE(doc_->IsCommandChecked(35441));
}

// A new pane starts at the place of the existing one and then moves on its own. Requests go to the
// active view, so the go-to moves the second pane and leaves the first.
TEST_F(TraceModel, TwoPanesKeepTheirOwnPlaces) {
  open();
  auto second = doc_->AddPane();
  ASSERT_TRUE(second);
  second->Resize(kWidth, kLines * second->line_height());
  EXPECT_EQ(second->top(), view().top());
  doc_->SetActiveView(*second);
  EXPECT_EQ(request(kTraceGoToFrame, 5), 1);
  EXPECT_EQ(second->current().frame, 5);
  EXPECT_NE(view().current().frame, 5);
  EXPECT_EQ(line(1, 1), "K1 F5 00100A");
  EXPECT_NE(line(1, 0), "K1 F5 00100A");
}

// The tip adds up the cycles from the marked frame to the one under the pointer, both ends
// included and in either direction. Without a mark there is no tip. The header line stands for
// frame 0: frames 3, 2, 1 and 0 at 3 cycles each make 12.
TEST_F(TraceModel, TheTipMeasuresFromTheReferenceFrame) {
  fake_.first[0] = -2;
  open();
  EXPECT_EQ(doc_->TipText(view(), 0, 0), "");
  trace_time_mark() = {true, 3};
  request(kTraceGoToFrame, -2);
  view().set_top({-2, 0});
  view().Redraw();
  const int lh = view().line_height();
  // Over the header: from the reference frame to frame 0.
  EXPECT_EQ(doc_->TipText(view(), 0, lh / 2), "3 to 0 : 12cy");
  // Over frame -1 (line 2): five frames of 3 cycles.
  EXPECT_EQ(doc_->TipText(view(), 0, 2 * lh + 1), "3 to -1 : 15cy");
  fake_.shape = [](int32_t n, TraceFrame& f) {
    if (n == 1) f.word[kTwStatus] = 2;
  };
  // Opened again so that frame 1 is read with its new status. It lies between the mark and frame
  // -1, and one such frame within the span is enough to add the remark.
  open();
  trace_time_mark() = {true, 3};
  request(kTraceGoToFrame, -2);
  EXPECT_NE(doc_->TipText(view(), 0, 2 * lh + 1).find("(Tool-Hold mingles)"), std::string::npos);
}

// Every third frame is valid but starts no instruction. A step moves the view as well as answering
// the address, so repeated queries walk on from the last place: 50, 49, then 47 past 48, and back
// over 48 to 49.
TEST_F(TraceModel, BackTraceStepsOverFramesThatStartNoInstruction) {
  fake_.shape = [](int32_t n, TraceFrame& f) {
    if (n % 3 == 0) f.word[kTwValid] = 1, f.word[kTwInsnStart] = 0;
  };
  open();
  request(kTraceGoToFrame, 50);
  DebWindowQuery q;
  q.document = 1;
  q.code = kTraceQueryBackPrevious;
  ASSERT_EQ(doc_->Query(q), 1);
  EXPECT_EQ(view().current().frame, 49);
  EXPECT_EQ(q.address, 0x1000u + 49 * 2);
  ASSERT_EQ(doc_->Query(q), 1);
  EXPECT_EQ(view().current().frame, 47);  // 48 starts no instruction
  q.code = kTraceQueryBackNext;
  ASSERT_EQ(doc_->Query(q), 1);
  EXPECT_EQ(view().current().frame, 49);
  // The code windows' mark reads the frame shown, without a step.
  DebWindowQuery mark;
  mark.code = kTraceQueryBackStart;
  ASSERT_EQ(doc_->Query(mark), 1);
  EXPECT_EQ(mark.address, 0x1000u + 49 * 2);
  EXPECT_EQ(view().current().frame, 49);
  request(kTraceGoToFrame, 100);
  q.code = kTraceQueryBackNext;
  // Frame 100 is the last, so there is nothing to step to and the answer is 0.
  EXPECT_EQ(doc_->Query(q), 0);
}

// Six bytes at two bytes an instruction give three lines, from 0xFFFC to 0x10000. The first
// carries the cycles of the whole block, its own 3 plus the tool-hold frame's 4, and the others
// show 0, so the column still adds up.
TEST_F(TraceModel, ACodeFetchBlockOfModel336ListsItsInstructions) {
  fake_.monitor = kModel336;
  fake_.last[0] = 3;
  fake_.shape = [](int32_t n, TraceFrame& f) {
    if (n == 1) {
      set_frame_kind(f, kFrameFetchBlock);
      f.word[kTwFetchAddress] = 0x00FFFC;  // the block passes into the next bank
      f.word[kTwFetchLength] = 6;
    } else if (n == 2) {
      set_frame_kind(f, kFrameToolHold);
      f.word[kTwCycles] = 4;
    } else {
      set_frame_kind(f, kFrameInstruction);
    }
  };
  open();
  view().VScroll(kScrollTop, 0);
  EXPECT_EQ(line(1), "K1 F1 00FFFC c7");
  EXPECT_EQ(line(2), "K1 F1 00FFFE c0");
  EXPECT_EQ(line(3), "K1 F1 010000 c0");
  // The tool-hold frame is the block's; frame 3 is its own.
  EXPECT_EQ(line(4), "K1 F3 001006 c3");
  EXPECT_EQ(line(5), "");
  // The block is fetched once and in one piece, even across the bank boundary, and not again for
  // each line.
  ASSERT_EQ(fake_.memory_reads.size(), 1u);
  EXPECT_EQ(fake_.memory_reads[0], (std::pair<uint32_t, uint16_t>{0x00FFFC, 6}));
}

// The block is in the last slot of page 0 and its tool-hold frame is the first of page 1. Adding
// up 3 + 3 cycles means reading that frame, which flushes the page, so the listing must not depend
// on the block's cached frame afterwards.
TEST_F(TraceModel, ABlockAtTheEndOfAPageKeepsItsBytesWhileTheNextPageIsRead) {
  fake_.monitor = kModel336;
  fake_.last[0] = 65537;
  fake_.shape = [](int32_t n, TraceFrame& f) {
    set_frame_kind(f, n == 65536 ? kFrameFetchBlock : n == 65537 ? kFrameToolHold : kFrameInstruction);
    if (n == 65536) f.word[kTwFetchAddress] = 0x2000, f.word[kTwFetchLength] = 4;
  };
  open();
  ASSERT_EQ(request(kTraceGoToFrame, 65536), 1);
  EXPECT_EQ(line(1), "K1 F65536 002000 c6");
  EXPECT_EQ(line(2), "K1 F65536 002002 c0");
  EXPECT_EQ(line(3), "");
}

// A run of tool-hold frames longer than the scroll look-back still
// belongs to its block; the scan raises the floor to the block.
TEST_F(TraceModel, AToolHoldRunBeyondTheLookBackBelongsToItsBlock) {
  // Frames 6 to 20005 are tool-hold frames of the block at frame 5 and have no lines of their own.
  // Finding that out for frame 20005 means going back to frame 5, and the floor remembers the
  // place for later questions.
  fake_.monitor = kModel336;
  fake_.last[0] = 20010;
  fake_.shape = [](int32_t n, TraceFrame& f) {
    set_frame_kind(f, n == 5 ? kFrameFetchBlock : n > 5 && n <= 20005 ? kFrameToolHold : kFrameInstruction);
    if (n == 5) f.word[kTwFetchAddress] = 0x2000, f.word[kTwFetchLength] = 2;
  };
  open();
  EXPECT_EQ(view().FrameLineCount(20005), 0);
  EXPECT_EQ(doc_->scan_floor(), 5);
  // Steps down through the run, where each frame must give the same answer as the first one asked.
  for (int32_t n = 20004; n > 5; n -= 7) ASSERT_EQ(view().FrameLineCount(n), 0) << n;
  EXPECT_EQ(view().FrameLineCount(20006), 1);
  EXPECT_GT(view().FrameLineCount(5), 0);
}

// The look back over a long run of tool-hold frames offers the progress
// box every 500 frames; an abort ends it with the aborted flag set and the
// floor where it was.
TEST_F(TraceModel, AnAbortedLookBackStopsAndKeepsTheFloor) {
  fake_.monitor = kModel336;
  fake_.last[0] = 20010;
  // From the first poll on the box answers with an abort, including any poll made during the
  // opening. The line count itself is not checked, as an aborted scan has not found the owner of
  // the frame.
  fake_.abort_at = 1;
  fake_.shape = [](int32_t n, TraceFrame& f) {
    set_frame_kind(f, n == 5 ? kFrameFetchBlock : n > 5 && n <= 20005 ? kFrameToolHold : kFrameInstruction);
    if (n == 5) f.word[kTwFetchAddress] = 0x2000, f.word[kTwFetchLength] = 2;
  };
  open();
  view().FrameLineCount(20005);
  EXPECT_TRUE(view().aborted());
  EXPECT_GE(fake_.progress_polls, 1);
  EXPECT_LT(doc_->scan_floor(), 5) << "the block was never reached";
}

// The instruction kind's scans for a frame with lines offer the box every
// 50 frames backward and every 500 forward, and stop at the abort.
TEST_F(TraceModel, ScansForLinesOfferTheProgressBoxAndStopAtItsAbort) {
  fake_.last[0] = 40000;
  fake_.empty = [](int32_t n) { return n > 10 && n < 39990; };
  open();
  request(kTraceSetKind, kTraceKindInstr);
  // Counted from the polls made so far, since opening the document may have polled already. The
  // third poll ends the backward scan long before frame 10, the nearest one with a line.
  fake_.abort_at = fake_.progress_polls + 3;
  int32_t n = 39000;
  EXPECT_EQ(view().PrevFrameWithLines(n), 0);
  EXPECT_EQ(fake_.progress_polls, fake_.abort_at);
  EXPECT_TRUE(view().aborted());
  // The flag stays set until it is cleared, so it is reset before the forward scan is tried.
  view().clear_aborted();
  fake_.abort_at = fake_.progress_polls + 2;
  n = 20;
  EXPECT_EQ(view().NextFrameWithLines(n), 0);
  EXPECT_EQ(fake_.progress_polls, fake_.abort_at);
}

// A length of 0x200000 does not fit the 16-bit count of a memory read. The frame is then listed
// like an ordinary instruction, with its own address and cycles.
TEST_F(TraceModel, AnAbsurdFetchLengthReadsNoMemory) {
  fake_.monitor = kModel336;
  fake_.last[0] = 2;
  fake_.shape = [](int32_t n, TraceFrame& f) {
    set_frame_kind(f, n == 1 ? kFrameFetchBlock : kFrameInstruction);
    if (n == 1) f.word[kTwFetchLength] = 0x200000;
  };
  open();
  EXPECT_TRUE(fake_.memory_reads.empty());
  EXPECT_EQ(line(1), "K1 F1 001002 c3");
}

TEST_F(TraceModel, ASavedListingReadsAsTheWindowShowsIt) {
  fake_.last[0] = 4;
  open();
  const m513_test::ScratchDir dir("trace_listing");
  const std::string path = dir.file("trace_listing.log");
  DebWindowRequest r;
  r.kind = kRequestListOpen;
  r.text = path;
  ASSERT_EQ(doc_->Control(r), 0);
  r.kind = kRequestTraceRange;
  r.start = 1, r.end = 4;
  doc_->Control(r);
  // Writing the range also closes the listing, so the file is complete when it is read back below.
  EXPECT_TRUE(doc_->log_path().empty());
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "HEAD1\nK1 F1 001002\nK1 F2 001004\nK1 F3 001006\nK1 F4 001008\n");
}

// 515 names the listing and why; a FIFO is refused at once, never
// waited on for a reader.
TEST_F(TraceModel, AListingThatCannotBeOpenedShows515AndStaysClosed) {
  open();
  const m513_test::ScratchDir dir("trace_refused");
  const std::string folder = dir.file("folder.log"), fifo = dir.file("fifo.log");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {{"/nonexistent-dir/x.log", "No such file or directory"}, {folder, "Is a folder"}, {fifo, "Is a FIFO"}};
  for (const auto& c : cases) {
    // Cleared for each case, so that entry 0 belongs to the name just tried.
    err_clear();
    DebWindowRequest r;
    r.kind = kRequestListOpen;
    r.text = c.name;
    EXPECT_EQ(doc_->Control(r), -1) << c.name;
    ASSERT_GE(err_count(), 1) << c.name;
    EXPECT_EQ(err_number_at(0), 515u);
    EXPECT_STREQ(err_entry_at(0)->text, c.name.c_str());
    EXPECT_STREQ(err_entry_at(0)->reason, c.reason) << c.name;
    EXPECT_TRUE(doc_->log_path().empty());
  }
}

// The listing-file command is there only while no listing is open; sent
// anyway it keeps the open one, and a cancelled choice opens none.
TEST_F(TraceModel, TheListingFileCommandStartsOnlyWithoutAnOpenListing) {
  open();
  EXPECT_TRUE(doc_->IsCommandEnabled(kCmdTraceLogFile));
  EXPECT_EQ(doc_->OnCommand(kCmdTraceLogFile), 1);
  EXPECT_TRUE(doc_->log_path().empty());
  const m513_test::ScratchDir dir("trace_kept");
  const std::string path = dir.file("trace_kept.log");
  DebWindowRequest r;
  r.kind = kRequestListOpen;
  r.text = path;
  ASSERT_EQ(doc_->Control(r), 0);
  EXPECT_FALSE(doc_->IsCommandEnabled(kCmdTraceLogFile));
  // The command answers 1 whether or not it opened anything, so the path is what shows that the
  // open listing was kept.
  EXPECT_EQ(doc_->OnCommand(kCmdTraceLogFile), 1);
  EXPECT_EQ(doc_->log_path(), path);
  doc_->CloseLogFile();
  EXPECT_TRUE(doc_->IsCommandEnabled(kCmdTraceLogFile));
}

}  // namespace
