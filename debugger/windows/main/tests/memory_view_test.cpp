// The memory window offscreen: typing into a pane writes the target, the
// split frame gives the window its second pane and takes it away, a
// dropped text moves the pane.
#include "debugger/windows/main/tests/view_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/qt/work_area.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"
#include "debugger/windows/main/memory/memory_doc.h"

namespace {

class MemoryView : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    const map_area data{{0xE000, 0, 0}, 0xEFFF, 3, {0, 0}};
    ASSERT_EQ(map_set_area(&data), 0);
    DebWindowRequest at;
    at.kind = kSelectionAddress;
    at.value = 0xE000;
    ASSERT_EQ(DebKindHolder(kMemoryKind)->OpenWindow({}, &at), 1);
    doc_ = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
    ASSERT_NE(doc_, nullptr);
    frame_ = host_frames_->FrameOf(*doc_);
    ASSERT_NE(frame_, nullptr);
    frame_->resize(700, 300);
    QApplication::processEvents();
  }
  QList<GridWidget*> panes() const { return frame_->findChildren<GridWidget*>("memory_pane"); }
  CSplitFrame* split() const { return frame_->findChild<CSplitFrame*>("memory_split"); }
  static uint8_t peek(uint32_t address) {
    uint8_t b = 0;
    const deb_addr a{address, 0, 0};
    mem_read(&a, 1, 1, &b);
    return b;
  }
  CMemDoc* doc_ = nullptr;
  CCmnFrame* frame_ = nullptr;
};

TEST_F(MemoryView, TypedDigitsAndCharactersReachTheTarget) {
  ASSERT_EQ(panes().size(), 1);
  GridWidget* pane = panes()[0];
  pane->setFocus();
  QTest::keyClicks(pane, "41");
  EXPECT_EQ(peek(0xE000), 0x41);
  QTest::keyClick(pane, Qt::Key_Right);
  QTest::keyClick(pane, Qt::Key_Right);
  EXPECT_EQ(doc_->GetViewAt(-1)->caret().address, 0xE002u);
  // Into the ASCII column: the caret's byte takes the character.
  const CMemView& view = *doc_->GetViewAt(-1);
  QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                    QPoint((view.ascii_start() + 4) * view.char_width() + 2, view.line_height() + 2));
  QTest::keyClicks(pane, "Hi");
  EXPECT_EQ(peek(0xE004), 'H');
  EXPECT_EQ(peek(0xE005), 'i');
  EXPECT_NE(view.GetGridText(0, 1, 200).find("A...Hi"), std::string::npos) << view.GetGridText(0, 1, 200);
}

TEST_F(MemoryView, TheSplitGivesASecondPaneWithItsOwnAddress) {
  doc_->GetViewAt(0)->SetUnitKind(kMemWord);
  ASSERT_NE(split(), nullptr);
  split()->ToggleSplit();
  QApplication::processEvents();
  ASSERT_EQ(panes().size(), 2);
  ASSERT_EQ(doc_->pane_count(), 2u);
  CMemView& second = *doc_->GetViewAt(1);
  EXPECT_EQ(second.unit_kind(), kMemWord);
  second.GoToAddress(0xE800);
  EXPECT_EQ(doc_->GetViewAt(0)->top(), 0xE000u);
  EXPECT_EQ(second.GetGridText(0, 1, 6), "00E800");
  // The vertical bar maps the address space.
  auto* lower = static_cast<GridWidget*>(split()->widget(1));
  EXPECT_EQ(lower->verticalScrollBar()->maximum(), kMemThumbMax);
  EXPECT_EQ(lower->verticalScrollBar()->value(), 0xE800 / 1024);
  EXPECT_GT(doc_->split_row(), 0);
  split()->ToggleSplit();
  QApplication::processEvents();
  EXPECT_EQ(doc_->pane_count(), 1u);
  EXPECT_EQ(doc_->GetViewAt(-1)->top(), 0xE000u);
}

