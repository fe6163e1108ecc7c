// The load-module page's pop-up menu on the program of two C modules and
// an assembler module: what a right click selects, where the menu opens
// from the mouse and from the keyboard, which menu an item gets and the
// state of its entries.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/pages/abs_page_images.h"
#include "debugger/core/pages/abs_page_menu.h"
#include "debugger/core/pages/abs_tree_page.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

namespace {

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

// Each test gets a running session on page.abs with the root and page_a.c unfolded, so that node
// 0, module_a_ and function_ can be used straight away. The tests hand the menu functions a hit
// result, a key message or a node and then look at two things: the answer returned and the
// selection left in the page.
class AbsPageMenu : public fixture::ExecFixture {
 protected:
  // target_file is set before StartSession because the setup text turns AutoLoad on and no load
  // step follows here.
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/page.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("menu.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    // Both settings go in before the page is built. Coverage 0 is why the by-rate entry is
    // expected disabled later on, and sort 1 is why the by-name entry is expected checked.
    DebGetCore()->setup().display().module_coverage = 0;
    DebGetCore()->setup().display().module_sort = 1;
    const PageEvent built{kPageNewModule};
    page().OnPageEvent(&built);
    // A node is expanded before its children are read, here and for module_a_, so the lookups do
    // not depend on what a folded node holds.
    page().Expand(0);
    for (int c : page().node(0).children)
      if (page().node(c).item.name == "page_a.c") module_a_ = c;
    // A failed ASSERT in SetUp keeps the test body from running, so no test gets to use -1 as the
    // module's node.
    ASSERT_GE(module_a_, 0);
    page().Expand(module_a_);
    function_ = page().node(module_a_).children.at(0);
  }
  CAbsTreePage& page() { return DebGetCore()->page_list().abs_page(); }
  // The pointer leads into p.entries and is good only as long as that popup lives. A null result
  // means that the menu has no such entry, which some tests expect.
  const AbsMenuEntry* entry(const AbsPopup& p, int id) {
    for (const AbsMenuEntry& e : p.entries)
      if (e.id == id) return &e;
    return nullptr;
  }
  int module_a_ = -1, function_ = -1;
};

TEST_F(AbsPageMenu, ARightClickSelectsOnlyWhatIsUnderTheItemsPictureOrText) {
  page().Select(0);
  DebAbsRightButtonDown(page(), {function_, AbsHitPart::kRight});
  EXPECT_TRUE(page().has_focus()) << "the tree takes the focus wherever it is clicked";
  EXPECT_EQ(page().selected(), 0) << "right of the label selects nothing";
  AbsMenuAnswer up = DebAbsRightButtonUp(page(), {function_, AbsHitPart::kRight}, {400, 300});
  EXPECT_TRUE(up.default_handling);
  EXPECT_FALSE(up.popup);

  // The root is selected again before each part. Otherwise a part that selects nothing would pass
  // on the selection left by the part before it.
  for (AbsHitPart part : {AbsHitPart::kIcon, AbsHitPart::kLabel, AbsHitPart::kButton, AbsHitPart::kStateIcon}) {
    page().Select(0);
    DebAbsRightButtonDown(page(), {function_, part});
    EXPECT_EQ(page().selected(), function_) << static_cast<int>(part);
  }
  up = DebAbsRightButtonUp(page(), {function_, AbsHitPart::kLabel}, {400, 300});
  EXPECT_FALSE(up.default_handling);
  ASSERT_TRUE(up.popup);
  EXPECT_EQ(up.popup->menu, 2389);
  EXPECT_EQ(up.popup->submenu, kAbsPopupFunction);
  EXPECT_EQ(up.popup->at, (ScreenPoint{400, 300})) << "at the mouse";
  EXPECT_TRUE(up.popup->right_button);
}

TEST_F(AbsPageMenu, EachKindGetsItsMenuAndAModuleOfAnotherLanguageNone) {
  // The program has only C and assembler modules, so a module of another kind is added to the tree
  // by hand.
  AbsTreeItem other;
  other.kind = kAbsModuleOther;
  other.name = "page.pas";
  const int foreign = page().AddChild(0, other, false);
  int assembler = -1;
  for (int c : page().node(0).children)
    if (page().node(c).item.kind == kAbsModuleAsm) assembler = c;
  struct Case {
    int node;
    int submenu;  // -1: no menu
  } cases[] = {{0, kAbsPopupSource},        {module_a_, kAbsPopupSource}, {assembler, kAbsPopupSource},
               {function_, kAbsPopupFunction}, {foreign, -1}};
  for (const Case& c : cases) {
    // No button-down and no Select come first: the menu is chosen from the node in the hit result.
    const AbsMenuAnswer a = DebAbsRightButtonUp(page(), {c.node, AbsHitPart::kIcon}, {1, 2});
    // The foreign module's click is taken as well, although no menu opens. This differs from a
    // click right of the label, which goes on to the default handling.
    EXPECT_FALSE(a.default_handling) << c.node;
    ASSERT_EQ(a.popup.has_value(), c.submenu >= 0) << c.node;
    if (a.popup) {
      EXPECT_EQ(a.popup->submenu, c.submenu) << c.node;
    }
  }
}

TEST_F(AbsPageMenu, TheKeyboardOpensTheSelectedItemsMenuAtTheTreesCorner) {
  const ScreenPoint corner{120, 80};
  page().Select(-1);
  // The last member stands for the Shift key: F10 with true asks for the menu, while the same key
  // with false is passed on below.
  ControlMessage shift_f10{ControlMessage::kKeyDown, kKeyF10, true};
  AbsMenuAnswer a = DebAbsContextKey(page(), shift_f10, corner);
  EXPECT_FALSE(a.default_handling);
  EXPECT_FALSE(a.popup) << "nothing selected, no menu";

  page().Select(module_a_);
  // Windows reports F10 as a system key, so both key-down kinds have to ask for the menu. The
  // context-menu message does so without a key or Shift.
  const ControlMessage asking[] = {shift_f10, {ControlMessage::kSysKeyDown, kKeyF10, true},
                                   {ControlMessage::kContextMenu, 0, false}};
  for (const ControlMessage& m : asking) {
    a = DebAbsContextKey(page(), m, corner);
    ASSERT_TRUE(a.popup) << m.kind;
    EXPECT_EQ(a.popup->at, corner) << "no offset, unlike the entry controls";
    EXPECT_EQ(a.popup->submenu, kAbsPopupSource);
  }
  // One condition fails in each of these: F10 without Shift, Shift with another key, and a message
  // of another kind.
  const ControlMessage passing[] = {{ControlMessage::kKeyDown, kKeyF10, false},
                                    {ControlMessage::kKeyDown, 0x0D, true}, {ControlMessage::kOther, 0, false}};
  for (const ControlMessage& m : passing) {
    a = DebAbsContextKey(page(), m, corner);
    EXPECT_TRUE(a.default_handling) << m.key;
    EXPECT_FALSE(a.popup) << m.key;
  }
}

TEST_F(AbsPageMenu, TheEntriesFollowTheSelectionAndTheSortMode) {
  // The optional is dereferenced unchecked, so this is only for nodes that have a menu. The popup
  // is a copy of the state at the call, and it has to be fetched again after a change of selection
  // or sort mode.
  auto popup_of = [&](int node) { return *DebAbsPopupFor(page(), node, {}); };
  AbsPopup root = popup_of(0);
  ASSERT_NE(entry(root, kAbsOpen), nullptr);
  page().Select(0);
  root = popup_of(0);
  EXPECT_FALSE(entry(root, kAbsOpen)->enabled) << "the root has no file to open";
  page().Select(module_a_);
  const AbsPopup module = popup_of(module_a_);
  EXPECT_TRUE(entry(module, kAbsOpen)->enabled);
  EXPECT_EQ(entry(module, kAbsOpen)->text, "&Open");
  {
    const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
    // The popup is built inside the language scope to get that language's text. It is a temporary,
    // but it lives to the end of the full expression, so the entry pointer is still good when its
    // text is compared.
    EXPECT_EQ(entry(popup_of(module_a_), kAbsOpen)->text, "\x8A\x4A\x82\xAD") << "the menu's own text, in Shift-JIS";
  }
  EXPECT_TRUE(entry(module, kAbsByName)->checked);
  EXPECT_FALSE(entry(module, kAbsByAddress)->checked);
  EXPECT_FALSE(entry(module, kAbsByRate)->enabled) << "rates are not shown";
  EXPECT_EQ(entry(module, kAbsJump), nullptr) << "a module's menu has open, not jump";
  ASSERT_NE(entry(module, kAbsCoverageSettings), nullptr);
  // The expected state is asked from the command map, so the test holds whether or not the session
  // enables the command.
  EXPECT_EQ(entry(module, kAbsCoverageSettings)->enabled, DebIsCommandEnabled(kAbsCoverageSettings) != 0);

  // function_ is used as a node index after this sort, so the test relies on sorting to reorder
  // the children and leave the node indexes alone.
  page().OnCommand(kAbsByAddress);
  page().Select(function_);
  const AbsPopup function = popup_of(function_);
  EXPECT_EQ(entry(function, kAbsOpen), nullptr);
  EXPECT_TRUE(entry(function, kAbsJump)->enabled);
  EXPECT_TRUE(entry(function, kAbsByAddress)->checked);
  EXPECT_FALSE(entry(function, kAbsByName)->checked);
  // This entry follows the state of command 35561 and not that of its own id.
  EXPECT_EQ(entry(function, kAbsBreak)->enabled, DebIsCommandEnabled(35561) != 0);
}

TEST(AbsPageImages, EveryItemKindHasAPictureOfTheList) {
  // The loop relies on the kinds being consecutive from kAbsRoot to kAbsFunction. A kind added
  // outside these two ends would not be checked.
  for (int kind = kAbsRoot; kind <= kAbsFunction; ++kind) {
    const AbsItemImage& i = abs_item_image(kind);
    EXPECT_EQ(i.kind, kind);
    EXPECT_EQ(i.image, kind) << "the kind is the image";
    EXPECT_EQ(i.selected_image, kind);
    EXPECT_LT(i.image, kAbsPageImages.image_count);
  }
}

}  // namespace
