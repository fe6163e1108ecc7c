// The project page's view offscreen over a workspace of two projects:
// clicks and keys reach the model's selection, the context menu, a drag
// between folders, and files dropped as a uri list.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QUrl>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/scc/scc_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/projectwindow/qt/prj_tree_view.h"

namespace {

// Feeds synthetic mouse, key, drag and drop events to a tree view and reads most outcomes back
// from the page's own tree control, so the checks cover the state behind the view and not just the
// widget. The fixture builds the page, the project and its members first, then puts the view over
// the page together with a command object that works on the same tree control. Tests reach a
// member through item() on the model's side and through index() or center() on the view's side.
// Positions are only usable once the rows are expanded and laid out, so the view is shown and
// events are pumped before a test starts.
class PrjTreeViewTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    // The next lines dereference alpha. A fatal failure here ends SetUp and the test body is
    // skipped, but TearDown still runs, with view still null.
    ASSERT_NE(alpha, nullptr);
    f = ManAddMember(*alpha, "F", kManKindFolder, nullptr);
    g = ManAddMember(*alpha, "G", kManKindFolder, nullptr);
    a = ManAddMember(*alpha, write("alpha/a.c"), 0, f->GetTreeItem());
    b = ManAddMember(*alpha, write("alpha/b.asm"), 0, f->GetTreeItem());
    CPrjPageTreeCtrl& t = page.Tree();
    // Opened from the top down. a and b lie inside F, so all three ancestors must be open before
    // their rows have a rectangle to click in.
    for (MstItem n : {page.Root(), item(alpha->GetTreeItem()), item(f->GetTreeItem())}) t.Expand(n, kMstExpand);
    view = std::make_unique<PrjTreeView>(page, commands);
    view->resize(300, 400);
    view->show();
    view->setFocus();
    QApplication::processEvents();
  }
  // The view goes first, before the model below it is torn down. host.page stays set through the
  // base class's TearDown and is cleared before the page member itself is destroyed.
  void TearDown() override {
    view.reset();
    ModelTest::TearDown();
    host.page = nullptr;
  }
  // A member hands out its tree node as an opaque const handle. The const is cast away because the
  // tree control's calls work on MstItem.
  static MstItem item(ManTreeItem i) { return const_cast<MstItem>(static_cast<const MstNode*>(i)); }
  // The point is in viewport coordinates, which is why mouse events go to viewport(). With an
  // empty model an invalid index is used, whose rectangle is empty, and the member is not looked
  // up.
  QPoint center(CManPrjMember* m) const {
    return view->visualRect(view->model()->index(0, 0).isValid() ? index(m) : QModelIndex()).center();
  }
  QModelIndex index(CManPrjMember* m) const {
    return static_cast<PrjTreeModel*>(view->model())->index_of(item(m->GetTreeItem()));
  }
  std::vector<MstItem> selected() { return page.Tree().SelectionList(); }
  CPrjPage page;
  // Must be declared after page, whose tree control it is built on.
  PrjCommands commands{page.Tree()};
  std::unique_ptr<PrjTreeView> view;
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManPrjMember *f = nullptr, *g = nullptr, *a = nullptr, *b = nullptr;
};

