// The configuration's record: its names, folders, chip, CPU-information
// file, set-up files and the two chip-information lists.
#include <algorithm>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/series/cpu_info_access.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kManMsgFolderNotAccessible = 8046;

// The root a CPU-information file is kept against: LUMTRA, else the tool
// root the manager found.
std::string cpu_info_root() {
  // The variable is read again on each call, so a change to it is noticed later by comparing the
  // result with the base folder held in cpu_info_. The separator at the end lets callers append
  // "lib/" directly.
  std::string root = ManGetEnvironmentValue("LUMTRA");
  if (root.empty()) root = ManGetHost().tool_root();
  ManEnsureTrailingBackslash(root);
  return root;
}

// The series folder below the root ("lib/513/").
std::string series_folder() { return "lib/" + ManGetHost().series_text() + "/"; }

// How a standard file's folder is kept: behind the root's variable, so
// that a moved installation is followed.
constexpr const char* kRootMacro = "%(ENV[LUMTRA])/";

// Counts n from zero. In a list of two values, 1 gives the second, while 2 runs off the end and
// gives null, as a negative n or a missing list does.
CManChipValue* value_at(ManChipList* list, int n) {
  if (list == nullptr || n < 0) return nullptr;
  ManPos p = list->GetHeadPosition();
  for (int i = 0; p != nullptr && i < n; ++i) list->GetNext(p);
  return p != nullptr ? ManChipList::GetAt(p) : nullptr;
}

// 1 when the text changed, 0 when the same text (letters without case)
// was there, -1 without a value n.
int set_value(ManChipList* list, std::string_view text, int n) {
  CManChipValue* v = value_at(list, n);
  if (v == nullptr) return -1;
  // A text that differs only in case counts as the same, so the old spelling stays and the changed
  // mark is not set.
  if (plat::equal_nocase(v->text, text)) return 0;
  v->text = std::string(text);
  v->changed = 1;
  return 1;
}

}  // namespace

ManConfigLink::ManConfigLink(CManConfig* config)
    : CManItem(config != nullptr ? config->GetOwner() : nullptr), config_(config) {}

// Gives back one reference. At zero the link is deleted only if it has no configuration any more;
// while config_ is set, the configuration still holds it as own_link_ and deletes it in its
// destructor. The count does not go below zero.
void ManConfigLink::Release(ManConfigLink* link) {
  if (link == nullptr) return;
  if (link->count_ > 0) --link->count_;
  if (link->count_ == 0 && link->config_ == nullptr) delete link;
}

CManConfigData::CManConfigData() {
  cpu_info_ = ManFileEntryPair({}, cpu_info_root(), 1, this);
}

CManConfigData::~CManConfigData() {
  // The list owns the set-up files, and current_setup_ merely points at one of them, so it is
  // cleared along with the list.
  if (setup_files_) setup_files_->DeleteAll();
  current_setup_ = nullptr;
  if (chip_info_) chip_info_->DeleteAll();
  if (working_chip_info_) working_chip_info_->DeleteAll();
}

// Gives the configuration this data belongs to. While the base class is being constructed or
// destroyed the object is not yet, or no longer, a CManConfig, and the cast yields null.
CManConfig* CManConfigData::ContextConfig() const {
  return const_cast<CManConfig*>(dynamic_cast<const CManConfig*>(this));
}

// The project is reached through the owner. Without an owner, or with one that is not a project,
// MarkModified does nothing and project_folder returns an empty text.
CManProject* CManConfigData::GetProject() const { return GetOwner() != nullptr ? GetOwner()->AsProject() : nullptr; }

void CManConfigData::MarkModified() {
  if (CManProject* p = GetProject()) p->MarkModified();
}

std::string CManConfigData::project_folder() const {
  const CManProject* p = GetProject();
  return p != nullptr ? p->GetFolder() : std::string();
}

// Makes only the lists that are missing, so a second call keeps what is already there.
// AddSetupFile returns null until this has run.
void CManConfigData::make_lists() {
  if (!setup_files_) setup_files_ = std::make_unique<ManList<CManPrjMember>>();
  if (!chip_info_) chip_info_ = std::make_unique<ManChipList>();
  if (!working_chip_info_) working_chip_info_ = std::make_unique<ManChipList>();
}

void CManConfigData::SetName(std::string_view name) {
  MarkModified();
  name_ = std::string(name);
}

