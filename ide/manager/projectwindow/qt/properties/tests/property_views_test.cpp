// The file property sheet offscreen, run as the Properties command runs
// it: the controls show the pages' models, typing and OK reach them, the
// read-only sheet closes with its one button, and the texts follow the
// IDE's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/projectwindow/properties/tests/property_fixture.h"
#include "ide/manager/store/project_file.h"

namespace {

namespace ids = man_prop_ids;

class PropertyViewTest : public PropertyFixture {
 protected:
  void SetUp() override {
    PropertyFixture::SetUp();
    // The base SetUp has to run first, as project is read from it.
    p = project;
  }
  // The interface language is process-wide. It is put back to English so that a test that switched
  // to Japanese does not change the texts the next one expects.
  void TearDown() override {
    ui::set_language(ui::Language::kEnglish);
    PropertyFixture::TearDown();
  }
  // Gives null both when the id is absent and when the control is of another class than W.
  template <class W>
  static W* find(QWidget* w, int id) {
    return qobject_cast<W*>(ui::qt::find_control(w, id));
  }
  // Saves a picture of the whole window, whichever control is passed, and creates the folder when
  // needed. The result of save() is not tested, so a picture that can't be written does not fail a
  // test.
  static void shot(QWidget* w, const char* name) {
    const QString folder = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(folder);
    w->window()->grab().save(folder + "/" + name);
  }

  // modal() takes the id of a sheet's first page and a function that plays the user once that
  // sheet is open. It has to be set before ManShowFileProperties, which returns when the function
  // has answered.
  ui::TestAnswers answers;
  CManProject* p = nullptr;
};

// The debugger module of the IDE gives some of the sheet's English words
// other Japanese forms. Registered as this program loads, before the
// manager registers its own (as when a debugger window opened first), they
// are the process-wide forms: the sheet still shows the manager's own.
constexpr ui::Translation kDebuggerWords[] = {
    {"General", "全般"}, {"&Directory:", "ディレクトリ(&D):"}, {"Size:", "サイズ:"}};
// The comma expression makes the call for its effect and stores true, so the registration happens
// during static initialization.
const bool kDebuggerWordsFirst = (ui::register_translations(kDebuggerWords), true);

// Both tables hold the same English keys. The sheet must show the manager's forms, while the plain
// lookup at the end still gives the debugger's, so neither set has replaced the other.
TEST_F(PropertyViewTest, TheSheetShowsTheManagersWordsAfterTheDebuggersRegistered) {
  ASSERT_TRUE(kDebuggerWordsFirst);
  // The language of the interface texts and that of the host are separate settings, and both are
  // switched.
  ui::set_language(ui::Language::kJapanese);
  host.language = kManLanguageJapanese;
  CManPrjMember* c = add("main.c");
  answers.modal(ids::kInfoPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(find<QTabWidget>(sheet, ui::kSheetTabId)->tabText(0), QStringLiteral("一般"));
    EXPECT_EQ(find<QLabel>(sheet, 7002)->text(), QStringLiteral("ﾃﾞｨﾚｸﾄﾘ(&D):"));
    EXPECT_EQ(find<QLabel>(sheet, 7004)->text(), QStringLiteral("ｻｲｽﾞ:"));
    shot(sheet, "file-properties_ja_after_debugger.png");
    return ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({c}, 11, 1), ui::kCancel);
  EXPECT_EQ(ui::qt::text(ui::translated("General")), QStringLiteral("全般")) << "the debugger's words came first";
}

// Follows one name from the edit field to the model: typing "entry" changes the listed object file
// while the sheet is open, and OK stores it as the member's output base name.
TEST_F(PropertyViewTest, TheOutputNameTypedOnItsPageRenamesTheMember) {
  CManPrjMember* c = add("main.c", "int x;\n");
  answers.modal(ids::kInfoPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(sheet->windowTitle(), "File properties");
    EXPECT_EQ(find<QLineEdit>(sheet, ids::kName)->text().toStdString(), c->GetFullPath());
    EXPECT_EQ(find<QLineEdit>(sheet, ids::kDirectory)->text(), ".\\");
    EXPECT_EQ(find<QLabel>(sheet, ids::kType)->text(), "C source file");
    // The file holds "int x;\n": six characters and the line break.
    EXPECT_EQ(find<QLabel>(sheet, ids::kSize)->text(), "7 bytes");
    EXPECT_EQ(find<QTabWidget>(sheet, ui::kSheetTabId)->count(), 3);
    EXPECT_EQ(ui::qt::find_control(sheet, ui::kSheetHelpId), nullptr);
    EXPECT_TRUE(ui::qt::select_control(sheet, ui::kSheetTabId, 2));
    auto* name = find<QLineEdit>(sheet, ids::kOutputName);
    auto* files = find<QListWidget>(sheet, ids::kOutputList);
    EXPECT_NE(name, nullptr);
    EXPECT_NE(files, nullptr);
    // The function returns a value, so ASSERT_NE, which returns without one, can't be used in it.
    // The pointers are checked by EXPECT and then by hand.
    if (name == nullptr || files == nullptr) return ui::kCancel;
    EXPECT_EQ(name->text(), "main");
    EXPECT_EQ(find<QListWidget>(sheet, ids::kOutputTool)->item(0)->text(), "C compiler");
    EXPECT_GE(files->count(), 1);
    EXPECT_TRUE(files->item(0)->text().endsWith("/main.obj"));
    EXPECT_TRUE(ui::qt::set_control_text(sheet, ids::kOutputName, "entry"));
    // Setting the text from code does not count as finished editing, so the signal is emitted here
    // to run the page's handler.
    emit name->editingFinished();
    // The row is fetched again because refilling the list deletes its old items.
    EXPECT_TRUE(files->item(0)->text().endsWith("/entry.obj"));
    // If OK can't be pressed the sheet is cancelled, and the check for kOk after the call then
    // fails.
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({c}, 11, 1), ui::kOk);
  EXPECT_EQ(dynamic_cast<CManFileMember*>(c)->GetOutputBaseName(), "entry");
}

// Opens the same folder twice, with 0 as last argument for the read-only sheet and 1 for the
// editable one.
TEST_F(PropertyViewTest, AReadOnlySheetHasOneCloseButtonAndClearingAFolderNameDisablesOk) {
  CManPrjMember* f = ManAddMember(*p, "Sources", kManKindFolder, nullptr);
  ASSERT_NE(f, nullptr);
  answers.modal(ids::kFolderPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(ui::qt::find_control(sheet, ui::kSheetCancelId), nullptr);
    // The one button left has the id of OK but reads "Close".
    auto* close = find<QPushButton>(sheet, ui::kSheetOkId);
    EXPECT_NE(close, nullptr);
    if (close != nullptr) {
      EXPECT_EQ(close->text(), "Close");
    }
    return ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({f}, kManPropFolder, 0), ui::kCancel);

  answers.modal(ids::kFolderPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    auto* name = find<QLineEdit>(sheet, ids::kFolderName);
    EXPECT_EQ(name->text(), "Sources");
    EXPECT_EQ(find<QLineEdit>(sheet, ids::kFolderPlace)->text(), "\"app\"");
    name->clear();
    // clear() and setText() do not emit textEdited, which Qt keeps for edits by the user, so the
    // test emits it to reach the page's handler.
    emit name->textEdited(QString());
    EXPECT_FALSE(find<QPushButton>(sheet, ui::kSheetOkId)->isEnabled());
    name->setText("Code");
    emit name->textEdited("Code");
    // The button must come back as well: an empty name blocks OK only as long as it is empty.
    EXPECT_TRUE(find<QPushButton>(sheet, ui::kSheetOkId)->isEnabled());
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({f}, kManPropFolder, 1), ui::kOk);
  EXPECT_EQ(f->GetName(), "Code");
}

TEST_F(PropertyViewTest, TheSetupPageShowsItsInformationInLines) {
  // Only the batch file before loading is given, so the line for the one after loading is expected
  // to end with nothing behind its colon.
  const std::string sup = write("app/board.sup", "[Debug Type]\nType=1\n[Target]\nBefore Batch File=a.bat\n");
  answers.modal(ids::kSetupPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(find<QLineEdit>(sheet, ids::kSetupName)->text(), "board");
    EXPECT_EQ(find<QPlainTextEdit>(sheet, ids::kSetupInfo)->toPlainText(),
              "Batch file before loading : a.bat\nBatch file after loading : ");
    return ui::kCancel;
  });
  // This member is a local object that is not added to the project. The list holds its address, so
  // it has to live until the call returns.
  CManPrjMember setup(p->GetCurrentConfig(), sup, kManKindSetupFile);
  const ManItemList items{&setup};
  EXPECT_EQ(ManShowFileProperties(items, kManPropSetup, 0), ui::kCancel);
}

