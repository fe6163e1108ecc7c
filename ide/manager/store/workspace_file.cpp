/*
 * Turns an open workspace into sections of keys in a CPrjFile store and back. Writing clears the
 * workspace's sections, adds them afresh in memory and saves at the end. Reading first checks the
 * CPU series, then loads the projects, and only then joins them by name, since a link may name a
 * project listed later. The active project, editor states and start modes follow. Both directions
 * turn away a file that could not be read.
 */
#include "ide/manager/store/workspace_file.h"

// The workspace file: its projects, the sub-project links configuration
// by configuration, the active project, the debugger's start choices and
// the editor windows. Sections that are not the workspace's are kept in
// front of its own.
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/nocase.h"

#include <memory>

namespace {

constexpr uint32_t kManMsgBadWorkspaceFormat = 8073, kManMsgOtherSeriesWorkspace = 8099, kManMsgChooseProject = 8100;
constexpr int kManDialogOpenProject = 8101;

// Stores from ManPrjFileOpen and the one made with new below are both released through
// ManPrjFileClose, on early returns too.
struct StoreCloser {
  void operator()(CPrjFile* f) const { ManPrjFileClose(f); }
};
using Store = std::unique_ptr<CPrjFile, StoreCloser>;

// Asks for the key with kManNoSet as the default, so a missing key comes back as that marker. It
// then empties out and returns 0; with report set, a box names the file and the key as
// [section]-[key]. A stored text equal to the marker, in upper or lower case, counts as missing
// too.
int checked(CPrjFile* store, std::string_view section, const char* key, std::string& out, int report) {
  ManPrjFileGetString(store, section, key, kManNoSet, out, kManCheckedReadSize);
  if (!plat::equal_nocase(out, kManNoSet)) return 1;
  out.clear();
  if (report) {
    std::string detail = store->GetPath();
    detail.append(" [").append(section).append("]-[").append(key).append("]");
    ManMessageBox(kManMsgBadWorkspaceFormat, {}, detail);
  }
  return 0;
}

int add(CPrjFile* store, std::string_view section, const std::string& key, const std::string& value) {
  return ManPrjFileAddString(store, section, key.c_str(), value.c_str());
}

// True for a relocatable or library project under a parent that is not itself a library. Callers
// then write the parent's linker option files again; a library under a library needs none of this.
bool relinks_linker(const CManProject* parent, const CManProject* sub) {
  return (sub->GetKind() == kManProjectRelocatable || sub->GetKind() == kManProjectLibrary) &&
         parent->GetKind() != kManProjectLibrary;
}

}  // namespace

int ManIsWorkspaceFile(const std::string& path) {
  // Only the kind's section is asked about: a project of thousands of
  // members is read in whole afterwards, not twice.
  Store store(new CPrjFile(path));
  store->Load(path, "PRJKIND");
  std::string mode;
  // A mode key marks a project file. Its absence gives 1, which does not prove a sound workspace:
  // ManReadWorkspaceFile still checks the content.
  return checked(store.get(), "PRJKIND", "mode", mode, 0) ? 0 : 1;
}

namespace {

// A file that stands there but was not read (a device, a FIFO, a folder,
// a file far too large): told, and neither read nor written over.
bool refused(const CPrjFile& store, const std::string& path) {
  const plat::InputFault fault = store.LoadFault();
  // A missing file passes, because writing a new workspace starts from one. When reading, it is
  // the CPUTYPE check that then fails.
  if (fault == plat::InputFault::kNone || fault == plat::InputFault::kMissing) return false;
  ManReportReadFault(fault, store.LoadError(), path);
  return true;
}

}  // namespace

