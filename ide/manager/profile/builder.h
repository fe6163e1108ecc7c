// The builder part of the manager's settings: the one slot of the long
// operation that runs (a second is refused, never queued), the abort flag
// the Abort command sets, and the thirteen tool lists (the user tools and
// the default customize-build lists).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/profile/tool_entry.h"

// The long operations, as the slot holds them.
enum ManOperation : int32_t {
  kManOpNone = 0,
  kManOpAssemble = 1,
  kManOpCompile = 2,
  kManOpMake = 3,
  kManOpBuild = 4,
  kManOpUpdateDependencies = 5,
  kManOpTool = 6,
};

class CManConfig;
class CManFileMember;
class CManPrjMember;
struct ManFileTime;

// Tool kinds as the steps name them.
inline constexpr int kManStepCompiler = 0, kManStepAssembler = 1, kManStepLinker = 2, kManStepLibrarian = 3,
                     kManStepConverter = 4;

class CManBuilder {
 public:
  CManBuilder() = default;
  CManBuilder(const CManBuilder&) = delete;
  CManBuilder& operator=(const CManBuilder&) = delete;

  // 0 when another operation holds the slot (nothing changes); else the
  // slot takes code, the abort flag is cleared, 1.
  int BeginOperation(int32_t code);
  void EndOperation();
  int32_t GetRunningOperation() const { return operation_; }
  void SetAbortFlag() { abort_ = 1; }
  int32_t GetAbortFlag() const { return abort_; }

  // Reads the lists: the user tools, then the customize-build lists in the
  // order of their sections; a list that cannot be read is left absent
  // with every later one.
  void LoadToolLists();
  // Writes back every present list that changed since it was read, and
  // frees them all.
  void SaveToolLists();

  // The user tools: positions count from 1, 0 is none.
  size_t GetFirstToolPos() const;
  ManToolEntry* GetNextTool(size_t& pos) const;
  void ClearTools();
  int AddTool(const ManToolRecord& record);
  const ManToolList* GetToolList() const { return user_tools_.entries.get(); }

  // The build over a configuration and its sub-projects. Every step gives
  // a result: 0 success, 1 warnings, 2 errors, 3 fatal, a tool's own code
  // above that, and below 0 a step refused, not started or aborted.
  // make 1 runs only what is out of date, 0 everything; linked tells
  // whether the last configuration step ran its linker, librarian or
  // converter.
  void PrepareBuildTree(CManConfig* config);
  int MakeProject(CManConfig* config, int make, int& linked);
  int BuildConfiguration(CManConfig* config, int make, int& linked);
  // 1 when member must be compiled again against a target of that time
  // (zero: no target); sets link_needed whenever the target is older
  // than the member's object.
  int NeedsRebuild(CManConfig* config, CManFileMember* member, const ManFileTime& target_time, int& link_needed);
  int HasBuildTargets(CManConfig* config);
  int LinkProject(CManConfig* config);
  int UpdateProjectDependencies(CManConfig* config);
  int UpdateDependencies(CManConfig* config);
  // The summary block of a run.
  void ReportResult(int result);

  // The tool steps; rewrite 1 writes the tool's option file even when it
  // exists.
  int CompileMember(CManConfig* config, CManFileMember* member, int rewrite);
  int AssembleMember(CManConfig* config, CManFileMember* member, int rewrite);
  int RunLinker(CManConfig* config, int rewrite);
  int RunLibrarian(CManConfig* config, int rewrite);
  int RunConverter(CManConfig* config, int rewrite);
  int RunKernelHeaderStep(CManConfig* config, const std::string& config_file, int force);
  int RunKernelBuildStep(CManConfig* config, const std::string& config_file, int& compiled, int force);
  // The entries of a customize-build list for file: the worst result, or
  // the first stopping one.
  int RunCommandList(int list, const std::string& file, CManConfig* config, CManPrjMember* item);

  // The banner a configuration writes before its first line.
  void SetPendingBanner(std::string banner) { banner_ = std::move(banner); }
  std::string TakePendingBanner() { return std::exchange(banner_, std::string()); }
  void ClearPendingBanner() { banner_.clear(); }

  // The customize-build lists by index (0 to 11); none for another index.
  ManToolList* GetCommandList(int index) const;
  void ClearCommands(int index);
  // Appends copies of the list's entries to target (made by make, plain
  // entries without it); 0 for an index naming no list, no target, or a
  // failed copy (the copies made so far stay).
  int CopyCommandsTo(int index, ManToolList* target, const ManToolEntryMaker& make = {}) const;
  // Appends copies of source's entries to the list of index.
  int CopyCommandsFrom(int index, const ManToolList* source);

 private:
  struct StoredList {
    std::unique_ptr<ManToolList> entries;  // null: absent
    std::unique_ptr<ManToolList> loaded;   // a copy of what was read
  };
  StoredList& list(int index) { return index < 0 ? user_tools_ : commands_[static_cast<size_t>(index)]; }

  int build_step(CManConfig* config, CManFileMember* member, int kind, int rewrite);
  // BuildConfiguration's walk over the members: the sources compiled or
  // assembled (side by side where the host's runner allows), the linker
  // inputs dated against the target. A stopping result, or none with
  // worst, relink and compiled brought up to date.
  std::optional<int> member_steps(CManConfig* config, int make, const ManFileTime& target_time, int& worst,
                                  int& relink, int& compiled);
  int link_step(CManConfig* config, int kind, int rewrite);
  int kernel_step(CManConfig* config, const std::string& config_file, int* compiled, int force);
  // Finds or makes the link of config to the sub-project's configuration;
  // sets links_changed for a new link to a module or library below a
  // project that is no library. None when the sub-project has none.
  CManConfig* sub_config(CManConfig* config, CManProject* sub, bool& links_changed);
  // The linked configurations of config's sub-projects in list order.
  std::vector<CManConfig*> sub_configs(CManConfig* config, bool& links_changed);

  int32_t operation_ = kManOpNone;
  int32_t abort_ = 0;
  std::string banner_;
  // The configurations the walks are inside: a link that leads back into
  // one of them ends the run instead of recursing without end.
  std::vector<CManConfig*> walking_;
  // Inside member_steps: the configurations whose shared options of a tool
  // were read (and mended) in this walk.
  bool walking_members_ = false;
  std::vector<std::pair<CManConfig*, int>> options_read_;
  StoredList user_tools_;
  std::array<StoredList, kManCommandListCount> commands_;
};

// 1 when no operation runs; else the busy message of the running one in a
// box, and 0.
int ManCheckIdle();

// The Abort command: with a workspace that holds a project and the flag
// not yet set, sets the abort flag (whether or not an operation runs),
// tells the runner to stop its command and writes 8432 to the output
// window; 1 then, else 0 and nothing happens.
int ManRequestAbort(bool workspace_has_projects);
