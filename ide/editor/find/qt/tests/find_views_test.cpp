/*
 * Drives the find, replace, tag list, jump and message dialogs through a real editor control and
 * checks the effect on the widgets, the text and the control. The fixture supplies the control and
 * a queue of answers for modal boxes; an answer is queued before the step that opens its box,
 * since that step returns only when the box is answered. Closing a dialog is posted work, so tests
 * run RunPosted() before they look at what is left. In the texts given to Set() a bar marks the
 * caret and is not part of the text.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <span>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/qt/fields.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/jump_dialog.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/qt/message_dialog.h"
#include "ide/editor/control/qt/message_filter.h"
#include "ide/editor/control/qt/tests/dialog_view_fixture.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/find/qt/find_dialogs.h"
#include "ide/editor/text/strings.h"
#include "ide/editor/print/qt/preview.h"

namespace uxo_test {
namespace {

using namespace uxo;
using uxo::qt::FindDialog;
using uxo::qt::JumpDialog;
using uxo::qt::TagListDialog;

class FindViews : public DialogViewTest {};

TEST_F(FindViews, FindDialogFollowsTheControlAndItsText) {
  control.SetFindStr("abc");
  control.ShowFind();
  auto* d = dynamic_cast<FindDialog*>(control.find_dialog(0));
  ASSERT_NE(d, nullptr);
  auto* edit = d->get<QLineEdit>(kFindEdit);
  EXPECT_EQ(edit->text(), "abc");
  control.SetFindStr("xyz");  // the control's notice reloads the dialog
  EXPECT_EQ(edit->text(), "xyz");
  edit->clear();
  EXPECT_FALSE(d->control(1)->isEnabled());
  EXPECT_FALSE(d->control(kFindAllButton)->isEnabled());
  // One typed letter is enough to enable the buttons again, through the edit's textChanged
  // handler.
  QTest::keyClicks(edit, "q");
  EXPECT_TRUE(d->control(1)->isEnabled());
  EXPECT_TRUE(d->press(ui::kCancel));
  // The dialog goes away with the posted work. The "q" was typed but never searched for, so
  // finding it in the control shows that Cancel writes the values back too.
  control.RunPosted();
  EXPECT_EQ(control.find_dialog(0), nullptr);
  EXPECT_EQ(control.GetFindStr(), "q");
}

// Help asks the host's help file for the dialog's keyword; while that file
// is not there a box says so.
TEST_F(FindViews, FindHelpAsksTheHostsFileAndSaysWhenItIsMissing) {
  const std::string file = "/nowhere/Hqwbe.hlp";
  control.HelpFileName(file);
  control.ShowFind();
  auto* d = dynamic_cast<FindDialog*>(control.find_dialog(0));
  ASSERT_NE(d, nullptr);
  // Answers the box that says the help file is missing; the path above leads nowhere on purpose.
  answers.message(ui::kOk);
  EXPECT_TRUE(ui::qt::click_control(d, kFindHelp));
  control.HelpFileName("");
  EXPECT_EQ(answers.messages(), std::vector<std::string>{ui::no_help_notice(file)});
  EXPECT_EQ(ui::last_help_request().file, file);
  EXPECT_EQ(ui::last_help_request().kind, ui::HelpRequest::Kind::kKeyword);
  EXPECT_TRUE(d->press(ui::kCancel));
  control.RunPosted();
}

TEST_F(FindViews, ReplaceModeButtonsTopToBottom) {
  control.ShowFindRep();
  auto* d = dynamic_cast<FindDialog*>(control.find_dialog(1));
  ASSERT_NE(d, nullptr);
  const int order[] = {1, kReplaceButton, kFindAllButton, 2, kFindHelp};
  const char* texts[] = {"Find &Next", "Re&place", "Replace A&ll", "Cancel", "&Help"};
  // Language 1 is English, as the expected texts are.
  control.SetLang(1);
  int last_y = -1;
  for (size_t i = 0; i < std::size(order); ++i) {
    QWidget* w = d->control(order[i]);
    ASSERT_NE(w, nullptr) << order[i];
    // Strictly lower than the button before it; the start value of -1 lets the first one sit at 0.
    EXPECT_GT(w->y(), last_y) << order[i];
    last_y = w->y();
    EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), texts[i]);
  }
  EXPECT_NE(d->control(kReplaceEdit), nullptr);
}

TEST_F(FindViews, ReplaceAllThroughTheDialog) {
  Set("|int a; int b;");
  control.ShowFindRep();
  auto* d = dynamic_cast<FindDialog*>(control.find_dialog(1));
  d->get<QLineEdit>(kFindEdit)->setText("int");
  d->get<QLineEdit>(kReplaceEdit)->setText("long");
  // Searching from the top puts both "int" in reach wherever the caret is.
  d->get<QAbstractButton>(kTopRadio)->click();
  d->get<QPushButton>(kFindAllButton)->click();
  EXPECT_EQ(control.engine().store().GetText(), "long a; long b;");
}

TEST_F(FindViews, TagListReleasesAndFollows) {
  Set("|a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni");
  control.SetTag(3);
  control.SetTag(9);
  control.ShowTagList();
  auto* d = dynamic_cast<TagListDialog*>(control.tag_list_dialog());
  ASSERT_NE(d, nullptr);
  QListWidget* list = d->list();
  // Two tags are listed but no row is selected, so there is nothing to release yet.
  EXPECT_FALSE(d->control(kReleaseButton)->isEnabled());
  control.SetTag(5);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), "5");
  list->setCurrentRow(1);
  EXPECT_TRUE(d->control(kReleaseButton)->isEnabled());
  d->get<QPushButton>(kReleaseButton)->click();
  // The row is gone because the model told the list so; 3 and 9 remain.
  EXPECT_EQ(list->count(), 2);
  d->get<QPushButton>(kReleaseAllButton)->click();
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(d->control(kReleaseAllButton)->isEnabled());
  EXPECT_FALSE(d->control(kReleaseButton)->isEnabled());
}

// Alt and a letter goes by the focus table, so the letter a text shows
// underlined is that entry's own, in both languages (an edit's is its
// label's).
TEST_F(FindViews, EachDialogShowsTheLettersItsKeysUse) {
  // An edit or a list shows no letter of its own, so its label's text is looked at instead.
  const std::map<int, int> label_of = {
      {kFindEdit, kFindLabel}, {kReplaceEdit, kReplaceLabel}, {kTagList, 1004}, {kJumpLineEdit, 1025}};
  // Gives the letter after the first single ampersand in upper case, or 0 if there is none. "Find
  // A&ll" gives L. A doubled ampersand is a literal one and is stepped over whole, so "A && &B"
  // gives B.
  const auto mnemonic = [](const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper().toLatin1();
      ++i;
    }
    return char(0);
  };
  for (int lang : {1, 0}) {
    // Set before the dialogs are opened, so their texts are the ones they are built with in that
    // language.
    control.SetLang(lang);
    control.ShowFind();
    control.ShowFindRep();
    control.ShowTagList();
    control.ShowJump();
    const struct {
      uxo::qt::FocusDialog* dialog;
      std::span<const FocusEntry> table;
    } dialogs[] = {{dynamic_cast<FindDialog*>(control.find_dialog(0)), kFindFocus},
                   {dynamic_cast<FindDialog*>(control.find_dialog(1)), kFindFocus},
                   {dynamic_cast<TagListDialog*>(control.tag_list_dialog()), kTagListFocus},
                   {top_level<JumpDialog>("dialog308"), kJumpFocus}};
    for (const auto& [d, table] : dialogs) {
      ASSERT_NE(d, nullptr);
      for (const FocusEntry& e : table) {
        // Both find modes share one focus table, so find mode meets entries for controls it lacks,
        // such as kReplaceEdit. Those are passed over, as are entries without a letter.
        if (!e.accelerator || !d->control(e.id)) continue;
        const auto label = label_of.find(e.id);
        QWidget* w = d->control(label == label_of.end() ? e.id : label->second);
        ASSERT_NE(w, nullptr) << e.id;
        const QString text = qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                               : qobject_cast<QLabel*>(w)->text();
        EXPECT_EQ(mnemonic(text), e.accelerator) << d->windowTitle().toStdString() << ": " << text.toStdString();
      }
    }
    // The dialogs must be gone before the next round, which opens them afresh in the other
    // language.
    control.DestroyDialogs();
    control.RunPosted();
  }
}

TEST_F(FindViews, JumpDialogKeysAndRange) {
  Set("|a\r\nb\r\nc\r\nd");
  control.ShowJump();
  auto* d = top_level<JumpDialog>("dialog308");
  ASSERT_NE(d, nullptr);
  QWidget* line = d->control(kJumpLineEdit);
  QWidget* help = d->control(kJumpHelp);
  // Help is the last stop, so Tab wraps round to the line edit and Shift+Tab wraps back.
  help->setFocus();
  QTest::keyClick(help, Qt::Key_Tab);
  EXPECT_EQ(d->focusWidget(), line);
  QTest::keyClick(line, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(d->focusWidget(), help);
  d->control(1)->setEnabled(false);
  line->setFocus();
  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_EQ(d->focusWidget(), d->control(2)) << "a disabled OK is skipped";
  d->control(1)->setEnabled(true);
  EXPECT_TRUE(d->AltLetter('J'));
  EXPECT_EQ(d->focusWidget(), line);
  // Both ends of the range: 0 lies before the first line, and 2147483648 is one more than a signed
  // 32-bit number holds. Either one brings up a box, keeps the dialog open and returns the focus
  // to the edit.
  for (const char* bad : {"0", "2147483648"}) {
    d->get<QLineEdit>(kJumpLineEdit)->setText(bad);
    answers.message(ui::kOk);
    EXPECT_FALSE(d->press(ui::kOk)) << bad;
    EXPECT_EQ(d->focusWidget(), line);
  }
  d->get<QLineEdit>(kJumpLineEdit)->setText("3");
  EXPECT_TRUE(d->press(ui::kOk));
  control.RunPosted();
  EXPECT_EQ(Marked(), "a\r\nb\r\n|c\r\nd");
}

TEST_F(FindViews, MessagesInTheControlsOwnDialog) {
  struct Case {
    unsigned icon;
    MessageStyle style;
  } cases[] = {{40, kStyleQuestion}, {100, kStyleInformation}};
  for (const auto& c : cases) {
    QString shown;
    // The handler runs while the box is open and its return value closes it, so shown is filled by
    // the time ShowMessageText() returns.
    answers.modal(kMessageTemplate, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("c%1").arg(kMessageText));
      EXPECT_TRUE(text && text->isReadOnly());
      if (text) shown = text->toPlainText();
      return int(ui::kOk);
    });
    control.ShowMessageText("a long message", c.icon);
    EXPECT_EQ(shown, "a long message") << c.icon;
  }
  EXPECT_EQ(ReduceIcon(40), kStyleQuestion);
}

// A message's CR LF is a line break, never two pictures of control codes:
// every message of the control that has one, in both languages.
TEST_F(FindViews, AMessagesLineBreaksBreakItsLines) {
  QString shown;
  const auto show = [&](const std::string& text) {
    // Cleared first, so a box that fails to appear cannot pass with the text of the one before.
    shown.clear();
    answers.modal(kMessageTemplate, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      if (auto* t = w->findChild<QPlainTextEdit*>(QStringLiteral("c%1").arg(kMessageText))) shown = t->toPlainText();
      return int(ui::kOk);
    });
    control.ShowMessageText(text, 48);
  };
  int with_breaks = 0;
  for (const ui::StringEntry& s : ControlStrings()) {
    for (const char* text : {s.en, s.ja}) {
      const std::string t = text;
      // Counting LF alone counts a CR LF once. Two breaks must give three lines, hence the + 1
      // below.
      const auto breaks = static_cast<qsizetype>(std::count(t.begin(), t.end(), '\n'));
      if (breaks == 0) continue;
      ++with_breaks;
      show(t);
      EXPECT_EQ(shown.split(QLatin1Char('\n')).size(), breaks + 1) << s.id;
      for (QChar c : shown) EXPECT_FALSE(c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) << s.id;
      // U+2400 to U+241F are Unicode's pictures of the control codes 0 to 0x1F; a CR shown that
      // way would be U+240D.
      for (QChar c : shown) EXPECT_FALSE(c.unicode() >= 0x2400 && c.unicode() < 0x2420) << s.id << " shows a picture";
    }
  }
  // Keeps the loop from passing on next to nothing; a message's English and Japanese texts count
  // separately.
  EXPECT_GE(with_breaks, 10);
  show("The file could not be created.\r\nCheck the file name.");
  EXPECT_EQ(shown, "The file could not be created.\nCheck the file name.");
  // A lone LF, a lone CR and a CR LF each make one break, so the two CR LF in a row leave one
  // empty line.
  show("one\ntwo\rthree\r\n\r\n\tfour");
  EXPECT_EQ(shown, "one\ntwo\nthree\n\n\tfour") << "every line end a break, a tab a tab";
  // The length is given because the text holds a NUL: 4 characters before it, the NUL and 5 after
  // make 10. Without it the string would end after "NUL ".
  show(std::string("NUL \0 here", 10));
  EXPECT_EQ(shown, QString::fromUtf16(u"NUL \u2400 here")) << "other control codes keep their pictures";
}

TEST_F(FindViews, AltLettersGoToThePreviewBarOverAnActiveDialog) {
  // Enough lines for more than one page, which the assertion below makes sure of; otherwise Next
  // Page would have nowhere to go.
  Set("|" + lines(400));
  control.MenuPreview();
  auto* frame = dynamic_cast<uxo::qt::PreviewFrame*>(control.preview());
  ASSERT_NE(frame, nullptr);
  ASSERT_GT(frame->model().last_page(), 1);
  control.ShowFind();
  auto* d = dynamic_cast<FindDialog*>(control.find_dialog(0));
  ASSERT_NE(d, nullptr);
  d->activateWindow();
  QApplication::setActiveWindow(d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  EXPECT_TRUE(uxo::qt::MessageFilter::installed());
  // A window without a focused child gets the key itself.
  QWidget* focus = d->focusWidget() ? d->focusWidget() : d;
  // N is also the letter of Find Next in the dialog's focus table, so the page turning shows that
  // the bar is asked first.
  QTest::keyClick(focus, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(frame->model().page(), 2) << "Alt+N is the bar's Next Page";
  // The bar leaves X alone, so it reaches the dialog and the page stays at 2.
  QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(d->last_alt(), 'X');
  EXPECT_EQ(frame->model().page(), 2);
  control.PreviewCommand(kIdPreviewClose);
  d->press(ui::kCancel);
  control.RunPosted();
  QCoreApplication::processEvents();
  // Objects given to deleteLater() are not destroyed by processEvents() here, so their deletion is
  // forced before the filter is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(uxo::qt::MessageFilter::installed()) << "neither a dialog nor a bar: no filter";
}

}  // namespace
}  // namespace uxo_test
