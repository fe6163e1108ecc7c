/*
 * Pins down, character by character, the text the trace listing gives for headers, frame lines,
 * time stamps and multi-trace labels. The tests run on a fake target whose debug type, model,
 * board and event mode are chosen first, because the same frame is laid out differently from one
 * target to another. The frame tests then fill a zeroed TraceFrame and compare the line with a
 * literal, so the blanks in the expected strings are column positions. The model 336 tests reset
 * the frame text state first, since a time stamp extension is carried from one frame to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/trace/trace_listing.h"

namespace {

class TraceListing : public ::testing::Test {
 protected:
  void SetUp() override { on(kDebugSimulator, 0); }
  void TearDown() override { fake::reset_engine(); }
  // Starts from a reset engine, so a test sets its further fake fields after this call, not before
  // it. The bind comes last, when the four fields already describe the target.
  static void on(int32_t debug_type, int32_t model, int32_t ext_board = 0, int32_t event_mode = 0) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::target().ext_board = ext_board;
    fake::target().event_mode = event_mode;
    fake::bind();
  }
  static std::string header(int32_t view) {
    char b[128];
    trc_instr_header(view, b, sizeof b);
    return b;
  }
};

TEST_F(TraceListing, HeadersByTargetAndState) {
  struct Case {
    int32_t type, model, ext, mode, view;
    const char* text;
  };
  // The first column heading depends on the state as well as on the view: emulator models 320, 328
  // and 336 count frames, while model 400, the monitor and the simulator count steps in view 1.
  // Model 336 widens the number column by four blanks with the extended board, model 328 by eight
  // in event mode 1.
  const Case cases[] = {
      {kDebugSimulator, 0, 0, 0, 1, "step no.    address mnemonic"},
      {kDebugSimulator, 0, 0, 0, 2, "step no.    source"},
      {kDebugEmulator, 320, 0, 0, 1, "frame no.   address mnemonic"},
      {kDebugEmulator, 328, 0, 1, 1, "frame no.           address mnemonic                              time stamp"},
      {kDebugEmulator, 336, 1, 0, 1, "frame no.       address mnemonic                         time stamp"},
      {kDebugEmulator, 336, 0, 0, 1, "frame no.   address mnemonic                         time stamp"},
      {kDebugEmulator, 400, 0, 0, 1, "step no.    address mnemonic                       level"},
      {kDebugMonitor, 0, 0, 0, 1, "step no.    address mnemonic                       level"},
      {kDebugEmulator, 320, 1, 0, 2, "frame no.       source"},
      {kDebugEmulator, 328, 0, 1, 2, "frame no.           source"},
      {kDebugEmulator, 336, 1, 0, 0, "frame no.       address data(mnemonic)                   time stamp"},
      {kDebugEmulator, 328, 0, 0, 0, "frame no.   address data a-status d-status Qst dfg event        time stamp"},
      {kDebugEmulator, 320, 0, 0, 0, "frame no.   address data a-status d-status Qst dfg"},
      {kDebugSimulator, 0, 0, 0, 0, "frame no.   address data a-status d-status Qst dfg level ext-probe"},
  };
  for (const Case& c : cases) {
    // Each row needs its own target, so the state left by the row before cannot decide the
    // heading.
    on(c.type, c.model, c.ext, c.mode);
    EXPECT_EQ(header(c.view), c.text) << c.model << " view " << c.view;
  }
  // Cut to the size less one.
  char b[9];
  // Nine bytes hold the eight characters of "step no." and the terminator, so the cut falls
  // exactly before the blanks that follow.
  trc_instr_header(1, b, sizeof b);
  EXPECT_STREQ(b, "step no.");
}

TEST_F(TraceListing, FramePrefixes) {
  char b[24];
  // The second argument selects the width: nine digits for 1, five for 0. The sign has a column of
  // its own, blank for a number that is not negative, so 20 and -5 line up.
  trc_frame_prefix(-5, 1, b, sizeof b);
  EXPECT_STREQ(b, "-000000005    : ");
  trc_frame_prefix(-5, 0, b, sizeof b);
  EXPECT_STREQ(b, "-00005    : ");
  trc_frame_prefix(20, 0, b, sizeof b);
  EXPECT_STREQ(b, " 00020    : ");
}

TEST_F(TraceListing, TimeStampPictures) {
  struct Case {
    uint32_t count;
    const char* text;
  };
  // One count is worth 25 units: 3 gives 75 and 4,000 gives 100,000. From 1,000,000,000 on, an "s"
  // replaces the first comma. The largest count gives 107,374,182,375, which no longer fits 32
  // bits, so the product must be formed in a wider type.
  const Case cases[] = {
      {0, "              0"},  {1, "             25"}, {3, "             75"},
      {4, "            100"},  {40'000'000, "  1s000,000,000"}, {4'000, "        100,000"},
      {0xFFFFFFFF, "107s374,182,375"},
  };
  char b[24];
  for (const Case& c : cases) {
    trc_time32_text(c.count, b, sizeof b);
    EXPECT_STREQ(b, c.text) << c.count;
  }
  // Only model 336 fills the 64-bit picture.
  trc_time64_text(i64_make(0, 1234567), b, sizeof b);
  // The simulator set up by the fixture leaves the picture characters themselves in the buffer,
  // while the call after the switch to model 336 replaces them with digits and blanks.
  EXPECT_STREQ(b, "ZZZ,ZZZ,ZZ9");
  on(kDebugEmulator, 336);
  trc_time64_text(i64_make(0, 1234567), b, sizeof b);
  EXPECT_STREQ(b, "  1,234,567");
  trc_time64_text(i64_make(0, 0), b, sizeof b);
  EXPECT_STREQ(b, "          0");
  trc_time64_text(i64_make(1, 0), b, sizeof b);  // 4,294,967,296: the top digit has no place
  EXPECT_STREQ(b, "294,967,296");
}

TEST_F(TraceListing, AccessIndex) {
  struct Case {
    uint32_t status;
    int known, index;
  };
  // With known 0 and bit 0x10 set, 0x08 selects indexes 0 and 1, 0x0C selects 2 and 3, and neither
  // selects 4 and 5; the odd one of each pair is the case without 0x40. So 0x58 gives 0 and 0x18
  // gives 1. With known 1 the order of the last two turns round: 0x20 gives 5 and 0x10 gives 6.
  const Case cases[] = {
      {0x10 | 0x08 | 0x40, 0, 0}, {0x10 | 0x08, 0, 1}, {0x10 | 0x0C | 0x40, 0, 2}, {0x10 | 0x0C, 0, 3},
      {0x10 | 0x40, 0, 4},        {0x10, 0, 5},        {0x20, 0, 6},              {0x20, 1, 5},
      {0x10, 1, 6},
  };
  for (const Case& c : cases) {
    TraceFrame f{};
    f.word[kTfStatus] = c.status;
    EXPECT_EQ(trc_access_index(&f, c.known), c.index) << std::hex << c.status;
  }
}

TEST_F(TraceListing, ClassicLines) {
  // A model-320 instruction-trace frame ends at column 41 without a level.
  on(kDebugEmulator, 320);
  TraceFrame f{};
  f.word[kTfAddress] = 0xFF1234;
  f.word[kTfInstrTrace] = 1;
  f.word[kTfInstrValid] = 1;
  f.word[kTfDataValid] = 1;
  f.word[kTfLevel] = 3;
  char b[128];
  ASSERT_EQ(trc_format_line(kTraceViewInstr, b, sizeof b, 7, &f), 0);
  // Column 41 is counted after the 12-character prefix: six address digits and 35 blanks. The
  // level of 3 set above must not show up here.
  EXPECT_EQ(std::string(b), " 00007    : " + std::string("FF1234") + std::string(35, ' '));
  // Without valid data the known models give an empty line.
  f.word[kTfDataValid] = 0;
  // An empty line is still a success, so a caller has to look at the text, not only at the result.
  ASSERT_EQ(trc_format_line(kTraceViewInstr, b, sizeof b, 7, &f), 0);
  EXPECT_STREQ(b, "");
  // Another emulator shows the level at column 41.
  on(kDebugEmulator, 400);
  ASSERT_EQ(trc_format_line(kTraceViewInstr, b, sizeof b, 7, &f), 0);
  EXPECT_EQ(std::string(b), " 00007    : FF1234" + std::string(35, ' ') + "3");
  // A device-status frame.
  TraceFrame d{};
  d.word[kTfStatus] = 32;
  d.word[kTfDevice] = 2;
  // Status 32 turns the line into a device message chosen by the device word; no address is shown,
  // although the frame prefix stays.
  ASSERT_EQ(trc_format_line(kTraceViewInstr, b, sizeof b, -1, &d), 0);
  EXPECT_STREQ(b, "-00001    :      ** THOLD   **");
  // A data line of a generic target: write access, low byte.
  TraceFrame w{};
  w.word[kTfAddress] = 0x1000;
  w.word[kTfDataValid] = 1;
  w.word[kTfData] = 0xABCD;
  // Here only the low byte CD of 0xABCD is listed. The level of 255 leaves its column blank,
  // whereas the level of 3 above was printed, and the probe byte 0xA5 comes out as the binary
  // digits 10100101.
  w.word[kTfDataWidth] = 2;
  w.word[kTfStatus] = 0x10 | 0x08 | 0x40;
  w.word[kTfDevice] = 20;
  w.word[kTfBusWidth] = 5;
  w.word[kTfLevel] = 255;
  reinterpret_cast<uint8_t*>(&w)[kTfProbeOffset] = 0xA5;
  ASSERT_EQ(trc_data_line_text(b, sizeof b, 2, &w), 0);
  EXPECT_STREQ(b, " 00002    : 001000    CD   IWA    EXECUTE  FLH           10100101");
  // Sizes below 15 and other views are refused.
  EXPECT_EQ(trc_format_line(kTraceViewInstr, b, 14, 1, &f), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  EXPECT_EQ(trc_format_line(kTraceViewData, b, sizeof b, 1, &f), -1);
  EXPECT_EQ(trc_data_line_text(b, 14, 1, &w), -1);
}

}  // namespace

namespace {

// Lists one frame and returns its lines. The width passed is 120 while the rows are 121 bytes
// apart, the extra byte being for the terminator; the two must change together or the second line
// is read from the wrong place. The count starts at -1, so a call that never sets it yields no
// lines. The frame is a copy, which lets a test list the same one repeatedly.
std::vector<std::string> frame_lines(int32_t view, int32_t number, TraceFrame f, int with_source = 0) {
  char slots[6][121];
  int count = -1;
  EXPECT_EQ(trc_frame_text(&slots[0][0], 120, 6, &count, view, number, &f, with_source), 0);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.emplace_back(slots[i]);
  return out;
}

// A text padded to the time-stamp column of model 336.
std::string padded(std::string s) {
  // A text longer than 44 characters would be cut here, not left alone, so the expected texts have
  // to stay within that length.
  s.resize(44, ' ');
  return s;
}

// Builds the smallest frame that model 336 accepts. The valid word must be 1, as the listing
// refuses the frame otherwise, and the kind is a single byte at its own offset, not one of the
// words.
TraceFrame frame336(uint32_t address, uint8_t kind) {
  TraceFrame f{};
  f.word[kT6Address] = address;
  f.word[kT6Valid] = 1;
  f.word[kT6Branch] = 0xFFFFFFFFu;
  reinterpret_cast<uint8_t*>(&f)[kT6KindOffset] = kind;
  return f;
}

TEST_F(TraceListing, Model336FramePrefixesWithTheExtendedBoard) {
  on(kDebugEmulator, 336, 1);
  trc_frame_text_reset();
  TraceFrame f = frame336(0x1234, 4);
  struct Case {
    // With the extended board the number takes ten characters. A negative one spends the first on
    // its sign, 0 leaves it blank, and a positive one fills it with a digit: 12 gives 0000000012.
    int32_t number;
    const char* line;
  } cases[] = {{0, " 000000000 :    001234  "}, {-5, "-000000005 :    001234  "}, {12, "0000000012 :    001234  "}};
  for (const Case& c : cases) EXPECT_EQ(frame_lines(kTraceViewData, c.number, f), std::vector<std::string>{c.line});
  on(kDebugEmulator, 336, 0);
  EXPECT_EQ(frame_lines(kTraceViewData, 7, f), std::vector<std::string>{"000007 :    001234  "});
  // An unnumbered frame keeps the six columns of the number as blanks, so the address does not
  // move.
  f.word[kT6Unnumbered] = 1;
  EXPECT_EQ(frame_lines(kTraceViewData, 7, f), std::vector<std::string>{"       :    001234  "});
}

TEST_F(TraceListing, Model336AddressLostFrameWithDataGivesTwoLines) {
  on(kDebugEmulator, 336, 0);
  trc_frame_text_reset();
  TraceFrame f = frame336(0x2000, 2);
  // A lost value of 1 puts the error on the first line, and the access follows on a second one
  // without a number. The time stamp stands on the access line, with 0 written out.
  f.word[kT6Lost] = 1;
  f.word[kT6Data] = 0x5A;
  f.word[kT6Access] = 1;
  const std::vector<std::string> lines = frame_lines(kTraceViewData, 3, f);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "000003 : *** Address Lost Error ***");
  EXPECT_EQ(lines[1], std::string(10, ' ') + padded(" write           5A at 002000") + "          0");
}

TEST_F(TraceListing, Model336EmptyLostAndBreakForms) {
  on(kDebugEmulator, 336, 0);
  trc_frame_text_reset();
  TraceFrame none = frame336(0x10, 0);
  EXPECT_EQ(frame_lines(kTraceViewData, 1, none), std::vector<std::string>{"000001 :   ----    "});
  TraceFrame lost = frame336(0x10, 2);
  // A lost value of 2 names the data instead of the address. The event adds a break line that
  // repeats the address, 000010.
  lost.word[kT6Lost] = 2;
  lost.word[kT6Event] = 2;
  EXPECT_EQ(frame_lines(kTraceViewData, 1, lost),
            (std::vector<std::string>{"000001 : *** Data Lost Error ***", "          ==== << Break at 000010 >> ====="}));
  TraceFrame invalid = frame336(0x10, 2);
  invalid.word[kT6Valid] = 0;
  char slot[40];
  int count = 0;
  // The invalid frame fails in the data view and in a view numbered 9 with the same error, and
  // reports no lines.
  for (int32_t view : {kTraceViewData, 9}) {
    err_clear();
    EXPECT_NE(trc_frame_text(slot, 39, 1, &count, view, 1, &invalid, 0), 0);
    EXPECT_EQ(err_number_at(0), kErrTraceFrame);
    EXPECT_EQ(count, 0);
  }
}

TEST_F(TraceListing, Model336TraceSwitchAndExtendedTimeStamp) {
  on(kDebugEmulator, 336, 0);
  trc_frame_text_reset();
  // The extension frame prints no stamp of its own: its 1000 is held back and joins the 234 of the
  // next frame, giving 1,234. The two frames must therefore be listed in this order with no reset
  // between them.
  TraceFrame ext = frame336(0x100, 1);
  ext.word[kT6ExtendedStamp] = 1;
  ext.word[kT6TimeStamp + 1] = 1000;
  EXPECT_EQ(frame_lines(kTraceViewInstr, 1, ext)[0], "000001 : ==== << Extended time stamp frame >> ====");
  TraceFrame on_frame = frame336(0x100, 1);
  on_frame.word[kT6TraceSwitch] = 3;
  on_frame.word[kT6HitKind] = 1;
  on_frame.word[kT6TimeStamp + 1] = 234;
  // The extension is added to the next frame's stamp.
  EXPECT_EQ(frame_lines(kTraceViewInstr, 2, on_frame)[0],
            "000002 : " + padded("   000100  == << Trace ON  code hit >> ==") + "      1,234");
}

TEST_F(TraceListing, MultiTracePrefixWithoutTheCapabilityBit) {
  on(kDebugEmulator, 328, 0, 1);
  TraceFrame f{};
  f.word[kTfDataValid] = 1;
  f.word[kTfStatus] = 0x30;
  char line[160];
  EXPECT_EQ(trc_multi_line_text(kTraceViewData, line, sizeof line, 20, &f), 0);
  // Only the first 12 characters are compared, which are the number and its bracketed part; the
  // frame columns after them are left open.
  EXPECT_EQ(std::string(line).substr(0, 12), " 00020(-4): ");
  err_clear();
  EXPECT_NE(trc_multi_line_text(kTraceViewInstr, line, sizeof line, 20, &f), 0);
  EXPECT_EQ(err_number_at(0), 6u);
  trc_multi_frame_label(line, sizeof line, 9);
  EXPECT_STREQ(line, "9(1) ");
}

TEST_F(TraceListing, MultiTraceLabelsWithTheCapabilityBit) {
  on(kDebugEmulator, 336, 0, 1);
  fake::target().fpga = 1;
  // The bit is set after on() has already bound the target, so the binding is repeated to take it
  // in.
  fake::bind();
  TraceState& s = trc_state();
  s.block_count = 4;
  s.current_block = 4;
  s.current_offset = 5;
  s.data_origin = 10;
  char label[48];
  // Frame 20 lies in block 2, not the current one: its position counts
  // from the second delay count, 0.
  trc_multi_frame_label(label, sizeof label, 20);
  EXPECT_STREQ(label, "20( 002: 0004) ");
  // Frame 50 lies in the current block, from its offset.
  trc_multi_frame_label(label, sizeof label, 50);
  EXPECT_STREQ(label, "50( 004: 0005) ");
  // Shifting by one block lowers the block number shown for frame 20 from 002 to 001 and leaves
  // its position of 0004 unchanged.
  s.shifted_block = 1;
  trc_multi_frame_label(label, sizeof label, 20);
  EXPECT_STREQ(label, "20( 001: 0004) ");
}

TEST_F(TraceListing, TimeBetweenTwoFrames) {
  on(kDebugSimulator, 0);
  fake::target().trace_status[kTrcValid] = 1;
  fake::target().trace_status[kTrcDataOrigin] = 1;
  fake::target().trace_status[kTrcDataLast] = 9;
  fake::target().frame_time = 4;
  char text[128];
  ASSERT_EQ(trc_time_between(0, 5, 3, text, sizeof text), 0);
  EXPECT_EQ(std::string(text).substr(0, 9), "5 to 3 : ");
  // The header keeps the caller's order, 5 to 3, but the three frames are read upwards, one at a
  // time.
  EXPECT_EQ(fake::calls("TrcRead("), "TrcRead(2,1); TrcRead(3,1); TrcRead(4,1)");
  EXPECT_EQ(std::string(text).find("(Tool-Hold mingles)"), std::string::npos);
  // Device 2 adds the remark about hold time to the text; the call before, with the device as the
  // reset left it, must not show it.
  fake::target().frame_device = 2;
  ASSERT_EQ(trc_time_between(0, 3, 4, text, sizeof text), 0);
  EXPECT_NE(std::string(text).find("(Tool-Hold mingles)"), std::string::npos);
  // Without any time counted only the header stays.
  fake::target().frame_time = 0;
  ASSERT_EQ(trc_time_between(0, 3, 4, text, sizeof text), 0);
  EXPECT_STREQ(text, "3 to 4 : ");
}

}  // namespace
