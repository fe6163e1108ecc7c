/*
 * Gathers the load module's text bytes into one buffer, with a list of address records for each
 * unit and section. A block header selects the section and base address for the text records after
 * it. The lists are sorted only once reading ends, and the lookup's binary search relies on that
 * order, so read must have returned 0 first.
 */
#include "toolchain/link/lists/absolute_list_image.h"

#include <algorithm>

#include "common/omf/omf.h"
#include "toolchain/link/input/input_records.h"

namespace lnk {

int ModuleBytes::read(LinkContext& run, ListUnits& units) {
  // Set before anything can fail: loaded() tells that a read was tried, not that it succeeded.
  loaded_ = true;
  LoadModuleReader reader;
  if (const int rc = open_load_module(run, reader)) return rc;
  // The address of the current block's section entry; none for one the model lacks.
  bool known = false;
  uint32_t base = 0;
  uint64_t current = 0;
  for (;;) {
    if (const int rc = read_load_record(run, reader, kAnyBodyOrDebug)) return rc;
    const uint8_t kind = reader.kind();
    if (kind != omf::kBlockHeader && kind != omf::kText) break;
    const std::span<const uint8_t> body = reader.body();
    if (kind == omf::kBlockHeader) {
      // Cleared before decoding, so text after an undecodable header is skipped, not filed under
      // the previous section.
      known = false;
      if (!decode_ok(omf::omf_decode_body_position(reader.decoder, body, reader.block))) continue;
      const auto unit = static_cast<uint16_t>(reader.block.module_index);
      const auto section = static_cast<uint16_t>(reader.block.section_index);
      current = key(unit, section);
      if (const std::optional<uint32_t> address = units.section_address(unit, section)) {
        known = true;
        base = *address;
      }
      continue;
    }
    if (!known || !decode_ok(omf::omf_decode_body_data(reader.decoder, body, reader.text))) continue;
    const omf::OmfBodyData& text = reader.text;
    Record r;
    r.first = base + text.offset;
    r.count = text.count;
    // An index, not a pointer: bytes_ may reallocate as it grows.
    r.at = bytes_.size();
    bytes_.insert(bytes_.end(), text.bytes.begin(), text.bytes.end());
    records_[current].push_back(r);
  }
  for (auto& [k, list] : records_)
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) { return a.first < b.first; });
  return 0;
}

std::optional<uint8_t> ModuleBytes::byte_at(uint32_t unit, uint16_t section, uint32_t address) const {
  const auto found = records_.find(key(unit, section));
  if (found == records_.end()) return std::nullopt;
  const std::vector<Record>& list = found->second;
  // The last record that starts at or below the address; a later record
  // over the same bytes wins, as in the image.
  auto it = std::upper_bound(list.begin(), list.end(), address,
                             [](uint32_t a, const Record& r) { return a < r.first; });
  // A short record can hide a longer one: with 0x100 (32 bytes) and 0x108 (4 bytes), address 0x110
  // misses the second and is found in the first.
  while (it != list.begin()) {
    --it;
    if (address < it->first + it->count) return bytes_[it->at + (address - it->first)];
    if (it->first + 255 < address) break;  // no record is longer than 255 bytes
  }
  return std::nullopt;
}

}  // namespace lnk
