// The editor's windows and dialogs as Qt shows them, driven by control
// offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "common/srcgui/editor/qt/colour_button.h"
#include "common/srcgui/editor/qt/editor_sheet_view.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/srcgui/editor/qt/ext_editor_dialog.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/property_sheet.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "tests/scratch.h"

namespace srcgui::qt {

namespace {

// Message texts that ext_editor_ok_checks compares word for word, so a change here needs the same
// change there.
const ui::StringEntry kTexts[] = {
    {3835, "Fields differ. Leave them?", nullptr},
    {3841, "Take them first.", nullptr},
    {3842, "Choose an editor.", nullptr},
};

}  // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared, with
// initTestCase before the tests. A new test therefore has to be declared here as a slot, not just
// defined.
class EditorViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ui::register_strings(kTexts); }
  void clipboard_commands_need_the_focus();
  void highlighting_and_marks_follow_the_control_calls();
  void sheet_on_page_two_leaves_page_one();
  void sheet_help_asks_its_keyword_and_says_when_there_is_no_file();
  void cancel_after_colours_changes_nothing();
  void keyword_dialog_buttons();
  void ext_editor_ok_checks();
  void find_dialog_direction();
  void find_dialog_symbol_turns_case_off();
  void changed_files_saved_without_a_question();
};

