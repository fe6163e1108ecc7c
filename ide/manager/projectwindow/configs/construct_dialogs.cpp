/*
 * Holds the logic of three dialogs over a workspace's projects and configurations: adding a
 * configuration, editing the configuration tree, and linking configurations to those of
 * sub-projects. The edit and build dialogs copy names from the workspace into records when
 * constructed, and OnInitDialog builds the visible rows or lists from them. Rows and tree items
 * point back to records by index, so handlers change the copies while the model stays as it was.
 * Only OnOK of those two dialogs writes to the workspace, the edit dialog by replaying a queue and
 * the build dialog by storing the links marked as changed. The two run functions at the end keep
 * the required order: construct, initialise, run, then commit on OK.
 */
#include "ide/manager/projectwindow/configs/construct_dialogs.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

constexpr uint32_t kMsgDeleteSelected = 8325;

// A configuration may have an empty name, which the tree shows as a fixed text. Row texts must go
// back through name_of_row before they are compared with records or queued.
std::string row_text(const std::string& name) { return name.empty() ? kManNullConfigText : name; }
std::string name_of_row(const std::string& text) { return text == kManNullConfigText ? std::string() : text; }

std::vector<std::string> config_names(const std::string& project) {
  std::vector<std::string> out;
  std::string name;
  // The flag is 0 on the call that starts the walk and 1 on those that continue it.
  for (int first = 0; ManGetNextProjectConfigName(first, project, name); first = 1) out.push_back(name);
  return out;
}

std::string no_sub_projects_text() {
  return ManGetHost().language_id() == kManLanguageJapanese ? "ｻﾌﾞﾌﾟﾛｼﾞｪｸﾄが登録されていません"
                                                             : "No sub-projects are registered";
}

}  // namespace

void CManGuiConstructNew::OnInitDialog() {
  project_name = record_.project;
  copy.items = record_.configs;
  // The first entry is the fallback when no name equals default_copy_, and -1 means there is
  // nothing to copy from. With Debug and Release listed and Release as default, sel ends as 1.
  copy.sel = copy.items.empty() ? -1 : 0;
  for (size_t i = 0; i < copy.items.size(); ++i)
    if (copy.items[i] == default_copy_) copy.sel = static_cast<int>(i);
  focus = man_construct_ids::kName;
  select_all = false;
}

bool CManGuiConstructNew::OnOK() {
  focus = man_construct_ids::kName;
  select_all = false;
  // The check runs against the record rather than the workspace, so names added earlier in the
  // same edit session count too. The result is 0 for an acceptable name, otherwise the number of
  // the message to show.
  if (const uint32_t fault = ManNewConfigNameFault(name, record_.configs); fault != 0) {
    // An empty field has nothing to select.
    select_all = !name.empty();
    ManMessageBox(fault);
    return false;
  }
  return true;
}

CManGuiConstructEdit::CManGuiConstructEdit() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  CManProject* active_project = w->GetActiveProject();
  for (ManPos pos = w->GetFirstProjectPos(); pos;) {
    CManProject* p = w->GetNextProject(pos);
    if (p == nullptr) continue;
    ConstructProjectRecord r;
    // A project of file format 1 can't be deleted here. Its configuration rows share the record,
    // so the delete button is off for them as well.
    r.deletable = p->GetFileFormat() == 1 ? 0 : 1;
    r.project = p->GetName();
    r.configs = config_names(r.project);
    // Only the active project's record is given an active name here.
    if (p == active_project) r.active = p->GetCurrentConfigName();
    records.push_back(std::move(r));
  }
}

// Returns live rows in row order; parent -1 gives the projects. With alpha (Debug, Release) and
// beta (Debug), the rows are 0 alpha, 1 Debug, 2 Release, 3 beta, 4 Debug, so children(0) is 1, 2
// and children(-1) is 0, 3.
std::vector<int> CManGuiConstructEdit::children(int parent) const {
  std::vector<int> out;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].alive && rows[i].parent == parent) out.push_back(static_cast<int>(i));
  return out;
}

// The configuration and its project are marked together, so clearing the old active row must come
// before marking the new one: both may lie under the same project.
void CManGuiConstructEdit::set_bold(int row, bool on) {
  if (row < 0) return;
  rows[static_cast<size_t>(row)].bold = on;
  const int p = project_row(row);
  if (p >= 0) rows[static_cast<size_t>(p)].bold = on;
}

