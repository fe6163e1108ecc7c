/*
 * Exercises the engine's break list by setting, disabling, re-applying and cancelling breaks
 * against a fake target. The tests compare what the list says (numbers, counts, reads by index)
 * with what reached the target, read from the fake's call log or from a break_answer hook that
 * sees the sent records. Failures are checked by return value and by the numbers on the error
 * stack, and changes by the strings a host callback collects. The engine, the fake and the
 * collected reports are global, so the fixture resets them for each test.
 */
#include "debugger/engine/breaks/break_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// Each report reads kind:action:number@address with the address in decimal, so "0:1:2@8192" is
// kind 0, action 1, number 2 at 0x2000.
std::vector<std::string> g_reports;
void record_report(const BreakRecord* r, int32_t kind, int32_t action, int32_t number) {
  g_reports.push_back(std::to_string(kind) + ":" + std::to_string(action) + ":" + std::to_string(number) + "@" +
                      std::to_string(r->address.address));
}
// Value-initialised, so break_changed is the one hook set; at namespace scope it outlives every
// test that installs its address.
constexpr HostServices kReporting = [] {
  HostServices h{};
  h.break_changed = record_report;
  return h;
}();

// Starts each test on debug type 1, model 0. A test for another target calls on() again, which
// discards the first session and its reports.
class BreakList : public ::testing::Test {
 protected:
  void SetUp() override { on(1, 0); }
  void TearDown() override { fake::reset_engine(); }

  // A fresh session on a target of the debug type and emulator model.
  static void on(int32_t debug_type, int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::bind();
    g_reports.clear();
    install_host_services(&kReporting);
  }
  static deb_addr at(uint32_t a) { return {a, 0, 0}; }
  // Only the address and a count of 1 are filled in, which is enough to name a listed break for a
  // cancel, disable or enable.
  static BreakRecord record(uint32_t a) {
    BreakRecord r{};
    r.address = at(a);
    r.count = 1;
    return r;
  }
  static int set_code(uint32_t a) {
    const deb_addr d = at(a);
    return brk_set_at(&d);
  }
  static int set_data(uint32_t a) {
    BreakRecord r = record(a);
    r.access = 2;
    return brk_set_data(&r);
  }
  // Looks among code breaks only and gives 0 where none is listed; data breaks have a number
  // series of their own.
  static int32_t number_of(uint32_t a) {
    const deb_addr d = at(a);
    return brk_number_at(&d);
  }
};

TEST_F(BreakList, CodeAndDataBreaksTakeTheirOwnLowestFreeNumbers) {
  ASSERT_EQ(set_code(0x1000), 0);
  ASSERT_EQ(set_code(0x2000), 0);
  EXPECT_EQ(number_of(0x1000), 1);
  EXPECT_EQ(number_of(0x2000), 2);
  BreakRecord first = record(0x1000);
  // The cancel frees number 1 while 0x2000 keeps 2, so 0x3000 gets 1 and not 3. The data break at
  // 0x4000 also gets 1, since the two series are independent.
  ASSERT_EQ(brk_cancel(&first), 0);
  ASSERT_EQ(set_code(0x3000), 0);
  EXPECT_EQ(number_of(0x3000), 1);
  ASSERT_EQ(set_data(0x4000), 0);
  const deb_addr d = at(0x4000);
  EXPECT_EQ(brk_data_number_at(&d), 1);
  EXPECT_EQ(brk_code_count(), 2);
  EXPECT_EQ(brk_data_count(), 1);
}

TEST_F(BreakList, ABreakWhereOneIsReplacesItInTheTargetFirst) {
  ASSERT_EQ(set_code(0x1000), 0);
  ASSERT_EQ(set_code(0x2000), 0);
  fake::target().log.clear();
  const deb_addr d = at(0x1000);
  ASSERT_EQ(brk_set_at_count(&d, 5), 0);
  // The old break must leave the target before the new one goes in. The number and the total of
  // two are unchanged, so this is a replacement and not a third entry.
  EXPECT_EQ(fake::calls(), "CancelSoft(0,001000,1); SetSoft(0,001000)");
  EXPECT_EQ(number_of(0x1000), 1);
  EXPECT_EQ(brk_code_count(), 2);
}

TEST_F(BreakList, EveryCountThatReachesTheTargetIsAtLeastOne) {
  std::vector<int32_t> counts;
  fake::target().break_answer = [&](const char*, const DebBreakRecord& r) {
    counts.push_back(r.pass_count);
    return 0;
  };
  const deb_addr a = at(0x1000), b = at(0x2000), c = at(0x3000);
  ASSERT_EQ(brk_set_at(&a), 0);
  ASSERT_EQ(brk_set_at_count(&b, 0), 0);
  ASSERT_EQ(brk_set_at_count(&c, 4), 0);
  // A plain set sends 1, an explicit 0 is raised to 1, and 4 goes through as given.
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 4}));
}

