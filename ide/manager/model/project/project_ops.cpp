/*
 * Carries out the changes a user makes to a workspace: adding, moving and removing members,
 * creating, activating and linking projects, and moving a kernel's files to a configuration
 * folder. The functions change the model first, then bring the project page, the linker's and
 * librarian's option files and the host into line with it. Events go to the host through
 * ManNotifyManagerInfo, which filters them by one shared flag that tells whether a project is
 * announced. Adding many files gathers result bits on the way, so that option files are renewed
 * and the host told once at the end and not per file.
 */
#include "ide/manager/model/project/project_ops.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <climits>
#include <memory>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/util/rtos_configurator.h"

namespace {

inline constexpr uint32_t kMsgNotSubProject = 8120, kMsgProjectExists = 8311, kMsgTooManyFiles = 8107,
                          kMsgContinueAdding = 8103, kMsgAbisDiffer = 8703;
// Counted for one folder level at a time: 999 matches are added, 1000 are refused. Files of
// subfolders are counted at their own level.
inline constexpr size_t kScanLimit = 999;

}  // namespace

namespace {

// Whether a project is announced to the other modules as active: the
// changes of a project are passed on only between its activation and
// the matching deactivation.
bool g_announced = false;

// Passes an event on unfiltered; the rules about g_announced are kept by ManNotifyManagerInfo, so
// events should go through that.
void send(int event, CManProject* project, CManConfig* config) {
  ManGetHost().update_manager_info(event, project, config);
}

CManConfig* active_config() {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
  return p != nullptr ? p->GetCurrentConfig() : nullptr;
}

}  // namespace

// Keeps activation and deactivation in pairs for the host. Activating while another project is
// announced sends three events in order: deactivating, activated, changed. A second deactivation
// in a row is dropped. Without a workspace nothing is sent and the flag stays as it is, so a
// closing event has to come while the workspace can still be got.
void ManNotifyManagerInfo(int event, CManProject* project, CManConfig* config) {
  if (ManGetWorkspace() == nullptr) return;
  if (config != nullptr && project == nullptr) project = config->GetProject();
  switch (event) {
    case kManEventActivated:
      if (g_announced) send(kManEventDeactivating, project, config);
      send(kManEventActivated, project, config);
      send(kManEventChanged, project, config);
      g_announced = true;
      break;
    case kManEventDeactivating:
      if (!g_announced) return;
      send(kManEventDeactivating, project, config);
      g_announced = false;
      break;
    case kManEventChanged:
    case kManEventOptionsChanged:
      // Edits to a configuration that isn't the active project's current one are of no interest to
      // the host and are dropped here, so callers may report a change without checking first.
      if (config == active_config() && g_announced) send(event, project, config);
      break;
    case kManEventProjectSaved:
      if (g_announced) send(event, project, config);
      break;
    case kManEventWorkspaceClosed:
      // The deactivation has to precede the closing event; the flag is then down, and a later
      // activation starts a fresh pair.
      if (g_announced) send(kManEventDeactivating, project, config);
      g_announced = false;
      send(event, project, config);
      break;
    default: send(event, project, config); break;
  }
}

// Forgets the announcement without telling the host: the next activation goes out with no
// deactivation before it.
void ManResetManagerInfo() { g_announced = false; }

// The walk starts at the item itself, so a project yields itself. A null item, or one with no
// project above it, yields null; callers rely on that as their null check.
CManProject* ManGetOwningProject(CManItem* item) {
  for (CManItem* i = item; i != nullptr; i = i->GetOwner())
    if (auto* p = dynamic_cast<CManProject*>(i)) return p;
  return nullptr;
}

// Covers all configurations, not just the current one, since a member belongs to the project and
// so is an input in each of them.
void ManRenewLinkOptions(CManProject& project) {
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* config = project.GetNextConfig(p);
    for (int kind : {kManToolLinker, kManToolLibrarian}) {
      config->UpdateOptionTimestamps(kManEntriesConfig, kind, nullptr);
      config->WriteOptionFiles(kManEntriesConfig, kind, nullptr);
    }
  }
}

