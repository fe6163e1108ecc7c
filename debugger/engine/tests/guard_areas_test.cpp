#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

GuardArea area(uint32_t start, uint32_t end, uint32_t access) { return {{start, 0, 0}, end, access}; }

class GuardAreas : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    guard_list_state() = GuardListState{};
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = 336;
    fake::bind();
  }
  void TearDown() override {
    guard_list_state() = GuardListState{};
    fake::reset_engine();
  }
  // Each area in list order as "number:start-end/access".
  static std::string listed() {
    std::string s;
    for (const GuardEntry& e : guard_list_state().entries) {
      char b[48];
      std::snprintf(b, sizeof b, "%s%u:%X-%X/%u", s.empty() ? "" : " ", e.number, e.area.start.address, e.area.end,
                    e.area.access);
      s += b;
    }
    return s;
  }
};

TEST_F(GuardAreas, NumbersSortingAndReplacing) {
  GuardArea a = area(0x2000, 0x20FF, 1), b = area(0x1000, 0x1FFF, 4);
  ASSERT_EQ(guard_set_area(&a), 0);
  ASSERT_EQ(guard_set_area(&b), 0);
  EXPECT_EQ(listed(), "1:1000-1FFF/4 0:2000-20FF/1");
  EXPECT_TRUE(break_list_state().changed);
  // The lowest free number goes to the next area.
  ASSERT_EQ(guard_cancel_area(&a), 0);
  GuardArea c = area(0x1000, 0x17FF, 2);
  ASSERT_EQ(guard_set_area(&c), 0);
  // Same start, another end: two areas, the newer in front.
  EXPECT_EQ(listed(), "0:1000-17FF/2 1:1000-1FFF/4");
  // Same start and end, another access: the old one is cancelled first.
  fake::target().log.clear();
  GuardArea d = area(0x1000, 0x1FFF, 3);
  ASSERT_EQ(guard_set_area(&d), 0);
  EXPECT_EQ(listed(), "1:1000-1FFF/3 0:1000-17FF/2");
  EXPECT_EQ(fake::calls(), "CancelHard(6,001000,1); SetHard(6,001000)");
  GuardArea out{};
  ASSERT_EQ(guard_area_by_number(1, &out), 0);
  EXPECT_EQ(out.access, 3u);
  EXPECT_EQ(guard_area_by_number(7, &out), 4);
  EXPECT_EQ(guard_area_get(2, &out), 4);
}

TEST_F(GuardAreas, RefusalsLeaveTheListAsItWas) {
  GuardArea backwards = area(0x2000, 0x1FFF, 1);
  EXPECT_EQ(guard_set_area(&backwards), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  err_clear();
  EXPECT_EQ(guard_cancel_area(nullptr), -1);
  EXPECT_EQ(err_number_at(0), 1046u);
  err_clear();
  GuardArea a = area(0x1000, 0x1FFF, 1);
  EXPECT_EQ(guard_cancel_area(&a), 4);
  EXPECT_EQ(err_count(), 0);
  fake::target().break_answer = [](const char*, const DebBreakRecord&) { return -1; };
  EXPECT_EQ(guard_set_area(&a), -1);
  EXPECT_EQ(guard_area_count(), 0);
  fake::target().break_answer = nullptr;
  ASSERT_EQ(guard_set_area(&a), 0);
  EXPECT_EQ(guard_reset(), 0);
  EXPECT_EQ(guard_area_count(), 0);
  EXPECT_EQ(fake::calls("CancelHard"), "CancelHard(6,000000,0,0)");
  // An empty list sends nothing.
  fake::target().log.clear();
  EXPECT_EQ(guard_reset(), 0);
  EXPECT_EQ(fake::calls(), "");
}

TEST_F(GuardAreas, Text) {
  struct Case {
    uint32_t access;
    size_t size;
    const char* text;
  };
  const Case cases[] = {
      {4, 64, "001000 .. 001FFF code           "},
      {4, 20, "001000 .. 001FFF co"},
      {7, 64, "001000 .. 001FFF code read write"},
      {0, 64, "001000 .. 001FFF undefined      "},
      {12, 64, "001000 .. 001FFF code           "},
  };
  for (const Case& c : cases) {
    const GuardArea a = area(0x1000, 0x1FFF, c.access);
    char b[64];
    EXPECT_EQ(guard_area_text(&a, b, c.size), 0);
    EXPECT_STREQ(b, c.text) << c.access;
  }
}

}  // namespace
