// The shared bars, dialogs and trees as Qt shows them, driven by control
// offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "common/srcgui/qt/add_files_dialog.h"
#include "common/srcgui/qt/bar_layout.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/srcgui/qt/details_dialog.h"
#include "common/srcgui/qt/tree_widget.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace srcgui::qt {

namespace {

// 3744 and 3746 to 3749 are the five entries that the kind combo is expected to hold, and 3750 is
// the refusal text. 3080 is a list of label and pattern pairs split by bars, four pairs here, with
// an empty end.
const ui::StringEntry kTexts[] = {
    {1, "Right bar\nA bar at the right", nullptr},
    {2, "&Hide", nullptr},
    {3, "Hide the bar\nHide", nullptr},
    {3234, "Add Files", nullptr},
    {3744, "By extension", nullptr},
    {3746, "C source", nullptr},
    {3747, "Header", nullptr},
    {3748, "Stack file", nullptr},
    {3749, "Other", nullptr},
    {3750, "Choose stack files.", nullptr},
    {3080, "Sources (*.c;*.h)|*.c;*.h|C (*.c)|*.c|Stack (*.stk)|*.stk|All (*.*)|*.*||", nullptr},
};

// A frame with a bar docked at the right.
struct Frame {
  Frame() : bar(700, {"BarSize", "RightBar"}), frame_model(bar, {}) {
    ui::register_strings(kTexts);
    main.resize(900, 600);
    auto* central = new QLabel(QStringLiteral("client"));
    // A small explicit minimum replaces the label's own size hint, so the client can shrink almost
    // to nothing when the bar is widened.
    central->setMinimumSize(10, 10);
    main.setCentralWidget(central);
    use_bar_splitters(&main);
    // Set before ResizeWindow runs below, so the bar starts 200 wide, the figure from which the
    // splitter test counts.
    bar.docked_width = 200;
    auto* content = new QLabel(QStringLiteral("content"));
    widget = new ResizeBarWidget(bar, frame_model, content, &main, {1, 2, 3});
    widget->set_dock_areas(Qt::AllDockWidgetAreas);
    main.addDockWidget(Qt::RightDockWidgetArea, widget);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    widget->ResizeWindow();
    QApplication::processEvents();
  }
  QMainWindow main;
  CResizeBar bar;
  CBarFrame frame_model;
  // Belongs to main: addDockWidget makes it a child of the main window, so nothing here deletes
  // it.
  ResizeBarWidget* widget = nullptr;
};

}  // namespace

// Qt Test calls the private slots one by one as test functions. The object holds no state: the
// first four slots build their own Frame, and the others make the dialogs or tree they need.
class SrcguiViews : public QObject {
  Q_OBJECT
 private slots:
  void splitter_drag_stops_at_the_limit_and_escape_keeps_the_size();
  void gripper_double_click_floats_and_docks();
  void floating_bar_has_no_splitter();
  void dock_state_does_not_grow();
  void add_files_refuses_and_accepts();
  void details_buttons_by_type();
  void tree_context_menu_rule();
};

