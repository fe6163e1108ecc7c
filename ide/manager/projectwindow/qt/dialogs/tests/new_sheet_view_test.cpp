// The new sheet offscreen: the fields following each other as a person
// types, the type list changing the target, and the radios reaching the
// page.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/qt/dialogs/new_sheet_view.h"

namespace {

namespace ids = man_new_ids;

class Services : public ManNewSheetServices {
 public:
  bool vantos_offered() override { return false; }
  std::vector<std::string> cpu_info_files() override { return {"a.csv"}; }
  std::vector<std::string> chip_kinds(const std::string&) override { return {"KQ51"}; }
  std::vector<std::string> mcus(const std::string&, const std::string&) override { return {"KQ51242"}; }
  int call_interface_count() override { return interfaces; }
  std::string call_interface_name(int i) override { return i ? "registers" : "stack"; }
  int interfaces = 1;
  bool multi_cpu_file() override { return false; }
  std::vector<std::string> workspace_projects() override { return {"app"}; }
  bool workspace_open() override { return true; }
  std::string manager_path(int) override { return "/w"; }
  void set_manager_path(int, const std::string&) override {}
  std::string base_folder() override { return "/"; }
};

class NewSheetViewTest : public ModelTest {
 protected:
  // Runs the sheet with both pages; check works it while it is open.
  int run(const std::function<void(QWidget*)>& check) {
    sheet.AddPages(3);
    answers.modal(man_new_ids::kProjectPage, [&](const ui::ModalUnderTest& d) {
      check(static_cast<QWidget*>(d.widget));
      return ui::kCancel;
    });
    return manager::qt::run_new_sheet(sheet);
  }
  static QString text_of(QWidget* w, int id) { return qobject_cast<QLineEdit*>(ui::qt::find_control(w, id))->text(); }
  // Typed a character at a time, as a person's keys change the field.
  static void type(QWidget* w, int id, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(ui::qt::find_control(w, id));
    ASSERT_NE(e, nullptr);
    e->clear();
    for (QChar c : text) {
      e->insert(QString(c));
      emit e->textEdited(e->text());
    }
  }

  Services services;
  CManGuiWspNewSheet sheet{services};
  ui::TestAnswers answers;
};

TEST_F(NewSheetViewTest, FieldsFollowTheNameAsItIsTyped) {
  run([](QWidget* w) {
    type(w, ids::kName, "abc");
    EXPECT_EQ(text_of(w, ids::kDirectory), "/w/abc");
    EXPECT_EQ(text_of(w, ids::kTarget), "abc.abs");
    // The library type turns the target's extension.
    ASSERT_TRUE(ui::qt::select_control(w, ids::kTypeList, 2));
    EXPECT_EQ(text_of(w, ids::kTarget), "abc.lib");
    // A hand-typed target stops following; the directory goes on.
    type(w, ids::kTarget, "mine.lib");
    type(w, ids::kName, "xy");
    EXPECT_EQ(text_of(w, ids::kTarget), "mine.lib");
    EXPECT_EQ(text_of(w, ids::kDirectory), "/w/xy");
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/new-sheet.png");
  });
  EXPECT_EQ(sheet.project_page.name, "xy");
}

TEST_F(NewSheetViewTest, TheRadiosEnableTheDependencyAndTheMcuButtonIsHidden) {
  run([this](QWidget* w) {
    QWidget* dep = ui::qt::find_control(w, ids::kDependency);
    ASSERT_NE(dep, nullptr);
    EXPECT_FALSE(dep->isEnabled());
    EXPECT_TRUE(ui::qt::click_control(w, ids::kAddToWorkspace));
    EXPECT_TRUE(dep->isEnabled());
    EXPECT_TRUE(sheet.project_page.add_checked);
    EXPECT_TRUE(ui::qt::check_control(w, ids::kDependency, true));
    EXPECT_TRUE(ui::qt::find_control(w, ids::kDependencyCombo)->isEnabled());
    EXPECT_FALSE(ui::qt::find_control(w, ids::kMcuButton)->isVisibleTo(w));
    EXPECT_FALSE(ui::qt::find_control(w, ids::kIfaceCombo)->isVisibleTo(w));
  });
}

TEST_F(NewSheetViewTest, TheInterfaceChoiceStandsBelowTheShortenedTypeList) {
  services.interfaces = 2;
  run([this](QWidget* w) {
    QWidget* list = ui::qt::find_control(w, ids::kTypeList);
    QWidget* iface = ui::qt::find_control(w, ids::kIfaceCombo);
    ASSERT_TRUE(iface->isVisibleTo(w));
    EXPECT_EQ(list->geometry().bottom(), ui::qt::find_control(w, ids::kTarget)->geometry().bottom());
    EXPECT_LT(list->geometry().bottom(), iface->geometry().top());
    EXPECT_TRUE(ui::qt::select_control(w, ids::kIfaceCombo, 1));
    EXPECT_EQ(sheet.project_page.interfaces.sel, 1);
  });
}

TEST_F(NewSheetViewTest, TheWorkspaceTabFollowsItsName) {
  run([this](QWidget* w) {
    ASSERT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 1));
    EXPECT_EQ(sheet.GetLastPageKind(), 2);
    type(w, ids::kWspName, "ws");
    EXPECT_EQ(text_of(w, ids::kWspDirectory), "/w/ws");
  });
}

}  // namespace
