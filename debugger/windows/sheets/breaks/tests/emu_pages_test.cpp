// The break-point sheet's emulator pages: model 328 (Wd513e2) and 320
// (Wd513e3) over the stand-in emulator, model 336 on the scripted
// emulator. The pages the sheet takes, the kinds of the code page and
// their lists, the remaining counts, the watch list's order, a change
// keeping a break disabled, Close's order, and the data-break detail
// dialog's odd-address check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"

namespace {

using NC = CRunBrkNCCodePage;
using ND = CRunBrkNCDataPage;

// Tests of the emulator pages through their models, without widgets. A test first starts a session
// with over_stand_in() or scripted_336(), since the sheet picks its pages, kinds and columns by
// the model, and then opens the sheet and calls the pages' handlers.
class EmuPages : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    // The detail dialogs are unregistered whether or not a test replaced them, and an open session
    // is ended before the base fixture is taken down under it.
    for (const char* name : {CRunBrkWatchDetailDlg::kName, CRunBrkHardDetailDlg::kName, CRunBrkDataDetailDlg::kName})
      ui::unregister_dialog(name);
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // The processor type has to be set before the start. Errors and boxes left by the start are
  // dropped, so later counts belong to the pages.
  void over_stand_in(const char* stand_in, const char* module) {
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in(stand_in));
    ASSERT_EQ(start_over_stand_in(module, ""), 0) << box_texts();
    err_clear();
    host_.boxes.clear();
  }
  void scripted_336(const std::string& script = "") {
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    // The boot-ROM images this emulator loads at its start, by its
    // evaluation chip.
    for (const char* chip : {"0000", "4300"})
      std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
    // The script fixes the limits the pages show: 8 code events, 4 data events, 16 software
    // breaks. A test's own script lines are added after these.
    ASSERT_EQ(start_scripted(336, "",
                             "Wvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\n"
                             "Wvdi16EvtReadDataEvent 3\nWvdiBrkGetSoftBreakMax 16\nWvdiBrkGetDBreakMax 4\n" +
                                 script,
                             0, "Mcu Name=KQ5F782\r\n"),
              0)
        << box_texts();
    // Takes away what the start wrote to the log, so that it does not mix with a test's calls.
    take_log();
    err_clear();
  }
  std::unique_ptr<CRunBrkSheet> open(int command = 0) {
    auto s = std::make_unique<CRunBrkSheet>();
    EXPECT_TRUE(s->NextPage(command));
    EXPECT_TRUE(s->Open()) << box_texts();
    return s;
  }
  // Both emulator pages share this path, so the caller names the address field and the Set button
  // of the page it means.
  static void type_and_set(CRunBrkPage& page, int field, int set, const char* address) {
    page.Controls().text[field] = address;
    page.OnEditChange(field);
    page.OnCommand(set);
  }
  static void choose_kind(NC& page, int index) {
    // SetCurSel changes the selector alone; the page switches its lists in OnSelChange, so both
    // calls are needed.
    page.kinds.SetCurSel(index);
    page.OnSelChange(NC::kKind);
  }
  // The code page has several lists, so the list and its control id are passed together and must
  // match: the id tells the page which selection changed.
  static void select(NC& page, CReportListCtrl& list, int list_id, std::initializer_list<int> rows) {
    list.ClearSelection();
    for (int r : rows) list.SetSelected(r, true);
    page.OnSelChange(list_id);
  }
  // A control counts as enabled when it is absent from the disabled set, so an id the page does
  // not have would also be reported as enabled.
  static bool enabled(CRunBrkPage& page, int id) { return !page.Controls().disabled.count(id); }
  static std::vector<evbrk_record> watch_breaks() {
    // A negative count, as from a failed call, is taken as zero; the list is then not read at all
    // and an empty vector comes back.
    std::vector<evbrk_record> out(static_cast<size_t>(std::max(evt_count_kind1(), 0)));
    if (!out.empty()) {
    EXPECT_EQ(evt_list_kind1(static_cast<int>(out.size()), out.data()), 0);
  }
    return out;
  }
};