TEST_F(BreakList, ADataBreakWithoutACompareSendsNoValueCondition) {
  std::vector<DebBreakRecord> sent;
  fake::target().break_answer = [&](const char*, const DebBreakRecord& r) {
    sent.push_back(r);
    return 0;
  };
  BreakRecord plain = record(0x1000);
  plain.access = 2;
  plain.compare_mode = 3;
  plain.value = i64_from_uint(5);
  plain.mask = i64_from_uint(0xFF);
  ASSERT_EQ(brk_set_data(&plain), 0);
  BreakRecord compared = plain;
  compared.address = at(0x2000);
  compared.compare = 1;
  ASSERT_EQ(brk_set_data_ex(&compared), 0);
  ASSERT_EQ(sent.size(), 2u);
  // With compare left 0, the 5 and 0xFF in the record are dropped, yet the size code and access
  // are still sent. The second record differs in its address and compare flag, and its value and
  // mask arrive.
  EXPECT_EQ(sent[0].mask_low, 0u);
  EXPECT_EQ(sent[0].value_low, 0u);
  EXPECT_EQ(sent[0].size_code, 3);
  EXPECT_EQ(sent[0].access, 2);
  EXPECT_EQ(sent[1].mask_low, 0xFFu);
  EXPECT_EQ(sent[1].value_low, 5u);
}

TEST_F(BreakList, AMonitorHoldsSixteenCodeBreaksAndNoDataBreak) {
  on(2, 0);
  for (uint32_t i = 0; i < 16; ++i) ASSERT_EQ(set_code(0x1000 + 0x10 * i), 0) << i;
  EXPECT_EQ(set_code(0x2000), -1);
  EXPECT_EQ(err_number_at(0), 275u);
  EXPECT_EQ(brk_code_count(), 16);
  EXPECT_EQ(number_of(0x2000), 0);
  // Both refusals give 275, so without the clear the next check could be met by the number left
  // from the code break.
  err_clear();
  EXPECT_EQ(set_data(0x3000), -1);
  EXPECT_EQ(err_number_at(0), 275u);
  EXPECT_EQ(brk_data_count(), 0);
  EXPECT_EQ(fake::calls("SetData"), "");
}

TEST_F(BreakList, ADisabledBreakIsOutOfTheTargetAndItsCancelSendsNothing) {
  ASSERT_EQ(set_code(0x1000), 0);
  BreakRecord r = record(0x1000);
  fake::target().log.clear();
  ASSERT_EQ(brk_disable(&r), 0);
  EXPECT_EQ(fake::calls(), "CancelSoft(0,001000,1)");
  // A second disable succeeds without a target call, and so does the cancel, so the log still
  // holds its single entry. Once the break is gone, enable fails with error 1046 while disable
  // answers 4.
  ASSERT_EQ(brk_disable(&r), 0);
  ASSERT_EQ(brk_cancel(&r), 0);
  EXPECT_EQ(fake::calls(), "CancelSoft(0,001000,1)");
  EXPECT_EQ(brk_enable(&r), -1);
  EXPECT_EQ(err_number_at(0), 1046u);
  EXPECT_EQ(brk_disable(&r), 4);
}

TEST_F(BreakList, AReSetDropsTheBreaksTheTargetRefuses) {
  for (uint32_t a : {0x1000u, 0x2000u, 0x3000u}) ASSERT_EQ(set_code(a), 0);
  fake::target().log.clear();
  g_reports.clear();
  fake::target().break_answer = [](const char*, const DebBreakRecord& r) { return r.address.address == 0x2000 ? -1 : 0; };
  // One refusal makes the result non-zero but does not stop the loop: 0x3000 is still sent. The
  // refused break leaves the list and is reported with action 1, the same as a cancel.
  EXPECT_NE(brk_reapply_all(), 0);
  EXPECT_EQ(fake::calls("Set"), "SetSoft(0,001000); SetSoft(0,002000); SetSoft(0,003000)");
  EXPECT_EQ(brk_code_count(), 2);
  EXPECT_EQ(number_of(0x2000), 0);
  EXPECT_EQ(g_reports, (std::vector<std::string>{"0:1:2@8192"}));
  EXPECT_EQ(brk_list_changed(), 1);
}

