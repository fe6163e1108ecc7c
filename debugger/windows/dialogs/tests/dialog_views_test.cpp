// The debugger's dialogs offscreen, each run from its command or request
// through the module's runner and answered by template id: their fields,
// enabling, default buttons and refusals by control.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/dialogs/files/file_templates.h"
#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/windows/dialogs/bookmarks/bookmark_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_sheet.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"
#include "debugger/windows/dialogs/property/property_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"
#include "debugger/windows/main/memory/memory_doc.h"

namespace {

// Runs the real dialogs offscreen and checks what their controls show and do. A test queues a
// callback for a template id, then runs the command; the callback works the controls while the
// dialog is open and returns the button to press. If that press is refused, the dialog stays and
// the next queued callback for the template takes over, and a pending count of 0 shows that the
// queued ones were used. Dialogs that stay open beside the windows have no callback: they are
// found among the top-level widgets and hidden again in TearDown.
class DialogViews : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    // The memory tests write and read inside this area, 0xE000 to 0xEFFF with the end included.
    const map_area data{{0xE000, 0, 0}, 0xEFFF, 3, {0, 0}};
    ASSERT_EQ(map_set_area(&data), 0);
  }
  void TearDown() override {
    // Such dialogs outlive the command that opened them, so they are hidden before the base
    // fixture takes its windows down.
    DebDialogSet().HideAll();
    ViewFixture::TearDown();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  // Matches a top-level widget by its object name, "dialog" followed by the template id. A hidden
  // dialog counts as not open, so after Close the result is null even if the widget still exists.
  static QWidget* open_dialog(int template_id) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("dialog%1").arg(template_id) && w->isVisible()) return w;
    return nullptr;
  }
  // Reads n bytes one by one in access size. The count is narrowed to 16 bits, so n must stay
  // below 65536.
  std::vector<uint8_t> peek(uint32_t address, size_t n) {
    std::vector<uint8_t> out(n);
    const deb_addr a{address, 0, 0};
    mem_read(&a, 1, static_cast<uint16_t>(n), out.data());
    return out;
  }
};

// F1 asks the chooser's topic of the program's help file, and the notice
// answers while that file is not there.
TEST_F(DialogViews, TheLoadModuleChooserShowsItsOptionsAndHelpsWithItsContext) {
  ui::TestAnswers answers;
  const std::string file = write_setup("prog.abs", "");
  answers.modal(kTemplateLoadModule, [&](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(control(d, kCheckDebugInfoOnly)->isEnabled());
    EXPECT_FALSE(control(d, kCheckOnDemand)->isVisibleTo(widget(d)));
    // Queued before the key is sent: sendEvent returns only after the key was handled, and by then
    // the notice has already needed its answer.
    answers.message(ui::kOk);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget(d), &f1);
    // The check starts on, so the 0 that arrives in automatic below shows that the user's change
    // came back.
    EXPECT_TRUE(ui::qt::check_control(widget(d), kCheckAutomaticMap, false));
    EXPECT_TRUE(ui::qt::set_control_text(widget(d), ui::kFileNameControl, QString::fromStdString(file)));
    return ui::kOk;
  });
  std::string path;
  // 9 is no state of a check; a value left unwritten would show.
  int debug_only = 9, automatic = 9, on_demand = 9;
  DebChooseLoadModuleFile(path, debug_only, automatic, on_demand);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.choosers.empty()) << "the module's chooser, not the host's";
  EXPECT_EQ(path, file);
  EXPECT_EQ(automatic, 0);
  // The topic's number is the template id added to 0x20000.
  EXPECT_EQ(ui::last_help_request().context, 0x20000u + kTemplateLoadModule);
  EXPECT_EQ(answers.messages(), std::vector<std::string>{ui::no_help_notice(ui::help_file())});
}

TEST_F(DialogViews, ABadStartAddressKeepsTheBinaryChooserOpenOnItsField) {
  ui::TestAnswers answers;
  const std::string file = write_setup("image.bin", "x");
  // Kept outside the callbacks so that the second can compare widgets: the same pointer means the
  // dialog stayed open and was not opened anew.
  QWidget* first = nullptr;
  answers.modal(kTemplateLoadBinary, [&](const ui::ModalUnderTest& d) {
    first = widget(d);
    ui::qt::set_control_text(first, kLoadStartEdit, "no_such_symbol");
    ui::qt::set_control_text(first, ui::kFileNameControl, QString::fromStdString(file));
    return ui::kOk;
  });
  // Runs after the first OK is refused. It corrects the address only; the file name typed before
  // must still be there, since the path is checked at the end.
  answers.modal(kTemplateLoadBinary, [&](const ui::ModalUnderTest& d) {
    EXPECT_EQ(widget(d), first);
    // focusWidget() is the child that would have the focus in its window, so this holds even when
    // the offscreen window is not active.
    EXPECT_EQ(widget(d)->focusWidget(), control(d, kLoadStartEdit));
    ui::qt::set_control_text(widget(d), kLoadStartEdit, "H'E000");
    return ui::kOk;
  });
  std::string path;
  deb_addr start{};
  DebChooseLoadBinaryFile(path, start);
  EXPECT_EQ(path, file);
  EXPECT_EQ(start.address, 0xE000u);
  err_clear();
}

