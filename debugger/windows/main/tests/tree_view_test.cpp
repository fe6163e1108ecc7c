// The tree windows offscreen: clicks with Ctrl and Shift on the widget,
// drags between watch windows and from the local window through the
// widgets' own drag and drop handling, and nodes opened by their button.
#include "debugger/windows/main/tests/view_fixture.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/windows/bases/trees/qt/tree_widget.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/dialogs/property/property_sheet.h"
#include "debugger/windows/main/local/local_doc.h"
#include "debugger/windows/main/tests/fake_var_source.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

// Real mouse, key and drop events go to the widgets; the checks then look mainly at the document's
// store behind them.
class TreeViewTest : public fixture::ViewFixture {
 protected:
  // The maker is set before anything can open a watch window. It builds a new table per call, so
  // tables from two calls hold the same names but share no variables.
  void SetUp() override {
    CWchDoc::SetSourceMaker([] {
      auto table = std::make_unique<FakeVarSource>();
      for (const char* n : {"a", "b", "c", "d"}) table->vars[n] = FakeVar{};
      FakeVar s;
      s.cls = kClassStruct, s.members = {"x", "y"};
      table->vars["s"] = s;
      table->vars["(s).x"] = FakeVar{};
      table->vars["(s).y"] = FakeVar{};
      return table;
    });
    ViewFixture::SetUp();
  }
  void TearDown() override {
    ViewFixture::TearDown();
    CWchDoc::SetSourceMaker(nullptr);
  }
  CWchDoc* doc_of(int n) { return dynamic_cast<CWchDoc*>(DebKindHolder(kWatchKinds[n])->FindDocument(nullptr)); }
  // The items travel in the open request itself. Events are processed before the frame is
  // searched, and the widget is found by its object name, so the answer is null when the frame or
  // a child called tree is missing; callers assert on that before clicking.
  TreeWidget* open_watch(int n, const std::vector<std::string>& items) {
    DebWindowRequest open;
    open.kind = kRequestWatchOpen;
    open.items = items;
    DebKindHolder(kWatchKinds[n])->OpenWindow({}, &open);
    QApplication::processEvents();
    CCmnFrame* frame = host_frames_->FrameOf(*doc_of(n));
    return frame != nullptr ? frame->findChild<TreeWidget*>("tree") : nullptr;
  }
  // Four pixels inside the row's rectangle and at half its height, so a click lands on the label
  // and not on the button, which lies left of that rectangle.
  static QPoint on_label(TreeWidget* w, const TreeItem* item) {
    const QRect r = w->RowRect(item);
    return QPoint(r.left() + 4, r.center().y());
  }
  // Hands what a drag from one widget offers to another as Qt's drop
  // events would; the effect the target took.
  static int drop_onto(TreeWidget* target, const TreeDragData& data, int allowed, Qt::KeyboardModifiers keys,
                       QPoint at) {
    // Qt's drag events keep just a pointer to the data, so it is owned here until the last of the
    // three has been handled.
    std::unique_ptr<QMimeData> mime(DebTreeMimeData(data));
    Qt::DropActions actions;
    if (allowed & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (allowed & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    QDragEnterEvent enter(at, actions, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(target->viewport(), &enter);
    QDragMoveEvent move(at, actions, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(target->viewport(), &move);
    if (!move.isAccepted()) return DROPEFFECT_NONE;
    QDropEvent drop(QPointF(at), actions, mime.get(), Qt::LeftButton, keys);
    // The drop starts from the action the target settled on during the move, not from the one Qt
    // derives from the keys.
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(target->viewport(), &drop);
    if (!drop.isAccepted()) return DROPEFFECT_NONE;
    return drop.dropAction() == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  }
};

std::vector<std::string> names(const TreeStore& store) {
  std::vector<std::string> out;
  for (const TreeItem* i = store.root(); i != nullptr; i = i->next) out.push_back(ItemRecord(i)->name);
  return out;
}

TEST_F(TreeViewTest, CtrlAndShiftClicks) {
  TreeWidget* w = open_watch(0, {"a", "b", "c", "d"});
  ASSERT_NE(w, nullptr);
  TreeStore& store = doc_of(0)->store();
  TreeItem* a = store.root();
  TreeItem* c = a->next->next;
  TreeItem* d = c->next;
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(w, a));
  // The plain click made a the anchor, so Shift takes the run a, b, c: three. Ctrl on d then adds
  // it for four, and a second Ctrl click takes it out again.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ShiftModifier, on_label(w, c));
  EXPECT_EQ(w->tree().GetSelectedCount(), 3);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ControlModifier, on_label(w, d));
  EXPECT_EQ(w->tree().GetSelectedCount(), 4);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ControlModifier, on_label(w, d));
  EXPECT_EQ(w->tree().GetSelectedCount(), 3);
  EXPECT_FALSE(w->tree().IsSelected(d));
  // A plain click on one of them keeps only it once released.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(w, a->next));
  EXPECT_EQ(w->tree().GetSelectedCount(), 1);
  EXPECT_TRUE(a->next->drawn_selected);
  EXPECT_FALSE(a->drawn_selected);
  // Shift+Down extends from the anchor.
  QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
  // b is the anchor since the last plain click, which makes the two items b and c.
  EXPECT_EQ(w->tree().GetSelectedCount(), 2);
}

TEST_F(TreeViewTest, DragBetweenWatchWindowsMoves) {
  TreeWidget* from = open_watch(0, {"a", "b"});
  TreeWidget* to = open_watch(1, {"c"});
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  TreeStore& source = doc_of(0)->store();
  // The tree hands its data and permitted effects to run_drag and acts on the effect returned.
  // Answering here with the target's own result keeps a real, blocking drag out of the test.
  from->tree().run_drag = [&](const TreeDragData& data, int allowed) {
    return drop_onto(to, data, allowed, Qt::NoModifier, on_label(to, doc_of(1)->store().root()) + QPoint(0, 6));
  };
  QTest::mouseClick(from->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(from, source.root()));
  QTest::mousePress(from->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(from, source.root()));
  QTest::mouseMove(from->viewport(), on_label(from, source.root()) + QPoint(8, 0));
  QTest::mouseRelease(from->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(from, source.root()) + QPoint(8, 0));
  EXPECT_EQ(names(source), std::vector<std::string>{"b"});
  EXPECT_EQ(names(doc_of(1)->store()), (std::vector<std::string>{"c", "a"}));
}

TEST_F(TreeViewTest, DragFromTheLocalWindowCopies) {
  TreeWidget* to = open_watch(0, {});
  ASSERT_NE(to, nullptr);
  FakeVarSource table;
  table.vars["i"] = FakeVar{};
  TreeStore store;
  // This tree has no document around it. Table, store and tree are declared before the widget, so
  // the widget, which refers to the tree, is destroyed first.
  LocalTree local(store, table);
  local.AddVariable("i", nullptr, 1, 0, nullptr);
  TreeWidget from(local, TreeImageSet::kNone);
  from.resize(300, 200);
  from.show();
  QApplication::processEvents();
  int allowed_seen = 0;
  local.run_drag = [&](const TreeDragData& data, int allowed) {
    allowed_seen = allowed;
    // Without Ctrl a move is asked; the source allows copy only.
    return drop_onto(to, data, allowed, Qt::NoModifier, QPoint(20, 20));
  };
  QTest::mouseClick(from.viewport(), Qt::LeftButton, Qt::NoModifier, on_label(&from, store.root()));
  QTest::mousePress(from.viewport(), Qt::LeftButton, Qt::NoModifier, on_label(&from, store.root()));
  QTest::mouseMove(from.viewport(), on_label(&from, store.root()) + QPoint(0, 9));
  QTest::mouseRelease(from.viewport(), Qt::LeftButton);
  // Although no key was held, the target had copy alone to choose from, and the source keeps its
  // item.
  EXPECT_EQ(allowed_seen, DROPEFFECT_COPY);
  EXPECT_EQ(store.count(), 1u);
  ASSERT_EQ(names(doc_of(0)->store()), std::vector<std::string>{"i"});
}

TEST_F(TreeViewTest, OpeningANodeByItsButton) {
  TreeWidget* w = open_watch(0, {"s"});
  ASSERT_NE(w, nullptr);
  TreeItem* s = doc_of(0)->store().root();
  ASSERT_TRUE(s->shows_button());
  const QRect r = w->RowRect(s);
  // The button is drawn in the indentation left of the row: with an indentation of 20 the click
  // falls 10 pixels before the rectangle's left edge.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() - w->indentation() / 2, r.center().y()));
  QApplication::processEvents();
  EXPECT_TRUE(s->expanded);
  // The store's flag and the view's own expansion are separate states and must agree; the model
  // then reports the two members x and y.
  EXPECT_TRUE(w->isExpanded(w->items().IndexOf(s)));
  EXPECT_EQ(w->items().rowCount(w->items().IndexOf(s)), 2);
  EXPECT_EQ(s->first_child->label, "x = 0");
}

// The action of a command in the menu or one of its sub-menus; its
// sub-menu's own action in *holder.
QAction* action_of(QMenu& menu, int id, QAction** holder = nullptr) {
  for (QAction* a : menu.actions()) {
    // The inner search runs without holder, so *holder ends up as the entry of this menu that
    // leads to the command, even if it sits deeper. A command found directly in this menu leaves
    // *holder as it was.
    if (a->menu()) {
      if (QAction* inner = action_of(*a->menu(), id)) {
        if (holder) *holder = a;
        return inner;
      }
    } else if (!a->isSeparator() && a->data().toInt() == id) {
      return a;
    }
  }
  return nullptr;
}

TEST_F(TreeViewTest, ThePopUpMenuGreysTheRadixOfAStructureAndItsPropertiesReachTheSheet) {
  TreeWidget* w = open_watch(0, {"s", "a"});
  ASSERT_NE(w, nullptr);
  CCmnFrame* frame = host_frames_->FrameOf(*doc_of(0));
  TreeStore& store = doc_of(0)->store();
  core_->window_list().Activate(kWatchKinds[0]);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(w, store.root()));
  std::unique_ptr<QMenu> menu(frame->BuildContextMenu());
  ASSERT_NE(menu, nullptr);
  QAction* radix = nullptr;
  ASSERT_NE(action_of(*menu, 34012, &radix), nullptr);
  EXPECT_FALSE(radix->isEnabled()) << "a structure has no radix";
  // The int: its radix and its properties are offered.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, on_label(w, store.root()->next));
  menu.reset(frame->BuildContextMenu());
  // The reset has deleted the first menu together with its actions, so radix has to be looked up
  // again before it is read.
  ASSERT_NE(action_of(*menu, 34012, &radix), nullptr);
  EXPECT_TRUE(radix->isEnabled());
  QAction* properties = action_of(*menu, 35320);
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(properties->isEnabled());
  // The variable's page of the sheet, shown by the module, on the int.
  std::string expression;
  ui::TestAnswers answers;
  // The answer is registered before the trigger because the modal sheet runs inside it. The
  // handler reads the page's expression field and cancels, so nothing is applied.
  answers.modal(kTemplateVariablePage, [&](const ui::ModalUnderTest& d) {
    auto* edit = qobject_cast<QLineEdit*>(
        ui::qt::find_control(static_cast<QWidget*>(d.widget), CEditPropertyVariablePage::kExpression));
    if (edit) expression = edit->text().toStdString();
    return ui::kCancel;
  });
  host_.dialog_requests.clear();
  properties->trigger();
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.dialog_requests.empty());
  EXPECT_EQ(expression, "a");
}

}  // namespace
