// What the step's memory routines know of every 256-byte page of the
// address space, so that a byte of plain memory is reached without the
// map's area walk, the special bytes' tests and the page store: the
// page's bytes when none of them is special to reads, and the page's map
// kind when the whole page has one. Built from the map, the page store
// and the special bytes' places when one of those changed since the
// last build; the long way (image_read, image_write, map_kind_at) is
// taken wherever a page has no view, with the same result.
#pragma once

#include <cstdint>
#include <memory>

namespace wd513s1 {

inline constexpr uint32_t kViewPageBits = 8;
inline constexpr uint32_t kViewPages = 1u << (24 - kViewPageBits);
inline constexpr uint32_t kViewOffsetMask = (1u << kViewPageBits) - 1;

// Bits of a page's kind byte besides the map kind.
inline constexpr uint8_t kViewMixedKind = 0x80;     // areas of several kinds share the page
inline constexpr uint8_t kViewSpecialWrite = 0x40;  // a write to some byte of it does more than store
inline constexpr uint8_t kViewMixedAccess = 0x20;   // external-bus areas cover part of the page
inline constexpr uint8_t kViewExternal = 0x10;      // an external-bus area covers the whole page

// What the views were built from: the count of changes to the map, the
// page store and the special bytes' places at the build; any other count
// means a rebuild. One word, since every step tests it.
struct PageViewKey {
  uint32_t view_generation = ~0u;
  bool operator==(const PageViewKey&) const = default;
};

struct PageViews {
  PageViewKey key;
  std::unique_ptr<uint8_t*[]> bytes;    // null: the page's reads go the long way
  std::unique_ptr<uint8_t[]> kind;      // the map kind, or kViewMixedKind; the other kView bits
  // The bytes of each page that a data read or write of a step may take
  // without a further test of the page (readable or writable as a whole,
  // outside the external-bus areas as a whole), else null. A write
  // pointer has bit 0 set where the page holds register banks, whose
  // writes owe a notice.
  std::unique_ptr<const uint8_t*[]> plain_read;
  std::unique_ptr<uintptr_t[]> plain_write;
  // The bytes of each page with a view that is executable as a whole,
  // else null: what the instruction fetch takes without a further test.
  std::unique_ptr<const uint8_t*[]> plain_fetch;
};
inline constexpr uintptr_t kPlainWriteNotice = 1;

// The byte at an address through its page's view, as image_read gives
// it; false when the page has none (the caller goes the long way).
inline bool view_read(const PageViews& v, uint32_t address, uint8_t* out) {
  const uint8_t* p = v.bytes[address >> kViewPageBits];
  if (!p) return false;
  *out = p[address & kViewOffsetMask];
  return true;
}

// The same for a data read, which also needs the page readable.
inline bool view_data_read(const PageViews& v, uint32_t address, uint8_t* out) {
  const uint32_t page = address >> kViewPageBits;
  const uint8_t* p = v.bytes[page];
  if (!p || (v.kind[page] & (kViewMixedKind | 1)) != 1) return false;
  *out = p[address & kViewOffsetMask];
  return true;
}

// Where a data write to a writable page with a view stores its byte,
// null when the write goes the long way. The caller still owes what a
// write to the register banks does (kViewSpecialWrite).
inline uint8_t* view_data_write(const PageViews& v, uint32_t address) {
  const uint32_t page = address >> kViewPageBits;
  uint8_t* p = v.bytes[page];
  if (!p || (v.kind[page] & (kViewMixedKind | 2)) != 2) return nullptr;
  return p + (address & kViewOffsetMask);
}

inline bool view_special_write(const PageViews& v, uint32_t address) {
  return (v.kind[address >> kViewPageBits] & kViewSpecialWrite) != 0;
}

// 1 or 0 when the page lies in an external-bus area or outside all of
// them as a whole, -1 when the caller must ask the access-kind list.
inline int view_external(const PageViews& v, uint32_t address) {
  const uint8_t k = v.kind[address >> kViewPageBits];
  if (k & kViewMixedAccess) return -1;
  return (k & kViewExternal) ? 1 : 0;
}

// Whether the page is executable as a whole; false for a page of mixed
// kinds, which the caller asks the map about.
inline bool view_executable(const PageViews& v, uint32_t address) {
  return (v.kind[address >> kViewPageBits] & (kViewMixedKind | 4)) == 4;
}

}  // namespace wd513s1
