/*
 * Holds the editing rules of the preprocessor sheet and the thin page and sheet classes that drive
 * them. Each page copies its list out of the record when it is first shown, the buttons change
 * only that copy, and apply writes back the copies that were taken. A selection is an index into
 * its list or -1, and the button states are worked out from it afresh on each request. Pages,
 * sheet and model hold references, so the record must outlive the model and the model the sheet.
 */
#include "analyzer/cinspect/options/prepro_sheet.h"

#include <algorithm>
#include <tuple>

#include "analyzer/cinspect/options/comp_opt_dialog.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

// Splits at the first '=', so A=B=C gives A and B=C. Both A and A= give an empty value;
// update_macro has to look for the '=' itself to tell them apart.
std::pair<std::string, std::string> split_macro(const std::string& entry) {
  const size_t eq = entry.find('=');
  if (eq == std::string::npos) return {entry, std::string()};
  return {entry.substr(0, eq), entry.substr(eq + 1)};
}

// Swaps the selected entry with the one by places away, and the selection follows it. A step past
// either end changes nothing.
template <class T>
void move_entry(std::vector<T>& list, int& selection, int by) {
  const int to = selection + by;
  if (selection < 0 || selection >= static_cast<int>(list.size()) || to < 0 || to >= static_cast<int>(list.size()))
    return;
  std::swap(list[static_cast<size_t>(selection)], list[static_cast<size_t>(to)]);
  selection = to;
}

// Removing the first entry leaves no selection even when others remain, so a second press of
// Remove then does nothing.
template <class T>
void remove_entry(std::vector<T>& list, int& selection) {
  if (selection < 0 || selection >= static_cast<int>(list.size())) return;
  list.erase(list.begin() + selection);
  selection = selection - 1;  // the entry above; none after the first
}

// Of three entries, the first can go down but not up and the last up but not down. Add, replace
// and the notice are left to the caller.
ListButtons selection_buttons(int selection, size_t count) {
  ListButtons b;
  if (selection >= 0 && static_cast<size_t>(selection) < count) {
    b.remove = true;
    b.up = selection > 0;
    b.down = static_cast<size_t>(selection) + 1 < count;
  }
  return b;
}

}  // namespace

std::string normal_folder(std::string_view folder) {
  std::string f(folder);
  std::replace(f.begin(), f.end(), '\\', '/');
  return without_final_separator(f);
}

PreproSheetModel::PreproSheetModel(CCompOptSettings& record, int family, int opener)
    : prepro_flag(record.PreproFlag), record_(record), family_(family), opener_(opener) {}

// Showing the page again must not read the record again, or the edits made since would be lost.
void PreproSheetModel::show_folder_page() {
  if (folder_page_shown_) return;
  folder_page_shown_ = true;
  folders = record_.IncludeList;
  folder_selection = folders.empty() ? -1 : 0;
  if (!folders.empty()) folder_text = folders.front();
}

// Judges the typed text alone and never asks the disk. The standard folder is tested first, so its
// notice wins over the others.
ListButtons PreproSheetModel::folder_buttons() const {
  ListButtons b = selection_buttons(folder_selection, folders.size());
  const std::string f = normal_folder(folder_text);
  if (f.empty()) return b;
  if (f == normal_folder(standard_folder)) {
    b.notice = 3319;
    return b;
  }
  // Both sides are normalized, so typing /inc/ finds a listed /inc.
  const bool listed = std::any_of(folders.begin(), folders.end(),
                                  [&f](const std::string& e) { return normal_folder(e) == f; });
  const bool refused = f.find_first_of("*?\"<>|") != std::string::npos || f.find("//") != std::string::npos;
  if (refused) b.notice = 3364;
  // A folder that is merely listed already, or relative, turns Add off without a notice.
  b.add = !listed && !refused && f.front() == '/';
  return b;
}

// An index outside the list clears the selection but leaves the typed text alone.
void PreproSheetModel::select_folder(int index) {
  folder_selection = index >= 0 && index < static_cast<int>(folders.size()) ? index : -1;
  if (folder_selection >= 0) folder_text = folders[static_cast<size_t>(folder_selection)];
}

