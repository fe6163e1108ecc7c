// The project file as a whole: the version section, the order its
// sections are written and read in, and the sections of an old file
// that are not the manager's, kept in front on writing.
#include "ide/manager/store/project_file.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/nocase.h"

#include <unistd.h>

namespace {

constexpr uint32_t kManMsgBadProjectFormat = 8064, kManMsgOtherSeries = 8065, kManMsgCannotSaveProject = 8066,
                   kManMsgProjectReadOnly = 8312;
constexpr int kManInfoProjectSaved = 6;

// Adds a folder member to the project and hangs its tree item under the project's own, which must
// therefore be inserted before this is called.
ManFolderItem* insert_fixed_folder(CManProject& project, const char* name) {
  ManFileEntryPair entry(name, project.GetFolder(), 0, &project);
  const ManPos pos = project.InsertMember(entry, kManKindFolder, 0, 1);
  if (pos == nullptr) return nullptr;
  auto* folder = static_cast<ManFolderItem*>(ManList<CManPrjMember>::GetAt(pos));
  folder->SetTreeItem(ManPrjPageInsertItem(project.GetTreeItem(), folder, folder->GetName()));
  // A null tree item is a failure only when there is a project page; without a page the folder is
  // returned with no item.
  return folder->GetTreeItem() != nullptr || ManGetProjectPage() == nullptr ? folder : nullptr;
}

// Refreshes the item before its children and goes down only into children that are folders. A null
// item, as when there is no project page, ends the walk at once.
void sort_tree(ManTreeItem item) {
  if (item == nullptr) return;
  ManPrjPageRefreshItem(item);
  for (ManTreeItem c = ManPrjPageGetChildItem(item); c != nullptr; c = ManPrjPageGetNextSiblingItem(c))
    if (dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c)) != nullptr) sort_tree(c);
}

}  // namespace

// PRJVer decides how the two flags are set: a nonzero version implies both, while at 0 or with no
// PRJVer each is looked up by its own key. On the -1 return neither flag is touched.
int ManReadProjectVersion(CManProject& project, const std::string& path) {
  std::string text;
  if (!ManPrjReadChecked("Version", "DLLVer", text, path, 0)) return -1;
  const int version = ManProfileGetInt("Version", "PRJVer", 0);
  if (version != 0) {
    project.SetCustomizeBuildKnown(1);
    project.SetRomRamKnown(1);
  } else {
    if (ManPrjReadChecked("Version", "CustomizeBuild", text, path, 0)) project.SetCustomizeBuildKnown(1);
    project.SetRomRamKnown(ManPrjReadChecked("Version", "AutoINROMRAM", text, path, 0));
  }
  return version;
}

int ManWriteProjectVersion(std::string_view version, int current_form) {
  const std::string text = version.empty() ? ManModuleVersionText() : std::string(version);
  if (!ManProfileAddString("Version", "DLLVer", text.c_str())) return 0;
  // The mark is what ManReadProjectVersion tells the forms apart by: PRJVer=1 reads back as
  // version 1, while CustomizeBuild=1 leaves PRJVer out, so the version reads as 0 with
  // customize-build known.
  return ManProfileAddString("Version", current_form ? "PRJVer" : "CustomizeBuild", "1");
}

