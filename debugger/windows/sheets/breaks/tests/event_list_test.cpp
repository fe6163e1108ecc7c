// The event list on model 328 (Wd513e2 over the stand-in emulator) and on
// model 336 (the scripted emulator): the groups and their free rows, the sequence's
// cascade, what OK frees in the engine and the emulator, Cancel freeing
// nothing, and the command choosing the dialog by the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/breaks/event_list.h"

namespace {

// The fixture fills the engine with events, lets a test delete rows in the dialog model and
// compares the engine's counts before and after OK. Deletions stay in the dialog's entries until
// OnOK, so a test must call it to see an effect outside.
class EventList : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    for (const char* name : {CEvtListDlg::kName, CEvtListExDlg::kName}) ui::unregister_dialog(name);
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  void open(const char* stand_in, const char* module) {
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in(stand_in));
    ASSERT_EQ(start_over_stand_in(module, ""), 0) << box_texts();
    err_clear();
    host_.boxes.clear();
  }
  // One enabled sequence step on a single address with a pass count of 1. The remaining fields are
  // zero.
  static seqevt_record step(uint32_t at) {
    seqevt_record r{};
    r.state = 1;
    r.part = 1;
    r.pass_count = 1;
    r.address = {at, 0, 0};
    return r;
  }
  // A watch break, a trace trigger and three levels with a restart.
  static void set_all() {
    evbrk_record w{};
    w.code_address = {0xFF8000, 0, 0};
    w.data_address = {0x0100, 0, 0};
    w.addr_mask = 0xFFFFFFFF;
    w.access = 3;
    ASSERT_EQ(evt_set_kind1(&w), 0) << err_number_at(0);
    trtrg_record t{};
    t.part = 1;
    t.trig_valid = 1;
    t.address = {0xFF9000, 0, 0};
    ASSERT_EQ(trtrg_set(&t), 0) << err_number_at(0);
    const seqevt_record levels[] = {step(0xFF8100), step(0xFF8200), step(0xFF8300)};
    const seqevt_record restart = step(0xFF8400);
    ASSERT_EQ(seqlvl_set(3, levels, &restart), 0) << err_number_at(0);
  }
  // Finds a row by its last column and returns -1 when no row has the text. Rows are looked up
  // because the order inside the sequence group is not something the tests fix.
  static int row_of(const CEvtListDlg& d, const std::string& detail) {
    for (int r = 0; r < d.list.GetItemCount(); ++r)
      if (d.list.GetItemText(r, 4) == detail) return r;
    return -1;
  }
  static void select(CEvtListBaseDlg& d, std::initializer_list<int> rows) {
    d.list.ClearSelection();
    for (int r : rows) d.list.SetSelected(r, true);
    d.OnSelChange(CEvtListBaseDlg::kList);
  }
  static bool enabled(CEvtListBaseDlg& d, int id) { return !d.Controls().disabled.count(id); }
  static int levels_set() {
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
      int slot = 0, enabled = 0;
      // A level counts when its slot can be read and is above 0. Reading a missing level may leave
      // an error, which is cleared after the loop so that the helper changes nothing a test looks
      // at.
      n += seqlvl_slot(i, &slot, &enabled) == 0 && slot > 0;
    }
    err_clear();
    return n;
  }
};

TEST_F(EventList, Model328ListsEveryUseWithTheFreeEventsAfterThem) {
  open("e2", "Wd513e2");
  set_all();
  CEvtListDlg d;
  d.OnInitDialog();
  ASSERT_EQ(d.list.columns().size(), 5u);
  ASSERT_EQ(d.used, 6);
  EXPECT_EQ(d.list.GetItemText(0, 0), "1");
  EXPECT_EQ(d.list.GetItemText(0, 1), "WATCH-BREAK");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(d.list.GetItemText(r, 1), "SEQUENCE-BREAK") << r;
  for (const char* level : {"LEVEL1", "LEVEL2", "LEVEL3", "RESTART"}) EXPECT_GE(row_of(d, level), 1) << level;
  EXPECT_EQ(d.list.GetItemText(5, 1), "TRACE-TRIGGER");
  EXPECT_EQ(d.list.GetItemText(5, 4), "CODE");
  // The rows are the six used events followed by one row for each free event, as the trace-trigger
  // count reports them.
  ASSERT_EQ(d.list.GetItemCount(), 6 + trtrg_free_count());
  EXPECT_EQ(d.list.GetItemText(6, 1), "    ------");
  // Numbering runs on through the free rows: row 6, the first free one, is number 7.
  EXPECT_EQ(d.list.GetItemText(6, 0), "7");
  // A free row does not enable Delete; Delete all is there while events are.
  select(d, {6});
  EXPECT_FALSE(enabled(d, CEvtListBaseDlg::kDelete));
  EXPECT_TRUE(enabled(d, CEvtListBaseDlg::kDeleteAll));
  select(d, {0});
  EXPECT_TRUE(enabled(d, CEvtListBaseDlg::kDelete));
}