TEST_F(PrjTreeViewTest, ClicksAndKeysDriveTheModelsSelection) {
  QWidget* vp = view->viewport();
  QTest::mouseClick(vp, Qt::LeftButton, {}, center(a));
  EXPECT_EQ(selected(), std::vector<MstItem>({item(a->GetTreeItem())}));
  // Control adds to the selection, where the plain click before it replaced it.
  QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, center(g));
  EXPECT_EQ(selected(), std::vector<MstItem>({item(a->GetTreeItem()), item(g->GetTreeItem())}));
  // The view shows the model's set.
  EXPECT_TRUE(view->selectionModel()->isSelected(index(a)));
  EXPECT_TRUE(view->selectionModel()->isSelected(index(g)));
  EXPECT_FALSE(view->selectionModel()->isSelected(index(b)));
  // A plain click brings the selection back to a alone, so that Shift+Down extends from there to
  // the next row, b.
  QTest::mouseClick(vp, Qt::LeftButton, {}, center(a));
  QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(selected(), std::vector<MstItem>({item(a->GetTreeItem()), item(b->GetTreeItem())}));
  // Return on a folder closes it.
  QTest::mouseClick(vp, Qt::LeftButton, {}, center(f));
  // Keys are sent to the view itself, not to its viewport. SetUp left F expanded, so a single
  // Return must close it.
  QTest::keyClick(view.get(), Qt::Key_Return);
  EXPECT_FALSE(view->isExpanded(index(f)));
  EXPECT_EQ(item(f->GetTreeItem())->image, kPrjImageFolder);
}

TEST_F(PrjTreeViewTest, RightButtonShowsTheMenuOfTheItemsClass) {
  QStringList texts;
  // Replacing show_menu hands the finished menu to the test instead of popping it up and waiting
  // for a user.
  view->show_menu = [&](QMenu& menu, const QPoint&) {
    for (QAction* act : menu.actions())
      if (!act->isSeparator()) texts << act->text();
  };
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, center(a));
  EXPECT_EQ(selected(), std::vector<MstItem>({item(a->GetTreeItem())}));
  ASSERT_FALSE(texts.isEmpty());
  // The second entry is the one that carries the file's name.
  EXPECT_TRUE(texts.at(1).endsWith(QStringLiteral(" a.c"))) << texts.at(1).toStdString();
  texts.clear();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, center(g));
  // The keyboard way to the menu has no mouse position; it goes by the item clicked just before.
  QTest::keyClick(view.get(), Qt::Key_F10, Qt::ShiftModifier);
  int shown = 0;  // the folder's pop-up
  // Separators have command 0 and are not counted, matching the hook above, which skips them when
  // it collects texts.
  for (const PrjMenuItem& i : PrjLoadPopup(5)) shown += i.command != 0;
  EXPECT_EQ(texts.size(), shown);
}

TEST_F(PrjTreeViewTest, ADragMovesTheSelectionOntoAnotherFolder) {
  QWidget* vp = view->viewport();
  QTest::mouseClick(vp, Qt::LeftButton, {}, center(a));
  const QPoint from = center(a), to = center(g);
  QTest::mousePress(vp, Qt::LeftButton, {}, from);
  // The moves are built by hand so that they report the left button as held down. The first stays
  // three pixels from the press, the second jumps to the middle of G.
  QMouseEvent move1(QEvent::MouseMove, QPointF(from + QPoint(3, 3)), vp->mapToGlobal(QPointF(from + QPoint(3, 3))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move1);
  QMouseEvent move2(QEvent::MouseMove, QPointF(to), vp->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(vp, &move2);
  // Checked while the button is still down, as the release ends the drag.
  EXPECT_EQ(page.Tree().GetDropHighlight(), item(g->GetTreeItem()));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
  // The node is fetched from the member again, so the check holds even if the move gave the member
  // a new one.
  EXPECT_EQ(page.Tree().GetParentItem(item(a->GetTreeItem())), item(g->GetTreeItem()));
}

TEST_F(PrjTreeViewTest, AUriListDropAddsMembers) {
  std::string one = write("outside/one.c"), two = write("outside/two.asm");
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(QString::fromStdString(one)), QUrl::fromLocalFile(QString::fromStdString(two))});
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
  const QPoint at = center(g);
  // Enter, move and drop follow in the order a real drag delivers them, all at the middle of G, so
  // the new members belong inside that folder.
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent over(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &over);
  EXPECT_TRUE(over.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &drop);
  // The drop events do not own the mime data, so it is freed here, after the last event that reads
  // it.
  delete data;
  CManPrjMember* m1 = ManFindProjectMember(alpha, one, 0);
  ASSERT_NE(m1, nullptr);
  EXPECT_NE(ManFindProjectMember(alpha, two, 0), nullptr);
  EXPECT_EQ(page.Tree().GetParentItem(item(m1->GetTreeItem())), item(g->GetTreeItem()));
}

