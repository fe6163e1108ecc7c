// The two older forms of the project file: the first form without a
// module version, always converted after the user agreed (its ".v01"
// backup made first), and the single-configuration form, kept in its own
// form or converted (with its ".p03" and ".d03" backups).
#include <filesystem>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/util/rtos_configurator.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kManMsgOtherSeries = 8065, kManMsgCannotSaveProject = 8066, kManMsgEarlierVersion = 8309,
                   kManMsgConversionDone = 8314, kManMsgOptionsNotConverted = 8316, kManMsgSetFoldersAgain = 8318,
                   kManMsgCannotCopy = 8056, kManMsgDataNotSaved = 8324;
// The new-project sheet the first form's conversion shows.
constexpr int kManDialogNewProject = 8530;

// Replaces an older backup of the same name. Errors come back in ec and are not thrown; the user
// is told and 0 makes the callers stop before they write over the old file.
int copy_backup(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) return 1;
  ManMessageBox(kManMsgCannotCopy, {}, ManCat("\r", from, "\r", to));
  return 0;
}

// The older forms know a single configuration. It is made current at once, since finish_read and
// the single-configuration writer work on the current one.
CManConfig* add_debug(CManProject& project) {
  const ManPos pos = project.AddConfig("Debug", nullptr);
  if (pos == nullptr) return nullptr;
  CManConfig* c = ManList<CManConfig>::GetAt(pos);
  project.SetCurrentConfig(c);
  return c;
}

// The new-project sheet, shown at its second page, filled from what the
// old file gave; its choices are the converted project's.
int ask_new_project(CManProject& project, CManConfig* c, const std::string& chip) {
  ManNewProject sheet;
  sheet.folder = project.GetFolder();
  sheet.file_name = project.GetName();
  sheet.load_module = c->GetLoadModuleName();
  sheet.chip = chip;
  sheet.cpu_info_file = c->GetCpuInfoFile(0).empty() ? ManGetDefaultCpuInfoFile() : c->GetCpuInfoFile(0);
  sheet.abi = c->GetAbi();
  // The kind offered first depends on whether the real-time-OS project type is available; the user
  // can still change it in the sheet.
  sheet.kind = ManRcfProjectTypeAvailable() ? kManProjectVantos : kManProjectAbsolute;
  ManModalRequest request;
  request.template_id = kManDialogNewProject;
  request.data = &sheet;
  // Any answer but OK leaves the project and configuration as they were, since the sheet works on
  // its own copy.
  if (ManGetHost().modal(request) != kManAnswerOk) return 0;
  project.SetKind(sheet.kind);
  c->SetAbi(sheet.abi);
  if (!sheet.cpu_info_file.empty()) c->SetCpuInfoFile(sheet.cpu_info_file);
  c->SetChipName(sheet.chip);
  // The chip's data is loaded into the working copy and then committed, so the order of these two
  // calls matters.
  c->LoadWorkingChipInfo(sheet.chip);
  c->CommitWorkingChipInfo();
  const std::string folder = ManSplitPathParts(sheet.load_module, kManPartsDriveFolder);
  // An empty folder or name in the sheet keeps the value the conversion has already set.
  if (!folder.empty()) c->SetLoadModuleFolder(folder);
  if (!sheet.load_module.empty()) c->SetLoadModuleName(ManSplitPathParts(sheet.load_module, kManPartsNameExt));
  return 1;
}

void finish_read(CManProject& project, int workspace_was_modified) {
  if (CManConfig* c = project.GetCurrentConfig()) c->ShowInProjectWindow();
  // Reading sets the modified marks by itself. They are cleared only if the read changed nothing
  // that should be saved, and the workspace's mark only if it was not set before the read began.
  if (!project.GetOptionEntriesChanged() && !project.GetChangedWhileReading()) {
    CManWorkspace* w = project.GetWorkspace();
    if (!workspace_was_modified && w != nullptr) w->SetProjectChanged(0);
    project.ClearModified();
  }
  // The profile is closed only after all sections have been read from it; the refresh then sorts
  // the items, which were added in file order.
  ManProfileClose();
  ManPrjPageRefreshItem(project.GetTreeItem());
}