// Each failed add returns before ManPrjFileSave, so nothing incomplete reaches the file. Links
// settled on the way stay in the configurations even then.
int ManWriteWorkspaceFile(CManWorkspace& workspace, const std::string& path) {
  Store store(ManPrjFileOpen(path, 1));
  if (!store || refused(*store, path)) return 0;
  CPrjFile* s = store.get();
  // Old keys must go before the new ones are added: a workspace shrunk from three projects to two
  // would otherwise keep FILE-2, and a removed project its SubPrj- section.
  for (const char* name : {"CPUTYPE", "PrjFile"}) ManPrjFileDeleteSection(s, name);
  ManPrjFileDeleteSectionsWithPrefix(s, "SubPrj-");
  for (const char* name : {"DebState", "DirInfo", "EditState"}) ManPrjFileDeleteSection(s, name);

  ManHost& host = ManGetHost();
  if (!add(s, "CPUTYPE", "CpuSerise", host.series_text())) return 0;
  if (!add(s, "PrjFile", "Count", std::to_string(workspace.GetProjectCount()))) return 0;
  int i = 0;
  for (ManPos p = workspace.GetFirstProjectPos(); p != nullptr; ++i) {
    CManProject* project = workspace.GetNextProject(p);
    std::string rel;
    // Paths are kept relative to the workspace folder, against which the reader completes them, so
    // the whole tree can be moved.
    ManMakeRelativePath(project->GetFullPath(), rel, workspace.GetFolder());
    if (!add(s, "PrjFile", "FILE-" + std::to_string(i), rel)) return 0;
  }
  if (workspace.GetProjectCount() > 0 && workspace.GetActiveProject() != nullptr &&
      !add(s, "PrjFile", "ActivePrj", workspace.GetActiveProject()->GetName()))
    return 0;

  for (ManPos p = workspace.GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = workspace.GetNextProject(p);
    const std::string section = "SubPrj-" + project->GetName();
    if (!add(s, section, "Count", std::to_string(project->GetChildProjectCount()))) return 0;
    int j = 0;
    for (ManPos c = project->GetFirstChildProjectPos(); c != nullptr; ++j)
      if (!add(s, section, "SUBPRJ" + std::to_string(j), project->GetNextChildProject(c)->GetName())) return 0;
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr;) {
      CManConfig* config = project->GetNextConfig(c);
      bool relink = false;
      for (ManPos sp = project->GetFirstChildProjectPos(); sp != nullptr;) {
        CManProject* sub = project->GetNextChildProject(sp);
        CManConfig* linked = config->GetSubProjectConfig(sub);
        // A link not yet chosen is settled on the sub-project's current configuration, in memory
        // as well as in the file, so both agree. Without a current configuration no key is
        // written, and the reader falls back by itself.
        if (linked == nullptr) {
          linked = sub->GetCurrentConfig();
          if (linked == nullptr) continue;
          ManLinkConfigToSubProjectConfig(config, linked, 0);
          relink = relink || relinks_linker(project, sub);
        }
        // The key joins both names and the value is the sub-project's configuration: in section
        // SubPrj-app, Debug-lib=Release links app's Debug to lib's Release.
        if (!add(s, section, config->GetName() + "-" + sub->GetName(), linked->GetName())) return 0;
      }
      if (relink) {
        config->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
        config->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
      }
    }
  }
  if (!add(s, "DebState", "AutoSave", std::to_string(workspace.GetSaveSetupMode())) ||
      !add(s, "DebState", "Exec", std::to_string(workspace.GetDebugStartMode())) ||
      !add(s, "DebState", "AutoLoad", std::to_string(workspace.GetTargetLoadMode())))
    return 0;
  if (!add(s, "DirInfo", "WSP", workspace.GetFolder())) return 0;

  // Asked before the list is emptied: a host without editors answers
  // from it.
  const std::vector<std::string> open = host.edit_states();
  std::vector<std::string>& states = workspace.GetEditorStates();
  states.clear();
  // Numbers run from 1 and skip empty states: "a", "", "b" become STATE-1 and STATE-2 with a Count
  // of 2, while the list in memory holds b, a.
  int n = 0;
  for (const std::string& state : open) {
    if (state.empty()) continue;
    std::string rel;
    ManMakeRelativePath(state, rel, workspace.GetFolder());
    if (!add(s, "EditState", "STATE-" + std::to_string(++n), rel)) return 0;
    // Kept last first, as reading a workspace leaves them.
    states.insert(states.begin(), state);
  }
  if (!add(s, "EditState", "Count", std::to_string(n))) return 0;

  if (host.can_save_file(path) == 0) {
    host.remove_backup_file("SIMWSP");
    host.create_backup_file("SIMWSP", path);
  }
  // The backup goes away only after a successful save. A failed one returns first, leaving the
  // backup where it is and the workspace still marked as modified.
  if (!ManPrjFileSave(s)) return 0;
  workspace.ClearModified();
  host.remove_backup_file("SIMWSP");
  return 1;
}

