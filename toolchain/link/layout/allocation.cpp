/*
 * Gives sections their addresses, lists them by address and reports overlaps; a relocatable output
 * gets sizes only. The sequential method walks one location, a bank and an offset, through the
 * placement entries, then the groups left over, then the remaining sections in table order.
 * place_section is the common step: it tries the pieces at the location, moves on if they do not
 * fit, then places them. layout.location and layout.bounds are shared by these steps, so their
 * order decides the addresses. allocate has to run before list_by_address, and check_overlaps
 * reads the list that one leaves.
 */
#include "toolchain/link/layout/allocation.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <unordered_set>

#include "toolchain/link/driver/defaults.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/layout/area_allocation.h"
#include "toolchain/link/layout/sections.h"
#include "toolchain/link/layout/key_sort.h"

namespace lnk {

namespace {

constexpr uint32_t kBankSize = 0x10000;
constexpr uint32_t kBanks = 256;
constexpr uint32_t kPage = 256;
constexpr uint32_t kLastAddress = 0xFFFFFF;

bool direct(uint8_t type) { return type == kTypeDir || type == kTypeDirConst; }

// Rounds the offset up by division, so that an alignment need not be a power of two; 0 and 1
// change nothing. The result can be the bank's end: 0xFFF9 aligned to 16 is 0x10000, which the
// callers have to deal with.
void align(Location& loc, uint32_t a) {
  if (loc.offset != 0 && a > 1) loc.offset = (loc.offset + a - 1) / a * a;
}
void bank_step(Location& loc) {
  loc.offset = 0;
  loc.bank = (loc.bank + 1) % kBanks;
}
// Keeps 24 bits of the address, so that the byte after 0xFFFFFF is bank 0, offset 0.
void set_address(Location& loc, uint32_t address) {
  loc.bank = address >> 16 & 0xFF;
  loc.offset = address & 0xFFFF;
}

bool in_incremental(const LinkContext& run) { return run.output_kind() == OutputKind::kIncremental; }

// A piece the placement lays out.
bool laid_out(const SectionPiece& p, Side side) {
  return p.relocatable() || p.b_fixed || p.keeps_relocatability || side == Side::kB;
}

enum class Trial { kFits, kOverflow, kPageCrossing };

// A dry run of the section's pieces from loc. It moves loc, so the caller has to put it back, and
// it writes no address. failing is left at the last piece tried and means something only when the
// result is not kFits.
Trial try_layout(Location& loc, Section& s, SectionPiece** failing) {
  for (SectionLink& link : s.links) {
    SectionPiece& p = *link.piece;
    if (!(p.relocatable() || p.b_fixed || p.keeps_relocatability)) continue;
    align(loc, p.alignment);
    const uint32_t start = loc.offset;
    const uint32_t end = start + p.size;
    // Overlaid pieces share one start, so the offset stays for the next one.
    if (p.combine != kCombineOverlaid) loc.offset = end;
    *failing = &p;
    if (end > kBankSize) return Trial::kOverflow;
    const bool counted = p.size != 0 || p.combine == kCombineOverlaid;
    // A direct piece has to lie in one page: 0x20 bytes at 0xF0 end at 0x10F, in the next page,
    // while 0x10 bytes end at 0xFF and fit. A piece larger than a page is let through, as no move
    // could help it.
    if (direct(p.type) && p.size <= kPage && counted && end > start && start / kPage != (end - 1) / kPage)
      return Trial::kPageCrossing;
  }
  return Trial::kFits;
}

void assign_address(LayoutState& layout, Section& s, Side side) {
  Location& loc = layout.location;
  if (side == Side::kA && s.a_fixed) return;
  align(loc, s.alignment);
  Place& place = s.side(side);
  if (s.movable()) {
    place.kind = loc.kind;
    place.address = loc.address();
    // The area name goes from the section to the location, so callers write it to the section's
    // side first; place_pieces then passes it on from the location to the pieces.
    loc.area = place.area;
  }
  if (side == Side::kA)
    s.a_fixed = true;
  else
    s.b_fixed = true;
}

// Called with the location at the piece's aligned start. Both end bytes are tested: in an area
// against its bounds, elsewhere against the page for a direct piece and against the last address.
// For an overlaid piece advance is false and the location stays.
void advance_and_check(LinkContext& run, LayoutState& layout, SectionPiece& p, Side side, bool advance) {
  Location& loc = layout.location;
  const uint32_t first = loc.address();
  if (advance) loc.offset += p.size;
  const uint32_t last = p.size ? first + p.size - 1 : first;
  if (loc.kind != LocationKind::kNone) {
    if (p.size > 0 && (first < layout.bounds.start || first > layout.bounds.end || last < layout.bounds.start ||
                       last > layout.bounds.end)) {
      message(run, Msg::kOutsideArea, p.name, loc.area);
      if (Section* named = find_section(layout, p.name)) {
        named->placement_failed = true;
        named->side(side).area = loc.area;
      }
    }
    return;
  }
  if ((direct(p.type) && (first >> 8 & 0xFF) != (last >> 8 & 0xFF)) || last > kLastAddress)
    message(run, Msg::kPageCrossing, p.name);
}

void place_pieces(LinkContext& run, LayoutState& layout, Section& s, Side side, bool report_absolute) {
  Location& loc = layout.location;
  for (SectionLink& link : s.links) {
    SectionPiece& p = *link.piece;
    if (laid_out(p, side)) {
      align(loc, p.alignment);
      Place& place = p.side(side);
      // A piece already fixed on the A side keeps its address, but its size still moves the
      // location.
      if (!(side == Side::kA && p.a_fixed)) {
        place.kind = loc.kind;
        place.address = loc.address();
        if (!loc.area.empty()) place.area = loc.area;
      }
      if (in_incremental(run)) p.keeps_relocatability = true;
      advance_and_check(run, layout, p, side, p.combine != kCombineOverlaid);
    } else if (report_absolute) {
      message(run, Msg::kAbsoluteSection, p.name);
    }
    if (side == Side::kA) {
      p.placement = 0;
      p.a_fixed = true;
    } else {
      p.b_fixed = true;
    }
    // A piece that ends at or past the bank's end carries into the next bank: offset 0x10000
    // becomes offset 0 there, and bank 255 is followed by bank 0.
    if (loc.offset > 0xFFFF) {
      loc.offset -= kBankSize;
      loc.bank = (loc.bank + 1) % kBanks;
    }
  }
}

void set_size(LinkContext& run, LayoutState& layout, Section& s, Side side) {
  const Location& loc = layout.location;
  if (s.movable()) {
    s.full_bank = false;
    if (s.combine == kCombineOverlaid) {
      uint32_t largest = 0;
      for (const SectionLink& link : s.links) largest = std::max(largest, link.piece->size);
      s.size = largest;
    } else {
      const uint32_t start = s.side(side).address;
      const uint32_t here = loc.address();
      // The distance from the section's start counts alignment gaps: from 0x020100 to 0x020180 it
      // is 0x80. After a wrap to bank 0 the location is below the start, and the size known before
      // stays.
      s.size = std::max(s.size, here >= start ? here - start : 0);
    }
  }
  if (s.size > kBankSize || (direct(s.type) && s.size > kPage)) message(run, Msg::kSectionTooLarge, s.name);
}

// The location leaves the area it was left in.
void leave_area(LayoutState& layout) {
  // Outside an area there is nothing to leave. Otherwise the next entry without an address goes on
  // at the byte after the area's end.
  if (layout.location.kind == LocationKind::kNone) return;
  set_address(layout.location, layout.bounds.end + 1);
  layout.location.kind = LocationKind::kNone;
  layout.location.area = {};
  layout.bounds = AreaBounds{};
}

// The enumerator's number goes to the placing methods, which take 1 and 2 for a given address and
// 3 for an area, so the order of the enumerators matters.
int kind_of(const Placement& p) { return static_cast<int>(p.at); }

// kNone goes on where the entry before it stopped, and kOffset keeps the bank and sets only the
// offset. The bounds are cleared first, as they hold only for an area.
void set_location_for(LinkContext& run, LayoutState& layout, const Placement& p) {
  Location& loc = layout.location;
  layout.bounds = AreaBounds{};
  switch (p.at) {
    case Placement::At::kNone: break;
    case Placement::At::kOffset:
      loc.offset = p.low;
      loc.kind = LocationKind::kNone;
      loc.area = {};
      break;
    case Placement::At::kNumber:
      loc.bank = p.high & 0xFF;
      loc.offset = p.low;
      loc.kind = LocationKind::kNone;
      loc.area = {};
      break;
    case Placement::At::kSymbol: {
      LocationKind kind = LocationKind::kNone;
      const Area* area = find_area(run, p.symbol, &kind);
      if (!area) {
        message(run, Msg::kAreaUndefined, p.symbol);
        loc = Location{};
        break;
      }
      if (area->form != 2) message(run, Msg::kInternal, "NOTSGTYP");
      set_address(loc, area->start);
      loc.kind = kind;
      loc.area = area->name;
      layout.bounds.start = area->start;
      layout.bounds.end = area->end;
      break;
    }
  }
}

bool copied(const std::unordered_set<std::string_view>& copies, const Section& s) {
  return copies.count(s.name) != 0;
}

// The ROM and RAM tests of a section that an entry names.
void test_section(LinkContext& run, const LayoutState& layout, const Section& s, bool at_b, bool is_copied) {
  // Unless -check_size0_sec asks for them, empty sections are not tested.
  if (s.size == 0 && !run.settings.check_size0_sec) return;
  const LocationKind kind = layout.location.kind;
  if (kind == LocationKind::kRom) {
    if (!at_b && (s.w || (s.i && is_copied))) message(run, Msg::kWritableInRom, s.name);
  } else if (kind == LocationKind::kRam) {
    if (at_b || (s.i && !is_copied)) message(run, Msg::kInitialisedInRam, s.name);
  }
}

// The group's members are copies; the sections of the table behind them are placed, and the result
// is then taken back into the copies. The area is set on the section first because assign_address
// reads it there.
void place_group(LinkContext& run, LayoutState& layout, SectionGroup& g, uint16_t override_alignment, int kind,
                 std::string_view area, Marker marker) {
  const Location& loc = layout.location;
  g.placed = true;
  for (Section& copy : g.members) {
    Section& s = *copy.copy_of;
    if (!((s.relocatable() && !s.a_fixed) || s.keeps_relocatability)) continue;
    s.a.area = area;
    place_section(run, layout, s, Side::kA, true, override_alignment, kind, marker);
    static_cast<SectionShape&>(copy) = static_cast<const SectionShape&>(s);
    if (!area.empty()) copy.a.area = area;
    if (kind == 1 || kind == 2) copy.fixed = true;
    copy.placed_by_option = s.placed_by_option;
  }
  if (g.members.empty()) return;
  for (const Section& copy : g.members)
    if (copy.full_bank) {
      g.full_bank = true;
      g.size = 0;
      return;
    }
  // Both offsets are within a bank: a first member at 0x012000 and a location at 0x012480 give
  // 0x480. The test keeps the unsigned difference from wrapping.
  const uint32_t first = g.members.front().a.address & 0xFFFF;
  g.size = loc.offset >= first ? loc.offset - first : 0;
}

void place_entry_name(LinkContext& run, LayoutState& layout, const Placement& p, const PlacedSection& named,
                      const std::unordered_set<std::string_view>& copies) {
  // A leading "@" asks for the B side: "@data" places the copy of section "data".
  const bool at_b = !named.name.empty() && named.name[0] == '@';
  const std::string_view name = at_b ? named.name.substr(1) : named.name;
  const int kind = kind_of(p);
  const uint16_t override_alignment = named.alignment.value_or(0);
  if (SectionGroup* g = find_group(layout, name)) {
    if (!g->members_found) {
      layout.location = Location{};
    } else if (at_b) {
      message(run, Msg::kCopyOfGroup, name);
    } else {
      place_group(run, layout, *g, override_alignment, kind,
                  p.at == Placement::At::kSymbol ? p.symbol : std::string_view{}, Marker::kByOption);
    }
    return;
  }
  Section* s = find_section(layout, name);
  if (!s) {
    if (!in_incremental(run)) message(run, Msg::kSectionUndefined, name);
    return;
  }
  const Side side = at_b ? Side::kB : Side::kA;
  s->placed_by_option = true;
  if (kind == 1 || kind == 2) s->fixed = true;
  if (kind == 3) s->side(side).area = layout.location.area;
  test_section(run, layout, *s, at_b, copied(copies, *s));
  // Three cases: a section without an A address and outside a group is placed on the side asked
  // for; a B side is placed even for a fixed section or a group member; what is left is reported
  // only if it is neither in a group nor keeps its relocatability.
  if (!s->a_fixed && !s->group_member)
    place_section(run, layout, *s, side, true, override_alignment, kind, Marker::kByOption);
  else if (at_b)
    place_section(run, layout, *s, Side::kB, true, override_alignment, kind, Marker::kByOption);
  else if (!s->group_member && !s->keeps_relocatability)
    message(run, Msg::kAbsoluteSection, name);
}

void place_option_lists(LinkContext& run, LayoutState& layout) {
  const std::unordered_set<std::string_view>& copies = copied_sections(run, layout);
  for (const Placement& p : run.lists.placements) {
    check_abort(run);
    set_location_for(run, layout, p);
    for (const PlacedSection& named : p.sections)
      if (!named.wildcard) place_entry_name(run, layout, p, named, copies);
    leave_area(layout);
  }
}

void place_remaining_groups(LinkContext& run, LayoutState& layout) {
  for (SectionGroup& g : layout.groups) {
    check_abort(run);
    if (g.placed || !g.members_found) continue;
    place_group(run, layout, g, 0, 0, {}, Marker::kNone);
    leave_area(layout);
  }
}

uint32_t first_byte(const AddressEntry& e) {
  return e.side == Side::kA ? e.section->a.address : e.section->b.address;
}
// A full-bank section is recorded with size 0, so the size alone does not make an entry empty.
bool empty(const AddressEntry& e) { return e.size == 0 && !e.full_bank; }
uint32_t bank(const AddressEntry& e) { return first_byte(e) >> 16; }

void report_overlap(LinkContext& run, const AddressEntry& e1, const AddressEntry& e2) {
  message(run, Msg::kOverlap, e1.section->name, e2.section->name);
}

// A list out of address order (a group brings members that lie beyond
// other sections): the later entries that overlap one are found by
// their first and last bytes in two sorted copies, and reported in list
// order, as comparing every pair would.
void check_overlaps_unsorted(LinkContext& run, const std::vector<AddressEntry>& list) {
  struct Key {
    uint32_t bank, byte;
    size_t index;
    bool operator<(const Key& o) const { return std::tie(bank, byte, index) < std::tie(o.bank, o.byte, o.index); }
  };
  std::vector<Key> by_first, by_last;
  std::vector<size_t> full_banks;  // by bank, then list order
  for (size_t i = 0; i < list.size(); ++i) {
    const AddressEntry& e = list[i];
    if (empty(e)) continue;
    if (e.full_bank) {
      full_banks.push_back(i);
      continue;
    }
    by_first.push_back({bank(e), first_byte(e), i});
    by_last.push_back({bank(e), first_byte(e) + e.size - 1, i});
  }
  std::sort(by_first.begin(), by_first.end());
  std::sort(by_last.begin(), by_last.end());
  std::stable_sort(full_banks.begin(), full_banks.end(),
                   [&](size_t x, size_t y) { return bank(list[x]) < bank(list[y]); });
  std::vector<size_t> later;
  for (size_t i = 0; i < list.size(); ++i) {
    check_abort(run);
    const AddressEntry& e1 = list[i];
    if (empty(e1)) continue;
    const uint32_t b = bank(e1);
    later.clear();
    auto take_range = [&](const std::vector<Key>& keys, uint32_t from, uint32_t to) {
      for (auto k = std::lower_bound(keys.begin(), keys.end(), Key{b, from, 0});
           k != keys.end() && k->bank == b && k->byte <= to; ++k)
        if (k->index > i) later.push_back(k->index);
    };
    if (e1.full_bank) {
      take_range(by_first, 0, UINT32_MAX);
    } else {
      const uint32_t first = first_byte(e1), last = first + e1.size - 1;
      // An entry with both its ends in the range is collected twice; the unique below removes the
      // second.
      take_range(by_first, first, last);
      take_range(by_last, first, last);
    }
    auto f = std::lower_bound(full_banks.begin(), full_banks.end(), b,
                              [&](size_t x, uint32_t v) { return bank(list[x]) < v; });
    for (; f != full_banks.end() && bank(list[*f]) == b; ++f)
      if (*f > i) later.push_back(*f);
    std::sort(later.begin(), later.end());
    later.erase(std::unique(later.begin(), later.end()), later.end());
    for (size_t j : later) report_overlap(run, e1, list[j]);
  }
}

}  // namespace

// Places one section at the location or at the next spot that takes it. Only an overflow with kind
// 0 repeats the loop; the other outcomes leave it, and the section goes on to be placed even when
// placement_failed is set.
void place_section(LinkContext& run, LayoutState& layout, Section& s, Side side, bool report_absolute,
                   uint16_t override_alignment, int kind, Marker marker) {
  if (s.placement == 0 && side == Side::kA && !s.keeps_relocatability) return;
  Location& loc = layout.location;
  const bool explicit_location = kind == 1 || kind == 2;
  while (true) {
    align(loc, std::max<uint32_t>(s.alignment, override_alignment));
    // Alignment can round up to the bank's end; the section then starts in the next bank, unless
    // the entry gave the address.
    if (loc.offset >= kBankSize && !explicit_location) bank_step(loc);
    const Location remembered = loc;
    SectionPiece* failing = nullptr;
    const Trial trial = try_layout(loc, s, &failing);
    loc = remembered;
    // The section moves to the next page start, say from 0x00F0 to 0x0100, without a second trial;
    // advance_and_check tests where the pieces then lie.
    if (trial == Trial::kPageCrossing) {
      failing->page_moved = true;
      align(loc, kPage);
      break;
    }
    if (trial == Trial::kOverflow) {
      // An entry's place is kept and the overflow reported; only sections placed freely may go to
      // another bank.
      if (kind != 0) {
        message(run, Msg::kPastBankEnd, failing->name);
        s.placement_failed = true;
        break;
      }
      loc.offset = 0;
      // A section that overflows from offset 0 fits no bank, and after bank 255 there is none
      // left. Either way it goes to bank 0 as failed, which also ends the loop.
      if (remembered.offset == 0 || loc.bank + 1 >= kBanks) {
        loc.bank = 0;
        s.placement_failed = true;
        break;
      }
      ++loc.bank;
      continue;
    }
    break;
  }
  if (marker == Marker::kByOption) s.placed_by_option = true;
  // The order matters: the section's address is the location before its pieces move it, and
  // set_size measures from that address to the location they leave.
  assign_address(layout, s, side);
  if (explicit_location) s.fixed = true;
  place_pieces(run, layout, s, side, report_absolute);
  set_size(run, layout, s, side);
  // Overlaid pieces did not move the location, so it is set past the largest one here.
  if (s.combine == kCombineOverlaid) set_address(loc, s.side(side).address + s.size);
}

// A section named only as "@name" at a given address is fixed with just its B side placed; its A
// side still needs an address, so left_to_place lets it through.
bool only_copy_placed(const Section& s) { return s.fixed && s.b_fixed && !s.a_fixed; }

bool left_to_place(const Section& s) {
  return !((s.fixed && !only_copy_placed(s)) || s.a_fixed || s.group_member);
}

void allocate_sequential(LinkContext& run, LayoutState& layout) {
  layout.location = Location{};
  layout.bounds = AreaBounds{};
  // Absolute sections count as fixed from the start, so left_to_place passes them over.
  for (Section& s : layout.sections)
    if (!s.relocatable() && !s.keeps_relocatability) s.fixed = true;
  place_option_lists(run, layout);
  place_remaining_groups(run, layout);
  for (Section& s : layout.sections) {
    check_abort(run);
    if (!left_to_place(s)) continue;
    // No address is chosen freely for an incremental output: the first section left over ends the
    // allocation with a message.
    if (in_incremental(run)) {
      message(run, Msg::kNoPlacement, s.name);
      return;
    }
    place_section(run, layout, s, Side::kA, false, 0, 0, Marker::kNone);
    leave_area(layout);
  }
}

void size_relocatable(LinkContext& run, LayoutState& layout) {
  const char* mode = mode_name(OutputKind::kRelocatable);
  const OptionLists& l = run.lists;
  if (!l.groups.empty()) message(run, Msg::kNoEffectInMode, mode, "-gr");
  if (!l.placements.empty()) message(run, Msg::kNoEffectInMode, mode, "-sc");
  if (!l.rom.empty()) message(run, Msg::kNoEffectInMode, mode, "-ro");
  if (!l.ram.empty()) message(run, Msg::kNoEffectInMode, mode, "-ra");
  for (Section& s : layout.sections) {
    if (!s.relocatable()) continue;
    const uint32_t align_to = s.alignment ? s.alignment : 1;
    uint64_t size = 0;
    bool full = false;
    for (const SectionLink& link : s.links) {
      const SectionPiece& p = *link.piece;
      if (p.full_bank) full = true;
      if (s.combine == kCombineOverlaid) {
        size = std::max<uint64_t>(size, p.size);
      } else {
        // With alignment 2, pieces of 3 and 4 bytes give 3, then 4 + 4 = 8.
        size = (size + align_to - 1) / align_to * align_to + p.size;
      }
      // The sum is 64 bits wide so that a total past 32 bits is seen; such a section counts as
      // full-bank with size 0.
      if (size > UINT32_MAX) full = true;
    }
    s.full_bank = full;
    s.size = full ? 0 : static_cast<uint32_t>(size);
  }
}

void allocate(LinkContext& run, LayoutState& layout) {
  // Taken before any method runs: the relocation reads the set for the
  // _ROM_ and _RAM_ names whatever method placed the sections.
  copied_sections(run, layout);
  if (run.output_kind() == OutputKind::kRelocatable) {
    size_relocatable(run, layout);
    return;
  }
  // The area methods place only absolute output; the driver has cleared
  // the level when there are no areas.
  const bool absolute = run.output_kind() == OutputKind::kAbsolute;
  if (absolute && run.allocation_level() == 1)
    allocate_best_fit(run, layout);
  else if (absolute && run.allocation_level() == 2)
    allocate_free_map(run, layout);
  else
    allocate_sequential(run, layout);
}

void list_by_address(LayoutState& layout) {
  // By address, equal addresses in table order: sorted as keys of the
  // address over the table index in one word, so that the sort reads no
  // section (a stable sort through the sections' pointers missed the
  // cache on nearly every comparison; at 800 000 sections the ordering
  // fell from 7% of the link's time to under 5%). No table holds 2^32
  // sections. The keys go before the lists below are made.
  std::vector<Section*> order;
  {
    std::vector<uint64_t> keys;
    keys.reserve(layout.sections.size());
    size_t index = 0;
    // An address of 0x010000 at index 5 gives the key 0x0001000000000005, and the low 32 bits give
    // the index back.
    for (const Section& s : layout.sections) keys.push_back(uint64_t{s.a.address} << 32 | index++);
    sort_keys(keys);
    order.reserve(keys.size());
    for (uint64_t key : keys) order.push_back(&layout.sections[static_cast<uint32_t>(key)]);
  }
  std::vector<AddressEntry> list;
  list.reserve(order.size());
  std::vector<bool> listed(layout.sections.size());
  // A section can come up twice, by its own address and through its group; the flag keeps the
  // first entry.
  auto take = [&](Section* s) {
    if (listed[s->table_index]) return;
    listed[s->table_index] = true;
    list.push_back({s, Side::kA, s->size, s->full_bank});
  };
  for (Section* s : order) {
    // A group member brings its whole group, in member order.
    if (s->group_member && s->group)
      for (const Section& copy : s->group->members) take(copy.copy_of);
    take(s);
  }
  std::vector<AddressEntry> copies;
  for (Section& s : layout.sections)
    if (s.b_fixed) copies.push_back({&s, Side::kB, s.size, s.full_bank});
  if (!copies.empty()) {
    auto by_first_byte = [](const AddressEntry& x, const AddressEntry& y) { return first_byte(x) < first_byte(y); };
    if (std::is_sorted(list.begin(), list.end(), by_first_byte)) {
      // Each copy goes after every entry that starts at or below its load
      // address, later copies of one address after earlier ones: on a
      // sorted list that is one stable merge.
      std::stable_sort(copies.begin(), copies.end(), by_first_byte);
      std::vector<AddressEntry> merged;
      merged.reserve(list.size() + copies.size());
      std::merge(list.begin(), list.end(), copies.begin(), copies.end(), std::back_inserter(merged), by_first_byte);
      list = std::move(merged);
    } else {
      // Groups can leave the list out of order; each copy then goes before
      // the first entry that starts above it, as placed.
      for (const AddressEntry& c : copies) {
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const AddressEntry& e) { return first_byte(e) > c.section->b.address; });
        list.insert(at, c);
      }
    }
  }
  layout.by_address = std::move(list);
  for (AddressEntry& e : layout.by_address)
    (e.side == Side::kA ? e.section->listed_by_a : e.section->listed_by_b) = true;
}