void CManGuiConstructEdit::update_buttons() {
  const bool any = !empty();
  add_enabled = active_enabled = any;
  delete_enabled = any && selected >= 0 && records[static_cast<size_t>(rows[static_cast<size_t>(selected)].record)].deletable;
}

void CManGuiConstructEdit::OnInitDialog() {
  rows.clear();
  selected = active = -1;
  CManWorkspace* w = ManGetWorkspace();
  const std::string active_project =
      w != nullptr && w->GetActiveProject() != nullptr ? w->GetActiveProject()->GetName() : std::string();
  for (size_t r = 0; r < records.size(); ++r) {
    const int top = static_cast<int>(rows.size());
    rows.push_back(Row{static_cast<int>(r), -1, records[r].project, false, true, true});
    for (const std::string& c : records[r].configs) {
      rows.push_back(Row{static_cast<int>(r), top, row_text(c)});
      // The first match wins. Names are compared without regard to case, and the row just pushed
      // is the last one, hence size minus one.
      if (active < 0 && !active_project.empty() && ManEqualNoCase(records[r].project, active_project) &&
          ManEqualNoCase(c, records[r].active))
        active = static_cast<int>(rows.size()) - 1;
    }
  }
  if (active >= 0) {
    set_bold(active, true);
    selected = active;
  }
  update_buttons();
}

void CManGuiConstructEdit::OnSelect(int row) {
  // Deleted rows stay in the vector, so a valid index may still name a dead row; that counts as no
  // selection.
  selected = row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<size_t>(row)].alive ? row : -1;
  update_buttons();
}

void CManGuiConstructEdit::OnAdd() {
  if (selected < 0) return;
  const int record = rows[static_cast<size_t>(selected)].record;
  ConstructProjectRecord& r = records[static_cast<size_t>(record)];
  // If a project row is selected, its text is passed as the default. Unless a configuration has
  // that same name, the new dialog falls back to the first one.
  CManGuiConstructNew dialog(r, name_of_row(rows[static_cast<size_t>(selected)].text));
  dialog.OnInitDialog();
  if (ManRunDialog("CManGuiConstructNew", man_construct_ids::kNewDialog, dialog) != kManAnswerOk) return;
  r.configs.push_back(dialog.name);
  // project_row puts the new row under the project even when a configuration is selected.
  rows.push_back(Row{record, project_row(selected), row_text(dialog.name)});
  queue.push_back({r.project, dialog.name, dialog.copy_from()});
  OnSelect(static_cast<int>(rows.size()) - 1);
}

