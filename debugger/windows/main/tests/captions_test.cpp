// The menus' captions follow the language of the texts: English captions
// are plain ASCII for every command a menu shows, Japanese ones the
// debugger's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/ui/model/resources.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/windows/bases/kinds/command_captions.h"
#include "debugger/windows/bases/kinds/popup_menus.h"

namespace {

// Null and empty text both count as not ASCII, so a command without a caption fails the English
// check. The cast matters where char is signed: a byte such as 0x83 would be negative there and
// pass as below 0x80.
bool ascii(const char* text) {
  return text && *text && std::all_of(text, text + std::char_traits<char>::length(text),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class Captions : public ::testing::Test {
 protected:
  // The language is shared state and each loop ends in Japanese, so English is put back for
  // whatever test runs next.
  void TearDown() override { ui::set_language(ui::Language::kEnglish); }
};

TEST_F(Captions, EveryCommandTheModulesMenusShowHasBothLanguages) {
  for (uint8_t where : {kInDebugWindows, kInToolBars, kInDebugMenu, kInSetupMenu}) {
    for (const MenuCommandText* c : DebModuleMenu(where)) {
      ui::set_language(ui::Language::kEnglish);
      EXPECT_TRUE(ascii(DebCommandCaption(c->id))) << c->id;
      ui::set_language(ui::Language::kJapanese);
      // The table's own caption is the Japanese text, compared by content and not by pointer.
      EXPECT_STREQ(DebCommandCaption(c->id), c->caption) << c->id;
    }
  }
}

TEST_F(Captions, ThePopUpMenusItemsAllFollowTheLanguage) {
  for (uint32_t menu : {2350u, 2352u, 2354u, 2356u, 2358u, 2360u, 2362u, 2374u, 2376u, 2370u, 2372u}) {
    for (const PopupItem& item : DebPopupMenu(menu)) {
      if (item.entry == PopupEntry::kSeparator || item.entry == PopupEntry::kSubmenuEnd) continue;
      ui::set_language(ui::Language::kEnglish);
      // Copied before the language changes, because the failure message of the Japanese check
      // prints it to tell which item went wrong.
      const std::string english = DebPopupCaption(item);
      EXPECT_TRUE(ascii(english.c_str())) << menu << " " << item.id;
      ui::set_language(ui::Language::kJapanese);
      const std::string japanese = DebPopupCaption(item);
      EXPECT_FALSE(ascii(japanese.c_str())) << menu << " " << item.id << " " << english;
    }
  }
}

TEST_F(Captions, ACommandNoMenuShowsHasNoCaption) { EXPECT_EQ(DebCommandCaption(1), nullptr); }

}  // namespace
