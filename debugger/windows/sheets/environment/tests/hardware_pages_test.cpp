// The emulation, chip, clock and parallel-port pages on each model: what
// they show, what OK sends, and that a value the target did not give is
// not sent back.
#include "debugger/engine/target/target_env.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using HardwarePages = SheetFixture;
using Emu = CSetupEnvEmuPage;
using Emu336 = CSetupEnvEmuEQ7098Page;
using Chip = CSetupEnvMcuPage;
using Clock = CSetupEnvClockPage;
using Port = CSetupEnvPortPage;
using Result = ui::PropertySheet::Result;

// Names the setter calls to record in the log. It ends in a newline and is appended after the
// lines that script the read values.
inline constexpr char kEmulationLog[] =
    "log WvdiEnvSetVerify WvdiEnvSetTrigMode Wvdi16CPUSetICESpeed Wvdi16CPUSetClockExternalProbe "
    "WvdiEnvSetTimerScale\n";

// Every model starts with verify and trigger read as on, and the test turns off what the page
// shows. Model 320 then sends verify alone, 328 adds the trigger mode, and 300 sends the older
// speed, sampling and timer settings instead.
TEST_F(HardwarePages, EmulationPageGroupsAndSendsByModel) {
  struct Case {
    int32_t model;
    bool trigger, older;
    std::vector<std::string> sent;
  } cases[] = {
      {320, false, false, {"WvdiEnvSetVerify(0)"}},
      {328, true, false, {"WvdiEnvSetVerify(0)", "WvdiEnvSetTrigMode(0)"}},
      {300, false, true,
       {"WvdiEnvSetVerify(0)", "Wvdi16CPUSetICESpeed(4)", "Wvdi16CPUSetClockExternalProbe(2)",
        "WvdiEnvSetTimerScale(1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ASSERT_EQ(start_scripted(c.model, "",
                             std::string("WvdiEnvReadVerify 0 0=1\nWvdiEnvReadTrigMode 0 0=1\n") + kEmulationLog),
              0);
    fresh_log();
    auto s = open_on(35709);
    Emu& p = s->emulation;
    EXPECT_TRUE(checked(p, Emu::kVerifyOn));
    EXPECT_EQ(shown(p, Emu::kTriggerOn), c.trigger);
    for (int id : {Emu::kSpeedHigh, Emu::kSamplingMachine, Emu::kTimerUnit}) EXPECT_EQ(shown(p, id), c.older) << id;
    if (c.older) {
      EXPECT_EQ(p.timer_unit.entries(), (std::vector<std::string>{"1us", "100ns"}));
      // The choices map to the numbers expected in the calls: high speed is sent as 4,
      // falling-edge sampling as 2, and the timer entry 1, "100ns", as 1.
      choose(p, {Emu::kSpeedHigh, Emu::kSpeedNormal}, Emu::kSpeedHigh);
      choose(p, {Emu::kSamplingMachine, Emu::kSamplingRising, Emu::kSamplingFalling}, Emu::kSamplingFalling);
      p.timer_unit.Choose(1);
    }
    choose(p, {Emu::kVerifyOn, Emu::kVerifyOff}, Emu::kVerifyOff);
    if (c.trigger) choose(p, {Emu::kTriggerOn, Emu::kTriggerOff}, Emu::kTriggerOff);
    EXPECT_EQ(s->PressOk(), Result::kOk);
    const std::string log = take_log();
    std::vector<std::string> sent;
    // Calls are gathered name by name, so the comparison follows this list's order and not the
    // order in which they were sent.
    for (const char* name : {"WvdiEnvSetVerify", "WvdiEnvSetTrigMode", "Wvdi16CPUSetICESpeed",
                             "Wvdi16CPUSetClockExternalProbe", "WvdiEnvSetTimerScale"})
      for (const std::string& call : calls_of(log, name)) sent.push_back(call);
    EXPECT_EQ(sent, c.sent);
    // The next round starts a session on another model, so this one must end first.
    DebGetCore()->EndSession();
  }
}