TEST_F(PrjTreeViewTest, ASourcesMenuNamesItsListFilesInASubMenu) {
  QStringList names;
  view->show_menu = [&](QMenu& menu, const QPoint&) {
    // The list-file sub-menu is recognised by its three entries. Each name gets a + when enabled
    // and a - when not, so one comparison covers text, order and state.
    for (QAction* act : menu.actions())
      if (QMenu* sub = act->menu(); sub != nullptr && sub->actions().size() == 3)
        for (QAction* file : sub->actions()) names << file->text() + (file->isEnabled() ? "+" : "-");
  };
  // The click has to come first: ListFiles() takes no argument and goes by the item the tree has
  // current.
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, center(a));
  ASSERT_EQ(commands.ListFiles().size(), 3u);
  EXPECT_EQ(names, (QStringList{"a.lst-", "a.stk-", "a.asm-"}));
  // A listing that exists can be opened.
  std::filesystem::create_directories(std::filesystem::path(commands.ListFiles()[0]).parent_path());
  // write() takes a path relative to dir, so that prefix is cut from the full name.
  write(commands.ListFiles()[0].substr(dir.size()), "listing\n");
  // The hook appends, so the names of the first menu must go before the second is built.
  names.clear();
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, center(a));
  EXPECT_EQ(names.value(0), QStringLiteral("a.lst+"));
}

TEST_F(PrjTreeViewTest, TheOpenedPageCarriesItsTabPicture) {
  PrjOpenPage();
  CPrjPage* open = PrjGetOpenPage();
  ASSERT_NE(open, nullptr);
  ASSERT_NE(open->widget, nullptr);
  // Compares addresses: the page points at the shared picture and not at a copy.
  EXPECT_EQ(open->tab_image, &PrjTabPicture());
  const QImage& picture = PrjTabPicture();
  EXPECT_EQ(picture.size(), QSize(32, 15));
  // Each of the 32 x 15 = 480 pixels falls in one count, drawn if its alpha is above 128. The two
  // minimums rule out both a blank picture and a filled block.
  int drawn = 0, clear = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) (qAlpha(picture.pixel(x, y)) > 128 ? drawn : clear)++;
  EXPECT_GT(drawn, 40);
  EXPECT_GT(clear, 100);
  const QString shots = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(shots);
  picture.scaled(128, 60).save(shots + "/prj-tab-picture.png");
  PrjClosePage();
  EXPECT_EQ(PrjGetOpenPage(), nullptr);
}

// A menu's command runs once the menu has gone: its dialog's loop would
// otherwise delete the menu while the menu still handles the key or click.
TEST_F(PrjTreeViewTest, AMenusCommandRunsAfterTheMenuHasGone) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, center(g));
  QMenu* menu = view->build_menu(page.Tree().GetCaret());
  ASSERT_NE(menu, nullptr);
  QAction* new_folder = nullptr;
  for (QAction* act : menu->actions())
    if (act->data().toUInt() == kPrjCmdNewFolder) new_folder = act;
  ASSERT_NE(new_folder, nullptr);
  int asked = 0;
  // Records that the dialog was asked for. Had the command run inside trigger(), asked would
  // already be set at the first check.
  host.modal_answers.push_back([&](const ManModalRequest& r) {
    asked = r.template_id;
    return kManAnswerCancel;
  });
  new_folder->trigger();
  EXPECT_EQ(asked, 0);
  // Deleted before events are processed, so the waiting command must not need the menu any more.
  delete menu;
  QApplication::processEvents();
  EXPECT_EQ(asked, 5291);
}

