// The error-jump and user-tool dialogs offscreen, run as the exports run
// them and worked by their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/store/save_as.h"

namespace {

namespace ej = man_errjmp_ids;
namespace tl = man_tool_ids;

// The file and folder choosers answered with what the test put in.
class ChoosingHost : public RecordingHost {
 public:
  // The filter is recorded before the answer is chosen, so a chooser that gives back nothing still
  // counts in filters. An empty file stands for a cancelled chooser: the result is 0 and paths is
  // left alone.
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
    filters.push_back(request.request.filter);
    if (file.empty()) return 0;
    paths = {file};
    return 1;
  }
  int browse_for_folder(const std::string&, std::string& chosen) override {
    if (folder.empty()) return 0;
    chosen = folder;
    return 1;
  }
  std::string file, folder;
  std::vector<std::string> filters;
};

// A test hands answers.modal() a function for a dialog id, then runs the exported call. The
// function works the open dialog's controls by id and returns the dialog's result.
class ToolViewsTest : public ManagerTest {
 protected:
  static QWidget* widget(const ui::ModalUnderTest& u) { return static_cast<QWidget*>(u.widget); }
  static QListWidget* list(QWidget* w, int id) { return qobject_cast<QListWidget*>(ui::qt::find_control(w, id)); }
  static bool enabled(QWidget* w, int id) { return ui::qt::find_control(w, id)->isEnabled(); }
  static QString field(QWidget* w, int id) { return qobject_cast<QLineEdit*>(ui::qt::find_control(w, id))->text(); }
  static bool is_default(QWidget* w, int id) {
    return qobject_cast<QPushButton*>(ui::qt::find_control(w, id))->isDefault();
  }
  // The result of save() is not looked at, so a picture that cannot be written does not fail the
  // test.
  static void shot(QWidget* w, const char* name) {
    const QString d = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(d);
    w->grab().save(d + "/" + name);
  }
  ui::TestAnswers answers;
};

