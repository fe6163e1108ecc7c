// The load-module page over a program of two C modules and an assembler
// module on the simulator: its tree, sorting, dump, find, and the rates of
// its coverage snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/pages/abs_tree_page.h"
#include "debugger/core/state/font_items.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

namespace {

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

// SetUp starts a session on page.abs and builds the page with rates off and sorting by name. A
// test that needs other settings changes them and sends kPageNewModule again, since the tree and
// the snapshot are made anew by that event. Nodes are looked up by name after the rebuild, because
// their numbers come from the tree just built.
class AbsPage : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/page.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("page.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    display().module_coverage = 0;
    display().module_sort = 1;
    const PageEvent built{kPageNewModule};
    page().OnPageEvent(&built);
  }
  CAbsTreePage& page() { return DebGetCore()->page_list().abs_page(); }
  WindowDisplay& display() { return DebGetCore()->setup().display(); }
  // The texts of a node's children, in their order.
  std::string children(int n) {
    // Each text is followed by a bar, so a node without children gives an empty string. The
    // displayed text is used, which includes the rate when rates are shown, as in "alpha
    // (0.00%)|".
    std::string out;
    for (int c : page().node(n).children) out += page().node(c).text + "|";
    return out;
  }
  // The item's name carries no rate, so a lookup works the same with rates shown or hidden.
  int child_named(int n, const std::string& name) {
    for (int c : page().node(n).children)
      if (page().node(c).item.name == name) return c;
    return -1;
  }
};

TEST_F(AbsPage, ModulesAndFunctionsByNameAndByAddress) {
  EXPECT_TRUE(DebGetCore()->page_list().ContainsPage(&page()));
  ASSERT_EQ(page().root(), 0);
  EXPECT_EQ(page().node(0).text, "page.abs");
  EXPECT_TRUE(page().node(0).has_button);
  page().Expand(0);
  ASSERT_EQ(children(0), "page_a.c|page_b.c|page_start.asm|");
  const int a = child_named(0, "page_a.c"), b = child_named(0, "page_b.c"), s = child_named(0, "page_start.asm");
  EXPECT_EQ(page().node(a).item.kind, kAbsModuleC);
  EXPECT_TRUE(page().node(a).has_button);
  EXPECT_EQ(page().node(s).item.kind, kAbsModuleAsm);
  EXPECT_FALSE(page().node(s).has_button) << "an assembler module has no functions to list";
  page().Expand(a);
  page().Expand(b);
  // Zeta comes last, so upper and lower case are not told apart in sorting: by character code, Z
  // would come before a.
  EXPECT_EQ(children(a), "add_one|main|Zeta|");
  EXPECT_EQ(children(b), "alpha|beta_value|");
  ASSERT_EQ(page().OnCommand(kAbsByAddress), 1);
  EXPECT_EQ(children(a), "add_one|Zeta|main|") << "in the order of their code";
  EXPECT_EQ(children(0), "page_a.c|page_b.c|page_start.asm|") << "modules stay by name";
  EXPECT_TRUE(page().CommandState(kAbsByAddress).checked);
  EXPECT_FALSE(page().CommandState(kAbsByRate).enabled) << "no rates shown";
  // Index 1 is Zeta only in the address order just set. In name order it would be main.
  const int zeta = page().node(a).children[1];
  page().Select(zeta);
  char text[2049];
  // The request gets a pointer to the caller's buffer and no length. What arrives is the symbol
  // and not the displayed name.
  PageRequest copy{kPageCopy, text};
  EXPECT_EQ(page().OnPageRequest(&copy), 1);
  EXPECT_EQ(std::string(text), page().node(zeta).item.symbol);
  // The break sheet opens with the function's scoped name, or with nothing
  // when no function is selected.
  host_.dialog_requests.clear();
  // Zeta is still selected from the copy above, so the first sheet gets its name. The second is
  // asked for with the module selected.
  page().OnCommand(kAbsBreak);
  page().Select(a);
  page().OnCommand(kAbsBreak);
  ASSERT_EQ(host_.dialog_requests.size(), 2u);
  ASSERT_EQ(host_.dialog_requests[0].texts.size(), 2u);
  EXPECT_EQ(host_.dialog_requests[0].texts[1], page().node(zeta).item.module + "\\" + page().node(zeta).item.symbol);
  EXPECT_EQ(host_.dialog_requests[1].texts.at(1), "");
}

