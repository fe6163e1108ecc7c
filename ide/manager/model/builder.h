// The builder part of the manager's settings: the one slot of the long
// operation that runs (a second is refused, never queued), the abort flag
// the Abort command sets, and the thirteen tool lists (the user tools and
// the default customize-build lists).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ide/manager/model/tool_entry.h"
#include "ide/manager/store/settings_tables.h"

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

  int32_t operation_ = kManOpNone;
  int32_t abort_ = 0;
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