void check_overlaps(LinkContext& run, const LayoutState& layout) {
  const std::vector<AddressEntry>& list = layout.by_address;
  const bool sorted = std::is_sorted(list.begin(), list.end(), [](const AddressEntry& x, const AddressEntry& y) {
    return first_byte(x) < first_byte(y);
  });
  if (!sorted) {
    check_overlaps_unsorted(run, list);
    return;
  }
  // Sorted by address: the later entries that overlap one are those that
  // begin inside it, and the full-bank ones of its bank.
  std::vector<size_t> full_banks;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].full_bank) full_banks.push_back(i);
  for (size_t i = 0; i < list.size(); ++i) {
    check_abort(run);
    const AddressEntry& e1 = list[i];
    if (empty(e1)) continue;
    size_t j = i + 1;
    for (; j < list.size() && bank(list[j]) == bank(e1); ++j) {
      const AddressEntry& e2 = list[j];
      // Starts are in order, so the first one past e1's last byte ends the search: for 0x10 bytes
      // at 0x1000 that is a start of 0x1010. A full-bank entry on either side keeps it going.
      if (!e1.full_bank && !e2.full_bank && first_byte(e2) > first_byte(e1) + e1.size - 1) break;
      if (!empty(e2)) report_overlap(run, e1, e2);
    }
    // The scan stopped at j, so only full-bank entries from there on are still to be reported.
    for (auto f = std::lower_bound(full_banks.begin(), full_banks.end(), j); f != full_banks.end(); ++f) {
      if (bank(list[*f]) != bank(e1)) break;
      report_overlap(run, e1, list[*f]);
    }
  }
}

