// How a configuration comes into being - empty, as the first one of a new
// project with its folder tree on disk, or as a copy of another one - and
// how it is taken apart.
#include <unistd.h>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

constexpr uint32_t kManMsgSetFoldersAgain = 8318;

// The set-up file of a configuration: the project's name with ".sup".
std::string setup_file_name(std::string_view project_name) {
  return ManSplitPathParts(project_name, kManPartName) + ".sup";
}

// A folder the build writes into: its text is kept even when it cannot be
// made, and the user is told to set the folders again.
void make_build_folder(const std::string& path) {
  if (!ManCreateDirectoryPath(path)) ManMessageBox(kManMsgSetFoldersAgain);
}

// A new configuration's set-up file starts without debugger settings,
// and without an earlier project's: a file of its name is deleted. None
// is made: the debugger starts the set-up wizard on a set-up file that is
// not there, and the wizard makes it when it finishes.
void start_setup_file(const std::string& path) { ManDeleteFiles(path, 1); }

void change_to(const std::string& folder) {
  // The debugger's relative set-up names and the dialogs' start folder
  // follow the project being made; the model itself resolves every path
  // against its owner.
  if (!folder.empty()) [[maybe_unused]] const int rc = ::chdir(folder.c_str());
}

}  // namespace

CManConfig::CManConfig() = default;

CManConfig::~CManConfig() {
  dying_ = true;
  if (members_) {
    // Each slot's record takes its member out of this list as it goes.
    while (!members_->IsEmpty()) {
      CManFileMember* m = members_->GetHead();
      const ManPos head = members_->GetHeadPosition();
      m->RemoveConfigData(GetConfigIndex());
      if (!members_->IsEmpty() && members_->GetHeadPosition() == head) members_->RemoveAt(head);
    }
    members_.reset();
  }
  if (dependencies_) {
    dependency_index_.ClearAll();
    dependencies_->DeleteAll();
    dependencies_.reset();
  }
  if (own_link_ != nullptr) {
    if (own_link_->GetCount() > 0)
      own_link_->Detach();
    else
      delete own_link_;
    own_link_ = nullptr;
  }
  if (links_) {
    while (!links_->IsEmpty()) ManConfigLink::Release(links_->RemoveAt(links_->GetHeadPosition()));
    links_.reset();
  }
}

int CManConfig::InitNew(CManProject* project, std::string_view name) {
  SetOwner(project);
  const std::string folder = project_folder();
  for (ManFileEntry* e : {&config_folder_, &object_folder_, &list_folder_, &option_folder_}) e->SetBaseFolder(folder);
  entries_ = std::make_unique<CManToolOptionEntryList>();
  for (int kind = 0; kind < kManToolKindCount; ++kind) AddDefaultToolOptionEntry(kind);
  make_lists();
  name_ = std::string(name);
  load_module_ = std::make_unique<CManPrjMember>(this, "", kManKindTarget, folder);
  members_ = std::make_unique<ManList<CManFileMember>>();
  init_dependency_index();
  own_link_ = new ManConfigLink(this);
  index_ = -1;
  list_pos_ = nullptr;
  return 1;
}

int CManConfig::SetupNewProject(std::string_view folder, std::string_view project_name, std::string_view load_module,
                                std::string_view chip, std::string_view cpu_info_file, int32_t abi) {
  if (folder.empty() || project_name.empty() || load_module.empty() || chip.empty() || cpu_info_file.empty())
    return 0;
  SetLoadModuleName(ManSplitPathParts(load_module, kManPartsNameExt));
  SetAbi(abi);
  std::string base(folder);
  ManEnsureTrailingBackslash(base);
  const CManProject* project = GetProject();
  std::string t = project != nullptr && project->GetFileFormat() == kManFormatOld ? std::string() : name_;
  if (!t.empty()) t += '/';
  const std::string d = base + t;
  change_to(base);

  if (!ManCreateDirectoryPath(d)) return 0;
  SetConfigFolder(t);
  if (!ManCreateDirectoryPath(d + "OPT/")) return 0;
  if (!SetOptionFolder(t + "OPT/")) return 0;

  const std::string lm_folder = ManSplitPathParts(load_module, kManPartsDriveFolder);
  if (!lm_folder.empty()) {
    SetLoadModuleFolder(lm_folder);
  } else {
    make_build_folder(d + "ABS/");
    SetLoadModuleFolder(t + "ABS/");
  }
  make_build_folder(d + "OBJ/");
  SetObjectFolder(t + "OBJ/");
  make_build_folder(d + "LST/");
  SetListFolder(t + "LST/");

  SetChipName(chip);
  SetCpuInfoFile(cpu_info_file);
  if (chip_info_) ReadChipRow(*chip_info_, GetCpuInfoFile(1), chip);
  SetCpuRunMode(ManGetCpuSeries().GetDefaultChipSetup());
  if (!ResetToolOptionDefaults()) return 0;

  // The configuration is new: a set-up file of its name left from an
  // earlier project would hand the debugger someone else's settings.
  const std::string setup = d + setup_file_name(project_name);
  start_setup_file(setup);
  CManPrjMember* item = FindSetupFile(setup);
  if (item == nullptr) {
    const ManPos pos = AddSetupFile(t + setup_file_name(project_name));
    item = pos != nullptr ? ManList<CManPrjMember>::GetAt(pos) : nullptr;
    if (item != nullptr && is_current() && GetProject()->GetConfigFolderItem() != nullptr)
      item->SetTreeItem(ManPrjPageInsertItem(GetProject()->GetConfigFolderItem(), item, item->GetName()));
  }
  SetCurrentSetupFile(item);

  DeleteOptionFiles(kManToolAll);
  WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);

  LoadWorkingChipInfo({});
  CManChipValue* family = nullptr;
  if (working_chip_info_ && working_chip_info_->GetCount() > 1) {
    ManPos p = working_chip_info_->GetHeadPosition();
    working_chip_info_->GetNext(p);
    family = ManChipList::GetAt(p);
  }
  if (family != nullptr && !ManGetCpuSeries().IsNotFxFamily(family->text))
    SetBootRomFolders({ManGetToolInstallDir() + "BootROM"});
  return 1;
}

