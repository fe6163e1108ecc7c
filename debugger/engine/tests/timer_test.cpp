/*
 * Checks how timer readings become text, from the bare time format up to the full lines of the
 * timer display. The format functions get scale and target kind as arguments and need no target.
 * The line functions take a WvdiTimerRecord and depend on the fake target's kind, model, scale and
 * run mode, so TimerLines::on() picks a target first. A line that fails gives a negative count and
 * leaves its reason in the error list, which the line() helper turns into "error N".
 */
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/timer/timer_texts.h"

namespace {

i64_value units(uint64_t v) { return i64_make(static_cast<int32_t>(v >> 32), static_cast<uint32_t>(v)); }

// A count of 0 or less is shown with its number, so that a refused format cannot pass for a text.
std::string formatted(uint64_t t, int32_t scale, int emulator) {
  char buf[64] = "unchanged";
  const int n = timer_time_format_at(units(t), scale, emulator, buf, sizeof buf);
  return n > 0 ? std::string(buf) : std::string("(nothing: ") + std::to_string(n).append(")");
}

// The emulator form ends in nanoseconds and the other in tenths of a microsecond, which are cut
// and not rounded: 12'345'678'987 ns ends in 678us987ns or in 678.9us. The limit of 9999 seconds
// reads 2h46m39s, since 7200 + 2760 + 39 = 9999.
TEST(TimerFormat, TimesOnEveryScaleAndTarget) {
  struct Case {
    uint64_t t;
    int32_t scale;
    int emulator;
    const char* text;
  };
  const Case cases[] = {
      {12'345'678, kTimerScale1us, 1, "0h00m12s345ms678us000ns"},
      {12'345'678, kTimerScale1us, 0, "0h00m12s345ms678.0us"},
      {123'456'789, kTimerScale100ns, 1, "0h00m12s345ms678us009ns"},
      {123'456'789, kTimerScale100ns, 0, "0h00m12s345ms678.9us"},
      {12'345'678'987, kTimerScale1ns, 1, "0h00m12s345ms678us987ns"},
      {12'345'678'987, kTimerScale1ns, 0, "0h00m12s345ms678.9us"},
      {3'723'456, kTimerScale1ms, 1, "1h02m03s456ms000us000ns"},
      {0, kTimerScale1us, 0, "0h00m00s000ms000.0us"},
      // Past 9999 seconds every scale shows 9999 seconds and the largest
      // rest of its unit.
      {10'000'000'000ull, kTimerScale1us, 1, "2h46m39s999ms999us000ns"},
      {0xFFFFFFFFFFFFFFFFull, kTimerScale1ns, 1, "2h46m39s999ms999us999ns"},
      {100'000'000'000ull, kTimerScale100ns, 0, "2h46m39s999ms999.9us"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatted(c.t, c.scale, c.emulator), c.text) << c.t << " scale " << c.scale;
}

TEST(TimerFormat, SplitAndTooSmallBuffer) {
  uint32_t s = 0, rest = 0;
  // The same count is split on two scales. As nanoseconds it is exactly 10 seconds; as
  // microseconds it is 10000 seconds, one past the limit, so both parts go to their maximum.
  timer_split(units(10'000'000'000ull), kTimerScale1ns, &s, &rest);
  EXPECT_EQ(s, 10u);
  EXPECT_EQ(rest, 0u);
  timer_split(units(10'000'000'000ull), kTimerScale1us, &s, &rest);
  EXPECT_EQ(s, 9999u);
  EXPECT_EQ(rest, 999'999u);
  // "0h00m12s345ms678.0us" is 20 characters: a buffer of 20 cannot hold it.
  char buf[21];
  EXPECT_EQ(timer_time_format_at(units(12'345'678), kTimerScale1us, 0, buf, 20), 0);
  EXPECT_EQ(timer_time_format_at(units(12'345'678), kTimerScale1us, 0, buf, 21), 20);
}

TEST(TimerFormat, Counts48Bit) {
  char buf[24];
  EXPECT_EQ(timer_u48_text(0, 0, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "0");
  // The high part is cut to 16 bits.
  EXPECT_EQ(timer_u48_text(0xABCD0001, 0, buf, sizeof buf), 10);
  EXPECT_STREQ(buf, "4294967296");
  // Five digits need six bytes with the terminator. A return of 0 means a lack of room here, as a
  // count of zero prints "0" and returns 1.
  EXPECT_EQ(timer_u48_text(0, 12345, buf, 5), 0);
}

class TimerLines : public ::testing::Test {
 protected:
  void SetUp() override { on(kDebugSimulator, 0); }
  void TearDown() override { fake::reset_engine(); }
  // Resets the fake before choosing the target, so run mode, scale or a missing timer must be set
  // after this call.
  static void on(int32_t debug_type, int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::bind();
  }
  static WvdiTimerRecord record() {
    WvdiTimerRecord t{};
    // These words mark the kinds of reading that are present; with word 0 cleared the time line
    // fails with 273.
    t.word[0] = t.word[1] = t.word[2] = 1;
    t.word[5] = 12'345'678;              // time since initialisation
    t.word[8] = 1'000;                   // time of the last execution
    // The high word has a bit above its low 16 to show that it is dropped: 2 * 4294967296 + 5 =
    // 8589934597.
    t.word[10] = 0x10002, t.word[11] = 5;  // cycles since initialisation: 2^33 + 5
    t.word[14] = 100;                    // cycles of the last execution
    t.word[16] = 77, t.word[18] = 3;
    return t;
  }
  using Text = int (*)(int, const WvdiTimerRecord*, char*, size_t);
  static std::string line(Text text, int which, const WvdiTimerRecord& t, size_t size = 96) {
    char buf[96] = "unchanged";
    const int n = text(which, &t, buf, size);
    // The text is taken by the returned length, so a wrong count shows up as a wrong string.
    if (n >= 0) return std::string(buf, static_cast<size_t>(n));
    // Only the first entry of the error list is read, so a test has to clear the list between two
    // expected failures.
    return std::string("error ").append(std::to_string(err_number_at(0)));
  }
};

// Numbers are right-aligned so that the units of time, cycles and steps start in one column. That
// is after 40 characters with the 20-character time, and after 43 on model 336, whose time takes
// 23.
TEST_F(TimerLines, SimulatorAndEmulatorLayouts) {
  const WvdiTimerRecord t = record();
  EXPECT_EQ(line(timer_time_text, 0, t), "From Initialize:    0h00m12s345ms678.0us[Time]");
  EXPECT_EQ(line(timer_time_text, 1, t), "From Last Executed: 0h00m00s001ms000.0us[Time]");
  EXPECT_EQ(line(timer_cycle_text, 0, t), "From Initialize:              8589934597[Cycle]");
  EXPECT_EQ(line(timer_step_text, 1, t), "From Last Executed:                    3[Step]");
  on(kDebugEmulator, 336);
  EXPECT_EQ(line(timer_time_text, 0, t), "From Initialize:    0h00m12s345ms678us000ns[Time]");
  EXPECT_EQ(line(timer_cycle_text, 1, t), "From Last Executed:                     100[Cycle]");
  EXPECT_EQ(line(timer_step_text, 0, t), "From Initialize:                         77[Step]");
  // Another emulator model keeps the narrow layout.
  on(kDebugEmulator, 400);
  EXPECT_EQ(line(timer_step_text, 0, t), "From Initialize:                      77[Step]");
}

TEST_F(TimerLines, ZeroOverflowMissingKindAndCutting) {
  WvdiTimerRecord t = record();
  t.word[14] = 0;
  EXPECT_EQ(line(timer_cycle_text, 1, t), "From Last Executed:                    0[Cycle]");
  // Word 6 belongs to the time of the last execution. When it is set, the notice replaces the
  // whole line, label included.
  t.word[6] = 1;
  EXPECT_EQ(line(timer_time_text, 1, t), "** overflow **");
  t.word[0] = 0;
  EXPECT_EQ(line(timer_time_text, 0, t), "error 273");
  err_clear();
  // There is no reading 2, and asking for it gives the same error as a missing kind.
  EXPECT_EQ(line(timer_step_text, 2, t), "error 273");
  err_clear();
  // A line that does not fit is cut to the buffer's size - 1.
  EXPECT_EQ(line(timer_step_text, 0, t, 11), "From Initi");
}

// The upper end is the count + 17. The lower end is the count - 1 in run mode 2 and the count -
// 1281 in modes 0 and 1, but at least 1: 5000 gives 3719, while 1281 would give 0 and is raised to
// 1. A count of 0 stays 0 at both ends. Model 320 pads both numbers to three columns.
TEST_F(TimerLines, CycleRanges) {
  struct Case {
    uint32_t count;
    int32_t run_mode;
    int32_t model;
    const char* text;
  };
  const Case cases[] = {
      {100, 2, 0, "(99 - 117)"},  {1, 2, 0, "(1 - 18)"},       {0, 2, 0, "(0 - 0)"},
      {100, 0, 0, "(1 - 117)"},   {5000, 1, 0, "(3719 - 5017)"}, {1281, 0, 0, "(1 - 1298)"},
      {1282, 0, 0, "(1 - 1299)"}, {5, 2, 320, "(  4 -  22)"},
  };
  for (const Case& c : cases) {
    // Model 0 in the table stands for the simulator.
    on(c.model ? kDebugEmulator : kDebugSimulator, c.model);
    // The run mode is set after on(), whose reset would wipe it.
    fake::target().run_mode = c.run_mode;
    WvdiTimerRecord t = record();
    t.word[14] = c.count;
    EXPECT_EQ(line(timer_cycle_range_text, 1, t), c.text) << c.count << " mode " << c.run_mode;
  }
  WvdiTimerRecord t = record();
  // With word 12 set there is no range to give: the line is empty and its length 0, which is not
  // an error.
  t.word[12] = 1;
  EXPECT_EQ(line(timer_cycle_range_text, 1, t), "");
}

TEST_F(TimerLines, ScaleAndClearSetTheChangedFlag) {
  EXPECT_EQ(timer_changed(), 0);
  EXPECT_EQ(timer_scale_set(kTimerScale1ns), 0);
  EXPECT_EQ(timer_changed(), 1);
  int32_t scale = -1;
  EXPECT_EQ(timer_scale_get(&scale), 0);
  EXPECT_EQ(scale, kTimerScale1ns);
  // The time line follows the target's scale.
  const WvdiTimerRecord t = record();
  // The 12'345'678 that reads as 12 seconds at 1us is 12 ms 345.678 us at 1ns, and the last two
  // digits are cut.
  EXPECT_EQ(line(timer_time_text, 0, t), "From Initialize:    0h00m00s012ms345.6us[Time]");
  // Without this the flag raised by the change of scale would hide whether timer_clear() sets it.
  timer_changed_clear();
  EXPECT_EQ(timer_clear(), 0);
  EXPECT_EQ(timer_changed(), 1);
  char text[8];
  // Scale 3 is outside the three known ones and gets the text of 100ns.
  for (auto [s, name] : {std::pair{0, "1us"}, {1, "100ns"}, {2, "1ns"}, {3, "100ns"}}) {
    timer_scale_text(s, text, sizeof text);
    EXPECT_STREQ(text, name);
  }
  // A target without a timer clears without failing.
  timer_changed_clear();
  fake::target().no_timer = true;
  EXPECT_EQ(timer_clear(), 0);
  // Nothing was cleared, so the flag stays down although the call succeeded.
  EXPECT_EQ(timer_changed(), 0);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