void SrcguiViews::splitter_drag_stops_at_the_limit_and_escape_keeps_the_size() {
  Frame f;
  QCOMPARE(f.bar.edge(), DockEdge::kRight);
  QCOMPARE(f.widget->width(), 200);
  SplitterStrip* s = f.widget->splitter();
  QVERIFY(s->isVisible());
  // Dragged far past the client's left end: the tracker stops there.
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(2, 50));
  QVERIFY(s->dragging());
  QVERIFY(s->tracker() != nullptr);
  // Built by hand because the point lies far outside the strip. No button caused the move, but the
  // left one is held, which is how Qt describes a move during a drag. The local and global points
  // are kept in agreement.
  QMouseEvent far(QEvent::MouseMove, QPointF(-3000, 50), s->mapToGlobal(QPointF(-3000, 50)), Qt::NoButton,
                  Qt::LeftButton, {});
  QApplication::sendEvent(s, &far);
  const int limit = f.bar.limits().left;
  // The limit is not the tracker's own edge: at the stop, the tracker's left stands at the limit
  // minus offset().
  QCOMPARE(f.bar.tracker().left, limit - f.bar.offset());
  const QWidget* client = f.main.centralWidget();
  // The limits are in screen coordinates, so the client's corner is mapped to global before the
  // comparison. The stop may lie up to 8 pixels inside the client.
  QVERIFY(limit >= client->mapToGlobal(QPoint(0, 0)).x());
  QVERIFY(limit <= client->mapToGlobal(QPoint(0, 0)).x() + 8);
  // Escape: the tracker goes and the size stays.
  QTest::keyClick(s, Qt::Key_Escape);
  QVERIFY(!s->dragging());
  QCOMPARE(f.bar.docked_width, 200);
  QCOMPARE(f.widget->layout_requests, 0);
  QApplication::processEvents();
  QCOMPARE(f.main.findChildren<QWidget*>(QStringLiteral("barTracker")).size(), 0);
  // A drag of 80 to the left that Enter accepts widens the bar by 80, once.
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(2, 50));
  // Pressed at x 2 and moved to x -78, the pointer travels 80 to the left. The bar is docked at
  // the right, so moving left widens it: 200 + 80 = 280.
  QMouseEvent left(QEvent::MouseMove, QPointF(-78, 50), s->mapToGlobal(QPointF(-78, 50)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(s, &left);
  QTest::keyClick(s, Qt::Key_Return);
  QCOMPARE(f.bar.docked_width, 280);
  QCOMPARE(f.widget->layout_requests, 1);
  QApplication::processEvents();
  // docked_width changes at once, but the widget gets its new width when the main window lays
  // itself out, so this check polls instead of comparing once.
  QTRY_COMPARE(f.widget->width(), 280);
  // A release where the drag started changes nothing.
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(2, 50));
  QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(2, 50));
  QCOMPARE(f.bar.docked_width, 280);
  QCOMPARE(f.widget->layout_requests, 1);
}

void SrcguiViews::gripper_double_click_floats_and_docks() {
  Frame f;
  int docked = 0;
  // Set after Frame has docked the bar for the first time, so the count of 1 below comes from the
  // second double click alone.
  f.widget->on_docked = [&](CResizeBar* b) {
    QCOMPARE(b, &f.bar);
    ++docked;
  };
  // Taken before the double click, since the widget leaves this place when it floats and the
  // expected floating position is worked out from here.
  const QPoint before = f.widget->mapToGlobal(QPoint(0, 0));
  QTest::mouseDClick(f.widget->gripper(), Qt::LeftButton, {}, QPoint(20, 5));
  QVERIFY(f.widget->isFloating());
  QCOMPARE(f.bar.edge(), DockEdge::kFloating);
  // The first float stands 10 pixels right and down of the docked place.
  QCOMPARE(f.bar.last_floating_pos(), (Point{before.x() + 10, before.y() + 10}));
  QTest::mouseDClick(f.widget->gripper(), Qt::LeftButton, {}, QPoint(20, 5));
  QVERIFY(!f.widget->isFloating());
  QCOMPARE(f.main.dockWidgetArea(f.widget), Qt::RightDockWidgetArea);
  QCOMPARE(docked, 1);
  // Not dockable (the bar command's float): the gripper cannot dock it.
  f.widget->float_at(QPoint(50, 50), false);
  QTest::mouseDClick(f.widget->gripper(), Qt::LeftButton, {}, QPoint(20, 5));
  QVERIFY(f.widget->isFloating());
  // The flag given to float_at binds the gripper only: dock_at called from code still docks the
  // bar, here at an edge where it was not before.
  f.widget->dock_at(DockEdge::kLeft);
  QCOMPARE(f.main.dockWidgetArea(f.widget), Qt::LeftDockWidgetArea);
}

void SrcguiViews::floating_bar_has_no_splitter() {
  Frame f;
  f.widget->float_at(QPoint(60, 60), true);
  QApplication::processEvents();
  QVERIFY(!f.widget->splitter()->isVisible());
  QCOMPARE(f.widget->frame_widget()->geometry().topLeft(), QPoint(2, 2));
  // Floating, the frame keeps a margin of 2 on the left and on the right, so it is 2 + 2 = 4
  // narrower than the client.
  QCOMPARE(f.widget->frame_widget()->width(), f.widget->client()->width() - 4);
  f.widget->dock_at(DockEdge::kBottom);
  QApplication::processEvents();
  QVERIFY(f.widget->splitter()->isVisible());
  // Docked at the bottom, the frame starts further down, at 10 instead of 2, and the splitter is
  // visible again. Its cursor is the vertical one because dragging changes the bar's height.
  QCOMPARE(f.widget->frame_widget()->geometry().topLeft(), QPoint(4, 10));
  QCOMPARE(f.widget->splitter()->cursor().shape(), Qt::SplitVCursor);
}

