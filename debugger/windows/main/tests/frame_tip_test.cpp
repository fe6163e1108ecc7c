// A frame's value tip: the document's text under the pointer, shown for
// 10 s from a help event; nothing where the document has no text.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include "debugger/engine/errors.h"
#include "debugger/core/state/var_table.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace {

// The answer depends on x alone: below 50 a finished text, from 50 on the empty string, so one
// frame has both a spot with a tip and a spot without.
class TipDoc : public CCmnDoc {
 public:
  explicit TipDoc(int32_t kind) : CCmnDoc(kind) {}
  std::string GetTipText(int x, int) override { return x < 50 ? "tab = H'41" : ""; }
};

class FrameTipTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    // Kind and view maker are registered before the base set-up runs and dropped after the base
    // tear-down, so both stay in place for the fixture's whole life.
    DebRegisterWindowKind(kKindRegister, [](int32_t kind) {
      return std::make_unique<CDebKindHolder>(kind, [](int32_t k) { return std::make_unique<TipDoc>(k); });
    });
    DebRegisterViewMaker(kKindRegister, [](CCmnDoc&, CCmnFrame& frame) -> QWidget* {
      // In mode 0 the document's text is shown as it stands; nothing evaluates "tab = H'41".
      frame.set_tip_mode(0);
      return new QLabel("registers");
    });
    ViewFixture::SetUp();
  }
  void TearDown() override {
    ViewFixture::TearDown();
    DebRegisterViewMaker(kKindRegister, nullptr);
    DebRegisterWindowKind(kKindRegister, nullptr);
  }
};

TEST_F(FrameTipTest, TheDocumentsTextUnderThePointerShowsAsATip) {
  CCmnFrame* frame = open(kKindRegister);
  ASSERT_NE(frame, nullptr);
  // The event is sent to the frame, so the point is in the frame's coordinates: the view's corner
  // plus (10, 5), which keeps x under the limit of 50.
  const QPoint inside = frame->widget()->geometry().topLeft() + QPoint(10, 5);
  QHelpEvent over(QEvent::ToolTip, inside, frame->mapToGlobal(inside));
  QApplication::sendEvent(frame, &over);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "tab = H'41");
  const QPoint empty = frame->widget()->geometry().topLeft() + QPoint(80, 5);
  QHelpEvent away(QEvent::ToolTip, empty, frame->mapToGlobal(empty));
  QApplication::sendEvent(frame, &away);
  // The tip goes on a short timer of Qt's own.
  QElapsedTimer waited;
  // The hiding timer fires only while events are processed, so the loop pumps them. The limit of
  // 2000 ms makes a tip that stays fail the check below instead of hanging the test.
  waited.start();
  while (QToolTip::isVisible() && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace

namespace {

// Mode 1: the text under the pointer is a word evaluated as a variable.
class WordDoc : public CCmnDoc {
 public:
  explicit WordDoc(int32_t kind) : CCmnDoc(kind) {}
  std::string GetTipText(int x, int) override { return x < 50 ? "count" : "nosuch_word"; }
};

class EvaluatedTipTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    DebRegisterWindowKind(kKindRegister, [](int32_t kind) {
      return std::make_unique<CDebKindHolder>(kind, [](int32_t k) { return std::make_unique<WordDoc>(k); });
    });
    // The tip mode is left as the frame starts with it, and in that mode the word is evaluated.
    DebRegisterViewMaker(kKindRegister, [](CCmnDoc&, CCmnFrame&) -> QWidget* { return new QLabel("registers"); });
    ViewFixture::SetUp();
  }
  void TearDown() override {
    ViewFixture::TearDown();
    DebRegisterViewMaker(kKindRegister, nullptr);
    DebRegisterWindowKind(kKindRegister, nullptr);
  }
  void hover(CCmnFrame& frame, int x) {
    const QPoint at = frame.widget()->geometry().topLeft() + QPoint(x, 5);
    QHelpEvent e(QEvent::ToolTip, at, frame.mapToGlobal(at));
    QApplication::sendEvent(&frame, &e);
  }
};

TEST_F(EvaluatedTipTest, AWordShowsWithItsValueAndAWordWithoutOneShowsNothing) {
  CCmnFrame* frame = open(kKindRegister);
  ASSERT_NE(frame, nullptr);
  CDebVarTable& table = core_->var_table();
  ASSERT_EQ(table.LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/values.abs").c_str(), 2), 0) << box_texts();
  // Drops what loading left pending, so that the count of 0 at the end speaks for the tips alone.
  err_clear();
  uint32_t flags = 0;
  const int count = table.Add("count", flags, nullptr);
  // The text "10" is written in radix 10, so the tip shows it in hexadecimal as H'000A.
  ASSERT_EQ(table.WriteText(count, flags, "10", 10), 0);
  // Counted after the test's own Add: a tip that kept its registration would make it one more.
  const size_t registered = table.live_count();
  hover(*frame, 10);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "count = H'000A");
  EXPECT_EQ(table.live_count(), registered) << "the tip's registration is gone again";
  hover(*frame, 80);
  QElapsedTimer waited;
  waited.start();
  while (QToolTip::isVisible() && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(err_count(), 0) << "the failed word leaves no message behind";
}

TEST_F(EvaluatedTipTest, AFrameOutOfSightAfterADisplayChangeComesBackToTheCorner) {
  CCmnFrame* frame = open(kKindRegister);
  ASSERT_NE(frame, nullptr);
  frame->setGeometry(120, 90, 200, 150);
  frame->OnDisplayChange();
  EXPECT_EQ(frame->pos(), QPoint(120, 90)) << "a frame in sight stays";
  // The left edge lies 50 pixels beyond the area's right edge, so no part of the frame can be
  // seen.
  frame->setGeometry(area_->width() + 50, 40, 200, 150);
  frame->OnDisplayChange();
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 200, 150));
  // The right edge comes to -400 + 200 = -200 and the bottom to -300 + 150 = -150, both outside.
  // Only the position is reset; the size stays 200 by 150.
  frame->setGeometry(-400, -300, 200, 150);
  frame->OnDisplayChange();
  EXPECT_EQ(frame->geometry(), QRect(0, 0, 200, 150));
}

}  // namespace
