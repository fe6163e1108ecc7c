// The debugger's items in the host's menus: the host gives the positions
// of its menus, the debugger inserts its own menus' commands there and
// answers how many items each menu offers.
#include <iterator>

#include "debugger/core/object/core.h"
#include "debugger/core/object/menu_captions.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/core/object/messages.h"

namespace {

// Where the host's positions are kept, in the order the host gives them.
enum Position : int { kAddin, kFile, kEdit, kView, kSetup, kWindow, kHelp };
inline constexpr uint32_t kTextDebug = 8003;

ide::MenuEntry* popup_at(ide::MenuEntry* menu, int position) {
  if (!menu || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return nullptr;
  ide::MenuEntry& e = menu->items[static_cast<size_t>(position)];
  return e.is_popup() ? &e : nullptr;
}

ide::MenuEntry* host_menu() {
  ide::HostServicesLink* h = ide::host();
  return h ? h->main_menu() : nullptr;
}

std::vector<ide::MenuEntry> module_menu(uint8_t where) {
  std::vector<ide::MenuEntry> entries;
  const bool japanese = DebMessageLanguage() != MessageLanguage::kEnglish;
  for (const MenuCommandText* c : DebModuleMenu(where)) entries.push_back({c->id, DebMenuCaption(c->id, japanese), false, {}});
  return entries;
}

// The entries go in from the insert index on (past the end: at the end);
// the count inserted.
int insert_into(ide::MenuEntry* popup, int insert_index, std::vector<ide::MenuEntry> entries) {
  if (!popup) return 0;
  const size_t at = insert_index < 0 ? popup->items.size()
                                     : std::min(static_cast<size_t>(insert_index), popup->items.size());
  const int n = static_cast<int>(entries.size());
  popup->items.insert(popup->items.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(entries.begin()),
                      std::make_move_iterator(entries.end()));
  return n;
}

int item_count(CustomizeMenu menu) { return static_cast<int>(DebCustomizeItemCount(menu)); }

}  // namespace

int CDebCore::CustomizeFile(int position, int* count) {
  customize_positions_[kFile] = position;
  if (count) *count = item_count(CustomizeMenu::kFile);
  return 0;
}
int CDebCore::CustomizeEdit(int position, int* count) {
  customize_positions_[kEdit] = position;
  if (count) *count = 0;
  return 0;
}
int CDebCore::CustomizeWindow(int position, int* count) {
  customize_positions_[kWindow] = position;
  if (count) *count = 0;
  return 0;
}
int CDebCore::CustomizeHelp(int position, int* count) {
  customize_positions_[kHelp] = position;
  if (count) *count = 0;
  return 0;
}

int CDebCore::CustomizeView(int position, int insert_index, int* count) {
  customize_positions_[kView] = position;
  if (count) *count = item_count(CustomizeMenu::kView);
  std::vector<ide::MenuEntry> entries = module_menu(kInDebugWindows);
  entries.push_back({0, {}, true, {}});
  return insert_into(popup_at(host_menu(), position), insert_index, std::move(entries));
}

int CDebCore::CustomizeViewBar(int position, int sub_position, int insert_index) {
  return insert_into(popup_at(popup_at(host_menu(), position), sub_position), insert_index, module_menu(kInToolBars));
}

int CDebCore::CustomizeSetup(int position, int insert_index, int* count) {
  customize_positions_[kSetup] = position;
  if (count) *count = item_count(CustomizeMenu::kSetup);
  std::vector<ide::MenuEntry> entries = module_menu(kInSetupMenu);
  entries.push_back({0, {}, true, {}});
  return insert_into(popup_at(host_menu(), position), insert_index, std::move(entries));
}

int CDebCore::CustomizeAddin(int position, int* count, std::string* title) {
  // The bar shows the menu's own title, with its access key; the host's
  // key lists name the module by string 8003.
  const std::string debug = DebMessageText(kTextDebug, "");
  const bool japanese = DebMessageLanguage() != MessageLanguage::kEnglish;
  if (!addin_menu_)
    addin_menu_ = std::make_unique<ide::MenuEntry>(
        ide::MenuEntry{0, DebDebugMenuTitle(japanese), false, module_menu(kInDebugMenu)});
  if (ide::MenuEntry* bar = host_menu()) {
    const size_t at = position < 0 ? bar->items.size() : std::min(static_cast<size_t>(position), bar->items.size());
    bar->items.insert(bar->items.begin() + static_cast<std::ptrdiff_t>(at), *addin_menu_);
    ide::host()->redraw_menu_bar();
  }
  customize_positions_[kAddin] = position;
  if (count) *count = item_count(CustomizeMenu::kAddin);
  if (title) *title = debug;
  return 1;
}