void SrcguiViews::dock_state_does_not_grow() {
  Frame f;
  const auto dir = m513_test::unique_dir("srcgui_state");
  plat::RegistryStore store("Software\\Test", (dir / "s.reg").string());
  plat::AppProfile profile(&store);
  SaveBarStateTrimmed(&f.main, profile, "BarState\\BS");
  const QByteArray first = stored_bar_state(profile, "BarState\\BS");
  QVERIFY(!first.isEmpty());
  // An even number of toggles leaves the bar as visible as it was at the first save, so the two
  // stored sizes can be compared fairly.
  for (int i = 0; i < 20; ++i) {
    f.widget->setVisible(!f.widget->isVisible());
    QApplication::processEvents();
  }
  SaveBarStateTrimmed(&f.main, profile, "BarState\\BS");
  QCOMPARE(stored_bar_state(profile, "BarState\\BS").size(), first.size());
  QVERIFY(LoadBarState(&f.main, profile, "BarState\\BS"));
  // Overwrites the stored value with text that is no saved state: loading must report false
  // instead of accepting it.
  profile.write_string("BarState\\BS", "State", "not a state");
  QVERIFY(!LoadBarState(&f.main, profile, "BarState\\BS"));
  std::filesystem::remove_all(dir);
}

void SrcguiViews::add_files_refuses_and_accepts() {
  ui::register_strings(kTexts);
  const auto dir = m513_test::unique_dir("srcgui_add_files");
  for (const char* n : {"a.stk", "b.stk", "m.c"}) std::ofstream((dir / n).string()) << "x";
  CAddFilesDlg d(std::string(ui::text(3080)), dir.string(), 3, 3, nullptr);
  QCOMPARE(d.kind_combo()->count(), 5);
  QCOMPARE(d.kind_combo()->currentText(), QStringLiteral("Stack file"));
  QCOMPARE(d.type_position(), 3);
  QLineEdit* name = d.name_field();
  QVERIFY(name != nullptr);
  ui::TestAnswers answers;
  // One answer for one box. The refused press takes it; if the accepted press also asked
  // something, the queue would be empty and the process would end.
  answers.message(ui::kOk);
  // m.c is not a stack file, so the whole choice is refused, a.stk included. The dialog stays open
  // with result 0 and the typed names are kept for correction.
  name->setText(QStringLiteral("\"a.stk\" \"m.c\""));
  QVERIFY(!d.press(ui::kOk));
  QCOMPARE(answers.messages(), (std::vector<std::string>{"Choose stack files."}));
  QCOMPARE(name->text(), QStringLiteral("\"a.stk\" \"m.c\""));
  QCOMPARE(d.result(), 0);
  name->setText(QStringLiteral("\"a.stk\" \"b.stk\""));
  QVERIFY(d.press(ui::kOk));
  QCOMPARE(d.paths().size(), size_t{2});
  QCOMPARE(d.kind(), 3);
  // Changing the type empties the name field.
  CAddFilesDlg other(std::string(ui::text(3080)), dir.string(), 0, 0, nullptr);
  other.name_field()->setText(QStringLiteral("m.c"));
  // Emitted by hand in place of a user's pick from the list. Entry 1 is the C type, which m.c
  // would match, and the name is emptied all the same.
  emit other.chooser()->filterSelected(other.chooser()->nameFilters()[1]);
  QCOMPARE(other.name_field()->text(), QString());
  std::filesystem::remove_all(dir);
}

