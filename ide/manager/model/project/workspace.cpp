// The open workspace: its projects, the active one, the configurations a
// build runs through, and what the macros of the manager read of it.
#include "ide/manager/model/project/workspace.h"

#include <unistd.h>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/macro_model.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

// Keeps the one open workspace of the module and the rules for changing it. Projects enter the
// list through AddProject, which CreateProject and AddExistingProject call, and leave through
// RemoveProject, which first cuts their links to parents and children. The configuration stack
// takes precedence over the active project when the current configuration is asked for. Changes to
// the list, the names and the modes set the modified flag. Adopting a workspace also installs the
// macro model that reads from it, and releasing it takes that model away.
constexpr uint32_t kManMsgSameProjectName = 8067, kManMsgSecondVantos = 8102, kManMsgOtherAbi = 8702;

std::unique_ptr<CManWorkspace> g_workspace;
ManProjectFileReader g_reader;
// Position of the name walk, shared by its callers, so only one walk can run at a time. It points
// into the list of the open workspace and is therefore cleared whenever that workspace is replaced
// or released.
ManPos g_name_walk = nullptr;

// What the macro language reads: the configuration's own values, its
// project's and the workspace's.
class WorkspaceMacros : public ManMacroModel {
 public:
  // Passes over the configuration stack, unlike current_config: while a build has pushed a
  // sub-project's configuration, this still answers the active project's own.
  CManConfig* active_config() override {
    CManWorkspace* w = ManGetWorkspace();
    CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
    return p != nullptr ? p->GetCurrentConfig() : nullptr;
  }
  CManConfig* current_config() override {
    CManWorkspace* w = ManGetWorkspace();
    return w != nullptr ? w->GetCurrentConfig() : nullptr;
  }
  std::string text(CManConfig* config, ManModelText which) override {
    CManWorkspace* w = ManGetWorkspace();
    // The two workspace texts are answered before the configuration is looked at, so they work
    // with none; every other text is empty without a configuration that has a project.
    if (which == ManModelText::kWorkspaceFile) return w != nullptr ? w->GetFullPath() : std::string();
    if (which == ManModelText::kWorkspaceFolder) return w != nullptr ? w->GetFolder() : std::string();
    CManProject* p = config != nullptr ? config->GetProject() : nullptr;
    if (p == nullptr) return {};
    switch (which) {
      case ManModelText::kProjectFile: return p->GetFullPath();
      case ManModelText::kProjectFolder: return p->GetFolder();
      case ManModelText::kTargetFile: return config->GetLoadModulePath(0);
      case ManModelText::kTargetFolder: return config->GetLoadModulePath(1);
      case ManModelText::kDataFile: return p->GetDataFileEntry().GetFullPath();
      case ManModelText::kObjectFolder: return config->GetObjectFolder(1);
      case ManModelText::kListFolder: return config->GetListFolder(1);
      case ManModelText::kOptionFolder: return config->GetOptionFolder(1);
      case ManModelText::kConfigFolder: return config->GetConfigFolder(1);
      case ManModelText::kConfigName: return config->GetName();
      case ManModelText::kChipName: return config->GetChipName();
      default: return {};
    }
  }
  int project_format(CManConfig* config) override {
    CManProject* p = config != nullptr ? config->GetProject() : nullptr;
    return p != nullptr ? p->GetFileFormat() : kManFormatCurrent;
  }
  std::vector<std::string> folder_names(ManTreeItem item) override { return ManPrjPageGetFolderNames(item, false); }
};

WorkspaceMacros g_macros;

}  // namespace

CManWorkspaceProjects::CManWorkspaceProjects() = default;

// The projects are deleted in the body, while the name entry, the stack and the other members
// still exist; those are destroyed only after it.
CManWorkspaceProjects::~CManWorkspaceProjects() {
  active_ = nullptr;
  if (projects_) projects_->DeleteAll();
}

void CManWorkspaceProjects::reset_fields() {
  if (projects_) projects_->DeleteAll();
  projects_.reset();
  active_ = nullptr;
  building_ = nullptr;
  stack_.clear();
  // These start values repeat the initializers in the class, so a changed default has to be
  // changed in both places.
  debug_start_mode_ = 0;
  save_setup_mode_ = 1;
  target_load_mode_ = 1;
  project_changed_ = 0;
  modified_ = 0;
  vantos_count_ = 0;
  editor_states_.clear();
  SetOwner(nullptr);
}

