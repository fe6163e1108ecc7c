/*
 * Keeps the state of the dependency, new-folder, item-choice and link-order dialogs as plain
 * models whose handlers only change fields, so they can run without a window. The dependency and
 * link-order models collect edits and touch the projects only when applied: the first compares
 * check marks with a snapshot, the second carries changed flags down to ManSetLinkOrder. The
 * link-order export borrows the item choice to pick its targets. ManRunDialogModel connects a
 * model to a registered view or, failing that, to the host. Where a model has OnInitDialog, it
 * must run before the other handlers, because it sizes the lists they index.
 */
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"

#include <algorithm>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kMsgBadName = 8077, kMsgDependenciesChanged = 8322;
constexpr char kNameForbidden[] = "\\/:;*?\"<>|";

// The enumeration starts over when first is 0 and goes on when it is 1; it ends at the first call
// that returns zero.
std::vector<std::string> project_names() {
  std::vector<std::string> names;
  std::string name;
  for (int first = 0; ManWorkspaceGetNextProjectName(first, name); first = 1) names.push_back(name);
  return names;
}

}  // namespace

// ---- dependencies

void CManGuiPrjDepend::OnInitDialog() {
  projects.fill(project_names());
  CManWorkspace* w = ManGetWorkspace();
  CManProject* active = w ? w->GetActiveProject() : nullptr;
  if (active) {
    const std::string name = active->GetName();
    for (size_t i = 0; i < projects.items.size(); ++i)
      if (plat::equal_nocase(projects.items[i], name)) projects.sel = static_cast<int>(i);
  }
  // shown_ names the project the check marks belong to. apply() writes to that one and does not
  // look at projects.sel.
  shown_ = projects.sel;
  fill();
}

// Offers the other projects as possible sub-projects of the chosen one and ticks those already
// linked. With no project chosen the list is empty.
void CManGuiPrjDepend::fill() {
  entries.clear();
  const std::string p = projects.text();
  if (!p.empty()) {
    for (const std::string& q : projects.items) {
      if (plat::equal_nocase(q, p)) continue;
      // P below Q already: Q under P would close a cycle.
      if (ManIsAncestorProject(p, q)) continue;
      // A project of this kind is not offered as a sub-project. A name that finds no project stays
      // in the list.
      if (CManProject* qp = ManFindProjectByName(q); qp != nullptr && qp->GetKind() == kManProjectVantos) continue;
      entries.push_back(q);
    }
  }
  // checks runs parallel to entries, so it is sized only after the filtering above.
  checks.assign(entries.size(), false);
  std::string sub;
  // A link may spell its project differently from the workspace list, so equal base names count as
  // a match too.
  for (int first = 0; !p.empty() && ManGetNextSubProjectName(first, p, sub); first = 1)
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == sub || plat::equal_nocase(ManProjectBaseName(entries[i]), ManProjectBaseName(sub)))
        checks[i] = true;
  // From here pending() is false until a mark differs from this snapshot.
  remembered_ = checks;
}

// Links or unlinks only the rows whose mark differs from the snapshot. With remembered_ {on, off,
// on} and checks {on, on, off}, row 0 is left alone, row 1 is linked and row 2 unlinked.
void CManGuiPrjDepend::apply() {
  const std::string p = shown_ >= 0 && shown_ < static_cast<int>(projects.items.size())
                            ? projects.items[static_cast<size_t>(shown_)]
                            : std::string();
  if (p.empty()) return;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (checks[i] == remembered_[i]) continue;
    if (checks[i])
      ManLinkSubProjectByName(p, entries[i]);
    else
      ManUnlinkSubProjectByName(p, entries[i]);
  }
  // The new snapshot makes pending() false, so a second call does nothing.
  remembered_ = checks;
}

void CManGuiPrjDepend::OnProjectChosen(int index) {
  if (pending()) {
    if (ManMessageBox(kMsgDependenciesChanged, {}, {}, 0, kManBoxYesNo | kManIconInformation) != kManAnswerYes) {
      // Any answer but Yes puts the combo back and leaves the marks pending, so nothing is lost.
      projects.sel = shown_;
      return;
    }
    // Must come before shown_ and entries change, since apply() reads both for the project being
    // left.
    apply();
  }
  projects.sel = index;
  shown_ = index;
  fill();
}

void CManGuiPrjDepend::OnCheck(int entry, bool on) {
  if (entry >= 0 && entry < static_cast<int>(checks.size())) checks[static_cast<size_t>(entry)] = on;
}

void CManGuiPrjDepend::OnOK() {
  if (pending()) apply();
}

// ---- new folder

