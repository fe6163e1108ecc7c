// The find box's keys, the undo list's popup, the bookmark list and the
// editor option sheet as windows, offscreen, over the module's documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/ui/qt/property_sheet_view.h"
#include "ide/common/docking/editor_option_pages.h"
#include "ide/common/docking/qt/dock_views.h"
#include "ide/common/docking/qt/editor_options_view.h"
#include "ide/common/docking/qt/find_dialogs_view.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/tests/find_fixture.h"
#include "ide/shared/qt/frame_widgets.h"

namespace {

// The module's bars on a real main window, the find box among them.
class FindViews : public find_test::FindModule {
 protected:
  // The base fixture starts first and, in TearDown, ends last, so the window and the views live
  // wholly inside its lifetime. The main window and its area are registered before the views are
  // built on them.
  void SetUp() override {
    find_test::FindModule::SetUp();
    main = std::make_unique<QMainWindow>();
    area = new QMdiArea(main.get());
    main->setCentralWidget(area);
    ide::qt::register_frame_widgets(main.get(), area);
    // The raw pointer is taken before set_views() takes the object over. It stays usable until
    // TearDown hands the dock a null, so no test may reset the views and then call box() or
    // edit().
    auto v = std::make_unique<cmn::qt::QtDockViews>(*cmn::dock(), *main);
    qt_views = v.get();
    cmn::dock()->set_views(std::move(v));
    main->resize(800, 600);
    main->show();
    // Qt gives a widget the keyboard focus only inside the active window. Without this call the
    // setFocus() calls and hasFocus() checks in the tests would find nothing focused.
    QApplication::setActiveWindow(main.get());
  }
  // Runs against the order of SetUp: the views refer to the main window, so they are released and
  // the registered pointers cleared before the window is destroyed. The area needs no line of its
  // own, being a child of the window.
  void TearDown() override {
    cmn::dock()->set_views(nullptr);
    ide::qt::register_frame_widgets(nullptr, nullptr);
    main.reset();
    find_test::FindModule::TearDown();
  }
  QComboBox* box() { return qt_views->find_box(); }
  QLineEdit* edit() { return box()->lineEdit(); }

  std::unique_ptr<QMainWindow> main;
  QMdiArea* area = nullptr;
  cmn::qt::QtDockViews* qt_views = nullptr;
};

TEST_F(FindViews, FindBoxKeys) {
  cmn::CUxoEdDoc* d = open("k.c", "int main;\r\nprintf(x);\r\n");
  ASSERT_NE(d, nullptr);
  // "sprintf" contains "pri" but does not begin with it, so the search for a prefix has to pass
  // row 0 and stop at "print", row 1.
  history() = {"sprintf", "print", "int"};
  edit()->setFocus();
  QTest::keyClicks(edit(), "pri");
  QTest::keyClick(edit(), Qt::Key_Down);
  EXPECT_TRUE(box()->view()->isVisible()) << "Down drops the refilled list";
  EXPECT_EQ(box()->count(), 3);
  EXPECT_EQ(box()->view()->currentIndex().row(), 1) << "the first entry that begins with the text";
  // Dropping the list only marks an entry. The typed text has to survive, or the user would lose
  // it by looking at the history.
  EXPECT_EQ(edit()->text(), QStringLiteral("pri"));
  box()->hidePopup();

  // Enter finds forward in the active editor and selects the box's text.
  editor_focused = true;
  edit()->setText(QStringLiteral("printf"));
  QTest::keyClick(edit(), Qt::Key_Return);
  EXPECT_EQ(control(d).GetSelText(), "printf");
  // The history held three entries. The found text goes in at the front and gives printf, sprintf,
  // print, int, which is the order the row number further down counts on.
  EXPECT_EQ(history().front(), "printf");
  EXPECT_EQ(box()->itemText(0), QStringLiteral("printf")) << "the list refilled";
  EXPECT_EQ(edit()->selectedText(), QStringLiteral("printf"));
  EXPECT_FALSE(box()->view()->isVisible());
  // The list dropped by its arrow picks the entry equal to the text.
  edit()->setText(QStringLiteral("INT"));
  // The capitals matter: "INT" still lands on "int", so the comparison ignores case.
  box()->showPopup();
  EXPECT_EQ(box()->view()->currentIndex().row(), 3) << "printf, sprintf, print, int";
  box()->hidePopup();

  // Ctrl+V pastes into the box, not into the editor.
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  // The box still holds "INT". Emptied first, it must afterwards equal the clipboard text exactly.
  edit()->clear();
  QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit()->text(), QStringLiteral("pasted"));
  EXPECT_EQ(control(d).GetText().find("pasted"), std::string::npos);

