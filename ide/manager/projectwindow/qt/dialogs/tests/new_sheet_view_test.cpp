// The new sheet offscreen: the fields following each other as a person
// types, the type list changing the target, the radios reaching the page,
// and its labels (and the member chooser's) in the IDE's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/member_chooser.h"
#include "ide/manager/projectwindow/qt/dialogs/new_sheet_view.h"

namespace {

namespace ids = man_new_ids;

// Runs the new sheet against a fake with fixed answers and checks that widgets and model follow
// each other. Each test leaves a callback with TestAnswers under the dialog's id and then runs the
// dialog; the callback works the controls while it is open and returns the code that closes it.
// The callback must be in place before the run, which does not return until the dialog is
// answered. One fixture covers typing, radios, layout and tabs, and the other walks the sheet and
// the member chooser once for each language case.
class Services : public ManNewSheetServices {
 public:
  bool vantos_offered() override { return false; }
  std::vector<std::string> cpu_info_files() override { return {"a.csv"}; }
  std::vector<std::string> chip_kinds(const std::string&) override { return {"KQ51"}; }
  std::vector<std::string> mcus(const std::string&, const std::string&) override { return {"KQ51242"}; }
  int call_interface_count() override { return interfaces; }
  std::string call_interface_name(int i) override { return i ? "registers" : "stack"; }
  // A test may change this before it runs the sheet: with 1 the interface combo is hidden, with 2
  // it is shown.
  int interfaces = 1;
  bool multi_cpu_file() override { return false; }
  std::vector<std::string> workspace_projects() override { return {"app"}; }
  bool workspace_open() override { return true; }
  // The same root for each id, so a project named abc is expected in /w/abc and a workspace named
  // ws in /w/ws.
  std::string manager_path(int) override { return "/w"; }
  void set_manager_path(int, const std::string&) override {}
  std::string base_folder() override { return "/"; }
};

class NewSheetViewTest : public ModelTest {
 protected:
  // Runs the sheet with both pages; check works it while it is open.
  int run(const std::function<void(QWidget*)>& check) {
    sheet.AddPages(3);
    // Cancels once the checks are done, so what a test reads from the sheet afterwards was stored
    // by the input handlers and not by OK.
    answers.modal(man_new_ids::kProjectPage, [&](const ui::ModalUnderTest& d) {
      check(static_cast<QWidget*>(d.widget));
      return ui::kCancel;
    });
    return manager::qt::run_new_sheet(sheet);
  }
  // The id must belong to a line edit, as the result of the cast is used without a test.
  static QString text_of(QWidget* w, int id) { return qobject_cast<QLineEdit*>(ui::qt::find_control(w, id))->text(); }
  // Typed a character at a time, as a person's keys change the field.
  static void type(QWidget* w, int id, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(ui::qt::find_control(w, id));
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    ASSERT_NE(e, nullptr);
    e->clear();
    for (QChar c : text) {
      e->insert(QString(c));
      // insert() fires textChanged but not textEdited, which Qt keeps for edits by the user, so it
      // is emitted by hand. Typing abc thus reports a, ab and abc in turn, and the followers are
      // exercised at each step.
      emit e->textEdited(e->text());
    }
  }

  // Declared before the sheet, which takes it in its constructor: members are built in this order
  // and destroyed in reverse.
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
    // Only the extension changes, from abc.abs to abc.lib; the stem still comes from the name.
    EXPECT_EQ(text_of(w, ids::kTarget), "abc.lib");
    // A hand-typed target stops following; the directory goes on.
    type(w, ids::kTarget, "mine.lib");
    // Replaces abc altogether, as type() clears the field first. The directory moves on to /w/xy
    // while the target keeps the text typed into it.
    type(w, ids::kName, "xy");
    EXPECT_EQ(text_of(w, ids::kTarget), "mine.lib");
    EXPECT_EQ(text_of(w, ids::kDirectory), "/w/xy");
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    // grab().save() does not create folders, so the path is made first. The picture is for viewing
    // and is not compared with anything.
    QDir().mkpath(dir);
    w->grab().save(dir + "/new-sheet.png");
  });
  // The sheet was cancelled, yet the name is there, which shows that the page follows the field as
  // it is typed.
  EXPECT_EQ(sheet.project_page.name, "xy");
}