namespace {

// A member's build file by its name alone: on this system "*", "?" and
// "[" are ordinary characters of a name, so a pattern delete would take
// the files of other members with it.
void delete_exactly(const std::string& path) { ::unlink(path.c_str()); }

// The current configuration's dependency entry for an include file.
ManDependencyEntry* shown_dependency(CManProject& project, const std::string& full_path) {
  // Null both when the project has no current configuration and when the file isn't among its
  // dependencies. Callers also look at the entry's tree item, which is null while the file isn't
  // shown as a dependency.
  CManConfig* config = project.GetCurrentConfig();
  return config != nullptr ? config->FindDependency(full_path, kManNameFull) : nullptr;
}

// Every configuration's linker lists lose the listings of the removed
// file; a list that changed is stored back, so that its option file and
// the next link see it.
void drop_from_linker_lists(CManProject& project, const std::string& base) {
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* config = project.GetNextConfig(p);
    std::unique_ptr<CToolOption> option = config->GetToolOption(kManToolLinker, nullptr, 1);
    auto* linker = dynamic_cast<CToolOptionLnk*>(option.get());
    if (linker == nullptr) continue;
    // The two removals aren't asked whether they found anything. As they can only shorten the
    // lists, an unchanged total means nothing was dropped, and the option needn't be stored.
    const size_t before = linker->GetAbsListFileList().size() + linker->GetArrayListFileList().size();
    linker->RemoveAbsListFile(base);
    linker->RemoveArrayListFile(base);
    if (linker->GetAbsListFileList().size() + linker->GetArrayListFileList().size() != before)
      config->StoreToolOption(linker, nullptr, kManToolLinker);
  }
}

}  // namespace

// Adds one file or folder to the model and the project page. A kind of 0 means the kind is taken
// from the file; a null parent puts the item directly under the project. Neither option files nor
// the host are touched: callers adding many files do that once at the end. Returns null for an
// empty path or when the project refuses the member.
CManPrjMember* ManAddMember(CManProject& project, const std::string& path, int kind, ManTreeItem parent) {
  if (path.empty()) return nullptr;
  std::string full;
  if (!ManMakeFullPath(path, full, project.GetFolder())) full = path;
  ManFileEntryPair entry(full, project.GetFolder(), 1, &project);
  if (kind == 0) kind = ManGetMemberKindOfFile(full, project.GetFileFormat());
  const ManPos pos = project.InsertMember(entry, kind, 1, 1);
  if (pos == nullptr) return nullptr;
  CManPrjMember* member = ManList<CManPrjMember>::GetAt(pos);
  // A project of the older format has no folders of the user's: its files
  // stand under its two fixed folders, objects and libraries apart.
  if (project.GetFileFormat() == kManFormatOld && kind != kManKindFolder) {
    const bool object = kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindLibrary;
    // The caller's parent is overridden here. Should the fixed folder not be found, parent becomes
    // null and the item lands under the project itself.
    parent = ManFindFolderItem(project, ManLoadString(object ? kManStrObjectFiles : kManStrSourceFiles));
  }
  member->SetTreeItem(
      ManPrjPageInsertItem(parent != nullptr ? parent : project.GetTreeItem(), member, member->GetName()));
  // An include file shown among the dependencies is now shown as a member:
  // its dependency item goes, and the member's item carries the mark.
  if (kind == kManKindHeader)
    if (ManDependencyEntry* dep = shown_dependency(project, member->GetFullPath());
        dep != nullptr && dep->GetTreeItem() != nullptr) {
      ManPrjPageDeleteItem(dep->GetTreeItem());
      dep->SetTreeItem(nullptr);
      ManPrjPageSetItemImage(member->GetTreeItem(), kManImageHighlighted);
    }
  return member;
}

// Looks only at the project's direct children, not into nested folders, and returns the first of
// that name. Children that aren't folders fail the cast and are passed over.
ManTreeItem ManFindFolderItem(CManProject& project, const std::string& name) {
  for (ManTreeItem c = ManPrjPageGetChildItem(project.GetTreeItem()); c != nullptr;
       c = ManPrjPageGetNextSiblingItem(c)) {
    auto* folder = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c));
    if (folder != nullptr && folder->GetName() == name) return c;
  }
  return nullptr;
}

