// The adapter emulators' sequencer page on the scripted emulator as model
// 336: the levels each event goes from and to, the END action on the last
// level, a restart dropped without its level, the room check before
// anything is cancelled, and the origin word after a set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/ui/model/resources.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/sequencer/transition_dialogs.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

using A = CAnlSeqEQ7098Page;

// Each test starts with a scripted session already open for model 336, and opens its own sheet or
// dialog on top of it. The dialogs are driven without a view: a test writes control texts into the
// model, sends the notification a view would send, and reads back either the built records or the
// logged emulator calls.
class AdapterSequencer : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    // Both files are in place before start_scripted runs, so the session start can find them under
    // the test's own root.
    for (const char* chip : {"0000", "4300"})
      std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
    // The two maximum counts of 4 are what the room test below works against: four code events
    // and, apart from them, four data events. The names on the log line are the calls that tests
    // later search for in take_log's text.
    ASSERT_EQ(start_scripted(336, "",
                             "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 4\n"
                             "Wvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\nWvdi16SeqReadLevelCount 8\n"
                             "log Wvdi16EvtSet Wvdi16EvtSetDataEvent Wvdi16EvtCancel\n",
                             0, "Mcu Name=KQ5F782\r\n"),
              0)
        << box_texts();
    // Start-up leaves its own calls, errors and boxes behind. They are dropped here so that a
    // test's searches find only what the test caused.
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The session is ended while the fixture's environment still exists; the base TearDown comes
  // after it.
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // The adapter page is a member of the returned sheet, so the caller must keep the sheet alive
  // for as long as it holds a reference to the page.
  std::unique_ptr<CAnlSeqSheet> open() {
    auto s = std::make_unique<CAnlSeqSheet>();
    EXPECT_EQ(s->GetPageCount(), 1);
    EXPECT_EQ(s->GetPageIndex(&s->adapter), 0) << "model 336 has the adapter page alone";
    EXPECT_TRUE(s->Open()) << box_texts();
    return s;
  }
  // LEVEL1, LEVEL2, LEVEL3, RESTART-LV1, RESTART-LV2 ("" for none).
  static void fill(A& p, std::initializer_list<const char*> addresses) {
    // The position in the list picks the control, so an empty string both skips a field and clears
    // what an earlier fill left there. Each text is followed by its change notification, as typing
    // would do, and Exchange(true) at the end takes the texts over into the page's members.
    int c = 0;
    for (const char* a : addresses) {
      p.Controls().text[A::kAddress[c]] = a;
      p.OnEditChange(A::kAddress[c]);
      ++c;
    }
    ASSERT_TRUE(p.Exchange(true));
  }
  // Called just before the action under test, so that the following take_log covers that action
  // alone.
  void begin_log() {
    ::testing::internal::CaptureStderr();
    capturing_ = true;
  }
};

TEST_F(AdapterSequencer, TheLastLevelGoesToEndWithTheEndAction) {
  auto s = open();
  A& p = s->adapter;
  EXPECT_EQ(p.end_actions.GetCount(), 2);
  fill(p, {"H'F000", "", "", "", ""});
  p.end_action = 1;  // the trace ends
  // LEVEL1 is the only level and therefore also the last one: its event goes from 0 straight to
  // END and carries the end action. Action 1 fills the trig fields and leaves seq_end at 0; action
  // 0, tried further down, sets seq_end instead.
  std::vector<AdapterEvent> r = p.Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].record.from_level, 0);
  EXPECT_EQ(r[0].record.to_level, A::kEnd);
  EXPECT_EQ(r[0].record.seq_flag, 1);
  EXPECT_EQ(r[0].record.seq_end, 0) << "no break";
  EXPECT_EQ(r[0].record.trig_valid, 1);
  EXPECT_EQ(r[0].record.trig_stop, 1);

  // Two levels and the restart of the first give three records, levels first: 0 to 1, 1 to END,
  // then the restart from 1 back to 0. The unused LEVEL3 leaves no gap, which is why the restart
  // is at index 2.
  fill(p, {"H'F000", "H'F010", "", "H'F100", ""});
  p.end_action = 0;
  r = p.Records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].record.to_level, 1);
  EXPECT_EQ(r[0].record.seq_end + r[0].record.trig_valid, 0) << "only the last level acts";
  EXPECT_EQ(r[1].record.from_level, 1);
  EXPECT_EQ(r[1].record.to_level, A::kEnd);
  EXPECT_EQ(r[1].record.seq_end, 1) << "it breaks";
  EXPECT_EQ(r[2].record.from_level, 1);
  EXPECT_EQ(r[2].record.to_level, 0) << "RESTART-LV1 goes back to START";
}