int CManConfig::InitFromTemplate(CManConfig* source, std::string_view name) {
  if (source == nullptr) return 0;
  SetOwner(source->GetOwner());
  const std::string p = project_folder();
  const std::string t = std::string(name) + '/';

  config_folder_.SetBaseFolder(p);
  if (!ManCreateDirectoryPath(p + t)) return 0;
  config_folder_.SetFolder(t);
  option_folder_.SetBaseFolder(p);
  if (!ManCreateDirectoryPath(p + t + "OPT/")) return 0;
  SetOptionFolder(t + "OPT/");

  chip_ = source->chip_;
  convert_after_link_ = source->convert_after_link_;
  converter_format_ = source->converter_format_;
  cpu_info_ = source->cpu_info_;
  cpu_info_.SetOwner(this);
  standard_file_ = source->standard_file_;
  abi_ = source->abi_;
  alias_file_ = source->alias_file_;
  cpu_run_mode_ = source->cpu_run_mode_;
  bus_mode_ = source->bus_mode_;
  mode_pin_ = source->mode_pin_;
  bus_width_ = source->bus_width_;
  boot_rom_folders_ = source->boot_rom_folders_;
  boot_rom_mode_ = source->boot_rom_mode_;

  make_lists();
  if (source->chip_info_) CopyChipInfoList(*chip_info_, *source->chip_info_);

  load_module_ = source->load_module_ ? std::make_unique<CManPrjMember>(*source->load_module_)
                                      : std::make_unique<CManPrjMember>(this, "", kManKindTarget, p);
  load_module_->SetOwner(this);
  make_build_folder(p + t + "ABS/");
  load_module_->SetFolder(t + "ABS/");

  name_ = std::string(name);
  index_ = -1;
  object_folder_.SetBaseFolder(p);
  make_build_folder(p + t + "OBJ/");
  object_folder_.SetFolder(t + "OBJ/");
  list_folder_.SetBaseFolder(p);
  make_build_folder(p + t + "LST/");
  list_folder_.SetFolder(t + "LST/");

  const CManProject* project = GetProject();
  AddSetupFile(t + setup_file_name(project != nullptr ? project->GetName() : std::string()));
  current_setup_ = setup_files_->GetHead();
  if (current_setup_ == nullptr) return 0;
  // The copy starts without debugger settings of its own.
  start_setup_file(current_setup_->GetFullPath());

  cpu_run_working_.clear();
  working_chip_info_->DeleteAll();
  kernel_mode_ = 1;
  build_mark_ = 1;
  list_pos_ = nullptr;

  init_dependency_index();
  dependencies_ = std::make_unique<ManList<ManDependencyEntry>>();
  for (ManPos pos = source->GetFirstDependencyPos(); pos != nullptr;) {
    auto* copy = new ManDependencyEntry(*source->GetNextDependency(pos));
    copy->SetOwner(this);
    copy->SetTreeItem(nullptr);
    copy->SetMemberListPos(dependencies_->AddTail(copy));
    copy->SetBucketPos(dependency_index_.Add(dependency_index_.Bucket(copy->GetName()), copy));
  }

  own_link_ = new ManConfigLink(this);
  links_ = std::make_unique<ManList<ManConfigLink>>();
  for (ManPos pos = source->GetFirstSubProjectLinkPos(); pos != nullptr;) {
    ManConfigLink* link = source->GetNextSubProjectLink(pos);
    link->AddReference();
    links_->AddTail(link);
  }

  members_ = std::make_unique<ManList<CManFileMember>>();
  for (ManPos pos = source->GetFirstMemberPos(); pos != nullptr;) {
    CManFileMember* m = source->GetNextMember(pos);
    const int slot = m->CopyConfigData(source->GetConfigIndex(), this);
    if (slot < 0) return 0;
    index_ = slot;
    m->SetListPosition(slot, members_->AddTail(m));
  }

  copy_entries_from(*source);
  DeleteOptionFiles(kManToolAll);
  WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  return 1;
}
