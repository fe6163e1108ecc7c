/*
 * Checks the engine's event table against the fake target. Tests set, cancel, number or print
 * events through the engine, then compare its event count, its error list and the calls the fake
 * has logged. The fixture resets the engine, picks debug type 0 and binds the fake before a test,
 * so counts and free numbers start from an empty table.
 */
#include "debugger/engine/breaks/events.h"

#include <gtest/gtest.h>

#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::target().debug_type = 0;
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  static EventRecord event(int32_t number, uint32_t address) {
    EventRecord e{};
    e.number = number;
    e.enabled = 1;
    e.has_address = 1;
    e.address = {address, 0, 0};
    return e;
  }
};

// The log shows a cancel of number 3 between the two sets, and the count stays at 1 because the
// number is reused.
TEST_F(Events, SettingAnEventTwiceReplacesIt) {
  const EventRecord e = event(3, 0x1000);
  ASSERT_EQ(evt_set(&e), 0);
  ASSERT_EQ(evt_set(&e), 0);
  EXPECT_EQ(fake::calls("Evt"), "EvtSet(3,001000); EvtCancel(3); EvtSet(3,001000)");
  EXPECT_EQ(evt_code_count(), 1);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(Events, CancellingAllZeroesTheCount) {
  for (int32_t n : {1, 2}) {
    const EventRecord e = event(n, 0x1000 * n);
    ASSERT_EQ(evt_set(&e), 0);
  }
  const int32_t both[2] = {1, 2};
  ASSERT_EQ(evt_cancel(2, both), 0);
  EXPECT_EQ(evt_code_count(), 1);
  ASSERT_EQ(evt_cancel(-1, nullptr), 0);
  EXPECT_EQ(evt_code_count(), 0);
  // A count of 0 also cancels every event; the count never drops below 0.
  const EventRecord e = event(1, 0x1000);
  ASSERT_EQ(evt_set(&e), 0);
  ASSERT_EQ(evt_cancel(0, nullptr), 0);
  EXPECT_EQ(evt_code_count(), 0);
  ASSERT_EQ(evt_cancel(0, nullptr), 0);
  EXPECT_EQ(evt_code_count(), 0);
}

// With 1 and 2 set the scan gives 3; with 1 to 4 set it gives 0, meaning no number is free, and no
// error is pushed.
TEST_F(Events, TheFirstFreeNumber) {
  for (int32_t n : {1, 2}) {
    const EventRecord e = event(n, 0x100);
    ASSERT_EQ(evt_set(&e), 0);
  }
  EXPECT_EQ(evt_scan_code(), 3);
  for (int32_t n : {3, 4}) {
    const EventRecord e = event(n, 0x100);
    ASSERT_EQ(evt_set(&e), 0);
  }
  EXPECT_EQ(evt_scan_code(), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(Events, TheModeMattersOnlyOnAnEmulator) {
  fake::target().debug_type = 1;
  fake::bind();
  EXPECT_EQ(evt_require_mode(2), 0);
  fake::target().debug_type = 0;
  fake::bind();
  EXPECT_EQ(evt_require_mode(2), -1);
  EXPECT_EQ(err_number_at(0), 1034u);
}

// The mark before the data is "!" when negated and a blank otherwise, so 0xFF prints as "!00FF" or
// " 00FF" and the columns keep their width.
TEST_F(Events, ListLines) {
  EventRecord e = event(2, 0x123456);
  e.has_data = 1;
  e.data = i64_from_uint(0xFF);
  e.data_negated = 1;
  e.has_access = 1;
  e.access = 5;
  char line[2049];
  evt_line_text(&e, line);
  EXPECT_EQ(std::string(line), "2   enable  CR    123456  ------ !00FF  ----  --  --     ");
  e.data_negated = 0;
  evt_line_text(&e, line);
  EXPECT_NE(std::string(line).find(" 00FF"), std::string::npos);
  char header[16];
  evt_list_header(header, sizeof header);
  EXPECT_STREQ(header, "no. en/dis  st");
}

}  // namespace
