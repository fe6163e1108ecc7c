// The event command by emulator family and the event sheet of the
// emulators outside the families, on the scripted emulator: the fields
// the chip offers, the access entries the run mode leaves, the event the
// fields make, one call for every selected row, and the close question.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/events/event_page.h"
#include "ide/shared/host_link.h"

namespace {

using P = CAnlEvtPage;

// Both fixtures put these lines at the head of their scripts. The 8 for Wvdi16EvtGetCodeMaxNumber
// comes back as the eight entries of the page's number list.
inline constexpr char kStopped[] = "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n";

class EventSheet : public envtest::EnvFixture {
 protected:
  // The chip test ends its last session itself, so an open session is asked for before it is
  // ended. It ends first, while the base fixture's environment still stands.
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // A session on an emulator of no family whose evaluation chip is chip.
  void open(int chip, const std::string& script = "") {
    // The log line is joined straight onto script, so a non-empty script must end in a newline. It
    // names the calls whose arguments the tests later look for. A failed ASSERT here returns from
    // open() alone; the test body goes on.
    ASSERT_EQ(start_scripted(0, "", std::string(kStopped) + "WvdiEnvGetChip " + std::to_string(chip) + "\n" + script +
                                        "log Wvdi16EvtSet Wvdi16EvtEnable Wvdi16EvtCancel\n"),
              0)
        << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  std::unique_ptr<CAnlEvtSheet> sheet() {
    auto s = std::make_unique<CAnlEvtSheet>();
    EXPECT_EQ(s->GetPageCount(), 1);
    EXPECT_TRUE(s->Open()) << box_texts();
    return s;
  }
  void begin_log() {
    ::testing::internal::CaptureStderr();
    // GoogleTest holds one stderr capture at a time, so a take_log() has to come between two
    // begin_log() calls.
    capturing_ = true;
  }
  static bool shown(P& p, int id) { return p.Controls().is_shown(id); }
  static void type(P& p, int id, const std::string& text) {
    // Storing the text alone tells the page nothing. OnEditChange delivers the notification the
    // control would send, and the page's changed flag depends on it.
    p.Controls().text[id] = text;
    p.OnEditChange(id);
  }
};

TEST_F(EventSheet, TheChipDecidesWhichConditionsTheEventOffers) {
  // Three outcomes over five chips: 34 offers the conditions without the length choice, 64 and 80
  // offer both, 65 and 0 neither. The number list, event list, Set and Delete All are there in
  // each case.
  struct Case {
    int chip;
    bool conditions, length;
  } cases[] = {{34, true, false}, {64, true, true}, {80, true, true}, {65, false, false}, {0, false, false}};
  for (const Case& c : cases) {
    open(c.chip);
    auto s = sheet();
    P& p = s->page;
    for (int id : {P::kAddress, P::kMask, P::kData, P::kDataMask, P::kNot, P::kAccess, P::kProbe, P::kProbeMask})
      EXPECT_EQ(shown(p, id), c.conditions) << "chip " << c.chip << " control " << id;
    EXPECT_EQ(shown(p, P::kLength), c.length) << "chip " << c.chip;
    EXPECT_FALSE(shown(p, P::kPass)) << "the pass count is never offered";
    for (int id : {P::kNumber, P::kList, P::kSet, P::kDeleteAll}) EXPECT_TRUE(shown(p, id)) << c.chip;
    EXPECT_EQ(p.numbers.GetCount(), 8);
    // Each chip needs a session of its own, so the test runs the fixture's cycle by hand: end the
    // session, then the base TearDown and SetUp for the next open().
    DebGetCore()->EndSession();
    envtest::EnvFixture::TearDown();
    envtest::EnvFixture::SetUp();
  }
}

TEST_F(EventSheet, ARunModeNotNormalLeavesOnlyTheCodeAccessAndNoData) {
  // Chip 64 otherwise offers six access entries and the data fields, so what is lacking here comes
  // from the run mode of 1. The address mask does not depend on it.
  open(64, "Wvdi16EnvReadRunMode 0 0=1\n");
  auto s = sheet();
  ASSERT_EQ(s->page.access.GetCount(), 1);
  EXPECT_EQ(s->page.access.GetText(0), "code");
  for (int id : {P::kData, P::kDataMask, P::kNot}) EXPECT_FALSE(shown(s->page, id)) << id;
  EXPECT_TRUE(shown(s->page, P::kMask));
}

TEST_F(EventSheet, TheFieldsMakeTheEvent) {
  open(64);
  auto s = sheet();
  P& p = s->page;
  ASSERT_EQ(p.access.GetCount(), 6);
  EXPECT_EQ(p.access.GetText(3), "read code");
  EXPECT_EQ(p.access.GetText(4), "read write");

  // Data without a mask compares every bit; no address mask masks all 24.
  p.numbers.Choose(2);
  // Index 2 stands for event number 3, since the list counts from 1. Choose() moves the selection;
  // OnSelChange() is what tells the page.
  p.OnSelChange(P::kNumber);
  type(p, P::kAddress, "H'F000");
  type(p, P::kData, "H'12");
  p.access.Choose(P::kReadWrite);
  p.OnSelChange(P::kAccess);
  EventRecord r{};
  ASSERT_TRUE(p.BuildEvent(r)) << box_texts();
  EXPECT_EQ(r.number, 3);
  EXPECT_EQ(r.address.address, 0xF000u);
  EXPECT_EQ(r.address_mask, 0xFFFFFFu);
  EXPECT_EQ(r.has_data, 1);
  EXPECT_EQ(r.data.low, 0x12u);
  EXPECT_EQ(r.data_mask.low, 0xFFFFFFFFu);
  EXPECT_EQ(r.access, 3u);
  EXPECT_EQ(r.has_access, 1);
  EXPECT_EQ(r.marked, 0);
  EXPECT_EQ(r.data_size, 1) << "word by default";

  type(p, P::kMask, "H'FF00");
  type(p, P::kDataMask, "H'0F");
  type(p, P::kProbe, "H'5");
  ASSERT_TRUE(p.BuildEvent(r));
  EXPECT_EQ(r.address_mask, 0xFF00u);
  EXPECT_EQ(r.data_mask.low, 0x0Fu);
  EXPECT_EQ(r.has_probe, 1);
  EXPECT_EQ(r.probe_value, 5);
  EXPECT_EQ(r.probe_mask, 0xFF) << "a probe value without a mask compares every bit";

  // The modify entry: an event without masks, data or probe.
  p.access.Choose(P::kModify);
  p.OnSelChange(P::kAccess);
  for (int id : {P::kMask, P::kData, P::kDataMask, P::kProbe, P::kProbeMask, P::kNot})
    EXPECT_TRUE(p.Controls().disabled.count(id)) << id;
  // Mask, data and probe were typed in above, yet none of the four flags in the sum below is set:
  // the modify entry leaves those fields out of the event.
  ASSERT_TRUE(p.BuildEvent(r));
  EXPECT_EQ(r.marked, 1);
  EXPECT_EQ(r.has_access, 0);
  EXPECT_EQ(r.access, 0u);
  EXPECT_EQ(r.has_address_mask + r.has_data + r.has_data_mask + r.has_probe, 0);
  EXPECT_EQ(r.address_mask, 0xFFFFFFu);

  // A field that does not evaluate takes the focus; nothing is set.
  p.access.Choose(P::kCode);
  // Modify leaves the data out of the event, so another access must be chosen before a bad data
  // text can be refused.
  p.OnSelChange(P::kAccess);
  type(p, P::kData, "no_such_symbol");
  begin_log();
  p.OnCommand(P::kSet);
  EXPECT_EQ(p.Focus(), P::kData);
  EXPECT_FALSE(host_.boxes.empty());
  EXPECT_EQ(take_log().find("Wvdi16EvtSet("), std::string::npos);
  EXPECT_TRUE(p.changed);
}

TEST_F(EventSheet, SetSendsTheEventAndEnableTakesEverySelectedRowInOneCall) {
  open(64);
  auto s = sheet();
  P& p = s->page;
  type(p, P::kAddress, "H'F000");
  begin_log();
  p.OnCommand(P::kSet);
  EXPECT_NE(take_log().find("Wvdi16EvtSet({"), std::string::npos);
  EXPECT_FALSE(p.changed);

  // Three rows as the emulator listed them.
  for (int n : {2, 4, 7}) p.list.SetItemData(p.list.InsertItem(std::to_string(n)), static_cast<uint32_t>(n));
  for (int row = 0; row < 3; ++row) p.list.SetSelected(row, true);
  begin_log();
  p.OnCommand(P::kEnable);
  const std::string log = take_log();
  EXPECT_NE(log.find("Wvdi16EvtEnable(3,{2,4,7})"), std::string::npos) << log;
  // The three rows were put in by hand. Enable rebuilds the list from the emulator, whose script
  // names no event, so they vanish and the buttons that need a row go off.
  EXPECT_EQ(p.list.GetItemCount(), 0) << "the list is the emulator's again";
  EXPECT_TRUE(p.Controls().disabled.count(P::kDeleteAll));
  EXPECT_TRUE(p.Controls().disabled.count(P::kEnable));
}

TEST_F(EventSheet, AnEventListedWithoutAPassCountCanBeChangedAndSet) {
  // No chip offers the pass count, and an emulator may list its events
  // with none (0): the hidden field refuses nothing.
  open(64, "Wvdi16EvtRead 0 1=0,2,1,1,1,0xF000,0,0,0xFF00\n");
  auto s = sheet();
  P& p = s->page;
  ASSERT_GT(p.list.GetItemCount(), 0);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  p.list.SetSelected(0, true);
  p.OnSelChange(P::kList);
  type(p, P::kAddress, "H'F010");
  begin_log();
  p.OnCommand(P::kSet);
  EXPECT_NE(take_log().find("Wvdi16EvtSet({"), std::string::npos);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  EXPECT_FALSE(p.changed);
}

TEST_F(EventSheet, ClosingWithAnUnsetEditAsksAndABadFieldKeepsTheSheetOpen) {
  open(64);
  auto s = sheet();
  type(s->page, P::kMask, "no_such_symbol");
  // With Yes the sheet tries to set the event, the mask does not evaluate, and the refusal cancels
  // the close. With No the edit is dropped and changed goes down, so the third close has nothing
  // to ask.
  host_.answers = {ide::kAnswerYes};
  EXPECT_FALSE(s->OnClose());
  ASSERT_FALSE(host_.boxes.empty());
  EXPECT_EQ(s->page.Focus(), P::kMask);
  host_.answers = {ide::kAnswerNo};
  EXPECT_TRUE(s->OnClose());
  EXPECT_FALSE(s->page.changed);
  host_.boxes.clear();
  EXPECT_TRUE(s->OnClose()) << "nothing left to ask";
  EXPECT_TRUE(host_.boxes.empty());
}

// ---- The command by family ----

class EventCommand : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
};

TEST_F(EventCommand, EachFamilyGetsItsSheetOrItsRefusal) {
  // A null sheet means that no dialog may open, and an error of 0 skips the error check. Model 328
  // is decided by its event mode: 0 and 1 are refused with 1051 and 1052, 2 opens the performance
  // sheet. Model 320 answers 0 without opening a dialog.
  struct Case {
    int model;
    const char* mode;
    int answer;
    const char* sheet;
    uint32_t error;
  } cases[] = {
      {0, "0", 0, kEventSheetName, 0},     {328, "0", -1, nullptr, 1051}, {328, "1", -1, nullptr, 1052},
      {328, "2", 0, kPerformanceSheetName, 0}, {320, "0", 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(start_scripted(c.model, "", std::string(kStopped) + "Wvdi16EvtReadMode 0 0=" + c.mode + "\n"), 0)
        << box_texts();
    take_log();
    err_clear();
    host_.dialogs.clear();
    EXPECT_EQ(DebCmdOpenEventSheet(nullptr), c.answer) << c.model << " mode " << c.mode;
    if (c.sheet) EXPECT_EQ(host_.dialogs, std::vector<std::string>{c.sheet}) << c.model;
    else EXPECT_TRUE(host_.dialogs.empty()) << c.model;
    if (c.error) {
      ASSERT_EQ(err_count(), 1) << c.model;
      EXPECT_EQ(err_number_at(0), c.error);
    }
    err_clear();
    DebGetCore()->EndSession();
    envtest::EnvFixture::TearDown();
    envtest::EnvFixture::SetUp();
  }
}

}  // namespace
