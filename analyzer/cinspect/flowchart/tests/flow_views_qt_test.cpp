// The flow chart's window and the stack tree offscreen: a right click
// takes the word under it as the search text, the find steps through the
// places, the menu ticks the options; Shift and Ctrl clicks mark the
// stack tree's files.
#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/bars/qt/project_view.h"
#include "analyzer/cinspect/bars/stack_tree.h"
#include "analyzer/cinspect/flowchart/qt/logic_view.h"
#include "common/srcgui/qt/tree_widget.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {

namespace fs = std::filesystem;

class FlowViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    dir_ = m513_test::unique_dir("cinspect_flowview");
  }
  void cleanupTestCase() { fs::remove_all(dir_); }

  void right_click_word_and_stepping() {
    const std::string path = (dir_ / "a.c").string();
    std::ofstream(path) << "count = 1;\nx = count;\ny = 2;\ncount++;\n";
    ana::LogSection log;
    log.files.push_back({1, path});
    log.groups.emplace_back();
    const uint32_t starts[] = {0, 11, 22, 29};
    const uint32_t ends[] = {9, 20, 27, 36};
    for (int i = 0; i < 4; ++i) {
      ana::LogEntry e;
      e.kind = ana::kLogStatement;
      e.file = 1;
      e.line = static_cast<uint32_t>(i + 1);
      e.first = starts[i];
      e.last = ends[i];
      log.groups.back().entries.push_back(e);
    }
    const std::vector<uint8_t> bytes = ana::WriteLogSection(log);
    DbFile file;
    file.fileName = "a.q";
    file.logSection = bytes;
    std::vector<uint8_t> definition(32, 0);
    DbFunction fn;
    fn.flags = kFunctionDefined;
    fn.file = &file;
    fn.definition = definition;
    auto doc = std::make_unique<CLogicDoc>(LogicDocHost{});
    QVERIFY(doc->Open(fn, (dir_ / "a.q").string(), true));
    LogicView view(std::move(doc));
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const FlowScroller& s = view.scroller();
    QVERIFY(s.a > 0 && s.b > 0);

    // A right click on "count" of row 3 (x = count;): the text starts at
    // column 17 + 3 * 1.
    const QPoint onWord((20 + 5) * s.a + s.a / 2, 3 * s.b + s.b / 2);
    std::unique_ptr<QMenu> menu(view.MenuAt(onWord));
    QList<QAction*> actions = menu->actions();
    QVERIFY(actions[0]->isChecked());  // small entries shown
    QVERIFY(!actions.back()->isEnabled());  // no ring yet: no previous place
    ui::TestAnswers answers;
    answers.modal(606, ui::kOk);
    view.Find();
    QCOMPARE(view.doc().searchText, std::string("count"));
    QCOMPARE(view.doc().foundCount, 3);
    // The ring starts at the clicked row and wraps from the last place.
    QCOMPARE(view.doc().ringHead(), 3);
    view.RunCommand(kFlowNextPlace);
    QCOMPARE(view.doc().ringHead(), 5);
    view.RunCommand(kFlowNextPlace);
    QCOMPARE(view.doc().ringHead(), 2);
    view.RunCommand(kFlowPreviousPlace);
    QCOMPARE(view.doc().ringHead(), 5);

    // For a C source the case box serves a text search only.
    view.doc().languageMark = "C";
    view.doc().symbolSearch = false;
    std::vector<bool> enabled;
    answers.modal(606, [&enabled](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      auto* symbol = w->findChild<QCheckBox*>(QStringLiteral("c1032"));
      auto* matchCase = w->findChild<QCheckBox*>(QStringLiteral("c1031"));
      if (symbol == nullptr || matchCase == nullptr) return ui::kCancel;
      enabled.push_back(matchCase->isEnabled());
      symbol->click();
      enabled.push_back(matchCase->isEnabled());
      symbol->click();
      enabled.push_back(matchCase->isEnabled());
      return ui::kCancel;
    });
    view.Find();
    QCOMPARE(enabled, (std::vector<bool>{true, false, true}));
    view.doc().languageMark.clear();

    // Left of the text the search text stays.
    view.MenuAt(QPoint(2 * s.a, 3 * s.b + 2));
    answers.modal(606, ui::kOk);
    view.Find();
    QCOMPARE(view.doc().searchText, std::string("count"));

    // The option commands rebuild the rows and clear the ring.
    view.RunCommand(kFlowShowSmall);
    QVERIFY(!view.doc().showSmall);
    QVERIFY(!view.doc().hasRing());
    // Keys scroll the view itself.
    view.resize(600, 2 * s.b + view.horizontalScrollBar()->height());
    QCoreApplication::processEvents();
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.scroller().first, 1);
  }

  void stack_tree_shift_and_ctrl_clicks() {
    ProjectFiles files;
    CAnaProject project;
    ProjectHost host;
    host.files = &files;
    host.project = &project;
    for (const char* name : {"a.stk", "b.stk", "c.stk"}) {
      const std::string p = (dir_ / name).string();
      std::ofstream(p) << "";
      project.stack_files.push_back(p);
    }
    CStackCtrl tree(host);
    tree.ReloadStackFiles(false);
    tree.Refresh("demo", true);
    StackTreeWidget widget(tree, nullptr);
    widget.resize(300, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const std::vector<srcgui::TreeItem> items = tree.tree().children(tree.root());
    auto click = [&](srcgui::TreeItem item, Qt::KeyboardModifiers mods) {
      const QRect r = widget.visualRect(widget.item_model()->index_of(item));
      // On the item's icon and label, not the row's empty end.
      QTest::mouseClick(widget.viewport(), Qt::LeftButton, mods, QPoint(r.left() + 24, r.center().y()));
    };
    click(items[2], Qt::NoModifier);
    click(items[0], Qt::ShiftModifier);
    for (srcgui::TreeItem i : items) QVERIFY(tree.tree().selected_state(i));
    click(items[1], Qt::NoModifier);
    click(items[2], Qt::ControlModifier);
    QVERIFY(!tree.tree().selected_state(items[0]));
    QVERIFY(tree.tree().selected_state(items[1]));
    QVERIFY(tree.tree().selected_state(items[2]));
    QVERIFY(tree.multi_selection);
  }

 private:
  fs::path dir_;
};

}  // namespace cinspect

QTEST_MAIN(cinspect::FlowViews)
#include "flow_views_qt_test.moc"
