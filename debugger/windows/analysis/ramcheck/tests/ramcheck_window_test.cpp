// The RAM-checker window's lines, drops and commands over a fake RAM
// checker.
#include <gtest/gtest.h>

#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/analysis/ramcheck/tests/ramcheck_fake.h"
#include "log_fixture.h"

namespace {

// The order of the members matters: the port takes the scratch directory's path and the document
// takes the port, so each is built after what it needs and destroyed before it.
struct Window {
  ramview_test::Scratch scratch;
  std::shared_ptr<FakeRamCheck> port = std::make_shared<FakeRamCheck>(scratch.dir());
  CRChkDoc doc{port};
  // Each call makes one draw and copies its lines. The tests of changed cells rely on this, since
  // a draw is compared with the one before it.
  std::vector<std::string> texts() {
    doc.Redraw();
    std::vector<std::string> out;
    for (const RamCheckLine& l : doc.lines()) out.push_back(l.text);
    return out;
  }
};

TEST(RamCheckWindow, ChannelLinesByTheirSize) {
  Window w;
  // Memory reads back the address's low bytes, then 5A A5.
  w.port->areas[0] = {0x001234, 0, "_b"};
  w.port->areas[1] = {0x00A5C3, 1, ""};
  w.port->areas[2] = {0x000100, 2, "_l"};
  const std::vector<std::string> t = w.texts();
  // Two heading lines, one for the byte, one for the word and two for the long channel make six.
  ASSERT_EQ(t.size(), 2u + 1u + 1u + 2u);
  EXPECT_EQ(t[0], "RAM Logging : enable");
  EXPECT_EQ(t[1], "address :F:E:D:C:B:A:9:8 :7:6:5:4:3:2:1:0 : value : symbol");
  // A byte channel leaves the upper eight bit columns blank. The byte at 0x1234 is the address's
  // low byte, 0x34, or 0011 0100.
  EXPECT_EQ(t[2], "001234 :                  0 0 1 1 0 1 0 0 : 34   : _b");
  EXPECT_EQ(t[3], "00A5C3 : 1 0 1 0 0 1 0 1  1 1 0 0 0 0 1 1 : A5C3");
  // A long channel: the word at the address with the symbol, then the
  // word after it.
  EXPECT_EQ(t[4], "000100 : 0 0 0 0 0 0 0 1  0 0 0 0 0 0 0 0 : 0100 : _l");
  // The bytes from 0x000100 are 00 01 5A A5 and are read low byte first, which gives the words
  // 0100 and A55A.
  EXPECT_EQ(t[5], "       : 1 0 1 0 0 1 0 1  0 1 0 1 1 0 1 0 :      A55A ");
  w.port->enabled = 0;
  EXPECT_EQ(w.texts()[0], "RAM Logging : disable");
}

TEST(RamCheckWindow, ChangedCellsAreMarkedOnTheNextDraw) {
  Window w;
  w.port->areas[0] = {0x001234, 1, ""};
  // The first draw has nothing to be compared with and sets the baseline for the second.
  w.texts();
  for (bool c : w.doc.lines()[2].changed) EXPECT_FALSE(c) << "a new layout marks nothing";
  w.port->areas[0] = {0x001236, 1, ""};
  w.texts();
  const RamCheckLine& l = w.doc.lines()[2];
  // 0x1234 -> 0x1236: the address's last digit, bit 1 and the value's last digit.
  std::vector<size_t> changed;
  for (size_t i = 0; i < l.changed.size(); ++i)
    if (l.changed[i]) changed.push_back(i);
  // The bits start at column 9, two columns apart, with an extra blank between the halves, so bit
  // 7 is at 26 and bit 1 at 38. The value starts at 44 and its last digit is at 47. 0x34 and 0x36
  // differ in bit 1 alone.
  EXPECT_EQ(changed, (std::vector<size_t>{5, 38, 47}));
}

TEST(RamCheckWindow, DropsFillTheFirstFreeChannel) {
  Window w;
  w.port->symbols["_flag"] = {0x2000, 1};
  w.port->symbols["_count"] = {0x2002, 2};
  // Blanks around the name are ignored, and 0 is the result of a drop that was dealt with.
  EXPECT_EQ(w.doc.DropText("  _flag "), 0);
  EXPECT_EQ(w.port->areas[0].size_code, 0) << "a one-byte variable: a byte channel";
  // The text is no known symbol here and is read as a hexadecimal address.
  EXPECT_EQ(w.doc.DropText("3000"), 0);
  EXPECT_EQ(w.port->areas[1].address, 0x3000u);
  EXPECT_EQ(w.port->areas[1].size_code, 1) << "an address: a word channel";
  EXPECT_EQ(w.doc.DropText("_flag"), 0);
  EXPECT_EQ(w.port->areas.size(), 2u) << "an address already logged keeps its channel";
  // Channels 2 to 15 get the addresses 0x4004 to 0x401E, all different, so the sixteen channels
  // are full and the next new address has no place.
  for (int c = 2; c < 16; ++c) w.port->areas[c] = {0x4000u + 2u * static_cast<uint32_t>(c), 1, ""};
  EXPECT_EQ(w.doc.DropText("5000"), -1);
  EXPECT_EQ(w.port->messages, std::vector<std::string>{"295"});
  // Blank text is no error even with the channels full: it asks for nothing.
  EXPECT_EQ(w.doc.DropText("   "), 0);
}

TEST(RamCheckWindow, CloseIsRefusedWhileLoggingAndTheLatestSamplesShow) {
  Window w;
  w.port->areas[0] = {0x001001, 0, ""};
  w.port->areas[1] = {0x002000, 1, ""};
  std::vector<bool> close_allowed;
  // The callback is recorded so that the test sees both the values and how often it is called:
  // once when the log starts and once when it stops.
  w.doc.on_close_allowed = [&](bool on) { close_allowed.push_back(on); };
  ASSERT_EQ(w.doc.StartLog(), 1);
  w.doc.WriteLogHeader();
  EXPECT_FALSE(w.doc.IsCommandEnabled(kCmdRamCheckClose));
  FakeRead r;
  r.blocks = {fake_block(false), fake_block(false)};
  w.port->reads.push_back(r);
  // The log takes the queued read with its two blocks here, and the draw that follows shows
  // sampled values in place of memory.
  w.doc.UpdateLog();
  const std::vector<std::string> t = w.texts();
  // Sample 15 of the last block; an odd address's byte comes second.
  ASSERT_EQ(t.size(), 4u);
  // Column 42 holds the colon ahead of the value, so the text compared is the colon, a blank and
  // the digits.
  EXPECT_EQ(t[2].substr(42, 4), ": 00");
  EXPECT_EQ(t[3].substr(42, 6), ": 010F");
  w.doc.StopLog();
  EXPECT_TRUE(w.doc.IsCommandEnabled(kCmdRamCheckClose));
  EXPECT_EQ(close_allowed, (std::vector<bool>{false, true}));
}

TEST(RamCheckWindow, UnusableRamCheckerClosesTheWindow) {
  Window w;
  w.port->usable = false;
  DebWindowUpdate u;
  u.event = kEventRamCheck;
  // The event makes the document look at the checker again, and finding it unusable it asks the
  // port once to close the window. StartLog still answers 1 afterwards, so that result does not
  // prove that a log is running.
  w.doc.Update(u);
  EXPECT_EQ(w.port->closed, 1);
  EXPECT_EQ(w.doc.StartLog(), 1) << "no log in this event mode, and the GO goes on";
}

}  // namespace