TEST_F(DialogViews, TheVariablePageOffersTypesOnlyForAnExpressionAndAReadOnlySheetOnlyClose) {
  ui::TestAnswers answers;
  answers.modal(kTemplateVariablePage, [](const ui::ModalUnderTest& d) {
    auto* types = qobject_cast<QComboBox*>(control(d, CEditPropertyVariablePage::kTypeCombo));
    EXPECT_TRUE(types->isEnabled());
    EXPECT_EQ(types->currentIndex(), 1);
    EXPECT_TRUE(ui::qt::select_control(widget(d), CEditPropertyVariablePage::kTypeCombo, 2));
    return ui::kOk;
  });
  ide::DialogRequest r;
  r.name = kPropertySheetName;
  r.page = kSheetVariable;
  r.texts = {"x", "3", ""};
  // The last value carries the chosen type both ways: the 1 given here is the combo's first
  // selection, and the 2 picked in the callback comes back in the same place.
  r.values = {kCaptionVariableSheet, 10, 0, 1};
  EXPECT_EQ(DebShowDialog(r), ide::kAnswerOk);
  EXPECT_EQ(r.values[3], 2) << "a long";
  answers.modal(kTemplateSymbolPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    // With nothing to apply, OK is hidden and the cancel button is the one way out, so its text
    // reads Close.
    EXPECT_FALSE(control(d, ui::kSheetOkId)->isVisibleTo(w));
    EXPECT_TRUE(control(d, ui::kSheetCancelId)->isVisibleTo(w));
    EXPECT_EQ(qobject_cast<QPushButton*>(control(d, ui::kSheetCancelId))->text(), "Close");
    EXPECT_EQ(qobject_cast<QLabel*>(control(d, CEditPropertySymbolPage::kStorage))->text(), "global");
    return ui::kCancel;
  });
  DebShowPropertySheet(kSheetSymbol, kCaptionSymbolSheet, {"counter", "\\", "global", "H'000200"});
  EXPECT_EQ(answers.pending(), 0u);
}

// The manager module of the IDE gives some of the property pages' English
// words other Japanese forms. Registered as this program loads, before the
// debugger registers its own, they are the process-wide forms: the pages
// still show the debugger's own.
constexpr ui::Translation kManagerWords[] = {
    {"General", "一般"}, {"&Directory:", "ﾃﾞｨﾚｸﾄﾘ(&D):"}, {"Size:", "ｻｲｽﾞ:"}};
// The comma expression registers the words for its effect and yields true. As the initialiser of a
// constant at namespace scope it runs while the program loads, ahead of the registration done by
// the tests' session.
const bool kManagerWordsFirst = (ui::register_translations(kManagerWords), true);

TEST_F(DialogViews, ThePropertyPagesShowTheDebuggersWordsAfterTheManagersRegistered) {
  ASSERT_TRUE(kManagerWordsFirst);
  // Set before the sheet opens, so that its labels are made in Japanese, and set back at the end
  // because the language is shared by the whole process.
  ui::set_language(ui::Language::kJapanese);
  ui::TestAnswers answers;
  answers.modal(kTemplateSourcePage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(qobject_cast<QTabWidget*>(control(d, ui::kSheetTabId))->tabText(0), QStringLiteral("全般"));
    // The labels are searched by their text among all those of the sheet, so the check does not
    // depend on control ids.
    QStringList labels;
    for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("ディレクトリ(&D):"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("サイズ:"))) << labels.join('|').toStdString();
    return ui::kCancel;
  });
  DebShowPropertySheet(kSheetSourcePage, kCaptionSourceFile, {});
  EXPECT_EQ(answers.pending(), 0u);
  // The same English word has two forms: the process-wide lookup gives the manager's, while the
  // page's tab above showed the debugger's.
  EXPECT_EQ(ui::qt::text(ui::translated("General")), QStringLiteral("一般")) << "the manager's words came first";
  ui::set_language(ui::Language::kEnglish);
}

