// The coverage window over a simulator session whose coverage cells the
// test fills itself: the holder's openings, rows at the end of the space,
// the scroll mapping, the unit switch, address typing, the updates and the
// state kept between openings.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/menu/analysis_menu.h"
#include "debugger/engine/commands/cmd_subcommands.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/windows/bases/services/drop_address.h"
#include "debugger/windows/analysis/coverage/coverage_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/window_reopen.h"

namespace {

class CoverageWindow : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    saved_reference_ = DebGetCore()->setup().GetCoverageOption();
  }
  void TearDown() override {
    DebGetCore()->setup().SetCoverageOption(saved_reference_);
    cov_state().areas.clear();
    WindowsFixture::TearDown();
  }
  // An area whose cells are known: every second address executed.
  static void area(uint32_t start, uint32_t end, bool all_hit = false) {
    cov_area_node a{{start, 0, 0}, end, {}};
    for (uint32_t x = start; x <= end; ++x) a.cells.push_back(all_hit || x % 2 ? 1 : 0);
    cov_state().areas.push_back(std::move(a));
  }
  CCovWindowKind& holder() { return dynamic_cast<CCovWindowKind&>(*list().Kind(kKindCoverage)); }
  CCovDoc* doc() { return dynamic_cast<CCovDoc*>(holder().FindDocument(nullptr)); }
  CCovView& pane(int i = 0) { return *doc()->GetView(i); }
  int request(int32_t kind, int32_t value) {
    DebWindowRequest r;
    r.kind = kind;
    r.value = value;
    return holder().Request(r);
  }
  int saved_reference_ = 1;
};

TEST_F(CoverageWindow, RequestsOpenTheWindowWhenNoneIsOpen) {
  EXPECT_EQ(holder().GetKind(), 0x100B);
  EXPECT_EQ(request(kCovRequestAddress, 0x12345), 1);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(pane().top(), 0x12345u);
  // Open: the request goes to the document.
  EXPECT_EQ(request(kCovRequestAddress, 0x400), 1);
  EXPECT_EQ(pane().top(), 0x400u);
  EXPECT_EQ(pane().caret(), (CovPos{0, 0x400, 0}));
  holder().CloseWindow({});
  // A line of no current source file has no address: nothing opens.
  EXPECT_EQ(request(kCovRequestLine, 10), 0);
  EXPECT_EQ(doc(), nullptr);
  EXPECT_EQ(request(77, 0), 1);
  EXPECT_EQ(doc(), nullptr);
  EXPECT_EQ(request(0, 0), 1);
  EXPECT_NE(doc(), nullptr);
}

TEST_F(CoverageWindow, NarrowPanesKeepOneCellAndTheLastRowEndsTheSpace) {
  area(0xFFFC00, 0xFFFFFF, true);
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  for (int columns : {0, 10, 17}) {
    p.SetShown(columns, 10);
    EXPECT_EQ(p.cells(), 1) << columns;
  }
  p.SetShown(80, 10);
  ASSERT_EQ(p.cells(), 64);
  ASSERT_EQ(p.line_step(), 1024u);
  const uint32_t top = 0x1000000 - 1024 + 0x10;
  ASSERT_EQ(p.RedrawFrom(&top), 0);
  // Three header lines and one row, its last cell past the space blank.
  ASSERT_EQ(p.shown_text().size(), 4u);
  EXPECT_EQ(p.shown_text()[3], "FFFC10  " + std::string(63, '*') + "  100.0");
  EXPECT_EQ(p.scroll_position(), 0x4000);
  // The widest pane keeps 256 cells.
  p.SetShown(1000, 10);
  EXPECT_EQ(p.cells(), 256);
}

TEST_F(CoverageWindow, ScrollingMapsTheSpaceOntoTheBar) {
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  p.SetShown(80, 10);
  struct Case {
    uint32_t top;
    int code, position;
    uint32_t after;
  } cases[] = {
      {0x400, kScrollLineUp, 0, 0},
      {0x100, kScrollLineUp, 0, 0},
      {0x400, kScrollPageDown, 0, 0x400 + 10 * 1024},
      {0xFFFC00, kScrollLineDown, 0, 0xFFFC00},
      {0, kScrollBottom, 0, 0xFFFC00},
      {0x5000, kScrollTop, 0, 0},
      {0, kScrollThumbPosition, 3000, 0x200000},  // snapped down to a line step
      {0, kScrollThumbPosition, 0x4000, 0x1000000 - 9 * 1024},
  };
  for (const Case& c : cases) {
    p.RedrawFrom(&c.top);
    p.OnVScrollCode(c.code, c.position);
    EXPECT_EQ(p.top(), c.after) << c.code << " from " << std::hex << c.top;
  }
  const uint32_t top = 0x200000;
  p.RedrawFrom(&top);
  EXPECT_EQ(p.scroll_position(), 0x800);
}