TEST_F(AbsPage, DumpAndFind) {
  page().Expand(0);
  const int a = child_named(0, "page_a.c");
  page().Expand(a);
  // Folded again after being opened once, so that the dump has to leave out functions the tree
  // already holds: four lines remain, the root and its three modules.
  page().Collapse(a);
  page().Select(a);
  const std::vector<std::string> lines = page().DumpLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " -[0]page.abs");
  // The module sits two blanks deeper than the root. Then comes * for the selected node or a
  // blank, and after it + for a folded node, - for an unfolded one or : for one without a button.
  EXPECT_EQ(lines[1], "  *+[1]page_a.c");
  EXPECT_EQ(lines[3], "   :[3]page_start.asm");
  page().Select(0);
  EXPECT_EQ(page().OnEnter(), 1);
  EXPECT_FALSE(page().node(0).expanded) << "Enter on the root folds it";
  EXPECT_EQ(page().OnDoubleClick(0, true), 0) << "the root is the view's to fold";
  // Enter folded the root and page_a.c was folded earlier. Both are opened again because the
  // search goes over visible items only.
  page().Expand(0);
  page().Expand(a);
  page().Select(-1);
  EXPECT_EQ(page().Find("ZETA", true, false), 1);
  EXPECT_EQ(page().node(page().selected()).item.name, "Zeta");
  EXPECT_EQ(page().status_id(), 8316);
  // Zeta is selected now, and only page_b.c and page_start.asm come after it. A hit leaves status
  // 8316 and a miss 8318.
  EXPECT_EQ(page().Find("ZETA", true, true), 0) << "past the last visible item; no wrap";
  EXPECT_EQ(page().status_id(), 8318);
  page().Select(-1);
  EXPECT_EQ(page().Find("page", false, false), 0) << "nothing is before the root";
}

TEST_F(AbsPage, TheEditCommandsServeThePageWithTheFocusBeforeTheWindows) {
  page().Expand(0);
  const int a = child_named(0, "page_a.c"), b = child_named(0, "page_b.c");
  page().Expand(a);
  page().Expand(b);
  std::string copied;
  // The hook writes to a local string by reference, so it has to be taken out again before the
  // test returns, as is done further down.
  DebSetTextClipboard({[&copied](const std::string& text) { copied = text; }, {}});
  page().Select(page().node(a).children[0]);
  EXPECT_EQ(DebCmdEditCopy(nullptr), -1) << "without the focus the page is not asked";
  page().set_focus(true);
  EXPECT_EQ(DebCmdEditCopy(nullptr), 0);
  EXPECT_EQ(copied, page().node(page().node(a).children[0]).item.symbol);

  DebCmdRequest find;
  // The flags name the fields of the request that are filled in.
  find.flags = kRequestText | kRequestValue2 | kRequestValue3;
  find.text = "BETA";
  find.value2 = 1;
  find.value3 = 0;
  page().Select(-1);
  EXPECT_EQ(DebCmdEditFindText(&find), 0);
  ASSERT_GE(page().selected(), 0);
  EXPECT_EQ(page().node(page().selected()).item.name, "beta_value");

  // The load-module page reads the loaded module itself; a file's page
  // gets its path.
  struct Case {
    int node;
    int32_t sheet;
    uint32_t caption;
    // An empty string means that the sheet is expected to carry no text at all.
    std::string path_end;
  } cases[] = {{0, kSheetLoadModule, kCaptionLoadModuleSheet, ""}, {b, kSheetSourceFile, kCaptionSourceFile, "page_b.c"}};
  for (const Case& c : cases) {
    page().Select(c.node);
    host_.dialog_requests.clear();
    EXPECT_EQ(DebCmdEditProperty(nullptr), 0) << c.path_end;
    ASSERT_EQ(host_.dialog_requests.size(), 1u) << c.path_end;
    const ide::DialogRequest& sheet = host_.dialog_requests[0];
    EXPECT_EQ(sheet.name, kPropertySheetName);
    EXPECT_EQ(sheet.page, c.sheet);
    EXPECT_EQ(sheet.values, std::vector<int32_t>{static_cast<int32_t>(c.caption)});
    if (c.path_end.empty()) {
      EXPECT_TRUE(sheet.texts.empty());
    } else {
      ASSERT_EQ(sheet.texts.size(), 1u);
      EXPECT_TRUE(sheet.texts[0].ends_with(c.path_end)) << sheet.texts[0];
    }
  }
  page().set_focus(false);
  DebSetTextClipboard({});

  ide_->calls.clear();
  EXPECT_EQ(DebCmdViewAbsPage(nullptr), 0);
  EXPECT_EQ(std::count(ide_->calls.begin(), ide_->calls.end(), "DockActivePage"), 1);
}

TEST_F(AbsPage, EverySourceFileGetsItsOwnEntry) {
  // The option is read when the tree is built, so the page event has to follow it. It is put back
  // at the end, as the SetUp above sets only coverage and sorting.
  DebGetCore()->setup().options().show_all_sources = 1;
  const PageEvent built{kPageNewModule};
  page().OnPageEvent(&built);
  page().Expand(0);
  const int b = child_named(0, "page_b.c");
  ASSERT_GE(b, 0) << children(0);
  page().Expand(b);
  EXPECT_EQ(children(b), "alpha|beta_value|");
  DebGetCore()->setup().options().show_all_sources = 0;
}