TEST_F(ToolViewsTest, TheErrorJumpListFollowsItsButtons) {
  ManErrJmpWriteEntry(1, "SYSTEM,*** %f(%l) %h:,//built in");
  ManErrJmpWriteEntry(2, "ON,at %f,//mine");
  ManErrJmpSetCount(2);
  // The two stored entries come before the settings, and the dialog then opens with both lines.
  ManCreateSettings();
  answers.modal(ej::kDialog, [](const ui::ModalUnderTest& u) {
    QWidget* w = widget(u);
    QListWidget* l = list(w, ej::kList);
    EXPECT_EQ(l->count(), 2);
    // Nothing is typed or selected yet, so there is nothing to set.
    EXPECT_FALSE(enabled(w, ej::kSet));
    EXPECT_TRUE(l->item(0)->text().startsWith("SYSTEM *** %f(%l) %h:"));
    l->setCurrentRow(0);
    EXPECT_EQ(field(w, ej::kSyntax), "*** %f(%l) %h:");
    // The SYSTEM line can be neither deleted nor switched off, and as the first line it cannot go
    // up.
    EXPECT_FALSE(enabled(w, ej::kDelete));
    EXPECT_FALSE(enabled(w, ej::kApply));
    EXPECT_FALSE(enabled(w, ej::kUp));
    // Moving the second line up: Up greys, Down takes Enter.
    l->setCurrentRow(1);
    EXPECT_TRUE(ui::qt::click_control(w, ej::kUp));
    // The selection goes with the moved line: "at %f" was row 1 and is now row 0, still selected.
    EXPECT_EQ(l->currentRow(), 0);
    EXPECT_FALSE(enabled(w, ej::kUp));
    EXPECT_TRUE(is_default(w, ej::kDown));
    // Clearing the box turns the moved entry from ON to OFF. The state fills seven columns in a
    // line: "OFF" and four blanks, "SYSTEM" and one.
    EXPECT_TRUE(ui::qt::check_control(w, ej::kApply, false));
    EXPECT_TRUE(l->item(0)->text().startsWith("OFF    at %f"));
    // A new pattern.
    l->setCurrentRow(-1);
    EXPECT_TRUE(ui::qt::set_control_text(w, ej::kSyntax, "%f:%l: %*"));
    EXPECT_TRUE(ui::qt::set_control_text(w, ej::kComment, "gcc"));
    EXPECT_TRUE(enabled(w, ej::kSet));
    EXPECT_TRUE(ui::qt::click_control(w, ej::kSet));
    // With no row selected, Set appends instead of changing a line: two lines become three, and
    // the new one, row 2, is selected.
    EXPECT_EQ(l->count(), 3);
    EXPECT_EQ(l->currentRow(), 2);
    shot(w, "errjmp-dialog-offscreen.png");
    // Should OK be refused, kCancel comes back and the check on ManRunErrorJumpDialog() fails.
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManRunErrorJumpDialog(), ui::kOk);
  std::vector<std::string> states;
  ManErrJmpList& jumps = ManGetSettings()->errjmps();
  // A position of 0 ends the walk, and GetNext() moves pos on. The order shows what OK stored: the
  // moved entry switched off, the built-in one, then the new one, which starts as ON.
  for (size_t pos = jumps.GetFirstPos(); pos;) states.push_back(jumps.GetNext(pos)->state);
  EXPECT_EQ(states, (std::vector<std::string>{"OFF", "SYSTEM", "ON"}));
}

TEST_F(ToolViewsTest, TheToolFieldsFollowTheListAndTheChoosers) {
  ChoosingHost choosing;
  ManCreateSettings();
  const std::string program = write("bin/lint");
  choosing.file = program;
  // The folder lies apart from the program's own, so the check after the second chooser can tell
  // the chosen folder from the one derived from the program.
  choosing.folder = mkdir("work");
  answers.modal(tl::kDialog, [&](const ui::ModalUnderTest& u) {
    QWidget* w = widget(u);
    EXPECT_FALSE(enabled(w, tl::kSet));
    EXPECT_FALSE(enabled(w, tl::kDelete));
    // The program chosen names the tool and its folder.
    EXPECT_TRUE(ui::qt::click_control(w, tl::kProgramBrowse));
    EXPECT_EQ(field(w, tl::kProgram).toStdString(), program);
    EXPECT_EQ(field(w, tl::kTitle), "lint");
    // The derived folder keeps its closing slash: bin/lint gives the title "lint" and the
    // directory "bin/" below dir.
    EXPECT_EQ(field(w, tl::kDirectory).toStdString(), dir + "bin/");
    EXPECT_TRUE(ui::qt::click_control(w, tl::kDirectoryBrowse));
    EXPECT_EQ(field(w, tl::kDirectory).toStdString(), choosing.folder);
    EXPECT_TRUE(ui::qt::check_control(w, tl::kUseOutput, true));
    EXPECT_TRUE(is_default(w, tl::kSet));
    EXPECT_TRUE(ui::qt::click_control(w, tl::kSet));
    // A relative folder is refused with its message, the list unchanged.
    EXPECT_TRUE(ui::qt::set_control_text(w, tl::kTitle, "second"));
    EXPECT_TRUE(ui::qt::set_control_text(w, tl::kDirectory, "run"));
    EXPECT_TRUE(ui::qt::click_control(w, tl::kSet));
    // The last message box shown must be the refusal. The count of 1 that follows is the first
    // tool alone.
    EXPECT_EQ(choosing.box_codes().back(), "E4120W");
    QListWidget* l = list(w, tl::kList);
    EXPECT_EQ(l->count(), 1);
    // Leaving the row first makes the return to row 0 a real change, since Qt sends no
    // currentRowChanged for the row that is already current.
    l->setCurrentRow(-1);
    EXPECT_EQ(field(w, tl::kTitle), "");
    l->setCurrentRow(0);
    EXPECT_EQ(field(w, tl::kTitle), "lint");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(ui::qt::find_control(w, tl::kUseOutput))->isChecked());
    EXPECT_TRUE(enabled(w, tl::kDelete));
    shot(w, "tool-dialog-offscreen.png");
    // A title typed but not set is asked about at OK.
    EXPECT_TRUE(ui::qt::set_control_text(w, tl::kTitle, "lint2"));
    // The answer is put in before OK is pressed, because the question comes up inside that press.
    // Yes adds the typed title as a second tool and leaves "lint" as it is.
    choosing.answer(kManAnswerYes);
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManRunToolDialog(), ui::kOk);
  std::vector<std::string> titles;
  CManBuilder& b = ManGetSettings()->builder();
  for (size_t pos = b.GetFirstToolPos(); pos;) titles.push_back(b.GetNextTool(pos)->GetTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"lint", "lint2"}));
  // One filter for the one program chooser: the folder chooser goes through browse_for_folder(),
  // which records none.
  EXPECT_EQ(choosing.filters.size(), 1u);
}

