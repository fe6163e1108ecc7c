// The working copies of the project settings dialog: a copy of what the
// pages can change for every project configuration and for every build
// member's configuration of the open workspace, made when the dialog opens
// and never rebuilt. The pages edit the eight page records; every edit is
// written at once into the copies of the selected items and chosen
// configurations. Only a commit (Apply, OK) writes the copies into the
// model, and releasing them (the dialog closing, after OK or Cancel
// alike) carries out the follow-up work the commits asked for, once per
// configuration.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

class CManProject;
class CManWorkspace;

// Group flags of a project configuration entry.
inline constexpr uint32_t kPrjSetGroupGeneral = 1, kPrjSetGroupMcu = 2, kPrjSetGroupOptions = 4,
                          kPrjSetGroupDebug = 8;
// General flags.
inline constexpr uint32_t kPrjSetGenTargetName = 1, kPrjSetGenTargetFolder = 2, kPrjSetGenObjectFolder = 4,
                          kPrjSetGenListFolder = 8, kPrjSetGenConverterOutput = 0x20,
                          kPrjSetGenCallInterface = 0x40;
// MCU flags.
inline constexpr uint32_t kPrjSetMcuTarget = 1, kPrjSetMcuExecBehaviour = 2, kPrjSetMcuBus = 4,
                          kPrjSetMcuCpuInfo = 8, kPrjSetMcuModePin = 0x10, kPrjSetMcuCpuInfoFile = 0x20;
// Option flags, one a tool.
inline constexpr uint32_t kPrjSetOptAsm = 1, kPrjSetOptCpl = 2, kPrjSetOptLnk = 4, kPrjSetOptLib = 8,
                          kPrjSetOptCnv = 0x10, kPrjSetOptDbg = 0x20;
// Debug flags.
inline constexpr uint32_t kPrjSetDbgAlias = 1, kPrjSetDbgSetupList = 2, kPrjSetDbgCurrentSetup = 4,
                          kPrjSetDbgBootRomPaths = 8, kPrjSetDbgBootRomMode = 0x10;
// Member entry flags.
inline constexpr uint32_t kPrjSetMemberInclusion = 1, kPrjSetMemberOptions = 2;

// The follow-up work a release carries out on a configuration: the low
// byte rewrites option files, the second renews option timestamps, the
// third renews the stored option texts. In each byte one bit a tool, 0x20
// the members' entries and 0x40 every tool.
inline constexpr uint32_t kPrjSetFollowAsm = 0x01, kPrjSetFollowCpl = 0x02, kPrjSetFollowLnk = 0x04,
                          kPrjSetFollowLib = 0x08, kPrjSetFollowCnv = 0x10, kPrjSetFollowMembers = 0x20,
                          kPrjSetFollowAll = 0x40;

// The key a configuration has in the copies: its name, "(null)" for none.
std::string ManPrjSetConfigKey(std::string_view name);

// Item classes of a selection (bits of the selection mask).
inline constexpr uint32_t kPrjSetClassProject = 1, kPrjSetClassFolder = 2, kPrjSetClassC = 4, kPrjSetClassCpp = 8,
                          kPrjSetClassAsm = 16, kPrjSetClassObject = 32, kPrjSetClassLibrary = 64,
                          kPrjSetClassRelocatable = 128, kPrjSetClassConfigSource = 256;
// The class of a member kind (kind 10 a project, 17 a folder); 0 for a
// kind the dialog does not edit.
uint32_t ManPrjSetClassOfKind(int kind);

struct ManPrjSetConfigEntry {
  uint32_t group_flags = 0;
  int notify2 = 0;
  int notify3 = 0;
  uint32_t follow_up = 0;
  CManConfig* config = nullptr;
  uint32_t general_flags = 0;
  std::string target_name;
  std::string target_folder;
  std::string object_folder;
  std::string list_folder;
  std::string config_folder;
  int32_t converter_output = 0;
  int32_t call_interface = 0;
  uint32_t mcu_flags = 0;
  std::string target_mcu;
  int32_t bus_mode = 0;
  int32_t bus_width = 0;
  int32_t mode_pin = 0;
  int memory_map_reset = 0;
  std::string cpu_info_file;
  uint32_t option_flags = 0;
  std::unique_ptr<CToolOption> asm_options, cpl_options, lnk_options, lib_options, cnv_options, dbg_options;
  uint32_t debug_flags = 0;
  std::string alias_file;
  std::string current_setup;
  std::vector<std::string> setup_files;
  std::vector<std::string> delete_list;
  std::vector<std::string> boot_rom_paths;
  int32_t boot_rom_mode = 0;
};

