/*
 * Lets the user edit the ordered include folders of the family chosen on the target page. The list
 * itself lives in the sheet's block for that family; the page holds just the selection, the edit
 * text and whether that text may be added. Each edit copies the list, changes the copy, puts it
 * back into the block and runs validate() again. Nothing reaches the store until OnApply.
 */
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
    {K::kLabel, -1, "User include folders, searched in this order:", 8, 8, 294, 10},
    {K::kCustom, ids::kFolderList, nullptr, 8, 20, 240, 110},
    {K::kButton, ids::kFolderUp, "&Up", 254, 20, 48, 14},
    {K::kButton, ids::kFolderDown, "Do&wn", 254, 38, 48, 14},
    {K::kButton, ids::kFolderDelete, "&Delete", 254, 56, 48, 14},
    {K::kLabel, -1, "&Folder:", 8, 138, 60, 10},
    {K::kEdit, ids::kFolderEdit, nullptr, 8, 150, 240, 14},
    {K::kButton, ids::kFolderBrowse, "&Browse...", 254, 150, 48, 14},
    {K::kButton, ids::kFolderAdd, "&Add", 254, 168, 48, 14},
    {K::kLabel, -1, "Standard include folder, searched after them:", 8, 190, 294, 10},
    {K::kLabel, ids::kStandardFolder, "", 8, 202, 294, 20},
};
constexpr ui::DialogSpec kSpec = {ids::kIncludePage, 0, "Include Folders", "Sans Serif", 9, 310, 232, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

}  // namespace

std::span<const ui::ControlSpec> folder_page_controls() { return kControls; }

COptionPage2::COptionPage2(COptionSheet& sheet) : OptionPage(kSpec, sheet) {}
const ui::DialogSpec& COptionPage2::spec() { return kSpec; }

const std::vector<std::string>& COptionPage2::folders() const { return sheet_.block(family_).includes; }

bool COptionPage2::OnSetActive() {
  first_visit();
  const int f = sheet_.page1.target();
  // A target outside 0 to 3 leaves the family and standard folder of the last visit in place, so
  // family_ stays a valid index. The selection and text start afresh on either path.
  if (f >= 0 && f < kFamilies) {
    family_ = f;
    standard_ = standard_include(install_folder(sheet_.host()), f);
  }
  folder_.clear();
  selection_ = folders().empty() ? -1 : 0;
  if (selection_ == 0) folder_ = folders().front();
  validate();
  return true;
}

void COptionPage2::validate() {
  // The compiler may have an install folder of its own besides the checker's. Its standard include
  // folder is then handed to folder_addable next to standard_, and an empty string takes its place
  // when CompInsDir is not set.
  const std::string comp = sheet_.host().options().profile().get_string(kCompOptSections[static_cast<size_t>(family_)],
                                                                        "CompInsDir", "");
  can_add_ = folder_addable(folder_, {standard_, comp.empty() ? std::string() : standard_include(comp, family_)},
                            folders());
}

bool COptionPage2::enabled(int id) const {
  const int n = static_cast<int>(folders().size());
  switch (id) {
    case ids::kFolderAdd: return can_add_;
    case ids::kFolderDelete: return list_button_enabled(ListButton::kDelete, selection_, n);
    case ids::kFolderUp: return list_button_enabled(ListButton::kUp, selection_, n);
    case ids::kFolderDown: return list_button_enabled(ListButton::kDown, selection_, n);
    default: return true;
  }
}

void COptionPage2::OnFolderChange(const std::string& text) {
  folder_ = text;
  validate();
}

void COptionPage2::OnSelChange(int index) {
  // An index outside the list, such as -1 for no selection, keeps the earlier selection and text.
  if (index >= 0 && index < static_cast<int>(folders().size())) {
    selection_ = index;
    folder_ = folders()[static_cast<size_t>(index)];
  }
  validate();
}

void COptionPage2::store_list(std::vector<std::string> list) { sheet_.block(family_).includes = std::move(list); }

void COptionPage2::OnAdd() {
  // can_add_ is as fresh as the last validate(), so whatever changes the text or the list has to
  // call that afterwards.
  if (!can_add_) return;
  // The form without the slash is what gets tested and stored, while the warning shows the text as
  // typed.
  const std::string text = without_slash(folder_);
  if (!is_folder(text)) {
    ui::message_box(ui::format_text(ids::kNoSuchFolder, folder_), ui::Icon::kWarning);
    return;
  }
  std::vector<std::string> list = folders();
  list.push_back(text);
  store_list(std::move(list));
  // The new folder goes to the end and becomes the selection: added to a list of two, it gets
  // index 2.
  selection_ = static_cast<int>(folders().size()) - 1;
  folder_ = text;
  validate();
  set_modified(true);
}

void COptionPage2::edit(bool (*move)(std::vector<std::string>&, int&, int), int by) {
  std::vector<std::string> list = folders();
  // The move works on a copy but changes selection_ directly. When it returns false the block is
  // untouched and the page is not marked as modified.
  if (!move(list, selection_, by)) return;
  store_list(std::move(list));
  validate();
  set_modified(true);
}

void COptionPage2::OnDelete() {
  // remove_selected takes no step, so the lambda fits it to the signature edit() expects and
  // ignores the 0.
  edit([](std::vector<std::string>& l, int& sel, int) { return remove_selected(l, sel); }, 0);
}
void COptionPage2::OnMoveUp() { edit(move_selected, -1); }
void COptionPage2::OnMoveDown() { edit(move_selected, 1); }

void COptionPage2::OnBrowse() {
  // The folder chooser is optional, and without one the button does nothing. An empty result
  // leaves the text alone.
  if (!choose_folder) return;
  const std::optional<std::string> dir = choose_folder(folder_);
  if (dir) OnFolderChange(*dir);
}

bool COptionPage2::OnApply() {
  KeySession session(sheet_.host().options());
  // The blocks of all four families are saved, not just the shown one, since the user may have
  // edited several by switching the target. They share one commit, and if it fails the page stays
  // modified so that the edits can be applied again.
  for (int f = 0; f < kFamilies; ++f)
    write_list(session.keys(), common_section(f), "IPathCnt", "User_Inc", sheet_.block(f).includes);
  const bool ok = session.commit();
  if (ok) set_modified(false);
  return ok;
}

}  // namespace cverify::chkopt
