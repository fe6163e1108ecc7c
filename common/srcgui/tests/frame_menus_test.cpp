// The main menu the source tools share: the program's popups in its
// order, File closed by Exit and Help by About, the shared texts under
// the program's ids.
#include "common/srcgui/model/frame_menus.h"

#include <gtest/gtest.h>

#include <string>

namespace srcgui {
namespace {

// In order: the File, View, Tools and Help popup texts, the external editors command, and the
// offset added to a command id to get its menu text id.
constexpr FrameMenuIds kIds = {91001, 91002, 91003, 91004, 91010, 100000};

// Flattens the entry list into one string so that order and nesting compare at once. A popup opens
// with a bracket and its text id, and its end entry closes the bracket, so a missing end shows up
// as an unbalanced string.
std::string shape(std::span<const ui::MenuEntry> entries) {
  std::string out;
  for (const ui::MenuEntry& e : entries) {
    switch (e.kind) {
      case ui::MenuEntry::Kind::kPopup: out += "[" + std::to_string(e.text_id); break;
      case ui::MenuEntry::Kind::kCommand: out += " " + std::to_string(e.id); break;
      case ui::MenuEntry::Kind::kSeparator: out += " -"; break;
      case ui::MenuEntry::Kind::kEnd: out += "]"; break;
      case ui::MenuEntry::Kind::kRecentFiles: out += " recent"; break;
    }
  }
  return out;
}

TEST(FrameMenus, PopupsInTheProgramsOrderWithTheSharedEnds) {
  const MainMenu menu = MainMenu(kIds)
                            .file({command(1), kSeparator, command(2)})
                            .popup(95000, {command(3)})
                            .view({command(4)})
                            .tools({command(kIds.ext_editors)})
                            .help();
  EXPECT_EQ(shape(menu.entries()),
            "[91001 1 - 2 - 57665][95000 3][91002 4][91003 91010][91004 57664]");
  // Even an empty File popup gets the separator before Exit, while Help adds About straight after
  // the program's own command.
  EXPECT_EQ(shape(MainMenu(kIds).file({}).help({command(7)}).entries()), "[91001 - 57665][91004 7 57664]");
}

TEST(FrameMenus, SharedTextsUnderTheProgramsIds) {
  register_frame_menu_texts(kIds);
  struct Case {
    int id;
    const char* en;
  };
  // Menu texts are looked up at command id plus 100000, so 91010 has its text at 191010.
  for (const Case& c : {Case{91001, "&File"}, Case{91004, "&Help"}, Case{kAppExitCommand + 100000, "E&xit"},
                        Case{91010 + 100000, "E&xternal Editors..."}}) {
    EXPECT_EQ(ui::text(c.id, ui::Language::kEnglish), c.en) << c.id;
    EXPECT_FALSE(ui::text(c.id, ui::Language::kJapanese).empty()) << c.id;
    EXPECT_NE(ui::text(c.id, ui::Language::kJapanese), c.en) << c.id;
  }
  const ui::CommandInfo* about = ui::command_info(kAppAboutCommand);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->menu_id, kAppAboutCommand + 100000);
  // The icon uses the plain command id, without the offset that the menu text has.
  EXPECT_EQ(about->icon_id, kAppAboutCommand);
  ASSERT_NE(ui::command_info(91010), nullptr);
  EXPECT_TRUE(ui::text_conflicts().empty());
}

}  // namespace
}  // namespace srcgui
