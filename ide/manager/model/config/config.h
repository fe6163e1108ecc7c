// A configuration: one named build variant of a project, with its own
// folders, chip, debugger set-up files, tool options, per-member build
// data, include dependencies and links to the configurations of the
// project's sub-projects. It is built in three layers: the record, the
// tool options, and the build data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/config/tool_entries.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/name_index.h"

class CManFileMember;
class CManProject;
class CToolOption;

// One field of a chip's row of the CPU-information file.
class CManChipValue : public CManItem {
 public:
  CManChipValue() = default;
  explicit CManChipValue(std::string text) : text(std::move(text)) {}
  std::string text;
  int changed = 0;
};
using ManChipList = ManList<CManChipValue>;

// What a configuration of another project is to its users: a handle that
// outlives the configuration while a link list still holds it.
class ManConfigLink : public CManItem {
 public:
  explicit ManConfigLink(CManConfig* config);
  CManConfig* GetConfig() const { return config_; }
  void Detach() { config_ = nullptr; }
  int GetCount() const { return count_; }
  void AddReference() { ++count_; }
  // One holder fewer (never below 0); a link that nobody holds and whose
  // configuration is gone is destroyed.
  static void Release(ManConfigLink* link);

 private:
  CManConfig* config_;
  int count_ = 0;
};

class CManConfigData : public CManItem {
 public:
  CManConfigData();
  ~CManConfigData() override;
  CManConfigData(const CManConfigData&) = delete;
  CManConfigData& operator=(const CManConfigData&) = delete;

  CManConfig* ContextConfig() const override;

  CManProject* GetProject() const;
  // Tells the project that it changed.
  void MarkModified();

  void SetName(std::string_view name);
  // With display, empty for a project of the older single-configuration
  // format.
  std::string GetName(int display = 0) const;
  int32_t GetConfigIndex() const { return index_; }
  void SetConfigIndex(int32_t index) { index_ = index; }
  void SetListPosition(ManPos pos) { list_pos_ = pos; }
  ManPos GetListPosition() const { return list_pos_; }

  CManPrjMember* GetLoadModule() const { return load_module_.get(); }
  void SetLoadModuleName(std::string_view name);
  std::string GetLoadModuleName() const;
  void SetLoadModuleFolder(std::string_view folder);
  // With full the folder's full path, else the load module's full path.
  std::string GetLoadModulePath(int full) const;

  void SetChipName(std::string_view chip);
  const std::string& GetChipName() const { return chip_; }
  void SetConvertAfterLink(int32_t v);
  int32_t GetConvertAfterLink() const { return convert_after_link_; }
  void SetConverterFormat(int32_t v);
  int32_t GetConverterFormat() const { return converter_format_; }

  void SetConfigFolder(std::string_view text);
  void SetObjectFolder(std::string_view text);
  void SetListFolder(std::string_view text);
  // Stores the text and checks that the folder can be entered: 1; else
  // 8046 with the full path, the text emptied, 0.
  int SetOptionFolder(std::string_view text);
  // With full the full path (ending in a separator), else the text as
  // stored.
  std::string GetConfigFolder(int full) const;
  std::string GetObjectFolder(int full) const;
  std::string GetListFolder(int full) const;
  std::string GetOptionFolder(int full) const;
  ManFileEntry& GetOptionFolderEntry() { return option_folder_; }

  // Marks the project modified only when the value changes.
  void SetKernelMode(int32_t v);
  int32_t GetKernelMode() const { return kernel_mode_; }
  // The build engine's mark; never a change of the project.
  void SetBuildMark(int32_t v) { build_mark_ = v; }
  int32_t GetBuildMark() const { return build_mark_; }
  void SetBootRomFolders(const std::vector<std::string>& folders);
  void GetBootRomFolders(std::vector<std::string>& folders) const { folders = boot_rom_folders_; }
  int GetBootRomFolderCount() const { return static_cast<int>(boot_rom_folders_.size()); }
  void SetBootRomMode(int32_t v);
  int32_t GetBootRomMode() const { return boot_rom_mode_; }

