/*
 * Drives the set-up wizard through its own calls: a CWizSheet is built over a WizardSetup record
 * and invented lists, its buttons are pressed, and the active page, the page fields and the record
 * are compared with what is expected. The sheet works on the caller's record, so results are read
 * straight from it. Record and lists must be filled before the sheet is constructed, because it
 * notes the target module held at that moment. Page numbers run from 0, the start page, so the
 * first Next arrives at page 1. Two further tests look at the interrupt and bus type dialogs by
 * themselves.
 */
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "ide/manager/setup/wizard/setup_dialogs.h"
#include "ide/manager/setup/wizard/wiz_sheet.h"
#include "ide/manager/setup/wizard/wizard_strings.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace setup_wizard {
namespace {

// Short names for the three capability flags, which decide whether the monitor loading, password
// and clock pages are visited.
constexpr unsigned M = kDebMonitorLoad, P = kDebPassword, C = kDebClock;

DebuggerEntry deb(int kind, std::string name, std::string device, int device_kind, unsigned flags,
                  uint32_t product = 0) {
  DebuggerEntry d;
  d.kind = kind;
  d.name = std::move(name);
  d.device = std::move(device);
  d.device_kind = device_kind;
  d.flags = flags;
  d.product_id = product;
  // Three rates for every entry, even one that is not serial; the device page reads them from a
  // matching RS entry.
  d.bauds = {"9600", "19200", "38400"};
  return d;
}

TargetEntry tgt(int kind, std::string name, std::string dll, std::vector<std::string> mcus = {"KQ51242"}) {
  return {kind, std::move(name), std::move(dll), std::move(mcus)};
}

WizardLists base_lists() {
  WizardLists l;
  // The kind page indexes these names with kind numbers 0 to 2, so their order has to follow the
  // kind constants.
  l.kind_names = {"Emulator", "Simulator", "ROM monitor"};
  return l;
}

// A simulator without a device and one simulator target; an emulator with
// a monitor program and a password, over LAN and USB, two emulator targets;
// a monitor with a password, one monitor target.
WizardLists suite_lists(unsigned emulator_flags) {
  // The number of targets matters as much as the entries: one simulator and one monitor target let
  // the type page be skipped, two emulator targets force it to be shown. The two product ids
  // differ so that a test can tell which device was resolved.
  WizardLists l = base_lists();
  l.debuggers = {deb(kKindSimulator, "Wv513f3", "", 0, 0),
                 deb(kKindEmulator, "EQ7041", "LAN", kDeviceLan, emulator_flags, 0x100),
                 deb(kKindEmulator, "EQ7041", "USB", kDeviceUsb, emulator_flags, 0x200),
                 deb(kKindMonitor, "Wd513r1", "RS", kDeviceRs, P)};
  l.targets = {tgt(kKindSimulator, "Wv513f3", "Wv513f3.dll"), tgt(kKindEmulator, "EQ7041", "Wd513e2.dll"),
               tgt(kKindEmulator, "EQ7041-E4", "Wd513e4.dll"), tgt(kKindMonitor, "Wd513r1", "Wd513r1.dll")};
  return l;
}

// One walk through the wizard: for each letter of steps, pages holds the index expected after that
// press, so both have the same length.
struct Journey {
  const char* name;
  int kind;
  unsigned emulator_flags;
  const char* steps;  // N: Next, B: Back
  std::vector<int> pages;
};

TEST(WizSheet, NextAndBackSkipTheDebuggersPages) {
  // The flags shape the path. With M and P but no C, Next on device page 5 lands on 7, and two
  // Backs return through 5 to 4. With C alone, page 2 leads straight to 5 and Back returns to 2.
  const Journey journeys[] = {
      {"simulator without device", kKindSimulator, 0, "NNB", {1, 7, 1}},
      {"emulator M P C", kKindEmulator, M | P | C, "NNNNNN", {1, 2, 3, 4, 5, 6}},
      {"emulator M P without C", kKindEmulator, M | P, "NNNNNNBB", {1, 2, 3, 4, 5, 7, 5, 4}},
      {"emulator without M or P", kKindEmulator, C, "NNNB", {1, 2, 5, 2}},
      {"emulator P without M", kKindEmulator, P | C, "NNNNB", {1, 2, 3, 5, 3}},
      {"emulator M without P", kKindEmulator, M | C, "NNNB", {1, 2, 4, 2}},
      {"monitor with P and one target", kKindMonitor, 0, "NNB", {1, 3, 1}},
      {"simulator back from the batch pages", kKindSimulator, 0, "NNNNBBB", {1, 7, 8, 9, 8, 7, 1}},
  };
  for (const Journey& j : journeys) {
    SCOPED_TRACE(j.name);
    const WizardLists lists = suite_lists(j.emulator_flags);
    WizardSetup s;
    s.debug_type = j.kind;
    s.emulator_type = "EQ7041";
    // A LAN device page keeps Next disabled while the host is empty, so the emulator walks need
    // one.
    s.host = "10.0.0.5";
    s.device_kind = kDeviceLan;
    CWizSheet wiz(s, lists);
    ASSERT_TRUE(wiz.Open());
    std::vector<int> seen;
    for (const char* c = j.steps; *c; ++c) {
      if (*c == 'N') wiz.PressNext();
      else wiz.PressBack();
      seen.push_back(wiz.GetActiveIndex());
    }
    EXPECT_EQ(seen, j.pages);
  }
}

// Going from page 1 to 7 activates page 6 in passing. That page must be filled from the record on
// the way, otherwise handing its values over would replace the frequency of 20 with an unfilled
// one.
TEST(WizSheet, APagePassedOnTheWayIsMadeAndHandsItsValuesOver) {
  const WizardLists lists = suite_lists(0);
  WizardSetup s;
  s.debug_type = kKindSimulator;
  s.main_freq = 20;
  CWizSheet wiz(s, lists);
  wiz.Open();
  wiz.PressNext();
  wiz.PressNext();  // 1 -> 7 passes page 6
  ASSERT_EQ(wiz.GetActiveIndex(), kSBatchPage);
  EXPECT_TRUE(wiz.clock_.has_window());
  EXPECT_FALSE(wiz.ice_.has_window());
  EXPECT_FALSE(wiz.devmode_.has_window());
  // With a single simulator target the kind page's Next has already written module and type, so
  // the type page was not needed.
  EXPECT_EQ(s.target_dll, "Wv513f3.dll");
  EXPECT_EQ(s.emulator_type, "Wv513f3");
  // Choice 0 on the clock page stands for a non-zero clock_up_mode, hence the 1 expected below.
  wiz.clock_.choice = 0;
  wiz.ApplyPagesToSetup();
  EXPECT_EQ(s.clock_up_mode, 1);
  EXPECT_EQ(s.main_freq, 20);
}

TEST(WizSheet, FinishMarksTheSetUpChangedWhenTheModuleDiffersFromTheFiles) {
  const WizardLists lists = suite_lists(0);
  // The second name differs from the resolved module in letter case alone, which must not count as
  // a change.
  for (const char* held : {"Wd513e2.dll", "WV513F3.DLL"}) {
    SCOPED_TRACE(held);
    WizardSetup s;
    s.debug_type = kKindSimulator;
    s.main_freq = 8;
    s.target_dll = held;
    CWizSheet wiz(s, lists);
    wiz.Open();
    wiz.PressNext();
    // Because of this, the module before and after Finish is the same in both rounds; the first
    // round is marked changed through the module name the sheet kept at construction.
    wiz.PressNext();  // the Next step already names the simulator's module
    ASSERT_EQ(wiz.PressFinish(), ui::PropertySheet::Result::kOk);
    EXPECT_EQ(s.target_dll, "Wv513f3.dll");
    EXPECT_EQ(s.change_flag, std::string(held) == "Wd513e2.dll" ? 1 : 0);
  }
}

// Walks an emulator journey up to the device page.
struct EmulatorRun {
  // Member order matters: lists and s are declared before wiz, so both exist when the sheet is
  // constructed from them.
  WizardLists lists = suite_lists(M | P | C);
  WizardSetup s;
  CWizSheet wiz;
  // The comma expression fills s before the sheet's constructor reads it. Set in the constructor
  // body, the module would come too late to be noted as the one the file held. "Wd513e1.dll"
  // belongs to no target in the lists, so the type page keeps "EQ7041" and Finish finds a
  // different module.
  EmulatorRun() : wiz((s.main_freq = 8, s.debug_type = kKindEmulator, s.emulator_type = "EQ7041", s.device_kind = kDeviceLan,
                       s.host = "10.0.0.5", s.target_dll = "Wd513e1.dll", s), lists) {
    wiz.SetPending(kPendingAll);
    wiz.Open();
  }
  // Presses Next until the page is reached. The assertion ends the loop when a press is refused,
  // which would otherwise repeat for ever; it leaves this helper, not the calling test.
  void next_to(int page) {
    while (wiz.GetActiveIndex() < page) {
      const int was = wiz.GetActiveIndex();
      wiz.PressNext();
      ASSERT_NE(was, wiz.GetActiveIndex());
    }
  }
};

TEST(WizSheet, ADeviceChangedOnTheDevicePageMarksTheSetUpChanged) {
  EmulatorRun r;
  r.next_to(kDevModePage);
  EXPECT_EQ(r.s.change_flag, 0);
  ASSERT_EQ(r.wiz.devmode_.devices.size(), 2u);
  // The devices stand in list order, LAN at 0 and USB at 1. The record still says LAN when Next
  // compares the two, and that difference sets the flag.
  r.wiz.devmode_.ChooseDevice(1);  // USB
  r.wiz.PressNext();
  EXPECT_EQ(r.s.change_flag, 1);
}

TEST(WizSheet, FinishOnTheDevicePageResolvesForTheDeviceJustChosen) {
  EmulatorRun r;
  r.next_to(kDevModePage);
  r.wiz.devmode_.ChooseDevice(1);
  r.wiz.devmode_.usb = "ICE0";
  // Next clears the last pending step, the device, so Finish is enabled once Back has returned
  // here. The page is not refilled on the way back and still shows USB.
  r.wiz.PressNext();
  r.wiz.PressBack();
  ASSERT_EQ(r.wiz.GetActiveIndex(), kDevModePage);
  ASSERT_EQ(r.wiz.PressFinish(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(r.s.device_kind, kDeviceUsb);
  // 0x200 belongs to the USB entry; 0x100 would mean that the target was resolved before the
  // page's device reached the record.
  EXPECT_EQ(r.s.product_id, 0x200);
  EXPECT_EQ(r.s.target_dll, "Wd513e2.dll");
  EXPECT_EQ(r.s.change_flag, 1);
}

TEST(WizSheet, FinishOnTheMonitorLoadingPageTakesTheBoxAndResolves) {
  EmulatorRun r;
  r.next_to(kMonLoadPage);
  r.wiz.monload_.checked = false;
  // While the device page is pending a greyed Finish does nothing.
  EXPECT_FALSE(r.wiz.button(ui::kWizardFinishId)->enabled);
  EXPECT_EQ(r.wiz.PressFinish(), ui::PropertySheet::Result::kStay);
  // A set-up read whole has nothing pending.
  r.wiz.SetPending(0);
  // SetPending does not refresh the button by itself here, so the update is asked for before
  // Finish is pressed.
  r.wiz.UpdateFinishButton();
  ASSERT_EQ(r.wiz.PressFinish(), ui::PropertySheet::Result::kOk);
  // FinishFrom applies the device page and no other, so this call hands over the cleared box.
  r.wiz.ApplyPagesToSetup();
  EXPECT_EQ(r.s.target_dll, "Wd513e2.dll");
  EXPECT_EQ(r.s.change_flag, 1);
  EXPECT_EQ(r.s.monitor_load_condition, 0);
  EXPECT_EQ(r.s.product_id, 0x100);  // the LAN entry: the device page was never made
}

TEST(WizSheet, FinishFollowsThePendingSet) {
  EmulatorRun r;
  auto finish = [&] { return r.wiz.button(ui::kWizardFinishId)->enabled; };
  std::vector<bool> seen;
  // With M, P and C set no page is skipped, so each round after the first moves exactly one page
  // on.
  for (int page = kDebTypPage; page <= kSessionPage; ++page) {
    r.next_to(page);
    seen.push_back(finish());
  }
  // Pages 1 to 5 are pending until the device page's Next; 6 to 9 offer it.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, false, true, true, true, true}));
  EXPECT_EQ(r.wiz.pending(), 0u);
}

TEST(WizSheet, AReadSetUpStartsWithNothingPendingAndASimulatorNeedsNoDevice) {
  const WizardLists lists = suite_lists(0);
  WizardSetup s;
  s.debug_type = kKindSimulator;
  CWizSheet done(s, lists);
  // Zero pending bits enable Finish as soon as the kind page is shown.
  done.SetPending(0);
  done.Open();
  done.PressNext();
  EXPECT_TRUE(done.button(ui::kWizardFinishId)->enabled);

  CWizSheet sim(s, lists);
  // An undecided type still holds Finish back. With the device bit alone left, a simulator may
  // finish, while an emulator could not.
  sim.SetPending(kPendingDevice | kPendingIceType);
  sim.Open();
  sim.PressNext();
  EXPECT_FALSE(sim.button(ui::kWizardFinishId)->enabled);
  sim.SetPending(kPendingDevice);
  sim.UpdateFinishButton();
  EXPECT_TRUE(sim.button(ui::kWizardFinishId)->enabled);
}

TEST(WizSheet, FinishStandsBesideNextAndCancelWhereHelpStood) {
  const WizardLists lists = suite_lists(0);
  WizardSetup s;
  CWizSheet wiz(s, lists);
  // Both places are copied before Open, because opening the sheet moves Cancel and hides Help.
  const ui::Rect cancel = wiz.button(ui::kSheetCancelId)->rect, help = wiz.button(ui::kSheetHelpId)->rect;
  wiz.Open();
  EXPECT_FALSE(wiz.button(ui::kSheetHelpId)->shown);
  EXPECT_EQ(wiz.button(ui::kSheetCancelId)->rect.left, help.left);
  struct { const ui::SheetButton& b; } f{*wiz.button(ui::kWizardFinishId)};
  EXPECT_TRUE(f.b.shown);
  // The start page does not touch Finish, so it keeps the disabled state given when the sheet
  // opened.
  EXPECT_FALSE(f.b.enabled);
  EXPECT_EQ(f.b.rect.left, cancel.left);
  EXPECT_GT(f.b.rect.left, wiz.button(ui::kWizardNextId)->rect.right);
  EXPECT_FALSE(wiz.button(ui::kWizardBackId)->enabled);
}

TEST(WizSheet, EachTypeOffersItsOwnCores) {
  WizardLists l = base_lists();
  l.debuggers = {deb(kKindEmulator, "EQ7041*A", "LAN", kDeviceLan, C)};
  // The number after the star in the first chip is the core count: "KQ51242*4" gives four cores, 0
  // to 3. The third target repeats the second in another letter case, and the last has no star and
  // so no cores.
  l.targets = {tgt(kKindEmulator, "EQ7041*A", "Wd513e2.dll", {"KQ51242*4"}),
               tgt(kKindEmulator, "EQ7041*B", "Wd513e4.dll", {"KQ51242*2"}),
               tgt(kKindEmulator, "eq7041*b", "Wd513e4.dll", {"KQ51242*2"}),
               tgt(kKindEmulator, "EQ7041", "Wd513e1.dll")};
  WizardSetup s;
  s.debug_type = kKindEmulator;
  // No type is stored; the type page finds "EQ7041*A" through this module name.
  s.target_dll = "Wd513e2.dll";
  s.core_id = 3;
  CWizSheet wiz(s, l);
  wiz.Open();
  wiz.PressNext();
  wiz.PressNext();
  CWizIceTypPage& ice = wiz.ice_;
  ASSERT_EQ(wiz.GetActiveIndex(), kIceTypPage);
  ASSERT_EQ(ice.items.size(), 3u);  // the same name twice gives one line
  EXPECT_EQ(ice.T, "EQ7041*A");
  EXPECT_TRUE(ice.cores_shown);
  EXPECT_EQ(ice.core_count, 4);
  EXPECT_EQ(ice.core_label, "Debug core ID(0-3):");
  EXPECT_EQ(ice.core_selected, 3);
  ice.Select(1);
  EXPECT_EQ(ice.core_count, 2);
  EXPECT_EQ(ice.core_selected, 0);  // core 3 is beyond this type's two
  ice.Select(2);
  EXPECT_FALSE(ice.cores_shown);
  ice.Select(0);
  // Selecting a type loads the stored core 3 again, so the user's choice of 2 is made after
  // Select(0).
  ice.core_selected = 2;
  wiz.PressNext();
  EXPECT_EQ(s.core_id, 2);
  EXPECT_EQ(wiz.GetActiveIndex(), kDevModePage);
}

TEST(WizSheet, TheTypeListOfAKindWithoutTargetsDisablesNext) {
  WizardLists l = base_lists();
  l.debuggers = {deb(kKindEmulator, "EQ7041", "LAN", kDeviceLan, C)};
  l.targets = {tgt(kKindEmulator, "EQ7041", "Wd513e2.dll")};
  WizardSetup s;
  s.debug_type = kKindMonitor;  // not offered: the first offered kind is chosen
  CWizSheet wiz(s, l);
  wiz.Open();
  wiz.PressNext();
  EXPECT_EQ(wiz.debtyp_.K, kKindEmulator);
  // The page itself lists just the kinds that a target serves, so the unserved one is added by
  // hand to reach an empty type page.
  wiz.debtyp_.items.push_back({"ROM monitor", kKindMonitor});
  wiz.debtyp_.Select(1);
  wiz.PressNext();
  EXPECT_EQ(wiz.GetActiveIndex(), kIceTypPage);
  EXPECT_TRUE(wiz.ice_.items.empty());
  EXPECT_FALSE(wiz.button(ui::kWizardNextId)->enabled);
}

TEST(WizSheet, RefusedFieldsKeepThePageWithTheFocusInThem) {
  struct Case {
    const char* text;
    bool ok;
  };
  ui::TestAnswers answers;
  EmulatorRun r;
  r.next_to(kPasswordPage);
  // Hexadecimal unless a prefix says otherwise; every 32-bit value.
  for (const Case& c : {Case{"-1", false}, Case{"12G4", false}, Case{"", false}, Case{"D'12A", false},
                        Case{"1FFFFFFFF", false}, Case{"0xFFFFFFFF", true}, Case{"D'16", true},
                        Case{"1234ABCD", true}}) {
    SCOPED_TRACE(c.text);
    r.wiz.password_.text = c.text;
    r.wiz.PressNext();
    EXPECT_EQ(r.wiz.GetActiveIndex(), c.ok ? kMonLoadPage : kPasswordPage);
    if (!c.ok) {
      EXPECT_EQ(r.wiz.password_.TakeFocus(), kPasswordEdit);
    } else {
      r.wiz.PressBack();
    }
  }
  r.wiz.PressNext();
  EXPECT_EQ(static_cast<uint32_t>(r.s.password), 0x1234ABCDu);
  r.next_to(kClockPage);
  // Decimal unless a prefix says otherwise; 1 to 64 MHz.
  for (const Case& c : {Case{"0", false}, Case{"65", false}, Case{"x", false}, Case{"H'41", false},
                        Case{"H'40", true}, Case{"1", true}, Case{"64", true}}) {
    SCOPED_TRACE(c.text);
    r.wiz.clock_.freq_text = c.text;
    r.wiz.PressNext();
    EXPECT_EQ(r.wiz.GetActiveIndex(), c.ok ? kSBatchPage : kClockPage);
    if (c.ok) r.wiz.PressBack();
  }
  r.wiz.PressNext();
  EXPECT_EQ(r.s.main_freq, 64);
  // The page says nothing: it keeps the user where the value is wrong.
  EXPECT_TRUE(answers.messages().empty());
  // One character more than the 2048 a path may have.
  r.wiz.sbatch_.path = std::string(2049, 'a');
  EXPECT_EQ(r.wiz.PressFinish(), ui::PropertySheet::Result::kStay);
  EXPECT_EQ(r.wiz.sbatch_.TakeFocus(), kSBatchEdit);
}

TEST(WizSheet, TheDevicePageOffersWhatTheTypeHas) {
  struct Case {
    const char* name;
    int kind;
    int stored_device;
    std::vector<DebuggerEntry> debuggers;
    int device_kind;
    const char* device;
  };
  // The stored device counts when several are offered: USB is kept beside RS, but LAN, offered by
  // neither entry, falls back to RS. A single entry decides alone, whatever the record says.
  const Case cases[] = {
      {"a monitor starts from RS", kKindMonitor, kDeviceUsb,
       {deb(kKindMonitor, "R1", "RS", kDeviceRs, 0), deb(kKindMonitor, "R1", "USB", kDeviceUsb, 0)}, kDeviceRs,
       "RS"},
      {"only LAN turns RS into LAN", kKindEmulator, kDeviceRs, {deb(kKindEmulator, "E1", "LAN", kDeviceLan, 0)},
       kDeviceLan, "LAN"},
      {"one entry wins over the file", kKindEmulator, kDeviceLan, {deb(kKindEmulator, "E1", "USB", kDeviceUsb, 0)},
       kDeviceUsb, "USB"},
      {"stored USB kept when offered", kKindEmulator, kDeviceUsb,
       {deb(kKindEmulator, "E1", "RS", kDeviceRs, 0), deb(kKindEmulator, "E1", "USB", kDeviceUsb, 0)}, kDeviceUsb,
       "USB"},
      {"stored LAN not offered", kKindEmulator, kDeviceLan,
       {deb(kKindEmulator, "E1", "RS", kDeviceRs, 0), deb(kKindEmulator, "E1", "USB", kDeviceUsb, 0)}, kDeviceRs,
       "RS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardLists l = base_lists();
    l.debuggers = c.debuggers;
    l.targets = {tgt(c.kind, c.kind == kKindMonitor ? "R1" : "E1", "X.dll"), tgt(c.kind, "Z", "Z.dll")};
    WizardSetup s;
    s.debug_type = c.kind;
    s.emulator_type = c.kind == kKindMonitor ? "R1" : "E1";
    s.device_kind = c.stored_device;
    s.baud_rate = 9600;
    CWizSheet wiz(s, l, kDevModePage);
    // The sheet opens directly on the device page, so the type page has not filled its T; the
    // entries are matched by name against it.
    wiz.ice_.T = s.emulator_type;
    wiz.Open();
    EXPECT_EQ(wiz.devmode_.device_kind, c.device_kind);
    EXPECT_EQ(wiz.devmode_.device, c.device);
    if (c.device_kind == kDeviceRs) {
      EXPECT_EQ(wiz.devmode_.port, "COM1");
      // Serial adapters present on the machine may follow these four, so the rest of the list is
      // not compared.
      EXPECT_EQ(std::vector<std::string>(wiz.devmode_.ports.begin(), wiz.devmode_.ports.begin() + 4),
                (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4"}));
      EXPECT_EQ(wiz.devmode_.baud, "9600");
      EXPECT_EQ(wiz.devmode_.bauds.size(), 3u);
      EXPECT_TRUE(wiz.button(ui::kWizardNextId)->enabled);
    }
    EXPECT_EQ(wiz.devmode_.host_shown, c.device_kind == kDeviceLan);
    EXPECT_EQ(wiz.devmode_.details_shown, c.device_kind != kDeviceUsb);
  }
}

TEST(WizSheet, TheDevicePageEnablesNextOnlyWithItsDetails) {
  EmulatorRun r;
  r.next_to(kDevModePage);
  CWizDevModePage& d = r.wiz.devmode_;
  EXPECT_EQ(d.device_kind, kDeviceLan);
  EXPECT_TRUE(r.wiz.button(ui::kWizardNextId)->enabled);
  // Clearing the host changes just the field; FieldsChanged makes the page judge Next again. USB
  // then needs nothing but the device itself.
  d.host.clear();
  d.FieldsChanged();
  EXPECT_FALSE(r.wiz.button(ui::kWizardNextId)->enabled);
  d.ChooseDevice(1);
  EXPECT_TRUE(r.wiz.button(ui::kWizardNextId)->enabled);
}

TEST(WizSheet, SessionItemsChosenOrAllWriteTheFlags) {
  const WizardLists lists = suite_lists(0);
  WizardSetup s;
  // One cleared item is enough for the page to start with choice 1, the chosen items, instead of
  // all.
  for (int i = 0; i < kSessionItems; ++i) s.session_flags[i] = i == 1 ? 0 : 1;
  CWizSheet wiz(s, lists, kSessionPage);
  wiz.Open();
  EXPECT_EQ(wiz.session_.choice, 1);
  std::array<int, kSessionItems> shown{};
  CWizSessionPage::run_dialog = [&](std::array<int, kSessionItems>& f) {
    shown = f;
    f.fill(1);
    return true;
  };
  wiz.session_.Choose();
  // This dialog clears its array and then reports a cancel, so the zeros must not reach the page.
  CWizSessionPage::run_dialog = [](std::array<int, kSessionItems>& f) { return f.fill(0), false; };
  wiz.session_.Choose();  // cancelled: nothing changes
  // run_dialog is static and outlives the sheet; left set, it would serve later tests too.
  CWizSessionPage::run_dialog = nullptr;
  wiz.ApplyPagesToSetup();
  EXPECT_EQ(shown[1], 0);
  for (int i = 0; i < kSessionItems; ++i) EXPECT_EQ(s.session_flags[i], 1) << i;
  EXPECT_EQ(s.session_flags[kSessionItems], 0) << "Color is not the wizard's";
}

TEST(SetupDialogs, IcrLinesAndBusTypes) {
  CSetupIcrDialog icr;
  icr.vector_index = 0;
  icr.first_vector = 11;
  icr.icr_count = 32;
  EXPECT_EQ(icr.Label(), "Vector11:");
  const auto lines = icr.Lines();
  // "None" stands before the 32 registers, which makes 33 lines ending in Icr31.
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines.front(), "None");
  EXPECT_EQ(lines.back(), "Icr31");
  EXPECT_EQ(icr.InitialLine(), 0);
  CSetupBusTypeDialog bus;
  // Bits 0 and 1 are set, so the first two types are expected to be offered and the next two not.
  bus.offered = 0x3;  // the chip's "M" and "N"
  EXPECT_TRUE(bus.Offers(0));
  EXPECT_TRUE(bus.Offers(1));
  EXPECT_FALSE(bus.Offers(2));
  EXPECT_FALSE(bus.Offers(3));
}

// The bus type dialog's caption and its group read differently.
TEST(SetupDialogs, BusTypeCaptionAndGroupInJapanese) {
  RegisterWizardTexts();
  const ui::DialogSpec& bus = BusTypeDialogTemplate();
  ui::set_language(ui::Language::kJapanese);
  const std::string caption(ui::translated(bus.caption_text));
  std::string group;
  for (const ui::ControlSpec& c : bus.controls)
    if (c.id == 5826) group = ui::translated(c.text);
  // English is restored for the tests that follow; caption and group were copied into strings
  // while Japanese was in force.
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(caption, "外部ﾃﾞｰﾀﾊﾞｽﾀｲﾌﾟ");
  EXPECT_EQ(group, "外部ﾃﾞｰﾀﾊﾞｽﾀｲﾌﾟの設定");
}

}  // namespace
}  // namespace setup_wizard
