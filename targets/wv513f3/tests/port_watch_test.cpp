// The port watch tables: one entry an address, 4096 a table.
#include <gtest/gtest.h>

#include "targets/wv513f3/tests/module_fixture.h"

namespace {

class PortWatch : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    call("WvdiInitClose");
    ASSERT_EQ(call("WvdiInitialize"), 0);
    ASSERT_EQ(call("WvdiInitOpen"), 0);
    map_bank_zero();
  }
  static void map_bank_zero() {
    const WvdiMapRecord r{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(call("WvdiMapSet", {ptr(&r)}), 0);
  }
  void TearDown() override { call("WvdiInitClose"); }
  static int64_t set(uint32_t address, int32_t kind) {
    const deb_addr a{address, 0, 0};
    return call("WvdiEnvSetPortAddr", {ptr(&a), static_cast<uint64_t>(kind), 0});
  }
};

TEST_F(PortWatch, ATableHolds4096AddressesAndTheSameAddressTakesOneEntry) {
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(set(0x1000 + i, 0), 0) << i;
  EXPECT_EQ(set(0x1000, 0), 0);  // already recorded
  EXPECT_EQ(errors(), "[]");
  EXPECT_EQ(set(0x3000, 0), -1);
  EXPECT_EQ(errors(), "[773]");
  simrun::clear_stand_in_results();
  // The other table has room of its own.
  EXPECT_EQ(set(0x3000, 1), 0);
  // A freed entry is taken again.
  const deb_addr a{0x1800, 0, 0};
  EXPECT_EQ(call("WvdiEnvClrPortAddr", {ptr(&a), 0, 0}), 0);
  EXPECT_EQ(set(0x3001, 0), 0);
  EXPECT_EQ(set(0x3002, 0), -1);
  simrun::clear_stand_in_results();
  // WvdiEnvInitPort and WvdiInitialize empty both tables.
  EXPECT_EQ(call("WvdiEnvInitPort"), 0);
  EXPECT_EQ(set(0x3002, 0), 0);
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(set(0x1000 + i, 1), 0) << i;
  EXPECT_EQ(call("WvdiInitialize"), 0);
  map_bank_zero();
  EXPECT_EQ(set(0x3003, 1), 0);
  EXPECT_EQ(errors(), "[]");
}

}  // namespace