  // Escape hands the focus to the active child window.
  auto* child_edit = new QLineEdit;
  // The area wraps the line edit in a child window and takes both over, so neither is deleted
  // here.
  QMdiSubWindow* child = area->addSubWindow(child_edit);
  child->show();
  area->setActiveSubWindow(child);
  edit()->setFocus();
  QTest::keyClick(edit(), Qt::Key_Escape);
  EXPECT_TRUE(child_edit->hasFocus());
}

// The flag is set before the views are built, and each pass builds a fresh window and views to
// pick it up. The views are declared after their window and so are destroyed before it.
TEST_F(FindViews, FlatOrRaisedButtons) {
  for (bool flat : {false, true}) {
    cmn::dock()->flat_toolbars = flat;
    QMainWindow w;
    cmn::qt::QtDockViews v(*cmn::dock(), w);
    for (uint32_t id : {cmn::kCommonToolBarId, cmn::kFindToolBarId}) {
      auto* bar = static_cast<QToolBar*>(v.tool_bar(id));
      ASSERT_NE(bar, nullptr);
      const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
      // An empty list would let the loop below pass without checking anything.
      EXPECT_FALSE(buttons.isEmpty());
      for (QToolButton* b : buttons) EXPECT_EQ(b->autoRaise(), flat) << id;
    }
  }
}

// Clicking a row selects everything from the top down to it, since steps are undone from the
// newest on. A click on the third row therefore selects rows 0 to 2, the count reads 3, and a
// double click ends the popup with 3 as its result.
TEST(DropDownPopupView, SelectionAndEnd) {
  cmn::qt::DropDownPopup popup(nullptr);
  popup.open_at(QPoint(20, 30));
  EXPECT_EQ(popup.width(), 100);
  EXPECT_EQ(popup.list()->count(), 50);
  EXPECT_EQ(popup.list()->item(0)->text(), QStringLiteral("Input"));
  QListWidget* l = popup.list();
  const QPoint third = l->visualItemRect(l->item(2)).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, third);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l->item(i)->isSelected(), i <= 2) << i;
  EXPECT_EQ(popup.count()->text(), QStringLiteral("3"));
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, third);
  EXPECT_TRUE(popup.model().done());
  EXPECT_EQ(popup.model().result(), 3);
  EXPECT_FALSE(popup.isVisible());

  // A second popup, because the first has already ended. The point computed from the first list is
  // used again, as both popups are built and opened alike.
  cmn::qt::DropDownPopup escaped(nullptr);
  escaped.open_at(QPoint(20, 30));
  QTest::mouseClick(escaped.list()->viewport(), Qt::LeftButton, {}, third);
  QTest::keyClick(escaped.list(), Qt::Key_Escape);
  EXPECT_FALSE(escaped.isVisible());
  EXPECT_EQ(escaped.model().result(), 0) << "Escape undoes nothing";
}

