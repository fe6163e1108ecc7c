// The sections of a configuration's chip, folders, build mode, converter
// and debugger set-up, and the project's kind, configuration list and
// data-file name.
#include <cstdio>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/file_entry.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kManMsgCpuInfoTooOld = 8023, kManMsgCpuInfoKind = 8024, kManMsgCpuInfoUnreadable = 8051,
                   kManMsgOptionFolderMissing = 8071, kManMsgListFolderMissing = 8070, kManMsgSetFoldersAgain = 8318,
                   kManMsgChipNotFound = 8129, kManMsgChipChanged = 8329, kManMsgCpuFileChanged = 8682,
                   kManMsgBadConfigName = 8185, kManMsgDataReadOnly = 8310, kManMsgBadProjectFormat = 8064;
// The dialogs of this file, as an answering host knows them.
constexpr int kManDialogCpuInfoFile = 8532, kManDialogChangeMcu = 8533;
// The chip value that turns on the boot ROM keys of the DebState section; uses_boot_rom compares
// it exactly, case included.
constexpr const char* kManBootRomChip = "RQN16FX";

// The writers below take 0 from here as a failure and stop at the first one, leaving the keys
// after it unwritten.
int add(std::string_view section, const char* key, const std::string& value) {
  return ManProfileAddString(section, key, value.c_str());
}
// Numbers are stored as decimal text.
int add(std::string_view section, const char* key, long long value) { return add(section, key, std::to_string(value)); }

std::string numbered(const char* word, int i) { return word + std::to_string(i); }

// Gives "app"[Release] with the quotes included, or "app" alone for a configuration without a
// name. The configuration must not be null.
std::string label_of(CManProject& project, CManConfig* config) {
  std::string label = ManCat("\"", project.GetName(), "\"");
  if (!config->GetName().empty()) label += ManCat("[", config->GetName(), "]");
  return label;
}

// The message a CPU-information file that cannot be used gives; 0 for a
// usable one.
uint32_t cpu_file_problem(const std::string& path) {
  switch (ManGetCpuInfoAccess().CheckCpuInfoFileVersion(path)) {
    case kManCpuInfoUsable: return 0;
    case kManCpuInfoTooOld: return kManMsgCpuInfoTooOld;
    case kManCpuInfoNoHeader: return kManMsgCpuInfoKind;
    default: return kManMsgCpuInfoUnreadable;
  }
}

// The second chip value, index 1, decides. GetNextChipValue moves the position on, so the loop
// ends there or, with fewer than two values, at the end of the list with false.
bool uses_boot_rom(const CManConfig* config) {
  int i = 0;
  for (ManPos p = config->GetFirstChipValuePos(); p != nullptr; ++i) {
    CManChipValue* v = config->GetNextChipValue(p);
    if (i == 1) return v != nullptr && v->text == kManBootRomChip;
  }
  return false;
}

// The tool install folder's (the series' library folder), as a new
// project and the settings dialog name it.
std::string default_boot_rom_folder() { return ManGetToolInstallDir() + "BootROM"; }

}  // namespace

// Asks until a usable file is chosen, and then gives 1 with that file in path. It gives 0 when the
// user cancels, chooses nothing or chooses the file path already names. After a refused choice
// path holds the refused file, so a caller must not use path when the answer is 0.
int ManSelectCpuInfoFile(CManConfig* config, std::string& path) {
  for (;;) {
    // The dialog works on a copy, so cancelling leaves path as it was, and the result can be
    // compared with it.
    std::string chosen = path;
    ManModalRequest request;
    request.template_id = kManDialogCpuInfoFile;
    request.data = &chosen;
    const int answer = ManGetHost().modal(request);
    if ((answer != kManAnswerOk && answer != kManAnswerYes) || chosen.empty() || chosen == path) return 0;
    path = chosen;
    const uint32_t problem = cpu_file_problem(path);
    if (problem == 0) return 1;
    std::string detail = path;
    if (config != nullptr && config->GetProject() != nullptr)
      detail += " - " + label_of(*config->GetProject(), config);
    ManMessageBox(problem, {}, detail);
  }
}