// Adds the paths in order and returns what happened as bits. With three paths of which the second
// fails, the user is asked whether to go on: "no" sets kManAddStopped and the third isn't tried,
// while the first stays added. If the third fails there is nothing to go on with, so only
// kManAddLastFailed is set and the caller decides what to say.
int ManAddMembers(CManProject& project, const std::vector<std::string>& paths, ManTreeItem parent, int flags) {
  int bits = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    CManPrjMember* m = ManAddMember(project, paths[i], 0, parent);
    if (m != nullptr) {
      if (ManIsBuildInputKind(m->GetKind())) bits |= kManAddedBuildable;
      continue;
    }
    if (i + 1 == paths.size()) {
      // A folder that fails in mid-list raises no question and leaves no bit; the loop just goes
      // on.
      bits |= kManAddLastFailed;
    } else if (ManGetMemberKindOfFile(paths[i], project.GetFileFormat()) != kManKindFolder &&
               ManMessageBox(kMsgContinueAdding, {}, {}, 0, kManBoxYesNo) == kManAnswerNo) {
      bits |= kManAddStopped;
      break;
    }
  }
  // The linker's and librarian's lists name the inputs: they are written
  // again, and dated, so that the next make links.
  if ((flags & kManAddRenewLinkOptions) && (bits & kManAddedBuildable)) ManRenewLinkOptions(project);
  // Comes after the option files are written, so that a host reacting to the change finds them up
  // to date.
  if ((flags & kManAddNotify) && (bits & kManAddedBuildable))
    ManNotifyManagerInfo(kManEventChanged, &project, project.GetCurrentConfig());
  return bits;
}

// Returns 1 when the item is gone from model and page, 0 when it stays. Sources, objects and
// libraries count as link inputs and have the linker's side brought up to date; headers, folders
// and other files don't.
int ManRemoveItem(CManPrjMember* item, int flags) {
  if (item == nullptr) return 0;
  // A folder that still holds members stays.
  if (item->GetTreeItem() != nullptr && ManPrjPageGetChildItem(item->GetTreeItem()) != nullptr) return 0;
  // Everything needed later is read now: once the member is removed below, item is not used again.
  CManProject* project = ManGetOwningProject(item);
  const int kind = item->GetKind();
  const ManTreeItem tree = item->GetTreeItem();
  const std::string base = ManSplitPathParts(item->GetFullPath(), kManPartName);
  bool inputs = false;
  switch (kind) {
    case kManKindC:
    case kManKindAsm:
    case kManKindCpp:
      if (project == nullptr) return 0;
      // The source's own option files go with it, in every configuration.
      for (ManPos p = project->GetFirstConfigPos(); p != nullptr;) {
        // Has to happen before the removal, as the member itself gives the names. An empty name
        // means there is no such file for that configuration.
        const std::string own = item->GetBuildFileName(project->GetNextConfig(p), kManBuildOption);
        if (!own.empty()) delete_exactly(own);
      }
      [[fallthrough]];
    case kManKindObject:
    case kManKindRelocatable:
    case kManKindLibrary:
    case kManKindKernelObject:
      if (project == nullptr || !project->RemoveMember(item)) return 0;
      inputs = true;
      break;
    case kManKindOther:
    case kManKindConfigSource:
    case kManKindHeader:
    case kManKindFolder:
      if (project == nullptr) return 0;
      // An include file the current configuration depends on goes back
      // among the dependencies.
      if (kind == kManKindHeader)
        if (ManDependencyEntry* dep = shown_dependency(*project, item->GetFullPath());
            dep != nullptr && dep->GetTreeItem() == nullptr) {
          const ManTreeItem folder = project->GetDependenciesFolderItem();
          dep->SetTreeItem(ManPrjPageInsertItem(folder, dep, dep->GetName()));
          ManPrjPageRefreshItem(folder);
        }
      if (!project->RemoveMember(item)) return 0;
      break;
    case kManKindSetupFile: {
      // A setup file is owned by a configuration, not directly by the project, so the
      // configuration removes it. It isn't treated as a link input.
      auto* config = dynamic_cast<CManConfig*>(item->GetOwner());
      if (config == nullptr || !config->RemoveSetupFile(item)) return 0;
      break;
    }
    default: return 0;
  }
  // Reached only when the model has let go of the member; a refusal returned above and left its
  // item on the page.
  ManPrjPageDeleteItem(tree);
  // The lists are cleaned whatever the flags say, and before the renewal, so that the option files
  // written next no longer name the removed file's listings.
  if (inputs) drop_from_linker_lists(*project, base);
  if (inputs && (flags & kManAddRenewLinkOptions)) ManRenewLinkOptions(*project);
  if (inputs && (flags & kManAddNotify)) ManNotifyManagerInfo(kManEventChanged, project, project->GetCurrentConfig());
  return 1;
}

// A path not found gives a null member, which ManRemoveItem answers with 0. Only the renewal flag
// is passed, so the host gets no change event from this call.
int ManRemoveMember(CManProject& project, const std::string& path) {
  std::string full;
  if (!ManMakeFullPath(path, full, project.GetFolder())) full = path;
  return ManRemoveItem(project.FindMember(full, 1), kManAddRenewLinkOptions);
}

