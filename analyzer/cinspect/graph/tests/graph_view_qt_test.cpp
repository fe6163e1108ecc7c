// The call graph's window offscreen: tiles bound while scrolling and
// blitted afterwards, the hover box with its tool tip and its end after
// the mouse leaves, marks by double click, the overview's click, pick
// mode and the background's menu.
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/tests/graph_builder.h"
#include "analyzer/cinspect/graph/graph_texts.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"
#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/text_code.h"
#include "common/ui/testing/template_fit.h"

namespace cinspect {

namespace {

// main calling `n` functions: one row far wider than a tile.
void wide_graph(AnalysisDatabase& db, size_t n) {
  std::vector<std::pair<int, int>> calls;
  for (size_t i = 1; i <= n; ++i) calls.emplace_back(0, static_cast<int>(i));
  testing::make_graph(db, n + 1, calls);
  db.functions()[0].name = "main";
}

QPoint centre_of(const GraphViewModel& m, const DbFunction* f, const CAnaView& v) {
  const ui::Rect r = *m.BoxOf(f);
  return {(r.left + r.right) / 2 - v.horizontalScrollBar()->value(), (r.top + r.bottom) / 2 - v.verticalScrollBar()->value()};
}

// The window on the database, laid out and shown at 600 x 400.
bool shown(CAnaView& view) {
  if (!view.Initialise()) return false;
  view.resize(600, 400);
  view.show();
  return QTest::qWaitForWindowExposed(&view);
}

}  // namespace

class GraphViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { register_resources(); }

  void scrolling_binds_a_second_tile_then_blits() {
    AnalysisDatabase db;
    wide_graph(db, 80);
    AnalysisSelection sel;
    CAnaView view(db, sel, {});
    QVERIFY(shown(view));
    QVERIFY(view.model().totalWidth() > 2 * kGraphTileSize);
    view.viewport()->repaint();
    QCOMPARE(view.model().drawPasses(), 1);
    QCOMPARE(view.model().tiles().pool().inUseCount(), 1);
    view.ScrollTo(kGraphTileSize - 100, 0);
    view.viewport()->repaint();
    QCOMPARE(view.model().tiles().pool().inUseCount(), 2);
    QCOMPARE(view.model().drawPasses(), 2);
    const int blits = view.blits();
    view.ScrollTo(kGraphTileSize - 50, 0);
    view.viewport()->repaint();
    QCOMPARE(view.model().drawPasses(), 2);  // only blitted
    QCOMPARE(view.blits(), blits + 2);
  }

  void hover_tool_tip_and_its_end() {
    AnalysisDatabase db;
    wide_graph(db, 3);
    AnalysisSelection sel;
    CAnaView view(db, sel, {});
    QVERIFY(shown(view));
    const DbFunction* f = &db.functions()[2];
    const QPoint at = centre_of(view.model(), f, view);
    QTest::mouseMove(view.viewport(), at);
    QCOMPARE(view.model().hovered(), f);
    QHelpEvent tip(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &tip);
    QCOMPARE(QToolTip::text(), QStringLiteral("f2"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.viewport(), &leave);
    QTRY_VERIFY_WITH_TIMEOUT(view.model().hovered() == nullptr, 500);
  }

  void marks_overview_pick_and_menus() {
    AnalysisDatabase db;
    wide_graph(db, 80);
    AnalysisSelection sel;
    std::pair<DbFunction*, DbFunction*> pair{};
    CAnaView::Hooks hooks;
    hooks.graph.openArguments = [&](DbFunction* a, DbFunction* b) { pair = {a, b}; };
    CAnaView view(db, sel, std::move(hooks));
    QVERIFY(shown(view));
    view.viewport()->repaint();
    // A double click pins a mark there; a second one beside it none.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(400, 100));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(402, 101));
    QCOMPARE(view.model().marks().marks().size(), size_t{1});
    // The overview's middle scrolls the graph to its middle.
    const CNavigationOverview& o = view.model().overview();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(o.frameLeft + o.frameW / 2, o.frameTop + 5));
    QVERIFY(view.horizontalScrollBar()->value() > view.model().totalWidth() / 3);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(o.frameLeft + o.frameW / 2, o.frameTop + 5));
    // Pick: main current, a callee picked; the cursor the pick's meanwhile.
    view.ScrollTo(0, 0);
    sel.CurrentFunction = &db.functions()[0];
    const QCursor before = view.viewport()->cursor();
    view.RunCommand(graph_ids::kPick);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre_of(view.model(), &db.functions()[1], view));
    QCOMPARE(pair.first, &db.functions()[0]);
    QCOMPARE(pair.second, &db.functions()[1]);
    QCOMPARE(view.viewport()->cursor().shape(), before.shape());
    // The background's menu is sub-menu 1.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(5, 390));
    QCOMPARE(view.lastSubMenu(), 1);
    QVERIFY(view.lastMenu() && view.lastMenu()->isVisible());
    view.lastMenu()->close();
  }

  // The find dialog the graph opens, in the Japanese interface: every text
  // Japanese (the direction's frame too) and within its control.
  void find_dialog_reads_and_fits_in_japanese() {
    const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
    const ui::DialogSpec& spec = srcgui::qt::find_text_template();
    for (const ui::ControlSpec& c : spec.controls) {
      if (c.text == nullptr || std::string_view(c.text) == "OK") continue;
      const std::string shown = c.id == 1028   ? find_up_caption()
                                : c.id == 1029 ? find_down_caption()
                                               : std::string(ui::translated(c.text));
      QVERIFY2(ui::has_japanese(ui::decode_interface(shown).utf8), c.text);
      QVERIFY2(ui::testing::fit_of(spec, c, shown).fits(), c.text);
    }
    srcgui::qt::CFindTextDlg dialog(nullptr);
    dialog.up_caption = find_up_caption();
    dialog.down_caption = find_down_caption();
    ui::TestAnswers answers;
    QString frame;
    answers.modal(spec.id, [&frame](const ui::ModalUnderTest& m) {
      if (auto* box = static_cast<QWidget*>(m.widget)->findChild<QGroupBox*>()) frame = box->title();
      return ui::kCancel;
    });
    dialog.DoModal();
    QCOMPARE(frame, QStringLiteral("方向"));
  }
};

}  // namespace cinspect

QTEST_MAIN(cinspect::GraphViews)
#include "graph_view_qt_test.moc"
