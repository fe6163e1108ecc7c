// A program's resources as tables keyed by their ids: strings in English
// and Japanese, commands (menu text, prompt and tool tip, accelerators,
// icon, check mark), menus and tool bars. Programs register their tables
// once; the registries live in the one UI library of the process.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One string: the English text and the Japanese one in Shift-JIS bytes
// (null when the program has none: the English text stands in).
struct StringEntry {
  int id;
  const char* en;
  const char* ja;
};

enum class Language { kEnglish, kJapanese };

// The language of the texts: Japanese when LUMLANG chooses it, as the
// console tools choose their messages' language.
Language language();
// For tests and for a program that fixes its language.
void set_language(Language lang);

// String ids are one space in a process, which holds the tables of every
// module it loaded: an id registered again with other texts keeps its
// first ones, and the refusal is kept so that the program's language tests
// find it (text_conflicts). The same texts again are no conflict.
void register_strings(std::span<const StringEntry> table);
// Of a text that code writes with its Japanese form beside it, the one of
// the current language.
const char* in_language(const char* en, const char* ja);
// The text of an id in the current language, as bytes (Shift-JIS for
// Japanese); "" for an id no table has.
std::string_view text(int id);
std::string_view text(int id, Language lang);
bool has_text(int id);
// The text of an id in a module's own table, in the current language (""
// when the table lacks it). Every module numbers its strings on its own,
// as a Windows module's resources are its own, so two modules of one
// process may hold one id with other texts: a module that shares the
// process with others reads its own texts through its table.
std::string_view text_in(std::span<const StringEntry> table, int id);
// The text of an id with its first "%s" replaced by insert (the text
// alone when it has none).
std::string format_text(int id, std::string_view insert);

// Texts written into templates and code in English, with their Japanese
// (Shift-JIS) forms: a program registers the pairs once, and the views
// show the Japanese form while the language is Japanese.
struct Translation {
  const char* en;
  const char* ja;
};
// An English text given another Japanese form than it has is refused the
// same way.
void register_translations(std::span<const Translation> table);
// The text in the current language: the Japanese form when there is one.
std::string_view translated(std::string_view en);

// A refused registration: the id (0 for a translation), the English text
// and both Japanese (or English) forms.
struct TextConflict {
  int id;
  std::string en;
  std::string kept;
  std::string refused;
};
std::vector<TextConflict> text_conflicts();

// Every registered string, translation, command, menu and tool bar, in id
// (or text) order: what a program's language tests walk.
void for_each_string(const std::function<void(const StringEntry&)>& f);
void for_each_translation(const std::function<void(const Translation&)>& f);

// A command's text resource is "prompt\ntool tip"; these take its parts.
std::string prompt_of(std::string_view resource);
std::string tip_of(std::string_view resource);

// A command of a menu, a tool bar or an accelerator table. string_id
// gives "prompt\ntool tip" (by convention the command's own id); menu_id
// the menu item's text ("&Text\tAccel"). Accelerators are written as key
// sequence texts ("Ctrl+G", "Shift+F3", "Ctrl+Num++" for the numeric
// pad's plus).
struct CommandInfo {
  int id;
  int string_id;
  int menu_id;
  const char* accel1;
  const char* accel2;
  int icon_id;
  bool checkable;
};

void register_commands(std::span<const CommandInfo> table);
const CommandInfo* command_info(int id);

// Menus as flat tables: a popup opens a level that its kEnd closes.
struct MenuEntry {
  enum class Kind : uint8_t { kCommand, kPopup, kSeparator, kEnd, kRecentFiles };
  Kind kind;
  int id;       // command id (kCommand)
  int text_id;  // text of a popup; a command's menu text comes from its CommandInfo
};

// A tool bar: command ids, 0 for a separator.
struct ToolBarEntry {
  int command;
};

struct MenuResource {
  int id;
  std::span<const MenuEntry> entries;
};
struct ToolBarResource {
  int id;
  std::span<const ToolBarEntry> entries;
};
void register_menu(MenuResource menu);
void register_toolbar(ToolBarResource bar);
const MenuResource* menu(int id);
const ToolBarResource* toolbar(int id);
void for_each_command(const std::function<void(const CommandInfo&)>& f);
void for_each_menu(const std::function<void(const MenuResource&)>& f);
void for_each_toolbar(const std::function<void(const ToolBarResource&)>& f);

}  // namespace ui
