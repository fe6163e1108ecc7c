// The RAM checker's channels.
#include "targets/wv513f3/tests/module_fixture.h"

namespace {

// The module outlives each test, so channels set by one would still be set in the next;
// initializing before each test frees them.
class RamCheck : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(call("WvdiRamChkInitialize"), 0);
  }
  // Returns -1 for a channel out of range and also for one in range that has no address set.
  int32_t get(int32_t channel, deb_addr& a, int32_t& width) {
    return static_cast<int32_t>(call("WvdiRamChkGetAddr", {static_cast<uint64_t>(channel), ptr(&a), ptr(&width)}));
  }
  int32_t set(int32_t channel, const deb_addr& a, int32_t width) {
    return static_cast<int32_t>(
        call("WvdiRamChkSetAddr", {static_cast<uint64_t>(channel), ptr(&a), static_cast<uint64_t>(width)}));
  }
};

// The export named for the maximum answers 16, the number of channels, so 15 is the last valid
// index. Channel 16 gets -1 from both calls, without an entry on the error stack.
TEST_F(RamCheck, LastChannelIsFifteen) {
  EXPECT_EQ(call("WvdiRamChkGetMaxChannel"), 16);
  deb_addr a{0x00ABCD, 1, 2};
  EXPECT_EQ(set(15, a, 2), 0);
  deb_addr got{};
  int32_t width = 0;
  EXPECT_EQ(get(15, got, width), 0);
  EXPECT_EQ(got.address, 0x00ABCDu);
  EXPECT_EQ(got.bit_offset, 2);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(set(16, a, 2), -1);
  EXPECT_EQ(get(16, got, width), -1);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(RamCheck, NegativeChannelsAreRefused) {
  deb_addr a{1, 0, 0};
  EXPECT_EQ(set(-1, a, 1), -1);
  int32_t width = 0;
  EXPECT_EQ(get(-1, a, width), -1);
  EXPECT_EQ(call("WvdiRamChkCancelAddr", {static_cast<uint64_t>(-1)}), -1);
  EXPECT_EQ(call("WvdiRamChkCancelAddr", {16}), -1);
}

// Cancelling channel 3 must leave its neighbour 4 set, while initializing frees all sixteen at
// once.
TEST_F(RamCheck, InitializeAndCancelFreeChannels) {
  deb_addr a{0x10, 0, 0};
  for (int c = 0; c < 16; ++c) ASSERT_EQ(set(c, a, 1), 0);
  EXPECT_EQ(call("WvdiRamChkCancelAddr", {3}), 0);
  deb_addr got{};
  int32_t width = 0;
  EXPECT_EQ(get(3, got, width), -1);
  EXPECT_EQ(get(4, got, width), 0);
  EXPECT_EQ(call("WvdiRamChkInitialize"), 0);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(get(c, got, width), -1) << c;
}

// GetData fails with -1 but still writes 0 to its output; the 5 put there beforehand proves the
// write. Enabling the checker changes neither result.
TEST_F(RamCheck, NoDataEnabledOrNot) {
  int32_t data = 5;
  EXPECT_EQ(call("WvdiRamChkGetData", {0, ptr(&data)}), -1);
  EXPECT_EQ(data, 0);
  EXPECT_EQ(call("WvdiRamChkEnable"), 0);
  data = 5;
  EXPECT_EQ(call("WvdiRamChkGetData", {0, ptr(&data)}), -1);
  EXPECT_EQ(data, 0);
  EXPECT_EQ(call("WvdiRamChkSetInterval", {100}), 0);
  EXPECT_EQ(call("WvdiRamChkCallBack", {0x1234}), 0);
  EXPECT_EQ(call("WvdiRamChkDisable"), 0);
  EXPECT_EQ(errors(), "[]");
}

}  // namespace