  void SetAbi(int32_t abi);
  int32_t GetAbi() const { return abi_; }
  int32_t GetAbiType() const { return abi_; }
  const int32_t* GetAbiTypeRef() const { return &abi_; }
  void SetAliasFile(std::string_view text);
  const std::string& GetAliasFile() const { return alias_file_; }
  void SetCpuRunMode(std::string_view text);
  const std::string& GetCpuRunMode() const { return cpu_run_mode_; }
  void SetCpuRunWorkingText(std::string_view text) { cpu_run_working_ = std::string(text); }
  const std::string& GetCpuRunWorkingText() const { return cpu_run_working_; }
  void SetBusMode(int32_t v);
  int32_t GetBusMode() const { return bus_mode_; }
  void SetModePin(int32_t v);
  int32_t GetModePin() const { return mode_pin_; }
  void SetBusWidth(int32_t v);
  int32_t GetBusWidth() const { return bus_width_; }

  // The CPU-information file, kept relative to the tool-line root when it
  // is one of the series' own.
  void SetCpuInfoFile(std::string_view path);
  // With full the full path, else the path relative to the root.
  std::string GetCpuInfoFile(int full) const;
  int32_t GetStandardFileFlag() const { return standard_file_; }
  ManFileEntryPair& GetCpuInfoEntry() { return cpu_info_; }

  // The debugger set-up files (items of kind 15).
  int GetSetupFileCount() const;
  ManPos GetFirstSetupFilePos() const;
  CManPrjMember* GetNextSetupFile(ManPos& pos) const;
  // A new item named name, against the project's folder: its position;
  // none without a list or for an empty name.
  ManPos AddSetupFile(std::string_view name);
  ManPos AddSetupFileItem(CManPrjMember* item);
  int RemoveSetupFile(CManPrjMember* item);
  // The item whose file name is that of name.
  CManPrjMember* FindSetupFile(std::string_view name) const;
  void ClearSetupFileList();
  void SetCurrentSetupFile(CManPrjMember* item);
  CManPrjMember* GetCurrentSetupFile() const { return current_setup_; }

  // The stored chip-information list, and the working one the settings
  // edit until they are committed.
  ManChipList* GetChipInfoList() const { return chip_info_.get(); }
  ManChipList* GetWorkingChipInfoList() const { return working_chip_info_.get(); }
  ManPos GetFirstChipValuePos() const;
  CManChipValue* GetNextChipValue(ManPos& pos) const;
  // Empties the working list and fills it: with a chip, from its row of
  // the configuration's CPU-information file; without, from the stored
  // list.
  void LoadWorkingChipInfo(std::string_view chip);
  void LoadWorkingChipInfoFrom(const std::string& file, std::string_view chip);
  void CommitWorkingChipInfo();
  void CopyWorkingChipInfo(ManChipList& list) const;
  int SetWorkingChipValue(std::string_view text, int n);
  int SetChipValue(std::string_view text, int n);
  static int CopyChipInfoList(ManChipList& target, const ManChipList& source);
  // The fields of chip's row of file into list: 1; 0 (list unchanged)
  // when the file has no row of the chip.
  static int ReadChipRow(ManChipList& list, const std::string& file, std::string_view chip);

 protected:
  // The project's folder, the base of every relative folder.
  std::string project_folder() const;
  void make_lists();

  std::string name_;
  int32_t index_ = -1;
  ManPos list_pos_ = nullptr;
  std::unique_ptr<CManPrjMember> load_module_;  // kind 10, owned
  std::string chip_;
  int32_t convert_after_link_ = 0;
  int32_t converter_format_ = 0;
  mutable ManFileEntry config_folder_, object_folder_, list_folder_, option_folder_;
  int32_t kernel_mode_ = 1;
  int32_t build_mark_ = 1;
  mutable ManFileEntryPair cpu_info_;
  int32_t standard_file_ = 1;
  int32_t abi_ = 0;
  std::unique_ptr<ManList<CManPrjMember>> setup_files_;
  CManPrjMember* current_setup_ = nullptr;
  std::string alias_file_, cpu_run_mode_, cpu_run_working_;
  int32_t bus_mode_ = 0, mode_pin_ = 0, bus_width_ = 0;
  std::unique_ptr<ManChipList> chip_info_, working_chip_info_;
  std::vector<std::string> boot_rom_folders_;
  int32_t boot_rom_mode_ = 1;
};

