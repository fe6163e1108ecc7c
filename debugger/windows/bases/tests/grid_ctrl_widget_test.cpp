// The grid control widget by control, offscreen: clicks, the pop-up menu,
// Delete, edits allowed and refused.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "debugger/windows/bases/grid/qt/grid_ctrl_widget.h"
#include "debugger/windows/bases/tests/grid_view_fixture.h"

// Drives a Qt table widget with synthetic clicks and keys and checks what reaches the view object
// behind it. Each test slot starts from a fresh pair built in init: the widget is constructed on a
// reference to the view, so the view is made first and destroyed last. Results are read back from
// the view's log, its cell texts and its context-menu hook.
class GridCtrlWidgetTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<LevelTableView> view_;
  std::unique_ptr<GridCtrlWidget> widget_;
  // A model index takes the row before the column, the reverse of the arguments here.
  QPoint centre(int column, int row) const { return widget_->visualRect(widget_->model()->index(row, column)).center(); }

 private slots:
  void init() {
    view_ = std::make_unique<LevelTableView>();
    widget_ = std::make_unique<GridCtrlWidget>(*view_);
    view_->OnCreateGrid();
    view_->SetCellText("a", 1, 1);
    widget_->refresh();
    widget_->resize(400, 300);
    widget_->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget_.get()));
  }
  void cleanup() {
    widget_.reset();
    view_.reset();
  }

  void shows_the_cells() {
    QCOMPARE(widget_->columnCount(), 3);
    QCOMPARE(widget_->item(1, 1)->text(), QString("a"));
    QCOMPARE(widget_->horizontalHeaderItem(0)->text(), QString("L0"));
    QCOMPARE(widget_->columnWidth(0), 50);
    QCOMPARE(widget_->selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  void clicks_and_menu() {
    QPoint menu_at(-1, -1);
    int menus = 0;
    view_->show_context_menu = [&](int x, int y) { menu_at = {x, y}, ++menus; };
    QTest::mouseClick(widget_->viewport(), Qt::LeftButton, {}, centre(2, 3));
    QTest::mouseClick(widget_->viewport(), Qt::RightButton, {}, centre(1, 2));
    // Two clicks leave four entries, a press and a release each, so entry 0 is the left press and
    // entry 3 the right release.
    QCOMPARE(view_->log.size(), size_t(4));
    QCOMPARE(QString::fromStdString(view_->log[0]), QString("L2,3 down"));
    QCOMPARE(QString::fromStdString(view_->log[3]), QString("R1,2 up"));
    QCOMPARE(menus, 1);
    QCOMPARE(menu_at, widget_->viewport()->mapToGlobal(centre(1, 2)));
    int column = 0, row = 0;
    view_->GetMouseCell(column, row);
    QCOMPARE(column, 1);
    QCOMPARE(row, 2);
    // The keyboard's menu ignores the cell last clicked and opens five pixels in from the
    // viewport's corner.
    QTest::keyClick(widget_.get(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(menu_at, widget_->viewport()->mapToGlobal(QPoint(5, 5)));
  }

  void delete_empties_the_current_cell() {
    widget_->setCurrentCell(1, 1);
    QTest::keyClick(widget_.get(), Qt::Key_Delete);
    // Starts non-empty, so the empty text below must have been written by GetCellText.
    std::string text = "x";
    view_->GetCellText(text, 1, 1);
    QCOMPARE(QString::fromStdString(text), QString());
    QCOMPARE(QString::fromStdString(view_->log.back()), QString("delete"));
  }

  void edits_go_through_the_view() {
    int key = 0;
    widget_->setCurrentCell(0, 0);
    view_->StartEdit(&key);
    QVERIFY(!widget_->findChild<QLineEdit*>());  // column 0 refuses editing
    widget_->setCurrentCell(2, 2);
    view_->StartEdit(&key);
    auto* editor = widget_->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("7");
    QTest::keyClick(editor, Qt::Key_Return);
    // Neither creating the grid nor OnEditBegin writes to the log, so its first entry means the
    // edit has ended.
    QTRY_VERIFY(!view_->log.empty());
    QCOMPARE(QString::fromStdString(view_->log.back()), QString("end 2,2 7"));
    std::string text;
    view_->GetCellText(text, 2, 2);
    QCOMPARE(QString::fromStdString(text), QString("7"));
  }
};

QTEST_MAIN(GridCtrlWidgetTest)
#include "grid_ctrl_widget_test.moc"