// The sections after the members, shared by reading in place and
// converting. A file that did not say how its internal ROM and RAM are
// handled gets the chip's linker settings before the option files are
// written, once (chip_defaults).
int read_rest(CManProject& project, const std::string& path, CManConfig* c, bool chip_defaults) {
  if (!ManPrjReadOptionFile(project, path, 0)) return 0;
  // Cleared before the CPU type is read, so that a set flag further down comes from this read and
  // not from an earlier one.
  project.SetCpuInfoReset(0);
  if (!ManPrjReadCpuType(project, path, c, 0)) return 0;
  for (const char* key : {"OPT", "OBJ", "LST"})
    if (!ManPrjReadFolder(project, path, c, 0, key)) return 0;
  // The results of these three are not looked at: build mode, run settings and debug state do not
  // stop the project from opening.
  ManPrjReadBuildMode(project, path, c, 0);
  ManPrjReadRunSet(project, path, c, 0);
  ManPrjReadDebState(project, path, c, 0);
  CManWorkspace* w = project.GetWorkspace();
  // A workspace made from this project file takes its save and debug start settings from the
  // project's own DebState section.
  if (w != nullptr && w->GetMadeFromProject()) {
    w->SetSaveSetupMode(ManProfileGetInt("DebState", "AutoSave", 0));
    w->SetDebugStartMode(ManProfileGetInt("DebState", "Exec", 0));
    w->SetTargetLoadMode(ManProfileGetInt("DebState", "AutoLoad", 0));
  }
  if (!ManPrjReadCustomizeBuild(project, path)) return 0;
  if (chip_defaults && !project.GetRomRamKnown()) {
    if (!c->ApplyStoredLinkerChipDefaults()) return 0;
    // Marks the settings as known, so the chip's defaults are not laid over them a second time.
    project.SetRomRamKnown(1);
  }
  c->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  // If the CPU information was reset during the read, the option timestamps are brought up to date
  // after the option files have been written.
  if (project.GetCpuInfoReset()) {
    c->UpdateOptionTimestamps(kManEntriesAll, kManToolAll, nullptr);
    if (project.GetKind() == kManProjectVantos) c->SetKernelMode(1);
  }
  return 1;
}

int convert_single(CManProject& project, const std::string& path, int workspace_was_modified) {
  CManConfig* c = add_debug(project);
  if (c == nullptr) return 0;
  // Set first, as the members are read into the current form from here on.
  project.SetFileFormat(kManFormatCurrent);
  // A real-time-OS project keeps its kernel's files in the configuration's
  // folder.
  const bool kernel = project.GetKind() == kManProjectVantos;
  const std::string debug = project.GetFolder() + "Debug/";
  if (kernel && !ManCreateDirectoryPath(debug)) return 0;
  // Other projects keep their files in the project's folder itself, so no folder has to be made
  // for them.
  c->SetConfigFolder(kernel ? "Debug/" : "./");
  if (!ManPrjReadOldMemberSection(project, path, c) || !read_rest(project, path, c, true)) return 0;
  // The backups come before anything of the current form is written:
  // without them the old file stays as it was. The kernel's headers move
  // only then, so that a refused conversion leaves the old project whole.
  const std::string data = project.GetDataFileEntry().GetFullPath();
  if (!copy_backup(path, ManPathWithNewName(path, ".p03"))) return 0;
  // A project without a data file has nothing to back up here; only a failed copy of an existing
  // one stops the conversion.
  if (ManCheckFileExists(data, 0) && !copy_backup(data, ManPathWithNewName(data, ".d03"))) return 0;
  if (kernel && !ManMoveKernelHeaders(project, debug)) return 0;
  finish_read(project, workspace_was_modified);
  // Has to follow finish_read, which may clear the modified mark.
  project.MarkModified();
  if (!ManWriteProjectFile(project, path)) {
    // A failed save is reported, but the result is still 1: the project is converted in memory and
    // keeps its modified mark.
    ManMessageBox(kManMsgCannotSaveProject, {}, path);
    return 1;
  }
  if (!ManWriteSimDataFile(project, data, 1)) ManMessageBox(kManMsgDataNotSaved, {}, data);
  ManMessageBox(kManMsgConversionDone);
  return 1;
}

}  // namespace