// With display set, a project in the old file format shows no configuration name, though name_
// still holds one. SetupNewProject likewise leaves out the configuration's own folder level for
// that format.
std::string CManConfigData::GetName(int display) const {
  const CManProject* p = GetProject();
  if (display && p != nullptr && p->GetFileFormat() == kManFormatOld) return {};
  return name_;
}

void CManConfigData::SetLoadModuleName(std::string_view name) {
  MarkModified();
  if (load_module_) load_module_->SetFileName(name);
}

std::string CManConfigData::GetLoadModuleName() const { return load_module_ ? load_module_->GetName() : ""; }

void CManConfigData::SetLoadModuleFolder(std::string_view folder) {
  MarkModified();
  if (load_module_) load_module_->SetFolder(folder);
}

std::string CManConfigData::GetLoadModulePath(int full) const {
  if (!load_module_) return {};
  return full ? load_module_->GetEntry().GetFullFolder() : load_module_->GetFullPath();
}

void CManConfigData::SetChipName(std::string_view chip) {
  MarkModified();
  chip_ = std::string(chip);
}

void CManConfigData::SetConvertAfterLink(int32_t v) {
  MarkModified();
  convert_after_link_ = v;
}

void CManConfigData::SetConverterFormat(int32_t v) {
  MarkModified();
  converter_format_ = v;
}

void CManConfigData::SetConfigFolder(std::string_view text) {
  MarkModified();
  config_folder_.SetFolder(text);
}

void CManConfigData::SetObjectFolder(std::string_view text) {
  MarkModified();
  object_folder_.SetFolder(text);
}

void CManConfigData::SetListFolder(std::string_view text) {
  MarkModified();
  list_folder_.SetFolder(text);
}

// The other folder setters take any text, but this one keeps the folder only if it can be entered.
// On failure the text is emptied, the project is not marked modified, and 0 is returned, on which
// SetupNewProject gives up.
int CManConfigData::SetOptionFolder(std::string_view text) {
  option_folder_.SetFolder(text);
  if (option_folder_.CanEnterFolder()) {
    MarkModified();
    return 1;
  }
  // The message needs the full folder, so it is shown before the text is emptied.
  ManMessageBox(kManMsgFolderNotAccessible, {}, option_folder_.GetFullFolder());
  option_folder_.SetFolder({});
  return 0;
}

namespace {

// A non-zero full gives the folder resolved in full, zero the text as it is kept.
std::string folder_of(ManFileEntry& entry, int full) { return full ? entry.GetFullFolder() : entry.GetFolderText(); }

}  // namespace

std::string CManConfigData::GetConfigFolder(int full) const { return folder_of(config_folder_, full); }
std::string CManConfigData::GetObjectFolder(int full) const { return folder_of(object_folder_, full); }
std::string CManConfigData::GetListFolder(int full) const { return folder_of(list_folder_, full); }
std::string CManConfigData::GetOptionFolder(int full) const { return folder_of(option_folder_, full); }

void CManConfigData::SetKernelMode(int32_t v) {
  // Marks the project only when the value really differs, whereas most setters here mark it on
  // every call.
  if (v != kernel_mode_) MarkModified();
  kernel_mode_ = v;
}

void CManConfigData::SetBootRomFolders(const std::vector<std::string>& folders) {
  MarkModified();
  boot_rom_folders_ = folders;
}

void CManConfigData::SetBootRomMode(int32_t v) {
  MarkModified();
  boot_rom_mode_ = v;
}

void CManConfigData::SetAbi(int32_t abi) {
  MarkModified();
  abi_ = abi;
}

void CManConfigData::SetAliasFile(std::string_view text) {
  MarkModified();
  alias_file_ = std::string(text);
}

void CManConfigData::SetCpuRunMode(std::string_view text) {
  MarkModified();
  cpu_run_mode_ = std::string(text);
}

void CManConfigData::SetBusMode(int32_t v) {
  MarkModified();
  bus_mode_ = v;
}

void CManConfigData::SetModePin(int32_t v) {
  MarkModified();
  mode_pin_ = v;
}

void CManConfigData::SetBusWidth(int32_t v) {
  MarkModified();
  bus_width_ = v;
}