void CManGuiNewFolder::OnNameChanged(const std::string& text) {
  name = text;
  // A name of blanks alone leaves OK disabled.
  ok_enabled = text.find_first_not_of(' ') != std::string::npos;
}

bool CManGuiNewFolder::OnOK() {
  if (name.empty()) return false;
  if (ManFindAnyOf(name, kNameForbidden) != std::string::npos) {
    ManMessageBox(kMsgBadName);
    return false;
  }
  // An empty create_ counts as a failure; calling an empty std::function would throw.
  return create_ && create_(name);
}

// ---- item choice

void CManGuiSelectItems::OnInitDialog() {
  // OnOK indexes checks by the position in names, so both must have the same length before it
  // runs.
  checks.assign(names.size(), false);
  selected.assign(names.size(), false);
  ok_enabled = false;
}

void CManGuiSelectItems::OnCheck(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(checks.size())) checks[static_cast<size_t>(index)] = on;
  ok_enabled = std::find(checks.begin(), checks.end(), true) != checks.end();
}

// Changes the highlighted rows only; the check marks and ok_enabled stay as they are.
void CManGuiSelectItems::OnSelectAll() { selected.assign(names.size(), true); }

// Adds the checked names to result in list order, whatever order they were ticked in.
void CManGuiSelectItems::OnOK() {
  for (size_t i = 0; i < names.size(); ++i)
    if (checks[i]) result.push_back(names[i]);
}

// ---- link order

namespace {

// The kinds whose order the user may set; ManSetLinkOrder places the other kinds by group.
bool linkable(int kind) {
  return ManIsCSource(kind) || kind == kManKindAsm || kind == kManKindObject || kind == kManKindRelocatable;
}

std::vector<CManFileMember*> config_members(const CManConfig& config) {
  std::vector<CManFileMember*> out;
  for (ManPos p = config.GetFirstMemberPos(); p != nullptr;)
    if (CManFileMember* m = config.GetNextMember(p)) out.push_back(m);
  return out;
}

}  // namespace

// Builds the wanted order as a permutation of the present members, then moves them one by one.
// With old order {x.lib, b.c, a.c} and names {a.c, b.c}, the names give a.c and b.c, and the last
// pass adds x.lib.
int ManSetLinkOrder(CManProject& project, CManConfig& config, const std::vector<std::string>& names) {
  const std::vector<CManFileMember*> old = config_members(config);
  std::vector<CManFileMember*> order;
  std::vector<bool> taken(old.size(), false);
  auto take = [&](size_t i) {
    if (taken[i]) return;
    taken[i] = true;
    order.push_back(old[i]);
  };
  // A name without a linkable member is skipped. A name given twice takes the next member of that
  // name, because taken ones are passed over.
  for (const std::string& name : names)
    for (size_t i = 0; i < old.size(); ++i)
      if (!taken[i] && linkable(old[i]->GetKind()) && old[i]->GetName() == name) {
        take(i);
        break;
      }
  // What the names did not cover keeps its place behind them, the kernel
  // objects, the configuration source and the libraries last as the
  // linker wants them.
  for (int pass = 0; pass < 5; ++pass)
    for (size_t i = 0; i < old.size(); ++i) {
      const int k = old[i]->GetKind();
      const int group = linkable(k)                    ? 0
                        : k == kManKindKernelObject    ? 2
                        : k == kManKindConfigSource    ? 3
                        : k == kManKindLibrary         ? 4
                                                       : 1;
      // take() ignores members already placed by name, so none appears twice.
      if (group == pass) take(i);
    }
  // Also catches a configuration without members, so order.front() below has an element.
  if (order == old) return 0;
  ManPos pos = config.MoveMemberToHead(order.front());
  // Each move returns the position the next member has to follow.
  for (size_t i = 1; i < order.size(); ++i) pos = config.MoveMemberAfter(pos, order[i]);
  project.MarkModified();
  ManRenewLinkOptions(project);
  ManNotifyManagerInfo(kManEventChanged, &project, &config);
  return 1;
}

CManGuiLinkOrder::CManGuiLinkOrder(CManProject* project) : project_(project) {
  if (project != nullptr) {
    for (ManPos p = ManItemGetFirstChildPos(project); p != nullptr;) {
      auto* config = static_cast<CManConfig*>(ManItemGetNextChild(project, p));
      Entry e;
      e.text = config->GetName(0);
      e.config = config;
      for (CManFileMember* m : config_members(*config))
        if (linkable(m->GetKind())) e.order.push_back(m->GetName());
      // Read before push_back, so the size is the index this entry is about to get.
      if (config == project->GetCurrentConfig()) shown = static_cast<int>(entries.size());
      entries.push_back(std::move(e));
    }
  }
  update_buttons();
}