// Writes the chip as file, name and the values the user changed. ManPrjReadCpuType gets the other
// values from the chip's row in the CPU-information file.
int ManPrjWriteCpuType(CManProject&, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  const std::string s = ManPrjSectionName("CPUTYPE", config, suffix);
  if (!suffix && !add(s, "CpuSerise", ManGetHost().series_text())) return 0;
  if (!add(s, "CsvFile", config->GetCpuInfoFile(0)) || !add(s, "CpuName", config->GetChipName())) return 0;
  int written = 0, index = 0;
  for (ManPos p = config->GetFirstChipValuePos(); p != nullptr; ++index) {
    CManChipValue* v = config->GetNextChipValue(p);
    if (v == nullptr || !v->changed) continue;
    // Keys are numbered by what has been written, and the value carries the chip value's own
    // index. If value 3 alone was changed, to "X", the section gets ChgChipInfo-0 with "3@X" and a
    // Count of 1.
    const std::string key = "ChgChipInfo-" + std::to_string(written++);
    if (!add(s, key.c_str(), std::to_string(index) + "@" + v->text)) return 0;
  }
  if (!add(s, "Count", written)) return 0;
  // Zero is left out here and for ModePin, since the reader takes 0 for a missing key. The width
  // is written along with a bus mode and not without one.
  if (config->GetBusMode() != 0 && (!add(s, "BusMode", config->GetBusMode()) || !add(s, "BusWidth", config->GetBusWidth())))
    return 0;
  if (config->GetModePin() != 0 && !add(s, "ModePin", config->GetModePin())) return 0;
  return 1;
}