// The ten states of each set drawn apart from one another and from the
// other set's, and an item's state shown left of its picture.
TEST_F(PrjTreeViewTest, SourceControlStatesAreDrawnBesideTheirItems) {
  for (int list : {kPrjStateListA, kPrjStateListB}) {
    // State 0 means no state: the 16-pixel picture is clear at its middle.
    EXPECT_TRUE(PrjStatePicture(list, 0, 16).toImage().allGray() &&
                qAlpha(PrjStatePicture(list, 0, 16).toImage().pixel(8, 8)) == 0);
    for (int n = 1; n <= 10; ++n) {
      const QImage one = PrjStatePicture(list, n, 16).toImage();
      EXPECT_NE(one, PrjStatePicture(list == kPrjStateListA ? kPrjStateListB : kPrjStateListA, n, 16).toImage())
          << list << " " << n;
      // Starting at n + 1 compares each pair once, 45 pairs for a list.
      for (int m = n + 1; m <= 10; ++m) EXPECT_NE(one, PrjStatePicture(list, m, 16).toImage()) << n << " " << m;
    }
  }
  CManSettings* s = ManCreateSettings();
  s->providers().push_back({"Serena SourceBridge"});
  // The provider just added is the last one, so its index is the size less one.
  ASSERT_EQ(ManSccSelectProvider(static_cast<int>(s->providers().size()) - 1), 1);
  EXPECT_EQ(page.StateImageList(), kPrjStateListA);
  a->SetStatus(0x3);
  // Turns the member's status into a picture number: status 0x3 gives state picture 2.
  EXPECT_EQ(page.Tree().UpdateSccState(item(a->GetTreeItem())), 1);
  EXPECT_EQ(item(a->GetTreeItem())->state_image, 2);
  QApplication::processEvents();
  // The icon doubles in width, 16 pixels for the state and 16 for the item's own picture.
  EXPECT_EQ(view->iconSize(), QSize(32, 16));
  const QImage shot = view->viewport()->grab().toImage();
  // The state's room is the first 16 pixels of the decoration, which
  // starts where the item's row is indented to.
  auto drawn_in_state_room = [&](CManPrjMember* m) {
    const QRect row = view->visualRect(index(m));
    int drawn = 0;
    // Background colour, taken at the row's top edge. A pixel counts as drawn if it differs from
    // this and its red exceeds its blue by more than 60: red 200 with blue 120 counts, red 150
    // with blue 120 does not.
    const QColor base = shot.pixelColor(row.left() + 1, row.top());
    for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
      for (int x = row.left() + 4; x < row.left() + 18 && x < shot.width(); ++x)
        if (shot.pixelColor(x, y) != base && shot.pixelColor(x, y).red() > shot.pixelColor(x, y).blue() + 60) ++drawn;
    return drawn;
  };
  EXPECT_GT(drawn_in_state_room(a), 10);
  // b was given no status, so its room stays empty although the icon size has grown for it too.
  EXPECT_EQ(drawn_in_state_room(b), 0);
  const QString shots = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(shots);
  shot.save(shots + "/prj-scc-states.png");
  // Ten columns by two rows with a pitch of 18, leaving a pixel around each picture: state 10
  // covers x = 163 to 178 of 180.
  QImage sheet(10 * 18, 2 * 18, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  for (int n = 1; n <= 10; ++n)
    for (int list : {kPrjStateListA, kPrjStateListB})
      p.drawPixmap((n - 1) * 18 + 1, (list - 1) * 18 + 1, PrjStatePicture(list, n, 16));
  // Painting must end before the sheet is scaled and saved.
  p.end();
  sheet.scaled(sheet.size() * 4).save(shots + "/prj-scc-state-sets.png");
  // Deselected before the entry is removed, since the selection was made by index into this list.
  ManSccSelectProvider(-1);
  s->providers().pop_back();
}

}  // namespace
