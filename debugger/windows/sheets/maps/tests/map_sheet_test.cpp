// The memory-map sheet on the simulator: the list read from the target,
// Delete of some rows and of every row, Reset answered No and Yes, the
// undefined-area policy, and the area dialog's set and refusals.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/map_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

using Result = ui::PropertySheet::Result;

// Gives every test the same map of three areas and offers helpers to read it back from the target
// and to find its rows in the list.
class MapSheet : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    // Areas already in the map must go first, because the tests compare the complete list of
    // starts.
    ASSERT_EQ(map_clear_area(1, nullptr), 0);
    // Each area is 0x1000 bytes long with a gap of the same size after it: 1000 to 1FFF, 3000 to
    // 3FFF, 5000 to 5FFF. Attribute 3 is listed as "read write".
    for (uint32_t start : {0x1000u, 0x3000u, 0x5000u}) add(start, start + 0xFFF, 3);
    err_clear();
    host_.boxes.clear();
  }
  void TearDown() override {
    // The Settings test registers a handler that holds references to its local variables. The
    // registration must therefore end with the test.
    ui::unregister_dialog(CSetupMapAreaDlg::kName);
    WindowsFixture::TearDown();
  }
  // A failed ASSERT leaves only this function, not its caller: the loop in SetUp would go on with
  // the next area.
  static void add(uint32_t start, uint32_t end, int32_t attribute) {
    map_area a{};
    a.start.address = start;
    a.end = end;
    a.kind = attribute;
    ASSERT_EQ(map_set_area(&a), 0) << err_number_at(0);
  }
  // Reads the map from the target rather than from the sheet, so a test sees what was really set.
  // The starts keep the order of DebReadMap, and the comparisons depend on it.
  static std::vector<uint32_t> starts() {
    bool ok = false;
    std::vector<uint32_t> out;
    // The simulator lists the unmapped stretches between the areas too.
    for (const map_area& a : DebReadMap(ok))
      if (a.kind != 0) out.push_back(a.start.address);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ok);
    return out;
  }
  // The list row of the area at start.
  static int row_of(const CReportListCtrl& l, const char* start) {
    // Compares the beginning of the row text, so start must be written as the list writes it, with
    // six digits: "001000" and not "1000". The result is -1 when no row matches.
    for (int i = 0; i < l.GetItemCount(); ++i)
      if (l.GetItemText(i, 0).rfind(start, 0) == 0) return i;
    return -1;
  }
  std::unique_ptr<CSetupMapSheet> open() {
    auto s = std::make_unique<CSetupMapSheet>();
    EXPECT_TRUE(s->Open());
    return s;
  }
};

TEST_F(MapSheet, TheListShowsTheTargetsAreasUnderItsHeader) {
  auto s = open();
  ASSERT_GE(s->GetPageCount(), 1);
  EXPECT_EQ(&s->GetPage(0), &s->list);
  EXPECT_EQ(s->button(ui::kSheetOkId)->caption, "Reset");
  EXPECT_TRUE(s->button(ui::kSheetOkId)->shown);
  EXPECT_EQ(s->button(ui::kSheetCancelId)->caption, "Close");
  const CReportListCtrl& l = s->list.list;
  ASSERT_EQ(l.columns().size(), 1u);
  EXPECT_EQ(l.columns()[0].header.rfind("address", 0), 0u) << l.columns()[0].header;
  const int row = row_of(l, "001000");
  ASSERT_GE(row, 0);
  // Only the beginning is compared, so text after the attributes does not matter.
  EXPECT_EQ(l.GetItemText(row, 0).rfind("001000 .. 001FFF read write", 0), 0u) << l.GetItemText(row, 0);
  EXPECT_FALSE(s->list.Controls().is_shown(CSetupMapListPage::kMirror)) << "mirrors are the emulators'";
}

TEST_F(MapSheet, DeleteClearsTheSelectedAreasOrTheWholeMap) {
  auto s = open();
  // The first and third areas are chosen, so the one between them must survive: a partial delete
  // may not fall back to clearing the map.
  s->list.list.SetSelected(row_of(s->list.list, "001000"), true);
  s->list.list.SetSelected(row_of(s->list.list, "005000"), true);
  s->list.OnCommand(CSetupMapListPage::kDelete);
  EXPECT_EQ(starts(), (std::vector<uint32_t>{0x3000}));
  EXPECT_EQ(row_of(s->list.list, "001000"), -1);
  // Selects the rows left, including any the simulator lists for unmapped stretches. The delete
  // must clear the whole map without an error from such rows.
  for (int i = 0; i < s->list.list.GetItemCount(); ++i) s->list.list.SetSelected(i, true);
  s->list.OnCommand(CSetupMapListPage::kDelete);
  EXPECT_TRUE(starts().empty());
  // Every row of an empty list is every row: the map is cleared again.
  s->list.OnCommand(CSetupMapListPage::kDelete);
  EXPECT_TRUE(starts().empty());
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MapSheet, ResetAnsweredNoChangesNothingAndYesPutsTheChipsMapBack) {
  auto s = open();
  // Reset sits on the sheet's OK button, so PressOk triggers it. Both answers return kStay; the
  // difference shows only in the map.
  host_.answers = {ide::kAnswerNo};
  EXPECT_EQ(s->PressOk(), Result::kStay);
  EXPECT_EQ(starts(), (std::vector<uint32_t>{0x1000, 0x3000, 0x5000}));
  ASSERT_EQ(host_.boxes.size(), 1u);
  host_.answers = {ide::kAnswerYes};
  EXPECT_EQ(s->PressOk(), Result::kStay) << "Reset keeps the sheet open";
  // The expected map is built from the chip's own three default lists, so the test holds no
  // addresses of a certain chip.
  std::vector<uint32_t> chip;
  const CDebMcuInfo& info = core_->mcu_info();
  for (int list = 0; list < 3; ++list)
    for (int i = 0; i < info.GetDefaultAreaCount(list); ++i)
      if (McuArea m; info.GetDefaultArea(list, i, &m)) chip.push_back(m.start);
  // The lists are joined one after the other, so the starts must be sorted before they can be
  // compared with the map's order.
  std::sort(chip.begin(), chip.end());
  EXPECT_EQ(starts(), chip);
}

