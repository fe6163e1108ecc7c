// The command window on the desktop, offscreen: a frame in a work area
// made through the kind's holder, a typed line and Enter with its output
// read back, and the pop-up menu at the pointer and at the corner.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/popup_menus.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/main/command/qt/command_view.h"

namespace {

class CommandViewTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    frame_ = open(kKindCommand);
    ASSERT_NE(frame_, nullptr);
    view_ = qobject_cast<CCmdView*>(frame_->widget());
    ASSERT_NE(view_, nullptr);
  }
  CCmnFrame* frame_ = nullptr;
  CCmdView* view_ = nullptr;
};

TEST_F(CommandViewTest, ATypedLineAndEnterShowItsEchoAndOutputAndFileIt) {
  core_->setup().environment().command_echo = 1;
  view_->input()->setFocus();
  QTest::keyClicks(view_->input()->lineEdit(), "NOSUCHWORD 5");
  QTest::keyClick(view_->input()->lineEdit(), Qt::Key_Return);
  const QString shown = view_->output()->toPlainText();
  EXPECT_EQ(shown.count("NOSUCHWORD 5"), 1) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith("NOSUCHWORD 5\n")) << shown.toStdString();
  // The word's message follows the echo.
  EXPECT_GT(shown.count('\n'), 1) << shown.toStdString();
  ASSERT_EQ(view_->input()->count(), 1) << view_->input()->itemText(1).toStdString();
  EXPECT_EQ(view_->input()->itemText(0), "NOSUCHWORD 5");
  EXPECT_EQ(view_->input()->lineEdit()->selectedText(), "NOSUCHWORD 5");
  EXPECT_TRUE(view_->enter_button()->isEnabled());
}

// As a person types: the keys reach the combo box, which has the focus,
// and Return or the keypad's Enter runs the line.
TEST_F(CommandViewTest, ReturnOrTheKeypadsEnterAtTheInputRunsTheLine) {
  core_->setup().environment().command_echo = 1;
  for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
    view_->input()->setEditText(QString());
    QTest::keyClicks(view_->input(), "CMD ECHO");
    QTest::keyClick(view_->input(), key, modifiers);
  }
  const QString shown = view_->output()->toPlainText();
  EXPECT_EQ(shown.count("CMD ECHO"), 2) << shown.toStdString();
  EXPECT_EQ(view_->input()->count(), 2);
}

// The frame opens large enough for its whole form: the input line and the
// Enter button lie inside it.
TEST_F(CommandViewTest, TheDefaultFrameHoldsTheWholeInputLineAndItsButton) {
  frame_->show();
  QApplication::processEvents();
  const QRect inside = frame_->contentsRect();
  for (QWidget* w : {static_cast<QWidget*>(view_->input()), static_cast<QWidget*>(view_->enter_button())}) {
    const QRect r(w->mapTo(frame_, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(r)) << w->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                                    << r.width() << "x" << r.height();
  }
}

TEST_F(CommandViewTest, TheOutputFollowsTheDocumentsTrim) {
  for (int n = 0; n < 1000; ++n) DebCommandOutput(kOutLine, std::string(39, 'a' + n % 26));
  auto* doc = static_cast<CCmdDoc*>(DebKindHolder(kKindCommand)->FindDocument(nullptr));
  EXPECT_EQ(view_->output()->toPlainText().toStdString(), doc->output_text());
}

// The debugger's output comes a line a call, many a turn of the event
// loop: the window scrolls once a turn to follow it, and a line changes
// the text by itself alone (with at most one trim of the front a turn),
// as much with five thousand lines as with a hundred.
TEST_F(CommandViewTest, ALineCostsTheSameHoweverFullTheWindowIs) {
  frame_->show();
  struct Figures {
    long scrolls = 0, changes = 0;
  };
  QPlainTextEdit* out = view_->output();
  auto turn = [out](int lines) {
    Figures f;
    const QMetaObject::Connection moved = QObject::connect(out, &QPlainTextEdit::updateRequest, [&f](const QRect&, int dy) {
      if (dy != 0) ++f.scrolls;
    });
    const QMetaObject::Connection changed =
        QObject::connect(out->document(), &QTextDocument::contentsChange, [&f](int, int, int) { ++f.changes; });
    for (int i = 0; i < lines; ++i)
      QMetaObject::invokeMethod(
          out, [i] { DebCommandOutput(kOutLine, "a line of the output " + std::to_string(i % 900 + 100)); },
          Qt::QueuedConnection);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QObject::disconnect(moved);
    QObject::disconnect(changed);
    return f;
  };
  turn(100);
  const Figures few = turn(40);
  turn(5000);
  const Figures many = turn(40);
  for (const Figures& f : {few, many}) {
    EXPECT_EQ(f.scrolls, 1);
    EXPECT_GE(f.changes, 40);
    EXPECT_LE(f.changes, 41);
  }
  auto* doc = static_cast<CCmdDoc*>(DebKindHolder(kKindCommand)->FindDocument(nullptr));
  EXPECT_EQ(out->toPlainText().toStdString(), doc->output_text());
  EXPECT_EQ(out->verticalScrollBar()->value(), out->verticalScrollBar()->maximum());
}

TEST_F(CommandViewTest, ARightClickOpensTheMenuAtThePointer) {
  QWidget* out = view_->output()->viewport();
  const QPoint at(40, 30);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, out->mapToGlobal(at));
  QApplication::sendEvent(out, &click);
  ASSERT_EQ(shown_at_.size(), 1u);
  EXPECT_EQ(shown_at_[0], out->mapToGlobal(at));
  // Batch, alias, replacement, the logging sub-menu, a separator, close.
  EXPECT_EQ(shown_items_, (std::vector<int>{35201, 35205, 35481, 0, 0, 34003}));
  ASSERT_NE(frame_->last_menu(), nullptr);
  QMenu* logging = frame_->last_menu()->actions()[3]->menu();
  ASSERT_NE(logging, nullptr);
  ASSERT_EQ(logging->actions().size(), 3);
  // No log is open: only the start is offered.
  EXPECT_TRUE(logging->actions()[0]->isEnabled());
  EXPECT_FALSE(logging->actions()[2]->isEnabled());
}