// Settles the CPU-information file first, then the chip, then the changed values, since those are
// indexes into the list that ReadChipRow fills for the chip. The user is asked wherever the stored
// file or chip cannot be used. 0 means the reading is given up. 1 can also come early, when the
// stored values are passed over because the chip or its file has changed.
int ManPrjReadCpuType(CManProject& project, const std::string& path, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  // In the old format the section has no configuration name after the dash. The other readers in
  // this file that choose a section in this way follow the same rule.
  const std::string s = project.GetFileFormat() == kManFormatOld && suffix ? std::string("CPUTYPE-")
                                                                           : ManPrjSectionName("CPUTYPE", config, suffix);
  const std::string label = label_of(project, config);
  bool file_changed = false;
  std::string csv;
  if (!ManPrjReadChecked(s, "CsvFile", csv, path, 0)) csv = ManGetDefaultCpuInfoFile();
  config->SetCpuInfoFile(csv);
  std::string full = config->GetCpuInfoFile(1);
  // An unusable stored file must be replaced by the user or the reading fails. The replacement
  // marks the project as changed while reading and sets file_changed, which leads to a question
  // further down.
  if (const uint32_t problem = cpu_file_problem(full)) {
    ManMessageBox(problem, {}, full);
    if (!ManSelectCpuInfoFile(config, full)) return 0;
    config->SetCpuInfoFile(full);
    project.SetChangedWhileReading();
    file_changed = true;
  }
  std::string read_chip;
  if (!ManPrjReadChecked(s, "CpuName", read_chip, path, 1)) return 0;
  // The stored name is kept apart in read_chip, both to go back to it and to tell at the end
  // whether another chip was taken.
  std::string chip = read_chip;
  std::string file = config->GetCpuInfoFile(1);
  // Goes round until the chip is found in the file. Yes looks for the chip in another file, No
  // opens the dialog that chooses both file and chip, and any other answer gives up.
  while (!CManConfig::ReadChipRow(*config->GetChipInfoList(), file, chip)) {
    const int answer = ManMessageBox(kManMsgChipNotFound, {}, chip + " - " + label, 0, kManBoxYesNoCancel);
    if (answer == kManAnswerYes) {
      // An earlier round may have taken another chip through the dialog; a new file is tried with
      // the stored one.
      chip = read_chip;
      if (!ManSelectCpuInfoFile(config, file)) return 0;
      continue;
    }
    if (answer != kManAnswerNo) return 0;
    // The MCU-change dialog of the settings chooses file and chip.
    struct {
      // The dialog reaches these through request.data, so the members and their order are an
      // agreement with the code that answers it.
      std::string file, chip, series;
    } choice{file, chip, ManGetHost().series_text()};
    ManModalRequest request;
    request.template_id = kManDialogChangeMcu;
    request.data = &choice;
    // An unchanged choice would fail in the same way again, so it ends the reading just as a
    // cancel does.
    if (ManGetHost().modal(request) != kManAnswerOk || (choice.file == file && choice.chip == chip)) return 0;
    file = choice.file;
    chip = choice.chip;
  }
  // Compared without case, so a path that differs in case alone does not mark the project as
  // changed.
  if (!plat::equal_nocase(file, config->GetCpuInfoFile(1))) {
    config->SetCpuInfoFile(file);
    project.SetChangedWhileReading();
    file_changed = true;
  }
  config->SetChipName(chip);
  // The stored values belong to the chip that was replaced, so they are not read, and neither are
  // the bus and pin settings. The reset flag later makes ManPrjReadDebState take the default run
  // mode. Any answer but OK refuses the configuration.
  if (!plat::equal_nocase(chip, read_chip)) {
    project.SetChangedWhileReading();
    project.SetCpuInfoReset(1);
    return ManMessageBox(kManMsgChipChanged, {}, "\r" + label, 0, kManBoxOkCancel) == kManAnswerOk ? 1 : 0;
  }
  // The chip is the same but its file is another. Yes drops the stored values as above; with No
  // they are still read and applied to the new file's list.
  if (file_changed &&
      ManMessageBox(kManMsgCpuFileChanged, {}, "\r" + label, 0, kManBoxYesNo) == kManAnswerYes) {
    project.SetCpuInfoReset(1);
    return 1;
  }
  // Without a Count there are no changed values. A Count larger than the keys present fails at the
  // first missing key.
  const int count = ManProfileGetInt(s, "Count", 0);
  for (int i = 0; i < count; ++i) {
    const std::string key = "ChgChipInfo-" + std::to_string(i);
    std::string value;
    if (!ManPrjReadChecked(s, key.c_str(), value, path, 1)) return 0;
    // "3@X" sets value 3 to "X". Without an '@' the whole text serves as both the number and the
    // value.
    const size_t at = value.find('@');
    const int index = ManProfileTextToInt(value.substr(0, at));
    const std::string text = at == std::string::npos ? value : value.substr(at + 1);
    // The index comes from the file and is used on the chip's list, so one outside the list is
    // reported and ends the reading.
    if (index < 0 || index >= static_cast<int>(config->GetChipInfoList()->GetCount())) {
      ManPrjReportFormat(path, s, key);
      return 0;
    }
    config->SetChipValue(text, index);
  }
  config->SetBusMode(ManProfileGetInt(s, "BusMode", 0));
  config->SetModePin(ManProfileGetInt(s, "ModePin", 0));
  config->SetBusWidth(ManProfileGetInt(s, "BusWidth", 0));
  // A pin stored without a bus mode gets mode 2, so a section with ModePin 1 and no BusMode ends
  // with mode 2 and pin 1. It has to follow the two settings it looks at.
  if (config->GetModePin() != 0 && config->GetBusMode() == 0) config->SetBusMode(2);
  return 1;
}

int ManPrjWriteDirInfo(CManProject& project, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  const std::string s = ManPrjSectionName("DirInfo", config, suffix);
  // The first key depends on the section: a configuration's has its own folder as CONFIG, the
  // project's has the project folder as PRJ.
  if (suffix ? !add(s, "CONFIG", config->GetConfigFolder(0)) : !add(s, "PRJ", project.GetFolder())) return 0;
  return add(s, "OBJ", config->GetObjectFolder(0)) && add(s, "LST", config->GetListFolder(0)) &&
                 add(s, "OPT", config->GetOptionFolder(0))
             ? 1
             : 0;
}