TEST_F(EventList, TheFirstLevelTakesTheLaterLevelsAndTheRestartAndOkClearsTheSequencer) {
  open("e2", "Wd513e2");
  set_all();
  CEvtListDlg d;
  d.OnInitDialog();
  // Level 1 cannot go alone, since the later levels and the restart depend on it. Four of the six
  // events are marked, which leaves the watch break and the trace trigger.
  select(d, {row_of(d, "LEVEL1")});
  d.OnCommand(CEvtListBaseDlg::kDelete);
  EXPECT_EQ(d.used, 2);
  int freed = 0;
  // The deleted flag is added up as 0 or 1, so the sum is the number of marked entries.
  for (const DebEventListEntry& e : d.entries) freed += e.deleted;
  EXPECT_EQ(freed, 4);
  EXPECT_EQ(seqevt_count(), 4);  // nothing reaches the engine before OK
  ASSERT_TRUE(d.OnOK()) << box_texts();
  EXPECT_EQ(seqevt_count(), 0);
  EXPECT_EQ(levels_set(), 0);
  EXPECT_EQ(evt_count_kind1(), 1);
  EXPECT_EQ(trtrg_count(), 1);
}

TEST_F(EventList, TheLastLevelGoesAloneAndTheSequenceIsSetAgainWithoutIt) {
  open("e2", "Wd513e2");
  set_all();
  CEvtListDlg d;
  d.OnInitDialog();
  // No level follows level 3, so one event goes and five stay used.
  select(d, {row_of(d, "LEVEL3")});
  d.OnCommand(CEvtListBaseDlg::kDelete);
  EXPECT_EQ(d.used, 5);
  ASSERT_TRUE(d.OnOK()) << box_texts();
  // Two levels and the restart remain. OK has to set the sequence again in this shorter form, as
  // the levels are held together as one sequence.
  EXPECT_EQ(seqevt_count(), 3);
  EXPECT_EQ(levels_set(), 2);
  int slot = 0, enabled = 0;
  // Level 0 is the restart's slot, which levels_set() leaves out because it counts from 1 to 3.
  EXPECT_EQ(seqlvl_slot(0, &slot, &enabled), 0);
  EXPECT_GT(slot, 0);  // the restart stays
  EXPECT_EQ(enabled, 1);
}

TEST_F(EventList, CancelFreesNothingAndDeleteAllWithOkFreesEverything) {
  open("e2", "Wd513e2");
  set_all();
  {
    CEvtListDlg d;
    d.OnInitDialog();
    d.OnCommand(CEvtListBaseDlg::kDeleteAll);
    EXPECT_EQ(d.used, 0);
    EXPECT_FALSE(enabled(d, CEvtListBaseDlg::kDeleteAll));
    // The dialog already shows nothing used, yet the engine still holds its six events after
    // Cancel.
    d.OnCancel();
  }
  EXPECT_EQ(evt_count_kind1() + trtrg_count() + seqevt_count(), 6);
  CEvtListDlg d;
  d.OnInitDialog();
  d.OnCommand(CEvtListBaseDlg::kDeleteAll);
  ASSERT_TRUE(d.OnOK()) << box_texts();
  EXPECT_EQ(evt_count_kind1() + trtrg_count() + seqevt_count(), 0);
  // The freed events are free again.
  CEvtListDlg again;
  again.OnInitDialog();
  EXPECT_EQ(again.used, 0);
  // With no event used, the list consists of free rows alone, as many as the event table has free.
  EXPECT_EQ(again.list.GetItemCount(), evtab_free_count());
}

// Model 336 on the scripted emulator: the events it holds, read by
// number. An event's words: the step flag (0), its number, enabled, the
// address (5), the trace-trigger word (32) and the step's levels (35, 36).
std::string held_event(int number, uint32_t address, int step = 0, int trigger = 0, int from = 0, int to = 0) {
  std::vector<uint32_t> w(37, 0);
  w[0] = static_cast<uint32_t>(step);
  w[1] = static_cast<uint32_t>(number);
  w[2] = w[3] = 1;
  w[5] = address;
  w[32] = static_cast<uint32_t>(trigger);
  w[35] = static_cast<uint32_t>(from);
  w[36] = static_cast<uint32_t>(to);
  std::string text = "0 1=";
  for (size_t i = 0; i < w.size(); ++i) text += (i ? "," : "") + std::to_string(w[i]);
  return text;
}