// The ways WriteOptionFiles and UpdateOptionTimestamps pick entries:
// every entry, the configuration's own of a kind, a member's own, every
// member's.
inline constexpr int kManEntriesAll = 0, kManEntriesConfig = 1, kManEntriesMember = 2, kManEntriesMembers = 3;

class CManConfigOptions : public CManConfigData {
 public:
  CManConfigOptions() = default;
  ~CManConfigOptions() override;

  CManToolOptionEntryList* GetToolOptionList() const { return entries_.get(); }
  int AddDefaultToolOptionEntry(int kind);
  int ResetToolOptionDefaults();
  int ResetToolOptionDefault(int kind);
  // Creates or updates the entry of member (none: the configuration's) of
  // kind; stamp kManStampNow stamps the current time. Its position, or
  // none.
  ManPos SetToolOptionEntry(CManPrjMember* member, std::string option_text, int kind, std::string additional_text,
                            int64_t stamp);
  int SetToolOptionEntryAt(ManPos pos, std::string option_text, std::string additional_text, int64_t stamp);
  CManToolOptionEntry* FindToolOptionEntry(CManPrjMember* member, int kind) const;
  CManToolOptionEntry* FindToolOptionEntryExact(CManPrjMember* member, int kind, ManPos* pos = nullptr) const;
  int GetToolOptionTexts(CManPrjMember* member, int kind, std::string& option_text,
                         std::string& additional_text) const;
  // Removes a member's entry; the configuration's own are never removed.
  int RemoveToolOptionEntry(ManPos pos);
  CManToolOptionEntry* GetToolOptionEntryAt(ManPos pos) const;
  ManPos GetFirstToolOptionEntryPos(int kind) const;
  CManToolOptionEntry* GetNextToolOptionEntry(ManPos& pos) const;
  int64_t GetToolOptionStamp(CManPrjMember* member, int kind) const;
  void UpdateOptionTimestamps(int mode, int kind, CManPrjMember* member);
  // A new option object of kind loaded from member's entry (else the
  // configuration's); the caller owns it. None for a member that does not
  // fit the tool or a kind without an entry.
  std::unique_ptr<CToolOption> GetToolOption(int kind, CManPrjMember* member, int load);
  // Stores option back into its entry and writes its option file.
  void StoreToolOption(CToolOption* option, CManPrjMember* member, int kind);
  void RefreshToolOptionEntries(int mode, int keep_stamp, int kind);
  std::string GetToolOptionTitle(int kind) const;
  // Points every include folder of the compiler and assembler entries
  // that names from at to instead (a second to is dropped).
  int MoveIncludePath(std::string_view from, std::string_view to);

  // The option files (which 4), object files (2) and converter outputs (1)
  // the option object names, expanded for this configuration and member:
  // 1 and the name, else 0 and an empty name.
  int GetToolFileName(CToolOption* option, CManPrjMember* member, std::string& out, int which);
  std::string RenderOptionText(CToolOption* option, CManPrjMember* member, int a, int b, int c);
  // The same: 0 and an empty text when a listed path cannot be quoted.
  int RenderOptionTextChecked(CToolOption* option, CManPrjMember* member, int a, int b, int c, std::string& out);
  // A tool step's command line for member (kinds 0 and 1) or the load
  // module (2 to 4), its option file written first when force is set or it
  // is missing, and the text the output window echoes: 1, or 0 with both
  // empty.
  int PrepareToolCommand(CManPrjMember* member, int kind, std::string& command, std::string& text, int force);
  // The include scan of a source: its option file written, its command
  // line formed. 1, or 0 and an empty command.
  int PrepareDependencyScan(CManPrjMember* member, int kind, std::string& command);
  // The assembler's list file of member in the list folder: 1, or 0 and
  // an empty name.
  int GetAssemblerListName(CManPrjMember* member, std::string& out);
  // The files a build leaves to be read (lists) or the HEX images (else):
  // for a C or assembler source its tool's listings, for none the linker's
  // or the librarian's and the converter's image of the load module.
  // Whether they exist is not asked; the converter's image is named only
  // when the link converts or the file is there.
  std::vector<std::string> GetOutputFileNames(CManPrjMember* member, bool lists);
  // The assembler source the compiler leaves for a C source: 1 and its
  // name, else 0 and an empty name.
  int GetCompilerAsmName(CManPrjMember* member, std::string& out);
  // Writes the option files of the entries mode and kind pick: 0, or -1
  // when a name cannot be formed.
  int WriteOptionFiles(int mode, int kind, CManPrjMember* member);
  void DeleteOptionFiles(int kind);