TEST_F(EmuPages, Model328TakesTheEmulatorPagesAndItsDataCommandTheEmulatorDataPage) {
  over_stand_in("e2", "Wd513e2");
  auto s = open(kCommandDataBreaks);
  ASSERT_EQ(s->GetPageCount(), 2);
  EXPECT_EQ(s->GetActivePage(), &s->emu_data);
  // Index -1 shows that the plain code page is not in the sheet, so the emulator pages replace the
  // plain ones and are not added to them.
  EXPECT_EQ(s->GetPageIndex(&s->code), -1);
  EXPECT_EQ(s->emu_data.Controls().text[ND::kRemaining], "2");
  type_and_set(s->emu_data, ND::kAddress, ND::kSet, "H'0200");
  ASSERT_EQ(brk_data_count(), 1) << box_texts();
  // Remaining is worked out again after Set: two data breaks are possible on this model, and one
  // is now in use.
  EXPECT_EQ(s->emu_data.Controls().text[ND::kRemaining], "1");
  EXPECT_FALSE(s->emu_data.modified);
  EXPECT_FALSE(s->emu_data.Controls().is_shown(ND::kEventList)) << "model 336 only";
}

TEST_F(EmuPages, Model328HasHardwareBreaksAndWatchBreaksKeptInAddressOrder) {
  over_stand_in("e2", "Wd513e2");
  auto s = open(kCommandCodeBreaks);
  NC& p = s->emu_code;
  ASSERT_EQ(p.kinds.GetCount(), 2);
  EXPECT_EQ(p.kinds.GetText(1), "Hardware/data watch");
  EXPECT_FALSE(p.Controls().is_shown(NC::kDebugArea));
  EXPECT_EQ(p.Controls().text[NC::kRemaining], "no limit");
  type_and_set(p, NC::kAddress, NC::kSet, "H'FF9010");
  ASSERT_EQ(p.hard.ctrl.GetItemCount(), 1) << box_texts();
  EXPECT_EQ(p.hard.ctrl.GetItemText(0, p.hard.columns.kind), "Hard");

  choose_kind(p, 1);
  EXPECT_EQ(p.kind_row, kKindWatch);
  EXPECT_TRUE(p.Controls().is_shown(NC::kWatchList));
  EXPECT_FALSE(p.Controls().is_shown(NC::kHardList));
  const int free = evt_free_count_kind1();
  // Above ten free events the page stops counting: 11 would show as "no limit", 10 as "10". The
  // expected text is built from the engine's number because the count is not fixed by the test.
  EXPECT_EQ(p.Controls().text[NC::kRemaining], free > 10 ? "no limit" : std::to_string(free));
  // The addresses are typed out of order, 8200, 8100, 8300, so that the sorted list differs from
  // the order of entry.
  for (const char* a : {"H'FF8200", "H'FF8100", "H'FF8300"}) type_and_set(p, NC::kAddress, NC::kSet, a);
  ASSERT_EQ(p.watch.ctrl.GetItemCount(), 3) << box_texts();
  EXPECT_EQ(p.watch.ctrl.GetItemText(0, p.watch.columns.kind), "Hard/data watch");
  // A list row is not an index into rows; the item data gives that index. Row 0 must lead to
  // 0xFF8100, row 1 to 0xFF8200 and row 2 to 0xFF8300.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(p.watch.rows[p.watch.ctrl.GetItemData(r)].code_address.address, 0xFF8100u + 0x100u * r);
  EXPECT_EQ(brk_code_count(), 1) << "the hardware break stays";
}

