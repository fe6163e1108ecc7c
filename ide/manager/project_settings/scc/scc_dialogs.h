// The two source-control dialogs as models: the operation dialog that
// offers the files an operation can act on (a checked tree, or a list to
// choose one file from), with its comment and keep-checked-out choice;
// and the connection dialog that binds the workspace and its projects to
// provider projects and runs the operations on them. Plain C++; their
// views register by class name, a host without them answers by id.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/model/item/name_set.h"
#include "ide/manager/scc/scc_ops.h"

class CManProject;

namespace man_scc_ids {
inline constexpr int kOperationDialog = kManSccOperationDialog, kConnectionDialog = 5314;
// The operation dialog's controls.
inline constexpr int kFilesLabel = 6306, kCheckList = 6308, kTree = 6319, kList = 6318, kCommentLabel = 6310,
                     kComment = 6309, kKeep = 6313, kSelectAll = 6307, kAdvanced = 6311, kDiff = 6312;
// The connection dialog's controls and its toolbar's commands.
inline constexpr int kInfoLabel = 6314, kRows = 6315, kConnect = 6317, kDisconnect = 6316;
inline constexpr int kToolGet = 37083, kToolCheckout = 37084, kToolCheckin = 37085, kToolUncheckout = 37086,
                     kToolAdd = 37087, kToolRemove = 37088, kToolDiff = 37089;
inline constexpr std::array<int, 7> kToolbar = {kToolGet,   kToolCheckout, kToolCheckin, kToolUncheckout,
                                                kToolAdd,   kToolRemove,   kToolDiff};
}  // namespace man_scc_ids

// The texts of both dialogs in the host's language.
inline constexpr uint32_t kManStrSccNone = 8710, kManStrSccEnabled = 8725, kManStrSccDisabled = 8726,
                          kManStrSccClose = 8570;
std::string ManSccDialogText(uint32_t id);
// The caption of an operation; empty for a number that is none.
std::string ManSccOperationTitle(int operation);
// Registers the templates' Japanese texts with the UI layer.
void ManSccRegisterDialogTexts();

// A row of the file tree: the workspace, a project, a folder or a file.
struct ManSccTreeNode {
  enum Class { kWorkspace = 1, kProject = 2, kFile = 4, kFolder = 8 };
  int parent = -1;
  int item_class = kFile;
  std::string name, modified, attributes, folder;  // the four columns
  int image = 0;
  const void* context = nullptr;  // a file's binding
  bool debug_folder = false;
  bool checked = false;
  bool partly = false;  // some of the files below checked, not all
  bool expanded = true;
  std::vector<int> children;  // in the order shown
  std::string path() const { return folder + name; }
};

// A line of the single-choice list: a file (with its binding) or, in the
// list of files that differ, the name of the project above them.
struct ManSccListLine {
  std::string text;
  const void* context = nullptr;
  bool has_data = false;
};

class CManSccOperationDialog {
 public:
  explicit CManSccOperationDialog(ManSccOperationRequest& request);

  void OnInitDialog();
  // Whether the request is answered without the dialog showing.
  bool finish_at_once() const { return finish_at_once_; }
  // The choice into the caller's map: false (after I0232W) when the tree
  // offers files and none is checked.
  bool OnOK();
  // The selected file compared through the provider, the result shown.
  void OnDiff();
  // The provider's own options of the operation.
  void OnAdvanced();

  void SetChecked(int node, bool checked);
  void SelectNodes(std::vector<int> nodes);
  void SelectLine(int line);
  void Expand(int node, bool expanded);
  std::vector<int> roots() const;

  ManSccOperationRequest& request;
  const int operation;
  std::string title;
  int icon = 0;
  // Which part of the dialog is in use.
  bool use_tree = true;
  bool result_list = false;
  // The comment and keep-checked-out controls.
  bool comment_shown = true, comment_enabled = true, keep_shown = true;
  int comment_limit = 0;  // 0: no limit
  // The first hidden control the dialog is shortened to (0: none).
  int shortened_at = 0;
  bool ok_enabled = true;
  std::string ok_text;  // empty: "OK"
  bool cancel_shown = true;
  bool diff_shown = false, diff_enabled = false, diff_in_cancel_place = false;
  bool advanced_shown = false;
  std::vector<ManSccTreeNode> nodes;
  std::vector<ManSccListLine> lines;
  int selected_line = -1;
  std::vector<int> selected_nodes;
  std::string comment;
  int keep_checked_out = 0;

 private:
  int child(int parent, int item_class, const std::string& text) const;
  int add_node(int parent, ManSccTreeNode node);
  void insert_file(const void* context, const std::string& path);
  int project_node(CManProject& project);
  void sort_children();
  void check_parents();
  void update_diff();
  bool diff_target(const void*& context, std::string& path) const;
  bool finish_at_once_ = false;
};

// The operation dialog takes every request of the source-control
// operations: the model decides what it offers and whether it shows;
// when it must, the view registered as "CManSccOperationDialog" runs it,
// else the host answers template 5313.
void ManSccInstallOperationDialog();
int ManSccRunOperationDialog(ManSccOperationRequest& request);

// What the connection dialog shows of a binding besides its context: the
// provider's server name and path of the project and the provider it
// was bound with; kept for the session by the file of the owner (the
// workspace's or a project's), never by an object that may go.
struct ManSccBindingNames {
  std::string server_name, server_path, provider;
};
ManSccBindingNames& ManSccBindingOf(const std::string& owner_file);

struct ManSccConnectionRow {
  CManProject* project = nullptr;  // null: the workspace
  std::string name;
  bool connected_here = false;
  bool selected = false;
};

class CManSccConnectionDialog {
 public:
  explicit CManSccConnectionDialog(intptr_t window = 0) : window_(window) {}
  void OnInitDialog();
  // The widths of the four columns in a list client width.
  static std::array<int, 4> ColumnWidths(int width);
  std::string RowText(int row, int column) const;
  void Select(const std::vector<int>& rows);
  void OnConnect();
  void OnDisconnect();
  void OnTool(int command);
  void OnCancel();
  // The connected files of the selection, by binding.
  const ManPtrMapPair& selection_files() const { return selection_; }
  bool tool_enabled(int command) const;

  std::vector<ManSccConnectionRow> rows;
  bool connect_enabled = false, disconnect_enabled = false;
  std::array<bool, 7> tools{};

 private:
  void* context_of(const ManSccConnectionRow& row) const;
  void set_context(ManSccConnectionRow& row, void* context);
  std::string owner_of(const ManSccConnectionRow& row) const;
  void files_of(const ManSccConnectionRow& row, ManPtrMapPair& map) const;
  void refresh(ManSccConnectionRow& row);
  void UpdateButtons();
  intptr_t window_;
  ManPtrMapPair selection_;
};

// What the connection dialog's runner is asked with (all it needs is in
// the model).
struct ManSccConnectionRequest {};

// The source-control change command: offered with a workspace open and a
// provider that can be loaded; the dialog run through its view, else the
// host's answer of template 5314.
bool ManSccChangeCommandEnabled();
int ManSccRunConnectionDialog();
