/*
 * Edits a family's include folders, macros and two comment switches on a sheet of two pages. Each
 * page copies its list from the owner in OnInitDialog, works on the copy and writes it back in
 * OnApply, so the owner's list stays unchanged until then. After an edit or a selection a page
 * runs validate(), whose result decides whether Add is enabled and whether the add handler acts.
 * Both pages fix their family at construction from the owner's m_nTarget. The sheet holds the
 * switches itself and returns them when take_switches is called.
 */
#include "checker/cverify/model/compile_options/dialog_prepro.h"

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/list_moves.h"
#include "checker/cverify/model/check_options/list_rules.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"

namespace cverify::compopt {

namespace {

namespace cids = chkopt::ids;
using chkopt::ListButton;
using chkopt::list_button_enabled;

// The check-option sheet's list pages, under the numbers of this sheet.
const ui::DialogSpec kIncludeSpec = {ids::kIncludePage, 0, "Include Folders", "Sans Serif", 9, 310, 232,
                                     chkopt::folder_page_controls()};
// Registration happens during static initialisation, which follows the order of definition within
// a file, so it must stand below the spec it takes.
const ui::TemplateRegistration kIncludeSpecRegistered{kIncludeSpec};
const ui::DialogSpec kMacroSpec = {ids::kMacroPage, 0, "Macros", "Sans Serif", 9, 310, 232,
                                   chkopt::macro_page_controls()};
const ui::TemplateRegistration kMacroSpecRegistered{kMacroSpec};

// chip_index is a position in the list from chip_items, so reordering kChips513 or kChips318 would
// change the macro chosen here. For 513, index 4 gives __CPU_16LX__, while 0 or any index not
// named gives __CPU_16L__.
const char* core_macro(int family, int chip_index) {
  if (family == k513)
    return chip_index == 3 ? "__CPU_16F__" : chip_index == 4 ? "__CPU_16LX__" : chip_index == 5 ? "__CPU_16FX__" : "__CPU_16L__";
  return chip_index == 1 ? "__CPU_8FX__" : "__CPU_8L__";
}

using chkopt::find_macro;
using chkopt::is_folder;
using chkopt::split_macro;
using chkopt::without_slash;

}  // namespace

// For 513 with CPU KQ51304 and chip index 3 the result is __COMPILER_QCC513__, __CPU_16F__ and
// __CPU_KQ51304__.
std::vector<std::string> predefined_macros(int family, const std::string& cpu, int chip_index) {
  switch (family) {
    case k742: return {"__COMPILER_QCC742__", "__CPU_QT__", "__CPU_" + cpu + "__"};
    case k513: return {"__COMPILER_QCC513__", core_macro(k513, chip_index), "__CPU_" + cpu + "__"};
    case k318: return {"__COMPILER_QCC318__", core_macro(k318, chip_index), "__CPU_" + cpu + "__"};
    // ANSI32 has the 742 compiler macro alone, with no core or CPU name.
    default: return {"__COMPILER_QCC742__"};
  }
}

CCompOptPreproPage1::CCompOptPreproPage1(CCompOptDlg& owner, std::string install_folder)
    : ui::PropertyPage(kIncludeSpec), owner_(owner), family_(owner.m_nTarget), install_(std::move(install_folder)) {}

bool CCompOptPreproPage1::OnInitDialog() {
  if (family_ < 0 || family_ >= kFamilies) return true;
  list_ = owner_.includes(family_);
  standard_ = compiler_include(owner_.store().comp_ins_dir(family_), kFamilyInfo[static_cast<size_t>(family_)].include_folder);
  // -1 stands for no selection; a list with entries starts on its first, which also fills the
  // edit.
  selection_ = list_.empty() ? -1 : 0;
  if (selection_ == 0) folder_ = list_.front();
  validate();
  return true;
}

void CCompOptPreproPage1::validate() {
  const char* suffix = kFamilyInfo[static_cast<size_t>(family_)].include_folder;
  // Two standard folders are passed besides the user's list: the one under the family's compiler
  // folder and, when an install folder is known, the one under that.
  can_add_ = chkopt::folder_addable(
      folder_, {standard_, install_.empty() ? std::string() : compiler_include(install_, suffix)}, list_);
}

bool CCompOptPreproPage1::enabled(int id) const {
  const int n = static_cast<int>(list_.size());
  switch (id) {
    case cids::kFolderAdd: return can_add_;
    case cids::kFolderDelete: return list_button_enabled(ListButton::kDelete, selection_, n);
    case cids::kFolderUp: return list_button_enabled(ListButton::kUp, selection_, n);
    case cids::kFolderDown: return list_button_enabled(ListButton::kDown, selection_, n);
    default: return true;
  }
}

void CCompOptPreproPage1::OnFolderChange(const std::string& text) {
  folder_ = text;
  validate();
}

void CCompOptPreproPage1::OnSelChange(int index) {
  // An index outside the list keeps the old selection and text.
  if (index >= 0 && index < static_cast<int>(list_.size())) {
    selection_ = index;
    folder_ = list_[static_cast<size_t>(index)];
  }
  validate();
}

void CCompOptPreproPage1::OnAdd() {
  if (!can_add_) return;
  // The result of without_slash is what gets tested and stored, while the message shows the folder
  // as it was entered. A folder that does not exist leaves the list as it was.
  const std::string text = without_slash(folder_);
  if (!is_folder(text)) {
    ui::message_box(ui::format_text(cids::kNoSuchFolder, folder_), ui::Icon::kWarning);
    return;
  }
  list_.push_back(text);
  selection_ = static_cast<int>(list_.size()) - 1;
  // The edit takes the stored spelling, so validate() judges the same text that now stands in the
  // list.
  folder_ = text;
  validate();
}

void CCompOptPreproPage1::OnBrowse() {
  // Browse does nothing until a chooser is set, and a chooser that returns no value leaves the
  // edit alone.
  if (!choose_folder) return;
  if (const std::optional<std::string> dir = choose_folder(folder_)) OnFolderChange(*dir);
}

void CCompOptPreproPage1::OnDelete() {
  // folder_ is not touched, so the edit keeps its text and validate() judges it against the
  // shortened list.
  chkopt::remove_selected(list_, selection_);
  validate();
}
void CCompOptPreproPage1::OnMoveUp() {
  chkopt::move_selected(list_, selection_, -1);
  validate();
}
void CCompOptPreproPage1::OnMoveDown() {
  chkopt::move_selected(list_, selection_, 1);
  validate();
}

bool CCompOptPreproPage1::OnApply() {
  if (family_ >= 0 && family_ < kFamilies) owner_.includes(family_) = list_;
  return true;
}

CCompOptPreproPage2::CCompOptPreproPage2(CCompOptDlg& owner)
    : ui::PropertyPage(kMacroSpec), owner_(owner), family_(owner.m_nTarget) {}

bool CCompOptPreproPage2::OnInitDialog() {
  if (family_ < 0 || family_ >= kFamilies) return true;
  list_ = owner_.macros(family_);
  selection_ = list_.empty() ? -1 : 0;
  split_selected();
  // Taken from the owner's members rather than the record, so a CPU or chip not yet stored counts
  // already.
  predefined_ = predefined_macros(family_, owner_.m_strCpuType, owner_.m_nChip);
  validate();
  return true;
}

void CCompOptPreproPage2::split_selected() {
  // Without a valid selection the name and value stay as they are.
  if (selection_ >= 0 && selection_ < static_cast<int>(list_.size())) {
    const chkopt::MacroEntry e = split_macro(list_[static_cast<size_t>(selection_)]);
    name_ = e.name;
    value_ = e.value;
  }
}

void CCompOptPreproPage2::validate() {
  // A user macro may take no name the compiler of any family defines; the
  // chip position is the one the dialog shows.
  bool predefined = false;
  // Runs over 742, 513 and 318. ANSI32 can be left out because its one macro is also in the 742
  // list. The loop ends at the first match, so a name that several families define is reported
  // once per call.
  for (int f = k742; f <= k318 && !predefined; ++f)
    for (const std::string& m : predefined_macros(f, owner_.cpu_type_of(f), owner_.m_nChip))
      if (m == name_) {
        ui::message_box(ui::format_text(cids::kPredefinedMacro, name_), ui::Icon::kWarning);
        predefined = true;
        break;
      }
  // Cleared on each run, so a match found for an earlier name cannot direct the next Add to the
  // wrong entry.
  replace_ = false;
  replace_index_ = -1;
  bool identical = false;
  // A value without a name cannot be added, so it is dropped.
  if (name_.empty()) {
    value_.clear();
  } else if (const chkopt::MacroMatch m = find_macro(list_, name_, value_); m.index >= 0) {
    // A name already in the list turns Add into a replace and moves the selection to that entry.
    replace_ = true;
    replace_index_ = selection_ = m.index;
    identical = m.identical;
  }
  // With "DEBUG=1" listed, DEBUG with value 2 may be added as a replacement, but an entry that
  // find_macro reports as identical may not.
  can_add_ = !name_.empty() && !predefined && !(replace_ && identical);
}

bool CCompOptPreproPage2::enabled(int id) const {
  const int n = static_cast<int>(list_.size());
  switch (id) {
    case cids::kMacroAdd: return can_add_;
    case cids::kMacroDelete: return list_button_enabled(ListButton::kDelete, selection_, n);
    case cids::kMacroUp: return list_button_enabled(ListButton::kUp, selection_, n);
    case cids::kMacroDown: return list_button_enabled(ListButton::kDown, selection_, n);
    default: return true;
  }
}

void CCompOptPreproPage2::OnTextChange(const std::string& name, const std::string& value) {
  name_ = name;
  value_ = value;
  validate();
}

void CCompOptPreproPage2::OnSelChange(int index) {
  if (index >= 0 && index < static_cast<int>(list_.size())) {
    selection_ = index;
    split_selected();
  }
  validate();
}

void CCompOptPreproPage2::OnAddReplace() {
  if (!can_add_) return;
  // An empty value stores the bare name: DEBUG alone gives "DEBUG", DEBUG with 1 gives "DEBUG=1".
  const std::string entry = value_.empty() ? name_ : name_ + "=" + value_;
  if (replace_ && replace_index_ >= 0) {
    // Replacing keeps the entry's place in the list. The index is from the last validate(), so
    // each change to the list has to be followed by one.
    list_[static_cast<size_t>(replace_index_)] = entry;
    selection_ = replace_index_;
  } else {
    list_.push_back(entry);
    selection_ = static_cast<int>(list_.size()) - 1;
  }
  validate();
}

void CCompOptPreproPage2::OnDelete() {
  chkopt::remove_selected(list_, selection_);
  validate();
}
void CCompOptPreproPage2::OnMoveUp() {
  // After the move replace_index_ may point at the neighbour; validate() looks the name up again.
  chkopt::move_selected(list_, selection_, -1);
  validate();
}
void CCompOptPreproPage2::OnMoveDown() {
  chkopt::move_selected(list_, selection_, 1);
  validate();
}

bool CCompOptPreproPage2::OnApply() {
  if (family_ >= 0 && family_ < kFamilies) owner_.macros(family_) = list_;
  return true;
}

CCompOptPreproSheet::CCompOptPreproSheet(CCompOptDlg& owner, std::string install_folder)
    : ui::PropertySheet(0, std::string(ui::text(ids::kPreproCaption)) + owner.m_strCompilerSuffix),
      page1(owner, std::move(install_folder)),
      page2(owner),
      owner_(owner) {
  set_id(ids::kPreproSheet);
  // The order fixes the indexes: 0 is the folder page and 1 the macro page, which PressOther and
  // the stored IndexPrepro both rely on.
  AddPage(page1);
  AddPage(page2);
  // Help sits where Apply would: the sheet acts only on OK.
  ui::SheetButton* apply = button(ui::kSheetApplyId);
  ui::SheetButton* help = button(ui::kSheetHelpId);
  // If either button is missing, the layout stays as it is.
  if (apply && help) {
    help->rect = apply->rect;
    apply->shown = false;
  }
  // Comes after AddPage because the stored index refers to the pages added above.
  SetActivePage(owner.host().options().profile().get_int("StartUp", "IndexPrepro", 0));
  if (owner.m_nTarget >= 0 && owner.m_nTarget < kFamilies) {
    cpp_comment = owner.cpp_comment(owner.m_nTarget);
    comment_in = owner.comment_in(owner.m_nTarget);
  }
}

ui::PropertySheet::Result CCompOptPreproSheet::PressOther(int id) {
  const int page = GetActiveIndex();
  if (id == ui::kSheetHelpId && (page == 0 || page == 1)) {
    ui::HelpRequest r;
    r.kind = ui::HelpRequest::Kind::kContext;
    r.file = ui::help_file() + ">SUBW2";
    // The context is 0x20000 plus the page's number: the folder page gives 131072 + 814 = 131886.
    // kMainHelp, 131879, relates to the main dialog's 807 in the same way.
    r.context = 0x20000u + static_cast<unsigned>(page == 0 ? ids::kIncludePage : ids::kMacroPage);
    ui::request_help(r);
  }
  // No button handled here closes the sheet.
  return Result::kStay;
}

void CCompOptPreproSheet::OnDestroy() {
  const int page = GetActiveIndex();
  // With no active page the index is negative and the value stored earlier is kept for the next
  // sheet.
  if (page >= 0) owner_.host().options().profile().write_int("StartUp", "IndexPrepro", page);
}

void CCompOptPreproSheet::take_switches() {
  // The target is read again here, while the pages keep the family they started with. It must not
  // change while the sheet is open, or the switches and the lists would go to different families.
  if (owner_.m_nTarget < 0 || owner_.m_nTarget >= kFamilies) return;
  owner_.cpp_comment(owner_.m_nTarget) = cpp_comment;
  owner_.comment_in(owner_.m_nTarget) = comment_in;
}

}  // namespace cverify::compopt