int ManReadSingleConfigForm(CManProject& project, const std::string& path) {
  CManWorkspace* w = project.GetWorkspace();
  // Taken before anything is read, since the read itself can mark the workspace as changed;
  // finish_read needs the earlier state.
  const int workspace_was_modified = w != nullptr ? w->IsProjectChanged() : 0;
  if (!ManPrjReadPrjKind(project, path)) return 0;
  ManSetCurrentDirectory(project.GetFolder());
  std::string version;
  if (!ManPrjReadChecked("Version", "DLLVer", version, path, 0)) return 0;
  // The major version is the first two characters: "01.50" gives 1 and leads to the question,
  // "02.00" does not. Taking them from an empty text is allowed and gives an empty text.
  const int major = ManProfileTextToInt(version.substr(0, 2));
  if (major < 2) {
    const std::string backup = ManPathWithNewName(path, ".p03");
    const int answer =
        ManMessageBox(kManMsgEarlierVersion, {}, ManCat("\r", project.GetFullPath(), "\r", backup), 0, kManBoxYesNoCancel);
    // Yes converts, No goes on and keeps the old form, and Cancel or any other answer gives up the
    // read.
    if (answer == kManAnswerYes) return convert_single(project, path, workspace_was_modified);
    if (answer != kManAnswerNo) return 0;
  }
  project.SetFileFormat(kManFormatOld);
  CManConfig* c = add_debug(project);
  if (c == nullptr) return 0;
  c->SetConfigFolder("./");
  // Only files before major version 2 get the chip's linker settings; read_rest still leaves them
  // alone if the file stated its own.
  if (!ManPrjReadFlatMemberSection(project, path, c) || !read_rest(project, path, c, major < 2)) return 0;
  finish_read(project, workspace_was_modified);
  return 1;
}

int ManWriteSingleConfigForm(CManProject& project, const std::string& path) {
  return ManWriteSingleConfigFormVersion(project, path, {});
}

int ManWriteSingleConfigFormVersion(CManProject& project, const std::string& path, const std::string& version) {
  // This form has room for one configuration, so only the current one is written.
  CManConfig* c = project.GetCurrentConfig();
  if (c == nullptr) return 0;
  ManProfileNew(path);
  if (!ManWriteProjectVersion(version, 0)) return 0;
  if (!ManProfileAddString("PRJKIND", "mode", std::to_string(project.GetKind()).c_str())) return 0;
  if (!ManPrjWriteCpuType(project, path, c, 0) || !ManPrjWriteDirInfo(project, path, c, 0) ||
      !ManPrjWriteFlatMemberSection(project, path, c) || !ManPrjWriteBuildMode(project, path, c, 0) ||
      !ManPrjWriteRunSet(project, path, c, 0))
    return 0;
  std::string data;
  // Saved under its own name, the project refers to its data file by a path relative to its
  // folder. Saved elsewhere, it names a .dat file beside the new file: "copy.prj" gets "copy.dat".
  if (plat::equal_nocase(path, project.GetFullPath())) {
    ManMakeRelativePath(project.GetDataFileEntry().GetFullPath(), data, project.GetFolder());
  } else {
    data = ManPathWithNewName(ManSplitPathParts(path, kManPartsNameExt), ".dat");
  }
  if (!ManProfileAddString("OPTIONFILE", "FILE", data.c_str())) return 0;
  if (!ManPrjWriteDebState(project, path, c, 0) || !ManPrjWriteCustomizeBuild(project, path)) return 0;
  ManHost& host = ManGetHost();
  // Any earlier backup under this tag is dropped before the new one is made, and both happen
  // before the save touches the file.
  if (host.can_save_file(path) == 0) {
    host.remove_backup_file("SIMPRJ");
    host.create_backup_file("SIMPRJ", path);
  }
  // A failed save returns before the removal further down, so the backup file is kept.
  if (!ManProfileSave(path)) {
    ManMessageBox(kManMsgCannotSaveProject, {}, path);
    return 0;
  }
  // Writing a copy to another path leaves the project modified, as its own file has not been
  // saved.
  if (plat::equal_nocase(path, project.GetFullPath())) project.ClearModified();
  host.remove_backup_file("SIMPRJ");
  ManProfileClose();
  host.update_manager_info(6, &project, c);
  return 1;
}

