// The entries of a grouped address table (0x58 / 0xD8) walked one by one,
// for readers that keep their own table: building the record's vector of
// entries and copying it again cost a line-table reader twice its
// decoding. The record's decoder walks with the same code, so both agree
// on every entry and every refusal.
#pragma once

#include "common/omf/decode.h"

namespace omf {

template <size_t kAddress, class Entry>
void walk_format1_group(const uint8_t* p, uint32_t key, uint32_t count, Entry& entry) {
  constexpr size_t kEach = 4 + kAddress;
  for (const uint8_t* end = p + size_t{count} * kEach; p != end; p += kEach) {
    OmfGroupedEntry e;
    e.key = key;
    e.first = static_cast<uint32_t>(p[0]) << 8 | p[1];
    e.second = static_cast<uint32_t>(p[2]) << 8 | p[3];
    if constexpr (kAddress == 2)
      e.value = static_cast<uint32_t>(p[4]) << 8 | p[5];
    else
      e.value = static_cast<uint32_t>(p[4]) << 24 | static_cast<uint32_t>(p[5]) << 16 |
                static_cast<uint32_t>(p[6]) << 8 | p[7];
    entry(static_cast<const OmfGroupedEntry&>(e));
  }
}

// Reads the table from f: start(total) once the body has room for the
// total, group(key, count) for each group header as it begins, and
// entry(e) for each entry in order. f's result() is the decoder's answer.
template <class Start, class Group, class Entry>
void walk_grouped_table(Fields& f, Start&& start, Group&& group, Entry&& entry) {
  const bool f2 = f.format2();
  const bool extra = f2 && f.major3();
  const uint32_t total = f.number();
  const size_t a = static_cast<size_t>(f.address_size() > 0 ? f.address_size() : 0);
  const size_t each = f2 ? 9 + a + (extra ? 4 : 0) : 4 + a;
  if (!f.room(total, each)) return;
  start(total);
  uint32_t done = 0;
  while (done < total && f.ok()) {
    const uint32_t key = f.number();
    const uint32_t count = f.number();
    group(key, count);
    if (!f.ok()) break;
    if (count > total - done) {
      f.refuse(OmfStatus::kFormatError);
      break;
    }
    // Format 1 entries have one size: a group wholly in the body is read
    // without a bound check a field.
    if (!f2 && (a == 2 || a == 4) && static_cast<uint64_t>(count) * each <= f.left()) {
      const uint8_t* p = f.bytes(count * each).data();
      if (a == 2) walk_format1_group<2>(p, key, count, entry);
      else walk_format1_group<4>(p, key, count, entry);
      done += count;
      continue;
    }
    OmfGroupedEntry e;
    e.key = key;
    for (uint32_t i = 0; i < count && f.ok(); ++i, ++done) {
      e.first = f.number();
      e.second = f.number();
      e.value = f.addr();
      if (f2) {
        const uint8_t flags = f.byte();
        e.flag_value = flags & 0x7F;
        e.flag_bit = flags >> 7;
        e.nibble_high = e.nibble_low = 0;
        if (e.flag_bit) {
          const uint8_t more = f.byte();
          e.nibble_high = more >> 4;
          e.nibble_low = more & 0x0F;
        }
        if (extra) e.extra = f.long4();
      }
      entry(static_cast<const OmfGroupedEntry&>(e));
    }
  }
}

}  // namespace omf