int PreproSheetModel::add_folder() {
  // The rule is tested again, so a call with Add disabled changes nothing. It also returns 0,
  // which therefore does not prove that an entry was added.
  if (!folder_buttons().add) return 0;
  const std::string f = normal_folder(folder_text);
  bool is_folder = false;
  if (!PathExists(f, &is_folder) || !is_folder) return 3570;
  folders.push_back(f);
  folder_selection = static_cast<int>(folders.size()) - 1;
  folder_text = f;
  return 0;
}

void PreproSheetModel::remove_folder() { remove_entry(folders, folder_selection); }
void PreproSheetModel::move_folder(int by) { move_entry(folders, folder_selection, by); }

void PreproSheetModel::show_macro_page() {
  if (macro_page_shown_) return;
  macro_page_shown_ = true;
  macros = record_.MacroList;
  macro_selection = macros.empty() ? -1 : 0;
  if (!macros.empty()) std::tie(macro_name, macro_value) = split_macro(macros.front());
}

// Besides reporting the states this moves the selection to the entry with the typed name, and
// add_or_replace_macro relies on that to know which entry to overwrite.
ListButtons PreproSheetModel::update_macro() {
  // The element type is const char* but macro_name is a std::string, so the comparison is by
  // content and case-sensitive.
  const bool reserved = std::find(kReservedMacros.begin(), kReservedMacros.end(), macro_name) != kReservedMacros.end();
  bool identical = false, replace = false;
  if (!macro_name.empty()) {
    for (size_t i = 0; i < macros.size(); ++i) {
      const auto [name, value] = split_macro(macros[i]);
      if (name != macro_name) continue;
      replace = true;
      macro_selection = static_cast<int>(i);
      const bool has_value = macros[i].find('=') != std::string::npos;
      // A listed A equals an empty typed value, so there is nothing to replace. A listed A= does
      // not, and replacing it with an empty value turns it into A.
      identical = has_value ? (!macro_value.empty() && macro_value == value) : macro_value.empty();
      break;
    }
  }
  ListButtons b = selection_buttons(macro_selection, macros.size());
  b.replace = replace;
  // A reserved name cannot be added or replaced, but one already in the list can still be moved or
  // removed.
  b.add = !macro_name.empty() && !reserved && !(replace && identical);
  if (reserved) b.notice = 3320;
  return b;
}

void PreproSheetModel::select_macro(int index) {
  macro_selection = index >= 0 && index < static_cast<int>(macros.size()) ? index : -1;
  if (macro_selection >= 0) std::tie(macro_name, macro_value) = split_macro(macros[static_cast<size_t>(macro_selection)]);
}

// When b.replace is set, update_macro has just selected the matching entry, so the index is valid.
// An empty value stores the name without '='.
void PreproSheetModel::add_or_replace_macro() {
  const ListButtons b = update_macro();
  if (!b.add) return;
  const std::string entry = macro_value.empty() ? macro_name : macro_name + "=" + macro_value;
  if (b.replace) {
    macros[static_cast<size_t>(macro_selection)] = entry;
  } else {
    macros.push_back(entry);
    macro_selection = static_cast<int>(macros.size()) - 1;
  }
}

void PreproSheetModel::remove_macro() { remove_entry(macros, macro_selection); }
void PreproSheetModel::move_macro(int by) { move_entry(macros, macro_selection, by); }

std::string PreproSheetModel::predefined_text() const {
  std::string t;
  for (const std::string& m : record_.PredefinedMacros) {
    if (!t.empty()) t += "\r\n";
    t += m;
  }
  return t;
}

// The copy of a page never shown is still empty, and writing it would wipe the record's list.
// comment_in is not stored here; the opener takes it from the model.
void PreproSheetModel::apply() {
  if (folder_page_shown_) record_.IncludeList = folders;
  if (macro_page_shown_) record_.MacroList = macros;
  record_.PreproFlag = prepro_flag;
}

int PreproSheetModel::help_keyword(int page) const {
  if (opener_ == kCompOptOpener) return page == 0 ? 3730 : 3731;
  return page == 0 ? 3694 : 3695;
}

