/*
 * Keeps two grids of keys by modifier slots, the defaults and the current assignment, with a
 * catalogue that gives command ids their names. At start-up the counts come first, size_lists
 * turns them into fixed limits, the items and default keys follow, and complete() copies the
 * defaults over the current grid. Saved keys have to be loaded after that copy, which would
 * overwrite them, and after the items, since a saved line names its command by text. A key press
 * reads one cell of the current grid; key texts and saved lines come from searching that grid back
 * from slot to command.
 */
#include "ide/main/keys/key_assign_table.h"

#include <algorithm>

#include "platform/nocase.h"

namespace hq {
namespace {

// The key-state slots: none, Shift, Ctrl, Alt, Shift+Ctrl, Shift+Ctrl+Alt.
inline constexpr int kSlotNone = 0, kSlotShift = 1, kSlotCtrl = 2, kSlotAlt = 3, kSlotShiftCtrl = 4, kSlotAll = 5;
// The slots assignment and lookup by combination know (slot 3 only the
// key translation reads).
inline constexpr int kNamedSlots[] = {kSlotNone, kSlotShift, kSlotCtrl, kSlotShiftCtrl, kSlotAll};

struct SlotFlags {
  bool shift, ctrl, alt;
};
// Indexed by slot number, so the rows must stay in the order of the kSlot constants: entry 4 is
// Shift+Ctrl.
inline constexpr SlotFlags kSlotFlags[kKeySlots] = {{false, false, false}, {true, false, false}, {false, true, false},
                                                    {false, false, true},  {true, true, false},  {true, true, true}};

struct DefaultKey {
  char key;
  int slot;
  int command;
};
inline constexpr DefaultKey kDefaultLetterKeys[] = {
    {'A', kSlotCtrl, 33112}, {'C', kSlotCtrl, 33106}, {'O', kSlotCtrl, 33006}, {'S', kSlotCtrl, 33012},
    {'V', kSlotCtrl, 33108}, {'X', kSlotCtrl, 33104}, {'Y', kSlotCtrl, 33102}, {'Z', kSlotCtrl, 33100},
    {'A', kSlotAll, 33711},  {'D', kSlotAll, 33706},  {'E', kSlotAll, 33705},  {'I', kSlotAll, 33701},
    {'K', kSlotAll, 33707},  {'L', kSlotAll, 33700},  {'S', kSlotAll, 33710},  {'T', kSlotAll, 33702},
    {'V', kSlotAll, 33709},  {'W', kSlotAll, 33512},  {'X', kSlotAll, 33514},  {'Z', kSlotAll, 33708},
};
inline constexpr int kF1 = 112, kF4 = 115, kF8 = 119;

// The built-in tables: the reserved slots in both, the default commands
// in the defaults only.
void fill_builtin(KeyGrid& grid, bool with_commands) {
  // Rows by their fixed numbers: F1 is row 0, A row 24.
  auto f_row = [](int code) { return static_cast<size_t>(code - 112); };
  auto letter_row = [](char c) { return static_cast<size_t>(c - 'A' + 24); };
  // A new grid holds zeros, which mean neither free nor reserved, so this fill has to precede the
  // marks below.
  for (auto& row : grid) row.fill(kKeyFree);
  // Slots 0 to 4 include Alt alone; Shift+Ctrl+Alt with F1 or F4 stays assignable.
  for (const int f : {kF1, kF4})
    for (int s = 0; s <= kSlotShiftCtrl; ++s) grid[f_row(f)][s] = kKeyReserved;
  for (char c = 'A'; c <= 'Z'; ++c) grid[letter_row(c)][kSlotNone] = grid[letter_row(c)][kSlotShift] = kKeyReserved;
  if (!with_commands) return;
  grid[f_row(kF8)][kSlotNone] = 33342;
  grid[f_row(kF8)][kSlotShift] = 33344;
  grid[f_row(kF8)][kSlotCtrl] = 33346;
  // Written straight into the cells with no test for reserved ones, so a new row in the table must
  // not name a letter's bare or Shift slot.
  for (const DefaultKey& d : kDefaultLetterKeys) grid[letter_row(d.key)][d.slot] = d.command;
}

// Names and descriptions are kept to the customisation's text size.
inline constexpr size_t kCommandTextLimit = 2048;
std::string_view text_of(std::string_view s) { return s.substr(0, std::min(s.size(), kCommandTextLimit)); }

}  // namespace

// 'A' is 65 - 41 = 24, the row after F24 at 135 - 112 = 23. Letters must come in upper case: 'a'
// has no row, and 'p' is 112, the code of F1.
int KeyRow(int code) {
  if (code >= 112 && code <= 135) return code - 112;
  if (code >= 'A' && code <= 'Z') return code - 41;
  return -1;
}

// The inverse of KeyRow, without a range check: row 23 gives 135, row 24 gives 65.
int KeyCodeOfRow(int row) { return row < 24 ? 112 + row : 41 + row; }

int KeySlot(bool shift, bool ctrl, bool alt) {
  if (!shift && !ctrl) return alt ? -1 : kSlotNone;
  if (shift && !ctrl) return alt ? -1 : kSlotShift;
  if (!shift) return alt ? -1 : kSlotCtrl;
  return alt ? kSlotAll : kSlotShiftCtrl;
}

// The current grid has its reserved slots but no commands until complete() runs.
CKeyAssignTable::CKeyAssignTable() {
  for (const OwnGroup& g : kOwnGroups) capacities_[g.group] = g.capacity;
  fill_builtin(defaults_, true);
  fill_builtin(current_, false);
}

// Adds to the room the constructor set for the table's own commands. A count arriving after
// size_lists has no effect until the list is built again.
void CKeyAssignTable::add_group_count(int group, int count) {
  if (group >= 0 && group < kKeyGroupCount && count > 0) capacities_[group] += count;
}

// The title is kept even when the add-in announces no commands.
void CKeyAssignTable::add_addin(int slot, int count, const std::string& title) {
  if (count > 0) addin_capacity_ += count;
  AddAddinTitle(slot, title);
}

// Both lists are emptied here, so an item added earlier is lost; before the first call the limits
// are 0 and every add is refused.
void CKeyAssignTable::size_lists() {
  BuildCommandList();
  PrepareModuleCommands();
}

void CKeyAssignTable::add_item(int group, int id, const std::string& name, const std::string& description, int flag) {
  // An empty description is stored as absent, unlike the table's own commands, which store an
  // empty text.
  const std::optional<std::string_view> d =
      description.empty() ? std::nullopt : std::optional<std::string_view>(description);
  if (group >= kAddinGroupBase) AddModuleCommand(group - kAddinGroupBase, id, name, d, flag);
  else AddCommand(group, id, name, d, flag);
}

void CKeyAssignTable::add_default_key(uint16_t key, int shift, int ctrl, int alt, int command) {
  SetDefaultKey(key, shift != 0, ctrl != 0, alt != 0, command);
}

std::string CKeyAssignTable::key_text(int id) const {
  const std::vector<KeyCombo> keys = ListKeys(id);
  return keys.empty() ? std::string() : FormatKeyName(keys.front());
}

// A row computation and one table read; the modifiers are the event's.
int CKeyAssignTable::translate_key(uint16_t key, bool shift, bool ctrl, bool alt) const {
  const int row = KeyRow(key);
  if (row < 0) return 0;
  int slot;
  // With just one of Shift and Ctrl down, Alt is ignored: Ctrl+Alt+C reads the Ctrl slot and by
  // default sends 33106, while GetCommand returns 0 for the same keys.
  if (!shift && ctrl) slot = kSlotCtrl;
  else if (shift && !ctrl) slot = kSlotShift;
  else if (!shift) slot = alt ? kSlotAlt : kSlotNone;
  else slot = alt ? kSlotAll : kSlotShiftCtrl;
  const int command = current_[row][slot];
  return command > 0 ? command : 0;
}

int* CKeyAssignTable::cell(KeyGrid& grid, int code, bool shift, bool ctrl, bool alt) {
  const int row = KeyRow(code), slot = KeySlot(shift, ctrl, alt);
  if (row < 0 || slot < 0) return nullptr;
  return &grid[row][slot];
}

int CKeyAssignTable::GetCommand(int code, bool shift, bool ctrl, bool alt) const {
  const int row = KeyRow(code), slot = KeySlot(shift, ctrl, alt);
  if (row < 0 || slot < 0) return 0;
  const int v = current_[row][slot];
  return v > 0 ? v : 0;
}

// Returns -1 for a key without a cell or a reserved one, and 0 otherwise, also when the question
// was answered no and the cell kept its command.
int CKeyAssignTable::SetKey(int code, bool shift, bool ctrl, bool alt, int command, bool confirm) {
  int* c = cell(current_, code, shift, ctrl, alt);
  if (!c || *c == kKeyReserved) return -1;
  // The question is asked even when the slot already holds this command.
  if (!confirm || *c == kKeyFree || command == kKeyFree || !confirm_ || confirm_()) *c = command;
  return 0;
}

// Changes the defaults only; the key works once ResetToDefaults has copied them.
int CKeyAssignTable::SetDefaultKey(int code, bool shift, bool ctrl, bool alt, int command) {
  int* c = cell(defaults_, code, shift, ctrl, alt);
  if (!c || *c == kKeyReserved) return -1;
  *c = command;
  return 0;
}

// The main list is searched before the modules' list, so with a duplicate id the first entry wins.
// The pointer holds until the lists are rebuilt or released.
const CommandItem* CKeyAssignTable::find(int id) const {
  for (const auto* list : {&commands_, &module_commands_})
    for (const CommandItem& item : *list)
      if (item.id == id) return &item;
  return nullptr;
}

std::string CKeyAssignTable::GetCommandName(int command) const {
  if (command == kKeyFree) return "Undefined";
  const CommandItem* item = find(command);
  return item ? item->name : std::string();
}

// Ignores case and returns 0 for an unknown name, which LoadKeys turns into a free slot.
int CKeyAssignTable::FindCommandByName(std::string_view name) const {
  for (const auto* list : {&commands_, &module_commands_})
    for (const CommandItem& item : *list)
      if (plat::equal_nocase(item.name, name)) return item.id;
  return 0;
}

int CKeyAssignTable::GetCommandFlags(int command) const {
  const CommandItem* item = find(command);
  return item ? item->flags : 0;
}

int CKeyAssignTable::CountKeys(int command) const { return static_cast<int>(ListKeys(command).size()); }

// Goes by row, then by slot, so F keys precede letters and a bare key precedes its combinations;
// key_text shows the first of them.
std::vector<KeyCombo> CKeyAssignTable::ListKeys(int command) const {
  std::vector<KeyCombo> keys;
  for (int row = 0; row < kKeyRows; ++row)
    for (const int slot : kNamedSlots)
      if (current_[row][slot] == command) {
        const SlotFlags& f = kSlotFlags[slot];
        keys.push_back({KeyCodeOfRow(row), f.shift, f.ctrl, f.alt});
      }
  return keys;
}

std::string CKeyAssignTable::GetKeyText(int command, std::string_view label) const {
  // Without a tab, find gives npos and the whole label is kept. A label "&Undo\tCtrl+Z" loses its
  // old key before the present one is added.
  std::string text(label.substr(0, label.find('\t')));
  const std::string key = key_text(command);
  if (!key.empty()) text += '\t' + key;
  return text;
}

std::vector<std::pair<std::string, std::string>> CKeyAssignTable::ListChangedKeys() const {
  std::vector<std::pair<std::string, std::string>> changed;
  for (int row = 0; row < kKeyRows; ++row)
    for (const int slot : {kSlotNone, kSlotShift, kSlotCtrl, kSlotShiftCtrl}) {
      const int v = current_[row][slot];
      // A cleared slot differs from its default too and is listed under the name "Undefined".
      if (v == defaults_[row][slot] || v == kKeyReserved) continue;
      const SlotFlags& f = kSlotFlags[slot];
      changed.emplace_back(FormatKeyName({KeyCodeOfRow(row), f.shift, f.ctrl, f.alt}), GetCommandName(v));
    }
  return changed;
}

void CKeyAssignTable::BuildCommandList() {
  command_capacity_ = 0;
  // The limit is one sum for all groups, so a group that adds more than it announced uses up the
  // others' room. The own commands go in first.
  for (const int c : capacities_) command_capacity_ += static_cast<size_t>(std::max(c, 0));
  commands_.clear();
  commands_.reserve(command_capacity_);
  for (int i = 0; i < kOwnCommandCount; ++i)
    AddCommand(kOwnCommands[i].group, own_command_id(i), kOwnCommands[i].name, "", kOwnCommands[i].flags);
}

void CKeyAssignTable::PrepareModuleCommands() {
  module_capacity_ = static_cast<size_t>(std::max(addin_capacity_, 0));
  module_commands_.clear();
  module_commands_.reserve(module_capacity_);
}

int CKeyAssignTable::AddCommand(int group, int id, std::string_view name, std::optional<std::string_view> description,
                                int flags) {
  // The limit equals the reserved size, so adding never moves the items and pointers to them stay
  // good.
  if (commands_.size() >= command_capacity_) return -1;
  commands_.push_back({group, id, flags, std::string(text_of(name)),
                       description ? std::optional<std::string>(text_of(*description)) : std::nullopt});
  return 0;
}

int CKeyAssignTable::AddModuleCommand(int slot, int id, std::string_view name,
                                      std::optional<std::string_view> description, int flags) {
  if (module_commands_.size() >= module_capacity_) return -1;
  module_commands_.push_back({slot, id, flags, std::string(text_of(name)),
                              description ? std::optional<std::string>(text_of(*description)) : std::nullopt});
  return 0;
}

void CKeyAssignTable::AddAddinTitle(int slot, std::string_view title) {
  addin_titles_.emplace_back(slot, std::string(title.substr(0, std::min<size_t>(title.size(), 2051))));
}

// The index counts titles in the order added and is not the add-in's slot, which goes to *slot
// when that is given.
const std::string* CKeyAssignTable::GetAddinTitle(int index, int* slot) const {
  if (index < 0 || static_cast<size_t>(index) >= addin_titles_.size()) return nullptr;
  if (slot) *slot = addin_titles_[index].first;
  return &addin_titles_[index].second;
}

// Start with position 0 and pass the same variable back; the increment steps past the item
// returned, so the next call does not find it again.
const CommandItem* CKeyAssignTable::NextCommandOfGroup(int group, size_t& position) const {
  for (; position < commands_.size(); ++position)
    if (commands_[position].group == group) return &commands_[position++];
  return nullptr;
}

const CommandItem* CKeyAssignTable::NextModuleCommand(int slot, size_t& position) const {
  for (; position < module_commands_.size(); ++position)
    if (module_commands_[position].group == slot) return &module_commands_[position++];
  return nullptr;
}

// Applies the lines on top of the current grid; keys without a line keep their commands. Numbering
// must have no gap, as the first empty line ends the reading.
void CKeyAssignTable::LoadKeys(const KeyProfile& profile) {
  for (int n = 0;; ++n) {
    const std::string line = profile.get("Key" + std::to_string(n));
    if (line.empty()) break;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const KeyCombo k = ParseKeyName(std::string_view(line).substr(0, eq));
    const int command = FindCommandByName(std::string_view(line).substr(eq + 1));
    // "Undefined" or a name no longer in the catalogue frees the slot. No question is asked, and a
    // line for a reserved or unknown key changes nothing.
    SetKey(k.code, k.shift, k.ctrl, k.alt, command ? command : kKeyFree, false);
  }
}

void CKeyAssignTable::SaveKeys(KeyProfile& profile) const {
  int n = 0;
  for (const auto& [key, name] : ListChangedKeys()) {
    // A command without a name is skipped before n advances, which keeps the numbers unbroken for
    // LoadKeys.
    if (name.empty()) continue;
    profile.set("Key" + std::to_string(n++), key + "=" + name);
  }
  // Removes what a longer earlier list left: with Key0 to Key4 stored and two lines written now,
  // Key2 to Key4 go.
  for (;; ++n) {
    const std::string name = "Key" + std::to_string(n);
    if (profile.get(name).empty()) break;
    profile.remove(name);
  }
}

// The grids stay, so keys still translate, but commands lose their names. SaveKeys has to run
// before this, or it would skip the assigned commands and remove their stored lines.
void CKeyAssignTable::Release() {
  commands_.clear();
  module_commands_.clear();
  addin_titles_.clear();
}

}  // namespace hq
