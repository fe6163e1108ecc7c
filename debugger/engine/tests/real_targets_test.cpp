// The engine on the simulator modules the build makes, where what a Part
// asks of the engine can only be checked against a real target.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/fake_target.h"
#include "tools/simrun/host.h"

namespace {

class RealTarget : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    fake::reset_engine();
    std::string error;
    ASSERT_TRUE(module_.load(std::string(M513_BIN_DIR) + "/" + GetParam() + ".so", error)) << error;
    WvdiWrapBind([this](size_t i) { return module_.entry(i); });
    ASSERT_EQ(dbg_open_target(DebInfoGetDebugType(), nullptr), 0);
    dbg_session_init();
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  }
  void TearDown() override {
    dbg_session_end();
    fake::reset_engine();
    module_.unload();
  }
  simrun::TargetModule module_;
};

// Every row of the register table that the target holds reads through the
// cache as the target reads it directly; TBR, which holds address bits
// 8-23, the cache keeps as the address.
TEST_P(RealTarget, EveryRegisterReadsThroughTheCacheAsTheTargetHoldsIt) {
  const struct {
    const char* name;
    uint32_t value;
  } setting[] = {{"A", 0x89ABCDEF}, {"USP", 0x0700}, {"SSP", 0x0800}, {"USB", 0x01}, {"SSB", 0x02},
                 {"DTB", 0x12},     {"ADB", 0x34},   {"DPR", 0x05},   {"PS", 0x2125}, {"IP", 0xFF1234},
                 {"RL0", 0x11223344}, {"RL1", 0x55667788}, {"RL2", 0x99AABBCC}, {"RL3", 0xDDEEFF00}};
  for (const auto& s : setting) ASSERT_EQ(reg_write(reg_id_of_name(s.name), s.value), 0) << s.name;
  int compared = 0;
  std::string names;
  for (int row = 0; row < kRegisterRowCount; ++row) {
    const RegisterRow& r = kRegisterRows[row];
    uint32_t direct = 0;
    if (CallWvdiRegRead(r.id, &direct) != 0) continue;
    reg_forget();
    uint32_t cached = 0;
    ASSERT_EQ(reg_read(r.id, &cached), 0) << r.name;
    uint32_t again = 0;
    ASSERT_EQ(reg_read_cached(r.id, &again), 0) << r.name;
    const uint32_t expected = r.id == 0x000D ? (direct << 8) & r.mask : direct & (r.mask >> r.shift);
    EXPECT_EQ(cached, expected) << r.name;
    names += std::string(r.name) + " ";
    EXPECT_EQ(again, cached) << r.name;
    ++compared;
  }
  EXPECT_GE(compared, 20) << names;
}

INSTANTIATE_TEST_SUITE_P(Simulators, RealTarget, ::testing::Values("Wv513f3", "Wd513s1"));

}  // namespace