TEST_F(CoverageWindow, SwitchingUnitsDropsTheCaretToItsCell) {
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  p.SetShown(80, 10);
  for (auto [offset, expected] : {std::pair{5u, 0u}, std::pair{17u, 16u}}) {
    p.Start(1, 0x1000);
    for (uint32_t i = 0; i < offset; ++i) p.OnKey(CovKey::kRight, false);
    ASSERT_EQ(p.caret().address, 0x1000 + offset);
    EXPECT_EQ(request(kCovRequestUnit, 0), 1);
    EXPECT_EQ(p.unit(), 0);
    EXPECT_EQ(p.caret().address, 0x1000 + expected);
  }
  EXPECT_EQ(request(kCovRequestUnit, 2), 0);
  EXPECT_TRUE(doc()->IsCommandChecked(kCmdCovUnit16));
  DebCmdCoverageUnit1(nullptr);
  EXPECT_EQ(p.unit(), 1);
  EXPECT_TRUE(doc()->IsCommandChecked(kCmdCovUnit1));
}

TEST_F(CoverageWindow, TypedDigitsMoveTheTopOnlyWhenAllSixAreTyped) {
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  p.GoTo(0x2000);
  int commits = 0;
  p.on_commit = [&] { ++commits; };
  for (char c : std::string("12345")) EXPECT_TRUE(p.OnChar(c));
  EXPECT_TRUE(p.editing());
  EXPECT_EQ(p.shown_text()[3].substr(0, 6), "123450") << "the typed value shows in the row";
  p.OnKey(CovKey::kEscape, false);
  EXPECT_FALSE(p.editing());
  EXPECT_EQ(p.top(), 0x2000u);
  EXPECT_EQ(p.shown_text()[3].substr(0, 6), "002000");
  EXPECT_EQ(commits, 0);
  p.GoTo(0x2000);
  for (char c : std::string("abcdef")) p.OnChar(c);
  EXPECT_FALSE(p.editing());
  EXPECT_EQ(p.top(), 0xABCDEFu);
  EXPECT_EQ(commits, 1);
  // Digits in the cell area are not the pane's to take.
  p.OnKey(CovKey::kHome, false);
  for (int i = 0; i < 6; ++i) p.OnKey(CovKey::kRight, false);
  EXPECT_EQ(p.caret().area, 1);
  EXPECT_FALSE(p.OnChar('1'));
}

TEST_F(CoverageWindow, CaretKeysCrossBetweenAddressColumnAndCells) {
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  p.SetShown(80, 10);
  p.GoTo(0x2000);
  for (int i = 0; i < 5; ++i) p.OnKey(CovKey::kRight, false);
  EXPECT_EQ(p.caret(), (CovPos{0, 0x2000, 5}));
  p.OnKey(CovKey::kRight, false);
  EXPECT_EQ(p.caret(), (CovPos{1, 0x2000, 0}));
  p.OnKey(CovKey::kLeft, false);
  EXPECT_EQ(p.caret(), (CovPos{0, 0x2000, 5}));
  p.OnKey(CovKey::kDown, false);
  EXPECT_EQ(p.caret().address, 0x2400u);
  // Left of digit 0 lands on the previous row's last cell.
  p.OnKey(CovKey::kHome, false);
  for (int i = 0; i < 6; ++i) p.OnKey(CovKey::kLeft, false);
  EXPECT_EQ(p.caret(), (CovPos{1, 0x1FF0, 0}));
  EXPECT_EQ(p.top(), 0x1C00u) << "the caret's row scrolled into view";
  // End past the space goes to its last cell.
  const uint32_t top = 0xFFF000;
  p.RedrawFrom(&top);
  p.OnKey(CovKey::kEnd, false);
  EXPECT_EQ(p.caret().address, 0xFFFFF0u);
  // Shift moves the anchor: the rows between are the selection.
  p.OnKey(CovKey::kHome, false);
  p.OnKey(CovKey::kDown, true);
  EXPECT_TRUE(p.selection_active());
  EXPECT_NE(p.SelectionText().find("\r\n"), std::string::npos);
}

