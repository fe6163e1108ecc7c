// The vector table on the simulator: its rows, the selection it keeps,
// the selected vectors edited in turn and the jump to a handler.
#include "debugger/windows/emulator/vectors/vector_dialogs.h"

#include "common/ui/model/prompts.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

// The simulator gives memory where it is mapped: the data RAM and the
// program's bank with the vectors.
inline void map_memory() {
  // A failed ASSERT in a helper returns from the helper alone: the second area is then not mapped,
  // yet SetUp runs on.
  for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
    ASSERT_EQ(map_set_area(&a), 0);
}

// Each test gets its own simulator session with mapped memory, because the tests read and write
// real vectors through vec_read and vec_write.
class VectorTable : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
    map_memory();
  }
  void TearDown() override {
    // The registered handler captures locals of its test by reference, so it must not outlive that
    // test. The call runs after tests that registered nothing, too.
    ui::unregister_dialog(CVectorEditDlg::kName);
    // TearDown also runs when SetUp stopped at a failed start, so there may be no session to end.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  fixture::TestKinds kinds_;
};

// Uses EXPECT, since ASSERT can't stand in a function that returns a value; a failed read is
// recorded and the test goes on.
uint32_t vector(int n) {
  uint32_t a = 0;
  EXPECT_EQ(vec_read(n, &a), 0);
  return a;
}

TEST_F(VectorTable, ListsEveryVectorWithItsAddressSymbolAndFactor) {
  ASSERT_EQ(vec_write(12, 0xFF8123), 0);
  // Only vector 12 is given a name, so row 13 has to fall back to the reserved text.
  DebGetCore()->mcu_info().ReadVectorNames("12:INT0", "");
  CVectorTableDlg d;
  d.OnInitDialog();
  // Rows are numbered as the vectors are, 0 to 255, so row 12 is vector 12.
  ASSERT_EQ(d.list.GetItemCount(), 256);
  ASSERT_EQ(d.list.columns().size(), 4u);
  EXPECT_EQ(d.list.GetItemText(12, 0), "12");
  EXPECT_EQ(d.list.GetItemText(12, 1), "H'FF8123");
  EXPECT_EQ(d.list.GetItemText(12, 2), "H'FF8123") << "no symbol there: the address";
  EXPECT_EQ(d.list.GetItemText(12, 3), "INT0");
  EXPECT_EQ(d.list.GetItemText(13, 3), kSystemReserved);
  EXPECT_EQ(d.list.GetSelectedItems(), std::vector<int>{0});
}

TEST_F(VectorTable, OneRowStaysSelected) {
  CVectorTableDlg d;
  d.OnInitDialog();
  // OnInitDialog selects row 0; without this, row 7 would be a second selection and row 0 the
  // first one found.
  d.list.ClearSelection();
  d.list.SetSelected(7, true);
  d.OnSelChange(CVectorTableDlg::kList);
  EXPECT_EQ(d.current, 7);
  // A click on empty space or a header clears the list's selection.
  d.list.ClearSelection();
  // Nothing is selected now, so the row remembered in current, 7, has to be selected again.
  d.OnSelChange(CVectorTableDlg::kList);
  EXPECT_EQ(d.list.GetSelectedItems(), std::vector<int>{7});
}

TEST_F(VectorTable, SelectedVectorsAreEditedInTurnAndCancelEndsTheRound) {
  // Each vector gets an address of its own, vector 3 H'FF0003 and so on, so the checks can tell
  // which one was shown or written.
  for (int n : {3, 4, 5}) ASSERT_EQ(vec_write(n, 0xFF0000 + n), 0);
  CVectorTableDlg d;
  d.OnInitDialog();
  d.list.ClearSelection();
  for (int n : {3, 4, 5}) d.list.SetSelected(n, true);
  std::vector<std::string> shown;
  // The handler takes the place of the modal dialog: it runs once for each dialog the table opens
  // and must call OnInitDialog itself to fill the controls.
  DebRegisterDialog<CVectorEditDlg>(CVectorEditDlg::kName,
                                    std::function<int(CVectorEditDlg&, ide::DialogRequest&)>(
                                        [&](CVectorEditDlg& e, ide::DialogRequest&) {
                                          e.OnInitDialog();
                                          shown.push_back(e.Controls().text[CVectorEditDlg::kNumber] + " " +
                                                          e.Controls().text[CVectorEditDlg::kAddress]);
                                          // The first call stores H'FF9000 in vector 3; the
                                          // second, for vector 4, cancels before it changes
                                          // anything.
                                          if (shown.size() == 2) return ide::kAnswerCancel;
                                          e.Controls().text[CVectorEditDlg::kAddress] = "H'FF9000";
                                          return e.OnOK() ? ide::kAnswerOk : ide::kAnswerCancel;
                                        }));
  d.OnCommand(CVectorTableDlg::kEdit);
  // Three rows were selected but two dialogs opened, so the cancel ended the round and didn't just
  // skip a vector.
  EXPECT_EQ(shown, (std::vector<std::string>{"3 H'FF0003", "4 H'FF0004"}));
  EXPECT_EQ(vector(3), 0xFF9000u);
  EXPECT_EQ(d.list.GetItemText(3, 1), "H'FF9000") << "the row shows the new address";
  EXPECT_EQ(vector(4), 0xFF0004u);
  EXPECT_EQ(vector(5), 0xFF0005u) << "the third was not edited";
}

TEST_F(VectorTable, TheEditDialogShowsTheFactorAndRefusesABadAddress) {
  CVectorEditDlg e;
  e.vector.SetInt(9);
  e.factor = kSystemReserved;
  e.OnInitDialog();
  EXPECT_NE(e.Controls().text[CVectorEditDlg::kFactor].find(kSystemReserved), std::string::npos);
  EXPECT_TRUE(e.Controls().disabled.count(CVectorEditDlg::kNumber));
  EXPECT_EQ(e.Focus(), CVectorEditDlg::kAddress);
  e.Controls().text[CVectorEditDlg::kAddress] = "no_such_symbol";
  EXPECT_FALSE(e.OnOK());
  EXPECT_EQ(e.Focus(), CVectorEditDlg::kAddress);
  // The refused address is an error case; clearing here keeps it from reaching a later test.
  err_clear();
}

TEST_F(VectorTable, JumpShowsTheHandlerInTheSourceWindowsAndEndsTheTable) {
  // The source window has to be open before the jump, since it records the requests sent to it.
  fixture::TestKind& source = kinds_.open(kKindSource, "a.c");
  ASSERT_EQ(vec_write(20, 0xFF8456), 0);
  CVectorTableDlg d;
  d.OnInitDialog();
  d.list.ClearSelection();
  d.list.SetSelected(20, true);
  d.OnCommand(CVectorTableDlg::kJump);
  // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
  ASSERT_FALSE(source.requests.empty());
  EXPECT_EQ(source.requests.back().kind, kRequestShowAddress);
  EXPECT_EQ(source.requests.back().value, 0xFF8456);
  EXPECT_EQ(d.end_with, ui::kOk);
}

}  // namespace