// With the focus in a sibling field, Cut, Copy and Paste stay enabled but must do nothing when
// run. The starting state shows up any of them: with everything selected, Cut would empty the
// text, Copy would replace "clip" and Paste would overwrite "alpha beta".
void EditorViews::clipboard_commands_need_the_focus() {
  QWidget top;
  auto* other = new QLineEdit(&top);
  auto* w = new EditorWindow({}, &top);
  top.resize(400, 300);
  w->setGeometry(0, 30, 400, 270);
  top.show();
  QVERIFY(QTest::qWaitForWindowExposed(&top));
  w->control()->setPlainText(QStringLiteral("alpha beta"));
  w->control()->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  other->setFocus();
  // Focus arrives through the event loop, so the check is retried until it holds or times out.
  QTRY_VERIFY(other->hasFocus());
  for (int id : {editor_ids::kCut, editor_ids::kCopy, editor_ids::kPaste}) {
    ui::CommandState s;
    QVERIFY(w->view().update(id, s));
    QVERIFY(s.enabled);
    w->view().run(id);
  }
  QCOMPARE(w->control()->toPlainText(), QStringLiteral("alpha beta"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
  w->control()->setFocus();
  QTRY_VERIFY(w->control()->hasFocus());
  // The selection made by selectAll is still there when the focus comes back, so Cut takes the
  // whole text and leaves something to undo.
  w->view().run(editor_ids::kCut);
  QCOMPARE(w->control()->toPlainText(), QString());
  QVERIFY(w->control()->UndoSts());
}

void EditorViews::highlighting_and_marks_follow_the_control_calls() {
  InterimEditor e;
  e.setPlainText(QStringLiteral("int x; /* c */\nchar y;\n"));
  const std::filesystem::path dir = m513_test::unique_dir("interim");
  // A keyword file holding one 15-byte entry: "int" and 12 NULs.
  std::ofstream((dir / "CKWFile.txt").string(), std::ios::binary) << std::string("int") + std::string(12, '\0');
  QVERIFY(e.KWReset(dir.string(), kKeywordC));
  QVERIFY(e.is_keyword(kKeywordC, "int"));
  // "char" is a C keyword but is not in the file, so the answer must come from the loaded list and
  // not from a built-in one.
  QVERIFY(!e.is_keyword(kKeywordC, "char"));
  e.SetCommentCol(1, 2, 3);
  QCOMPARE(e.GetCommentCol(), colour_value(1, 2, 3));
  e.SetErr(2);
  e.SetTag(1);
  // One selection for the error mark and one for the tag, which are set on different lines.
  QCOMPARE(e.extraSelections().size(), qsizetype{2});
  e.ResetTagAllLines();
  e.ResetErrAll();
  QCOMPARE(e.extraSelections().size(), qsizetype{0});
  int changes = 0;
  // Hooked up only after the text was set, so the count starts from 0 and the insertion below
  // makes it 1.
  e.Change = [&changes] { ++changes; };
  e.insertPlainText(QStringLiteral("z"));
  QCOMPARE(changes, 1);
  // A load is no edit.
  std::ofstream((dir / "a.c").string(), std::ios::binary) << "a\r\nb\r\n";
  QVERIFY(e.LoadFile((dir / "a.c").string(), kCodeShiftJis, true));
  QCOMPARE(changes, 1);
  // The last argument of LoadFile asked for read-only. The load must also leave no undo step, or
  // an undo could bring back the text from before it.
  QVERIFY(e.isReadOnly());
  QVERIFY(!e.UndoSts());
  std::filesystem::remove_all(dir);
}

// The same rule as for the sheet model, here with a real check box clicked in the view: page one
// was never shown, so its line switch and its width of 8 must survive OK.
void EditorViews::sheet_on_page_two_leaves_page_one() {
  EditorDisplaySettings r;
  r.line = {1, 5};
  r.c_key = {1, 7};
  r.tab_number = 8;
  CIntEditorSheet sheet(r, {});
  sheet.SetActivePage(1);
  ui::TestAnswers answers;
  // Runs while the dialog is up, and its return value is the button that ends it. The answer is
  // filed under kPage1 even though the second page is in front.
  answers.modal(editor_sheet_ids::kPage1, [](const ui::ModalUnderTest& m) {
    auto* view = static_cast<QWidget*>(m.widget);
    // Controls are named "c" followed by their id, which is how these tests find them. If the box
    // were missing the click would be skipped, and the comparison of c_key below would fail
    // because it stays 1.
    auto* c = view->findChild<QCheckBox*>(QStringLiteral("c%1").arg(editor_sheet_ids::kCKey));
    if (c != nullptr) c->click();
    return ui::kOk;
  });
  QCOMPARE(run_editor_sheet(sheet, nullptr), int{ui::kOk});
  sheet.take_switches();
  QCOMPARE(r.c_key.enabled, 0);
  QCOMPARE(r.line.enabled, 1);
  QCOMPARE(r.tab_number, 8);
}

// The sheet's Help asks the topics of its keyword in the program's help
// file; while that file is not there the notice answers it.
void EditorViews::sheet_help_asks_its_keyword_and_says_when_there_is_no_file() {
  static constexpr ui::StringEntry kKeyword[] = {{editor_sheet_ids::kHelpKeyword, "editor settings", nullptr}};
  ui::register_strings(kKeyword);
  // The help file is shared by the whole program, so the old path is kept and put back once the
  // sheet has closed.
  const std::string before = ui::help_file();
  ui::set_help_file("/nowhere/CINSPECTE.HLP");
  EditorDisplaySettings r;
  CIntEditorSheet sheet(r, {});
  ui::TestAnswers answers;
  answers.modal(editor_sheet_ids::kPage1, [&answers](const ui::ModalUnderTest& m) {
    // Queued before the press, because the notice comes up inside it.
    answers.message(ui::kOk);
    m.press(ui::kSheetHelpId);
    return ui::kCancel;
  });
  run_editor_sheet(sheet, nullptr);
  ui::set_help_file(before);
  QCOMPARE(answers.messages(), std::vector<std::string>{ui::no_help_notice("/nowhere/CINSPECTE.HLP")});
  // The request is recorded even though the file was missing and the notice was shown.
  QCOMPARE(ui::last_help_request().kind, ui::HelpRequest::Kind::kKeyword);
  QCOMPARE(ui::last_help_request().keyword, std::string("editor settings"));
}

void EditorViews::cancel_after_colours_changes_nothing() {
  EditorDisplaySettings r;
  r.comment = {1, 0x008000};
  CIntEditorSheet sheet(r, {});
  ui::TestAnswers answers;
  // Starts at 0, so a button that is not found fails the comparison with 0x0000FF instead of
  // passing unnoticed.
  int32_t shown = 0;
  answers.modal(editor_sheet_ids::kPage1, [&answers, &shown](const ui::ModalUnderTest& m) {
    auto* view = static_cast<QWidget*>(m.widget);
    auto* b = view->findChild<CColorButton*>(QStringLiteral("c%1").arg(editor_sheet_ids::kColComment));
    if (b != nullptr) {
      answers.colour(0x0000FF);
      b->click();
      // Read while the dialog is still up: the view is only reached through the callback's
      // argument.
      shown = b->Color();
    }
    return ui::kCancel;
  });
  QCOMPARE(run_editor_sheet(sheet, nullptr), int{ui::kCancel});
  QCOMPARE(shown, int32_t{0x0000FF});  // the button showed the choice
  QCOMPARE(r.comment.colour, int32_t{0x008000});
}

// QVERIFY cannot be used in the callback, since it returns no value on failure and the callback
// must return one. A wrong button state returns kCancel instead, which makes run_keyword_dialog
// false and fails the check outside.
void EditorViews::keyword_dialog_buttons() {
  CKeywordDlg d;
  d.lists[0] = {"int"};
  d.set_kind(0);
  ui::TestAnswers answers;
  answers.modal(editor_sheet_ids::kKeywordDialog, [](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    auto button = [w](int id) { return w->findChild<QPushButton*>(QStringLiteral("c%1").arg(id)); };
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(editor_sheet_ids::kWord));
    // A keyword selected: all three; an empty edit: Delete alone.
    if (!button(editor_sheet_ids::kAdd)->isEnabled() || !button(editor_sheet_ids::kChange)->isEnabled() ||
        !button(editor_sheet_ids::kDelete)->isEnabled())
      return ui::kCancel;
    edit->clear();
    // clear() and setText() emit textChanged but not textEdited, so the signal that typing would
    // give is sent by hand. Without it the buttons would not be told of the new text.
    emit edit->textEdited(QString());
    if (button(editor_sheet_ids::kAdd)->isEnabled() || button(editor_sheet_ids::kChange)->isEnabled() ||
        !button(editor_sheet_ids::kDelete)->isEnabled())
      return ui::kCancel;
    edit->setText(QStringLiteral("long"));
    emit edit->textEdited(edit->text());
    button(editor_sheet_ids::kAdd)->click();
    return ui::kOk;
  });
  QVERIFY(run_keyword_dialog(d, nullptr));
  QCOMPARE(d.lists[0], (std::vector<std::string>{"int", "long"}));
}

void EditorViews::ext_editor_ok_checks() {
  CExtEditorSettings s;
  s.use = 1;
  {
    // The switch on and no row: the warning, and the dialog stays.
    ExtEditorDialog d(kAnalyserExtEditor, s, "", nullptr);
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    // press returns false when the dialog refuses to close, and true when OK goes through.
    QVERIFY(!d.press(ui::kOk));
    QCOMPARE(answers.messages(), (std::vector<std::string>{"Choose an editor."}));
  }
  // A real program and a template with %f, so the row itself gives no cause for a refusal and only
  // the edited name is in question.
  s.AddEntry("vi", "/bin/true", "", "%f");
  ExtEditorDialog d(kAnalyserExtEditor, s, "", nullptr);
  auto* name = d.get<QLineEdit>(ext_editor_ids::kName);
  name->setText(QStringLiteral("other"));
  emit name->textEdited(name->text());
  ui::TestAnswers answers;
  // No to leaving the fields brings a second message, the warning to take them first, so two
  // answers are needed.
  answers.message(ui::kNo);
  answers.message(ui::kOk);
  QVERIFY(!d.press(ui::kOk));
  QCOMPARE(answers.messages(), (std::vector<std::string>{"Fields differ. Leave them?", "Take them first."}));
  answers.message(ui::kYes);
  QVERIFY(d.press(ui::kOk));
  // Yes closes the dialog but drops the edit: the row is still "vi", not "other".
  QCOMPARE(d.result().entries[0].name, std::string("vi"));
}

void EditorViews::find_dialog_direction() {
  CFindTextDlg d(nullptr);
  d.search_text = "abc";
  ui::TestAnswers answers;
  // Stays false if the control is not found, so a missing button fails the test too.
  bool down_checked = false;
  answers.modal(608, [&down_checked](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    auto* down = w->findChild<QWidget*>(QStringLiteral("c1029"));
    // Reading the property by name works for whichever button class the view made.
    down_checked = down != nullptr && down->property("checked").toBool();
    return ui::kOk;
  });
  QCOMPARE(d.DoModal(), int{ui::kOk});
  QVERIFY(down_checked);
  // The direction that goes with the checked down button is 1, and OK without an edit keeps the
  // text.
  QCOMPARE(d.direction, 1);
  QCOMPARE(d.search_text, std::string("abc"));
}

// A program's own template: a symbol box in place of the directions; in
// a C chart the case box is for a text search only.
void EditorViews::find_dialog_symbol_turns_case_off() {
  using ui::ControlKind;
  static constexpr ui::ControlSpec controls[] = {
      {ControlKind::kEdit, 11, nullptr, 8, 7, 150, 13},
      {ControlKind::kCheck, 12, "&Symbol", 8, 28, 80, 12},
      {ControlKind::kCheck, 13, "Match &case", 100, 28, 90, 12},
      {ControlKind::kDefaultButton, ui::kOk, "OK", 212, 7, 50, 14},
      {ControlKind::kButton, ui::kCancel, "Cancel", 212, 25, 50, 14},
  };
  static constexpr ui::DialogSpec spec = {606, 0, "Find", "Sans Serif", 9, 270, 48, controls};
  // Edit 11, case box 13 and symbol box 12; the two zeros stand for the direction controls, which
  // this template does not have.
  static constexpr FindTextIds ids = {11, 13, 0, 0, 12};
  FindTextFields start;
  start.text = "main";
  start.match_case = true;
  // Ties the case box to the symbol box: it is enabled only while the symbol box is clear.
  start.case_follows_symbol = true;
  FindTextView d(spec, ids, start, nullptr);
  auto* match_case = d.get<QCheckBox>(13);
  QVERIFY(match_case->isEnabled());
  d.get<QCheckBox>(12)->click();
  QVERIFY(!match_case->isEnabled());
  d.get<QLineEdit>(11)->setText(QStringLiteral("sub"));
  QVERIFY(d.press(ui::kOk));
  QCOMPARE(d.fields.text, std::string("sub"));
  QVERIFY(d.fields.symbol);
  // Turning the box off must not clear its tick: match_case began as true and is still true after
  // OK, though the box was disabled.
  QVERIFY(d.fields.match_case);
}

// What a run saves before it reads the files: each changed document that
// has a file, without a question; an untitled one is left to its window.
void EditorViews::changed_files_saved_without_a_question() {
  const std::filesystem::path dir = m513_test::unique_dir("saved");
  const std::string changed = (dir / "changed.c").string(), kept = (dir / "kept.c").string();
  std::ofstream(changed, std::ios::binary) << "int a;\n";
  std::ofstream(kept, std::ios::binary) << "int k;\n";
  QMdiArea area;
  EditorTemplate editors(&area, {});
  EditorWindow* w = editors.open(changed);
  QVERIFY(w != nullptr && editors.open(kept) != nullptr);
  // Typed after the existing line, so the file should hold both lines once saved.
  w->control()->moveCursor(QTextCursor::End);
  w->control()->insertPlainText(QStringLiteral("int b;\n"));
  QVERIFY(w->doc().modified());
  EditorWindow* untitled = editors.open_new();
  QVERIFY(untitled != nullptr);
  untitled->control()->insertPlainText(QStringLiteral("x"));
  // Taken before the save, so an equal time afterwards shows that the unchanged file was not
  // written again.
  const std::filesystem::file_time_type kept_time = std::filesystem::last_write_time(kept);
  ui::TestAnswers answers;
  QVERIFY(editors.save_modified_files());
  // The answers object is in place during the save to catch a question; an empty list means there
  // was none.
  QVERIFY(answers.asked().empty());
  std::ifstream in(changed, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QVERIFY(text.find("int b;") != std::string::npos);
  QVERIFY(!w->doc().modified());
  // With no file to go to, the untitled document must still count as changed instead of being
  // marked as saved.
  QVERIFY(untitled->doc().modified());
  QVERIFY(std::filesystem::last_write_time(kept) == kept_time);
  // Leaves no changed document behind when the area and its windows are destroyed at the end of
  // the test.
  untitled->doc().SetModifiedFlag(false);
  std::filesystem::remove_all(dir);
}

}  // namespace srcgui::qt

// Makes the QApplication and runs the class. The .moc include after it is needed because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(srcgui::qt::EditorViews)
#include "editor_views_qt_test.moc"