// Prepares the object for another file: the old projects are deleted first, so pointers to them or
// their configurations must not be kept across this call. The modified flag ends up 0.
int CManWorkspaceProjects::SetupNameEntry(std::string_view path) {
  reset_fields();
  name_entry_ = std::make_unique<CManPrjMember>(nullptr, path, kManKindWorkspace, "");
  // The save decision belongs to the most derived layer, so it is reset only when this object is a
  // whole CManWorkspace.
  if (auto* w = dynamic_cast<CManWorkspace*>(this)) w->SetSaveDecision(kManSaveUndecided);
  const std::string folder = GetFolder();
  // Peers that take names relative to the workspace (the debugger's
  // set-up files, the dialogs' start folder) expect to stand in it.
  if (!folder.empty()) [[maybe_unused]] const int rc = ::chdir(folder.c_str());
  return 1;
}

void CManWorkspaceProjects::SetFileName(std::string_view name) {
  if (!name_entry_) return;
  name_entry_->SetFileName(name);
  MarkModified();
}

std::string CManWorkspaceProjects::GetFileName() const { return name_entry_ ? name_entry_->GetName() : std::string(); }

void CManWorkspaceProjects::SetFolder(std::string_view folder) {
  if (!name_entry_) return;
  name_entry_->SetFolder(folder);
  MarkModified();
}

std::string CManWorkspaceProjects::GetFolder() const {
  return name_entry_ ? name_entry_->GetEntry().GetFullFolder() : std::string();
}

std::string CManWorkspaceProjects::GetFullPath() const { return name_entry_ ? name_entry_->GetFullPath() : std::string(); }

// Refuses a null project or one without a name. Equal names are not looked for here; CreateProject
// and AddExistingProject ask FindProject beforehand. The position is stored in the project because
// RemoveProject takes it out by that position.
ManPos CManWorkspaceProjects::AddProject(CManProject* project) {
  if (project == nullptr || project->GetName().empty()) return nullptr;
  if (!projects_) projects_ = std::make_unique<ManList<CManProject>>();
  const ManPos pos = projects_->AddTail(project);
  project->SetWorkspacePosition(pos);
  project->SetOwner(this);
  MarkModified();
  return pos;
}

// Compares by ManSameProjectName, not by folder. The position is set to null first, so a caller
// never reads an old one after a miss.
CManProject* CManWorkspaceProjects::FindProject(std::string_view path, ManPos* pos) const {
  if (pos != nullptr) *pos = nullptr;
  if (!projects_ || path.empty()) return nullptr;
  for (ManPos p = projects_->GetHeadPosition(); p != nullptr;) {
    // GetNext moves p on to the following project, so the place of the one being compared is kept
    // here.
    const ManPos at = p;
    CManProject* project = projects_->GetNext(p);
    if (ManSameProjectName(project->GetName(), path)) {
      if (pos != nullptr) *pos = at;
      return project;
    }
  }
  return nullptr;
}

// Cuts the project out of both directions of the links: its parents forget it as a sub-project, in
// their lists, window items and configurations, and its children forget it as a parent. It has to
// run while the project still exists, since names and lists are read from it.
void CManWorkspaceProjects::unlink_parents(CManProject* project) {
  const bool library_input =
      project->GetKind() == kManProjectRelocatable || project->GetKind() == kManProjectLibrary;
  for (ManPos p = project->GetFirstParentPos(); p != nullptr;) {
    CManProject* parent = project->GetNextParentProject(p);
    ManPos at = nullptr;
    if (parent->FindSubProjectByName(project->GetName(), &at) != nullptr) parent->RemoveSubProjectPosition(at);
    ManPrjPageRemoveSubProjectItem(parent->GetTreeItem(), project->GetName());
    for (ManPos c = parent->GetFirstConfigPos(); c != nullptr;) {
      CManConfig* config = parent->GetNextConfig(c);
      config->RemoveSubProjectLink(project);
      // A relocatable or library project feeds the parent's linker, so the parent's linker option
      // files are dated and written again, after the link is gone. A parent that is itself a
      // library is left out.
      if (library_input && parent->GetKind() != kManProjectLibrary) {
        config->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
        config->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
      }
    }
  }
  for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) {
    CManProject* child = project->GetNextChildProject(p);
    ManPos at = nullptr;
    if (child->FindParentProject(project->GetName(), &at, 0) != nullptr) child->RemoveParentPosition(at);
  }
}