void CManGuiConstructEdit::OnDelete() {
  if (selected < 0) return;
  if (ManMessageBox(kMsgDeleteSelected, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return;
  int target = selected;
  Row* row = &rows[static_cast<size_t>(target)];
  // Deleting a project's last live configuration deletes the project: if alpha has only Debug, the
  // target moves from the Debug row to the alpha row.
  if (row->parent >= 0 && children(row->parent).size() == 1) target = row->parent;
  // This pointer stays valid to the end of the method because nothing called from here on adds
  // rows.
  row = &rows[static_cast<size_t>(target)];
  ConstructProjectRecord& r = records[static_cast<size_t>(row->record)];
  if (row->parent >= 0) {
    const std::string name = name_of_row(row->text);
    for (auto it = r.configs.begin(); it != r.configs.end(); ++it)
      if (ManEqualNoCase(*it, name)) {
        r.configs.erase(it);
        break;
      }
    queue.push_back({r.project, name, {}});
  } else {
    queue.push_back({r.project, {}, {}});
  }
  // The neighbour takes the selection, and the active mark when the row
  // held it.
  const std::vector<int> siblings = children(row->parent);
  // The previous sibling is preferred, then the following one. For siblings 1, 2, 3, deleting 3 or
  // 1 selects 2; a lone row leaves -1. The list has to be taken while the target is still alive,
  // or the target would not be found in it.
  int next = -1;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == target) next = i > 0 ? siblings[i - 1] : i + 1 < siblings.size() ? siblings[i + 1] : -1;
  // Must be worked out before OnActive below moves the active mark. Deleting a project also counts
  // when the active row is one of its configurations.
  const bool held_active = active >= 0 && (active == target || project_row(active) == target);
  OnSelect(next);
  if (held_active) {
    if (next >= 0) {
      OnActive();
    } else {
      set_bold(active, false);
      r.active.clear();
      active = -1;
    }
  }
  // Rows are marked dead, not erased, because parent, selected and active are all indexes into
  // this vector.
  row->alive = false;
  for (Row& c : rows)
    if (c.parent == target) c.alive = false;
  if (active >= 0 && !rows[static_cast<size_t>(active)].alive) active = -1;
  update_buttons();
}

void CManGuiConstructEdit::OnActive() {
  if (selected < 0) return;
  if (active >= 0) {
    set_bold(active, false);
    // Clearing the old name first leaves no second record with an active name when the mark moves
    // to another project.
    records[static_cast<size_t>(rows[static_cast<size_t>(active)].record)].active.clear();
  }
  int row = selected;
  // A project can't be active by itself, so its first live configuration is taken. If it has none,
  // nothing stays active.
  if (rows[static_cast<size_t>(row)].parent < 0) {
    const std::vector<int> configs = children(row);
    if (configs.empty()) {
      active = -1;
      return;
    }
    row = configs.front();
  }
  active = row;
  records[static_cast<size_t>(rows[static_cast<size_t>(row)].record)].active = name_of_row(rows[static_cast<size_t>(row)].text);
  set_bold(row, true);
  OnSelect(row);
}

void CManGuiConstructEdit::OnOK() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  // Operations run in the order they were made, since a later one may copy from a configuration
  // that an earlier one added.
  for (const ConstructOperation& op : queue) {
    // The filled fields tell the kind of operation: both names mean add, a configuration alone
    // means delete, and neither means remove the project.
    if (!op.config.empty() && !op.copy_from.empty()) {
      ManAddProjectConfig(op.project, op.copy_from, op.config);
    } else if (!op.config.empty()) {
      ManDeleteProjectConfig(op.project, op.config);
    } else if (CManProject* p = w->FindProject(op.project)) {
      ManRemoveProject(p);
    }
  }
  if (empty() || active < 0) return;
  const ConstructProjectRecord& r = records[static_cast<size_t>(rows[static_cast<size_t>(active)].record)];
  CManProject* p = w->FindProject(r.project);
  if (p == nullptr) return;
  // Done after the replay because the chosen configuration may be one the queue has just created.
  ManSetProjectConfigByName(r.project, r.active);
  ManSetActiveProject(p);
}

CManGuiConstructBuild::CManGuiConstructBuild() {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  for (ManPos pos = w->GetFirstProjectPos(); pos;) {
    CManProject* p = w->GetNextProject(pos);
    if (p == nullptr) continue;
    for (const std::string& c : config_names(p->GetName())) {
      BuildLinkRecord r{p->GetName(), c, {}};
      std::string sub, sub_config;
      for (int first = 0; ManGetNextSubProjectLink(first, r.project, c, sub, sub_config); first = 1)
        r.links.push_back({sub, sub_config});
      records.push_back(std::move(r));
    }
  }
}

void CManGuiConstructBuild::OnInitDialog() {
  projects = {};
  CManWorkspace* w = ManGetWorkspace();
  if (w != nullptr)
    for (ManPos pos = w->GetFirstProjectPos(); pos;)
      if (CManProject* p = w->GetNextProject(pos); p != nullptr && p->GetChildProjectCount() > 0)
        projects.items.push_back(p->GetName());
  tree.clear();
  root.clear();
  tree_text.clear();
  if (projects.items.empty()) {
    projects.enabled = configs.enabled = false;
    configs = {};
    // Needed after the reset above, which replaced the whole list including its enabled flag.
    configs.enabled = false;
    tree_text = no_sub_projects_text();
    return;
  }
  projects.sel = 0;
  // The workspace can't be null here: without one, the project list is empty and the method has
  // already returned.
  CManProject* a = w->GetActiveProject();
  for (size_t i = 0; a != nullptr && i < projects.items.size(); ++i)
    if (projects.items[i] == a->GetName()) projects.sel = static_cast<int>(i);
  fill_configs();
}