// The sections are gathered in the current store and the file is saved once, near the end, so a
// section writer that fails returns before the backup and the save are reached.
int ManWriteProjectFile(CManProject& project, const std::string& path) {
  // A project already in the current form has its file opened and only the manager's sections
  // removed, which keeps foreign ones. Any other project starts from a new store, so nothing of
  // its old file is carried over.
  if (project.GetCurrentForm()) {
    ManProfileOpen(path);
    for (const char* s : {"Version", "PRJKIND"}) ManProfileDeleteSection(s);
    // Deleting by prefix takes CPUTYPE and CPUTYPE-Debug alike, and also the sections of
    // configurations the project no longer has, which a walk over its present ones would leave
    // behind.
    for (const char* s : {"CPUTYPE", "DirInfo"}) ManProfileDeleteSectionsWithPrefix(s);
    ManProfileDeleteSection("PrjInfo");
    ManProfileDeleteSectionsWithPrefix("MEMBER");
    ManProfileDeleteSection("OPTIONFILE");
    for (const char* s : {"BUILDMODE", "RUNSET", "DebState"}) ManProfileDeleteSectionsWithPrefix(s);
    for (const char* s : kManCustomizeSections) ManProfileDeleteSection(s);
  } else {
    ManProfileNew(path);
  }
  if (!ManWriteProjectVersion({}, 1)) return 0;
  if (!ManProfileAddString("PRJKIND", "mode", std::to_string(project.GetKind()).c_str())) return 0;
  // The series goes into the plain CPUTYPE section, shared by the project; the per-configuration
  // values below go into suffixed sections such as CPUTYPE-Debug.
  if (!ManProfileAddString("CPUTYPE", "CpuSerise", ManGetHost().series_text().c_str())) return 0;
  if (!ManPrjWritePrjInfo(project, path) || !ManPrjWriteMemberSection(project, path) ||
      !ManPrjWriteOptionFile(project, path))
    return 0;
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project.GetNextConfig(p);
    if (!ManPrjWriteCpuType(project, path, c, 1) || !ManPrjWriteDirInfo(project, path, c, 1) ||
        !ManPrjWriteConfigMemberSection(project, path, c) || !ManPrjWriteBuildMode(project, path, c, 1) ||
        !ManPrjWriteRunSet(project, path, c, 1) || !ManPrjWriteDebState(project, path, c, 1))
      return 0;
  }
  if (!ManPrjWriteCustomizeBuild(project, path)) return 0;
  ManHost& host = ManGetHost();
  if (host.can_save_file(path) == 0) {
    // An earlier backup under this tag is dropped before the new one is made. The new one is
    // removed only after the save succeeds, so a failed save leaves it in place.
    host.remove_backup_file("SIMPRJ");
    host.create_backup_file("SIMPRJ", path);
  }
  if (!ManProfileSave(path)) return 0;
  // Set only after a successful save: from here on the next write opens the file and keeps its
  // foreign sections instead of starting afresh.
  project.SetCurrentForm(1);
  // Writing to some other path leaves the project marked as modified, since its own file has not
  // been brought up to date.
  if (plat::equal_nocase(path, project.GetFullPath())) project.ClearModified();
  host.remove_backup_file("SIMPRJ");
  ManProfileClose();
  host.update_manager_info(kManInfoProjectSaved, &project, project.GetCurrentConfig());
  return 1;
}