TEST_F(NewSheetViewTest, TheRadiosEnableTheDependencyAndTheMcuButtonIsHidden) {
  run([this](QWidget* w) {
    QWidget* dep = ui::qt::find_control(w, ids::kDependency);
    ASSERT_NE(dep, nullptr);
    // The controls open in a chain: the radio for adding to the workspace enables the dependency
    // box, and ticking that box enables its combo.
    EXPECT_FALSE(dep->isEnabled());
    EXPECT_TRUE(ui::qt::click_control(w, ids::kAddToWorkspace));
    EXPECT_TRUE(dep->isEnabled());
    EXPECT_TRUE(sheet.project_page.add_checked);
    EXPECT_TRUE(ui::qt::check_control(w, ids::kDependency, true));
    EXPECT_TRUE(ui::qt::find_control(w, ids::kDependencyCombo)->isEnabled());
    // isVisibleTo(w) tells whether the control would show if w did, so the answer does not depend
    // on w being on a screen.
    EXPECT_FALSE(ui::qt::find_control(w, ids::kMcuButton)->isVisibleTo(w));
    EXPECT_FALSE(ui::qt::find_control(w, ids::kIfaceCombo)->isVisibleTo(w));
  });
}

TEST_F(NewSheetViewTest, TheInterfaceChoiceStandsBelowTheShortenedTypeList) {
  // Has to be set before run(), which adds the pages.
  services.interfaces = 2;
  run([this](QWidget* w) {
    QWidget* list = ui::qt::find_control(w, ids::kTypeList);
    QWidget* iface = ui::qt::find_control(w, ids::kIfaceCombo);
    ASSERT_TRUE(iface->isVisibleTo(w));
    // The type list must end level with the target field, leaving the room under it to the
    // interface combo.
    EXPECT_EQ(list->geometry().bottom(), ui::qt::find_control(w, ids::kTarget)->geometry().bottom());
    EXPECT_LT(list->geometry().bottom(), iface->geometry().top());
    EXPECT_TRUE(ui::qt::select_control(w, ids::kIfaceCombo, 1));
    EXPECT_EQ(sheet.project_page.interfaces.sel, 1);
  });
}

TEST_F(NewSheetViewTest, TheWorkspaceTabFollowsItsName) {
  run([this](QWidget* w) {
    ASSERT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 1));
    // The tab's index counts from 0, while the page kind reported for this second tab is 2.
    EXPECT_EQ(sheet.GetLastPageKind(), 2);
    type(w, ids::kWspName, "ws");
    EXPECT_EQ(text_of(w, ids::kWspDirectory), "/w/ws");
  });
}

}  // namespace

// The templates are written in English; a Japanese IDE shows every label,
// tab and caption in its Japanese form, an English one as written.
struct LanguageCase {
  // The controls and the host each keep a language of their own, so a case sets both and they must
  // agree.
  ui::Language ui_language;
  int host_language;
  const char* caption;
  const char* project_tab;
  const char* workspace_tab;
  // Pairs of control id and expected text. Just the listed ids are checked, so a case may name a
  // few of the labels.
  std::vector<std::pair<int, const char*>> project_labels;
  std::vector<std::pair<int, const char*>> workspace_labels;
  const char* chooser_title;
  const char* member_kind;
  const char* insert_into;
};

// The widgets' language is shared by the whole process, so each test sets it after the base setup
// and puts English back before the base teardown; otherwise later tests would inherit it.
class DialogLanguageTest : public ModelTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ui::set_language(GetParam().ui_language);
    host.language = GetParam().host_language;
  }
  void TearDown() override {
    ui::set_language(ui::Language::kEnglish);
    ModelTest::TearDown();
  }
  // A missing control yields a marker such as <no control 5463>, so the comparison fails with the
  // id in its message and the walk goes on. The texts are compared as bytes, whereas titles and
  // tabs are first converted with from_sjis.
  static std::string label(QWidget* w, int id) {
    QWidget* c = ui::qt::find_control(w, id);
    if (auto* l = qobject_cast<QLabel*>(c)) return ui::qt::to_bytes(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return ui::qt::to_bytes(b->text());
    return "<no control " + std::to_string(id) + ">";
  }
  static void expect_labels(QWidget* w, const std::vector<std::pair<int, const char*>>& labels) {
    for (const auto& [id, text] : labels) EXPECT_EQ(label(w, id), text) << id;
  }
  static void shot(QWidget* w, const QString& name) {
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + name);
  }
  Services services;
  ui::TestAnswers answers;
};