TEST_F(CommandViewTest, ShiftF10OpensTheMenuAtTheClientCornerPlusFive) {
  view_->input()->setFocus();
  QTest::keyClick(view_->input()->lineEdit(), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(shown_at_.size(), 1u);
  EXPECT_EQ(shown_at_[0], frame_->widget()->mapToGlobal(QPoint(5, 5)));
}

TEST_F(CommandViewTest, TheMenusCloseCommandClosesTheWindowAndItsKindLeavesTheList) {
  frame_->RunCommand(kCmdCloseWindow);
  QApplication::processEvents();
  EXPECT_EQ(core_->window_list().HasWindowKind(kKindCommand), 0);
  EXPECT_EQ(DebKindHolder(kKindCommand)->FindDocument(nullptr), nullptr);
  // A new window opens where the last one was.
  ASSERT_EQ(DebKindHolder(kKindCommand)->OpenWindow({}, nullptr), 1);
}

TEST_F(CommandViewTest, MovingTheFrameKeepsItsPlaceAndMaximisingItsState) {
  frame_->setGeometry(50, 60, 400, 300);
  QApplication::processEvents();
  const WindowPlace& p = *core_->setup().place(kKindCommand);
  EXPECT_EQ(p.rect, (SetupRect{50, 60, 450, 360}));
  frame_->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.rect, (SetupRect{50, 60, 450, 360}));
}

}  // namespace

namespace {

TEST_F(CommandViewTest, PasteRequestPutsTheClipboardsFirstLineOverTheInputSelection) {
  QApplication::clipboard()->setText("DUMP 100\nsecond line");
  QLineEdit* line = view_->input()->lineEdit();
  line->setText("R0 XX");
  line->setSelection(3, 2);
  DebWindowRequest paste;
  paste.kind = 16;
  EXPECT_EQ(DebKindHolder(kKindCommand)->Request(paste), 0);
  EXPECT_EQ(line->text(), "R0 DUMP 100");
  // Nothing on the clipboard: the line stays as it is.
  QApplication::clipboard()->clear();
  EXPECT_EQ(DebKindHolder(kKindCommand)->Request(paste), 0);
  EXPECT_EQ(line->text(), "R0 DUMP 100");
}

TEST_F(CommandViewTest, TheFrameDoesNotShrinkBelowTheForm) {
  const QSize form = view_->FormSize();
  ASSERT_GT(form.width(), 100);
  ASSERT_GT(form.height(), 40);
  frame_->resize(20, 20);
  QApplication::processEvents();
  EXPECT_GE(view_->width(), form.width());
  EXPECT_GE(view_->height(), form.height());
}

}  // namespace