void CManGuiConstructBuild::OnProjectChosen(int index) {
  if (index < 0 || index >= static_cast<int>(projects.items.size())) return;
  projects.sel = index;
  fill_configs();
}

void CManGuiConstructBuild::OnConfigChosen(int index) {
  if (index < 0 || index >= static_cast<int>(configs.items.size())) return;
  configs.sel = index;
  rebuild_tree();
}

void CManGuiConstructBuild::fill_configs() {
  configs = {};
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = w != nullptr ? w->FindProject(projects.text()) : nullptr;
  // Configurations with an empty name are left out of this list, though the sub-projects' radios
  // do show them.
  for (const std::string& c : config_names(projects.text()))
    if (!c.empty()) configs.items.push_back(c);
  configs.sel = configs.items.empty() ? -1 : 0;
  for (size_t i = 0; p != nullptr && i < configs.items.size(); ++i)
    if (configs.items[i] == p->GetCurrentConfigName()) configs.sel = static_cast<int>(i);
  configs.enabled = !configs.items.empty();
  rebuild_tree();
}

void CManGuiConstructBuild::rebuild_tree() {
  tree.clear();
  root = projects.text();
  const std::string config = configs.text();
  int record = -1;
  for (size_t i = 0; i < records.size() && record < 0; ++i)
    if (ManEqualNoCase(records[i].project, root) && ManEqualNoCase(records[i].config, config))
      record = static_cast<int>(i);
  if (record < 0) return;
  std::string sub;
  std::vector<std::string> subs;
  for (int first = 0; ManGetNextSubProjectName(first, root, sub); first = 1) subs.push_back(sub);
  // The checked radios come from the record's links, not the model, so choices made earlier in the
  // dialog survive a switch to another configuration and back.
  BuildLinkRecord& r = records[static_cast<size_t>(record)];
  for (const std::string& s : subs) {
    TreeItem item;
    item.record = record;
    item.name = s;
    for (size_t l = 0; l < r.links.size(); ++l)
      if (r.links[l].sub_project == s) item.link = static_cast<int>(l);
    for (const std::string& c : config_names(s)) {
      // The size is read before the push, so it is the index this radio will get. For a link to
      // Release among Debug and Release, checked becomes 1.
      if (item.link >= 0 && ManEqualNoCase(c, r.links[static_cast<size_t>(item.link)].config))
        item.checked = static_cast<int>(item.radios.size());
      item.radios.push_back(row_text(c));
    }
    tree.push_back(std::move(item));
  }
}

void CManGuiConstructBuild::OnRadio(int item, int radio) {
  if (item < 0 || item >= static_cast<int>(tree.size())) return;
  TreeItem& t = tree[static_cast<size_t>(item)];
  // A sub-project without a link in the record has nowhere to store a choice, so its radios are
  // ignored.
  if (radio < 0 || radio >= static_cast<int>(t.radios.size()) || t.link < 0) return;
  t.checked = radio;
  SubProjectLink& link = records[static_cast<size_t>(t.record)].links[static_cast<size_t>(t.link)];
  link.config = name_of_row(t.radios[static_cast<size_t>(radio)]);
  link.changed = true;
}

void CManGuiConstructBuild::OnOK() {
  for (const BuildLinkRecord& r : records)
    for (const SubProjectLink& l : r.links)
      if (l.changed) ManSetSubProjectConfigLink(r.project, r.config, l.sub_project, l.config, 1);
  CManWorkspace* w = ManGetWorkspace();
  CManProject* a = w != nullptr ? w->GetActiveProject() : nullptr;
  if (a == nullptr) return;
  ManSetProjectConfigByName(a->GetName(), a->GetCurrentConfigName());
  // Sent on every OK with an active project, even if no link was changed.
  ManNotifyManagerInfo(kManEventChanged, a, a->GetCurrentConfig());
}

int ManRunConstructEdit() {
  CManGuiConstructEdit dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiConstructEdit", man_construct_ids::kEditDialog, dialog);
  // Any other answer drops the dialog object, and the queued operations go with it.
  if (answer == kManAnswerOk) dialog.OnOK();
  return answer;
}

int ManRunConstructBuild() {
  CManGuiConstructBuild dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiConstructBuild", man_construct_ids::kBuildDialog, dialog);
  if (answer == kManAnswerOk) dialog.OnOK();
  return answer;
}