TEST_F(AbsPage, RatesOfHalfMeasuredUnexecutedAndUnmeasuredFunctions) {
  // Coverage memory is switched on before the page is rebuilt, so that the new snapshot has blocks
  // to fill.
  ASSERT_EQ(CallWvdi16EnvSetCovMemMode(1), 0);
  display().module_coverage = 1;
  const PageEvent built{kPageNewModule};
  page().OnPageEvent(&built);
  page().Expand(0);
  const int a = child_named(0, "page_a.c"), b = child_named(0, "page_b.c");
  page().Expand(a);
  page().Expand(b);
  CoverageSnapshot& snap = page().snapshot();
  ASSERT_FALSE(snap.blocks().empty());
  // The cells as a run over the measured areas leaves them: add_one half
  // measured and half of that executed, alpha measured and not run,
  // beta_value not measured.
  auto cells = [&](uint32_t from, uint32_t to, uint8_t cell) {
    for (auto& block : snap.blocks())
      for (uint32_t at = std::max(from, block.start.address); at <= std::min(to, block.end); ++at)
        block.cells[at - block.start.address] = cell;
  };
  auto item = [&](int parent, const char* name) { return page().node(child_named(parent, name)).item; };
  // Everything starts as executed and the exceptions are written over it, which is why main, left
  // alone, comes out at 100%. In a cell, 0xFF means not measured, 0x00 measured but not executed,
  // and 0x01 executed.
  for (auto& block : snap.blocks()) std::fill(block.cells.begin(), block.cells.end(), 0x01);
  const AbsTreeItem add_one = item(a, "add_one");
  // The end address is inclusive, hence the + 1. The size must divide by 4 because the second half
  // is halved once more.
  ASSERT_EQ((add_one.end - add_one.start.address + 1) % 4, 0u) << "a size the halves divide";
  // For a function of 16 bytes, the first 8 become unmeasured, the next 4 unexecuted, and the last
  // 4 stay executed. That gives 4 of 8 measured bytes, or 50%, and the star tells that part of the
  // function was not measured.
  const uint32_t half = (add_one.end - add_one.start.address + 1) / 2;
  cells(add_one.start.address, add_one.start.address + half - 1, 0xFF);
  cells(add_one.start.address + half, add_one.start.address + half + half / 2 - 1, 0x00);
  const AbsTreeItem alpha = item(b, "alpha"), beta = item(b, "beta_value");
  cells(alpha.start.address, alpha.end, 0x00);
  cells(beta.start.address, beta.end, 0xFF);
  // The order matters: a snapshot not marked valid yields no rates, and the texts are made from
  // the rates just computed.
  snap.set_valid(true);
  page().RecomputeRates();
  page().UpdateTexts();
  EXPECT_EQ(page().node(child_named(a, "add_one")).text, "add_one (50.00%)*");
  EXPECT_EQ(page().node(child_named(b, "alpha")).text, "alpha (0.00%)");
  EXPECT_EQ(page().node(child_named(b, "beta_value")).text, "beta_value (--%)");
  EXPECT_EQ(page().node(child_named(a, "main")).text, "main (100.00%)");
  ASSERT_TRUE(page().CommandState(kAbsByRate).enabled);
  ASSERT_EQ(page().OnCommand(kAbsByRate), 1);
  // The lowest rate comes first, and a function without a rate comes after those that have one.
  EXPECT_EQ(children(b), "alpha (0.00%)|beta_value (--%)|");
  // The first 17 characters are exactly add_one's text with its star. The 50% puts it before main
  // with 100%.
  EXPECT_EQ(children(a).substr(0, 17), "add_one (50.00%)*") << "rates by their size, the star aside";
}

// The interpretive simulator has no coverage memory: rates are shown as
// none at all.
TEST_F(AbsPage, WithoutCoverageMemoryNoRateIsShown) {
  // The session opened by SetUp has to end before one with another CPU file can start. target_file
  // is still set, so the same program is loaded again.
  DebGetCore()->EndSession();
  const char interpretive[] =
      "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wd513s1.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";
  ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("s1.sup", interpretive).c_str()), 0) << box_texts();
  err_clear();
  // Rates are asked for on purpose, so that their absence below comes from the simulator and not
  // from the setting.
  display().module_coverage = 1;
  const PageEvent built{kPageNewModule};
  page().OnPageEvent(&built);
  ASSERT_EQ(page().root(), 0);
  EXPECT_EQ(page().node(0).text, "page.abs");
  EXPECT_TRUE(page().snapshot().blocks().empty());
  EXPECT_FALSE(page().CommandState(kAbsByRate).enabled);
}