int ManConvertFirstForm(CManProject& project, const std::string& path) {
  std::string chip, line, name;
  if (!ManPrjReadChecked("CPUTYPE", "CpuName", chip, path, 1)) return 0;
  const std::string series = ManGetHost().series_text();
  // The third and fourth characters of the chip name have to be the first two of the series: with
  // series "12", "AB12X" passes and "AB34X" does not. The length tests come first, as compare
  // throws if its start lies past the end.
  if (chip.size() < 4 || series.size() < 2 || chip.compare(2, 2, series, 0, 2) != 0) {
    ManMessageBox(kManMsgOtherSeries, {}, chip);
    return 0;
  }
  const std::string backup = ManPathWithNewName(path, ".v01");
  if (ManMessageBox(kManMsgEarlierVersion, {}, ManCat("\r", project.GetFullPath(), "\r", backup), 0, kManBoxOkCancel) !=
      kManAnswerOk)
    return 0;
  ManSetCurrentDirectory(project.GetFolder());
  CManConfig* c = add_debug(project);
  if (c == nullptr) return 0;
  const std::string debug = project.GetFolder() + "Debug/";
  if (!ManCreateDirectoryPath(debug)) return 0;
  c->SetConfigFolder("Debug/");
  // The option folder is needed for the option files written later, so failing to make it ends the
  // conversion, while the three output folders below only bring a message.
  if (!ManCreateDirectoryPath(debug + "OPT/") || !c->SetOptionFolder("Debug/OPT/")) return 0;
  c->SetLoadModuleFolder("Debug/ABS/");
  c->SetObjectFolder("Debug/OBJ/");
  c->SetListFolder("Debug/LST/");
  for (const char* sub : {"ABS/", "OBJ/", "LST/"})
    if (!ManCreateDirectoryPath(debug + sub)) ManMessageBox(kManMsgSetFoldersAgain);
  ManMessageBox(kManMsgOptionsNotConverted);
  if (!c->ResetToolOptionDefaults()) return 0;

  int number = 0, kind = 0;
  if (!ManPrjReadChecked("MEMBER", "F1", line, path, 1) || !ManParseMemberLine(line, number, kind, name)) return 0;
  // Only the target's name is taken from the old file; its folder is the one set above.
  c->SetLoadModuleName(ManSplitPathParts(ManSlashed(name), kManPartsNameExt));
  // Makes a folder at the top of the tree and gives null if the project does not take it. The
  // source folder may be null, as the members then go directly under the project.
  const auto folder = [&](const char* text) -> ManFolderItem* {
    ManFileEntryPair entry(text, project.GetFolder(), 0, &project);
    const ManPos pos = project.InsertMember(entry, kManKindFolder, 1, 1);
    if (pos == nullptr) return nullptr;
    auto* f = static_cast<ManFolderItem*>(ManList<CManPrjMember>::GetAt(pos));
    f->SetTreeItem(ManPrjPageInsertItem(project.GetTreeItem(), f, f->GetName()));
    return f;
  };
  ManFolderItem* sources = folder("Source Files");
  const int count = ManProfileGetInt("MEMBER", "F0", 0);
  for (int i = 2; i <= count; ++i) {
    const std::string key = ManCat("F", i);
    if (!ManPrjReadChecked("MEMBER", key.c_str(), line, path, 1) || !ManParseMemberLine(line, number, kind, name))
      return 0;
    // The first form numbers its kinds where the current one has letters.
    const int code = ManProfileTextToInt(line.substr(line.find(' ') + 1));
    // The number is read from behind the first blank: in "0 5 a.c" it is 5. A line whose number
    // reads as 0 is skipped.
    if (code == 0) continue;
    ManFileEntryPair entry(ManSlashed(name), project.GetFolder(), 1, &project);
    const ManPos pos = project.InsertMember(entry, code, 1, 0);
    if (pos == nullptr) continue;
    CManPrjMember* m = ManList<CManPrjMember>::GetAt(pos);
    // As in the other readers, kernel objects get no tree item.
    if (code == kManKindKernelObject) continue;
    m->SetTreeItem(ManPrjPageInsertItem(sources != nullptr ? sources->GetTreeItem() : project.GetTreeItem(), m,
                                        m->GetName()));
  }
  folder("Include Files");
  c->SetConvertAfterLink(ManProfileGetInt("RUNSET", "CONVERT", 0) == 1 ? 1 : 0);
  // The old value 1 becomes format 2; anything else, or no entry, becomes 0.
  c->SetConverterFormat(ManProfileGetInt("CNV", "Kind", 0) == 1 ? 2 : 0);
  project.SetDataFileName(ManPathWithNewName(path, ".dat"));
  const std::string setup = ManSplitPathParts(ManPathWithNewName(path, ".sup"), kManPartsNameExt);
  // The file has to be added before it can be found and made the current one.
  c->AddSetupFile(setup);
  c->SetCurrentSetupFile(c->FindSetupFile(setup));
  c->SetCpuRunMode(ManGetCpuSeries().GetDefaultChipSetup());
  // Without its backup the old file is the only copy: nothing is written
  // over it then.
  if (!copy_backup(path, backup)) return 0;
  // Cancel in the sheet ends the conversion with the backup already made and the project file not
  // yet written.
  if (!ask_new_project(project, c, chip)) return 0;
  // Comes after the sheet because the user may have chosen another chip there.
  c->ApplyStoredLinkerChipDefaults();
  // A real-time-OS project hands the configurator its configuration file
  // in the configuration's folder, with the configuration in force.
  if (project.GetKind() == kManProjectVantos)
    if (ManRtosConfigurator* rcf = ManGetRtosConfigurator()) {
      std::string file;
      // Without a file from the configurator, a name is made from the project's, with the
      // extension .rcf.
      if (!rcf->get_config_file(file) || file.empty()) file = ManPathWithNewName(path, ".rcf");
      CManWorkspace* w = project.GetWorkspace();
      // The configuration is in force only for the one call that follows. It is popped before the
      // result is tested, so a refusal does not leave it pushed.
      if (w != nullptr) w->PushConfig(c);
      const int taken = rcf->select_config_file(c->GetConfigFolder(1) +
                                                ManSplitPathParts(file, kManPartsNameExt));
      if (w != nullptr) w->PopConfig();
      if (!taken) return 0;
    }
  if (!project.SetDefaultCustomizeBuild()) ManMessageBox(kManMsgNoMemory);
  c->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  c->ShowInProjectWindow();
  ManProfileClose();
  ManPrjPageRefreshItem(project.GetTreeItem());
  // The form is switched to the current one before the project file is written.
  project.SetFileFormat(kManFormatCurrent);
  project.SetCurrentForm(1);
  project.MarkModified();
  // The data file is written only after the project file was saved. Either failure is reported,
  // and the function still returns 1 with the project converted in memory.
  if (!ManWriteProjectFile(project, path)) ManMessageBox(kManMsgCannotSaveProject, {}, path);
  else if (!ManWriteSimDataFile(project, project.GetDataFileEntry().GetFullPath(), 1))
    ManMessageBox(kManMsgDataNotSaved, {}, project.GetDataFileEntry().GetFullPath());
  ManMessageBox(kManMsgConversionDone);
  return 1;
}
