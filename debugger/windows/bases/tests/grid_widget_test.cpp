// The grid widget by control, offscreen: drag-select and copy, wheel,
// value tip, pop-up menu places, dropped text.
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/services/qt/qt_clipboard.h"

// Runs the grid inside its Qt widget with synthesized events and checks both sides: the grid's
// positions and texts, and the widget's scroll bar, clipboard, tip and callbacks. Each test slot
// gets a new grid of 40 columns and 60 numbered lines from init. The grid is made before the
// widget that is built on it and destroyed after it. The window has to be exposed and hold the
// focus before a slot begins, as key and caret checks rest on that.
class GridWidgetTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CCmnView> grid_;
  std::unique_ptr<GridWidget> widget_;

  QPoint cell(int column, int line) const {
    // The centre of a cell counted from the window's corner. Scrolling is not allowed for, so
    // column and line match the grid's own only while it stands at the top left.
    return QPoint(column * grid_->char_width() + grid_->char_width() / 2,
                  line * grid_->line_height() + grid_->line_height() / 2);
  }
  QWidget* vp() const { return widget_->viewport(); }

 private slots:
  void initTestCase() {
    // Runs once before the slots, since the byte mode and the clipboard are set outside any single
    // grid.
    CCmnView::set_double_byte(CCmnView::DoubleByte::kNone);
    DebInstallQtClipboard();
  }
  void init() {
    grid_ = std::make_unique<CCmnView>();
    widget_ = std::make_unique<GridWidget>(*grid_);
    grid_->SetGridSize(40, 60);
    for (int i = 0; i < 60; ++i) grid_->WriteText(0, i, "line " + std::to_string(i) + " value_x\n");
    widget_->resize(300, 200);
    widget_->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget_.get()));
    widget_->setFocus();
    // Focus arrives through the event loop, so it is waited for rather than checked once.
    QTRY_VERIFY(widget_->hasFocus());
  }
  void cleanup() {
    widget_.reset();
    grid_.reset();
  }

  // Whatever font the machine gives: a cell is the font's advance rounded
  // to whole pixels, and the font the widget paints with advances by whole
  // cells, so that a long run drawn from its first cell ends on its last.
  void metrics_come_from_the_font() {
    const QFont& font = widget_->grid_font();
    QFont unspaced = font;
    // The widget's font may carry letter spacing that stretches a character to a whole cell;
    // setting it to zero in a copy gives back the natural advance.
    unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QCOMPARE(grid_->char_width(), qMax(1, qRound(QFontMetricsF(unspaced).horizontalAdvance(QLatin1Char('0')))));
    const QFontMetricsF painted(font);
    // Eighty characters make a small misfit visible: a tenth of a pixel each would add up to 8
    // pixels.
    QCOMPARE(qRound(painted.horizontalAdvance(QString(80, QLatin1Char('0')))), 80 * grid_->char_width());
    QCOMPARE(grid_->line_height(), QFontMetrics(font).height());
    // The division drops a line that is only partly visible at the bottom.
    QCOMPARE(grid_->visible_lines(), vp()->height() / grid_->line_height());
  }

  void drag_select_and_copy() {
    QTest::mousePress(vp(), Qt::LeftButton, {}, cell(0, 1));
    QTest::mouseMove(vp(), cell(4, 1));
    // A move event with the button held, as a real drag sends it.
    QMouseEvent move(QEvent::MouseMove, cell(4, 1), vp()->mapToGlobal(cell(4, 1)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp(), &move);
    QTest::mouseRelease(vp(), Qt::LeftButton, {}, cell(4, 1));
    QVERIFY(grid_->selection_shown());
    // The drag ends on column 4, which is left out, so cells 0 to 3 are taken.
    QCOMPARE(QString::fromStdString(grid_->selected_text()), QString("line"));
    // Selected cells are painted with their colours swapped: mostly the
    // text's colour, whatever the glyphs' shapes. The grab holds device
    // pixels, several to a widget's pixel above 96 dpi.
    const QImage shot = vp()->grab().toImage();
    // Each pixel votes one up if dark and one down if light, so a positive sum means that more
    // than half of the cell is dark.
    const auto mostly_dark = [&](int column, int line) {
      const qreal ratio = shot.devicePixelRatio();
      // Cell positions are scaled to the grab's device pixels: at a ratio of 2, a cell 8 pixels
      // wide in column 3 starts at pixel 48.
      const QRect r(QPointF(column * grid_->char_width() * ratio, line * grid_->line_height() * ratio).toPoint(),
                    QSizeF(grid_->char_width() * ratio, grid_->line_height() * ratio).toSize());
      int dark = 0;
      // The bottom and right of a QRect are its last pixels, not one past them, hence the <= in
      // both loops.
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) dark += qGray(shot.pixel(x, y)) < 128 ? 1 : -1;
      return dark > 0;
    };
    for (int column = 0; column < 4; ++column) {
      QVERIFY(mostly_dark(column, 1));
      QVERIFY(!mostly_dark(column, 2));
    }
    QVERIFY(!mostly_dark(4, 1));
    // A known text beforehand shows that the key press really replaced it.
    QApplication::clipboard()->setText("before");
    QTest::keyClick(widget_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("line"));
    // A plain click puts the caret back and nothing is copied.
    QTest::mouseClick(vp(), Qt::LeftButton, {}, cell(2, 2));
    QVERIFY(!grid_->selection_shown());
    QVERIFY(grid_->caret_shown());
    QCOMPARE(grid_->anchor(), (GridPos{2, 2}));
  }

  void double_click_selects_a_word() {
    // Column 10 falls inside the word at 7 to 13; the underscore does not end a word.
    QTest::mouseDClick(vp(), Qt::LeftButton, {}, cell(10, 3));
    QCOMPARE(QString::fromStdString(grid_->selected_text()), QString("value_x"));
  }

  void wheel_and_arrows_scroll() {
    // An angle of -120 is one notch of a usual wheel towards the user, and it scrolls three lines.
    // The pixel delta stays empty.
    QWheelEvent down(cell(1, 1), vp()->mapToGlobal(cell(1, 1)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp(), &down);
    QCOMPARE(grid_->v_pos(), 3);
    QCOMPARE(widget_->verticalScrollBar()->value(), 3);
    grid_->SetSelStart(0, 3);
    QTest::keyClick(widget_.get(), Qt::Key_Up);
    QCOMPARE(grid_->v_pos(), 2);
    // The scroll bar's own step goes through the grid.
    widget_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(grid_->v_pos(), 3);
    QCOMPARE(widget_->verticalScrollBar()->value(), 3);
  }

  void value_tip_shows_the_word() {
    QPoint at = cell(11, 0);
    QHelpEvent help(QEvent::ToolTip, at, vp()->mapToGlobal(at));
    QApplication::sendEvent(vp(), &help);
    // The tip may appear only after the event returns, so its text is polled.
    QTRY_COMPARE(QToolTip::text(), QString("value_x"));
    // The tip belongs to the application, not the widget, and would otherwise stay up into the
    // next slot.
    QToolTip::hideText();
  }

  void context_menus_at_their_places() {
    QPoint got(-1, -1);
    widget_->on_context_menu = [&](const QPoint& p) { got = p; };
    QPoint at = cell(6, 2);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, at, vp()->mapToGlobal(at));
    QApplication::sendEvent(vp(), &mouse);
    // The callback is given the position within the viewport, not the global one the event also
    // carries.
    QCOMPARE(got, at);
    QTest::keyClick(widget_.get(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(got, QPoint(5, 5));
  }

  // Shift proposes a move: the copy the grid answers is its own.
  void dropped_text_is_taken_while_the_pane_can_take_it() {
    QMdiArea area;
    QMdiSubWindow* home = area.addSubWindow(new QWidget);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    // Both ready and taken are captured by reference, so each case can change them after the
    // callbacks are installed once.
    bool ready = true;
    std::vector<std::string> taken;
    widget_->accept_text_drops(*home, [&] { return ready; }, [&](const std::string& t) { taken.push_back(t); });
    struct Case {
      const char* name;
      bool text, ready;
      bool accepted, home_raised;
    };
    // A busy pane still comes to the front when text is dragged over it, though it refuses the
    // text; a drag without text does neither.
    const Case cases[] = {
        {"text the pane can take", true, true, true, true},
        {"text while the pane is busy", true, false, false, true},
        {"no text", false, true, false, false},
    };
    for (const Case& c : cases) {
      // Puts the other window in front first, so that the home window being active later can only
      // come from the drag.
      area.setActiveSubWindow(other);
      ready = c.ready;
      // Forgets the text of the case before, or a refused drop would seem to have been taken.
      taken.clear();
      QMimeData data;
      if (c.text)
        data.setText("0x1234");
      else
        data.setData("application/octet-stream", "12");
      const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
      QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
      QApplication::sendEvent(vp(), &enter);
      QVERIFY2(enter.isAccepted() == c.accepted, c.name);
      QVERIFY2((area.activeSubWindow() == home) == c.home_raised, c.name);
      QDragMoveEvent move(QPoint(6, 6), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
      QApplication::sendEvent(vp(), &move);
      QVERIFY2(move.isAccepted() == c.accepted, c.name);
      QDropEvent drop(QPointF(6, 6), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
      QApplication::sendEvent(vp(), &drop);
      QVERIFY2(drop.isAccepted() == c.accepted, c.name);
      if (c.accepted) {
        // A drag source usually deletes its data after a move. The answer is therefore checked at
        // entering, moving and dropping, each of which carries the Shift key.
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(taken, std::vector<std::string>{"0x1234"});
      } else {
        QVERIFY2(taken.empty(), c.name);
      }
    }
  }
};

QTEST_MAIN(GridWidgetTest)
#include "grid_widget_test.moc"