// Answers 0 for a project that was never added. On success the project is deleted, so the caller's
// pointer is dead afterwards.
int CManWorkspaceProjects::RemoveProject(CManProject* project) {
  if (!projects_ || project == nullptr || project->GetWorkspacePosition() == nullptr) return 0;
  if (active_ == project) active_ = nullptr;
  if (project->GetKind() == kManProjectVantos && vantos_count_ > 0) --vantos_count_;
  unlink_parents(project);
  projects_->RemoveAt(project->GetWorkspacePosition());
  ManPrjPageDeleteItem(project->GetTreeItem());
  if (building_ != nullptr && building_->GetProject() == project) building_ = nullptr;
  // Configurations of this project leave the stack before the delete, because the test reads each
  // configuration's project and GetCurrentConfig would otherwise answer a deleted one.
  std::erase_if(stack_, [project](CManConfig* c) { return c->GetProject() == project; });
  delete project;
  // An emptied list is dropped, so that no list always means no projects; SetActiveProject then
  // answers 0.
  if (projects_->IsEmpty()) projects_.reset();
  // Reached when the active project was the one removed or when none was active. The first project
  // left takes over, and the host hears of its folder unless that is empty or longer than 520
  // characters.
  if (active_ == nullptr && projects_) {
    SetActiveProject(projects_->GetHead());
    std::string folder = active_->GetFolder();
    if (!folder.empty() && folder.size() <= 520) ManGetHost().set_source_base_name(folder);
  }
  MarkModified();
  return 1;
}

// Moves the bold mark in the project window from the old active project to the new one. With a
// list present, null is accepted and leaves no project active.
int CManWorkspaceProjects::SetActiveProject(CManProject* project) {
  if (!projects_) return 0;
  if (active_ != nullptr) ManPrjPageSetItemState(active_->GetTreeItem(), 0, kManItemStateBold);
  SetActiveProjectRef(project);
  if (active_ != nullptr) ManPrjPageSetItemState(active_->GetTreeItem(), kManItemStateBold, kManItemStateBold);
  return 1;
}

// Changes the reference alone; the bold mark in the window stays where it was.
void CManWorkspaceProjects::SetActiveProjectRef(CManProject* project) {
  active_ = project;
  MarkModified();
}

CManConfig* CManWorkspaceProjects::GetCurrentConfig() const {
  if (!stack_.empty()) return stack_.back();
  return active_ != nullptr ? active_->GetCurrentConfig() : nullptr;
}

// Answers null for a name already used, a second project of the VANTOS kind or a set-up that
// fails. The new project belongs to the workspace but is not made active here.
CManProject* CManWorkspaceProjects::CreateProject(const ManNewProject& p) {
  if (FindProject(p.file_name) != nullptr) {
    ManMessageBox(kManMsgSameProjectName);
    return nullptr;
  }
  if (p.kind == kManProjectVantos) {
    if (vantos_count_ > 0) {
      ManMessageBox(kManMsgSecondVantos);
      return nullptr;
    }
    ++vantos_count_;
  }
  std::string folder = p.folder;
  // Folder and file name are simply joined below: "work/p" and "a.prj" would become "work/pa.prj"
  // without the separator.
  ManEnsureTrailingBackslash(folder);
  auto* project = new CManProject(static_cast<CManWorkspace*>(this), folder + p.file_name);
  // The project is in the list while it is set up, so that what it asks
  // of the workspace (the configuration stack) is there.
  AddProject(project);
  // A failed set-up undoes the steps above: window item, VANTOS count, list entry and, if it is
  // empty again, the list. The position is read from the project, so the delete comes last.
  if (!project->InitNewProject(p)) {
    ManPrjPageDeleteItem(project->GetTreeItem());
    if (p.kind == kManProjectVantos && vantos_count_ > 0) --vantos_count_;
    projects_->RemoveAt(project->GetWorkspacePosition());
    if (projects_->IsEmpty()) projects_.reset();
    delete project;
    return nullptr;
  }
  return project;
}

