/*
 * Reads a chip record's internal ROM and RAM areas from colon-separated text items and checks
 * address ranges against them. The public functions choose kRom or kRam and share the same
 * helpers. A list item whose count can be read takes precedence over the single area.
 */
#include "ide/manager/project_settings/pages/placement/chip_memory.h"

#include <string>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/options/number_text.h"

namespace {

// Where a kind of area is found in the record.
struct AreaItems {
  int list_item;               // count and areas
  int single_item, first_field;  // the older single area
};
// The single ROM area is fields 0 and 1 of item 2, the RAM area fields 4 and 5 of item 5.
constexpr AreaItems kRom{39, 2, 0}, kRam{40, 5, 4};

bool hex_field(const std::string& text, int n, uint32_t& value) {
  std::string field;
  return ManGetColonField(text, n, field) != 0 && ManCheckOptionValueWhole(value, field, 16) != 0;
}

// The count of the list item, or -1 when the record has no such list.
long list_count(const AreaItems& items, const ManChipList* record) {
  const std::string* list = ManChipItem(items.list_item, record);
  std::string first;
  if (list == nullptr || !ManGetColonField(*list, 0, first)) return -1;
  uint32_t count = 0;
  return ManCheckOptionValueWhole(count, first, 10) != 0 ? static_cast<long>(count) : -1;
}

int count_of(const AreaItems& items, const ManChipList* record) {
  if (record == nullptr) return 0;
  const long count = list_count(items, record);
  if (count >= 0) return static_cast<int>(count > 0xFFFF ? 0xFFFF : count);
  const std::string* single = ManChipItem(items.single_item, record);
  std::string field;
  return single != nullptr && ManGetColonField(*single, items.first_field, field) ? 1 : 0;
}

// Start with index 0 and call until it returns 0. The index moves on only after a successful read;
// after a failure, start may already be overwritten.
int next_of(const AreaItems& items, int& index, uint32_t& start, uint32_t& end, const ManChipList* record) {
  if (record == nullptr || index < 0) return 0;
  const long count = list_count(items, record);
  bool read = false;
  if (count >= 0) {
    const std::string* list = ManChipItem(items.list_item, record);
    // Each area takes three fields after the count: index 0 reads fields 1 and 2, index 1 reads 4
    // and 5.
    read = index < count && hex_field(*list, 3 * index + 1, start) && hex_field(*list, 3 * index + 2, end);
  } else if (index == 0) {
    const std::string* single = ManChipItem(items.single_item, record);
    read = single != nullptr && hex_field(*single, items.first_field, start) &&
           hex_field(*single, items.first_field + 1, end);
  }
  if (!read) return 0;
  ++index;
  return 1;
}

int range_in(const AreaItems& items, uint32_t start, uint32_t end, const ManChipList* record) {
  int index = 0;
  uint32_t from = 0, to = 0;
  bool any = false;
  while (next_of(items, index, from, to, record)) {
    any = true;
    // Both ends are inclusive, and the first area containing start decides. With areas 0-FFF and
    // 1000-1FFF, the range F00-10FF gives 0 although the two adjoin.
    if (start >= from && start <= to) return end >= from && end <= to ? 1 : 0;
  }
  // A record that yields no area accepts any range.
  return any ? 0 : 1;
}

}  // namespace

const std::string* ManChipItem(int n, const ManChipList* record) {
  if (record == nullptr || n < 0) return nullptr;
  int i = 0;
  for (ManPos p = record->GetHeadPosition(); p != nullptr; ++i) {
    const CManChipValue* v = record->GetNext(p);
    // Points into the record, so it is valid only while that item exists.
    if (i == n) return &v->text;
  }
  return nullptr;
}

int ManCpuInternalRomCount(const ManChipList* record) { return count_of(kRom, record); }
int ManCpuInternalRamCount(const ManChipList* record) { return count_of(kRam, record); }
int ManCpuNextInternalRom(int& index, uint32_t& start, uint32_t& end, const ManChipList* record) {
  return next_of(kRom, index, start, end, record);
}
int ManCpuNextInternalRam(int& index, uint32_t& start, uint32_t& end, const ManChipList* record) {
  return next_of(kRam, index, start, end, record);
}
int ManCpuRangeInInternalRom(uint32_t start, uint32_t end, const ManChipList* record) {
  return range_in(kRom, start, end, record);
}
int ManCpuRangeInInternalRam(uint32_t start, uint32_t end, const ManChipList* record) {
  return range_in(kRam, start, end, record);
}