// Keeps the file and decides how its folder is written. With the variable set to /opt/t and series
// 513, the default file in /opt/t/lib/513/ is kept under "%(ENV[LUMTRA])/lib/513/" and
// standard_file_ becomes 1. Files elsewhere keep their plain folder and standard_file_ stays 0.
void CManConfigData::SetCpuInfoFile(std::string_view path) {
  MarkModified();
  const std::string root = cpu_info_root();
  if (root != cpu_info_.GetBaseFolder()) cpu_info_.SetBaseFolder(root);
  standard_file_ = 0;
  cpu_info_.SetPath(path);
  const std::string full = cpu_info_.GetFullPath();
  const std::string folder = ManSplitPathParts(full, kManPartsDriveFolder);
  // Only a root the variable names can be written as the variable.
  const bool by_variable = !ManGetEnvironmentValue("LUMTRA").empty();
  const std::string series = series_folder();
  // Here the whole path has to match, so another file in the series folder is not a standard one.
  // In cpu_info/ below it the folder alone decides, whatever the file's name.
  if (by_variable && full == root + series + ManGetDefaultCpuInfoFileName()) {
    cpu_info_.SetFolder(kRootMacro + series);
    standard_file_ = 1;
  } else if (by_variable && folder == root + series + "cpu_info/") {
    cpu_info_.SetFolder(kRootMacro + series + "cpu_info/");
    standard_file_ = 1;
  } else {
    cpu_info_.SetFolder(folder);
  }
}

std::string CManConfigData::GetCpuInfoFile(int full) const {
  const std::string root = cpu_info_root();
  // The root may have changed since the file was set. The base folder is brought up to date before
  // the path is resolved, even though this is a getter.
  if (root != cpu_info_.GetBaseFolder()) cpu_info_.SetBaseFolder(root);
  if (cpu_info_.GetFileName().empty()) return {};
  const std::string path = cpu_info_.GetFullPath();
  // A root that ends in a separator joined with the variable's own gives
  // a doubled one; the first two characters are kept as they are.
  std::string clean = path.substr(0, std::min<size_t>(2, path.size()));
  // Drops a separator that follows another one: "/opt/t//lib" becomes "/opt/t/lib". Because the
  // first two characters are copied unseen, a path that begins with "//" keeps both.
  for (size_t i = clean.size(); i < path.size(); ++i)
    if (!(path[i] == '/' && clean.back() == '/')) clean += path[i];
  if (full) return clean;
  std::string rel;
  ManMakeRelativePath(clean, rel, root);
  return rel;
}

int CManConfigData::GetSetupFileCount() const { return setup_files_ ? static_cast<int>(setup_files_->GetCount()) : 0; }

ManPos CManConfigData::GetFirstSetupFilePos() const {
  return setup_files_ ? setup_files_->GetHeadPosition() : nullptr;
}

CManPrjMember* CManConfigData::GetNextSetupFile(ManPos& pos) const {
  return setup_files_ && pos != nullptr ? setup_files_->GetNext(pos) : nullptr;
}

// The new item belongs to the list from here on. Names already listed are not looked for, so a
// caller that wants no duplicate asks FindSetupFile first, as SetupNewProject does.
ManPos CManConfigData::AddSetupFile(std::string_view name) {
  if (!setup_files_ || name.empty()) return nullptr;
  return AddSetupFileItem(new CManPrjMember(this, name, kManKindSetupFile, project_folder()));
}

ManPos CManConfigData::AddSetupFileItem(CManPrjMember* item) {
  if (!setup_files_ || item == nullptr) return nullptr;
  const ManPos pos = setup_files_->AddTail(item);
  // RemoveSetupFile unlinks the item by this stored position instead of searching for it.
  item->SetMemberListPos(pos);
  MarkModified();
  return pos;
}

// The item must be in this configuration's list, since its own position is used to unlink it. It
// is deleted here, so the caller's pointer is dead afterwards, and the current file is cleared if
// it was this one.
int CManConfigData::RemoveSetupFile(CManPrjMember* item) {
  if (item == nullptr || !setup_files_) return 0;
  setup_files_->RemoveAt(item->GetMemberListPos());
  if (current_setup_ == item) current_setup_ = nullptr;
  delete item;
  MarkModified();
  return 1;
}

CManPrjMember* CManConfigData::FindSetupFile(std::string_view name) const {
  if (!setup_files_) return nullptr;
  // The names of files, which differ when their case does.
  const std::string wanted = ManSplitPathParts(name, kManPartsNameExt);
  for (ManPos p = setup_files_->GetHeadPosition(); p != nullptr;) {
    CManPrjMember* item = setup_files_->GetNext(p);
    if (item->GetName() == wanted) return item;
  }
  return nullptr;
}

void CManConfigData::ClearSetupFileList() {
  MarkModified();
  if (setup_files_) setup_files_->DeleteAll();
  current_setup_ = nullptr;
}

