// Set-up numbers and lists as the pages edit them, and their exchange
// with the pages' edits.
#include "ide/manager/setup/num_value.h"

#include <gtest/gtest.h>

#include "ide/manager/setup/setup_exchange.h"

namespace {

TEST(NumValueTest, ParseInAddressModeAndRadixes) {
  // The address rows below rest on this 24-bit mask: FFFFFF just fits, and 1000000 is one too
  // many.
  ASSERT_EQ(ManSeriesAddressMask(), 0xFFFFFFu);
  struct Case {
    const char* text;
    int address_mode;
    int radix;
    int result;
    uint32_t value;
  };
  // A prefix in the text wins over the radix set: H'10 is 16 under radix 10, and B'101 is 5 under
  // radix 16. Refused rows expect 7, the starting value, so a failed parse must not touch the
  // number.
  const Case cases[] = {
      {"FFFFFF", 1, 16, 0, 0xFFFFFF}, {"1000000", 1, 16, -1, 7},     {"1000000", 0, 16, 0, 0x1000000},
      {"H'10", 0, 10, 0, 16},         {"10", 0, 10, 0, 10},         {"-1", 0, 16, -1, 7},
      {"0x1F", 0, -1, 0, 0x1F},       {"B'101", 0, 16, 0, 5},       {"", 0, 16, -1, 7},
      {"12G", 0, 16, -1, 7},
      // Beyond 32 bits: refused, not wrapped into the mask.
      {"1000000FF", 1, 16, -1, 7},    {"100000000", 0, 16, -1, 7},  {"FFFFFFFF", 0, 16, 0, 0xFFFFFFFF},
      {"D'4294967296", 0, 16, -1, 7}, {"D'4294967295", 0, 16, 0, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    NumValue n(7);
    n.SetAddressMode(c.address_mode);
    n.SetRadix(c.radix);
    EXPECT_EQ(n.Parse(c.text), c.result) << c.text;
    EXPECT_EQ(n.GetValue(), c.value) << c.text;
  }
  NumValue a(0x1234);
  a.SetAddressMode(1);
  // Address mode pads to six digits, the width of 24 bits; a plain number gets eight.
  EXPECT_EQ(a.Format(), "H'001234");
  NumValue plain(0x1234);
  EXPECT_EQ(plain.Format(), "H'00001234");
}

TEST(NumValueTest, RangeAndLists) {
  NumValue n(65);
  EXPECT_EQ(n.RangeTest(), 0);  // the test is off
  // Both limits belong to the range: 1 and 64 pass, 0 and 65 do not.
  n.range_test = 1, n.lower = 1, n.upper = 64;
  EXPECT_EQ(n.RangeTest(), -1);
  n.SetValue(64);
  EXPECT_EQ(n.RangeTest(), 0);
  n.SetValue(1);
  EXPECT_EQ(n.RangeTest(), 0);
  n.SetValue(0);
  EXPECT_EQ(n.RangeTest(), -1);

  NumValueList list;
  EXPECT_EQ(list.Parse("1,2,zz,4"), -1);
  // Reading stops at the first bad item. What came before it stays in the list, and the 4 behind
  // it is not read.
  EXPECT_EQ(list.values(), (std::vector<uint32_t>{1, 2}));
  // One comma at the end is allowed, an empty item in the middle is not. Without a prefix the
  // items are hexadecimal, so 10 becomes 0x10.
  EXPECT_EQ(list.Parse("10, 20,30,"), 0);
  EXPECT_EQ(list.values(), (std::vector<uint32_t>{0x10, 0x20, 0x30}));
  EXPECT_EQ(list.Format(), "H'00000010, H'00000020, H'00000030");
  EXPECT_EQ(list.Parse("1,,2"), -1);
}

TEST(NumValueTest, ExchangeShowsSavesAndRefusesWithTheFocus) {
  ManSetupControls controls;
  NumValue clock(8);
  clock.SetRadix(10);
  clock.range_test = 1, clock.lower = 1, clock.upper = 64;
  NumValueList list;
  list.values() = {1, 2};
  std::string path = "/tmp/a b.bat";
  {
    // The second argument gives the direction: false fills the controls from the values, true
    // reads them back and checks them.
    ManSetupExchange show(controls, false);
    ManDDXSetupRangedNumber(show, 10, clock);
    ManDDXSetupField(show, 11, list);
    ManDDXSetupText(show, 12, path, 0);
    EXPECT_FALSE(show.failed());
  }
  EXPECT_EQ(controls.text[10], "D'8");
  EXPECT_EQ(controls.text[11], "H'00000001, H'00000002");
  EXPECT_EQ(controls.text[12], "/tmp/a b.bat");

  struct Case {
    const char* clock;
    const char* list;
    const char* path;
    bool list_enabled;
    int focus;  // 0: accepted
  };
  // Each refused row has one bad field, whose control must get the focus. A blank list is refused
  // while its control is enabled, but passes when it is disabled.
  const Case cases[] = {
      {"64", "3", "p", true, 0},   {"65", "3", "p", true, 10}, {"0", "3", "p", true, 10},
      {"", "3", "p", true, 10},    {"1", "   ", "p", true, 11}, {"1", "   ", "p", false, 0},
      {"1", "1,x", "p", true, 11}, {"1", "3", "", true, 12},
  };
  for (const Case& c : cases) {
    controls.text = {{10, c.clock}, {11, c.list}, {12, c.path}};
    controls.disabled.clear();
    if (!c.list_enabled) controls.disabled.insert(11);
    // A fresh exchange per row, since the object holds the failure and its focus.
    ManSetupExchange save(controls, true);
    ManDDXSetupRangedNumber(save, 10, clock);
    ManDDXSetupField(save, 11, list);
    ManDDXSetupText(save, 12, path, 0);
    EXPECT_EQ(save.failed() ? save.result()->focus_control : 0, c.focus) << c.clock << "|" << c.list << "|" << c.path;
  }
  // An address only while its switch is on; a path cut at its limit.
  NumValue address;
  address.SetAddressMode(1);
  controls.text = {{20, "1000000"}, {21, std::string(3000, 'p')}};
  ManSetupExchange off(controls, true);
  // With the switch at 0 the text is not checked, so 1000000 passes although it is beyond the
  // mask. The same text with the switch at 1 is refused below.
  EXPECT_TRUE(ManDDXSetupNumberIf(off, 20, address, 0));
  EXPECT_TRUE(ManDDXSetupText(off, 21, path, 1));
  EXPECT_EQ(path.size(), 2048u);
  ManSetupExchange on(controls, true);
  EXPECT_FALSE(ManDDXSetupNumberIf(on, 20, address, 1));
  EXPECT_EQ(on.result()->focus_control, 20);
}

}  // namespace
