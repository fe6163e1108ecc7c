// The items the host's menu customisation asks for, and the module's own
// menus made from the command table.
#include <gtest/gtest.h>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/object/menu_captions.h"
#include "debugger/core/object/menu_tables.h"

namespace {

TEST(MenuTables, TheCustomisationItemsAndTheirEnd) {
  EXPECT_EQ(DebCustomizeItemCount(CustomizeMenu::kFile), 16u);
  EXPECT_EQ(DebCustomizeItemCount(CustomizeMenu::kView), 147u);
  EXPECT_EQ(DebCustomizeItemCount(CustomizeMenu::kSetup), 44u);
  EXPECT_EQ(DebCustomizeItemCount(CustomizeMenu::kAddin), 48u);
  EXPECT_EQ(DebCustomizeItemCount(CustomizeMenu::kEdit), 0u);
  int id = 0, kind = 0;
  std::string name, prompt;
  ASSERT_EQ(DebCustomizeItem(CustomizeMenu::kFile, 1, &id, &name, &prompt, &kind), 1);
  // The English interface describes an item by its English caption.
  EXPECT_EQ(prompt, "Batch file...");
  {
    const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
    ASSERT_EQ(DebCustomizeItem(CustomizeMenu::kFile, 1, &id, &name, &prompt, &kind), 1);
  }
  EXPECT_EQ(id, 35201);
  EXPECT_EQ(name, "FileLdPrc");
  EXPECT_EQ(kind, 1);
  // "ﾌﾟﾛｼｼﾞｬﾌｧｲﾙを開いて実行" in Shift-JIS.
  EXPECT_EQ(prompt.substr(0, 4), "\xCC\xDF\xDB\xBC");
  ASSERT_EQ(DebCustomizeItem(CustomizeMenu::kView, 146, &id, &name, &prompt, &kind), 1);
  EXPECT_EQ(id, 35546);
  EXPECT_EQ(name, "ViewSequence");
  id = 7, name = "kept";
  EXPECT_EQ(DebCustomizeItem(CustomizeMenu::kAddin, 48, &id, &name, &prompt, &kind), 0);
  EXPECT_EQ(DebCustomizeItem(CustomizeMenu::kHelp, 0, &id, &name, &prompt, &kind), 0);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(name, "kept");
}

// File item 8 saves the coverage file to the file it came from: its
// caption and its prompt name the coverage file in either language.
TEST(MenuTables, SavingTheCoverageFileAgainNamesTheCoverageFile) {
  EXPECT_STREQ(DebMenuCaption(35208, false), "Save Coverage File");
  EXPECT_STREQ(DebMenuCaption(35208, true), "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙのｾｰﾌﾞ");
  int id = 0, kind = 0;
  std::string name, prompt;
  ASSERT_EQ(DebCustomizeItem(CustomizeMenu::kFile, 8, &id, &name, &prompt, &kind), 1);
  EXPECT_EQ(id, 35208);
  EXPECT_EQ(name, "FileSvCov");
  EXPECT_EQ(prompt, "Save Coverage File");
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  ASSERT_EQ(DebCustomizeItem(CustomizeMenu::kFile, 8, &id, &name, &prompt, &kind), 1);
  EXPECT_EQ(prompt, "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙを同じﾌｧｲﾙへｾｰﾌﾞ");
}

TEST(MenuTables, TheModulesMenusHoldTheIdsTheirRowsName) {
  const auto bars = DebModuleMenu(kInToolBars);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end(), [](auto a, auto b) { return a->id < b->id; }));
  EXPECT_EQ(DebModuleMenu(kInDebugWindows).size(), 17u);
  EXPECT_EQ(DebModuleMenu(kInSetupMenu).size(), 6u);
  EXPECT_EQ(DebModuleMenu(kInDebugMenu).size(), 22u);
  EXPECT_EQ(DebMenuCommandText(35999), nullptr);
}

}  // namespace
