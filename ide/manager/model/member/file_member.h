// A member that is a build input (a source, an object, a relocatable, a
// library, a kernel object or the kernel configuration source): beside
// the member record it carries the base name its outputs are named from
// and, per configuration of its project, whether it is built there, where
// it stands in that configuration's member list, which include files it
// depends on there and where its own tool options are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/item/item.h"

class CManConfig;

// The build file types of a member.
inline constexpr int kManBuildObject = 2, kManBuildOption = 4;

// The data of one file member in one configuration (its owner).
class ManMemberConfigData : public CManItem {
 public:
  explicit ManMemberConfigData(CManConfig* config);
  // Gives back its include files, drops its own tool-option entry and
  // leaves the configuration's member list.
  ~ManMemberConfigData() override;
  ManMemberConfigData(const ManMemberConfigData&) = delete;
  ManMemberConfigData& operator=(const ManMemberConfigData&) = delete;

  CManConfig* GetConfig() const;
  ManPos list_pos = nullptr;
  int build_flag = 1;
  // References to the configuration's entries, made on first use.
  std::unique_ptr<ManList<ManDependencyEntry>> dependencies;
  ManPos option_entry = nullptr;
};

class CManFileMember : public CManPrjMember {
 public:
  // A member of owner (the project) with a slot for each of its
  // configuration_count configurations, every slot empty.
  CManFileMember(CManItem* owner, std::string_view path, int kind, int configuration_count);
  ~CManFileMember() override;

  std::string GetOutputBaseName() const override { return output_base_; }
  void SetOutputBaseName(std::string_view name) { output_base_ = std::string(name); }
  // The object file (type 2) or the member's own option file (type 4) in
  // config; empty when it has none.
  std::string GetBuildFileName(CManConfig* config, int type) override;
  // The include scan's output (type 2) and option file (type 4), in the
  // option folder as config keeps its text.
  std::string GetAnalysisFileName(CManConfig* config, int type) override;
  int GetBuildFlag(int index) const override;
  void SetBuildFlag(int index, int value) override;
  void SetListPosition(int index, ManPos pos) override;
  ManPos GetOptionEntry(int index) const override;
  void SetOptionEntry(int index, ManPos pos) override;
  int GetDependencyCount(int index) const override;
  ManPos GetFirstDependencyPos(int index) const override;
  ManDependencyEntry* GetNextDependency(int index, ManPos& pos) const override;

  ManPos GetListPosition(int index) const;
  ManMemberConfigData* GetConfigData(int index) const;
  void SetConfigData(int index, ManMemberConfigData* data);
  // A new record for config in the empty slot index, or in a new last
  // slot when index is the slot count: 1, or 0 outside the slots.
  int CreateConfigData(int index, CManConfig* config);
  // A new last slot for config, copied from slot source: the index of the
  // new slot, or -1.
  int CopyConfigData(int source, CManConfig* config);
  // Destroys slot index and closes the gap: 1, or 0 outside the slots.
  int RemoveConfigData(int index);
  // The slot's dependencies become those of list.
  void SetDependencies(int index, const ManList<ManDependencyEntry>& list);
  // The slot's dependency list, made when missing; none for an empty slot.
  ManList<ManDependencyEntry>* GetDependencyList(int index);
  int GetSlotCount() const { return static_cast<int>(slots_.size()); }

 private:
  std::string output_base_;
  std::vector<std::unique_ptr<ManMemberConfigData>> slots_;
};