  // The linker's chip-derived settings for the working chip-information
  // list, as the option object of the linker takes them. Which settings
  // those are is the linker's option model's; without one set nothing
  // is applied.
  struct LinkerChipDefaults {
    // 1 when option offers both chip check switches of the series.
    int (*offers_chip_checks)(CToolOption& option) = nullptr;
    void (*apply)(CManConfigOptions& config, CToolOption& option) = nullptr;
  };
  static void SetLinkerChipDefaults(const LinkerChipDefaults& hooks);
  // The configuration-level linker entry loaded, given the chip-derived
  // settings when the linker takes them and stored back: 1, or 0 without
  // a linker object.
  int ApplyStoredLinkerChipDefaults();

 protected:
  void copy_entries_from(const CManConfigOptions& source);
  // The member's entry position in this configuration.
  ManPos member_entry(CManPrjMember* member) const;
  bool linker_chip_defaults(CToolOption& linker);

  std::unique_ptr<CManToolOptionEntryList> entries_;
};

// Expands the macros of an option text or file name for a configuration
// and member: the chip (%(MCU)), the member's output base name
// (%(OUTNAME)), the macro language, then the configuration's lists, one
// quoted path a line: its objects (%(OBJFILES)), the librarian's inputs
// (%(OBJDATA)) and the linker's libraries (%(LIBDATA)). 1; 0 and the text
// unchanged without a configuration of a project; -1 and an empty out
// when a listed path holds a double quote.
int ManExpandResponseMacros(std::string_view text, std::string& out, CManConfig* config, CManPrjMember* member);

// How a dependency is named in an include list: by its full path, or by
// its stored path (folder text as stored, then the name).
inline constexpr int kManNameFull = 1, kManNameStored = 0;

class CManConfig : public CManConfigOptions {
 public:
  CManConfig();
  ~CManConfig() override;

  // An empty configuration name of project: its six tool entries, its
  // lists and its load-module item. 1.
  int InitNew(CManProject* project, std::string_view name);
  // The first configuration of a new project: its folders made under
  // folder, the set-up file, the chip and the series' tool options. 1, or
  // 0 (what was made on disk stays).
  int SetupNewProject(std::string_view folder, std::string_view project_name, std::string_view load_module,
                      std::string_view chip, std::string_view cpu_info_file, int32_t abi);
  // A copy of a configuration of the same project under name, with a
  // folder tree of its own. 1, or 0.
  int InitFromTemplate(CManConfig* source, std::string_view name);

  // The members in build order.
  ManPos AddMember(CManFileMember* member);
  ManPos MoveMemberToHead(CManFileMember* member);
  ManPos MoveMemberAfter(ManPos pos, CManFileMember* member);
  void RemoveMemberAt(ManPos pos);
  CManFileMember* FindMember(std::string_view full_path) const;
  int GetMemberCount() const;
  ManPos GetFirstMemberPos() const;
  CManFileMember* GetNextMember(ManPos& pos) const;

  // The include files.
  int UpdateMemberDependencies(CManFileMember* member, std::vector<std::string> includes, int name_mode);
  ManDependencyEntry* FindDependency(std::string_view path, int name_mode) const;
  ManDependencyEntry* FindDependencyByName(std::string_view path) const;
  void RefreshDependencyTimes();
  int GetDependencyEntryCount() const;
  ManPos GetFirstDependencyPos() const;
  ManDependencyEntry* GetNextDependency(ManPos& pos) const;