// Reads one folder key of the section, sees to it that the folder exists and hands it to the
// configuration. It is called once per key, and 0 means the project should not be opened further.
int ManPrjReadFolder(CManProject& project, const std::string& path, CManConfig* config, int suffix,
                     const char* key) {
  if (config == nullptr) return 0;
  const std::string name = project.GetFileFormat() == kManFormatOld ? std::string() : config->GetName();
  const std::string s = project.GetFileFormat() == kManFormatOld && suffix ? std::string("DirInfo-")
                                                                           : ManPrjSectionName("DirInfo", config, suffix);
  const std::string_view k = key;
  // Where the key is missing, a configuration named Release gets "Release\OBJ\" for OBJ and
  // "Release\" for CONFIG. Without a name these are "OBJ\" and ".\".
  std::string text;
  // Without a configuration name (the single-configuration form) the
  // folders default below the project's own folder, not the root.
  if (!ManPrjReadChecked(s, key, text, path, 0))
    text = k == "CONFIG" ? (name.empty() ? std::string(".\\") : name + "\\")
                         : (name.empty() ? std::string() : name + "\\") + std::string(k) + "\\";
  // Checked as the configuration's folder entry will hold it: leading
  // blanks gone and a separator at the end.
  ManFileEntry entry(ManSlashed(text), project.GetFolder(), 0, nullptr);
  const std::string full = entry.GetFullFolder();
  const int state = ManCheckDirectoryPath(full);
  // These two folders are made without asking, and a failure with them ends the reading. For the
  // other keys the user is asked and may go on without the folder.
  const bool quiet = k == "CONFIG" || k == "OPT";
  // 0 is a folder that is not there yet and a negative state a path that cannot be one; a positive
  // state needs nothing done.
  if (state == 0) {
    if (quiet) {
      if (!ManCreateDirectoryPath(full)) return 0;
    } else {
      const int answer = ManMessageBox(k == "OBJ" ? kManMsgOptionFolderMissing : kManMsgListFolderMissing, {}, full, 0,
                                       kManBoxYesNoCancel);
      // Cancel gives up the reading, Yes makes the folder, and No keeps the missing folder's name
      // and tells the user to set the folders again.
      if (answer == kManAnswerCancel) return 0;
      if (answer == kManAnswerYes) {
        if (!ManCreateDirectoryPath(full)) return 0;
      } else {
        ManMessageBox(kManMsgSetFoldersAgain);
      }
    }
  } else if (state < 0) {
    ManMessageBox(kManMsgBadFolderPath, {}, full);
    if (quiet) return 0;
    ManMessageBox(kManMsgSetFoldersAgain);
  }
  // The configuration is given the text as read or defaulted, not the full path used for the
  // check, so a relative folder stays relative when it is written back. Of the four setters, the
  // one for OPT decides the result.
  if (k == "CONFIG") config->SetConfigFolder(text);
  if (k == "OBJ") config->SetObjectFolder(text);
  if (k == "LST") config->SetListFolder(text);
  if (k == "OPT") return config->SetOptionFolder(text);
  return 1;
}

int ManPrjReadPrjKind(CManProject& project, const std::string& path) {
  std::string mode;
  if (!ManPrjReadChecked("PRJKIND", "mode", mode, path, 1)) return 0;
  project.SetKind(ManProfileTextToInt(mode));
  return 1;
}

int ManPrjWritePrjInfo(CManProject& project, const std::string&) {
  // The reader refuses a Count below 1, so a project without configurations is not written at all.
  if (project.GetConfigCount() == 0) return 0;
  if (!add("PrjInfo", "Count", project.GetConfigCount())) return 0;
  int i = 0;
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr; ++i)
    if (!add("PrjInfo", numbered("PrjInfo-", i).c_str(), project.GetNextConfig(p)->GetName())) return 0;
  return add("PrjInfo", "Active", project.GetCurrentConfigName());
}