// Returns 0 when the member is null, has no project or can't be moved. A negative result of the
// move counts as done but skips all the work that follows.
int ManMoveMemberToFolder(CManPrjMember* member, ManFileEntry* folder, int flags) {
  CManProject* project = ManGetOwningProject(member);
  if (project == nullptr) return 0;
  std::vector<std::string> objects;
  // The object names are asked for before the move, one per configuration, because afterwards the
  // member may give those of its new place.
  for (ManPos p = project->GetFirstConfigPos(); p != nullptr;)
    objects.push_back(member->GetBuildFileName(project->GetNextConfig(p), kManBuildObject));
  const int r = project->MoveMemberFolder(member, folder, 1);
  if (r == 0) return 0;
  if (r < 0) return 1;
  const int kind = member->GetKind();
  const bool input = kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindLibrary ||
                     kind == kManKindKernelObject;
  // Only files that are linked as they stand change the linker's inputs by moving. A source has
  // its old objects deleted instead, which leaves them to be made again.
  if (input && (flags & kManAddRenewLinkOptions)) ManRenewLinkOptions(*project);
  // A source's objects were made from the file at its old place.
  if (ManIsCompileInput(kind))
    for (const std::string& o : objects)
      if (!o.empty()) delete_exactly(o);
  if (input && (flags & kManAddNotify)) ManNotifyManagerInfo(kManEventChanged, project, project->GetCurrentConfig());
  return 1;
}

// Tries the path twice: first as given with its macros expanded by the project's current
// configuration, then made full against the project's folder. The second search is left out when
// it would repeat the first, compared without regard to case.
CManPrjMember* ManFindProjectMember(CManProject* project, const std::string& path, int expand) {
  if (project == nullptr) return nullptr;
  std::string expanded;
  ManExpandMacros(path, expanded, {}, nullptr, project->GetCurrentConfig(), nullptr);
  if (CManPrjMember* m = project->FindMember(expanded, expand)) return m;
  std::string full;
  if (ManMakeFullPath(expanded, full, project->GetFolder()) && !ManEqualNoCase(full, expanded))
    return project->FindMember(full, expand);
  return nullptr;
}

// A file can be a member of several projects, so the order decides which is returned: the active
// project, then its direct sub-projects, then the rest of the workspace in list order. Without an
// active project nothing is searched.
CManPrjMember* ManFindWorkspaceMember(const std::string& path) {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* active = w != nullptr ? w->GetActiveProject() : nullptr;
  if (active == nullptr) return nullptr;
  if (CManPrjMember* m = ManFindProjectMember(active, path, 1)) return m;
  std::vector<CManProject*> subs;
  // Kept in a list because the last pass needs it again, to skip the projects already searched.
  for (ManPos p = active->GetFirstChildProjectPos(); p != nullptr;) subs.push_back(active->GetNextChildProject(p));
  for (CManProject* sub : subs)
    if (CManPrjMember* m = ManFindProjectMember(sub, path, 1)) return m;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* other = w->GetNextProject(p);
    if (other == active || std::find(subs.begin(), subs.end(), other) != subs.end()) continue;
    if (CManPrjMember* m = ManFindProjectMember(other, path, 1)) return m;
  }
  return nullptr;
}

CManProject* ManFindProjectByName(const std::string& name) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || name.empty()) return nullptr;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    if (ManSameProjectName(project->GetName(), name)) return project;
  }
  return nullptr;
}

// The search begins at project a and looks among its parents for b, which is reduced to name and
// extension, so a full path will do. Returns 0 when a isn't in the workspace.
int ManIsAncestorProject(const std::string& a, const std::string& b) {
  CManProject* p = ManFindProjectByName(a);
  return p != nullptr && p->FindParentProject(ManSplitPathParts(b, kManPartsNameExt), nullptr, 1) != nullptr ? 1 : 0;
}

int ManCreateNewProject(const ManNewProject& request, int activate) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return 0;
  // Worked on as a copy, so that the caller's request keeps its file name without the extension.
  ManNewProject p = request;
  // The extension is always appended: "app.prj" gives "app.prj.prj".
  p.file_name += ".prj";
  std::string folder = p.folder;
  ManEnsureTrailingBackslash(folder);
  // An existing file isn't refused outright: the user may agree to go on, and any answer but OK
  // ends with 0 and nothing created.
  if (ManCheckFileExists(folder + p.file_name, 0) && ManMessageBox(kMsgProjectExists, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk)
    return 0;
  CManProject* project = w->CreateProject(p);
  if (project == nullptr) return 0;
  if (activate) ManSetActiveProject(project);
  return 1;
}