// Set changes the list the dialog works on, which shows one tool, while the builder's own list
// stays empty after Cancel: its first position is 0.
TEST_F(ToolViewsTest, CancelKeepsTheToolsAsTheyWere) {
  ManCreateSettings();
  answers.modal(tl::kDialog, [&](const ui::ModalUnderTest& u) {
    QWidget* w = widget(u);
    EXPECT_TRUE(ui::qt::set_control_text(w, tl::kTitle, "t"));
    EXPECT_TRUE(ui::qt::set_control_text(w, tl::kProgram, "/bin/sh"));
    EXPECT_TRUE(ui::qt::click_control(w, tl::kSet));
    EXPECT_EQ(list(w, tl::kList)->count(), 1);
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  EXPECT_EQ(ManRunToolDialog(), ui::kCancel);
  EXPECT_EQ(ManGetSettings()->builder().GetFirstToolPos(), 0u);
}

// Enter sets the entry while an edit has the focus, and closes the
// dialog once the list has it.
TEST_F(ToolViewsTest, EnterPressesTheButtonTheFocusChose) {
  ManCreateSettings();
  answers.modal(ej::kDialog, [](const ui::ModalUnderTest& u) {
    QWidget* w = widget(u);
    QWidget* syntax = ui::qt::find_control(w, ej::kSyntax);
    w->show();  // Enter presses only a button that shows
    EXPECT_TRUE(ui::qt::set_control_text(w, ej::kSyntax, "at %f"));
    // The focus event is sent by hand, so it reaches the view's event filter whether or not the
    // window is active.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(syntax, &in);
    EXPECT_TRUE(is_default(w, ej::kSet));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the dialog, not to the edit, and the dialog presses its default button. That
    // is Set here, hence the one line in the list.
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(list(w, ej::kList)->count(), 1);
    QApplication::sendEvent(list(w, ej::kList), &in);
    // Id 1 is the OK button of the template.
    EXPECT_TRUE(is_default(w, 1));
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManRunErrorJumpDialog(), ui::kOk);
  EXPECT_EQ(ManGetSettings()->errjmps().size(), 1u);
}

TEST_F(ToolViewsTest, InJapaneseTheTemplatesShowTheirJapaneseTexts) {
  ManCreateSettings();
  ui::set_language(ui::Language::kJapanese);
  // The texts are copied out while the dialogs are open, since their widgets cannot be asked after
  // the run.
  QString tool_caption, set_text, errjmp_caption, apply_text;
  answers.modal(tl::kDialog, [&](const ui::ModalUnderTest& u) {
    tool_caption = widget(u)->windowTitle();
    set_text = qobject_cast<QPushButton*>(ui::qt::find_control(widget(u), tl::kSet))->text();
    return ui::kCancel;
  });
  answers.modal(ej::kDialog, [&](const ui::ModalUnderTest& u) {
    errjmp_caption = widget(u)->windowTitle();
    apply_text = qobject_cast<QCheckBox*>(ui::qt::find_control(widget(u), ej::kApply))->text();
    return ui::kCancel;
  });
  ManRunToolDialog();
  ManRunErrorJumpDialog();
  // The language is shared by the whole process, so it is put back before the checks and later
  // tests see English again.
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(tool_caption, QStringLiteral("ﾂｰﾙの設定"));
  EXPECT_EQ(set_text, QStringLiteral("設定(&E)"));
  EXPECT_EQ(errjmp_caption, QStringLiteral("ｴﾗｰｼﾞｬﾝﾌﾟの設定"));
  EXPECT_EQ(apply_text, QStringLiteral("適用(&A)"));
}

}  // namespace
