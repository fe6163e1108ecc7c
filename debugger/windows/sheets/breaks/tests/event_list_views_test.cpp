// The event list offscreen on model 328 (Wd513e2 over the stand-in
// emulator), opened by its command and answered by its template id: the
// rows, Delete enabled by a row that holds an event, and OK freeing it.
// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/emulator/tests/env_fixture.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/sheets/breaks/event_list.h"

namespace {

class EventListViews : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    DebRegisterDialogViews();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
};

TEST_F(EventListViews, DeleteFreesTheSelectedEventOnOk) {
  trtrg_record t{};
  t.part = 1;
  t.trig_valid = 1;
  t.address = {0xFF9000, 0, 0};
  ASSERT_EQ(trtrg_set(&t), 0) << err_number_at(0);
  ui::TestAnswers answers;
  answers.modal(kTemplateEventList, [](const ui::ModalUnderTest& d) {
    auto* list = qobject_cast<QTreeWidget*>(control(d, CEvtListBaseDlg::kList));
    EXPECT_NE(list, nullptr);
    if (!list) return ui::kCancel;
    EXPECT_EQ(list->columnCount(), 5);
    EXPECT_GT(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "TRACE-TRIGGER");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "    ------");
    EXPECT_FALSE(control(d, CEvtListBaseDlg::kDelete)->isEnabled());
    EXPECT_TRUE(control(d, CEvtListBaseDlg::kDeleteAll)->isEnabled());
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(control(d, CEvtListBaseDlg::kDelete)->isEnabled()) << "a free row";
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(control(d, CEvtListBaseDlg::kDelete)->isEnabled());
    EXPECT_FALSE(d.press(CEvtListBaseDlg::kDelete));
    EXPECT_EQ(list->topLevelItem(0)->text(1), "    ------");
    EXPECT_FALSE(control(d, CEvtListBaseDlg::kDeleteAll)->isEnabled());
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdEmuDialogByKind(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(trtrg_count(), 0);
}

}  // namespace