// A change sets the break again with the dialog's values. Its disabled state has to be carried
// over, or editing a disabled break would switch it on.
TEST_F(EmuPages, AChangedDisabledWatchBreakIsSetAgainDisabled) {
  over_stand_in("e2", "Wd513e2");
  int asked = 0;
  DebRegisterDialog<CRunBrkWatchDetailDlg>(CRunBrkWatchDetailDlg::kName,
                                           std::function<int(CRunBrkWatchDetailDlg&, ide::DialogRequest&)>(
                                               [&](CRunBrkWatchDetailDlg& d, ide::DialogRequest&) {
                                                 ++asked;
                                                 d.OnInitDialog();
                                                 // Only the watched data address is changed, so
                                                 // finding 0x0300 in the engine proves that the
                                                 // dialog's edit arrived.
                                                 d.Controls().text[CRunBrkWatchDetailDlg::kWatch] = "H'0300";
                                                 return d.OnOK() ? ide::kAnswerOk : ide::kAnswerCancel;
                                               }));
  auto s = open(kCommandCodeBreaks);
  NC& p = s->emu_code;
  choose_kind(p, 1);
  type_and_set(p, NC::kAddress, NC::kSet, "H'FF8100");
  ASSERT_EQ(p.watch.ctrl.GetItemCount(), 1) << box_texts();
  select(p, p.watch.ctrl, NC::kWatchList, {0});
  p.OnCommand(NC::kDisable);
  EXPECT_EQ(p.watch.ctrl.GetItemText(0, 0), "disable");
  // Disable reloads the list and the selection goes with it, so the row is selected again before
  // Change, which needs one.
  select(p, p.watch.ctrl, NC::kWatchList, {0});
  EXPECT_TRUE(enabled(p, NC::kChange));
  p.OnCommand(NC::kChange);
  EXPECT_EQ(asked, 1);
  const std::vector<evbrk_record> held = watch_breaks();
  // Still one break: the changed one took the place of the old one at the same code address.
  ASSERT_EQ(held.size(), 1u) << box_texts();
  EXPECT_EQ(held[0].data_address.address, 0x0300u);
  // The engine marks a disabled watch break with state -1, which the list shows as "disable".
  EXPECT_EQ(held[0].state, -1);
  EXPECT_EQ(p.watch.ctrl.GetItemText(0, 0), "disable");
}

TEST_F(EmuPages, Model320HasNoKindSelectorButTheDebugAreaButtonAndTwoDataBreaks) {
  over_stand_in("e3", "Wd513e3");
  auto s = open();
  ASSERT_EQ(s->GetPageCount(), 2);
  NC& p = s->emu_code;
  EXPECT_EQ(s->GetActivePage(), &p);
  for (int id : {NC::kKind, NC::kKindLabel, NC::kDetails, NC::kEventList, NC::kWatchList})
    EXPECT_FALSE(p.Controls().is_shown(id)) << id;
  EXPECT_TRUE(p.Controls().is_shown(NC::kDebugArea));
  EXPECT_EQ(p.Controls().text[NC::kRemaining], "no limit");
  // Debug area opens the debug-environment sheet on its debug-area page.
  int page = -1;
  DebRegisterDialog("CSetupEnvSheet", [&page](ide::DialogRequest& r) {
    page = r.page;
    return ide::kAnswerCancel;
  });
  p.OnCommand(NC::kDebugArea);
  ui::unregister_dialog("CSetupEnvSheet");
  EXPECT_EQ(page, 35708);
  ASSERT_TRUE(s->SetActivePage(1));
  for (const char* a : {"H'0200", "H'0210"}) type_and_set(s->emu_data, ND::kAddress, ND::kSet, a);
  EXPECT_EQ(brk_data_count(), 2) << box_texts();
  // Two data breaks use up this model's supply, so the field goes down to "0".
  EXPECT_EQ(s->emu_data.Controls().text[ND::kRemaining], "0");
}

TEST_F(EmuPages, Model336ListsHardwareAndSoftwareBreaksEachWithItsColumns) {
  scripted_336();
  auto s = open(kCommandCodeBreaks);
  NC& p = s->emu_code;
  ASSERT_EQ(p.kinds.GetCount(), 2);
  EXPECT_EQ(p.kinds.GetText(1), "Software");
  EXPECT_GE(p.hard.columns.pass, 0);
  // The software list has three columns and no pass count, while the hardware list has a pass
  // column, which the check above shows by its index not being negative.
  EXPECT_EQ(p.soft.ctrl.columns().size(), 3u);
  EXPECT_EQ(p.Controls().text[NC::kRemaining], "8");
  type_and_set(p, NC::kAddress, NC::kSet, "H'FF9010");
  ASSERT_EQ(p.hard.ctrl.GetItemCount(), 1) << box_texts();
  EXPECT_EQ(p.hard.ctrl.GetItemText(0, p.hard.columns.pass), "    1(    0)");
  choose_kind(p, 1);
  EXPECT_EQ(p.kind_row, kKindSoft);
  EXPECT_FALSE(enabled(p, NC::kDetails)) << "software breaks have no details";
  type_and_set(p, NC::kAddress, NC::kSet, "H'FF9020");
  ASSERT_EQ(p.soft.ctrl.GetItemCount(), 1) << box_texts();
  EXPECT_EQ(p.hard.ctrl.GetItemCount(), 1);
  // The two kinds count separately: choosing Software turns to the 16 software breaks, and one set
  // leaves 15. The hardware break does not reduce that number.
  EXPECT_EQ(p.Controls().text[NC::kRemaining], "15");
  BreakRecord r{};
  ASSERT_EQ(brk_find_at(&p.soft.rows[0].record.address, &r), 1);
  // A hardware flag of 0 shows that the break was set as the kind chosen in the selector.
  EXPECT_EQ(r.hardware, 0);
}

