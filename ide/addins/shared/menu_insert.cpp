#include "ide/addins/shared/menu_insert.h"

namespace addins {

bool MenuInsertion::insert(const ide::MenuEntry& popup, size_t position) {
  ide::HostServicesLink* host = ide::host();
  ide::MenuEntry* bar = host ? host->main_menu() : nullptr;
  if (bar == nullptr || position >= bar->items.size()) return false;
  std::vector<ide::MenuEntry>& items = bar->items[position].items;
  if (!separator_added_) {
    ide::MenuEntry separator;
    separator.separator = true;
    items.push_back(separator);
    separator_added_ = true;
  }
  items.push_back(popup);
  host->redraw_menu_bar();
  return true;
}

}  // namespace addins
