// The colour dialog's rows by model and what OK stores and redraws.
#include "debugger/windows/dialogs/environment/colour_dialog.h"

#include <algorithm>

#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using ColourDialog = envsheet::SheetFixture;

TEST_F(ColourDialog, RealtimeRowsOnlyOnModel328) {
  for (auto [model, rows] : {std::pair{328, kColourRows}, std::pair{320, kColourRowsWithoutRealtime}}) {
    SCOPED_TRACE(model);
    ASSERT_EQ(start_model(model), 0);
    CSetupColorDlg d;
    d.OnInitDialog();
    EXPECT_EQ(d.used(), rows);
    EXPECT_EQ(static_cast<size_t>(d.list.GetCount()), rows);
    ASSERT_TRUE(d.OnOK());
    const std::vector<int32_t>& r = d.redrawn();
    EXPECT_EQ(std::count(r.begin(), r.end(), 0x100F), model == 328 ? 3 : 0)
        << "its two slot rows each redraw it, its special rows once more";
    // Every other kind redraws itself; the source, register and memory
    // kinds once at the end, in that order.
    const std::vector<int32_t> tail(r.end() - (model == 328 ? 4 : 3), r.end());
    const std::vector<int32_t> expected = model == 328 ? std::vector<int32_t>{0x2000, 0x1003, 0x100F, 0x1004}
                                                       : std::vector<int32_t>{0x2000, 0x1003, 0x1004};
    EXPECT_EQ(tail, expected);
    take_log();
    DebGetCore()->EndSession();
  }
}

TEST_F(ColourDialog, EachRowIsStoredWhereItIsKept) {
  ASSERT_EQ(start_model(328), 0);
  CSetupColorDlg d;
  d.OnInitDialog();
  // The rows' colours as the user changed them.
  auto set = [&](size_t n, uint32_t c) { const_cast<DebColorRow&>(d.row(n)).colour = c; };
  set(0, 0x010203);   // current PC
  set(14, 0x111111);  // memory marking 1
  set(25, 0x222222);  // watch 2 text
  set(27, 0x333333);  // watch 3 text: the same name, its own colour
  set(50, 0x444444);  // real-time invalid value
  ASSERT_TRUE(d.OnOK());
  CDebSetup& s = DebGetCore()->setup();
  EXPECT_EQ(s.colours().source_pc, 0x010203u);
  EXPECT_EQ(s.colours().memory_marks[0], 0x111111u);
  EXPECT_EQ(s.GetWindowColor(0x1011, 0), 0x222222u);
  EXPECT_EQ(s.GetWindowColor(0x1012, 0), 0x333333u);
  EXPECT_EQ(d.row(25).string_id, d.row(27).string_id);
  EXPECT_EQ(DebGetCore()->emulator_environment().realtime_invalid_colour(), 0x444444u);

  CSetupColorDlg again;
  again.OnInitDialog();
  EXPECT_EQ(again.row(25).colour, 0x222222u) << "the next opening reads the stored colours";
}

TEST_F(ColourDialog, CancelStoresNothing) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  const uint32_t before = DebGetCore()->setup().colours().register_change;
  {
    CSetupColorDlg d;
    d.OnInitDialog();
    const_cast<DebColorRow&>(d.row(4)).colour = before ^ 0xFFFFFF;
    d.OnCancel();
  }
  EXPECT_EQ(DebGetCore()->setup().colours().register_change, before);
}

}  // namespace