TEST_F(PropertyViewTest, AJapaneseIdeShowsTheSheetInJapanese) {
  ui::set_language(ui::Language::kJapanese);
  host.language = kManLanguageJapanese;
  CManPrjMember* c = add("main.c");
  answers.modal(ids::kInfoPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    // The expected texts mix half-width katakana with full-width characters. The comparison is
    // exact, so the full-width spelling of the same word would not match.
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
    auto* tabs = find<QTabWidget>(sheet, ui::kSheetTabId);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("一般"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("依存関係"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("出力"));
    EXPECT_EQ(find<QLabel>(sheet, ids::kType)->text(), QStringLiteral("C ｿｰｽﾌｧｲﾙ"));
    EXPECT_EQ(find<QPushButton>(sheet, ui::kSheetCancelId)->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    shot(sheet, "file-properties_ja.png");
    return ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({c}, 11, 1), ui::kCancel);
}

// The time label must be empty until a file is chosen, then filled by the page's row handler.
TEST_F(PropertyViewTest, ChoosingADependencyShowsItsTime) {
  CManPrjMember* c = add("main.c");
  // The header is written to disk, so that there is a file whose time can be shown.
  const std::string header = write("app/defs.h", "#define N 1\n");
  CManConfig* config = p->GetCurrentConfig();
  // One header is passed and 1 is expected back; the list on the dependency page must then have
  // one row.
  ASSERT_EQ(config->UpdateMemberDependencies(dynamic_cast<CManFileMember*>(c), {header}, kManNameFull), 1);
  answers.modal(ids::kInfoPage, [&](const ui::ModalUnderTest& u) {
    auto* sheet = static_cast<QWidget*>(u.widget);
    EXPECT_TRUE(ui::qt::select_control(sheet, ui::kSheetTabId, 1));
    auto* files = find<QListWidget>(sheet, ids::kFileList);
    auto* time = find<QLabel>(sheet, ids::kFileTime);
    EXPECT_TRUE(files != nullptr && time != nullptr);
    if (files == nullptr || time == nullptr) return ui::kCancel;
    EXPECT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text().toStdString(), header);
    EXPECT_EQ(find<QListWidget>(sheet, ids::kToolList)->item(0)->text(), "C compiler");
    EXPECT_TRUE(time->text().isEmpty());  // no row chosen yet
    // setCurrentRow emits currentRowChanged directly, so the step has run and the label is filled
    // by the time the next line reads it.
    files->setCurrentRow(0);
    EXPECT_FALSE(time->text().isEmpty());
    return ui::kCancel;
  });
  EXPECT_EQ(ManShowFileProperties({c}, 11, 1), ui::kCancel);
}

}  // namespace
