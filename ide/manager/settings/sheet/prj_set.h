// The project settings dialog as a model: the configuration combo, the
// tree of the projects and members that have the chosen configuration,
// and the tool-option sheet whose pages follow the kinds of the selected
// items. Editing goes into the working copies (their set is plugged in
// through CManPrjSetWork); Apply and OK commit them, the end releases them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ide/manager/projectwindow/multi_sel_tree.h"
#include "ide/manager/settings/sheet/tool_sheet.h"

class CManItem;
class CManPrjMember;
class CManProject;
class CManWorkspace;
class CManGuiPrjSet;

namespace man_prj_set_ids {
inline constexpr int kDialog = 5284, kApply = 6071, kLabel = 6072, kTree = 6073, kHostFrame = 6074, kCombo = 6075;
}  // namespace man_prj_set_ids

// The item classes of the selection mask, from an item's image.
inline constexpr uint32_t kPrjSetProject = 1, kPrjSetFolder = 2, kPrjSetC = 4, kPrjSetCpp = 8, kPrjSetAsm = 16,
                          kPrjSetObject = 32, kPrjSetLibrary = 64, kPrjSetRelocatable = 128, kPrjSetConfigFile = 256;
uint32_t ManPrjSetClassOfImage(int image);
// The image the dialog gives a member kind (-1: none).
int ManPrjSetImageOfKind(int kind);

// What the dialog asks of its working copies. Each hook may be empty.
struct CManPrjSetWork {
  // Copies every project, configuration and member (once, at the start).
  std::function<void(CManGuiPrjSet&)> build;
  // The page record of a page code (none: the page gets none).
  std::function<void*(int page_code)> record;
  // Loads the page records for the selection (mask, leaves, configurations).
  std::function<void(CManGuiPrjSet&)> load;
  // A page's change carried into the selected copies.
  std::function<void(CManGuiPrjSet&, int page_code)> apply;
  // Commits the copies: 1 done; 0 stopped (what was told is told; the
  // dialog stays open with the rest pending).
  std::function<int(CManGuiPrjSet&)> commit;
  // The end of the dialog, after OK and Cancel alike.
  std::function<void(CManGuiPrjSet&)> release;
  // A key on the tree (Ctrl+Alt+Shift chords): true when taken.
  std::function<bool(CManGuiPrjSet&, int key, int modifiers)> key;
  // A page the commit wants shown with the focus on a control (page code
  // and control; -1 for none), read after a stopped commit.
  std::function<std::pair<int, int>()> show_after_commit;
};
// The working copies the dialog runs with unless a caller gives others.
CManPrjSetWork ManMakePrjSetWork();

inline constexpr int kPrjSetAlt = 4;  // beside kMstShift and kMstCtrl

class CManGuiPrjSet : public CManToolPageOwner {
 public:
  explicit CManGuiPrjSet(CManWorkspace* workspace, CManPrjSetWork work = ManMakePrjSetWork());
  ~CManGuiPrjSet() override;
  CManGuiPrjSet(const CManGuiPrjSet&) = delete;
  CManGuiPrjSet& operator=(const CManGuiPrjSet&) = delete;

  // One entry of the configuration combo with the projects it shows.
  struct ComboEntry {
    std::string text;
    std::vector<CManProject*> projects;
  };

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
  const std::vector<ComboEntry>& combo() const { return combo_; }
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
  // Set by the chord key handling while a copy source is chosen.
  void* copy_source = nullptr;

  // CManToolPageOwner
  void ApplyPageChanges(int page_code) override;
  void EnableApply(bool on) override { apply_enabled_ = on; }
  void EnableOk(bool on) override { ok_enabled_ = on; }
  void ClearPendingChanges() override {
    pending_ = false;
    apply_enabled_ = false;
  }
  bool IsDebugging() const override;

  // The view is told after every step that changed what it shows.
  std::function<void()> on_changed;
  // A page the view must show and focus after a stopped commit.
  int focus_page = -1, focus_control = 0;

 private:
  void build_combo();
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

  CManWorkspace* workspace_;
  CManPrjSetWork work_;
  bool page_focus_ = false;
  std::vector<ComboEntry> combo_;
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

// The name of a configuration as the combo shows it ("(null)" for none).
std::string ManPrjSetConfigText(const std::string& name);
