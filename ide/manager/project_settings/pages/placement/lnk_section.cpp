// The section dialog: the sections of every area and those placed at
// fixed addresses, edited on working copies that reach the record only
// through OK.
#include <algorithm>

#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_lnk_section_ids;

constexpr uint32_t kMsgNoSection = 8164, kMsgBadSection = 8145, kMsgSameSection = 8175, kMsgFirstNeedsAddress = 8176,
                   kMsgUsedElsewhere = 8177, kMsgBadAddress = 8178;
const char* const kAlignments[] = {"BYTE", "WORD", "PAGE"};

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The offset of the first character a section name may not hold there,
// or -1.
int bad_section_character(const std::string& name) {
  // Letters, '_' and '*' may stand anywhere, '@' only first and a digit only after the first
  // character. "@A1" passes, "1A" gives 0 and "A@B" gives 1.
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool ok = letter(c) || c == '_' || c == '*' || (i == 0 ? c == '@' : digit(c));
    if (!ok) return static_cast<int>(i);
  }
  return -1;
}

// An address as the list and the address field show it.
std::string shown_address(const std::string& address) {
  // Empty stays empty and is not marked invalid: it means that the row continues the group above.
  if (address.empty()) return {};
  std::string out;
  return ManFormatAddress(address, out, kManRadixHexC, 16) ? out : std::string(kManLnkInvalidArea);
}

// The address a group's first row keeps: the "0x" form; a text that is no
// address as it was read (the list shows "*****"), and for a group read
// without an address the mark that gives it back without one: either
// still starts a group of its own.
std::string group_start(const std::string& address) {
  if (address.empty()) return kManLnkInvalidArea;
  std::string out;
  return ManFormatAddress(address, out, kManRadixHexC, 16) ? out : address;
}

// Only the name and kind are compared, as "name/kind". Two sections that differ just in alignment
// or address therefore count as the same.
bool duplicates(const LnkSection& held, const LnkSection& entry) {
  return CLnkOptionWork::MatchSection(&held, entry.name + "/" + entry.kind) != 0;
}

}  // namespace

CManGuiLnkSection::CManGuiLnkSection(CManGuiLnkPlacement& o)
    : opener(o), address_mask(CManGuiLnkPlacement::AddressMask()) {}

// An area choice out of range falls back to the last entry, the one placed by address.
// OnInitDialog must have run, as it guarantees that there is at least that entry.
CManGuiLnkSection::Entry& CManGuiLnkSection::chosen() {
  const int i = area.sel >= 0 && area.sel < static_cast<int>(entries.size()) ? area.sel
                                                                           : static_cast<int>(entries.size()) - 1;
  return entries[static_cast<size_t>(i)];
}

void CManGuiLnkSection::OnInitDialog() {
  const CLnkOptionWork* r = opener.record();
  const auto on = [&](ManLnkOffer f) { return r != nullptr && r->offered[f] != 0; };
  kind_shown = on(kLnkOfferSectionKinds);
  kind.items = {ManPlacementText(kManPlaceTextNone)};
  if (kind_shown) kind.items.insert(kind.items.end(), r->section_kinds.begin(), r->section_kinds.end());
  align_shown = on(kLnkOfferAlignment);
  align.items.clear();
  if (align_shown) align.items.assign(std::begin(kAlignments), std::end(kAlignments));
  entries.clear();
  area.items.clear();
  if (r != nullptr) {
    // Entries and the items of the area list grow together, so one index serves both. Entry i also
    // stands for area i of the record, which OnOK relies on when it writes the sections back.
    for (const LnkSummaryArea& a : r->areas) {
      entries.push_back({a.name, a.sections, {}, false});
      area.items.push_back(a.name);
    }
  }
  Entry by_address{{}, {}, {}, true};
  if (r != nullptr) {
    for (const LnkSummaryGroup& g : r->groups) {
      // Groups are flattened into rows, and only the first row of each carries an address. A group
      // at 0x100 with A and B gives A with "0x100" and B with an empty address.
      for (size_t i = 0; i < g.sections.size(); ++i) {
        by_address.sections.push_back(g.sections[i]);
        by_address.addresses.push_back(i == 0 ? group_start(g.address) : std::string());
      }
    }
  }
  entries.push_back(std::move(by_address));
  area.items.push_back(ManPlacementText(kManPlaceTextByAddress));
  const int row = opener.focused;
  const bool selected = std::find(opener.selection.begin(), opener.selection.end(), row) != opener.selection.end();
  // The last entry is left out of the comparison because it is no area. Without a usable selection
  // the first entry is chosen, which is the one placed by address when there are no areas.
  area.sel = selected && row >= 0 && row < static_cast<int>(entries.size()) - 1 ? row : 0;
  name_text.clear();
  address_text.clear();
  kind.sel = 0;
  align.sel = align.items.empty() ? -1 : 0;
  selection.clear();
  caret = -1;
  entry_pending = 0;
  fill_list();
  update_buttons();
}