TEST_F(BreakList, ReadsByIndexFollowTheAddressOrder) {
  ASSERT_EQ(set_data(0x1000), 0);
  ASSERT_EQ(set_code(0x2000), 0);
  ASSERT_EQ(set_code(0x0800), 0);
  BreakRecord r{};
  // The index counts code breaks alone, so the data break at 0x1000 is skipped between 0x0800 and
  // 0x2000. Numbers follow the order of setting instead: 0x2000 was set first and is number 1,
  // though its index is 1 and not 0.
  ASSERT_EQ(brk_get(0, &r), 0);
  EXPECT_EQ(r.address.address, 0x0800u);
  ASSERT_EQ(brk_get(1, &r), 0);
  EXPECT_EQ(r.address.address, 0x2000u);
  EXPECT_EQ(brk_get(2, &r), 4);
  ASSERT_EQ(brk_get_data(0, &r), 0);
  EXPECT_EQ(r.address.address, 0x1000u);
  EXPECT_EQ(brk_by_number(1, &r), 0);
  EXPECT_EQ(r.address.address, 0x2000u);
  EXPECT_EQ(brk_by_number(3, &r), 4);
}

TEST_F(BreakList, ChangesAreReportedForUserBreaksOnly) {
  ASSERT_EQ(set_code(0x1000), 0);
  BreakRecord r = record(0x1000);
  ASSERT_EQ(brk_disable(&r), 0);
  ASSERT_EQ(brk_enable(&r), 0);
  const deb_addr temp = at(0x1200);
  ASSERT_EQ(brk_set_temp(&temp), 0);
  ASSERT_EQ(brk_cancel(&r), 0);
  // Five changes give four reports: set is action 0, disable 3, enable 2 and cancel 1. The
  // temporary break at 0x1200 leaves none.
  EXPECT_EQ(g_reports, (std::vector<std::string>{"0:0:1@4096", "0:3:1@4096", "0:2:1@4096", "0:1:1@4096"}));
}

TEST_F(BreakList, ARunControlBreakThatSharesAUserBreaksAddressGivesItBack) {
  // The fast simulators keep one code break an instruction: the cancel of
  // the run-control break there must arm the user's break again.
  std::vector<int32_t> counts;
  fake::target().break_answer = [&](const char*, const DebBreakRecord& r) {
    counts.push_back(r.pass_count);
    return 0;
  };
  const deb_addr a = at(0x1000);
  ASSERT_EQ(brk_set_at_count(&a, 3), 0);
  ASSERT_EQ(brk_set_step_return(&a), 0);
  fake::target().log.clear();
  ASSERT_EQ(brk_cancel_step_return(), 0);
  EXPECT_EQ(fake::calls(), "CancelSoft(3,001000,1); CancelSoft(0,001000,1); SetSoft(0,001000)");
  // The break is armed again with its own count of 3, not the 1 of a plain set.
  EXPECT_EQ(counts.back(), 3);
}

TEST_F(BreakList, CancellingAllAlsoCancelsEveryListedBreak) {
  ASSERT_EQ(set_code(0x1000), 0);
  ASSERT_EQ(set_data(0x2000), 0);
  const deb_addr temp = at(0x3000);
  ASSERT_EQ(brk_set_temp(&temp), 0);
  fake::target().log.clear();
  EXPECT_EQ(brk_reset_all(), 0);
  // The temporary break goes first, then the listed ones singly, then the blanket cancels at
  // address 0. Those need a data cancel for each of the codes 1 to 3 and a software cancel with
  // code 4.
  EXPECT_EQ(fake::calls("Cancel"),
            "CancelSoft(1,003000,1); CancelSoft(0,001000,1); CancelData(0,002000,1); CancelData(0,000000,0,1); "
            "CancelData(0,000000,0,2); CancelData(0,000000,0,3); CancelSoft(0,000000,0,4)");
  EXPECT_EQ(brk_code_count(), 0);
  EXPECT_EQ(brk_data_count(), 0);
  ASSERT_EQ(set_code(0x1000), 0);
  EXPECT_EQ(number_of(0x1000), 1);
}

TEST_F(BreakList, EmulatorModelsCancelTheirDataBreaksInOneCall) {
  struct Case {
    int32_t model;
    const char* cancels;
  } cases[] = {
      {320, "CancelData(0,000000,0,0); CancelSoft(0,000000,0,4); CancelHard(0,000000,0,4)"},
      {328, "CancelData(0,000000,0,0); CancelSoft(0,000000,0,4); CancelHard(0,000000,0,4)"},
      {300, "CancelData(0,000000,0,1); CancelData(0,000000,0,2); CancelData(0,000000,0,3); "
            "CancelSoft(0,000000,0,4); CancelHard(0,000000,0,4)"},
  };
  for (const Case& c : cases) {
    on(0, c.model);
    ASSERT_EQ(set_code(0x1000), 0);
    EXPECT_EQ(fake::calls("Set"), "SetHard(0,001000)") << c.model;
    fake::target().log.clear();
    brk_reset_all();
    EXPECT_EQ(fake::calls("Cancel"), std::string("CancelHard(0,001000,1); ") + c.cancels) << c.model;
  }
}

