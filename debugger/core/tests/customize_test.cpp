// What the debugger asks of and gives to the host's windows: the step
// unit of the active view, and its commands inserted into the host's
// menus.
#include <gtest/gtest.h>

#include "debugger/core/object/core.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/commands/run_settings.h"

namespace {

using fixture::HostFixture;

// Exercises how the core works with the host's windows: it asks the active view for a step unit,
// inserts its commands into the host's menu tree and requests its bars from the frame.
// StepUnitView records each request code and either answers with its unit or declines. The menu
// tests fill host_.menu, call the Customize methods with a pop-up position and an index, and
// compare the tree with the tables from DebModuleMenu.
class StepUnitView : public ide::ActiveViewQuery {
 public:
  int query(ide::ViewRequest& request) override {
    asked.push_back(request.code);
    if (!answers) return 0;
    request.value = unit;
    return 1;
  }
  bool answers = true;
  int32_t unit = 1;
  std::vector<int32_t> asked;
};

class HostWindows : public HostFixture {
 protected:
  void TearDown() override {
    // The registered view is a local of the test body and is destroyed before TearDown runs, so
    // the pointer has to be withdrawn before anything asks it again.
    ide::register_active_view(nullptr);
    HostFixture::TearDown();
  }
};

TEST_F(HostWindows, TheStepUnitFollowsTheActiveViewWhenTheSetupSaysSo) {
  CDebCore* core = DebGetCore();
  DebSetStepMode(kStepAutomatic);
  EXPECT_EQ(core->GetStepUnit(), 2) << "no active view";
  StepUnitView view;
  ide::register_active_view(&view);
  EXPECT_EQ(core->GetStepUnit(), 1);
  EXPECT_EQ(view.asked, std::vector<int32_t>{10});
  // A view that declines counts as no view, which gives 2 again. The query is still recorded, so
  // the total below is 2.
  view.answers = false;
  EXPECT_EQ(core->GetStepUnit(), 2);
  DebSetStepMode(kStepLine);
  EXPECT_EQ(core->GetStepUnit(), 1);
  EXPECT_EQ(view.asked.size(), 2u) << "a fixed unit asks no window";
}

// A pop-up is an entry with id 0 and items of its own; a command has an id and an empty item list.
ide::MenuEntry popup(const char* caption, std::vector<ide::MenuEntry> items) { return {0, caption, false, std::move(items)}; }
ide::MenuEntry command(uint32_t id) { return {id, "host", false, {}}; }

TEST_F(HostWindows, TheDebuggersMenusGoIntoTheHostsMenusAtThePositionsItGives) {
  ide::MenuEntry& bar = host_.menu;
  bar.items = {popup("File", {command(1)}), popup("View", {command(2), command(3), popup("Bars", {command(4)})}),
               popup("Setup", {command(5)}), popup("Help", {command(6)})};
  CDebCore* core = DebGetCore();
  const auto windows = DebModuleMenu(kInDebugWindows), bars = DebModuleMenu(kInToolBars),
             setup = DebModuleMenu(kInSetupMenu), debug = DebModuleMenu(kInDebugMenu);

  int count = -1;
  // The return value is the number of entries inserted, while count is a separate figure: File
  // takes none and still reports 16.
  EXPECT_EQ(core->CustomizeFile(0, &count), 0);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(core->customize_position(1), 0);

  // View: the debug windows after the host's first item, then a separator.
  EXPECT_EQ(core->CustomizeView(1, 1, &count), static_cast<int>(windows.size()) + 1);
  EXPECT_EQ(count, 147);
  EXPECT_EQ(core->customize_position(3), 1);
  // This refers into bar.items. It must not be used after CustomizeAddin, which inserts a pop-up
  // into the bar and may move the entries.
  const std::vector<ide::MenuEntry>& view = bar.items[1].items;
  // With n windows, the host's command 2 stays at index 0, the windows take 1 to n, the separator
  // n + 1, command 3 n + 2 and Bars n + 3.
  ASSERT_EQ(view.size(), 3 + windows.size() + 1);
  EXPECT_EQ(view[0].id, 2u);
  EXPECT_EQ(view[1].id, windows.front()->id);
  EXPECT_EQ(view[1].caption, windows.front()->caption);
  EXPECT_TRUE(view[windows.size() + 1].separator);
  EXPECT_EQ(view[windows.size() + 2].id, 3u);

  // The tool bars into the View menu's sub-menu; an index past its end
  // appends.
  const int sub = static_cast<int>(view.size()) - 1;
  // Bars is still the last entry, so its index comes from the menu as it has grown. Unlike the
  // View and Setup insertions, this one adds no separator, and the result is just the number of
  // tool bar entries.
  EXPECT_EQ(core->CustomizeViewBar(1, sub, 99), static_cast<int>(bars.size()));
  const std::vector<ide::MenuEntry>& sub_items = bar.items[1].items[static_cast<size_t>(sub)].items;
  ASSERT_EQ(sub_items.size(), 1 + bars.size());
  EXPECT_EQ(sub_items.back().id, bars.back()->id);
  // Index 0 holds the host's command 2, which has no items to insert into.
  EXPECT_EQ(core->CustomizeViewBar(1, 0, 0), 0) << "not a sub-menu";

  EXPECT_EQ(core->CustomizeSetup(2, 0, &count), static_cast<int>(setup.size()) + 1);
  EXPECT_EQ(count, 44);
  EXPECT_EQ(bar.items[2].items.front().id, setup.front()->id);
  EXPECT_EQ(bar.items[2].items.back().id, 5u);

  // The Debug menu becomes a pop-up of the bar under its own title, which
  // has its access key; the title given back is string 8003.
  std::string title;
  EXPECT_EQ(core->CustomizeAddin(3, &count, &title), 1);
  EXPECT_EQ(count, 48);
  EXPECT_EQ(title, "\xC3\xDE\xCA\xDE\xAF\xB8\xDE");  // "ﾃﾞﾊﾞｯｸﾞ"
  // The four pop-ups become five: the new one takes position 3 and Help moves on to 4.
  ASSERT_EQ(bar.items.size(), 5u);
  EXPECT_EQ(bar.items[3].caption, "\xC3\xDE\xCA\xDE\xAF\xB8\xDE(&D)");  // "ﾃﾞﾊﾞｯｸﾞ(&D)"
  ASSERT_EQ(bar.items[3].items.size(), debug.size());
  EXPECT_EQ(bar.items[3].items.front().id, debug.front()->id);
  EXPECT_EQ(bar.items[4].caption, "Help");
  EXPECT_EQ(host_.menu_redraws, 1);

  // A position without a pop-up takes nothing and still gets the count.
  count = -1;
  EXPECT_EQ(core->CustomizeView(9, 0, &count), 0);
  EXPECT_EQ(count, 147);
}

TEST_F(HostWindows, TheBarsAreAskedOfTheFrameAndTheirFailuresTold) {
  CDebCore* core = DebGetCore();
  EXPECT_EQ(core->OnInitInstance(), 1);
  ASSERT_EQ(host_.bars.size(), 3u);
  // These refer into the recorded list, which the later calls extend, so they are read before
  // those calls.
  const ide::BarRequest &debug = host_.bars[0], &trace = host_.bars[1], &flags = host_.bars[2];
  EXPECT_EQ(debug.control_id, 59426u);
  EXPECT_EQ(debug.resource, 2011u);
  EXPECT_EQ(debug.text, "\xC3\xDE\xCA\xDE\xAF\xB8\xDE");  // "ﾃﾞﾊﾞｯｸﾞ"
  EXPECT_EQ(debug.style, 0x50002800u);
  EXPECT_EQ(debug.dock_sides, 0xF000u);
  EXPECT_EQ(trace.control_id, 59445u);
  ASSERT_EQ(trace.combos.size(), 2u);
  EXPECT_EQ(trace.combos[0].id, 35544u);
  EXPECT_EQ(trace.combos[0].button, 4);
  EXPECT_EQ(trace.combos[0].bottom, 24);
  EXPECT_EQ(trace.combos[1].id, 35545u);
  EXPECT_EQ(trace.combos[1].bottom, 22);
  EXPECT_TRUE(trace.combos[1].edit_read_only);
  EXPECT_EQ(flags.kind, ide::BarRequest::Kind::kDialogBar);
  EXPECT_EQ(flags.resource, 2188u);
  EXPECT_EQ(flags.dock_sides, 0xA000u);

  // The result depends on which bar fails: 59427 alone gives -1, while 59445 gives 0 instead of
  // the 1 of a full success.
  host_.failing_bars = {59427};
  EXPECT_EQ(core->OnInitInstance(), -1) << "only the flag bar failed";
  host_.failing_bars = {59445};
  EXPECT_EQ(core->OnInitInstance(), 0);
  // Three calls with three bars each make 9, so a failing bar does not cut its call short.
  EXPECT_EQ(host_.bars.size(), 9u) << "every bar is asked for";
}

}  // namespace

TEST_F(HostWindows, AnEnglishSessionGivesTheHostsMenusEnglishCaptions) {
  ide::MenuEntry& bar = host_.menu;
  bar.items = {popup("File", {command(1)}), popup("View", {command(2)})};
  CDebCore* core = DebGetCore();
  core->SetEnglishResources(1);
  int count = -1;
  ASSERT_GT(core->CustomizeView(1, 1, &count), 1);
  // The language is switched back before the captions are read, so the checks see the text stored
  // at insertion.
  core->SetEnglishResources(0);
  const std::vector<ide::MenuEntry>& view = bar.items[1].items;
  ASSERT_GT(view.size(), 2u);
  EXPECT_EQ(view[1].id, 35400u);
  EXPECT_EQ(view[1].caption, "S&ymbols");
  // The bytes are compared as unsigned char because a plain char may be signed; a Japanese byte
  // would then be negative and pass as less than 0x80.
  for (const ide::MenuEntry& e : view)
    for (unsigned char ch : e.caption) EXPECT_LT(ch, 0x80) << e.id << " keeps a Japanese caption";
}