// Line i always describes section i, so list rows can be used directly as section indexes. A full
// line reads name/kind/alignment=address, with empty parts left out. It also sets address_enabled,
// which show_current reads, so this has to run first after a change of entry.
void CManGuiLnkSection::fill_list() {
  const Entry& e = chosen();
  lines.clear();
  for (size_t i = 0; i < e.sections.size(); ++i) {
    const LnkSection& s = e.sections[i];
    std::string line = s.name;
    if (!s.kind.empty()) line.append("/").append(s.kind);
    if (!s.alignment.empty()) line.append("/").append(s.alignment);
    if (e.by_address && i < e.addresses.size() && !e.addresses[i].empty())
      line.append("=").append(shown_address(e.addresses[i]));
    lines.push_back(std::move(line));
  }
  address_enabled = e.by_address;
}

void CManGuiLnkSection::update_buttons() {
  const int count = static_cast<int>(lines.size());
  // Looks at the raw text, so a name of blanks enables the button and is refused later by
  // check_entry.
  set_button.enabled = !name_text.empty();
  delete_button.enabled = !selection.empty();
  up_button.enabled = !selection.empty() && selection.front() != 0;
  down_button.enabled = !selection.empty() && selection.back() != count - 1;
  address_enabled = chosen().by_address;
}

void CManGuiLnkSection::show_current() {
  const Entry& e = chosen();
  if (caret < 0 || caret >= static_cast<int>(e.sections.size())) {
    name_text.clear();
    // For an area's entry the address field is disabled and its text is left as it is.
    if (address_enabled) address_text.clear();
    kind.sel = 0;
    align.sel = align.items.empty() ? -1 : 0;
    return;
  }
  const LnkSection& s = e.sections[static_cast<size_t>(caret)];
  name_text = s.name;
  // Kinds are keywords: a stored "code" is the listed "CODE".
  kind.sel = 0;
  for (size_t i = 0; i < kind.items.size(); ++i)
    if (ManEqualNoCase(kind.items[i], s.kind)) kind.sel = static_cast<int>(i);
  // An alignment that is not found shows as the first one, BYTE.
  align.sel = align.items.empty() ? -1 : std::max(0, align.find_exact(s.alignment));
  if (e.by_address) address_text = shown_address(e.addresses[static_cast<size_t>(caret)]);
}

void CManGuiLnkSection::OnAreaChosen(int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  area.sel = index;
  // The selected rows belong to the previous entry, so they are dropped before the list and fields
  // are filled for the new one.
  selection.clear();
  caret = -1;
  fill_list();
  show_current();
  update_buttons();
  entry_pending = 0;
}

void CManGuiLnkSection::OnNameChanged(const std::string& text) {
  name_text = text;
  update_buttons();
  // Marks an entry that has been typed but not set; OnOK asks about it.
  entry_pending = 1;
}

void CManGuiLnkSection::OnAddressChanged(const std::string& text) {
  address_text = text;
  update_buttons();
  // Clearing the field does not count as starting an entry.
  if (!text.empty()) entry_pending = 1;
}

void CManGuiLnkSection::OnKindChosen(int index) {
  if (index >= 0 && index < static_cast<int>(kind.items.size())) kind.sel = index;
  entry_pending = 1;
}