// Does not check that the item is in the list. It has to be one of the listed files or null,
// because the pointer is not owned and is cleared only when the item leaves through the list's own
// functions.
void CManConfigData::SetCurrentSetupFile(CManPrjMember* item) {
  MarkModified();
  current_setup_ = item;
}

ManPos CManConfigData::GetFirstChipValuePos() const { return chip_info_ ? chip_info_->GetHeadPosition() : nullptr; }

CManChipValue* CManConfigData::GetNextChipValue(ManPos& pos) const {
  return chip_info_ && pos != nullptr ? chip_info_->GetNext(pos) : nullptr;
}

// Fills the working list, either from the row of the given chip or, with no chip named, from the
// stored values. It is emptied first, so a chip without a row leaves it empty.
void CManConfigData::LoadWorkingChipInfo(std::string_view chip) {
  if (!working_chip_info_) return;
  working_chip_info_->DeleteAll();
  if (!chip.empty()) {
    ReadChipRow(*working_chip_info_, GetCpuInfoFile(1), chip);
  } else if (chip_info_) {
    CopyChipInfoList(*working_chip_info_, *chip_info_);
  }
}

void CManConfigData::LoadWorkingChipInfoFrom(const std::string& file, std::string_view chip) {
  if (!working_chip_info_) return;
  working_chip_info_->DeleteAll();
  ReadChipRow(*working_chip_info_, file, chip);
}

// Makes the working values the stored ones. Both lists are first padded with empty values to the
// same length, so with five stored and three working values, the last two stored ones end up
// empty. The project is marked only where a text differs, and here case does count.
void CManConfigData::CommitWorkingChipInfo() {
  if (!chip_info_ || !working_chip_info_) return;
  while (chip_info_->GetCount() < working_chip_info_->GetCount()) chip_info_->AddTail(new CManChipValue);
  while (working_chip_info_->GetCount() < chip_info_->GetCount()) working_chip_info_->AddTail(new CManChipValue);
  ManPos s = chip_info_->GetHeadPosition();
  for (ManPos w = working_chip_info_->GetHeadPosition(); w != nullptr;) {
    const CManChipValue* from = working_chip_info_->GetNext(w);
    CManChipValue* to = chip_info_->GetNext(s);
    if (to->text != from->text) MarkModified();
    to->text = from->text;
    to->changed = from->changed;
  }
}

void CManConfigData::CopyWorkingChipInfo(ManChipList& list) const {
  if (working_chip_info_) CopyChipInfoList(list, *working_chip_info_);
}

int CManConfigData::SetWorkingChipValue(std::string_view text, int n) {
  // An unchanged text is a success too; only a missing value n gives 0. The project is not marked,
  // since working values count only once CommitWorkingChipInfo has taken them over.
  return set_value(working_chip_info_.get(), text, n) >= 0 ? 1 : 0;
}

int CManConfigData::SetChipValue(std::string_view text, int n) {
  const int changed = set_value(chip_info_.get(), text, n);
  if (changed > 0) MarkModified();
  return changed >= 0 ? 1 : 0;
}

int CManConfigData::CopyChipInfoList(ManChipList& target, const ManChipList& source) {
  // Without this test, copying a list onto itself would delete the values before they are read.
  if (&target == &source) return 1;
  target.DeleteAll();
  for (ManPos p = source.GetHeadPosition(); p != nullptr;) {
    const CManChipValue* v = source.GetNext(p);
    // Each value is duplicated because both lists delete their own; a shared one would be deleted
    // twice.
    CManChipValue* copy = new CManChipValue(*v);
    target.AddTail(copy);
  }
  return 1;
}

// Splits the chip's row at its commas into one value each. "A,,B" gives A, an empty value and B,
// so the positions used by SetChipValue stay aligned with the columns. With no row the list keeps
// its old values and 0 is returned.
int CManConfigData::ReadChipRow(ManChipList& list, const std::string& file, std::string_view chip) {
  const std::string row = ManGetCpuInfoAccess().GetCpuInfoRow(file, chip);
  if (row.empty()) return 0;
  list.DeleteAll();
  size_t start = 0;
  for (;;) {
    const size_t comma = row.find(',', start);
    // After the last comma the length is far larger than what is left, and substr stops at the end
    // of the row.
    list.AddTail(new CManChipValue(row.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return 1;
}

// The name also serves as a folder name below the project, so only ASCII letters, digits and the
// underscore pass. "Debug_2" is accepted; "Debug 2", "a/b" and an empty name are not.
int ManIsValidConfigName(std::string_view name) {
  if (name.empty()) return 0;
  for (unsigned char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return 0;
  return 1;
}