TEST_F(MapSheet, TheUndefinedAreaPolicyFollowsTheTarget) {
  CSetupMapUndefPage u;
  u.OnInitDialog();
  // The page's value is compared with what the target reports, not with a fixed one. The same
  // comparison after the command holds whether or not the target took the change.
  EXPECT_EQ(u.guard, map_check_guard() == 1 ? 1 : 0);
  u.Controls().text[CSetupMapUndefPage::kAllowed] = "0";
  u.Controls().text[CSetupMapUndefPage::kProhibited] = "1";
  u.OnCommand(CSetupMapUndefPage::kProhibited);
  EXPECT_EQ(u.guard, map_check_guard() == 1 ? 1 : 0);
  // The button must agree with the value read back, not with what was ticked two steps earlier.
  EXPECT_EQ(u.Controls().text[CSetupMapUndefPage::kProhibited], DebCheckText(u.guard == 1));
}

TEST_F(MapSheet, TheAreaDialogSetsItsRangeAndRefusesAReversedOne) {
  struct Case {
    const char* start;
    const char* end;
    bool set;
  };
  // The first range ends one byte before its start, the smallest reversal there is. The second has
  // the same start, so only the end decides between refusal and success.
  const Case cases[] = {{"H'8000", "H'7FFF", false}, {"H'8000", "H'8FFF", true}};
  for (const Case& c : cases) {
    CSetupMapAreaDlg d(nullptr);
    d.OnInitDialog();
    bool ok = false;
    // Counts all entries of the map, also the unmapped stretches that starts() leaves out, because
    // the dialog's remaining count is worked out from that total.
    const int held = static_cast<int>(DebReadMap(ok).size());
    EXPECT_EQ(d.Controls().text[CSetupMapAreaDlg::kRemaining], std::to_string(map_max_count(kMapAll) - held));
    EXPECT_EQ(d.Controls().text[CSetupMapAreaDlg::kRead], "1");
    d.Controls().text[CSetupMapAreaDlg::kStart] = c.start;
    d.Controls().text[CSetupMapAreaDlg::kEnd] = c.end;
    d.OnCommand(CSetupMapAreaDlg::kAdd);
    // 0 means that the dialog stays open after the refusal.
    EXPECT_EQ(d.end_with, c.set ? ui::kOk : 0) << c.end;
    if (!c.set) {
      EXPECT_NE(box_texts().find("013"), std::string::npos) << box_texts();
    }
    // Without this the error of the refused case would still be there when the next one runs.
    err_clear();
  }
  // Only 8000 was added, once: the refused case left nothing in the map.
  EXPECT_EQ(starts(), (std::vector<uint32_t>{0x1000, 0x3000, 0x5000, 0x8000}));
}

TEST_F(MapSheet, TheLastAttributeOfTheAreaDialogPutsReadAndWriteBack) {
  CSetupMapAreaDlg d(nullptr);
  d.OnInitDialog();
  // Read is taken away without its handler, so the rule runs once, on write, when no attribute is
  // expected to be left. It puts back both, not just the one last clicked.
  d.Controls().text[CSetupMapAreaDlg::kRead] = "0";
  d.Controls().text[CSetupMapAreaDlg::kWrite] = "0";
  d.OnCommand(CSetupMapAreaDlg::kWrite);
  EXPECT_EQ(d.Controls().text[CSetupMapAreaDlg::kRead], "1");
  EXPECT_EQ(d.Controls().text[CSetupMapAreaDlg::kWrite], "1");
}

TEST_F(MapSheet, SettingsOpensTheAreaDialogOnTheSelectedArea) {
  std::string start;
  // The handler stands in for the user. No view runs, so it must call OnInitDialog itself before
  // it reads or changes the controls.
  DebRegisterDialog<CSetupMapAreaDlg>(CSetupMapAreaDlg::kName,
                                      std::function<int(CSetupMapAreaDlg&, ide::DialogRequest&)>(
                                          [&](CSetupMapAreaDlg& d, ide::DialogRequest&) {
                                            d.OnInitDialog();
                                            // Kept for the check after the sheet's command
                                            // returns, by which time the dialog's own controls may
                                            // no longer be there.
                                            start = d.Controls().text[CSetupMapAreaDlg::kStart];
                                            d.Controls().text[CSetupMapAreaDlg::kCode] = "1";
                                            d.OnCommand(CSetupMapAreaDlg::kAdd);
                                            return ide::kAnswerOk;
                                          }));
  auto s = open();
  s->list.list.SetSelected(row_of(s->list.list, "003000"), true);
  s->list.OnCommand(CSetupMapListPage::kSettings);
  EXPECT_NE(start.find("3000"), std::string::npos) << start;
  const int row = row_of(s->list.list, "003000");
  ASSERT_GE(row, 0);
  // Adding code to an area of read and write shows that the dialog changed the existing area and
  // that the page read its list again.
  EXPECT_NE(s->list.list.GetItemText(row, 0).find("code read write"), std::string::npos)
      << s->list.list.GetItemText(row, 0);
}

}  // namespace