int ManAddExistingProject(const std::string& path, int check, int activate) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return 0;
  ManWaitCursor wait;
  std::string full;
  // A relative path is taken from the workspace's folder; one that can't be made full is used as
  // given.
  if (!ManMakeFullPath(path, full, w->GetFolder())) full = path;
  CManProject* project = w->AddExistingProject(full, check);
  if (project == nullptr) return 0;
  if (activate) ManSetActiveProject(project);
  return 1;
}

int ManRemoveProject(CManProject* project) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || project == nullptr) return 0;
  const bool was_active = w->GetActiveProject() == project;
  // Sent before the removal, while the project and its configuration can still be handed to the
  // host. Afterwards the project pointer isn't used again.
  if (was_active) ManNotifyManagerInfo(kManEventDeactivating, project, project->GetCurrentConfig());
  const int r = w->RemoveProject(project);
  // Announces whichever project is active now. If the removal failed and the same project is still
  // active, this announces it again after the deactivation above.
  if (was_active && w->GetActiveProject() != nullptr)
    ManNotifyManagerInfo(kManEventActivated, w->GetActiveProject(), w->GetActiveProject()->GetCurrentConfig());
  return r;
}

void ManSetActiveProject(CManProject* project) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || project == nullptr) return;
  // Read before the change, as it would be true in every case after it. Setting the project that
  // is already active sends no events but still shows its configurations.
  const bool was = w->GetActiveProject() == project;
  w->SetActiveProject(project);
  if (!was) {
    const std::string folder = project->GetFolder();
    // An empty folder or one longer than 520 bytes isn't passed to the host, which then keeps the
    // source base it has.
    if (!folder.empty() && folder.size() <= 520) ManGetHost().set_source_base_name(folder);
    ManNotifyManagerInfo(kManEventActivated, project, project->GetCurrentConfig());
  }
  ManGetHost().show_project_configs(project);
}