int ManReadProjectFile(CManProject& project, const std::string& path) {
  CManWorkspace* workspace = project.GetWorkspace();
  // Taken before anything is read, because filling the project can mark the workspace as changed;
  // the end of the read uses it to tell such a mark from an earlier, real one.
  const int workspace_was_modified = workspace != nullptr ? workspace->IsProjectChanged() : 0;
  if (!ManCheckFileExists(path, 0)) {
    ManMessageBox(kManMsgFileNotFound, {}, path);
    return 0;
  }
  // A file that cannot be written only brings up a notice; the read goes on.
  if (!ManCheckFileWritable(path)) ManMessageBox(kManMsgProjectReadOnly, {}, path);
  // The fault is read from the current store, so a failed open has to leave that store in place.
  if (!ManProfileOpen(path)) {
    // A device, a FIFO or a file far larger than any project stands there.
    const CPrjFile* store = ManProfileCurrent();
    ManReportReadFault(store->LoadFault(), store->LoadError(), path);
    return 0;
  }
  // Tested before any tree item or folder is made, so a file refused here adds nothing to the
  // project. ManCheckProjectFile applies the same test.
  if (ManProfileGetInt("RUNSET", "Tool", 0) != 0) {
    ManPrjReportFormat(path, "RUNSET", "Tool");
    return 0;
  }
  if (project.GetNameEntry() == nullptr) return 0;
  project.SetTreeItem(ManPrjPageInsertItem(nullptr, &project, project.GetName()));
  if (project.GetTreeItem() == nullptr && ManGetProjectPage() != nullptr) return 0;
  ManFolderItem* dependencies = insert_fixed_folder(project, "Dependencies");
  // Debug is tried only when Dependencies was made, so the single null test below covers both
  // folders.
  ManFolderItem* configs = dependencies != nullptr ? insert_fixed_folder(project, "Debug") : nullptr;
  if (configs == nullptr) return 0;
  project.SetFixedFolders(dependencies, configs);

  const int version = ManReadProjectVersion(project, path);
  if (version == -1 || version == 0) {
    // The older readers take over from here. With the flag at 0, ManWriteProjectFile would begin
    // with a new store rather than keep the sections of the old file.
    project.SetCurrentForm(0);
    return version == -1 ? ManConvertFirstForm(project, path) : ManReadSingleConfigForm(project, path);
  }
  std::string series;
  if (!ManPrjReadChecked("CPUTYPE", "CpuSerise", series, path, 1)) return 0;
  if (!plat::equal_nocase(series, ManGetHost().series_text())) {
    ManMessageBox(kManMsgOtherSeries, {}, series);
    return 0;
  }
  ManSetCurrentDirectory(project.GetFolder());
  if (!ManPrjReadPrjKind(project, path) || !ManPrjReadPrjInfo(project, path)) return 0;
  // The configurations are walked twice: the four folders of each are read first, then the
  // project's members and option files, and only then the CPU type, member settings and modes of
  // each configuration.
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project.GetNextConfig(p);
    for (const char* key : {"CONFIG", "OPT", "OBJ", "LST"})
      if (!ManPrjReadFolder(project, path, c, 1, key)) return 0;
  }
  if (!ManPrjReadMemberSection(project, path) || !ManPrjReadOptionFile(project, path, 1)) return 0;
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project.GetNextConfig(p);
    // The flag belongs to the project, not to the configuration. Without clearing it on each
    // round, a reset caused by one configuration would also be acted on for those after it.
    project.SetCpuInfoReset(0);
    if (!ManPrjReadCpuType(project, path, c, 1) || !ManPrjReadConfigMemberSection(project, path, c)) return 0;
    ManPrjReadBuildMode(project, path, c, 1);
    ManPrjReadRunSet(project, path, c, 1);
    ManPrjReadDebState(project, path, c, 1);
    c->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
    // Checked after the reads above, which run with the flag cleared, so the timestamps and the
    // kernel mode are touched only for a configuration whose own read raised it.
    if (project.GetCpuInfoReset()) {
      c->UpdateOptionTimestamps(kManEntriesAll, kManToolAll, nullptr);
      if (project.GetKind() == kManProjectVantos) c->SetKernelMode(1);
    }
  }
  if (CManConfig* current = project.GetCurrentConfig()) current->ShowInProjectWindow();
  if (!ManPrjReadCustomizeBuild(project, path)) return 0;
  // The modified marks are cleared only if the read itself changed nothing that needs saving. The
  // workspace's mark is cleared only if it was clear before the read, so another pending change is
  // not lost.
  if (!project.GetOptionEntriesChanged() && !project.GetChangedWhileReading()) {
    if (!workspace_was_modified && workspace != nullptr) workspace->SetProjectChanged(0);
    project.ClearModified();
  }
  ManProfileClose();
  // Left to the end, when the items of all members are in the tree.
  sort_tree(project.GetTreeItem());
  return 1;
}

int ManSaveProjectFile(CManProject& project, int report) {
  const std::string path = project.GetFullPath();
  const int current = project.GetFileFormat() != kManFormatOld;
  int ok = current ? ManWriteProjectFile(project, path) : ManWriteSingleConfigForm(project, path);
  // The data file is written only once the project file has been, in the same form, so a result of
  // 0 can come from either of the two.
  if (ok) ok = ManWriteSimDataFile(project, project.GetDataFileEntry().GetFullPath(), current);
  if (!ok && report) ManMessageBox(kManMsgCannotSaveProject, {}, path);
  return ok;
}

void ManInstallProjectFileReader() {
  ManSetProjectFileReader([](CManProject& project, const std::string& path) { return ManReadProjectFile(project, path); });
}

// This changes the folder of the whole process, so relative paths used elsewhere are affected too.
// An empty name is skipped and a failure is not passed to the caller.
void ManSetCurrentDirectory(const std::string& folder) {
  if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
    // The readers resolve every path against its owner's folder: a folder
    // that cannot be entered changes nothing they read.
  }
}
