/*
 * Edits the user macros of one family in the sheet's blocks, taking the family from the target
 * page when this page becomes active. The name and value fields drive the page: validate looks the
 * name up among the predefined macros and in the family's list, and from that decides whether Add
 * is off, adds or replaces. List changes are made on a copy that store_list puts back, and
 * validate has to run after that because it reads the stored list. Only OnApply writes to the
 * option store.
 */
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/list_moves.h"
#include "checker/cverify/model/check_options/list_rules.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace cverify::chkopt {

namespace {

using K = ui::ControlKind;
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, -1, "User macros:", 8, 8, 180, 10},
    {K::kCustom, ids::kMacroList, nullptr, 8, 20, 180, 110},
    {K::kButton, ids::kMacroUp, "&Up", 194, 20, 48, 14},
    {K::kButton, ids::kMacroDown, "Do&wn", 194, 38, 48, 14},
    {K::kButton, ids::kMacroDelete, "&Delete", 194, 56, 48, 14},
    {K::kLabel, -1, "&Name:", 8, 138, 60, 10},
    {K::kEdit, ids::kMacroName, nullptr, 8, 150, 110, 14},
    {K::kLabel, -1, "&Value:", 124, 138, 60, 10},
    {K::kEdit, ids::kMacroValue, nullptr, 124, 150, 64, 14},
    {K::kButton, ids::kMacroAdd, "&Add", 194, 150, 48, 14},
    {K::kLabel, -1, "Predefined macros:", 8, 172, 180, 10},
    {K::kCustom, ids::kPredefinedList, nullptr, 8, 184, 234, 40},
};
constexpr ui::DialogSpec kSpec = {ids::kMacroPage, 0, "Macros", "Sans Serif", 9, 310, 232, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

}  // namespace

std::span<const ui::ControlSpec> macro_page_controls() { return kControls; }

COptionPage3::COptionPage3(COptionSheet& sheet) : OptionPage(kSpec, sheet) {}
const ui::DialogSpec& COptionPage3::spec() { return kSpec; }

// Refers straight into the sheet's block, so the result follows family_ and changes with
// store_list; the editing methods copy it first.
const std::vector<std::string>& COptionPage3::macros() const { return sheet_.block(family_).macros; }

std::vector<std::string> COptionPage3::predefined_of(int family, int chip_index) const {
  if (family < 0 || family >= kFamilies) return {};
  std::vector<std::string> out;
  const CheckFileRow& row = kCheckFileRows[static_cast<size_t>(family)];
  for (const char* m : row.predefined)
    if (m != nullptr) out.emplace_back(m);
  if (!row.chips.empty()) {
    // An index past this family's chips falls back to the first one. validate needs this, as it
    // applies the target page's chip index to every family.
    const bool in = chip_index >= 0 && chip_index < static_cast<int>(row.chips.size());
    out.emplace_back(in ? row.chips[static_cast<size_t>(chip_index)].macro : row.chips.front().macro);
  }
  if (row.default_cpu_macro != nullptr) out.push_back("__CPU_" + sheet_.block(family).cpu + "__");
  return out;
}

bool COptionPage3::OnSetActive() {
  first_visit();
  const int f = sheet_.page1.target();
  predefined_.clear();
  if (f >= 0 && f < kFamilies) {
    // family_ changes only for a valid target; otherwise the page keeps its earlier family and
    // shows no predefined macros.
    family_ = f;
    predefined_ = predefined_of(f, sheet_.page1.chip_index());
  }
  name_.clear();
  value_.clear();
  selection_ = -1;
  if (!macros().empty()) select(0);
  validate();
  return true;
}

void COptionPage3::select(int index) {
  selection_ = index;
  const MacroEntry s = split_macro(macros()[static_cast<size_t>(index)]);
  name_ = s.name;
  value_ = s.value;
}