// Two tags make two rows. With both selected a jump has no single target and is disabled, while
// deleting works on several rows at once and must clear the document's tags as well as the list.
TEST_F(FindViews, BookmarkListWindow) {
  cmn::CUxoEdDoc* a = open("a.c", "1\r\n2\r\n3\r\n");
  ASSERT_NE(a, nullptr);
  control(a).SetTag(1);
  control(a).SetTag(3);
  cmn::dock()->ShowBookmarkList();
  cmn::qt::BookmarkListDialog* dlg = qt_views->bookmark_dialog();
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(dlg->isVisible());
  ASSERT_EQ(dlg->list()->count(), 2);
  dlg->list()->item(0)->setSelected(true);
  dlg->list()->item(1)->setSelected(true);
  EXPECT_FALSE(dlg->control(cmn::kBookmarkJump)->isEnabled());
  EXPECT_TRUE(dlg->control(cmn::kBookmarkDelete)->isEnabled());
  QTest::mouseClick(static_cast<QPushButton*>(dlg->control(cmn::kBookmarkDelete)), Qt::LeftButton);
  EXPECT_EQ(dlg->list()->count(), 0);
  EXPECT_EQ(cmn::tag_count(control(a).DispTagAll()), 0);
  EXPECT_FALSE(dlg->control(cmn::kBookmarkDelete)->isEnabled());
  QTest::mouseClick(static_cast<QPushButton*>(dlg->control(2)), Qt::LeftButton);
  EXPECT_FALSE(dlg->isVisible()) << "Close hides";
  EXPECT_EQ(qt_views->bookmark_dialog(), dlg) << "and keeps the window";
}

TEST_F(FindViews, OptionSheetPagesAndColourButtons) {
  cmn::CUxoEdDataBase& store = *cmn::editor_store();
  const int32_t tag_before = store.values().TagCol;
  // The handler runs while the sheet is up, so it is installed before run_editor_options() is
  // called at the end. It checks with EXPECT and an if, because the ASSERT macros return without a
  // value and cannot stand in a lambda that returns one.
  answers.modal(cmn::kDispPage, [&](const ui::ModalUnderTest& m) {
    auto* sheet = static_cast<ui::qt::PropertySheetView*>(m.widget);
    // Controls carry the object name "c" followed by their number, which is how every lookup in
    // this handler finds them.
    auto* checks = sheet->findChild<QListWidget*>(QStringLiteral("c%1").arg(cmn::kCheckList));
    EXPECT_NE(checks, nullptr);
    if (checks) {
      EXPECT_EQ(checks->count(), 10) << "English, no C++";
    }
    auto* tag = sheet->findChild<cmn::qt::CColorButton*>(QStringLiteral("c%1").arg(cmn::kTagColour));
    EXPECT_NE(tag, nullptr);
    if (tag) {
      EXPECT_EQ(tag->colour(), static_cast<uint32_t>(tag_before));
      // The answer for the colour choice has to be in place before the click that asks for it.
      answers.colour(0x0000FF);
      QTest::mouseClick(tag, Qt::LeftButton);
      EXPECT_EQ(tag->colour(), 0x0000FFu);
      // The swatch shows the colour (red is 0x0000FF in the store's order).
      const QImage shot = tag->grab().toImage();
      EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(255, 0, 0));
    }
    sheet->tabs()->setCurrentIndex(1);
    auto* zspc = sheet->findChild<cmn::qt::CColorButton*>(QStringLiteral("c%1").arg(cmn::kZspcColour));
    // isHidden() is true only for a control that was itself hidden. A check for not visible would
    // also pass for one that merely sits on a page not on show.
    EXPECT_TRUE(zspc && zspc->isHidden()) << "no full-width space colour in English";
    auto* browse = sheet->findChild<QPushButton*>(QStringLiteral("c%1").arg(cmn::kKeywordBrowse));
    EXPECT_TRUE(browse && browse->isHidden()) << "plain keyword mode";
    m.press(ui::kCancel);
    return ui::kCancel;
  });
  EXPECT_EQ(cmn::qt::run_editor_options(main.get()), ui::kCancel);
  // The button had already taken the new colour, so this shows that the sheet works on its own
  // values until it is accepted.
  EXPECT_EQ(store.values().TagCol, tag_before) << "Cancel keeps the colour";
}

}  // namespace