TEST_F(BreakList, OnModel336HardwareBreaksAreEmulatorEvents) {
  on(0, 336);
  brk_set_soft_mode(0);
  ASSERT_EQ(set_code(0x1000), 0);
  ASSERT_EQ(set_code(0x2000), 0);
  EXPECT_EQ(fake::calls("Evt"), "EvtSet(1,001000); EvtSet(2,002000)");
  // The filter matches from the start of a call's name, so the EvtSet entries don't count here:
  // neither break went out as an ordinary set.
  EXPECT_EQ(fake::calls("Set"), "");
  brk_set_soft_mode(1);
  ASSERT_EQ(set_code(0x3000), 0);
  EXPECT_EQ(fake::calls("Set"), "SetSoft(0,003000)");
  EXPECT_EQ(brk_code_count(), 3);
  EXPECT_EQ(brk_soft_count(), 1);
  ASSERT_EQ(set_data(0x4000), 0);
  // Data events are numbered apart from code events, so this one is 1 although code events 1 and 2
  // are in use.
  EXPECT_EQ(fake::calls("EvtSetData"), "EvtSetData(1,004000)");
  // A run-control break takes its fixed event number and goes as a
  // hardware break.
  std::vector<uint16_t> numbers;
  fake::target().break_answer = [&](const char*, const DebBreakRecord& r) {
    numbers.push_back(r.number);
    return 0;
  };
  const deb_addr temp = at(0x5000);
  ASSERT_EQ(brk_set_temp(&temp), 0);
  EXPECT_EQ(numbers, (std::vector<uint16_t>{7}));
  deb_addr found{};
  ASSERT_EQ(brk_run_break_address(1, &found), 0);
  EXPECT_EQ(found.address, 0x5000u);
  BreakRecord r = record(0x1000);
  ASSERT_EQ(brk_cancel(&r), 0);
  EXPECT_EQ(fake::calls("EvtCancel"), "EvtCancel(1)");
  EXPECT_EQ(brk_set_run_control(&temp, 4), -1);
  EXPECT_EQ(err_number_at(0), 275u);
}

TEST_F(BreakList, OnModel336TheLimitsAreTheEventsAndTheSoftwareBreaks) {
  on(0, 336);
  // Each limit is lowered to one, so the second break of either sort is refused: software with
  // 275, an event with 295. A full software side does not block events, and the two accepted
  // breaks make the count 2.
  fake::target().soft_max = 1;
  fake::target().code_event_max = 1;
  ASSERT_EQ(set_code(0x1000), 0);
  EXPECT_EQ(set_code(0x2000), -1);
  EXPECT_EQ(err_number_at(0), 275u);
  err_clear();
  brk_set_soft_mode(0);
  ASSERT_EQ(set_code(0x3000), 0);
  EXPECT_EQ(set_code(0x4000), -1);
  EXPECT_EQ(err_number_at(0), 295u);
  EXPECT_EQ(brk_code_count(), 2);
}

}  // namespace

namespace {

TEST_F(BreakList, BreaksByNumberAndTheOperatingSystemsBreaks) {
  EXPECT_EQ(brk_set_at(nullptr), -1);
  EXPECT_EQ(err_number_at(0), 1046u);
  EXPECT_EQ(brk_code_count(), 0);
  err_clear();
  ASSERT_EQ(set_data(0x1000), 0);
  BreakRecord r{};
  EXPECT_EQ(brk_by_number(1, &r), 4);
  EXPECT_EQ(brk_data_by_number(1, &r), 0);
  // Without the real-time kernel there is no XBREAK to switch or read.
  EXPECT_EQ(xbrk_set(1, 2), -1);
  EXPECT_EQ(xbrk_enable(), -1);
  EXPECT_EQ(err_number_at(1), 22u);
  uint16_t a = 9, b = 9;
  EXPECT_EQ(xbrk_get(&a, &b), 4);
  // Both outputs are written as 0 although the call answers 4. The sum is taken in int and neither
  // term is negative, so 0 means both are 0.
  EXPECT_EQ(a + b, 0);
  EXPECT_EQ(xbrk_get(nullptr, &b), -1);
  brk_set_soft_mode(0);
  fake::target().break_answer = nullptr;
  brk_reset_session();
  // The session reset puts software mode back to 1 after the 0 set above, and empties the list.
  EXPECT_EQ(brk_get_soft_mode(), 1);
  EXPECT_EQ(brk_data_count(), 0);
}

}  // namespace