// The port settings line up under their header: both in the debugger's
// fixed-pitch font, one setting a line.
TEST_F(DialogViews, ThePortListAndItsHeaderStandInTheFixedPitchFont) {
  ui::TestAnswers answers;
  answers.modal(kTemplateInPort, [](const ui::ModalUnderTest& d) {
    for (int id : {kInPortSpec.header, kInPortSpec.list}) {
      QWidget* c = control(d, id);
      if (!c) {
        // An ASSERT macro returns without a value and so cannot stand in a callback that returns a
        // button. A missing control is reported by hand and skipped before it is used.
        ADD_FAILURE() << "no control " << id;
        continue;
      }
      // The hint is what the dialog asked for, whatever font the machine supplies for it.
      EXPECT_EQ(c->font().styleHint(), QFont::TypeWriter) << id;
    }
    auto* list = qobject_cast<QListWidget*>(control(d, kInPortSpec.list));
    if (!list) {
      ADD_FAILURE() << "no list";
      return ui::kCancel;
    }
    EXPECT_FALSE(list->isWrapping()) << "one setting a line";
    return ui::kCancel;
  });
  ide::DialogRequest r;
  r.name = kPortSheetName;
  r.page = 1;
  DebShowDialog(r);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(DialogViews, ATypedPositionMakesAddTheDefaultAndIsAskedAboutOnLeaving) {
  ui::TestAnswers answers;
  answers.modal(kTemplateBookmarkSource, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_FALSE(control(d, CEditBookMarkSrcPage::kDelete)->isEnabled()) << "no rows";
    EXPECT_TRUE(ui::qt::set_control_text(w, CEditBookMarkSrcPage::kPosition, "x.c$3"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, CEditBookMarkSrcPage::kAdd))->isDefault());
    // The question's Cancel keeps the source page on view.
    EXPECT_FALSE(ui::qt::select_control(w, ui::kSheetTabId, 1));
    return ui::kCancel;
  });
  // Used in order: Cancel answers the change of page inside the callback, and No lets the sheet
  // close afterwards.
  host_.answers = {ide::kAnswerCancel, ide::kAnswerNo};
  ide::DialogRequest r;
  r.name = kBookmarkSheet;
  r.page = 0;
  EXPECT_EQ(DebShowDialog(r), ide::kAnswerCancel);
  ASSERT_EQ(host_.boxes.size(), 2u) << "asked on leaving the page and on closing";
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxYesNoCancel);
}

TEST_F(DialogViews, TheSearchStaysOpenBesideTheMemoryWindowAndSelectsWhatItFinds) {
  const deb_addr at{0xE040, 0, 0};
  const uint8_t bytes[] = {0xC3, 0x3C};
  // The two bytes to be found, placed inside the area mapped in SetUp. The return value is the
  // number of bytes written.
  ASSERT_EQ(mem_write(&at, 1, 2, bytes), 2);
  ASSERT_NE(open(kKindMemory), nullptr);
  // The command returns while the dialog stays open, so no answer is queued and the widget is
  // looked up afterwards.
  EXPECT_EQ(DebCmdMemorySearch(nullptr), 0);
  QWidget* search = open_dialog(kTemplateMemorySearch);
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(qobject_cast<QPushButton*>(ui::qt::find_control(search, CViewMemSearchDlg::kFindNext))->isDefault());
  EXPECT_FALSE(ui::qt::find_control(search, CViewMemSearchDlg::kText)->isVisible()) << "the byte kind's values";
  ui::qt::set_control_text(search, CViewMemSearchDlg::kStart, "H'E000");
  ui::qt::set_control_text(search, CViewMemSearchDlg::kEnd, "H'EFFF");
  // The values form one sequence: 0xC3 has to be followed directly by 0x3C, and the caret then
  // lands on the first of them.
  ui::qt::set_control_text(search, CViewMemSearchDlg::kValues, "H'C3, H'3C");
  EXPECT_TRUE(ui::qt::click_control(search, CViewMemSearchDlg::kFindNext));
  EXPECT_EQ(DebMemoryView()->caret().address, 0xE040u);
  EXPECT_EQ(DebDialogSet().open_word(CDebDialogSet::kMemorySearch), 1);
  // A second command only gives it the focus; Close hides it.
  EXPECT_EQ(DebCmdMemorySearch(nullptr), 0);
  // The same pointer shows that no second dialog was made.
  EXPECT_EQ(open_dialog(kTemplateMemorySearch), search);
  EXPECT_TRUE(ui::qt::click_control(search, 2));
  // The dialog's open word follows its visibility, 1 while it is shown and 0 once closed. The
  // widget is only hidden, so it can still be asked below.
  EXPECT_EQ(DebDialogSet().open_word(CDebDialogSet::kMemorySearch), 0);
  EXPECT_FALSE(search->isVisible());
}