// Makes the second project a sub-project of the first. All refusals and questions come before
// AddSubProject, so a return of 0 leaves both projects unlinked. After that the link is entered on
// both sides, on the page and between the configurations.
int ManLinkSubProjectByName(const std::string& parent_name, const std::string& sub_name) {
  CManProject* a = ManFindProjectByName(parent_name);
  CManProject* b = ManFindProjectByName(sub_name);
  if (a == nullptr || b == nullptr) return 0;
  // Neither an OS project nor one that would close a cycle: a build
  // walks its sub-projects before it looks at anything else.
  if (b->GetKind() == kManProjectVantos || a == b || ManIsAncestorProject(a->GetName(), b->GetName()) ||
      ManIsAncestorProject(b->GetName(), b->GetName()) || b->FindSubProjectByName(a->GetName(), nullptr) != nullptr ||
      ManUsesProject(b, a)) {
    ManMessageBox(kMsgNotSubProject);
    return 0;
  }
  if (ManProjectsDifferInAbi(a, b) &&
      ManMessageBox(kMsgAbisDiffer, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk)
    return 0;
  if (a->AddSubProject(b) == nullptr) return 0;
  ManPrjPageAddSubProjectItem(a->GetTreeItem(), b->GetName());
  b->AddParentProject(a);
  // True when the sub-project makes something the parent links: a library or relocatable object,
  // used by a parent that isn't itself a library.
  const int refresh = (b->GetKind() == kManProjectRelocatable || b->GetKind() == kManProjectLibrary) &&
                      a->GetKind() != kManProjectLibrary;
  for (ManPos p = a->GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = a->GetNextConfig(p);
    // Configurations are paired by name, "Debug" with "Debug". Where the sub-project has none of
    // that name, its current one is used.
    CManConfig* t = b->FindConfig(c->GetName());
    if (t == nullptr) t = b->GetCurrentConfig();
    if (t != nullptr) ManLinkConfigToSubProjectConfig(c, t, refresh);
  }
  ManGetWorkspace()->MarkModified();
  return 1;
}

// Undoes the link on both sides. If the second isn't a direct sub-project of the first, 0 is
// returned before anything has changed.
int ManUnlinkSubProjectByName(const std::string& parent_name, const std::string& sub_name) {
  CManProject* a = ManFindProjectByName(parent_name);
  CManProject* b = ManFindProjectByName(sub_name);
  if (a == nullptr || b == nullptr) return 0;
  ManPos pos = nullptr;
  if (a->FindSubProjectByName(b->GetName(), &pos) == nullptr) return 0;
  ManPos up = nullptr;
  if (b->FindParentProject(a->GetName(), &up, 0) != nullptr) b->RemoveParentPosition(up);
  a->RemoveSubProjectPosition(pos);
  ManPrjPageRemoveSubProjectItem(a->GetTreeItem(), b->GetName());
  const bool relink = (b->GetKind() == kManProjectRelocatable || b->GetKind() == kManProjectLibrary) &&
                      a->GetKind() != kManProjectLibrary;
  for (ManPos p = a->GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = a->GetNextConfig(p);
    // The link has to go before the linker's options are written, or they would be made from a
    // configuration that still refers to the sub-project.
    c->RemoveSubProjectLink(b);
    if (relink) {
      c->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
      c->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
    }
  }
  ManGetWorkspace()->MarkModified();
  return 1;
}

// Answers whether b can be reached from a through sub-projects at any depth. A project counts as
// using itself; a null on either side gives 0.
int ManUsesProject(CManProject* a, CManProject* b) {
  if (a == nullptr || b == nullptr) return 0;
  if (a == b) return 1;
  // Depth first down a's sub-projects, each once.
  std::vector<CManProject*> seen{a}, todo{a};
  while (!todo.empty()) {
    CManProject* p = todo.back();
    todo.pop_back();
    for (ManPos pos = p->GetFirstChildProjectPos(); pos != nullptr;) {
      CManProject* c = p->GetNextChildProject(pos);
      if (c == b) return 1;
      // Marked as seen when queued, not when visited, so that a project shared by two parents is
      // queued once and a cycle can't keep the loop going.
      if (c != nullptr && std::find(seen.begin(), seen.end(), c) == seen.end()) {
        seen.push_back(c);
        todo.push_back(c);
      }
    }
  }
  return 0;
}

// Lists sub-project names one per call. A first of 0 starts the walk, anything else continues it
// and ignores the project name. With sub-projects X and Y the calls 0, 1, 1 give X, Y and then 0
// with an empty name. The position is kept between calls and shared by all callers, so one walk
// must end before another starts, and the projects must not change meanwhile.
int ManGetNextSubProjectName(int first, const std::string& project, std::string& name) {
  static CManProject* walked = nullptr;
  static ManPos pos = nullptr;
  name.clear();
  if (first == 0) {
    walked = ManFindProjectByName(project);
    if (walked == nullptr) return 0;
    pos = walked->GetFirstChildProjectPos();
  }
  if (walked == nullptr || pos == nullptr) return 0;
  CManProject* sub = walked->GetNextChildProject(pos);
  if (sub == nullptr) return 0;
  name = sub->GetName();
  return 1;
}

// Does the work owed after adding buildable members, then clears the bit so that a caller further
// out doesn't do it again. With neither option given the bit stays set and the duty passes to the
// caller.
void ManFinishMemberAdd(CManProject& project, int& bits, int options) {
  if (!(bits & kManAddedBuildable)) return;
  if (options & kManAddRenewLinkOptions) ManRenewLinkOptions(project);
  if (options & kManAddNotify) ManNotifyManagerInfo(kManEventChanged, &project, project.GetCurrentConfig());
  if (options & (kManAddRenewLinkOptions | kManAddNotify)) bits &= ~kManAddedBuildable;
}

namespace {

// A folder of its own, not a link to one: a link to a folder above would
// make the walk endless.
bool is_real_folder(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Unlike the folder test this follows links: a link to a regular file is added like a file.
bool is_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The names of a folder's entries, in name order.
std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  // A folder that can't be opened looks like an empty one: nothing is added from it and nothing is
  // said.
  if (d == nullptr) return names;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// Adds one folder level, subfolders first and then its own files. The folder has to end in "/",
// since names are appended to it directly. Each way out calls ManFinishMemberAdd, so members added
// before a stop still reach the option files and the host.
int add_folder(CManProject& project, const std::string& root, const std::string& folder, ManTreeItem item,
               const std::vector<std::string>& patterns, bool recurse, int kind, int options) {
  int bits = 0;
  const std::vector<std::string> names = entries(folder);
  if (recurse) {
    for (const std::string& n : names) {
      const std::string sub = folder + n;
      // The extra 1 leaves room for the "/" appended before the descent.
      if (sub.size() + 1 >= static_cast<size_t>(PATH_MAX) || !is_real_folder(sub)) continue;
      ManTreeItem sub_item = item;
      // The older format has no folder members, so files from subfolders are added without one for
      // their folder.
      if (project.GetFileFormat() != kManFormatOld) {
        std::string relative;
        ManMakeRelativePath(sub, relative, root);
        CManPrjMember* f = ManAddMember(project, relative, kManKindFolder, item);
        if (f == nullptr) {
          ManFinishMemberAdd(project, bits, options);
          return bits | kManAddStopped;
        }
        sub_item = f->GetTreeItem();
      }
      // Options of 0 make the inner levels leave the buildable bit set; it comes up in bits, and
      // the outermost level renews and notifies once for the whole tree.
      bits |= add_folder(project, root, sub + "/", sub_item, patterns, recurse, kind, 0);
      if (bits & kManAddStopped) {
        ManFinishMemberAdd(project, bits, options);
        return bits;
      }
    }
  }
  std::vector<std::string> files;
  for (const std::string& pattern : patterns)
    for (const std::string& n : names) {
      const std::string path = folder + n;
      if (path.size() >= static_cast<size_t>(PATH_MAX) || ::fnmatch(pattern.c_str(), n.c_str(), 0) != 0 ||
          !is_file(path))
        continue;
      files.push_back(path);
    }
  // The check comes before any file of this level is added, but members from subfolders already
  // walked stay. The stop bit then ends the walk in the outer levels too.
  if (files.size() >= kScanLimit + 1) {
    ManFinishMemberAdd(project, bits, options);
    ManMessageBox(kMsgTooManyFiles);
    return bits | kManAddStopped;
  }
  if (kind == 0) {
    bits |= ManAddMembers(project, files, item, 0);
  } else {
    for (const std::string& f : files) {
      CManPrjMember* m = ManAddMember(project, f, kind, item);
      // Compares addresses and not text, so only the last element matches. With a fixed kind,
      // failures before the last one are passed over without a question.
      if (m == nullptr && &f == &files.back()) bits |= kManAddLastFailed;
      if (m != nullptr && ManIsBuildInputKind(m->GetKind())) bits |= kManAddedBuildable;
    }
  }
  // Here the question left open by a failed last file is asked, as further folders may still
  // follow. The bit is cleared once the user has been asked; a quiet call keeps it for the caller.
  if (!(options & kManAddQuiet) && (bits & kManAddLastFailed)) {
    bits &= ~kManAddLastFailed;
    if (ManMessageBox(kMsgContinueAdding, {}, {}, 0, kManBoxYesNo) == kManAnswerNo) bits |= kManAddStopped;
  }
  ManFinishMemberAdd(project, bits, options);
  return bits;
}

}  // namespace

int ManAddFolderMembers(CManProject& project, const std::string& folder, ManTreeItem item,
                        const std::string& patterns, bool recurse, int kind, int options) {
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  std::vector<std::string> list;
  // "*.c;*.h" becomes two patterns, each matched against bare file names. No patterns at all means
  // every file.
  ManSplitAtAny(patterns.empty() ? std::string_view("*") : std::string_view(patterns), ";", list);
  return add_folder(project, base, base, item != nullptr ? item : project.GetTreeItem(), list, recurse, kind,
                    options);
}

namespace {

constexpr uint32_t kMsgCannotCopy = 8056, kMsgConversionDone = 8314;

// from copied over to, then deleted: 0 when the copy failed (said).
int move_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  // Copying and then deleting also works between file systems, where a rename would fail. An
  // existing target is overwritten. If only the delete fails, the user is told but the result is
  // still 1, since the file is in its new place.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    ManMessageBox(kMsgCannotCopy, {}, "\r" + from + "\r" + to);
    return 0;
  }
  if (::unlink(from.c_str()) != 0) ManMessageBox(kManMsgCannotDelete, {}, "\r" + from);
  return 1;
}

// The size test keeps the root: "/" stays "/", while "/p//" becomes "/p".
std::string without_separator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

// The folder has to end in a separator. Without a configurator there is nothing to move, which
// counts as success; headers not present in the project's folder are skipped. The first failed
// copy returns 0, and headers moved before it stay moved.
int ManMoveKernelHeaders(CManProject& project, const std::string& folder) {
  ManRtosConfigurator* rcf = ManGetRtosConfigurator();
  if (rcf == nullptr) return 1;
  std::string name;
  for (int more = rcf->first_kernel_header(name); more; more = rcf->next_kernel_header(name)) {
    const std::string file = ManSplitPathParts(name, kManPartsNameExt);
    if (file.empty()) continue;
    const std::string from = project.GetFolder() + file;
    if (ManCheckFileExists(from, 0) && !move_file(from, folder + file)) return 0;
  }
  return 1;
}

// Moves the kernel's files from the project's folder to "Debug/" and points the current
// configuration there. The steps aren't rolled back: a return of 0 after a failed copy leaves the
// earlier ones done.
int ManConvertKernelToConfigFolder(CManProject& project) {
  CManConfig* c = project.GetCurrentConfig();
  if (c == nullptr) return 0;
  const std::string base = project.GetFolder();
  // Collected first and moved after the loop, so that the member list isn't changed while it is
  // being walked.
  std::vector<CManPrjMember*> kernel_objects;
  CManPrjMember* config_source = nullptr;
  for (ManPos p = project.GetMemberListHead(); p != nullptr;)
    if (CManPrjMember* m = project.GetNextNamedMember(p)) {
      if (m->GetKind() == kManKindKernelObject) kernel_objects.push_back(m);
      if (m->GetKind() == kManKindConfigSource && config_source == nullptr) config_source = m;
    }
  // The kernel's objects are made there by its build, its configuration
  // file is moved along below: neither needs to be in place first.
  ManFileEntry objects("%(OBJPATH)/", base, 1, &project);
  for (CManPrjMember* m : kernel_objects) project.MoveMemberFolder(m, &objects, 0);
  const std::string debug = base + "Debug/";
  if (!ManCreateDirectoryPath(debug)) return 0;
  // Has to precede the move of the configuration file, whose new folder is given as %(CONFIGPATH)
  // and so depends on this setting.
  c->SetConfigFolder("Debug/");
  if (!ManMoveKernelHeaders(project, debug)) return 0;
  if (config_source != nullptr) {
    const std::string old_file = base + ManSplitPathParts(config_source->GetFullPath(), kManPartsNameExt);
    ManFileEntry config_folder("%(CONFIGPATH)/", base, 1, &project);
    project.MoveMemberFolder(config_source, &config_folder, 0);
    // Read after the member was moved in the model, so this is the target path. If it equals the
    // old one there is nothing to copy, and copying a file onto itself would fail.
    const std::string now = config_source->GetFullPath();
    if (now != old_file && ManCheckFileExists(old_file, 0) && !move_file(old_file, now)) return 0;
  }
  if (!kernel_objects.empty()) {
    ManRenewLinkOptions(project);
    ManNotifyManagerInfo(kManEventChanged, &project, c);
  }
  // The sources found the kernel's headers in the project's folder; they
  // are in the configuration's now.
  const std::string own = without_separator(base);
  for (int kind : {kManToolCompiler, kManToolAssembler}) {
    std::unique_ptr<CToolOption> option = c->GetToolOption(kind, nullptr, 1);
    if (!option || option->GetIncludeCount() < 0) continue;
    bool changed = false;
    for (int i = 0; i < option->GetIncludeCount(); ++i) {
      const std::string f = without_separator(option->GetInclude(i));
      // The project's folder may be written as the macro or in full, with or without a closing
      // separator. Only the first such entry is replaced.
      if (f == "%(PRJPATH)" || f == own) {
        option->SetInclude(i, "%(CONFIGPATH)");
        changed = true;
        break;
      }
    }
    // The replacement may double an entry that was there before: "inc", "%(PRJPATH)",
    // "%(CONFIGPATH)" has become "inc" and twice "%(CONFIGPATH)". The first is kept, so the search
    // order holds, and later ones are removed.
    bool seen = false;
    for (int i = 0; i < option->GetIncludeCount();) {
      if (option->GetInclude(i) != "%(CONFIGPATH)") {
        ++i;
      } else if (!seen) {
        seen = true;
        ++i;
      } else {
        // The index stays, because the next entry has moved into this place.
        option->RemoveInclude(i);
        changed = true;
      }
    }
    if (changed) c->StoreToolOption(option.get(), nullptr, kind);
    // Written even when no entry changed, as the configuration folder itself is a new one.
    c->WriteOptionFiles(kManEntriesConfig, kind, nullptr);
  }
  ManNotifyManagerInfo(kManEventOptionsChanged, &project, c);
  ManMessageBox(kMsgConversionDone);
  return 1;
}