// A return of 0 can leave some projects already added; ManOpenWorkspace then drops the whole
// workspace.
int ManReadWorkspaceFile(CManWorkspace& workspace, const std::string& path) {
  workspace.SetChangedWhileLoading(0);
  Store store(ManPrjFileOpen(path, 1));
  if (!store || refused(*store, path)) return 0;
  CPrjFile* s = store.get();
  ManHost& host = ManGetHost();
  std::string series;
  if (!checked(s, "CPUTYPE", "CpuSerise", series, 1)) return 0;
  if (series != host.series_text()) {
    ManMessageBox(kManMsgOtherSeriesWorkspace);
    return 0;
  }
  // The folder has to be set before the projects are read, because their stored paths are
  // completed from it.
  workspace.SetFileName(ManSplitPathParts(path, kManPartsNameExt));
  workspace.SetFolder(ManSplitPathParts(path, kManPartsDriveFolder));
  ManSetCurrentDirectory(workspace.GetFolder());
  std::string stored_folder;
  checked(s, "DirInfo", "WSP", stored_folder, 0);

  const int count = ManPrjFileGetInt(s, "PrjFile", "Count", 0);
  std::string stored;
  for (int i = 0; i < count; ++i) {
    // A Count larger than the list ends the read: with Count 3 but no FILE-2, the box names
    // [PrjFile]-[FILE-2].
    if (!checked(s, "PrjFile", ("FILE-" + std::to_string(i)).c_str(), stored, 1)) return 0;
    // An entry the workspace already holds is skipped. The flag keeps the workspace modified at
    // the end, so that the corrected list can be saved.
    if (workspace.FindProject(stored) != nullptr) {
      workspace.SetChangedWhileLoading(1);
      continue;
    }
    std::string full;
    if (!ManMakeFullPath(ManSlashed(stored), full, workspace.GetFolder())) full = stored;
    if (ManCheckFileExists(full, 0)) {
      if (workspace.AddExistingProject(full, 0) == nullptr) workspace.SetChangedWhileLoading(1);
      continue;
    }
    workspace.SetChangedWhileLoading(1);
    ManMessageBox(kManMsgFileNotFound, {}, full);
    ManMessageBox(kManMsgChooseProject);
    std::string chosen;
    ManModalRequest request;
    request.template_id = kManDialogOpenProject;
    request.data = &chosen;
    // A replacement may come from another folder but must have the same file name and extension,
    // compared without case. Otherwise loading goes on without this project.
    if (host.modal(request) == kManAnswerOk && !chosen.empty() &&
        plat::equal_nocase(ManSplitPathParts(chosen, kManPartsNameExt), ManSplitPathParts(full, kManPartsNameExt)))
      workspace.AddExistingProject(chosen, 1);
  }

  for (ManPos p = workspace.GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = workspace.GetNextProject(p);
    const std::string section = "SubPrj-" + project->GetName();
    // Bounding by the section's size keeps a damaged Count from driving a long loop over keys that
    // are not there.
    const int subs = ManBoundCount(ManPrjFileGetInt(s, section, "Count", 0), ManPrjFileGetSectionSize(s, section));
    if (subs < 1) continue;
    bool relink = false, defaults = false;
    for (int j = 0; j < subs; ++j) {
      std::string name;
      checked(s, section, ("SUBPRJ" + std::to_string(j)).c_str(), name, 0);
      CManProject* sub = name.empty() ? nullptr : workspace.FindProject(name);
      // Unknown names, the project itself and a project already found as its parent are passed
      // over. If app holds lib, a SubPrj-lib section naming app is dropped, as it would close a
      // circle.
      if (sub == nullptr || sub == project || project->FindParentProject(sub->GetName(), nullptr, 1) != nullptr)
        continue;
      if (project->AddSubProject(sub) == nullptr) continue;
      relink = relink || relinks_linker(project, sub);
      ManPrjPageAddSubProjectItem(project->GetTreeItem(), sub->GetName());
      // The way back to the parent is recorded at once, since the circle check for later sections
      // looks there.
      sub->AddParentProject(project);
      for (ManPos c = project->GetFirstConfigPos(); c != nullptr;) {
        CManConfig* config = project->GetNextConfig(c);
        std::string linked;
        checked(s, section, (config->GetName() + "-" + sub->GetName()).c_str(), linked, 0);
        // The choice falls from the stored name to a configuration of the same name, then to the
        // sub-project's current one. With no key for Debug, lib's own Debug is tried, and defaults
        // records that the link was not read from the file.
        CManConfig* target = sub->FindConfig(linked.empty() ? config->GetName() : linked);
        if (target == nullptr || linked.empty()) defaults = true;
        if (target == nullptr) target = sub->GetCurrentConfig();
        if (target != nullptr) ManLinkConfigToSubProjectConfig(config, target, 0);
        workspace.MarkModified();
      }
    }
    if (relink) {
      for (ManPos c = project->GetFirstConfigPos(); c != nullptr;) {
        CManConfig* config = project->GetNextConfig(c);
        config->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
        // Timestamps move only where some link had to be chosen by default; a load that found them
        // all stored leaves them alone.
        if (defaults) config->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
      }
    }
  }

  if (workspace.GetProjectCount() > 0) {
    std::string active;
    checked(s, "PrjFile", "ActivePrj", active, 0);
    CManProject* project = active.empty() ? nullptr : workspace.FindProject(active);
    if (project == nullptr) {
      ManPos p = workspace.GetFirstProjectPos();
      project = workspace.GetNextProject(p);
    }
    workspace.SetActiveProject(project);
  }

  // Editor states are taken over only if the workspace still lies in the folder it was saved from,
  // or if none was stored.
  if (stored_folder.empty() || plat::equal_nocase(stored_folder, workspace.GetFolder())) {
    std::vector<std::string>& states = workspace.GetEditorStates();
    states.clear();
    const int n = ManGetHost().external_editor_in_use() ? 0 : ManBoundCount(ManPrjFileGetInt(s, "EditState", "Count", 0), ManPrjFileGetSectionSize(s, "EditState"));
    // Counting down gives the last-first order the writer keeps: Count 3 reads STATE-3, STATE-2,
    // STATE-1.
    for (int k = n; k >= 1; --k) {
      std::string state;
      if (!checked(s, "EditState", ("STATE-" + std::to_string(k)).c_str(), state, 0)) continue;
      std::string full;
      if (!ManMakeFullPath(ManSlashed(state), full, workspace.GetFolder())) full = state;
      states.push_back(full);
    }
  }

  const auto start_value = [&](const char* key) {
    const int v = ManPrjFileGetInt(s, "DebState", key, 0);
    // Valid modes are 0 to 2. A missing key gives 0, while 3 or -1 becomes 1.
    return v >= 3 || v < 0 ? 1 : v;
  };
  workspace.SetSaveSetupMode(start_value("AutoSave"));
  workspace.SetDebugStartMode(start_value("Exec"));
  workspace.SetTargetLoadMode(start_value("AutoLoad"));
  // Linking above marks the workspace modified even when nothing differs from the file, so the
  // mark is removed unless loading really changed something.
  if (!workspace.GetChangedWhileLoading()) workspace.ClearModified();
  return 1;
}
