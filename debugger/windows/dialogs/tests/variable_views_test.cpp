// The variable, watch, logging and boot-ROM dialogs offscreen: run from
// their commands through the module's runner, answered by template id.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

using VariableViews = fixture::ViewFixture;

QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }

std::vector<std::string> top_names(const TreeStore& store) {
  std::vector<std::string> out;
  for (const TreeItem* item = store.root(); item != nullptr; item = item->next) out.push_back(ItemRecord(item)->name);
  return out;
}

TEST_F(VariableViews, TheWatchDialogAddsTheItemToTheWatchWindowChosen) {
  ui::TestAnswers answers;
  answers.modal(kTemplateWatch, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(qobject_cast<QComboBox*>(ui::qt::find_control(w, CViewWatchDlg::kModeCombo))->count(), 3);
    EXPECT_TRUE(ui::qt::set_control_text(w, CViewWatchDlg::kNameEdit, "H'E000"));
    EXPECT_TRUE(ui::qt::select_control(w, CViewWatchDlg::kWatchCombo, 1));
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdAddWatch(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.dialogs.empty()) << "the module showed it, not the host";
  auto* doc = dynamic_cast<CWchDoc*>(DebKindHolder(kKindWatch2)->FindDocument(nullptr));
  ASSERT_NE(doc, nullptr) << "the second watch window opened";
  EXPECT_EQ(top_names(doc->store()), std::vector<std::string>{"H'E000"});
}

TEST_F(VariableViews, ARefusedWatchKeepsTheDialogWithTheFocusOnTheName) {
  ui::TestAnswers answers;
  host_.answers = {ide::kAnswerOk, ide::kAnswerOk};
  QWidget* shown = nullptr;
  answers.modal(kTemplateWatch, [&](const ui::ModalUnderTest& d) {
    shown = widget(d);
    ui::qt::set_control_text(shown, CViewWatchDlg::kNameEdit, "");
    return ui::kOk;
  });
  answers.modal(kTemplateWatch, [&](const ui::ModalUnderTest& d) {
    EXPECT_EQ(widget(d), shown) << "the same dialog, still open";
    EXPECT_EQ(widget(d)->focusWidget(), ui::qt::find_control(widget(d), CViewWatchDlg::kNameEdit));
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdAddWatch(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(DebKindHolder(kKindWatch1)->FindDocument(nullptr), nullptr);
}

TEST_F(VariableViews, TheLoggingSettingsSwitchTheCommandWindowsLog) {
  const std::string log = write_setup("run.log", "");
  ASSERT_EQ(DebCommandLog().open(log, 0), 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateLogSettings, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(ui::qt::find_control(w, CCmdLogSettingDlg::kEnabled)->isEnabled());
    EXPECT_TRUE(ui::qt::check_control(w, CCmdLogSettingDlg::kDisabled, true));
    EXPECT_TRUE(ui::qt::check_control(w, CCmdLogSettingDlg::kHide, true));
    return ui::kOk;
  });
  ASSERT_NE(open(kKindCommand), nullptr);
  DebWindowRequest r;
  r.kind = kRequestLogStatus;
  list().RequestKind(kKindCommand, r);
  EXPECT_EQ(answers.pending(), 0u);
  const LogQuery q = DebCommandLog().query();
  EXPECT_EQ(q.state, kLogDisabled);
  EXPECT_EQ(q.data, kLogCommands);
  DebCommandLog().close();
}

}  // namespace