void SrcguiViews::details_buttons_by_type() {
  CMessageDetailsDlg question;
  question.box_type = kBoxQuestion;
  question.message = "Remove?";
  question.details = "/a.c\n/b.c\n";
  DetailsDialog q(question, nullptr);
  // The controls are found by object name, the letter c followed by the control id: c1 is OK,
  // c33587 Yes, c33588 No and c1087 the check box.
  auto* ok = q.findChild<QPushButton*>(QStringLiteral("c1"));
  auto* yes = q.findChild<QPushButton*>(QStringLiteral("c33587"));
  auto* no = q.findChild<QPushButton*>(QStringLiteral("c33588"));
  QVERIFY(ok && yes && no);
  // Shown before the checks because isVisible is false for a child whose window is hidden, which
  // would make the tests for hidden buttons pass for nothing.
  q.show();
  QVERIFY(!ok->isVisible());
  QVERIFY(yes->isVisible() && no->isVisible());
  QVERIFY(yes->x() < no->x());
  QCOMPARE(no->x(), ok->x());  // No stands where OK was
  QVERIFY(!q.findChild<QCheckBox*>(QStringLiteral("c1087"))->isVisible());
  QCOMPARE(q.details_control()->toPlainText(), QStringLiteral("/a.c\n/b.c\n"));
  QVERIFY(!q.icon_control()->pixmap().isNull());
  // Return with no button clicked must end the question as Accepted.
  QTest::keyClick(&q, Qt::Key_Return);
  QCOMPARE(q.result(), int(QDialog::Accepted));

  CMessageDetailsDlg info;
  info.box_type = kBoxAsterisk;
  info.show_check = true;
  DetailsDialog i(info, nullptr);
  i.show();
  QVERIFY(i.findChild<QPushButton*>(QStringLiteral("c1"))->isVisible());
  QVERIFY(!i.findChild<QPushButton*>(QStringLiteral("c33587"))->isVisible());
  auto* check = i.findChild<QCheckBox*>(QStringLiteral("c1087"));
  QVERIFY(check->isVisible());
  // The tick comes back in info.do_not_show, which shows that the dialog works on the caller's
  // object and not on a copy. It is read after OK has closed the dialog.
  check->setChecked(true);
  QVERIFY(!i.press(33587));  // a hidden button does nothing
  QVERIFY(i.press(ui::kOk));
  QCOMPARE(info.do_not_show, 1);

  // Through the details box: a script presses Yes on the question.
  install_details_dialog();
  ui::TestAnswers answers;
  // kDetailsYes is the button id inside the dialog, while the caller of MessageBoxWithDetails gets
  // the general answer ui::kYes.
  answers.modal(kDetailsTemplate, kDetailsYes);
  std::vector<std::string> lines(11, "/x.c");
  QCOMPARE(MessageBoxWithDetails(kBoxQuestion, "Delete?", lines, nullptr), int(ui::kYes));
  // A box type outside the four shows no icon.
  CMessageDetailsDlg odd;
  odd.box_type = 7;
  DetailsDialog o(odd, nullptr);
  QVERIFY(o.icon_control()->pixmap().isNull());
  // The installed shower outlives this function, so it is emptied here to keep later tests from
  // inheriting it.
  set_details_shower({});
}

void SrcguiViews::tree_context_menu_rule() {
  CTreeCtrlView model({5007, 33424, 3230, 133424});
  TreeControl& t = model.tree();
  const TreeItem root = t.insert(kRootLevel, "root", 0, 0, InsertAt::kLast);
  const TreeItem a = t.insert(root, "a.c", 0, 0, InsertAt::kLast);
  // Without this the row of a.c would be hidden, its visualRect empty and the clicks below would
  // miss it.
  t.expand(root, true);
  TreeCtrlWidget w(model, {}, nullptr);
  w.resize(300, 300);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  int asked = 0;
  connect(&w, &TreeCtrlWidget::context_menu_requested, this, [&] { ++asked; });
  // A point about 20 pixels inside the row's left end. With a row 240 wide, the centre is 120 in,
  // and taking off 120 - 20 = 100 leaves 20. The plain centre could fall to the right of the
  // label, where there is no item.
  const QPoint on_a = w.visualRect(w.item_model()->index_of(a)).center() - QPoint(w.visualRect(w.item_model()->index_of(a)).width() / 2 - 20, 0);
  QCOMPARE(w.item_at(on_a), a);
  // Nothing selected: no menu.
  QTest::mouseClick(w.viewport(), Qt::RightButton, {}, on_a);
  QCOMPARE(asked, 0);
  QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, on_a);
  QCOMPARE(t.caret(), a);
  QTest::mouseClick(w.viewport(), Qt::RightButton, {}, on_a);
  QCOMPARE(asked, 1);
  // Empty space below the items: no menu.
  QTest::mouseClick(w.viewport(), Qt::RightButton, {}, QPoint(20, 250));
  QCOMPARE(asked, 1);
  // Far right of a row is no item either.
  QCOMPARE(w.item_at(QPoint(290, on_a.y())), kNoItem);
  // The model's deletion reaches the view.
  model.DeleteItem(a);
  // a.c was the selected and only child, so the root is left without rows and becomes the current
  // index.
  QCOMPARE(w.item_model()->rowCount(w.item_model()->index_of(root)), 0);
  QCOMPARE(w.currentIndex(), w.item_model()->index_of(root));
}

}  // namespace srcgui::qt

// Makes the application object that widgets need and runs the slots. The moc include below is
// needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(srcgui::qt::SrcguiViews)
#include "views_qt_test.moc"