// Speed 4 shows as high, and choosing normal sends 0. Verify was read as 1 and left alone, yet it
// is sent again as 1: on this page OK sends the values it holds, changed or not.
TEST_F(HardwarePages, EmulationPageSendsWhatWasChosen) {
  ASSERT_EQ(start_scripted(300, "", std::string("WvdiEnvReadVerify 0 0=1\nWvdi16CPUReadICESpeed 0 0=4\n") +
                                        kEmulationLog),
            0);
  fresh_log();
  auto s = open_on(35709);
  EXPECT_TRUE(checked(s->emulation, Emu::kSpeedHigh)) << "4 reads as high";
  choose(s->emulation, {Emu::kSpeedHigh, Emu::kSpeedNormal}, Emu::kSpeedNormal);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16CPUSetICESpeed"), std::vector<std::string>{"Wvdi16CPUSetICESpeed(0)"});
  EXPECT_EQ(calls_of(log, "WvdiEnvSetVerify"), std::vector<std::string>{"WvdiEnvSetVerify(1)"});
}

// A read that returns -1 leaves both buttons of its group unchecked, and OK then sends nothing for
// the group. Sending a default instead would overwrite a setting whose real value is unknown.
TEST_F(HardwarePages, AValueNotReadIsNotSent) {
  ASSERT_EQ(start_scripted(328, "",
                           "WvdiEnvReadVerify -1\nWvdiEnvReadWatchDog -1\nlog WvdiEnvSetVerify WvdiEnvEnableWatchDog "
                           "WvdiEnvDisableWatchDog\n"),
            0);
  fresh_log();
  auto s = open_on(35709);
  EXPECT_FALSE(checked(s->emulation, Emu::kVerifyOn));
  EXPECT_FALSE(checked(s->emulation, Emu::kVerifyOff));
  // Goes to the chip page as well, so the watchdog that could not be read is covered by the same
  // OK.
  ASSERT_TRUE(s->SetActivePage(s->PageIndexOf(35716)));
  EXPECT_EQ(s->PressOk(), Result::kOk);
  const std::string log = take_log();
  EXPECT_TRUE(calls_of(log, "WvdiEnvSetVerify").empty());
  EXPECT_TRUE(calls_of(log, "WvdiEnvEnableWatchDog").empty());
  EXPECT_TRUE(calls_of(log, "WvdiEnvDisableWatchDog").empty());
}

// On model 336 the same command leads to a page of its own. The clock control is not shown there,
// but its value 1 read from the target must still go back as 1.
TEST_F(HardwarePages, Emulation336WritesTheHiddenClockControlBack) {
  ASSERT_EQ(start_336("", "WvdiEnvReadVerify 0 0=1\nWvdi16EnvReadExtPin 0 0=1\nWvdi16EnvReadResource 0 0=1\n"
                          "Wvdi16EnvReadRunMode 0 0=0\nWvdiEnvReadWatchDog 0 0=0\n"
                          "log WvdiEnvSetVerify Wvdi16EnvSetExtPin Wvdi16EnvSetResource Wvdi16EnvSetRunMode "
                          "WvdiEnvEnableWatchDog WvdiEnvDisableWatchDog\n"),
            0);
  fresh_log();
  auto s = open_on(35709);
  ASSERT_EQ(s->PageIndexOf(35709), s->GetActiveIndex());
  Emu336& p = s->emulation_336;
  EXPECT_FALSE(shown(p, Emu336::kClockControl));
  EXPECT_TRUE(checked(p, Emu336::kVerifyOn));
  EXPECT_TRUE(checked(p, Emu336::kResourceStop));
  EXPECT_TRUE(checked(p, Emu336::kWatchdogOff));
  // Full trace was read as 0 and real time is sent as 1; stopping the resource was read as 1 and
  // keeping it is sent as 0. The watchdog stays off, which is sent as a call to disable it.
  choose(p, {Emu336::kModeFullTrace, Emu336::kModeRealtime}, Emu336::kModeRealtime);
  choose(p, {Emu336::kResourceStop, Emu336::kResourceKeep}, Emu336::kResourceKeep);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16EnvSetExtPin"), std::vector<std::string>{"Wvdi16EnvSetExtPin(1)"});
  EXPECT_EQ(calls_of(log, "Wvdi16EnvSetResource"), std::vector<std::string>{"Wvdi16EnvSetResource(0)"});
  EXPECT_EQ(calls_of(log, "Wvdi16EnvSetRunMode"), std::vector<std::string>{"Wvdi16EnvSetRunMode(1)"});
  EXPECT_EQ(calls_of(log, "WvdiEnvSetVerify"), std::vector<std::string>{"WvdiEnvSetVerify(1)"});
  EXPECT_EQ(calls_of(log, "WvdiEnvDisableWatchDog").size(), 1u);
}

