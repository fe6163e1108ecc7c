/*
 * Works out how commands appear in the menus: label and key, enabled and checked state, and the
 * entries of the recent and project lists. The results come from the arguments and the answers of
 * an IdeStateSource; nothing is kept between calls. Where an id is judged, its lowest bit is
 * dropped first, so both ids of a pair follow one rule. PopupGreyed repeats, in negated form,
 * conditions that DecideCommand applies to the entries from 33320, 33324 and 33336, so a change to
 * one needs the same change in the other.
 */
#include "ide/main/commands/menu_state.h"

#include <cstdio>

#include "ide/main/commands/command_table.h"
#include "ide/main/texts/strings.h"
#include "platform/nocase.h"

namespace hq {
namespace {

bool in(int e, int first, int last) { return e >= first && e <= last; }

// Accepts either separator, so a path that mixes them is cut at the last of both; a path ending in
// one gives an empty name.
std::string base_name(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The & marks the next character as the menu key, so entry 10 reads "&10 " and shares the key 1
// with the first entry.
std::string numbered(int n, const std::string& text) {
  char head[16];
  std::snprintf(head, sizeof head, "&%d ", n);
  return head + text;
}

}  // namespace

// Covers fewer ids than DecideCommand: 33204 to 33210 and 33214 can get a state there but answer
// false here.
bool RefreshesLabel(int id) {
  const int e = id & ~1;
  return in(e, 33000, 33026) || in(e, 33100, 33166) || in(e, 33200, 33202) || e == 33212 || e == 33216 ||
         e == 33300 || in(e, 33320, 33348) || in(e, 33400, 33412);
}

// A label and its key, a tab apart; a command without a key shows its
// name alone, with no tab left hanging at its end.
std::string LabelWithKey(const std::string& label, const std::string& key_text) {
  // Cutting at an existing tab lets a finished label be passed in again: "&Undo\tCtrl+Z" gets its
  // key replaced, not a second one added.
  std::string text = label.substr(0, label.find('\t'));
  if (!key_text.empty()) text += '\t' + key_text;
  return text;
}

std::string CompileLabel(const IdeStateSource& s, bool english, const std::string& key_text) {
  const std::string file = s.compile_file();
  // Without a file the kind is not asked for; 0 then selects the general text 8042, and no name is
  // added below.
  const int kind = file.empty() ? 0 : s.file_kind(file);
  std::string label(pair_text(kind == 2 ? 8044 : 8042, english));
  if (!file.empty()) label += ' ' + base_name(file);
  return LabelWithKey(label, key_text);
}

// True means greyed, the opposite sense of enabled. No value means that the popup starting with
// this id has no rule here.
std::optional<bool> PopupGreyed(int first_id, const IdeStateSource& s) {
  switch (first_id & ~1) {
    case 33300: return !s.project_open() || s.build_running() || s.debugging();
    case 33320: return !s.workspace_open() || s.build_running() || s.debugging();
    case 33324: return !(s.workspace_open() && s.project_open() && !s.build_running());
    case 33336: return !s.workspace_open() || !s.project_open() || s.build_running() || s.debugging();
    default: return std::nullopt;
  }
}

// Returns whether the id was decided, not whether it is enabled. On false, out.enabled keeps the
// caller's value, but out.checked has already been cleared.
bool DecideCommand(int id, const IdeStateSource& s, ui::CommandState& out) {
  const int e = id & ~1;
  const bool avail = IsIdeCommand(id) != 0;
  const bool focus_elsewhere = s.project_page_focused() || s.output_focused();
  // Unlike focus_elsewhere, this ignores the focus of the project page, so commands using it stay
  // enabled there while an editor is active.
  const bool editor_here = s.editor_active() && !s.output_focused();
  out.checked = false;
  bool& on = out.enabled;
  if (in(e, 33000, 33026)) {
    // The comma form stores the state and then returns true: a disabled command is still a decided
    // one.
    if (!avail) return on = false, true;
    switch (e) {
      case 33008: on = !s.build_running(); break;
      case 33012:
      case 33018:
        // An active editor is enough by itself. Without one a workspace is needed, except that
        // during debugging unsaved debugger contents also suffice.
        if (s.editor_active()) on = true;
        else if (s.debugging()) on = s.workspace_open() || s.debugger_unsaved();
        else on = s.workspace_open();
        break;
      case 33016:
        if (s.editor_active() || s.output_shown()) on = true;
        else on = s.debugging() && s.debugger_unsaved();
        break;
      case 33020: on = s.editor_active(); break;
      case 33022: on = s.editor_active() || s.debugger_active_window(); break;
      case 33024: on = s.workspace_open(); break;
      default: on = true; break;
    }
    return true;
  }
  switch (e) {
    case 33100:
    case 33142: on = !focus_elsewhere && s.editor_active() && s.undo_possible(); return true;
    case 33102:
    case 33144: on = !focus_elsewhere && s.editor_active() && s.redo_possible(); return true;
    // Replace works on the whole text, not on a selection: the editor's
    // own context menu offers it whenever the editor has the focus.
    case 33122: on = !focus_elsewhere && s.editor_active(); return true;
    case 33104:
    case 33110:
    case 33124:
    case 33126:
    case 33128: on = !focus_elsewhere && s.editor_active() && s.editor_selection(); return true;
    // The part with the focus decides: the output's own selection counts even if an editor is
    // active, and the debugger is asked only when neither applies.
    case 33106:
      if (s.project_page_focused()) on = false;
      else if (s.output_focused()) on = s.output_selection();
      else if (s.editor_active()) on = s.editor_selection();
      else on = s.performance_window() || s.debugger_selection();
      return true;
    case 33108:
      if (focus_elsewhere) on = false;
      else on = s.editor_active() ? s.clipboard_text() : s.debugger_can_paste();
      return true;
    case 33112:
      if (s.project_page_focused()) on = false;
      else on = s.output_focused() || s.editor_active() || s.debugger_can_select_all();
      return true;
    case 33114: on = editor_here || s.debugger_active_source(); return true;
    case 33116: on = s.can_find(true); return true;
    case 33118: on = s.can_find(false); return true;
    case 33120: on = true; return true;
    case 33130: on = editor_here || s.debugging(); return true;
    case 33140:
      on = s.project_item_selected() || s.debugger_project_property() || editor_here || s.debugger_property();
      return true;
    case 33166: on = s.find_bar_shown() || editor_here || s.debugger_active_source(); return true;
    case 33200: on = true, out.checked = s.project_bar_shown(); return true;
    case 33202: on = true, out.checked = s.output_shown(); return true;
    case 33212: on = avail; return true;
    case 33216: on = true, out.checked = s.tab_attached(); return true;
    case 33204:
    case 33206:
    case 33208:
    case 33210:
    case 33214: {
      const std::optional<bool> shown = s.bar_shown(e);
      // A bar without a known state leaves the id undecided, rather than showing it as an
      // unchecked bar.
      if (!shown) return false;
      on = true, out.checked = *shown;
      return true;
    }
    case 33328: on = avail && s.workspace_open() && !s.build_running(); return true;
    case 33330:
    case 33334:
    case 33340:
    case 33344:
    case 33346: on = avail && s.workspace_open() && s.project_open() && !s.build_running(); return true;
    case 33332: on = avail && !s.build_running(); return true;
    case 33342: on = s.project_open() && !s.build_running() && !s.compile_file().empty(); return true;
    // The reverse of its neighbours: enabled only while a build is running.
    case 33348: on = s.build_running(); return true;
    case 33400: on = avail && !s.build_running(); return true;
    default: break;
  }
  if (in(e, 33132, 33138)) return on = avail, true;
  if (in(e, 33146, 33164)) return on = s.bookmark_possible(e), true;
  if (in(e, 33320, 33322)) return on = avail && s.workspace_open() && !s.build_running() && !s.debugging(), true;
  if (in(e, 33324, 33326)) return on = avail && s.workspace_open() && s.project_open() && !s.build_running(), true;
  if (in(e, 33336, 33338))
    return on = avail && s.workspace_open() && s.project_open() && !s.build_running() && !s.debugging(), true;
  if (in(e, 33402, 33410)) return on = avail, true;
  if (in(e, 33502, 33508)) return on = s.child_window_active(), true;
  if (in(e, 33512, 33514)) return on = avail && s.child_window_active(), true;
  if (in(e, 33516, 33518)) return on = s.editor_active() || s.child_window_active(), true;
  if (in(e, 33600, 33606)) return on = avail, true;
  // An available command can end here too: 33500 is in the table but has no rule above.
  return false;
}

// Reverses the list so that the newest comes first: with three entries, i = 0 reads index 2. Ids
// go up by one, and an empty list gives no items.
std::vector<ListItem> RecentItems(const std::vector<std::string>& oldest_first, int first_id, bool enabled) {
  std::vector<ListItem> items;
  const int n = static_cast<int>(oldest_first.size());
  for (int i = 0; i < n; ++i)
    items.push_back({first_id + i, numbered(i + 1, oldest_first[static_cast<size_t>(n - 1 - i)]), enabled, false});
  return items;
}

std::vector<ListItem> NameItems(const std::vector<std::string>& names, int first_id, bool enabled,
                                const std::string& active, bool english, const std::vector<std::string>& key_texts) {
  std::vector<ListItem> items;
  // An empty list still gives one disabled entry, so the submenu has something to show.
  if (names.empty()) return {{first_id, std::string(pair_text(8418, english)), false, false}};
  for (size_t i = 0; i < names.size(); ++i) {
    // key_texts may be shorter than names; the entries beyond its end get no key.
    const std::string key = i < key_texts.size() ? key_texts[i] : std::string();
    // Steps of two keep the parity of first_id, so 33301 is followed by 33303 and the entries stay
    // in one language. An empty active name checks nothing.
    items.push_back({first_id + 2 * static_cast<int>(i), LabelWithKey(numbered(static_cast<int>(i) + 1, names[i]), key),
                     enabled, !active.empty() && plat::equal_nocase(names[i], active)});
  }
  return items;
}

}  // namespace hq