// Adds a model 336 session whose events come from the script, so the dialog finds them in the
// emulator and not through set_all().
class EventList336 : public EventList {
 protected:
  void open336() {
    // A test may call this twice. gtest allows one capture of stderr at a time, so a running one
    // is ended before the next is started below, and the old session is closed before the new one.
    if (capturing_) take_log();
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
    // Code events 1 (a hardware break), 2 and 3 (two steps of a sequence);
    // data event 1 a trace trigger; the other numbers free.
    const std::string script = "Wvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtGetDataEventMaxNumber 4\n"
                               "Wvdi16EvtRead " + held_event(1, 0xFF9010) + "\nWvdi16EvtRead " +
                               held_event(2, 0xFF9020, 1, 0, 1, 2) + "\nWvdi16EvtRead " +
                               held_event(3, 0xFF9030, 1, 0, 2, 7) + "\nWvdi16EvtRead 3\n" +
                               "Wvdi16EvtReadDataEvent " + held_event(1, 0x0200, 0, 1) +
                               "\nWvdi16EvtReadDataEvent 3\nlog Wvdi16EvtCancel\n";
    ASSERT_EQ(start_scripted(336, "", script, 0, "Mcu Name=KQ5F782\r\n"), 0) << box_texts();
    // The start's own calls are taken out of the log, then a new capture begins, so a test counts
    // what the dialog did.
    take_log();
    capturing_ = true;
    ::testing::internal::CaptureStderr();
    err_clear();
  }
};

TEST_F(EventList336, TheNumberedEventsByUseAndTheFreeNumbersAfterThem) {
  open336();
  CEvtListExDlg d;
  d.OnInitDialog();
  ASSERT_EQ(d.used, 4) << box_texts();
  // The rows come by number, code events before data events. Level 7 as a step's target is shown
  // as END.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"HARD-BREAK", "CODE"}, {"SEQUENCE", "Lv1 -> Lv2"}, {"SEQUENCE", "Lv2 -> END"}, {"TRACE-TRIGGER", "DATA"}};
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(d.list.GetItemText(static_cast<int>(r), 1), rows[r].first) << r;
    EXPECT_EQ(d.list.GetItemText(static_cast<int>(r), 4), rows[r].second) << r;
  }
  // Five code numbers and three data numbers free.
  EXPECT_EQ(d.list.GetItemCount(), 4 + 8);
}

TEST_F(EventList336, AStepTakesTheLaterStepsOnlyWithTheChangeStateAndOkCancelsByNumber) {
  open336();
  {
    CEvtListExDlg d;
    d.OnInitDialog();
    // With the change state off, deleting the step in row 1 leaves the later step alone: four used
    // become three. This dialog is dropped without OK, so nothing is cancelled.
    seq_set_change_state(0);
    select(d, {1});
    d.OnCommand(CEvtListBaseDlg::kDelete);
    EXPECT_EQ(d.used, 3);
  }
  open336();
  CEvtListExDlg d;
  d.OnInitDialog();
  seq_set_change_state(1);
  select(d, {1});
  d.OnCommand(CEvtListBaseDlg::kDelete);
  // With the change state on, the step from level 2 goes along with the one from level 1, which
  // leaves the hardware break and the trace trigger.
  EXPECT_EQ(d.used, 2);
  // The trace trigger is still in row 3 although two rows above it were deleted: deleted entries
  // keep their rows until OK.
  select(d, {3});
  d.OnCommand(CEvtListBaseDlg::kDelete);
  ASSERT_TRUE(d.OnOK()) << box_texts();
  const std::string log = take_log();
  // The two steps are cancelled as code events and the trigger through the data-event call; the
  // hardware break is not touched.
  EXPECT_EQ(calls_of(log, "Wvdi16EvtCancel").size(), 2u) << log;
  EXPECT_EQ(calls_of(log, "Wvdi16EvtCancelDataEvent").size(), 1u) << log;
  // The change state belongs to the sequencer and not to the dialog, so it is put back for the
  // tests that follow.
  seq_set_change_state(0);
}

TEST_F(EventList336, TheCommandChoosesTheDialogByTheModelAndAnswersCancelAsMinus3) {
  std::vector<std::string> shown;
  int answer = ide::kAnswerOk;
  for (const char* name : {CEvtListDlg::kName, CEvtListExDlg::kName})
    DebRegisterDialog(name, [&shown, &answer, name](ide::DialogRequest&) {
      shown.push_back(name);
      return answer;
    });
  open336();
  EXPECT_EQ(DebCmdEmuDialogByKind(nullptr), 0);
  answer = ide::kAnswerCancel;
  EXPECT_EQ(DebCmdEmuDialogByKind(nullptr), -3);
  // open() does not end a running session as open336() does, so the test ends it before changing
  // the model.
  DebGetCore()->EndSession();
  take_log();
  answer = ide::kAnswerOk;
  open("e2", "Wd513e2");
  EXPECT_EQ(DebCmdEmuDialogByKind(nullptr), 0);
  // The two commands on model 336 reached the extended dialog and the one on model 328 the other,
  // in the order they were given.
  EXPECT_EQ(shown, (std::vector<std::string>{"CEvtListExDlg", "CEvtListExDlg", "CEvtListDlg"}));
}

}  // namespace
