// The main menu the source tools (the analyser, the checker) share,
// written once: its File, View, Tools and Help popups with their titles,
// File ending in Exit and Help in About, the external-editor settings and
// the texts of all these in both languages. Each program names them by
// its own ids and puts its own items in; the menu keeps the order the
// program gives its popups.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "common/ui/model/resources.h"

namespace srcgui {

inline constexpr int kAppAboutCommand = 57664;
inline constexpr int kAppExitCommand = 57665;

// A program's ids of what its main menu shares.
struct FrameMenuIds {
  int file, view, tools, help;  // the popups' titles
  int ext_editors;              // the external-editor settings command
  int menu_text_base;           // a command's menu text is its id plus this
};

// The titles, the prompt of About, the menu text of Exit and both texts
// of the external-editor settings, under the program's ids; the commands
// of About (with its tool-bar picture), Exit and the external editors.
// About's menu text and Exit's prompt name the program: its own.
void register_frame_menu_texts(const FrameMenuIds& ids);

using MenuItems = std::initializer_list<ui::MenuEntry>;

// A command and a separator of a menu.
constexpr ui::MenuEntry command(int id) { return {ui::MenuEntry::Kind::kCommand, id, 0}; }
inline constexpr ui::MenuEntry kSeparator = {ui::MenuEntry::Kind::kSeparator, 0, 0};

class MainMenu {
 public:
  explicit MainMenu(const FrameMenuIds& ids) : ids_(ids) {}

  // File: the program's items, a separator, Exit.
  MainMenu& file(MenuItems items);
  MainMenu& view(MenuItems items) { return popup(ids_.view, items); }
  MainMenu& tools(MenuItems items) { return popup(ids_.tools, items); }
  // Help: the program's items, then About.
  MainMenu& help(MenuItems items = {});
  // A popup of the program's own.
  MainMenu& popup(int title, MenuItems items);

  std::span<const ui::MenuEntry> entries() const { return entries_; }

 private:
  FrameMenuIds ids_;
  std::vector<ui::MenuEntry> entries_;
};

}  // namespace srcgui