int ManPrjReadPrjInfo(CManProject& project, const std::string& path) {
  const int count = ManProfileGetInt("PrjInfo", "Count", 0);
  std::string name;
  // A count the names do not fill is told as the workspace's missing keys
  // are, so that no project is refused without a word.
  if (count < 1) {
    ManPrjReportFormat(path, "PrjInfo", "Count");
    return 0;
  }
  // A name that is not valid is reported and skipped, while a missing key ends the reading. A
  // Count of 3 with one bad name gives two configurations.
  for (int i = 0; i < count; ++i) {
    if (!ManPrjReadChecked("PrjInfo", numbered("PrjInfo-", i).c_str(), name, path, 1)) return 0;
    if (!ManIsValidConfigName(name)) {
      ManMessageBox(kManMsgBadConfigName, {}, "\r" + name);
      continue;
    }
    project.AddConfig(name, nullptr);
  }
  // Reached when each name was refused above. The fallback for the active configuration below
  // relies on there being at least one.
  if (project.GetConfigCount() == 0) {
    ManMessageBox(kManMsgBadProjectFormat);
    return 0;
  }
  if (!ManPrjReadChecked("PrjInfo", "Active", name, path, 1)) return 0;
  CManConfig* active = project.FindConfig(name);
  // An Active name that matches no configuration, such as one skipped above, falls back to the
  // first in the list.
  if (active == nullptr) {
    ManPos p = project.GetFirstConfigPos();
    active = project.GetNextConfig(p);
  }
  project.SetCurrentConfig(active);
  return 1;
}

int ManPrjWriteOptionFile(CManProject& project, const std::string& path) {
  std::string value;
  // When the project is saved under its own path, the data file is named relative to the project's
  // folder. When path is another file, the entry is made from that file's name with the ending
  // .dat, so it does not point at this project's data.
  if (plat::equal_nocase(path, project.GetFullPath())) {
    ManMakeRelativePath(project.GetDataFileEntry().GetFullPath(), value, project.GetFolder());
  } else {
    value = ManPathWithNewName(ManSplitPathParts(path, kManPartsNameExt), ".dat");
  }
  return add("OPTIONFILE", "FILE", value);
}

int ManPrjReadOptionFile(CManProject& project, const std::string& path, int mode) {
  std::string file;
  if (!ManPrjReadChecked("OPTIONFILE", "FILE", file, path, 1)) return 0;
  std::string full;
  // If no full path can be made, the name is used as it was stored.
  if (!ManMakeFullPath(ManSlashed(file), full, project.GetFolder())) full = file;
  // The name has to be set before ManReadSimDataFile, which is given the project and not the path.
  project.SetDataFileName(full);
  // The message comes when the data file alone is read-only; if the project file is read-only too,
  // nothing is said.
  if (ManCheckFileExists(full, 0) && ManIsReadOnly(full) && !ManIsReadOnly(path))
    ManMessageBox(kManMsgDataReadOnly, {}, full);
  return ManReadSimDataFile(project, mode);
}

int ManPrjWriteBuildMode(CManProject& project, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  // The section the reader takes: without the configuration's name in a
  // project of the single-configuration form.
  const std::string s = project.GetFileFormat() == kManFormatOld && suffix
                            ? std::string("BUILDMODE-")
                            : ManPrjSectionName("BUILDMODE", config, suffix);
  if (!add(s, "kernel", config->GetKernelMode())) return 0;
  // Written when the chip series has more than one way to pass arguments; the reader asks for the
  // key under the same condition.
  if (ManGetCpuSeries().GetArgPassingCount() > 1 && !add(s, "ABI", config->GetAbi())) return 0;
  return 1;
}