// Both halves use the same script, so the difference comes from the model: 328 shows and sends the
// coverage memory mode, while 320 hides it and sends nothing for it. The run mode is sent only
// when changed, but the watchdog setting is sent even when it was not.
TEST_F(HardwarePages, ChipPageSendsCoverageMemoryOnlyOn328AndAModeOnlyWhenChanged) {
  // Coverage mode is given as the call's return value, while the run mode and watchdog calls
  // return 0 and give theirs through an output, written 0=value.
  const std::string script =
      "Wvdi16EnvReadRunMode 0 0=0\nWvdiEnvReadWatchDog 0 0=1\nWvdi16EnvReadCovMemMode 1\n"
      "log Wvdi16EnvSetCovMemMode Wvdi16EnvSetRunMode WvdiEnvEnableWatchDog\n";
  ASSERT_EQ(start_scripted(328, "", script), 0);
  fresh_log();
  auto s = open_on(35716);
  EXPECT_TRUE(shown(s->chip, Chip::kCoverageOn));
  EXPECT_TRUE(checked(s->chip, Chip::kCoverageOn));
  EXPECT_TRUE(checked(s->chip, Chip::kWatchdogOn));
  choose(s->chip, {Chip::kCoverageOn, Chip::kCoverageOff}, Chip::kCoverageOff);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16EnvSetCovMemMode"), std::vector<std::string>{"Wvdi16EnvSetCovMemMode(0)"});
  EXPECT_TRUE(calls_of(log, "Wvdi16EnvSetRunMode").empty()) << "the mode was not changed";
  EXPECT_EQ(calls_of(log, "WvdiEnvEnableWatchDog").size(), 1u);
  DebGetCore()->EndSession();

  ASSERT_EQ(start_scripted(320, "", script), 0);
  fresh_log();
  auto t = open_on(35716);
  EXPECT_FALSE(shown(t->chip, Chip::kCoverageOn));
  choose(t->chip, {Chip::kModeDebug, Chip::kModeNative}, Chip::kModeNative);
  EXPECT_EQ(t->PressOk(), Result::kOk);
  log = take_log();
  EXPECT_TRUE(calls_of(log, "Wvdi16EnvSetCovMemMode").empty());
  EXPECT_EQ(calls_of(log, "Wvdi16EnvSetRunMode"), std::vector<std::string>{"Wvdi16EnvSetRunMode(1)"});
}

// Frequency 0 stands for none stored, so the page proposes 66. The limit is tested from both
// sides: 265 is refused and the sheet stays open, then 264 is accepted in the same sheet, sent and
// stored.
TEST_F(HardwarePages, ClockPageOn336ProposesItsDefaultAndTakesUpTo264) {
  ASSERT_EQ(start_336("", "log Wvdi16EnvSetAutoWait\n"), 0);
  CEmuEnvironment& env = DebGetCore()->emulator_environment();
  env.SetFrequency(0);
  fresh_log();
  auto s = open_on(35744);
  EXPECT_EQ(s->clock.frequency.GetInt(), 66u) << "no stored frequency";
  s->clock.Controls().text[Clock::kFrequency] = "265";
  EXPECT_NE(s->PressOk(), Result::kOk);
  s->clock.Controls().text[Clock::kFrequency] = "264";
  EXPECT_EQ(s->PressOk(), Result::kOk);
  // Above eight times 25 MHz the wait is 7, the fourth of the table.
  EXPECT_EQ(calls_of(take_log(), "Wvdi16EnvSetAutoWait"), std::vector<std::string>{"Wvdi16EnvSetAutoWait(3)"});
  int stored = 0;
  ASSERT_EQ(env.GetFrequency(&stored), 0);
  EXPECT_EQ(stored, 264);

  // A second sheet shows that the stored 264 now takes the place of the proposal. Reset puts the
  // chip's default in the field, and Cancel keeps that from being stored.
  auto t = open_on(35744);
  EXPECT_EQ(t->clock.frequency.GetInt(), 264u) << "the stored frequency";
  t->clock.OnCommand(Clock::kReset);
  EXPECT_EQ(t->clock.frequency.GetInt(), static_cast<uint32_t>(DebGetCore()->mcu_info().default_frequency()));
  t->PressCancel();
}