// What the area methods share with the sequential one.
void align_location(Location& loc, uint32_t alignment) { align(loc, alignment); }
void set_entry_location(LinkContext& run, LayoutState& layout, const Placement& entry) {
  set_location_for(run, layout, entry);
}
void leave_current_area(LayoutState& layout) { leave_area(layout); }
// The set is built on the first call and then kept, so the placements must be complete by then. It
// holds views of the option names, whose texts have to outlive it.
const std::unordered_set<std::string_view>& copied_sections(LinkContext& run, LayoutState& layout) {
  if (!layout.copied_sections_known) {
    for (const Placement& p : run.lists.placements)
      for (const PlacedSection& named : p.sections)
        if (!named.wildcard && named.name.size() > 1 && named.name[0] == '@')
          layout.copied_sections.insert(named.name.substr(1));
    layout.copied_sections_known = true;
  }
  return layout.copied_sections;
}
void test_named_section(LinkContext& run, const LayoutState& layout, const Section& s, bool at_b, bool is_copied) {
  test_section(run, layout, s, at_b, is_copied);
}
void place_named_group(LinkContext& run, LayoutState& layout, SectionGroup& g, uint16_t override_alignment, int kind,
                       std::string_view area, Marker marker) {
  place_group(run, layout, g, override_alignment, kind, area, marker);
}
void place_groups_left(LinkContext& run, LayoutState& layout) { place_remaining_groups(run, layout); }

}  // namespace lnk
