/*
 * Decides what a right click or the menu key does on the load-module tree and builds the pop-up to
 * show. Both ways in end in DebAbsPopupFor, which picks a menu by the item's kind and takes a
 * fresh state for each command row. Those states follow the page's selection, not the node passed
 * in, so the button-down handler has to select the item before button-up asks for its menu.
 */
#include "debugger/core/pages/abs_page_menu.h"

#include <iterator>

#include "common/ui/model/resources.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/pages/abs_tree_page.h"

namespace {

struct PopupRow {
  int id;
  const char* en;
  const char* ja;
};
// The two menus of the page: a file's (the root and the modules) and a
// function's, each its own rows followed by the rows both hold (the sorts,
// the rate display, the debugger's coverage settings and the refresh).
constexpr PopupRow kSourceRows[] = {
    {kAbsOpen, "&Open", "開く"},
    {kAbsProperties, "&Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {0, "", ""},
};
constexpr PopupRow kFunctionRows[] = {
    {kAbsJump, "&Jump", "ｼﾞｬﾝﾌﾟ"},
    {kAbsBreak, "&Break...", "ﾌﾞﾚｰｸ..."},
    {kAbsProperties, "&Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {0, "", ""},
};
constexpr PopupRow kSharedRows[] = {
    {kAbsByName, "Sort by &Name", "名前順"},
    {kAbsByAddress, "Sort by &Address", "ｱﾄﾞﾚｽ順"},
    {kAbsByRate, "Sort by Coverage &Rate", "ｶﾊﾞﾚｯｼﾞ率順"},
    {0, "", ""},
    {kAbsShowRates, "Show Coverage R&ates", "ｶﾊﾞﾚｯｼﾞ率表示"},
    {kAbsCoverageSettings, "&Coverage Settings...", "ｶﾊﾞﾚｯｼﾞ設定..."},
    {0, "", ""},
    {kAbsRefresh, "Re&fresh", "最新の情報に更新"},
};

// The indent and the space right of a label belong to a row but do not count as the item.
bool on_item(const AbsHit& hit) {
  return hit.node >= 0 && (hit.part == AbsHitPart::kIcon || hit.part == AbsHitPart::kLabel ||
                           hit.part == AbsHitPart::kButton || hit.part == AbsHitPart::kStateIcon);
}

AbsMenuEntry entry_of(const CAbsTreePage& page, const PopupRow& row) {
  // A separator (id 0) takes neither branch below and stays disabled and unchecked.
  AbsMenuEntry e{row.id, ui::in_language(row.en, row.ja), false, false};
  // CAbsTreePage::CommandState does not know this id and would answer disabled, so the debugger's
  // command map is asked.
  if (row.id == kAbsCoverageSettings) {
    e.enabled = DebIsCommandEnabled(row.id) != 0;
  } else if (row.id != 0) {
    const AbsCommandState s = page.CommandState(row.id);
    e.enabled = s.enabled;
    e.checked = s.checked;
  }
  return e;
}

template <size_t N>
std::vector<AbsMenuEntry> entries_of(const CAbsTreePage& page, const PopupRow (&own)[N]) {
  std::vector<AbsMenuEntry> out;
  // The file menu has 3 + 8 = 11 entries, the function menu 4 + 8 = 12, separators included.
  out.reserve(N + std::size(kSharedRows));
  for (const PopupRow& row : own) out.push_back(entry_of(page, row));
  for (const PopupRow& row : kSharedRows) out.push_back(entry_of(page, row));
  return out;
}

}  // namespace

std::optional<AbsPopup> DebAbsPopupFor(CAbsTreePage& page, int node, ScreenPoint at) {
  if (node < 0 || node >= page.node_count()) return std::nullopt;
  const int kind = page.node(node).item.kind;
  AbsPopup popup;
  popup.at = at;
  // Relies on the kinds 0 to 3 being the root and the C, C++ and assembler modules. Kind 4,
  // another language, falls through to no menu.
  if (kind >= kAbsRoot && kind <= kAbsModuleAsm) {
    popup.submenu = kAbsPopupSource;
    popup.entries = entries_of(page, kSourceRows);
  } else if (kind == kAbsFunction) {
    popup.submenu = kAbsPopupFunction;
    popup.entries = entries_of(page, kFunctionRows);
  } else {
    return std::nullopt;
  }
  return popup;
}

void DebAbsRightButtonDown(CAbsTreePage& page, const AbsHit& hit) {
  page.set_focus(true);
  if (on_item(hit)) page.Select(hit.node);
}

AbsMenuAnswer DebAbsRightButtonUp(CAbsTreePage& page, const AbsHit& hit, ScreenPoint mouse) {
  AbsMenuAnswer answer;
  if (!on_item(hit)) {
    answer.default_handling = true;
    return answer;
  }
  // The popup can still be empty here; the message then counts as taken and nothing opens.
  answer.popup = DebAbsPopupFor(page, hit.node, mouse);
  return answer;
}

AbsMenuAnswer DebAbsContextKey(CAbsTreePage& page, const ControlMessage& m, ScreenPoint client_origin) {
  AbsMenuAnswer answer;
  const bool key = (m.kind == ControlMessage::kKeyDown || m.kind == ControlMessage::kSysKeyDown) &&
                   m.key == kKeyF10 && m.shift;
  if (!key && m.kind != ControlMessage::kContextMenu) {
    answer.default_handling = true;
    return answer;
  }
  // With nothing selected the index is -1, which gives no menu, but the key is still taken.
  answer.popup = DebAbsPopupFor(page, page.selected(), client_origin);
  return answer;
}