TEST_F(DialogViews, ADialogBesideTheWindowsGoesWhileAFieldHasTheFocus) {
  // The session's end takes such a window away as it stands: the field
  // losing the focus as it goes is no input to the dialog, whose
  // controls are half gone by then.
  struct Counting : CEditVariableDlg {
    // Counts the call instead of handling it, so any focus loss passed on to the model is seen.
    void OnKillFocus(int) override { ++left; }
    int left = 0;
  } model;
  // The view is deleted by the test itself, while the model on the stack outlives it and can still
  // be read afterwards.
  auto* view = new DebDialogView(model, nullptr, DebDialogView::Kind::kModeless);
  view->show_modeless(false);
  // A field can hold the focus only in an active window, and without that the deletion below would
  // prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view));
  QWidget* field = ui::qt::find_control(view, CEditVariableDlg::kValueEdit);
  field->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(field->hasFocus());
  // Opening the dialog and moving the focus may already have counted, so only the change across
  // the deletion matters.
  const int before = model.left;
  delete view;
  EXPECT_EQ(model.left, before);
}

TEST_F(DialogViews, TheFillPageFillsFromItsFieldsAndARefusalKeepsTheSheet) {
  ui::TestAnswers answers;
  answers.modal(kTemplateFillPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    // Choosing the ASCII kind swaps the values field for the text field.
    EXPECT_TRUE(ui::qt::select_control(w, CViewMemFillPage::kKindCombo, kDataAscii));
    EXPECT_TRUE(control(d, CViewMemFillPage::kText)->isVisibleTo(w));
    EXPECT_FALSE(control(d, CViewMemFillPage::kValues)->isVisibleTo(w));
    ui::qt::set_control_text(w, CViewMemFillPage::kStart, "H'E010");
    ui::qt::set_control_text(w, CViewMemFillPage::kEnd, "H'E00F");
    ui::qt::set_control_text(w, CViewMemFillPage::kText, "AB");
    // Pressing OK from inside the callback returns false when the sheet stays, so the refusal and
    // the correction fit into one callback.
    EXPECT_FALSE(d.press(ui::kOk));
    // The page is a widget of its own inside the sheet, and the focus is asked of that page.
    EXPECT_EQ(static_cast<QWidget*>(d.widget)->findChild<QWidget*>("page2179")->focusWidget(),
              control(d, CViewMemFillPage::kEnd));
    ui::qt::set_control_text(w, CViewMemFillPage::kEnd, "H'E014");
    return ui::kOk;
  });
  host_.answers = {ide::kAnswerOk};
  EXPECT_EQ(DebCmdMemoryFill(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  // 0xE010 to 0xE014 is five bytes with the end included. The two-byte text is repeated and cut
  // off at the end: 41 42 41 42 41.
  EXPECT_EQ(peek(0xE010, 5), (std::vector<uint8_t>{0x41, 0x42, 0x41, 0x42, 0x41}));
  err_clear();
}

TEST_F(DialogViews, TheRegisterListsStandInColumnsAndAShownRegisterCanBeDeleted) {
  // The lowest register now shown stands in row 0 of the dialog's list, which is the row deleted
  // below. The search stops at the first hit, and -1 means that no register is shown.
  int first_shown = -1;
  for (int i = 0; i < reg_count() && first_shown < 0; ++i)
    if (reg_get_shown(i) == 1) first_shown = i;
  ASSERT_GE(first_shown, 0);
  ui::TestAnswers answers;
  answers.modal(CViewRegSelectDlg::kTemplate, [](const ui::ModalUnderTest& d) {
    auto* shown = qobject_cast<QListWidget*>(control(d, 2836));
    EXPECT_TRUE(shown->isWrapping()) << "several columns";
    EXPECT_EQ(shown->selectionMode(), QAbstractItemView::ExtendedSelection);
    const int before = shown->count();
    EXPECT_TRUE(ui::qt::select_control(widget(d), 2836, 0));
    EXPECT_TRUE(ui::qt::click_control(widget(d), 2837));
    EXPECT_EQ(qobject_cast<QListWidget*>(control(d, 2836))->count(), before - 1);
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdSelectRegisters(nullptr), 0);
  // The removal in the list reaches the registers with OK.
  EXPECT_EQ(reg_get_shown(first_shown), 0);
  answers.modal(CViewRegSelectDlg::kTemplate, [](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(ui::qt::click_control(widget(d), 2838));
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdSelectRegisters(nullptr), 0);
  // Compared with the register's own default rather than with 1, since the button restores
  // defaults and does not simply show everything.
  EXPECT_EQ(reg_get_shown(first_shown), reg_get_shown_default(first_shown));
}

}  // namespace