void CManGuiLnkSection::OnAlignChosen(int index) {
  if (index >= 0 && index < static_cast<int>(align.items.size())) align.sel = index;
  entry_pending = 1;
}

void CManGuiLnkSection::OnListSelection(std::vector<int> rows, int caret_row) {
  const int count = static_cast<int>(lines.size());
  selection = ManLnkValidRows(std::move(rows), count);
  caret = caret_row >= 0 && caret_row < count ? caret_row : -1;
  // The fields now show the chosen row, replacing whatever was typed, so the pending mark is taken
  // back below.
  show_current();
  update_buttons();
  entry_pending = 0;
}

void CManGuiLnkSection::OnEntryFocus(bool entered) { default_button = entered ? ids::kSet : 1; }

// Reads the entry fields without changing any entry. On success overwrite is the row to replace,
// or -1 to append; on a refusal the caller must ignore the outputs.
bool CManGuiLnkSection::check_entry(LnkSection& out, std::string& address, int& overwrite) {
  const std::string n = ManTrim(name_text);
  if (n.empty()) return Refuse(kMsgNoSection, ids::kName);
  if (const int bad = bad_section_character(n); bad >= 0) return Refuse(kMsgBadSection, ids::kName, bad, 1);
  address.clear();
  const std::string a = ManTrim(address_text);
  if (address_enabled && !a.empty()) {
    if (!ManFormatAddress(a, address, kManRadixHexC, 16)) return Refuse(kMsgBadAddress, ids::kAddress);
    // The series' width would keep only the last digits: a typo would
    // place the sections at some other address without a word.
    uint32_t value = 0;
    if (!ManCheckOptionValueWhole(value, a, 16) || value > address_mask) {
      ManShowAddressLimit(address_mask);
      // The address was already formatted above, so it is emptied again before the refusal.
      address.clear();
      return Refuse(0, ids::kAddress);
    }
  }
  out.name = n;
  // Item 0 of the kinds means none and is stored as an empty text. The alignments have no such
  // item, so there 0 is a real choice.
  out.kind = kind_shown && kind.sel > 0 ? kind.text() : std::string();
  out.alignment = align_shown && align.sel >= 0 ? align.text() : std::string();
  overwrite = -1;
  Entry& mine = chosen();
  for (size_t i = 0; i < mine.sections.size(); ++i) {
    if (!duplicates(mine.sections[i], out)) continue;
    // A match in the chosen entry may be overwritten if the user agrees. The first match settles
    // the row.
    if (ManMessageBox(kMsgSameSection, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return Refuse(0, ids::kName);
    overwrite = static_cast<int>(i);
    break;
  }
  // A match in another entry is refused outright. The chosen entry is recognised by its address in
  // memory, as it is a reference into the same vector.
  for (const Entry& other : entries) {
    if (&other == &mine) continue;
    for (const LnkSection& s : other.sections)
      if (duplicates(s, out)) return Refuse(kMsgUsedElsewhere, ids::kName);
  }
  return true;
}

int CManGuiLnkSection::OnSet() {
  LnkSection section;
  std::string address;
  int row = -1;
  if (!check_entry(section, address, row)) return 0;
  Entry& e = chosen();
  if (row < 0) {
    // For the entry placed by address, the sections and addresses must grow together, since both
    // are read with the same row number.
    e.sections.emplace_back();
    if (e.by_address) e.addresses.emplace_back();
    row = static_cast<int>(e.sections.size()) - 1;
  }
  e.sections[static_cast<size_t>(row)] = section;
  // An overwritten row takes the new address too; an empty one makes it part of the group above.
  if (e.by_address) e.addresses[static_cast<size_t>(row)] = address;
  fill_list();
  selection = {row};
  caret = row;
  // Reads the row back, so that the address field shows the formatted text instead of what was
  // typed.
  show_current();
  focus = ids::kName;
  select_from = 0;
  select_length = -1;
  update_buttons();
  entry_pending = 0;
  return 1;
}

void CManGuiLnkSection::OnDelete() {
  if (selection.empty()) return;
  Entry& e = chosen();
  // Erases from the bottom up so that the remaining row numbers stay valid. Removing a group's
  // first row lets its other rows continue the group above: from A=0x100, B, C=0x200, D, deleting
  // C puts D at 0x100's group.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
    e.sections.erase(e.sections.begin() + *it);
    if (e.by_address) e.addresses.erase(e.addresses.begin() + *it);
  }
  fill_list();
  const int rows = static_cast<int>(lines.size());
  if (selection.size() == 1 && rows > 0) {
    caret = std::min(selection.front(), rows - 1);
    selection = {caret};
  } else {
    selection.clear();
    caret = -1;
  }
  show_current();
  focus = ids::kName;
  entry_pending = 0;
  update_buttons();
}

void CManGuiLnkSection::OnUp() {
  if (selection.empty() || selection.front() == 0) return;
  Entry& e = chosen();
  // Ascending order keeps a block together, and the guard above makes r - 1 valid. Each address
  // travels with its section, so a row without one joins whichever group it now stands below; if
  // it reaches the top, OnOK refuses it.
  for (int& row : selection) {
    const auto r = static_cast<size_t>(row);
    std::swap(e.sections[r], e.sections[r - 1]);
    if (e.by_address) std::swap(e.addresses[r], e.addresses[r - 1]);
    if (caret == row) caret = row - 1;
    --row;
  }
  fill_list();
  update_buttons();
  // The button that cannot go further hands the focus to the other.
  if (selection.front() == 0) {
    focus = ids::kDown;
    default_button = ids::kDown;
  }
}

void CManGuiLnkSection::OnDown() {
  Entry& e = chosen();
  // For an empty entry this is -1, but the selection is then empty too and the next line returns.
  const int last = static_cast<int>(e.sections.size()) - 1;
  if (selection.empty() || selection.back() >= last) return;
  // The highest row goes first, so that no selected row is swapped with another selected one.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
    const auto r = static_cast<size_t>(*it);
    std::swap(e.sections[r], e.sections[r + 1]);
    if (e.by_address) std::swap(e.addresses[r], e.addresses[r + 1]);
    if (caret == *it) caret = *it + 1;
    ++*it;
  }
  fill_list();
  update_buttons();
  if (selection.back() == last) {
    focus = ids::kUp;
    default_button = ids::kUp;
  }
}

