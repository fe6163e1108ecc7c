// The emulator break pages offscreen on model 328 (Wd513e2 over the
// stand-in emulator), opened by the break-point command and answered by
// the page's template id: the kind selector switching the lists, Set the
// default once an address is typed, Jump and Change enabled by one row,
// Close's question about an edit not yet set.
#include "debugger/core/emulator/tests/env_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"

namespace {

using NC = CRunBrkNCCodePage;

// The same sheet with real widgets on model 328. The checks run inside functions queued in
// TestAnswers while the break-point command is waiting for the sheet to close; the engine is
// checked once the command has returned.
class EmuViews : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    // The dialogs' Qt views are registered here, before a command opens one.
    DebRegisterDialogViews();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
    host_.boxes.clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  static QPushButton* jump(const ui::ModalUnderTest& d) {
    return widget(d)->findChild<QPushButton*>(QStringLiteral("c%1").arg(kJumpButton));
  }
};

TEST_F(EmuViews, TheKindSelectorSwitchesTheListsAndOneRowEnablesJumpAndChange) {
  ui::TestAnswers answers;
  answers.modal(kTemplateEmuCodePage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    auto* kinds = qobject_cast<QComboBox*>(control(d, NC::kKind));
    EXPECT_NE(kinds, nullptr);
    // Without the selector the rest would work on a null pointer, so the sheet is closed at once;
    // ASSERT is not possible in a function that returns a value.
    if (!kinds) return ui::kCancel;
    EXPECT_EQ(kinds->count(), 2);
    EXPECT_TRUE(control(d, NC::kHardList)->isVisibleTo(w));
    EXPECT_FALSE(control(d, NC::kWatchList)->isVisibleTo(w));
    EXPECT_FALSE(control(d, NC::kSoftList)->isVisibleTo(w));
    EXPECT_FALSE(control(d, NC::kDebugArea)->isVisibleTo(w));
    EXPECT_FALSE(control(d, NC::kDetails)->isEnabled()) << "hardware breaks have no details here";
    // Index 1 is the watch kind. The change goes through the widget, so this also tests that the
    // combo box's signal reaches the page and swaps the lists.
    EXPECT_TRUE(ui::qt::select_control(w, NC::kKind, 1));
    EXPECT_TRUE(control(d, NC::kWatchList)->isVisibleTo(w));
    EXPECT_FALSE(control(d, NC::kHardList)->isVisibleTo(w));
    EXPECT_TRUE(control(d, NC::kDetails)->isEnabled());
    ui::qt::set_control_text(w, NC::kAddress, "H'FF8100");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, NC::kSet))->isDefault());
    // False means the sheet is still open after Set, as it must be for the next break to be typed.
    EXPECT_FALSE(d.press(NC::kSet));
    auto* list = qobject_cast<QTreeWidget*>(control(d, NC::kWatchList));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // The new break is in the list but not selected, so Jump has no row to go to yet.
    EXPECT_FALSE(jump(d)->isEnabled());
    list->clearSelection();
    // The row is made current as a click does, which selects it as well.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(jump(d)->isEnabled());
    EXPECT_TRUE(control(d, NC::kChange)->isEnabled());
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdBreakSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  // The break set under the watch kind is counted among the engine's events of this kind, one for
  // the one Set.
  EXPECT_EQ(evt_count_kind1(), 1);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
}

TEST_F(EmuViews, CloseWithAnAddressNotSetAsksAndYesSetsIt) {
  ui::TestAnswers answers;
  answers.modal(kTemplateEmuCodePage, [](const ui::ModalUnderTest& d) {
    ui::qt::set_control_text(widget(d), NC::kAddress, "H'FF9010");
    // The sheet is closed with the address typed but not set, so the edit is pending when Close
    // comes.
    return ui::kCancel;
  });
  host_.answers = {ide::kAnswerYes};
  EXPECT_EQ(DebCmdBreakSheet(nullptr), 0);
  EXPECT_EQ(host_.boxes.size(), 1u);
  // The break can only come from the Yes, because Set was not pressed.
  EXPECT_EQ(brk_code_count(), 1) << box_texts();
}

}  // namespace
