// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "common/srcgui/model/frame_menus.h"

namespace srcgui {

// Menu texts lie menu_text_base above their command: with a base of 1000, the text of Exit (57665)
// is registered as 58665. The base must keep these ids clear of the program's other strings.
void register_frame_menu_texts(const FrameMenuIds& ids) {
  const int m = ids.menu_text_base;
  const ui::StringEntry strings[] = {
      {ids.file, "&File", "ファイル(&F)"},
      {ids.view, "&View", "表示(&V)"},
      {ids.tools, "&Tools", "ツール(&T)"},
      {ids.help, "&Help", "ヘルプ(&H)"},
      {kAppAboutCommand, "Show the program's version\nAbout", "バージョン情報を表示します\nバージョン情報"},
      {kAppExitCommand + m, "E&xit", "終了(&X)"},
      {ids.ext_editors, "Choose the external editors\nExternal Editors", "外部エディタを設定します\n外部エディタ"},
      {ids.ext_editors + m, "E&xternal Editors...", "外部エディタ(&X)..."},
  };
  ui::register_strings(strings);
  const ui::CommandInfo commands[] = {
      {kAppAboutCommand, kAppAboutCommand, kAppAboutCommand + m, nullptr, nullptr, kAppAboutCommand, false},
      {kAppExitCommand, kAppExitCommand, kAppExitCommand + m, nullptr, nullptr, 0, false},
      {ids.ext_editors, ids.ext_editors, ids.ext_editors + m, nullptr, nullptr, 0, false},
  };
  ui::register_commands(commands);
}

// Writes a flat run of entries: the popup's opening, its items, its end. file and help rely on the
// end being the last entry.
MainMenu& MainMenu::popup(int title, MenuItems items) {
  entries_.push_back({ui::MenuEntry::Kind::kPopup, 0, title});
  entries_.insert(entries_.end(), items.begin(), items.end());
  entries_.push_back({ui::MenuEntry::Kind::kEnd, 0, 0});
  return *this;
}

MainMenu& MainMenu::file(MenuItems items) {
  popup(ids_.file, items);
  // The end that popup wrote becomes the separator, so Exit still falls inside the popup and a new
  // end must follow. Two items give six entries in all.
  entries_.back() = kSeparator;
  entries_.push_back(command(kAppExitCommand));
  entries_.push_back({ui::MenuEntry::Kind::kEnd, 0, 0});
  return *this;
}

MainMenu& MainMenu::help(MenuItems items) {
  popup(ids_.help, items);
  // About takes the place of the popup's end, which is then written again.
  entries_.back() = command(kAppAboutCommand);
  entries_.push_back({ui::MenuEntry::Kind::kEnd, 0, 0});
  return *this;
}

}  // namespace srcgui