struct ManPrjSetProjectCopy {
  int settings_committed = 0;
  int options_committed = 0;
  CManProject* project = nullptr;
  int modified = 0;
  ManTreeItem tree_item = nullptr;
  int project_type = 0;
  // Keyed by ManPrjSetConfigKey; order holds the keys in the project's
  // configuration order.
  std::unordered_map<std::string, std::unique_ptr<ManPrjSetConfigEntry>> entries;
  std::vector<std::string> order;
  ManPrjSetConfigEntry* Find(std::string_view key) const;
};

struct ManPrjSetMemberEntry {
  uint32_t flags = 0;
  CManConfig* config = nullptr;
  uint8_t included = 1;
  int own_options = 0;
  // With own options the entry's own copy (owned below); else the project
  // entry's copy of the same configuration.
  CToolOption* options = nullptr;
  std::unique_ptr<CToolOption> own_copy;
};

struct ManPrjSetMemberCopy {
  int modified = 0;
  ManTreeItem tree_item = nullptr;
  CManPrjMember* member = nullptr;
  CManProject* project = nullptr;
  std::unordered_map<std::string, std::unique_ptr<ManPrjSetMemberEntry>> entries;
  std::vector<std::string> order;
  ManPrjSetMemberEntry* Find(std::string_view key) const;
};

// An entry of the configuration combo: a configuration name with the
// projects that have it, "すべての構成" with every project, or "複数の構成..."
// whose projects the dialog fills after the user chose the names.
inline constexpr int kPrjSetComboConfig = 0, kPrjSetComboAll = 1, kPrjSetComboSeveral = 2;
struct ManPrjSetComboEntry {
  std::string text;
  int kind = kPrjSetComboConfig;
  std::vector<CManProject*> projects;
};

// One selected leaf of the tree (folders already replaced by their
// members): a project (member none) or a member of the project.
struct ManPrjSetLeaf {
  uint32_t item_class = 0;
  CManProject* project = nullptr;
  CManPrjMember* member = nullptr;
};

// What the working copies need from around them. The defaults go to the
// manager (message boxes through ManMessageBox, the debugger's state);
// tests and the dialog replace what they show or watch.
class ManPrjSetHost {
 public:
  virtual ~ManPrjSetHost() = default;
  // A message of the string table with a tail, in a box of the style
  // (kManBox...); the box's answer (1 OK, 2 Cancel, 6 Yes, 7 No).
  virtual int Message(uint32_t id, std::string_view tail, int style = 0);
  // A message of the string table with a file path on its own line.
  virtual int PathMessage(uint32_t id, std::string_view path, int style = 0);
  // The debugger's DLL type; empty without a debugger.
  virtual std::string DebuggerDllType();
  virtual bool IsDebugging();
  // Whether Ctrl, Alt and Shift are all held down now.
  virtual bool ChordKeysHeld() { return false; }
  // A page to load its controls from its record again (level as the
  // general, compiler and assembler pages take it).
  virtual void RefreshPage(int /*page*/, int /*level*/) {}
  // A tool page to show its option text again.
  virtual void UpdateOptionText(int /*page*/) {}
  // Apply enabled or not.
  virtual void EnableApply(bool /*on*/) {}
  // The commit stopped at a field of a page: that page shown with the
  // focus on the control.
  virtual void ShowPageControl(int /*page*/, int /*control*/) {}
  // The wait cursor around long work.
  virtual void WaitCursor(bool /*on*/) {}
};

// The commit's answers.
inline constexpr int kPrjSetCommitStopped = 0, kPrjSetCommitDone = 1;

class ManPrjSetWork {
 public:
  explicit ManPrjSetWork(ManPrjSetHost* host = nullptr);
  // Releases the copies (see Release).
  ~ManPrjSetWork();
  ManPrjSetWork(const ManPrjSetWork&) = delete;
  ManPrjSetWork& operator=(const ManPrjSetWork&) = delete;

  // The copies of every project, configuration and build member of the
  // workspace, and the combo's entries: 1; 0 after an out-of-memory
  // message (what was built stays). Nothing without a workspace.
  int Build(CManWorkspace* workspace);
  const std::vector<ManPrjSetComboEntry>& ComboEntries() const { return combo_; }
  std::vector<ManPrjSetComboEntry>& ComboEntries() { return combo_; }
  // Every project of the workspace, in workspace order.
  const std::vector<CManProject*>& Projects() const { return projects_; }