TEST_F(AdapterSequencer, ARestartWithoutItsLevelIsDropped) {
  auto s = open();
  A& p = s->adapter;
  // RESTART-LV2 is typed but LEVEL2 is not, so no state exists that the restart could leave. One
  // record remains, for LEVEL1, and the restart's address ends up marked empty instead of causing
  // a refusal.
  fill(p, {"H'F000", "", "", "", "H'F200"});
  EXPECT_EQ(p.Records().size(), 1u);
  EXPECT_TRUE(p.addresses[4].empty);
}

TEST_F(AdapterSequencer, FiveEventsWithFourFreeAreRefusedBeforeAnythingIsCancelled) {
  auto s = open();
  A& p = s->adapter;
  // Three levels and two restarts, all of them code events, need five places where the script
  // grants four.
  fill(p, {"H'F000", "H'F010", "H'F020", "H'F100", "H'F110"});
  begin_log();
  EXPECT_FALSE(p.SetSequence());
  const std::string log = take_log();
  EXPECT_NE(box_texts().find("[40295]"), std::string::npos) << box_texts();
  // Neither call may show up: had the cancel gone out before the room was counted, a refused set
  // would already have cost the user the sequence that was there.
  EXPECT_EQ(log.find("Wvdi16EvtCancel("), std::string::npos) << log;
  EXPECT_EQ(log.find("Wvdi16EvtSet("), std::string::npos) << log;

  // The same levels with one restart a data event fit.
  p.kind_combos[4].Choose(1);
  // Choose is followed by the notification a view would send, so the page handles the new kind as
  // it would after a user's choice.
  p.OnSelChange(A::kKind[4]);
  host_.boxes.clear();
  begin_log();
  EXPECT_TRUE(p.SetSequence()) << box_texts();
  const std::string sent = take_log();
  size_t codes = 0;
  // The opening parenthesis is part of the search text, so that Wvdi16EvtSetDataEvent calls are
  // not counted as code events.
  for (size_t at = sent.find("Wvdi16EvtSet("); at != std::string::npos; at = sent.find("Wvdi16EvtSet(", at + 1)) ++codes;
  // Three levels and RESTART-LV1 use up the four code events; RESTART-LV2 now goes out through the
  // data event call.
  EXPECT_EQ(codes, 4u) << sent;
  EXPECT_NE(sent.find("Wvdi16EvtSetDataEvent("), std::string::npos) << sent;
  EXPECT_EQ(seq_get_change_state(), 1) << "the page set the sequence";
  EXPECT_FALSE(p.modified);
}

TEST_F(AdapterSequencer, TwoLevelsOnOneAddressAreRefused) {
  auto s = open();
  A& p = s->adapter;
  // LEVEL1 and LEVEL2 share H'F000. The page refuses this with a box of its own number, different
  // from the one for lack of room.
  fill(p, {"H'F000", "H'F000", "", "", ""});
  EXPECT_FALSE(p.SetSequence());
  EXPECT_NE(box_texts().find("[40297]"), std::string::npos) << box_texts();
}

// ---- The transition dialogs ----

TEST_F(AdapterSequencer, TheTransitionListsHaveTheLevelsAndATransitionToEndBreaksWithoutTraceControl) {
  using T = CAnlSeqTransDlg;
  // The caller's fields have to be filled before OnInitDialog, which builds the lists and selects
  // to_preset in the target list. Preset 7 is the END row.
  T d;
  d.number = 2;
  d.data_event = 0;
  d.to_preset = 7;
  d.address.address() = {0xF000, 0, 0};
  d.OnInitDialog();
  // The source list is one row shorter than the target list because END can only be gone to, never
  // left.
  EXPECT_EQ(d.from_levels.GetCount(), 7);
  ASSERT_EQ(d.to_levels.GetCount(), 8);
  EXPECT_EQ(d.to_levels.GetText(7), "END");
  EXPECT_EQ(d.to_levels.GetText(1), "LEVEL 1");
  EXPECT_EQ(d.to_levels.GetCurSel(), 7);
  // A code event: the size box follows the ignore box, the rest is off.
  EXPECT_TRUE(d.Controls().disabled.count(T::kIds.size)) << "the size is ignored";
  EXPECT_TRUE(d.Controls().disabled.count(T::kIds.read));
  EXPECT_TRUE(d.Controls().disabled.count(T::kCpu));
  EXPECT_TRUE(d.Controls().is_shown(T::kBreak));
  EXPECT_FALSE(d.Controls().is_shown(T::kAction));
  // Event builds the record from the controls as they stand at the moment, so it can be called
  // again after each change without closing the dialog.
  evt_record r = d.Event();
  EXPECT_EQ(r.to_level, 7);
  EXPECT_EQ(r.seq_end, 1) << "it breaks";
  EXPECT_EQ(r.trig_valid, 0);

  // The tick is written as the text "1" and then announced. Trace control swaps the fixed break
  // text for the action list, so just one of the two is shown at a time.
  d.Controls().text[T::kTraceControl] = "1";
  d.OnCommand(T::kTraceControl);
  EXPECT_TRUE(d.Controls().is_shown(T::kAction));
  EXPECT_FALSE(d.Controls().is_shown(T::kBreak));
  d.actions.Choose(1);
  r = d.Event();
  EXPECT_EQ(r.seq_end, 0) << "the trace instead of a break";
  EXPECT_EQ(r.trig_valid, 1);
  EXPECT_EQ(r.trig_stop, 1);

  d.Controls().text[T::kIds.address] = "H'F000";
  begin_log();
  ASSERT_TRUE(d.OnOK()) << box_texts();
  // The second value in the logged record is the event number, here the 2 given to the dialog
  // above.
  EXPECT_NE(take_log().find("Wvdi16EvtSet({1,2,1,"), std::string::npos);
  EXPECT_EQ(seq_get_change_state(), 2) << "the transitions made the sequence";
}

