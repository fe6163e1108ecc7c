/*
 * Looks up numbered items of a chip's record and answers the bus questions from their hexadecimal
 * text. The lookups all go through ManCpuInfoItem, so an item past the end of a short record gives
 * 0 like a damaged number does.
 */
#include "ide/manager/project_settings/pages/cpu_info_queries.h"

#include <optional>
#include <string>
#include <string_view>

#include "ide/manager/options/number_text.h"
#include "ide/manager/series/cpu_info_access.h"

namespace {

constexpr int kItemBusModes = 14, kItemBusWidths = 18, kItemBusWidthSelector = 38;
constexpr uint32_t kNotOffered = 0xFF, kWidthSelectable = 0x7FD;

// The whole text as a hexadecimal number; a damaged field is none, so it
// never counts as offered.
std::optional<uint32_t> hex(std::string_view text) {
  uint32_t v = 0;
  if (ManCheckOptionValueWhole(v, text, 16) == 0) return std::nullopt;
  return v;
}

std::optional<uint32_t> hex_item(int n, const ManChipList& record) {
  const std::string* t = ManCpuInfoItem(n, record);
  return t != nullptr ? hex(*t) : std::nullopt;
}

}  // namespace

const std::string* ManCpuInfoItem(int n, const ManChipList& record) {
  if (n < 0) return nullptr;
  int i = 0;
  // GetNext returns the value at p and moves p on, so i numbers the value just read: a record of
  // 14 values has items 0 to 13, and n = 14 falls through to null.
  for (ManPos p = record.GetHeadPosition(); p != nullptr; ++i) {
    const CManChipValue* v = record.GetNext(p);
    if (i == n) return &v->text;
  }
  return nullptr;
}

int ManCpuInfoHasItem(int n, const ManChipList& record) {
  const std::string* t = ManCpuInfoItem(n, record);
  return t != nullptr && !t->empty() ? 1 : 0;
}

int ManCpuInfoBusModeAvailable(int mode, const ManChipList& record) {
  if (mode < 1 || mode > 3) return 0;
  // Mode 1 reads item 14 + 1 - 1 = 14, mode 3 item 16.
  const auto v = hex_item(kItemBusModes + mode - 1, record);
  return v && *v != kNotOffered ? 1 : 0;
}

int ManCpuInfoBusWidthSelectable(const ManChipList& record) {
  const auto v = hex_item(kItemBusWidthSelector, record);
  return v && *v == kWidthSelectable ? 1 : 0;
}

int ManCpuInfoBusWidthValue(int width, const ManChipList& record, int32_t& value) {
  if (width < 0 || width > 2) return 0;
  const std::string* t = ManCpuInfoItem(kItemBusWidths, record);
  if (t == nullptr) return 0;
  const auto v = hex(ManCpuInfoAccess::SplitColonField(*t, width));
  if (!v || *v == kNotOffered) return 0;
  // Written on success alone; on 0 the caller's variable keeps its old content.
  value = static_cast<int32_t>(*v);
  return 1;
}