TEST_F(MemoryView, ADroppedAddressMovesThePane) {
  GridWidget* pane = panes()[0];
  QMimeData data;
  data.setText("0xE400");
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(pane->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(pane->viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted()) << doc_->GetViewAt(-1)->CanDrop();
  EXPECT_EQ(doc_->GetViewAt(-1)->caret().address, 0xE400u);
  EXPECT_LE(doc_->GetViewAt(-1)->top(), 0xE400u);
}

// The action of a command in the menu or one of its sub-menus.
QAction* action_of(QMenu& menu, int id) {
  for (QAction* a : menu.actions()) {
    if (a->menu())
      if (QAction* inner = action_of(*a->menu(), id)) return inner;
    if (!a->isSeparator() && !a->menu() && a->data().toInt() == id) return a;
  }
  return nullptr;
}

TEST_F(MemoryView, ThePopUpMenuGreysWhatTheDebuggerDoesNotOfferAndAWholeSubMenu) {
  frame_->ShowContextMenu(QPoint(10, 10));
  ASSERT_FALSE(shown_items_.empty());
  EXPECT_EQ(shown_items_.front(), 35428);
  // No line width is offered: their sub-menu is greyed, the unit's is not.
  constexpr uint32_t kAnySimulator = kMenuSimulator | kMenuSimulatorStopped;
  for (int id = 35527; id <= 35532; ++id) menu_word_change(id, 0, kAnySimulator);
  std::unique_ptr<QMenu> menu(frame_->BuildContextMenu());
  for (int id = 35527; id <= 35532; ++id) menu_word_change(id, kMenuSimulator, 0);
  ASSERT_NE(menu, nullptr);
  struct Case {
    int id;
    bool enabled;
  };
  // On the simulator the event sheet is not offered.
  for (const Case& c : {Case{35428, true}, Case{35600, false}, Case{35563, true}, Case{35424, true},
                        Case{35530, false}, Case{34000, true}, Case{34003, true}}) {
    QAction* a = action_of(*menu, c.id);
    ASSERT_NE(a, nullptr) << c.id;
    EXPECT_EQ(a->isEnabled(), c.enabled) << c.id;
  }
  int sub_menus = 0;
  for (QAction* a : menu->actions()) {
    if (!a->menu()) continue;
    ++sub_menus;
    if (action_of(*a->menu(), 35530)) {
      EXPECT_FALSE(a->isEnabled());
    } else {
      EXPECT_NE(action_of(*a->menu(), 35424), nullptr);
      EXPECT_TRUE(a->isEnabled());
    }
  }
  EXPECT_EQ(sub_menus, 2);
}

// The main window is not the active window when no window manager made it
// so: a click on a window of the work area still makes it the active one.
// The host's Jump... (the IDE's key or menu) then serves the memory window
// clicked, not the one opened last; a click on another kind of window (an
// editor's) leaves no debug window to serve.
TEST_F(MemoryView, TheWindowLastClickedIsTheActiveOneWithoutAWindowManager) {
  ui::qt::follow_user_activation(*area_);
  ASSERT_NE(open(kKindRegister), nullptr);
  auto* editor = area_->addSubWindow(new QPlainTextEdit);
  editor->show();
  QApplication::processEvents();
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  ASSERT_FALSE(area_->isActiveWindow());
  ui::TestAnswers answers;
  int window_entry = -1;
  QString entry;
  answers.modal(CJumpDlg::kTemplate, [&](const ui::ModalUnderTest& m) {
    auto* dialog = static_cast<QWidget*>(m.widget);
    if (auto* windows = dialog->findChild<QComboBox*>(QStringLiteral("c%1").arg(CJumpDlg::kWindowCombo)))
      window_entry = windows->currentIndex();
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("c%1").arg(CJumpDlg::kEntry))) entry = edit->text();
    return ui::kCancel;
  });
  constexpr unsigned kJump = 35318;

  QTest::mouseClick(panes()[0]->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(area_->activeSubWindow(), frame_);
  EXPECT_EQ(list().GetActiveKind(), kMemoryKind);
  EXPECT_EQ(core_->OnCmdMsg(kJump, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_EQ(answers.pending(), 0u) << "the jump dialog";
  EXPECT_EQ(window_entry, CJumpDlg::kMemory);
  EXPECT_EQ(entry, "00E000") << "the memory window's address";

  QTest::mouseClick(editor->widget(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(area_->activeSubWindow(), editor);
  EXPECT_EQ(list().GetActiveKind(), -1);
  EXPECT_EQ(core_->OnCmdMsg(kJump, ide::kCommandRun, nullptr, nullptr), 0);
  EXPECT_EQ(answers.asked().size(), 1u) << "no other dialog";
}

// The commands that show an open window bring its frame to the front, so
// that the work area and the debugger take the same window for the active
// one; a click still makes them agree where they do not.
TEST_F(MemoryView, AWindowShownByItsCommandIsTheWorkAreasActiveOneToo) {
  CCmnFrame* command = open(kKindCommand);
  ASSERT_NE(command, nullptr);
  area_->setActiveSubWindow(frame_);
  ASSERT_EQ(list().GetActiveKind(), kMemoryKind);
  using Body = int (*)(const DebCmdRequest*);
  for (auto [body, kind] : {std::pair<Body, int32_t>{DebCmdViewCommand, kKindCommand}, {DebCmdViewMemory, kMemoryKind}}) {
    EXPECT_EQ(body(nullptr), 0);
    EXPECT_EQ(list().GetActiveKind(), kind);
    EXPECT_EQ(area_->activeSubWindow(), kind == kMemoryKind ? static_cast<QMdiSubWindow*>(frame_) : command);
  }
  list().Activate(kKindCommand);
  QTest::mouseClick(panes()[0]->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(list().GetActiveKind(), kMemoryKind);
}

TEST_F(MemoryView, ADoubleClickAsksForTheJumpDialogOnAnAddressAndTheEditDialogOnData) {
  std::vector<std::string> modeless;
  DebDialogSet().set_host([&](const char* name, CDebDialogSet::Showing, bool) { modeless.emplace_back(name); });
  ui::TestAnswers answers;
  answers.modal(CJumpDlg::kTemplate, ui::kCancel);
  GridWidget* pane = panes()[0];
  const CMemView& view = *doc_->GetViewAt(-1);
  const int y = 2 * view.line_height() + 2;  // the second line of memory
  auto at_column = [&view, y](int column) { return QPoint(column * view.char_width() + 2, y); };
  // A real double click comes after the press of its first click.
  auto double_click = [pane](QPoint at) {
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, at);
  };
  double_click(at_column(1));
  EXPECT_EQ(answers.pending(), 0u) << "the jump dialog";
  EXPECT_TRUE(modeless.empty());
  double_click(at_column(view.data_start() + 3));
  ASSERT_EQ(modeless.size(), 1u);
  EXPECT_EQ(view.caret().address, 0xE000u + view.line_bytes() + 1);
  double_click(at_column(view.ascii_start() + 2));
  ASSERT_EQ(modeless.size(), 2u);
  EXPECT_EQ(modeless[1], modeless[0]);
  EXPECT_EQ(view.caret().address, 0xE000u + view.line_bytes() + 2);
  EXPECT_EQ(answers.asked().size(), 1u) << "no other modal dialog";
  DebDialogSet().set_host(nullptr);
}

}  // namespace
