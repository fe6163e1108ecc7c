// A frame's value tip: the document's text under the pointer, shown for
// 10 s from a help event; nothing where the document has no text.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace {

class TipDoc : public CCmnDoc {
 public:
  explicit TipDoc(int32_t kind) : CCmnDoc(kind) {}
  std::string GetTipText(int x, int) override { return x < 50 ? "tab = H'41" : ""; }
};

class FrameTipTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    DebRegisterWindowKind(kKindRegister, [](int32_t kind) {
      return std::make_unique<CDebKindHolder>(kind, [](int32_t k) { return std::make_unique<TipDoc>(k); });
    });
    DebRegisterViewMaker(kKindRegister, [](CCmnDoc&, CCmnFrame& frame) -> QWidget* {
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
  waited.start();
  while (QToolTip::isVisible() && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