void CManGuiLinkOrder::OnExport() {
  if (!export_enabled) return;
  CManGuiSelectItems choice(ExportTargets());
  choice.OnInitDialog();
  if (ManRunDialog("CManGuiSelectItems", man_select_ids::kDialog, choice) != kManAnswerOk) return;
  Export(choice.result);
}

// Entries built from a plain list have no project or configuration behind them, and nothing is
// written for those. Clearing the flags keeps a second OK from writing again.
void CManGuiLinkOrder::OnOK() {
  if (!changed || project_ == nullptr) return;
  for (Entry& e : entries) {
    if (!e.changed || e.config == nullptr) continue;
    ManSetLinkOrder(*project_, *e.config, e.order);
    e.changed = false;
  }
  changed = false;
}

CManGuiLinkOrder::CManGuiLinkOrder(std::vector<Entry> list, int first) : entries(std::move(list)) {
  // A first outside the list falls back to the first entry.
  shown = first >= 0 && first < static_cast<int>(entries.size()) ? first : 0;
  update_buttons();
}

// Relies on selection being ascending: the front row limits moving up, the back row moving down.
// With four rows and rows 0 and 2 selected, Up is off because 0 cannot rise, and Down is on
// because 2 is below 3.
void CManGuiLinkOrder::update_buttons() {
  combo_enabled = export_enabled = entries.size() > 1;
  if (selection.empty() || entries.empty()) {
    up_enabled = down_enabled = false;
    return;
  }
  up_enabled = selection.front() > 0;
  down_enabled = selection.back() < static_cast<int>(rows().size()) - 1;
}

void CManGuiLinkOrder::OnSelection(std::vector<int> list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  // entries.empty() is tested first because rows() indexes entries.
  std::erase_if(list, [this](int r) { return entries.empty() || r < 0 || r >= static_cast<int>(rows().size()); });
  selection = std::move(list);
  update_buttons();
}

void CManGuiLinkOrder::OnUp() {
  if (!up_enabled) return;
  auto& order = entries[static_cast<size_t>(shown)].order;
  // Ascending: each passes its predecessor, so a run keeps its order.
  for (int& r : selection) {
    // With A B C D and rows 1 and 2 selected, the swaps give B A C D, then B C A D, and the
    // selection becomes 0 and 1. up_enabled guarantees that r - 1 is not negative.
    std::swap(order[static_cast<size_t>(r)], order[static_cast<size_t>(r - 1)]);
    --r;
  }
  entries[static_cast<size_t>(shown)].changed = changed = true;
  update_buttons();
}

void CManGuiLinkOrder::OnDown() {
  if (!down_enabled) return;
  auto& order = entries[static_cast<size_t>(shown)].order;
  // Runs from the last row back for the same reason: A B C D with rows 1 and 2 selected becomes A
  // B D C, then A D B C.
  for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
    std::swap(order[static_cast<size_t>(*it)], order[static_cast<size_t>(*it + 1)]);
    ++*it;
  }
  entries[static_cast<size_t>(shown)].changed = changed = true;
  update_buttons();
}

void CManGuiLinkOrder::OnEntryChosen(int index) {
  if (index == shown || index < 0 || index >= static_cast<int>(entries.size())) return;
  shown = index;
  // The selected rows belong to the entry being left and may not exist in the new one.
  selection.clear();
  update_buttons();
}

std::vector<std::string> CManGuiLinkOrder::ExportTargets() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < entries.size(); ++i)
    if (static_cast<int>(i) != shown) out.push_back(entries[i].text);
  return out;
}

// Targets are matched by text, so entries sharing a text all receive the order.
void CManGuiLinkOrder::Export(const std::vector<std::string>& targets) {
  for (const std::string& t : targets)
    for (size_t i = 0; i < entries.size(); ++i)
      if (static_cast<int>(i) != shown && entries[i].text == t) {
        // The whole list is copied, even names the target lacks; ManSetLinkOrder later skips those
        // and puts members the list does not name behind the others.
        entries[i].order = rows();
        entries[i].changed = true;
      }
  changed = true;
}

// A view registered under name answers first. Only without its answer is the host asked, with the
// template number and the bare model pointer.
int ManRunDialogModel(const char* name, int template_id, void* model, const std::type_info& type) {
  ManDialogRequest request;
  if (auto answer = ui::run_dialog(name, type, model, typeid(ManDialogRequest), &request)) return *answer;
  ManModalRequest modal;
  modal.template_id = template_id;
  modal.data = model;
  return ManGetHost().modal(modal);
}
