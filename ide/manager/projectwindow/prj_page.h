// The project page: the holder of the workspace's tree while a workspace
// is open. The model reaches the tree only through this page, so every
// answer about items, paths and the selection comes from here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ide/manager/projectwindow/prj_tree.h"
#include "ide/manager/util/project_page.h"

class CManWorkspace;

// The dock page's number, its title and its tab picture.
inline constexpr int kPrjPageId = 6800;
inline constexpr uint32_t kPrjPageTitle = 8547, kPrjPageTabPicture = 5001;

// The page's own texts by number, in the language the manager chose.
std::string PrjPageText(uint32_t id);

// The two sets of source-control state pictures: one for the providers
// that draw their states their own way, the other for every other one.
inline constexpr int kPrjStateListNone = 0, kPrjStateListA = 1, kPrjStateListB = 2;
// Which set a provider of that name shows (an empty name: none selected).
int PrjStateListForProvider(const std::string& name);

class CPrjPage : public ManProjectPage {
 public:
  CPrjPage();
  ~CPrjPage() override;

  CPrjPageTreeCtrl& Tree() { return tree_; }
  MstItem Root() const { return root_; }
  // The root item of workspace, labelled with its file's base name.
  void Create(CManWorkspace* workspace);
  MstItem AddSubProjectItem(MstItem project_item, const std::string& name);
  int RemoveSubProjectItem(MstItem project_item, const std::string& name);
  // The page's two sets of state pictures; made as the page is created.
  void MakeStateImageLists() { state_list_a_ = state_list_b_ = true; }
  void DropStateImageLists() { state_list_a_ = state_list_b_ = false; }
  // Chooses the set the tree draws from by the selected provider, when
  // both sets exist.
  void SelectStateImageList();
  // The set chosen, kPrjStateListNone before any choice.
  int StateImageList() const { return state_list_; }
  // The tree as text lines, one per item shown.
  std::vector<std::string> DumpTree() const;
  // Runs the properties command of the selection.
  std::function<void()> on_properties;
  // The widget of the tree in a host with windows.
  void* widget = nullptr;
  // Its picture on the bar's tab (a QImage the view keeps), or none.
  const void* tab_image = nullptr;

  // What the model asks of the tree.
  ManTreeItem insert_item(ManTreeItem parent, CManItem* object, const std::string& text) override;
  void delete_item(ManTreeItem item) override;
  void set_item_text(ManTreeItem item, const std::string& text) override;
  void set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) override;
  void set_item_image(ManTreeItem item, int image) override;
  void set_current_mark(ManTreeItem item, int current) override;
  void refresh_item(ManTreeItem item) override;
  ManTreeItem child_item(ManTreeItem item) override;
  ManTreeItem next_sibling_item(ManTreeItem item) override;
  CManItem* item_object(ManTreeItem item) override;
  ManTreeItem add_subproject_item(ManTreeItem project_item, const std::string& name) override;
  void remove_subproject_item(ManTreeItem project_item, const std::string& name) override;
  std::vector<std::string> folder_names(ManTreeItem item, bool with_self) override;
  ManTreeItem parent_item(ManTreeItem item) override;
  ManTreeItem find_item_of_object(CManItem* object) override;
  void set_item_object(ManTreeItem item, CManItem* object) override;
  std::string item_text(ManTreeItem item, int form) override;
  int item_image(ManTreeItem item) override;
  int item_category(ManTreeItem item) override;
  int add_target_class(ManTreeItem item) override;
  void expand(ManTreeItem item, int code) override;
  void update_source_control_state(ManTreeItem item) override;
  void select_state_images() override { SelectStateImageList(); }
  int has_focus() override { return tree_.HasFocus() ? 1 : 0; }
  std::vector<ManTreeItem> selected_items() override;
  std::string selected_path() override { return tree_.GetSelectedItemText(true); }
  std::vector<CManItem*> listed_objects() override;
  void show_properties() override {
    if (on_properties) on_properties();
  }

 private:
  static MstItem node(ManTreeItem item) { return const_cast<MstItem>(static_cast<const MstNode*>(item)); }
  CPrjPageTreeCtrl tree_;
  MstItem root_ = nullptr;
  bool state_list_a_ = false, state_list_b_ = false;
  int state_list_ = kPrjStateListNone;
};

// How a host with windows makes the page's widget; without one there is
// no page.
using PrjPageMaker = void* (*)(CPrjPage& page);
void PrjSetPageMaker(PrjPageMaker maker);
PrjPageMaker PrjGetPageMaker();
