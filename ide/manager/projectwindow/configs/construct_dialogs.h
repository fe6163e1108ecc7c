// The configuration dialogs: adding, deleting and activating a project's
// configurations (and removing projects), naming a new configuration with
// the one it copies, and choosing the sub-project configurations each
// configuration is made and built with. Nothing reaches the workspace
// before OK.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"

namespace man_construct_ids {
inline constexpr int kEditDialog = 5292, kTree = 6143, kAdd = 6144, kDelete = 6145, kActive = 6146;
inline constexpr int kNewDialog = 5287, kProjectName = 6120, kName = 6121, kCopyList = 6118;
inline constexpr int kBuildDialog = 5293, kProjectList = 6151, kConfigList = 6153, kOptionTree = 6148;
}  // namespace man_construct_ids

// Registers the templates' Japanese texts with the UI layer (more calls do
// nothing).
void ManRegisterConstructTexts();

// What a tree row shows for a configuration without a name.
inline constexpr const char* kManNullConfigText = "(null)";

struct ConstructProjectRecord {
  int deletable = 1;  // 0 for a project read from the older format
  std::string project;
  std::vector<std::string> configs;
  std::string active;  // the active project's current configuration; empty elsewhere
};

// Applied in order on OK: config and copy_from set create a copy, config
// alone deletes it, both empty remove the project.
struct ConstructOperation {
  std::string project, config, copy_from;
};

class CManGuiConstructNew {
 public:
  CManGuiConstructNew(const ConstructProjectRecord& record, std::string default_copy)
      : record_(record), default_copy_(std::move(default_copy)) {}
  std::string project_name;  // 6120, read only
  std::string name;          // 6121
  ManListState copy;         // 6118
  int focus = 0;             // the control a refusal puts the focus on
  bool select_all = false;   // ... with its text selected

  void OnInitDialog();
  // False keeps the dialog open (the message shown).
  bool OnOK();
  std::string copy_from() const { return copy.text(); }

 private:
  const ConstructProjectRecord& record_;
  std::string default_copy_;
};

class CManGuiConstructEdit {
 public:
  struct Row {
    int record = 0;
    int parent = -1;  // -1: a project row
    std::string text;
    bool bold = false;
    bool alive = true;
    bool expanded = false;
  };
  // One record per project of the open workspace.
  CManGuiConstructEdit();

  std::vector<ConstructProjectRecord> records;
  std::vector<ConstructOperation> queue;
  std::vector<Row> rows;  // in tree order within each parent
  int selected = -1, active = -1;
  bool add_enabled = false, delete_enabled = false, active_enabled = false;

  void OnInitDialog();
  void OnSelect(int row);
  void OnAdd();
  void OnDelete();
  void OnActive();
  void OnOK();

  // The live rows below parent (-1: the project rows), in order.
  std::vector<int> children(int parent) const;
  bool empty() const { return children(-1).empty(); }

 private:
  int project_row(int row) const { return row < 0 ? -1 : rows[static_cast<size_t>(row)].parent < 0 ? row : rows[static_cast<size_t>(row)].parent; }
  void set_bold(int row, bool on);
  void update_buttons();
};

// The dialogs of the configuration commands, applied on OK: the button
// that closed them.
int ManRunConstructEdit();
int ManRunConstructBuild();

class CManGuiConstructBuild {
 public:
  struct SubProjectLink {
    std::string sub_project, config;
    bool changed = false;
  };
  struct BuildLinkRecord {
    std::string project, config;
    std::vector<SubProjectLink> links;
  };
  // A sub-project in the tree: its link and a radio item per
  // configuration of it.
  struct TreeItem {
    int record = -1, link = -1;
    std::string name;
    std::vector<std::string> radios;
    int checked = -1;
  };

  // The records of every project and configuration; links missing in the
  // workspace are made on the sub-project's current configuration.
  CManGuiConstructBuild();

  std::vector<BuildLinkRecord> records;
  ManListState projects, configs;
  std::string root;                 // the tree's root item (the project)
  std::string tree_text;            // the single text without sub-projects
  std::vector<TreeItem> tree;

  void OnInitDialog();
  void OnProjectChosen(int index);
  void OnConfigChosen(int index);
  void OnRadio(int item, int radio);
  void OnOK();

 private:
  void fill_configs();
  void rebuild_tree();
};