TEST_F(CoverageWindow, DroppedTextGoesToItsAddressOrIsRefused) {
  ASSERT_EQ(request(0, 0), 1);
  CCovView& p = pane();
  EXPECT_TRUE(p.DropText("  FF8004 \r\n"));
  EXPECT_EQ(p.top(), 0xFF8004u);
  EXPECT_EQ(p.caret(), (CovPos{0, 0xFF8004, 0}));
  EXPECT_FALSE(p.DropText("   "));
  host_.boxes.clear();
  EXPECT_FALSE(p.DropText("no_such_symbol"));
  EXPECT_EQ(p.top(), 0xFF8004u);
  EXPECT_NE(box_texts().find("17"), std::string::npos) << box_texts();
}

// What the evaluator gives as a register variable's address is the
// register: the drop takes the register's place in memory, or refuses.
TEST_F(CoverageWindow, ADroppedRegisterVariableGoesWhereItsRegisterLives) {
  EvalResult r;
  r.is_symbol = true;
  r.has_address = 1;
  r.address = {0x2127, 0, 0};
  r.info.storage = kStorageRegister;
  r.info.reg = 0x2127;  // a bank register, mapped into memory
  uint32_t rp = 0;
  ASSERT_EQ(reg_read(0x2805, &rp), 0);
  std::optional<DroppedAddress> at = DebDropSymbolAddress(r);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->address, 0x180 + rp * 16 + 2);
  err_clear();
  r.info.reg = 0x0101;  // no place in memory
  EXPECT_FALSE(DebDropSymbolAddress(r));
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 35u);
  r.info.storage = kStorageGlobal;
  r.address = {0xFF8010, 0, 0};
  at = DebDropSymbolAddress(r);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->address, 0xFF8010u);
  err_clear();
}

TEST_F(CoverageWindow, ProgramCounterUpdatesRedrawOnlyInAutomaticReference) {
  ASSERT_EQ(request(0, 0), 1);
  // CMD COV_REF sets the set-up's word, MANUAL after a fresh set-up.
  EXPECT_EQ(doc()->Update({kEventPc, 0}), 0);
  ASSERT_EQ(DebGetCore()->interpreter().Execute("CMD COV_REF=AUTO"), 0);
  EXPECT_EQ(doc()->Update({kEventPc, 0}), 1);
  ASSERT_EQ(DebGetCore()->interpreter().Execute("CMD COV_REF=MANUAL"), 0);
  EXPECT_EQ(doc()->Update({kEventPc, 0}), 0);
  // A refresh reads the cells again from the target.
  area(0x100, 0x1FF);
  EXPECT_EQ(doc()->Update({0, 0}), 1);
  EXPECT_EQ(cov_state().areas[0].cells[0], kCellUnread);
  EXPECT_EQ(doc()->Update({kEventBreaks, 0}), 0);
}

TEST_F(CoverageWindow, ReopensWithBothPanesAsTheyWereLeft) {
  CoverageView kept;
  kept.first = {0x3000, 0, 0};
  kept.first_unit = 1;
  kept.second = {0x8000, 0, 0};
  kept.second_unit = 0;
  kept.split_row = 120;
  core_->emulator_environment().SetCoverageView(kept);
  ASSERT_EQ(DebCmdOpenCoverageWindow(nullptr), 0);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(pane().unit(), 1);
  EXPECT_EQ(pane().top(), 0x3000u);
  EXPECT_EQ(doc()->restore_split(), 120);
  ASSERT_NE(doc()->AddPane(), nullptr);
  EXPECT_EQ(pane(1).unit(), 0);
  EXPECT_EQ(pane(1).top(), 0x8000u);
  // The user moves both and the split; closing keeps it all.
  const uint32_t a = 0x4400, b = 0x9000;
  pane(0).RedrawFrom(&a);
  pane(1).RedrawFrom(&b);
  pane(1).SetUnit(1);
  doc()->set_split_position(90);
  holder().CloseWindow({});
  const CoverageView& v = core_->emulator_environment().GetCoverageView();
  EXPECT_EQ(v.first.address, 0x4400u);
  EXPECT_EQ(v.first_unit, 1);
  EXPECT_EQ(v.second.address, 0x9000u);
  EXPECT_EQ(v.second_unit, 1);
  EXPECT_EQ(v.split_row, 90);
  // One pane left: no split comes back.
  ASSERT_EQ(DebCmdOpenCoverageWindow(nullptr), 0);
  doc()->RemovePane(doc()->GetView(1));
  holder().CloseWindow({});
  EXPECT_EQ(core_->emulator_environment().GetCoverageView().split_row, 0);
  // The set-up's restore opens it the same way.
  EXPECT_EQ(DebReopenWindow(kKindCoverage, "", core_->setup()), 0);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(pane().top(), 0x4400u);
}

}  // namespace