// A name predefined for one family is refused for all of them. The search ends at the first hit,
// so one call shows at most one warning.
void COptionPage3::validate() {
  bool predefined = false;
  if (!name_.empty())
    for (int f = 0; f < kFamilies && !predefined; ++f)
      for (const std::string& m : predefined_of(f, sheet_.page1.chip_index()))
        if (m == name_) {
          predefined = true;
          ui::message_box(ui::format_text(ids::kPredefinedMacro, name_), ui::Icon::kWarning);
          break;
        }
  replace_ = false;
  replace_index_ = -1;
  if (name_.empty()) {
    value_.clear();
    can_add_ = false;
    return;
  }
  const MacroMatch m = find_macro(macros(), name_, value_);
  if (m.index >= 0) {
    replace_ = true;
    // The selection follows the typed name, so Up, Down and Delete act on the entry that Add would
    // replace.
    replace_index_ = selection_ = m.index;
  }
  // With "A=1" in the list, A and 1 turn Add off, A and 2 offer a replacement, and B adds a new
  // entry, provided the name is not predefined.
  can_add_ = replace_ ? !m.identical && !predefined : !predefined;
}

bool COptionPage3::enabled(int id) const {
  const int n = static_cast<int>(macros().size());
  switch (id) {
    case ids::kMacroAdd: return can_add_;
    case ids::kMacroDelete: return list_button_enabled(ListButton::kDelete, selection_, n);
    case ids::kMacroUp: return list_button_enabled(ListButton::kUp, selection_, n);
    case ids::kMacroDown: return list_button_enabled(ListButton::kDown, selection_, n);
    default: return true;
  }
}

void COptionPage3::OnTextChange(const std::string& name, const std::string& value) {
  name_ = name;
  value_ = value;
  validate();
}

void COptionPage3::OnSelChange(int index) {
  if (index >= 0 && index < static_cast<int>(macros().size())) select(index);
  validate();
}

void COptionPage3::store_list(std::vector<std::string> list) { sheet_.block(family_).macros = std::move(list); }

void COptionPage3::OnAddReplace() {
  if (!can_add_) return;
  const std::string entry = value_.empty() ? name_ : name_ + "=" + value_;
  std::vector<std::string> list = macros();
  if (replace_ && replace_index_ >= 0 && replace_index_ < static_cast<int>(list.size())) {
    list[static_cast<size_t>(replace_index_)] = entry;
    selection_ = replace_index_;
  } else {
    list.push_back(entry);
    selection_ = static_cast<int>(list.size()) - 1;
  }
  store_list(std::move(list));
  // With A and 2 typed over "A=1", the stored "A=2" now matches both fields and validate turns Add
  // off.
  validate();
  set_modified(true);
}

// The move changes selection_ together with the copied list. When it returns false, neither the
// block nor the modified mark is touched.
void COptionPage3::edit(bool (*move)(std::vector<std::string>&, int&, int), int by) {
  std::vector<std::string> list = macros();
  if (!move(list, selection_, by)) return;
  store_list(std::move(list));
  validate();
  set_modified(true);
}

void COptionPage3::OnDelete() {
  // The lambda gives remove_selected the third parameter that edit's pointer type asks for. The
  // name and value fields do not move to the newly selected entry.
  edit([](std::vector<std::string>& l, int& sel, int) { return remove_selected(l, sel); }, 0);
}
void COptionPage3::OnMoveUp() { edit(move_selected, -1); }
void COptionPage3::OnMoveDown() { edit(move_selected, 1); }

bool COptionPage3::OnApply() {
  KeySession session(sheet_.host().options());
  // Every family is written, since edits made before the target was changed are held only in the
  // blocks.
  for (int f = 0; f < kFamilies; ++f)
    write_list(session.keys(), common_section(f), "MacCnt", "User_Mac", sheet_.block(f).macros);
  const bool ok = session.commit();
  // A failed commit leaves the page marked as modified.
  if (ok) set_modified(false);
  return ok;
}

}  // namespace cverify::chkopt
