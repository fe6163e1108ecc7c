// The call tree's window offscreen: its items and images, the context
// menu by item, the caller choice answered as a person would, find up and
// down, and the export only with items.
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QtTest>
#include <fstream>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/tests/graph_builder.h"
#include "analyzer/cinspect/graph/qt/call_tree_view.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {

class CallTreeViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { register_resources(); }

  void items_images_and_selection() {
    AnalysisDatabase db;
    // main calls get and get_value; get_value calls get.
    testing::make_graph(db, 3, {{0, 1}, {0, 2}, {2, 1}});
    db.functions()[0].name = "main";
    db.functions()[1].name = "get";
    db.functions()[2].name = "get_value";
    DbFunction* chosen = nullptr;
    CallTreeView view(db, false, {{}, [&](DbFunction* f) { chosen = f; }, "demo", {}, {}, {}, {}, {}});
    QVERIFY(view.Rebuild());
    QCOMPARE(view.items()->rowCount(), 1);
    QCOMPARE(view.ItemWidget(0)->text(), QStringLiteral("Call Tree"));
    QVERIFY(view.ItemWidget(0)->font().bold());
    QCOMPARE(view.ItemWidget(4)->text(), QStringLiteral("get (0)"));
    QCOMPARE(view.ItemWidget(4)->parent(), view.ItemWidget(3));
    // Every image drawn and told apart.
    QVERIFY(CallTreeView::Image(kTreeImageDefined).toImage() != CallTreeView::Image(kTreeImageExternal).toImage());
    QVERIFY(!CallTreeView::Image(kTreeImageTop).toImage().isNull());
    // Selecting get_value makes it current, not get whose name begins it.
    view.SelectItem(3);
    QCOMPARE(chosen, &db.functions()[2]);
  }

  void context_menu_caller_choice_and_find() {
    AnalysisDatabase db;
    testing::make_graph(db, 4, {{0, 2}, {1, 2}, {2, 3}});
    const char* names[] = {"alpha", "beta", "shared", "leaf"};
    for (int i = 0; i < 4; ++i) db.functions()[static_cast<size_t>(i)].name = names[i];
    CallTreeView::Hooks hooks;
    DbFunction* flow = nullptr;
    hooks.flowChart = [&](DbFunction* f) { flow = f; };
    CallTreeView view(db, false, std::move(hooks));
    QVERIFY(view.Rebuild());
    // alpha(1) shared(2) leaf(3) beta(4) shared <Detail>(5)
    std::unique_ptr<QMenu> onItem(view.MenuFor(5));
    auto action = [&](QMenu* m, int id) { return m->findChild<QAction*>(QStringLiteral("command%1").arg(id)); };
    // The flow chart of the item's function is asked of the frame.
    action(onItem.get(), tree_ids::kFlowChart)->trigger();
    QCOMPARE(flow, &db.functions()[2]);
    QVERIFY(action(onItem.get(), tree_ids::kDetailTarget)->isEnabled());
    QVERIFY(!action(onItem.get(), tree_ids::kRecursionTarget)->isEnabled());
    QVERIFY(action(onItem.get(), tree_ids::kSummary)->isEnabled());
    QVERIFY(action(onItem.get(), tree_ids::kOpenSource)->isEnabled());
    std::unique_ptr<QMenu> elsewhere(view.MenuFor(kNoItem));
    QVERIFY(!action(elsewhere.get(), tree_ids::kGoToCaller));

    // Go to a caller of shared: beta, the second line of dialog 622.
    std::unique_ptr<QMenu> again(view.MenuFor(2));
    ui::TestAnswers answers;
    QStringList lines;
    answers.modal(622, [&](const ui::ModalUnderTest& m) {
      auto* list = static_cast<QWidget*>(m.widget)->findChild<QListWidget*>(QStringLiteral("c1014"));
      for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
      list->setCurrentRow(1);
      m.press(ui::kOk);
      return ui::kOk;
    });
    view.RunCommand(tree_ids::kGoToCaller);
    QCOMPARE(lines, (QStringList{"alpha  [C]", "beta  [C]"}));
    QCOMPARE(view.SelectedItem(), size_t{4});

    // Find down and up; the end says so and keeps the caret.
    view.setSearch("SHARED", false, true);
    view.SelectItem(0);
    view.RunCommand(tree_ids::kFindNext);
    QCOMPARE(view.SelectedItem(), size_t{2});
    view.RunCommand(tree_ids::kFindNext);
    QCOMPARE(view.SelectedItem(), size_t{5});
    answers.message(ui::kOk);
    view.RunCommand(tree_ids::kFindNext);
    QCOMPARE(view.SelectedItem(), size_t{5});
    QVERIFY(answers.messages().back().find("SHARED") != std::string::npos);
    view.RunCommand(tree_ids::kFindNext);  // after the end: from the top again
    QCOMPARE(view.SelectedItem(), size_t{2});
    view.SelectItem(5);
    view.RunCommand(tree_ids::kFindPrevious);
    QCOMPARE(view.SelectedItem(), size_t{2});
  }

  void export_only_with_items() {
    AnalysisDatabase db;
    testing::make_graph(db, 2, {{0, 1}});
    CallTreeView view(db, false, {});
    std::unique_ptr<QMenu> before(view.MenuFor(kNoItem));
    QVERIFY(!before->findChild<QAction*>(QStringLiteral("command%1").arg(tree_ids::kSaveText))->isEnabled());
    QVERIFY(view.Rebuild());
    std::unique_ptr<QMenu> after(view.MenuFor(kNoItem));
    QVERIFY(after->findChild<QAction*>(QStringLiteral("command%1").arg(tree_ids::kSaveText))->isEnabled());
    const std::string file = (m513_test::unique_dir("cinspect_tree") / "tree.txt").string();
    ui::TestAnswers answers;
    answers.file(file);
    view.RunCommand(tree_ids::kSaveText);
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    QCOMPARE(first, std::string("Call Tree"));
    QCOMPARE(second, std::string("  |"));
  }
};

}  // namespace cinspect

QTEST_MAIN(cinspect::CallTreeViews)
#include "call_tree_qt_test.moc"