bool CManGuiLnkSection::OnOK() {
  // No drops the typed entry and goes on, Yes sets it first, and any other answer keeps the dialog
  // open. When OnSet refuses, it has already told the user why.
  if (entry_pending && !name_text.empty()) {
    const int answer = ManMessageBox(0, ManLoadString(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel);
    if (answer == kManAnswerYes) {
      if (!OnSet()) return false;
    } else if (answer != kManAnswerNo) {
      return false;
    }
  }
  const Entry& placed = entries.back();
  // The first row has no group above to continue, so it needs an address. The loop below depends
  // on this: it ensures that a group exists before groups.back() is used.
  if (!placed.sections.empty() && placed.addresses.front().empty()) {
    ManMessageBox(kMsgFirstNeedsAddress);
    area.sel = static_cast<int>(entries.size()) - 1;
    // The entry just switched to must be listed before show_current, which depends on
    // address_enabled.
    fill_list();
    selection = {0};
    caret = 0;
    show_current();
    focus = ids::kAddress;
    select_from = 0;
    select_length = -1;
    update_buttons();
    return false;
  }
  CLnkOptionWork* r = opener.record();
  if (r != nullptr) {
    r->groups.clear();
    // Each row with an address opens a group and the rows without one join it: A=0x100, B, C=0x200
    // gives one group with A and B and another with C. The invalid mark opens a group with an
    // empty address.
    for (size_t i = 0; i < placed.sections.size(); ++i) {
      const std::string& a = placed.addresses[i];
      if (!a.empty()) r->groups.push_back({a == kManLnkInvalidArea ? std::string() : a, {}});
      r->groups.back().sections.push_back(placed.sections[i]);
    }
    // Stops short of the last entry, which is no area, and matches entries to areas by position.
    // The opener marks the change once the dialog has closed.
    for (size_t i = 0; i + 1 < entries.size() && i < r->areas.size(); ++i) r->areas[i].sections = entries[i].sections;
  }
  return true;
}