namespace {
using K = ui::ControlKind;
using namespace prepro_ids;
constexpr ui::ControlSpec kFolderPage[] = {
    {K::kLabel, -1, "Include &folders, in search order:", 6, 6, 200, 10},
    {K::kCustom, kFolderList, nullptr, 6, 18, 200, 84},
    {K::kButton, kFolderUp, "&Up", 212, 18, 50, 14},
    {K::kButton, kFolderDown, "Do&wn", 212, 36, 50, 14},
    {K::kButton, kFolderRemove, "&Remove", 212, 54, 50, 14},
    {K::kLabel, -1, "F&older:", 6, 110, 40, 10},
    {K::kEdit, kFolderEdit, nullptr, 6, 122, 200, 13},
    {K::kButton, kFolderBrowse, "&Browse...", 212, 122, 50, 14},
    {K::kButton, kFolderAdd, "&Add", 212, 140, 50, 14},
    {K::kLabel, -1, "Standard include folder:", 6, 144, 200, 10},
    {K::kEdit, kStandardFolder, nullptr, 6, 156, 256, 13, ui::kReadOnly},
    {K::kLabel, 1311, nullptr, 6, 174, 256, 18},
};
constexpr ui::DialogSpec kFolderTemplate = {642, 0, "Include Folders", "Sans Serif", 9, 268, 196, kFolderPage};
const ui::TemplateRegistration kFolderTemplateRegistered{kFolderTemplate};
constexpr ui::ControlSpec kMacroPage[] = {
    {K::kLabel, -1, "Predefined macros:", 6, 6, 200, 10},
    {K::kEdit, kPredefined, nullptr, 6, 18, 256, 34, ui::kMultiLine | ui::kReadOnly},
    {K::kLabel, -1, "&Macros:", 6, 58, 200, 10},
    {K::kCustom, kMacroList, nullptr, 6, 70, 200, 66},
    {K::kButton, kMacroUp, "&Up", 212, 70, 50, 14},
    {K::kButton, kMacroDown, "Do&wn", 212, 88, 50, 14},
    {K::kButton, kMacroRemove, "&Remove", 212, 106, 50, 14},
    {K::kLabel, -1, "&Name:", 6, 144, 40, 10},
    {K::kEdit, kMacroName, nullptr, 48, 142, 158, 13},
    {K::kLabel, -1, "&Value:", 6, 160, 40, 10},
    {K::kEdit, kMacroValue, nullptr, 48, 158, 158, 13},
    {K::kButton, kMacroAdd, "&Add", 212, 142, 50, 14},
    {K::kLabel, 1311, nullptr, 6, 176, 256, 18},
};
constexpr ui::DialogSpec kMacroTemplate = {643, 0, "Macros", "Sans Serif", 9, 268, 196, kMacroPage};
const ui::TemplateRegistration kMacroTemplateRegistered{kMacroTemplate};
}  // namespace

CCompOptPreproPage1::CCompOptPreproPage1(PreproSheetModel& m) : PropertyPage(kFolderTemplate), model(m) {}
bool CCompOptPreproPage1::OnInitDialog() {
  model.show_folder_page();
  return true;
}
CCompOptPreproPage2::CCompOptPreproPage2(PreproSheetModel& m) : PropertyPage(kMacroTemplate), model(m) {}
bool CCompOptPreproPage2::OnInitDialog() {
  model.show_macro_page();
  return true;
}

// The order of the AddPage calls fixes the page numbers: help_keyword expects the folders at 0 and
// the macros at 1.
CCompOptPreproSheet::CCompOptPreproSheet(PreproSheetModel& m, std::string caption)
    : PropertySheet(0, std::move(caption)), model(m), page1(m), page2(m) {
  set_id(kPreproFlagCheck);
  AddPage(page1);
  AddPage(page2);
}

// The record changes only on OK, so the sheet offers no Apply button.
bool CCompOptPreproSheet::OnInitDialog() {
  if (ui::SheetButton* apply = button(ui::kSheetApplyId)) apply->shown = false;
  return true;
}

// The base class decides first; the record is written only when it really accepts the OK.
ui::PropertySheet::Result CCompOptPreproSheet::PressOk() {
  const Result r = PropertySheet::PressOk();
  if (r == Result::kOk) model.apply();
  return r;
}

ui::PropertySheet::Result CCompOptPreproSheet::PressOther(int id) {
  if (id == ui::kSheetHelpId) help_on_keyword(model.help_keyword(GetActiveIndex()));
  return Result::kStay;
}

}  // namespace cinspect
