#include "targets/wd513s1/page_views.h"

#include "targets/wd513s1/core.h"

namespace wd513s1 {
namespace {

inline constexpr uint32_t kPageSize = 1u << kViewPageBits;
inline constexpr uint32_t kVectorBase = 0xFFFC00;
// The register banks whatever RP says: a write there tells the debugger
// that registers changed.
inline constexpr uint32_t kRegisterBanksStart = 0x180, kRegisterBanksEnd = 0x37F;

bool overlaps(uint32_t page_start, uint64_t start, uint64_t end) {
  return start <= page_start + kPageSize - 1 && end >= page_start;
}

bool in_memory(memmap::PageState s) { return s == memmap::PageState::kInMemory || s == memmap::PageState::kInMemoryNew; }

// The bytes that image_read gives for the page, null when it would not
// give them from one buffer: a special byte among them, the internal
// RAM's end inside the page, a bank without a page or with its page in
// a file.
uint8_t* backing_of(Target& t, uint32_t start) {
  const ChipSettings& c = t.chip;
  if (overlaps(start, c.icr_start, uint64_t{c.icr_start} + 15)) return nullptr;
  if (c.standby_address >= 0 && overlaps(start, static_cast<uint64_t>(c.standby_address),
                                         static_cast<uint64_t>(c.standby_address)))
    return nullptr;
  const uint32_t last = start + kPageSize - 1;
  if (last <= c.in_ram[0]) return &t.memory.in_ram[start & 0xFFFF];
  if (start <= c.in_ram[0]) return nullptr;
  if (start >= kVectorBase) return &t.memory.vector_area[start - kVectorBase];
  const uint16_t n = memmap::page_of(t.memory.pages, static_cast<int>(start >> 16));
  if (n == memmap::kNoPage) return nullptr;
  memmap::MapPage& p = t.memory.pages.page[n];
  if (!in_memory(p.state) || !p.buffer) return nullptr;
  return p.buffer.get() + (start & 0xFFFF);
}

// Marks each page by the areas of a list that cover it: whole when one
// area of a kind other than 0 covers all of it, mixed when areas of
// several kinds share it.
template <class Mark>
void for_each_page_of_areas(const memmap::MapAreaList& l, Mark mark) {
  for (int i = 0; i < memmap::area_count(l); ++i) {
    const memmap::MapArea a = memmap::area_at(l, i);
    const uint32_t first = a.start >> kViewPageBits, last = a.end >> kViewPageBits;
    for (uint32_t p = first; p <= last; ++p) mark(p, a.kind, false);
    if (a.start & kViewOffsetMask) mark(first, a.kind, true);
    if ((a.end & kViewOffsetMask) != kViewOffsetMask) mark(last, a.kind, true);
  }
}

}  // namespace

void build_page_views(Target& t) {
  PageViews& v = t.memory.views;
  if (!v.bytes) {
    v.bytes = std::make_unique<uint8_t*[]>(kViewPages);
    v.kind = std::make_unique<uint8_t[]>(kViewPages);
    v.plain_read = std::make_unique<const uint8_t*[]>(kViewPages);
    v.plain_write = std::make_unique<uintptr_t[]>(kViewPages);
    v.plain_fetch = std::make_unique<const uint8_t*[]>(kViewPages);
  }
  for_each_page_of_areas(t.memory.areas, [&](uint32_t p, uint8_t kind, bool mixed) {
    v.kind[p] = mixed ? kViewMixedKind : static_cast<uint8_t>(kind & 7);
  });
  for_each_page_of_areas(t.memory.access_kinds, [&](uint32_t p, uint8_t kind, bool mixed) {
    if (mixed)
      v.kind[p] |= kViewMixedAccess;
    else if (kind != 0)
      v.kind[p] |= kViewExternal;
  });
  for (uint32_t p = 0; p < kViewPages; ++p) {
    const uint32_t start = p << kViewPageBits;
    v.bytes[p] = backing_of(t, start);
    // The standby byte and the ICRs have no view; a write to the register
    // banks owes a notice besides the store.
    if (overlaps(start, kRegisterBanksStart, kRegisterBanksEnd)) v.kind[p] |= kViewSpecialWrite;
    constexpr uint8_t kNotWhole = kViewMixedKind | kViewMixedAccess | kViewExternal;
    const bool readable = v.bytes[p] && (v.kind[p] & (kNotWhole | 1)) == 1;
    const bool writable = v.bytes[p] && (v.kind[p] & (kNotWhole | 2)) == 2;
    v.plain_read[p] = readable ? v.bytes[p] : nullptr;
    v.plain_fetch[p] = v.bytes[p] && (v.kind[p] & (kViewMixedKind | 4)) == 4 ? v.bytes[p] : nullptr;
    v.plain_write[p] = !writable ? 0
                                 : reinterpret_cast<uintptr_t>(v.bytes[p]) |
                                       ((v.kind[p] & kViewSpecialWrite) ? kPlainWriteNotice : 0);
  }
  v.key = page_view_key(t);
}

}  // namespace wd513s1