// The sheet has no clock page on this model, so the page is built alone and the test calls
// OnInitDialog and OnKillActive in place of the sheet. Here 50 is proposed; 264, fine on model
// 336, is refused, and the limit 200 itself is accepted.
TEST_F(HardwarePages, ClockPageElsewhereRefusesAbove200) {
  ASSERT_EQ(start_scripted(328, ""), 0);
  EXPECT_LT(CSetupEnvSheet().PageIndexOf(35744), 0) << "the clock page is model 336's";
  DebGetCore()->emulator_environment().SetFrequency(0);
  CSetupEnvClockPage page;
  ASSERT_TRUE(page.OnInitDialog());
  EXPECT_EQ(page.frequency.GetInt(), 50u);
  page.Controls().text[Clock::kFrequency] = "264";
  EXPECT_FALSE(page.OnKillActive());
  page.Controls().text[Clock::kFrequency] = "200";
  EXPECT_TRUE(page.OnKillActive());
}

// The combo entry is the port number plus one, with NONE at 0. Port 5 has no entry, so NONE is
// selected and OK sends -1, with the state off and the load option 0.
TEST_F(HardwarePages, PortPageShowsNoneForAPortItHasNoEntryFor) {
  ASSERT_EQ(start_scripted(300, "", "WvdiPrlGetPort 5\nlog WvdiPrlSetPort\n"), 0);
  fresh_log();
  auto s = open_on(35723);
  Port& p = s->port;
  EXPECT_EQ(p.ports.entries(), (std::vector<std::string>{"NONE", "LPT1", "LPT2"}));
  EXPECT_EQ(p.ports.GetCurSel(), 0);
  EXPECT_TRUE(p.Controls().disabled.count(Port::kStateOn));
  EXPECT_TRUE(checked(p, Port::kStateOff));
  EXPECT_EQ(s->PressOk(), Result::kOk);
  EXPECT_EQ(calls_of(take_log(), "WvdiPrlSetPort"), std::vector<std::string>{"WvdiPrlSetPort(-1)"});
  EXPECT_EQ(load_option_get(), 0);
}

// Port 1 selects entry 2, LPT2. Going to NONE and then to entry 1 checks that the state buttons
// follow the selection; entry 1 is sent as port 0, and the state left on becomes load option 1.
TEST_F(HardwarePages, PortPageSendsTheChosenPortAndKeepsItsState) {
  ASSERT_EQ(start_scripted(300, "", "WvdiPrlGetPort 1\nlog WvdiPrlSetPort\n"), 0);
  fresh_log();
  auto s = open_on(35723);
  Port& p = s->port;
  EXPECT_EQ(p.ports.GetCurSel(), 2);
  EXPECT_FALSE(p.Controls().disabled.count(Port::kStateOn));
  // Choosing in the model does not call the page's handler, so OnSelChange is called by hand to
  // update the state buttons.
  p.ports.Choose(0);
  p.OnSelChange(Port::kPort);
  EXPECT_TRUE(p.Controls().disabled.count(Port::kStateOn)) << "no port, no state";
  p.ports.Choose(1);
  p.OnSelChange(Port::kPort);
  choose(p, {Port::kStateOn, Port::kStateOff}, Port::kStateOn);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  EXPECT_EQ(calls_of(take_log(), "WvdiPrlSetPort"), std::vector<std::string>{"WvdiPrlSetPort(0)"});
  EXPECT_EQ(load_option_get(), 1);
}

}  // namespace
