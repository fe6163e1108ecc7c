// The tool options of a configuration as it keeps them: per tool kind one
// entry for the configuration and one for each source that has options of
// its own, each with the option text the tool's option object renders and
// reads back, the other options the object keeps unchanged, and the time
// the entry last changed, which the rebuild rule compares with objects.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ide/manager/model/item/item.h"
#include "ide/manager/series/series_tables.h"

// The walk code of every tool kind.
inline constexpr int kManToolAll = 6;
// A stamp that asks for the current time, and the stamp of an entry never
// stamped.
inline constexpr int64_t kManStampNow = -1, kManStampNever = -1;

class CManToolOptionEntry : public CManItem {
 public:
  CManToolOptionEntry() = default;
  CManToolOptionEntry(CManItem* config, CManPrjMember* member, int32_t kind, std::string option_text,
                      std::string additional_text);
  // The copy a configuration made from another one takes: stamped now.
  CManToolOptionEntry(const CManToolOptionEntry& other, CManItem* config);

  CManPrjMember* GetMember() const { return member_; }
  int32_t GetKind() const { return kind_; }
  const std::string& GetOptionText() const { return option_text_; }
  const std::string& GetAdditionalText() const { return additional_text_; }
  int64_t GetStamp() const { return stamp_; }
  void SetOptionText(std::string text) { option_text_ = std::move(text); }
  void SetAdditionalText(std::string text) { additional_text_ = std::move(text); }
  void SetStamp(int64_t stamp) { stamp_ = stamp; }

 private:
  CManPrjMember* member_ = nullptr;
  int32_t kind_ = -1;
  std::string option_text_;
  std::string additional_text_;
  int64_t stamp_ = kManStampNever;
};

// The entries in kind runs, each run headed by the configuration's own
// entry of the kind, which is never removed.
class CManToolOptionEntryList : public ManList<CManToolOptionEntry> {
 public:
  // The first entry of kind; the head of the list for any other kind.
  ManPos FirstOfKind(int kind) const {
    return kind >= 0 && kind < kManToolKindCount ? first_[static_cast<size_t>(kind)] : GetHeadPosition();
  }
  // After the kind's first entry, or appended as its first.
  ManPos Insert(CManToolOptionEntry* entry) {
    const int kind = entry->GetKind();
    if (kind < 0 || kind >= kManToolKindCount) return AddTail(entry);
    ManPos& first = first_[static_cast<size_t>(kind)];
    if (first != nullptr) return InsertAfter(first, entry);
    first = AddTail(entry);
    return first;
  }
  void Remove(ManPos pos) {
    for (ManPos& first : first_)
      if (first == pos) first = nullptr;
    RemoveAt(pos);
  }
  ~CManToolOptionEntryList() { DeleteAll(); }

 private:
  std::array<ManPos, kManToolKindCount> first_{};
};

// The title of a tool kind in messages ("Compiler" ... "Debug"); empty
// for another kind.
const char* ManToolKindTitle(int kind);
