// The project settings dialog as a model: the configuration combo, the
// tree of the projects and members that have the chosen configuration,
// and the tool-option sheet whose pages follow the kinds of the selected
// items. Editing goes into the working copies the dialog owns; Apply and
// OK commit them, the end of the dialog releases them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/ui/model/multi_sel_tree.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"

class CManItem;
class CManPrjMember;
class CManProject;
class CManWorkspace;
class CManGuiPrjSet;

namespace man_prj_set_ids {
inline constexpr int kDialog = 5284, kApply = 6071, kLabel = 6072, kTree = 6073, kHostFrame = 6074, kCombo = 6075;
}  // namespace man_prj_set_ids

// The item class of a tree item's image (kPrjSetClass...; 0 for none).
uint32_t ManPrjSetClassOfImage(int image);
// The image the dialog gives a member kind (-1: none).
int ManPrjSetImageOfKind(int kind);

// The Japanese forms of the dialog template's English texts, registered
// with the UI layer (more calls do nothing).
void ManRegisterPrjSetTexts();

inline constexpr int kPrjSetAlt = 4;  // beside kMstShift and kMstCtrl

class CManGuiPrjSet : public CManToolPageOwner, public ManPrjSetHost {
 public:
  // from_tree: opened by the project tree's own command, whose selection
  // it takes over as when the tree has the focus.
  explicit CManGuiPrjSet(CManWorkspace* workspace, bool from_tree = false);
  ~CManGuiPrjSet() override;
  CManGuiPrjSet(const CManGuiPrjSet&) = delete;
  CManGuiPrjSet& operator=(const CManGuiPrjSet&) = delete;

  using ComboEntry = ManPrjSetComboEntry;

  // The dialog's window is made: the sheet, the copies, the combo, the
  // tree and the selection. False: the sheet could not be made.
  bool OnInitDialog();
  // The user chose a combo entry (CBN_SELCHANGE).
  void OnComboChanged(int index);
  // A left press on the tree; on_button: on an item's expand button.
  void OnTreeLButtonDown(MstItem hit, int modifiers, bool on_button = false);
  // Up or Down on the tree.
  void OnTreeArrowKey(bool down, int modifiers);
  // Any other key on the tree: the chords.
  bool OnTreeKeyDown(int key, int modifiers);
  void OnItemExpanded(MstItem item, bool expanded);
  // Apply; apply_has_focus: the button took the focus (a page edit that
  // refused to lose it keeps everything as it is).
  bool OnApply(bool apply_has_focus = true);
  // OK: true when the dialog ends.
  bool OnOK(bool ok_has_focus = true);
  void OnCancel() {}
  // The dialog's window goes (after OK and Cancel alike).
  void OnDestroy();

  // What the dialog shows.
  const std::vector<ComboEntry>& combo() const { return work_.ComboEntries(); }
  ManPrjSetWork& work() { return work_; }
  int combo_sel() const { return combo_sel_; }
  CDropHiliteTreeCtrl& tree() { return tree_; }
  CManGuiTolOpt* sheet() const { return sheet_.get(); }
  bool apply_enabled() const { return apply_enabled_; }
  bool ok_enabled() const { return ok_enabled_; }
  bool changes_pending() const { return pending_; }
  // The combo's entries with the item choice's names, for a view that
  // shows them; the request a view answers is the item choice's own.
  static constexpr const char* kItemChoiceClass = "CManGuiSelectItems";

  // The selection as the pages edit it.
  uint32_t selection_mask() const { return mask_; }
  const std::vector<MstItem>& selected_leaves() const { return leaves_; }
  // The model objects of the selected leaves (projects and members).
  std::vector<CManItem*> SelectedObjects() const;
  const std::vector<std::string>& chosen_configs() const { return chosen_; }
  CManProject* single_project() const { return single_project_; }
  // The level pages are refreshed with: members, one project, several.
  int level() const;
  // The tree item of a project or member (none when not shown).
  MstItem ItemOf(const CManItem* object) const;
  // The page codes shown, in tab order.
  std::vector<int> PageCodes() const;

  // CManToolPageOwner
  void ApplyPageChanges(int page_code) override;
  void EnableApply(bool on) override {
    apply_enabled_ = on;
    buttons_changed();
  }
  void EnableOk(bool on) override {
    ok_enabled_ = on;
    buttons_changed();
  }
  void ClearPendingChanges() override {
    pending_ = false;
    apply_enabled_ = false;
    buttons_changed();
  }
  bool IsDebugging() const override;
  // The macros as the dialog's selection and working copies give them.
  std::string ExpandOptionText(const std::string& text) override;

  // ManPrjSetHost
  void RefreshPage(int page, int level) override;
  void UpdateOptionText(int page) override;
  void ShowPageControl(int page, int control) override;
  bool ChordKeysHeld() override { return chord_held_; }

  // The view is told after every step that changed what it shows.
  std::function<void()> on_changed;
  // Told when only OK's or Apply's state changed, which happens in the
  // middle of a page's own step: the view shows the buttons again and
  // leaves the page it is pushing alone.
  std::function<void()> on_buttons;
  // A page the view must show and focus after a stopped commit.
  int focus_page = -1, focus_control = 0;

 private:
  void show_config_of(CManProject* project);
  bool take_over_selection();
  bool pages_let_go();
  void rebuild_tree(const std::vector<CManProject*>& projects);
  MstItem find_folder(MstItem start, const std::string& path, bool create);
  void sort_children(MstItem item);
  void selection_changed();
  void set_pages(uint32_t mask);
  void load_pages();
  void changed() const {
    if (on_changed) on_changed();
  }
  void buttons_changed() const {
    if (on_buttons) on_buttons();
  }

  CManWorkspace* workspace_;
  ManPrjSetWork work_;
  bool page_focus_ = false, chord_held_ = false;
  int combo_sel_ = -1, applied_ = -1, validated_ = 0;
  CDropHiliteTreeCtrl tree_;
  std::unique_ptr<CManGuiTolOpt> sheet_;
  std::unordered_map<const CManItem*, MstItem> items_;
  std::vector<MstItem> leaves_;
  uint32_t mask_ = 0;
  bool mask_known_ = false;
  std::vector<std::string> chosen_;
  CManProject* single_project_ = nullptr;
  bool pending_ = false, apply_enabled_ = false, ok_enabled_ = true, released_ = false;
};