  // The configurations of sub-projects this one builds against.
  ManConfigLink* GetOwnLink() const { return own_link_; }
  int AddSubProjectLink(CManConfig* config);
  ManConfigLink* FindSubProjectLink(CManProject* project, ManPos* pos = nullptr) const;
  CManConfig* GetSubProjectConfig(CManProject* project) const;
  int RemoveSubProjectLink(CManProject* project);
  ManPos GetFirstSubProjectLinkPos() const;
  ManConfigLink* GetNextSubProjectLink(ManPos& pos) const;

  // Refills the project window for this configuration. 1, or 0 without a
  // project.
  int ShowInProjectWindow();

  // One option set from outside the settings pages (the OS configurator,
  // the wizards, prjrun): the tool's object loaded, changed, stored with
  // its option file written again; notify announces the change. A member
  // counts only when it fits the tool and has options of its own here.
  // 1 done, 0 refused or no object.
  int SetRtosOption(CManPrjMember* member, int on, int notify);
  // 0 SMALL to 3 LARGE; another value keeps the model (still stored).
  int SetMemoryModel(CManPrjMember* member, int model, int notify);
  // kind 0 the compiler, 1 the assembler; paths split at tabs. Mode 1
  // appends those not listed yet, 2 replaces the list.
  int SetIncludePaths(CManPrjMember* member, int kind, std::string_view paths, int notify, int mode);
  // path placed once, directly before the first include folder that is
  // also in the tab list (last when none is).
  using CManConfigOptions::MoveIncludePath;
  int MoveIncludePath(CManPrjMember* member, int kind, std::string_view list, std::string_view path, int notify);
  // The first include folder equal to path removed: from object when
  // given (the caller stores it), else from kind's own options.
  int RemoveIncludePath(std::string_view path, int notify, CToolOption* object, CManPrjMember* member, int kind);
  // The linker's: a section group (specs split at tabs, their fields
  // joined by "/", the specs by "+") placed at address; the sections a
  // specification names taken out of every group.
  int SetSectionArea(std::string_view address, std::string_view specs, int notify);
  int DeleteSectionArea(std::string_view spec, int notify);
  // A ROM or RAM area {name, start, end}; an area of that name replaced.
  int SetRomArea(const std::string& name, const std::string& start, const std::string& end, int notify);
  int SetRamArea(const std::string& name, const std::string& start, const std::string& end, int notify);
  int SetMapList(int on, int notify);
  int SetEntryPoint(std::string_view symbol, int notify);
  // value < 0 switches automatic locating off.
  int SetAutoLocate(int value, int notify);
  // The register banks marked one by one on a linker object the module
  // holds between NewRegisterBanks and FreeRegisterBanks, which stores
  // the marked banks (below count) and lets the object go.
  int NewRegisterBanks(int count);
  static int SetRegisterBank(int index, int used);
  static int FreeRegisterBanks(int count, int notify);
  // The linker's checks and the chip's internal areas; with object given
  // it is changed in place for its caller to store.
  int SetLinkerCheckLocate(int value, int notify, CToolOption* object);
  int SetLinkerCheckRomRam(int notify, CToolOption* object);
  int ApplyChipMemoryAreas(int notify, CToolOption* object);
  int ApplyLinkerChipDefaults(int notify, CToolOption* object);

 private:
  // The object a setter changes: none for a member that does not fit the
  // tool or has no options of its own.
  std::unique_ptr<CToolOption> setter_object(int kind, CManPrjMember* member);
  ManPos insert_member(ManPos after, CManFileMember* member, bool at_head);
  void drop_unreferenced_dependencies();
  void forget_dependency(ManDependencyEntry* entry);
  void show_dependency(ManDependencyEntry* entry, bool& added);
  bool is_current() const;
  int init_dependency_index();
  // The index bucket of path's file name; none when empty.
  ManList<ManDependencyEntry>* dependency_bucket(std::string_view path) const;

  std::unique_ptr<ManList<CManFileMember>> members_;
  std::unique_ptr<ManList<ManDependencyEntry>> dependencies_;
  CManNameIndex<ManDependencyEntry> dependency_index_;
  ManConfigLink* own_link_ = nullptr;
  std::unique_ptr<ManList<ManConfigLink>> links_;
  bool dying_ = false;
};

// The configuration names a user may give: letters, digits and "_".
int ManIsValidConfigName(std::string_view name);