// The views a window system made and ended, by the token each got.
std::vector<int> g_made_views, g_ended_views;

TEST_F(AbsPage, APageNeverDestroyedStillEndsItsView) {
  AbsPageViews views;
  views.make = [](CAbsTreePage&) -> void* {
    // The tokens count up from 1 in the order of creation, so the page created first has 1 and the
    // second has 2.
    g_made_views.push_back(static_cast<int>(g_made_views.size()) + 1);
    return &g_made_views.back();
  };
  views.destroy = [](void* view) { g_ended_views.push_back(*static_cast<int*>(view)); };
  // The token handed out is the address of an element in this vector. Without the reserve, the
  // second push_back could move the elements and leave the first page with a dangling pointer.
  g_made_views.reserve(4);
  DebRegisterAbsPageViews(views);
  {
    // The list is declared before the pages and so outlives them. At the closing brace the
    // destructor of the page still open ends its view, which needs the destroy hook registered
    // until after the block.
    CDebPageList list;
    CAbsTreePage ended, left;
    ended.Create(list);
    left.Create(list);
    ended.Destroy(list);
    EXPECT_EQ(g_ended_views, std::vector<int>{1});
  }
  // Ended once each: the destroyed page's view is not ended again.
  DebRegisterAbsPageViews({});
  EXPECT_EQ(g_ended_views, (std::vector<int>{1, 2}));
}

TEST(CoverageBlocks, TouchingRangesFormOneBlockAndRatesCountOverlaps) {
  CoverageSnapshot s;
  // The ranges are given out of order. 0x100-0x1FF and 0x200-0x20F touch and become one block,
  // while the gap after 0x20F keeps 0x300-0x30F apart.
  ASSERT_EQ(s.Build({{{0x200, 0, 0}, 0x20F}, {{0x100, 0, 0}, 0x1FF}, {{0x300, 0, 0}, 0x30F}}), 0);
  ASSERT_EQ(s.blocks().size(), 2u);
  EXPECT_EQ(s.blocks()[0].end, 0x20Fu);
  EXPECT_EQ(s.RateOfRange(0x100, 0x10F), kNoRate) << "not read";
  s.set_valid(true);
  std::fill(s.blocks()[0].cells.begin(), s.blocks()[0].cells.end(), 0x00);
  std::fill(s.blocks()[1].cells.begin(), s.blocks()[1].cells.end(), 0x01);
  // 0x200-0x20F measured, unexecuted; 0x210-0x2FF outside; 0x300-0x30F run.
  EXPECT_EQ(s.RateOfRange(0x200, 0x30F), -(16.0 / 32.0 * 100.0));
  EXPECT_EQ(s.RateOfRange(0x300, 0x30F), 100.0);
  // A range that meets no block has no rate, which is different from a rate of 0.
  EXPECT_EQ(s.RateOfRange(0x220, 0x22F), kNoRate);
  // Several ranges are counted together: 8 unexecuted and 8 executed addresses give 50. The result
  // is positive because both ranges lie wholly inside blocks.
  EXPECT_EQ(s.RateOfRanges({{{0x1F8, 0, 0}, 0x1FF}, {{0x308, 0, 0}, 0x30F}}), 50.0);
}

}  // namespace

namespace {

class FontItems : public fixture::ExecFixture {};

TEST_F(FontItems, TheSourceWindowFirstThenTheOfferedKindsInIdOrder) {
  ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("fonts.sup", kSimulator).c_str()), 0) << box_texts();
  // The cursor starts at 0 and is carried from call to call. The enumeration goes on for as long
  // as the call returns 1.
  int cursor = 0;
  DebFontItem item;
  std::vector<int32_t> kinds;
  while (DebNextFontItem(DebGetCore()->setup(), cursor, item) == 1) kinds.push_back(item.kind);
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.front(), 0x2000);
  // The first kind is left out because 0x2000 leads the list regardless of its id. The check for
  // an empty list above makes begin() + 1 valid.
  EXPECT_TRUE(std::is_sorted(kinds.begin() + 1, kinds.end()));
  for (size_t i = 1; i < kinds.size(); ++i)
    EXPECT_TRUE(DebIsCommandEnabled(static_cast<int>(window_kind(kinds[i])->show_command))) << std::hex << kinds[i];
  // The simulator has no real-time memory: its kind is not offered.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0x100F), DebIsCommandEnabled(35492) ? 1 : 0);
  // item still holds what the enumeration last wrote to it, so the defaults of a single kind are
  // checked here.
  EXPECT_EQ(item.default_face, "FixedSys");
  EXPECT_EQ(item.default_points, 14);
}

}  // namespace