// True as soon as one configuration of any project in the list has another value; false for a
// workspace without projects.
bool CManWorkspaceProjects::other_abi_than(int32_t abi) const {
  for (ManPos p = GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = GetNextProject(p);
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr;)
      if (project->GetNextConfig(c)->GetAbi() != abi) return true;
  }
  return false;
}

CManProject* CManWorkspaceProjects::AddExistingProject(std::string_view path, int check_abi) {
  if (FindProject(ManSplitPathParts(path, kManPartsNameExt)) != nullptr) {
    ManMessageBox(kManMsgSameProjectName);
    return nullptr;
  }
  // Held by the unique_ptr until every question is answered, so each early return deletes the
  // half-added project without touching the list.
  auto project = std::make_unique<CManProject>(static_cast<CManWorkspace*>(this), path);
  // Calling an empty std::function would throw, so a missing reader is tested first and counts as
  // a failed read.
  if (!g_reader || !g_reader(*project, project->GetFullPath())) return nullptr;
  if (check_abi && ManGetCpuSeries().GetArgPassingCount() > 1) {
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr;) {
      // The new project is not in the list yet, so its configurations are compared only with those
      // of the projects already there. The question comes at most once: the first difference ends
      // the loop either way.
      if (!other_abi_than(project->GetNextConfig(c)->GetAbi())) continue;
      if (ManMessageBox(kManMsgOtherAbi, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) return nullptr;
      break;
    }
  }
  // The kind is known only after the file was read, so this check cannot come earlier as it does
  // in CreateProject.
  if (project->GetKind() == kManProjectVantos) {
    if (vantos_count_ > 0) {
      ManMessageBox(kManMsgSecondVantos);
      return nullptr;
    }
    ++vantos_count_;
  }
  CManProject* added = project.release();
  AddProject(added);
  return added;
}

void CManWorkspaceProjects::SetDebugStartMode(int32_t v) {
  debug_start_mode_ = v;
  MarkModified();
}

void CManWorkspaceProjects::SetSaveSetupMode(int32_t v) {
  save_setup_mode_ = v;
  MarkModified();
}

void CManWorkspaceProjects::SetTargetLoadMode(int32_t v) {
  target_load_mode_ = v;
  MarkModified();
}

// Hands back the reader installed before, so that a caller can put it in again later.
ManProjectFileReader ManSetProjectFileReader(ManProjectFileReader reader) {
  ManProjectFileReader previous = std::move(g_reader);
  g_reader = std::move(reader);
  return previous;
}

CManWorkspace* ManGetWorkspace() { return g_workspace.get(); }

void ManAdoptWorkspace(std::unique_ptr<CManWorkspace> workspace) {
  g_workspace = std::move(workspace);
  g_name_walk = nullptr;
  if (g_workspace) {
    ManSetMacroModel(&g_macros);
  } else if (ManGetMacroModel() == &g_macros) {
    // Only this file's own model is taken out; one that somebody else installed stays.
    ManSetMacroModel(nullptr);
  }
}

std::unique_ptr<CManWorkspace> ManReleaseWorkspace() {
  if (ManGetMacroModel() == &g_macros) ManSetMacroModel(nullptr);
  g_name_walk = nullptr;
  return std::move(g_workspace);
}

int ManIsWorkspaceOpen() { return g_workspace ? 1 : 0; }

int ManWorkspaceHasProjects() { return g_workspace && g_workspace->GetProjectCount() > 0 ? 1 : 0; }

// Any value but 0 goes on from the stored position. With two projects, a call with 0 and two with
// 1 answer 1, 1 and 0; name is left unchanged when the answer is 0.
int ManWorkspaceGetNextProjectName(int first, std::string& name) {
  if (!g_workspace) return 0;
  if (first == 0) g_name_walk = g_workspace->GetFirstProjectPos();
  if (g_name_walk == nullptr) return 0;
  name = g_workspace->GetNextProject(g_name_walk)->GetName();
  return 1;
}