void ManPrjReadBuildMode(CManProject& project, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return;
  const std::string s = project.GetFileFormat() == kManFormatOld && suffix
                            ? std::string("BUILDMODE-")
                            : ManPrjSectionName("BUILDMODE", config, suffix);
  config->SetKernelMode(ManProfileGetInt(s, "kernel", 0));
  const int variants = ManGetCpuSeries().GetArgPassingCount();
  if (variants > 1) {
    const int abi = ManProfileGetInt(s, "ABI", 0);
    // A stored number outside the series' range is ignored and the configuration keeps the value
    // it had. With two variants, 0 and 1 are taken.
    if (abi >= 0 && abi < variants) config->SetAbi(abi);
  }
}

int ManPrjWriteRunSet(CManProject&, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  const std::string s = ManPrjSectionName("RUNSET", config, suffix);
  // The project's own section carries LINKER with a fixed 0, which ManPrjReadRunSet does not read.
  if (!suffix && !add(s, "LINKER", 0)) return 0;
  return add(s, "CONVERT", config->GetConvertAfterLink()) && add(s, "CONVERTKIND", config->GetConverterFormat()) ? 1 : 0;
}

void ManPrjReadRunSet(CManProject& project, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return;
  const std::string s = project.GetFileFormat() == kManFormatOld && suffix ? std::string("RUNSET-")
                                                                           : ManPrjSectionName("RUNSET", config, suffix);
  // Missing keys read as 0, which leaves the conversion after linking off.
  config->SetConvertAfterLink(ManProfileGetInt(s, "CONVERT", 0));
  config->SetConverterFormat(ManProfileGetInt(s, "CONVERTKIND", 0));
}

// Writes the debugger set-up in parts: the workspace's modes for the project's own section, the
// set-up files, and the boot ROM folders for the chip that uses them.
int ManPrjWriteDebState(CManProject&, const std::string&, CManConfig* config, int suffix) {
  if (config == nullptr) return 0;
  const std::string s = ManPrjSectionName("DebState", config, suffix);
  if (!suffix) {
    CManWorkspace* w = ManGetWorkspace();
    // The three modes below belong to the workspace, so without one the project's own section
    // cannot be written.
    if (w == nullptr) return 0;
    // A target load mode of 2 is stored as 1 under AutoLoad; other modes are stored as they are.
    if (!add(s, "AutoSave", w->GetSaveSetupMode()) || !add(s, "Exec", w->GetDebugStartMode()) ||
        !add(s, "AutoLoad", w->GetTargetLoadMode() == 2 ? 1 : w->GetTargetLoadMode()))
      return 0;
  }
  // A configuration whose set-up list was emptied writes no current file
  // and reads back with its default one, rather than never saving again.
  CManPrjMember* current = config->GetCurrentSetupFile();
  if (!add(s, "SupCount", current != nullptr ? config->GetSetupFileCount() : 0)) return 0;
  if (current == nullptr) return 1;
  int i = 0;
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr; ++i)
    if (!add(s, numbered("Supfile-", i).c_str(), config->GetNextSetupFile(p)->GetStoredPath())) return 0;
  // Current holds the file's name while the list holds stored paths. The reader therefore cuts
  // Current down to name and extension before it looks for the file.
  if (!add(s, "Current", current->GetName()) || !add(s, "AliasFile", config->GetAliasFile()) ||
      !add(s, "CPURunMode", config->GetCpuRunMode()))
    return 0;
  if (uses_boot_rom(config)) {
    std::vector<std::string> folders;
    config->GetBootRomFolders(folders);
    if (!add(s, "BROMCount", static_cast<long long>(folders.size()))) return 0;
    for (size_t j = 0; j < folders.size(); ++j)
      if (!add(s, numbered("BootROMPathList", static_cast<int>(j)).c_str(), folders[j])) return 0;
    if (!add(s, "BootROMMode", config->GetBootRomMode())) return 0;
  }
  return 1;
}