TEST_F(EmuPages, Model336SetsACpuOnlyReadWriteBreakOfAnySize) {
  scripted_336();
  auto s = open(kCommandDataBreaks);
  EXPECT_TRUE(s->emu_data.Controls().is_shown(ND::kEventList));
  // Only an address is typed, so the values checked below are the ones the page supplies by
  // itself: access 3 is reading and writing, and the end address is the highest of 24 bits.
  type_and_set(s->emu_data, ND::kAddress, ND::kSet, "H'0200");
  BreakRecord r{};
  ASSERT_EQ(brk_get_data(0, &r), 0) << box_texts();
  EXPECT_EQ(r.access, 3);
  EXPECT_EQ(r.word24, 1);
  EXPECT_EQ(r.compare_mode, 3);
  EXPECT_EQ(r.end_address, 0xFFFFFFu);
}

TEST_F(EmuPages, CloseAsksInPageOrderAndCancelKeepsBothEdits) {
  over_stand_in("e2", "Wd513e2");
  auto s = open(kCommandCodeBreaks);
  s->emu_code.Controls().text[NC::kAddress] = "H'FF9010";
  s->emu_code.OnEditChange(NC::kAddress);
  s->emu_data.Controls().text[ND::kAddress] = "H'0200";
  s->emu_data.OnEditChange(ND::kAddress);
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(s->OnClose());
  // The code page comes first and its Cancel ends the round, so the data page's question is not
  // reached.
  EXPECT_EQ(host_.boxes.size(), 1u);
  EXPECT_TRUE(s->emu_code.modified);
  EXPECT_TRUE(s->emu_data.modified);
  // Yes sets the code page's edit, No drops the data page's.
  host_.boxes.clear();
  host_.answers = {ide::kAnswerYes, ide::kAnswerNo};
  EXPECT_TRUE(s->OnClose());
  // Clearing the boxes before the second round makes this count both of its questions: Yes leaves
  // one code break, No leaves no data break.
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(brk_code_count(), 1);
  EXPECT_EQ(brk_data_count(), 0);
}

// The new evaluation chips: an odd address with word size is refused with
// 1054, with byte size asked about (9402), with any size not checked.
TEST_F(EmuPages, TheOddAddressCheckOfTheNewEvaluationChips) {
  scripted_336("WvdiInitGetEvaChipID 0 0=1124073472\n");
  struct Case {
    int any_size, size_row, answer;
    bool closes;
    size_t questions, errors;
  };
  // In order: word size, refused with an error and no question; byte size answered No, which keeps
  // the dialog open; byte size answered Yes, which closes it; and any size, where the odd address
  // passes unasked although the size row still says word.
  const Case cases[] = {{0, 1, 0, false, 0, 1}, {0, 0, ui::kNo, false, 1, 0}, {0, 0, ui::kYes, true, 1, 0},
                        {1, 1, 0, true, 0, 0}};
  for (const Case& c : cases) {
    ui::TestAnswers answers;
    // An answer is queued only for the cases that expect a question; 0 stands for none.
    if (c.answer) answers.message(c.answer);
    host_.boxes.clear();
    CRunBrkDataDetailDlg d(true);
    d.OnInitDialog();
    d.Controls().text[CRunBrkDataDetailDlg::kAddress336] = "H'0201";
    d.Controls().text[CRunBrkDataDetailDlg::kAnySize] = DebCheckText(c.any_size != 0);
    d.sizes.SetCurSel(c.size_row);
    EXPECT_EQ(d.OnOK(), c.closes) << c.any_size << c.size_row;
    EXPECT_EQ(answers.asked().size(), c.questions);
    EXPECT_EQ(host_.boxes.size(), c.errors) << box_texts();
    if (c.errors) {
      EXPECT_NE(box_texts().find("1054"), std::string::npos) << box_texts();
    }
    // The refused case leaves error 1054 behind, which must not show up in the next case.
    err_clear();
  }
}

}  // namespace