TEST_P(DialogLanguageTest, TheNewSheetAndTheMemberChooserSpeakTheIdesLanguage) {
  const LanguageCase& c = GetParam();
  const bool japanese = c.ui_language == ui::Language::kJapanese;
  CManGuiWspNewSheet sheet{services};
  sheet.AddPages(3);
  // Proves that the callback ran. If the dialog never opened, the expectations inside it would be
  // skipped and the test would pass with nothing checked.
  bool shown = false;
  answers.modal(ids::kProjectPage, [&](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    shown = true;
    EXPECT_EQ(w->window()->windowTitle(), ui::qt::from_sjis(c.caption));
    auto* tabs = qobject_cast<QTabWidget*>(ui::qt::find_control(w, ui::kSheetTabId));
    // ASSERT_NE cannot stand here, as it returns no value and this lambda returns an int; the test
    // below guards the pointer instead.
    EXPECT_NE(tabs, nullptr);
    if (tabs) {
      EXPECT_EQ(tabs->tabText(0), ui::qt::from_sjis(c.project_tab));
      EXPECT_EQ(tabs->tabText(1), ui::qt::from_sjis(c.workspace_tab));
    }
    expect_labels(w, c.project_labels);
    if (japanese) shot(w->window(), "new-sheet_ja.png");
    // The second page is brought to the front before its labels are read.
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 1));
    expect_labels(w, c.workspace_labels);
    return ui::kCancel;
  });
  manager::qt::run_new_sheet(sheet);
  EXPECT_TRUE(shown);

  // Cleared so that the sheet's run cannot vouch for the chooser's.
  shown = false;
  answers.modal(man_member_ids::kTemplate, [&](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    shown = true;
    EXPECT_EQ(w->window()->windowTitle(), ui::qt::from_sjis(c.chooser_title));
    EXPECT_EQ(label(w, 5450), c.member_kind);
    EXPECT_EQ(label(w, 6099), c.insert_into);
    // The member kinds come with the labels, in the same language.
    auto* kinds = qobject_cast<QComboBox*>(ui::qt::find_control(w, man_member_ids::kKindCombo));
    EXPECT_TRUE(kinds && kinds->itemText(0) == ui::qt::from_sjis(japanese ? "自動" : "Automatic"));
    if (japanese) shot(w->window(), "member-chooser_ja.png");
    return ui::kCancel;
  });
  // A cancelled chooser returns 0, the count of an empty result.
  EXPECT_EQ(ManRunAddMemberDialog(nullptr), 0);
  EXPECT_TRUE(shown);
}

// Both cases go through the same walk. The English one checks that the templates' texts come
// through as written, the Japanese one that they are replaced, and only the latter saves pictures.
INSTANTIATE_TEST_SUITE_P(
    Languages, DialogLanguageTest,
    ::testing::Values(
        LanguageCase{ui::Language::kJapanese,
                     kManLanguageJapanese,
                     "新規作成",
                     "ﾌﾟﾛｼﾞｪｸﾄ",
                     "ﾜｰｸｽﾍﾟｰｽ",
                     {{5463, "ﾌﾟﾛｼﾞｪｸﾄﾀｲﾌﾟ(&T):"},
                      {5459, "ﾁｯﾌﾟ種別(&C):"},
                      {ids::kMcuButton, "MCU変更(&U)..."},
                      {5460, "ﾀｰｹﾞｯﾄMCU(&M):"},
                      {5462, "ﾌﾟﾛｼﾞｪｸﾄ名(&N):"},
                      {5464, "ﾀｰｹﾞｯﾄﾌｧｲﾙ名(&F):"},
                      {ids::kTargetBrowse, "参照(&B)..."},
                      {5461, "ﾃﾞｨﾚｸﾄﾘ(&D):"},
                      {ids::kDirBrowse, "参照(&R)..."},
                      {ids::kNewWorkspace, "新規にﾜｰｸｽﾍﾟｰｽを作成(&W)"},
                      {ids::kAddToWorkspace, "現在のﾜｰｸｽﾍﾟｰｽへ追加(&A)"},
                      {ids::kDependency, "依存関係(&P):"},
                      {ui::kSheetCancelId, "ｷｬﾝｾﾙ"}},
                     {{6056, "ﾜｰｸｽﾍﾟｰｽﾀｲﾌﾟ(&T):"}, {6058, "ﾜｰｸｽﾍﾟｰｽ名(&N):"}, {6060, "ﾃﾞｨﾚｸﾄﾘ(&D):"}},
                     "ﾒﾝﾊﾞの追加",
                     "ﾒﾝﾊﾞの種類(&M):",
                     "挿入先(&I):"},
        LanguageCase{ui::Language::kEnglish,
                     kManLanguageEnglish,
                     "New",
                     "Project",
                     "Workspace",
                     {{5463, "Project &type:"},
                      {5462, "Project &name:"},
                      {ids::kNewWorkspace, "Create a new &workspace"},
                      {ui::kSheetCancelId, "Cancel"}},
                     {{6058, "Workspace &name:"}},
                     "Add member",
                     "&Member kind:",
                     "&Insert into:"}));