// Needs the chip values, the configuration folder and the project's reset flag to be in place, so
// it has to come after ManPrjReadCpuType and the reading of the folders. Missing or incomplete
// entries are replaced by defaults, and nothing here refuses the project.
void ManPrjReadDebState(CManProject& project, const std::string& path, CManConfig* config, int suffix) {
  if (config == nullptr) return;
  const std::string s = ManPrjSectionName("DebState", config, suffix);
  // For a project app whose configuration folder is "Release\" this is "Release\app.sup"; in the
  // project's own section it is "app.sup".
  const std::string fallback =
      (suffix ? config->GetConfigFolder(0) : std::string()) + ManPathWithNewName(project.GetName(), ".sup");
  // A file that is already in the list is not added a second time.
  const auto add_setup = [&](const std::string& name) {
    if (config->FindSetupFile(name) == nullptr) config->AddSetupFile(name);
  };
  // Makes the first file of the list the current one, or none if the list is empty.
  const auto first_current = [&] {
    ManPos p = config->GetFirstSetupFilePos();
    config->SetCurrentSetupFile(p != nullptr ? config->GetNextSetupFile(p) : nullptr);
  };
  const int n = ManProfileGetInt(s, "SupCount", 0);
  // Also the way back for a configuration written without a current file, whose SupCount is 0.
  if (n <= 0) {
    add_setup(fallback);
    first_current();
    config->SetCpuRunMode(ManGetCpuSeries().GetDefaultChipSetup());
  } else {
    std::string value;
    // The list ends at the first missing or empty entry, whatever the count says. With a SupCount
    // of 3 and no Supfile-1, one file is read; if Supfile-0 itself is missing, the default file
    // takes its place.
    for (int i = 0; i < n; ++i) {
      if (ManPrjReadChecked(s, numbered("Supfile-", i).c_str(), value, path, 1) && !value.empty()) {
        add_setup(value);
        continue;
      }
      if (i == 0) add_setup(fallback);
      break;
    }
    if (!ManPrjReadChecked(s, "Current", value, path, 1) || value.empty()) value = fallback;
    CManPrjMember* current = config->FindSetupFile(ManSplitPathParts(value, kManPartsNameExt));
    if (current != nullptr) {
      config->SetCurrentSetupFile(current);
    } else {
      // first_current needs an entry to choose, so an empty list is given the default file before
      // it.
      if (config->GetSetupFileCount() == 0) add_setup(fallback);
      first_current();
    }
    // The stored run mode was set for the former chip or CPU-information file, so after a reset
    // the series' default is taken.
    if (project.GetCpuInfoReset()) {
      config->SetCpuRunMode(ManGetCpuSeries().GetDefaultChipSetup());
    } else {
      ManPrjReadChecked(s, "CPURunMode", value, path, 0);
      config->SetCpuRunMode(value);
    }
  }
  std::string alias;
  ManPrjReadChecked(s, "AliasFile", alias, path, 0);
  config->SetAliasFile(alias);
  if (uses_boot_rom(config)) {
    // The count comes from the file, so it is bounded against the size of its section before the
    // loop uses it.
    const int m = ManBoundCount(ManProfileGetInt(s, "BROMCount", 0), ManPrjFileGetSectionSize(ManProfileCurrent(), s));
    std::vector<std::string> folders;
    const std::string own = default_boot_rom_folder();
    bool has_default = false;
    for (int j = 0; j < m; ++j) {
      std::string folder;
      if (!ManPrjReadChecked(s, numbered("BootROMPathList", j).c_str(), folder, path, 0)) break;
      // Notes whether the tool's own folder is among the stored ones, ignoring case, so that it is
      // not added twice.
      has_default = has_default || plat::equal_nocase(folder, own);
      folders.push_back(folder);
    }
    // The tool's own folder is put at the end when it is not listed, so the list has at least this
    // entry even if no folder was stored.
    if (!has_default) folders.push_back(own);
    config->SetBootRomFolders(folders);
    // A section without this key gets mode 1, not the 0 that most missing numbers in this file
    // read as.
    config->SetBootRomMode(ManProfileGetInt(s, "BootROMMode", 1));
  }
}