TEST_F(AdapterSequencer, TheFromLevelDialogHasNoCancelAndSetsItsEvent) {
  bool cancel = false;
  // Id 2 is the standard Windows Cancel id. Every control of the template is looked at, so the
  // button would be found wherever it stood.
  for (const ui::ControlSpec& c : DebTemplate(kTemplateSeqFromLevel).controls) cancel |= c.id == 2;
  EXPECT_FALSE(cancel);
  CAnlSeqFromLevelDlg d;
  d.data_event = 1;
  d.number = 3;
  // The target is given by the caller and is END again, hence the seq_end of 1 below; the user
  // picks only the source level.
  d.to_level = 7;
  d.address.address() = {0xE000, 0, 0};
  d.OnInitDialog();
  EXPECT_EQ(d.from_levels.GetCount(), 7);
  d.from_levels.Choose(2);
  const evt_record r = d.Event();
  EXPECT_EQ(r.from_level, 2);
  EXPECT_EQ(r.seq_end, 1);
  // Neither a size nor a mask was entered, so these are the values the dialog supplies itself; the
  // mask covers the low 24 bits of the address.
  EXPECT_EQ(r.size, 3);
  EXPECT_EQ(r.addr_mask, 0xFFFFFFu);
  begin_log();
  EXPECT_TRUE(d.OnOK());
  EXPECT_NE(take_log().find("Wvdi16EvtSetDataEvent({1,3,1,"), std::string::npos);
}

}  // namespace

namespace {

// The transition dialogs in Japanese: every access key of their own, the
// data fields' keys moved off the level combos' and the mask's.
TEST(TransitionDialogTexts, TheLabelsReadAsTheJapaneseInterfaceNamesThem) {
  CAnlSeqTransDlg made;  // registers the texts
  ui::set_language(ui::Language::kJapanese);
  // The translated texts are copied into strings while Japanese is still set, so the maps stay as
  // they are after the language is switched back. Controls without a text are left out.
  const auto shown = [](int template_id) {
    std::map<int, std::string> out;
    for (const ui::ControlSpec& c : DebTemplate(template_id).controls)
      if (c.text) out[c.id] = std::string(ui::translated(c.text));
    return out;
  };
  std::map<int, std::string> transition = shown(kTemplateSeqTransition), from = shown(kTemplateSeqFromLevel);
  // The language is shared by the whole process. It is put back before anything is compared, so
  // later tests get English texts again.
  ui::set_language(ui::Language::kEnglish);
  const std::map<int, std::string> want = {
      {4596, "移行元レベル(&M):"}, {4598, "移行先レベル(&O):"}, {4600, "移行後の動作(&P):"}, {4601, "--------"},
      {4602, "ﾌﾞﾚｰｸ"},             {4604, "トレース制御(&L)"},  {4605, "アドレス(&A):"},   {4607, "アドレスマスク(&K):"},
      {4609, "パスカウント(&P):"}, {4611, "無視(&F)"},          {4615, "リード(&R)"},      {4616, "ライト(&W)"},
      {4618, "無効(&I)"},          {4619, "データ一致(&G)"},    {4620, "データNOT(&N)"},   {4621, "データ(&T):"},
      {4623, "データマスク(&S):"}, {4626, "CPU(&U)"},           {4627, "DMA(&D)"}};
  // Indexing the map with an id the template lacks yields an empty string, so a missing control
  // shows up as a failed comparison with its id.
  for (const auto& [id, text] : want) EXPECT_EQ(transition[id], text) << id;
  EXPECT_EQ(from[4628], "移行元レベル(&F):");
}

}  // namespace