  // The selection the pages edit: its leaves, the mask of their classes
  // and the chosen configuration names (as in the combo; "(null)" for an
  // empty name). The pages are loaded for it.
  void Select(std::vector<ManPrjSetLeaf> leaves, uint32_t mask, std::vector<std::string> configs);
  // The page records loaded for the selection mask from the copies of the
  // selected leaves in the chosen configurations.
  void LoadPages(uint32_t mask);
  void LoadPages() { LoadPages(mask_); }

  // After every change on page (code 0 to 7): the touched fields of its
  // record written into every selected copy and chosen configuration.
  void ApplyPageChanges(int page);
  // The records the pages edit, one a page code.
  ManPrjSetRecords& Records() { return records_; }

  // The tree's Ctrl+Alt+Shift chords: key one of 'C' (copy), 'V' (paste
  // all), 'M', 'A', 'L', 'P', 'T', 'B' (paste one group). Only with one
  // project selected alone. 1 when anything was pasted or copied.
  int OnChord(char key);
  const ManPrjSetConfigEntry* CopySource() const { return copy_source_; }

  // Apply and OK: every flagged entry written into the model in the fixed
  // order (members, then projects; general, MCU, tool options, debug).
  // kPrjSetCommitDone, or kPrjSetCommitStopped where a step refused (the
  // rest stays pending).
  int Commit();
  // The follow-up work of the commits carried out once per configuration,
  // the project window refreshed and the manager told; then the copies
  // are gone. A set-up file the debug page made that no configuration
  // lists now (the dialog cancelled, or its entry removed again) is taken
  // from the disk. Runs at most once (the destructor runs it when nobody
  // did).
  void Release();

  bool ChangesPending() const { return pending_; }
  CManProject* SingleProject() const { return single_project_; }
  CManConfig* SingleConfig() const { return single_config_; }
  uint32_t SelectionMask() const { return mask_; }
  const std::vector<std::string>& ChosenConfigs() const { return configs_; }
  const std::vector<ManPrjSetLeaf>& Leaves() const { return leaves_; }

  ManPrjSetProjectCopy* FindProject(const CManProject* project) const;
  ManPrjSetMemberCopy* FindMember(const CManPrjMember* member) const;

 private:
  ManPrjSetHost* host();
  std::unique_ptr<ManPrjSetConfigEntry> make_entry(CManConfig& config, bool& damaged);
  void add_member_copy(ManPrjSetProjectCopy& project_copy, CManPrjMember& member);
  void clear_records(bool all);
  void load_sources(bool assembler);
  void hand_over_mcu(bool mcu, bool file);
  void hand_over_call_interface(int abi);
  void hand_over_target(const std::string& path);
  // The report of a target-MCU change asked about: its bits (1 the
  // linker's areas, 2 the debugger's memory map), 0 after No.
  int mcu_report(bool with_linker, std::string& text);
  void reset_for_new_mcu(ManPrjSetConfigEntry& e, int report, bool& reload);
  void write_project(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e, int page, int report, bool& type_done,
                     bool& reload);
  void write_debug(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e);
  void write_member(ManPrjSetMemberCopy& mc, ManPrjSetMemberEntry& me, const std::string& key, int page,
                    bool& reload);
  int commit();
  int commit_entry(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e);
  int commit_debug(ManPrjSetProjectCopy& pc, ManPrjSetConfigEntry& e);
  static bool bus_check_fails(const ManPrjSetConfigEntry& e);
  void add_to_parents(CManProject& project, uint32_t bits, const CManConfig* linked);
  static void follow_up(CManConfig& config, uint32_t mask);
  // Every set-up file the projects' configurations list, in full.
  std::vector<std::string> listed_setups() const;
  void drop_unlisted_setups();

  ManPrjSetHost* host_;
  ManPrjSetHost default_host_;
  std::vector<CManProject*> projects_;
  std::vector<ManPrjSetComboEntry> combo_;
  std::unordered_map<const CManProject*, std::unique_ptr<ManPrjSetProjectCopy>> project_map_;
  std::unordered_map<const CManPrjMember*, std::unique_ptr<ManPrjSetMemberCopy>> member_map_;
  std::vector<ManPrjSetMemberCopy*> member_order_;
  ManPrjSetRecords records_;
  std::vector<ManPrjSetLeaf> leaves_;
  uint32_t mask_ = 0;
  std::vector<std::string> configs_;
  const ManPrjSetConfigEntry* copy_source_ = nullptr;
  CManProject* single_project_ = nullptr;
  CManConfig* single_config_ = nullptr;
  bool pending_ = false;
  bool released_ = false;
  // The set-up files the debug page made while the dialog was open and
  // no commit has listed yet.
  std::vector<std::string> made_setups_;
};
