#include "toolchain/link/layout/area_allocation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/layout/allocation.h"
#include "toolchain/link/layout/sections.h"

namespace lnk {

size_t FreeBlocks::length_class(uint64_t length) {
  size_t c = 0;
  while (length > 1 && c + 1 < kLengthClasses) {
    length >>= 1;
    ++c;
  }
  return c;
}

void FreeBlocks::add(uint32_t first, uint32_t last) {
  blocks_.emplace(first, last);
  by_length_[length_class(uint64_t{last} - first + 1)].insert(first);
}

void FreeBlocks::drop(std::map<uint32_t, uint32_t>::iterator it) {
  by_length_[length_class(uint64_t{it->second} - it->first + 1)].erase(it->first);
  blocks_.erase(it);
}

void FreeBlocks::clear() {
  blocks_.clear();
  for (auto& c : by_length_) c.clear();
}

void FreeBlocks::remove_range(uint32_t first, uint32_t last) {
  if (last < first) return;
  auto it = blocks_.upper_bound(first);
  if (it != blocks_.begin() && std::prev(it)->second >= first) --it;
  while (it != blocks_.end() && it->first <= last) {
    const uint32_t start = it->first, end = it->second;
    auto next = std::next(it);
    drop(it);
    if (start < first) add(start, first - 1);
    if (end > last) {
      add(last + 1, end);
      return;
    }
    it = next;
  }
}

std::optional<std::pair<uint32_t, uint32_t>> FreeBlocks::first_with(uint32_t length, uint32_t from) const {
  // Every block of a higher class is long enough; of its own class only
  // some are.
  const size_t lowest = length_class(std::max<uint32_t>(length, 1));
  while (true) {
    std::optional<uint32_t> best;
    for (size_t c = lowest; c < kLengthClasses; ++c) {
      auto it = by_length_[c].lower_bound(from);
      if (it != by_length_[c].end() && (!best || *it < *best)) best = *it;
    }
    if (!best) return std::nullopt;
    const uint32_t end = blocks_.at(*best);
    if (uint64_t{end} - *best + 1 >= length) return std::make_pair(*best, end);
    from = *best + 1;
  }
}

namespace {

constexpr uint32_t kBankSize = 0x10000;
constexpr uint32_t kBanks = 256;
constexpr uint32_t kPage = 256;
constexpr const char* kZeroAlignment = "** ali = 0 (lklnk_6) **";
// The location kind the placement rule is given inside an area: a
// section that does not fit is reported, never moved to another bank.
constexpr int kInArea = static_cast<int>(Placement::At::kSymbol);

bool direct(uint8_t type) { return type == kTypeDir || type == kTypeDirConst; }

void set_address(Location& loc, uint32_t address) {
  loc.bank = address >> 16 & 0xFF;
  loc.offset = address & 0xFFFF;
}

uint64_t round_up(uint64_t value, uint32_t alignment) {
  const uint64_t a = alignment ? alignment : 1;
  return (value + a - 1) / a * a;
}

// A -sc name: "@" in front selects address B.
struct EntryName {
  std::string_view name;
  bool at_b = false;
  Side side() const { return at_b ? Side::kB : Side::kA; }
};
EntryName entry_name(const PlacedSection& named) {
  if (!named.name.empty() && named.name[0] == '@') return {named.name.substr(1), true};
  return {named.name, false};
}

// Placed already: by its absolute address, an earlier entry or a group;
// not by a "@" entry, whose run address is still free for an entry of its
// own.
bool already_fixed(const Section& s) { return (s.fixed && !only_copy_placed(s)) || s.a_fixed; }

// The message of a section named for placement that cannot move.
void report_fixed(LinkContext& run, const Section& s) {
  if (!s.group_member && !s.keeps_relocatability) message(run, Msg::kAbsoluteSection, s.name);
}

// The ROM areas, then the RAM areas, each in option order, with the
// space they have left.
struct AreaSpace {
  const Area* area = nullptr;
  LocationKind kind = LocationKind::kNone;
  FreeBlocks free;
};

struct AreaSpaces {
  std::vector<AreaSpace> spaces;
  std::unordered_map<std::string_view, size_t> by_name;

  explicit AreaSpaces(const LinkContext& run) {
    spaces.reserve(run.lists.rom.size() + run.lists.ram.size());
    for (const Area& a : run.lists.rom) add(a, LocationKind::kRom);
    for (const Area& a : run.lists.ram) add(a, LocationKind::kRam);
  }
  void add(const Area& a, LocationKind kind) {
    by_name.emplace(a.name, spaces.size());
    spaces.push_back({&a, kind, FreeBlocks(a.start, a.end)});
  }
  AreaSpace* find(std::string_view name) {
    auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : &spaces[it->second];
  }
  void remove_everywhere(uint32_t first, uint32_t last) {
    for (AreaSpace& s : spaces) s.free.remove_range(first, last);
  }
  // A placed section's bytes on one side leave every area.
  void take_out(const Section& s, Side side) {
    if (s.size > 0) {
      const uint32_t first = side == Side::kA ? s.a.address : s.b.address;
      remove_everywhere(first, first + s.size - 1);
    }
  }
};

// The location inside an area, with the area's bounds.
void enter_area(LayoutState& layout, const AreaSpace& space, uint32_t address) {
  Location& loc = layout.location;
  set_address(loc, address);
  loc.kind = space.kind;
  loc.area = space.area->name;
  layout.bounds.start = space.area->start;
  layout.bounds.end = space.area->end;
}

// The sections no option or group placed, at the location in table
// order, as the sequential method ends.
void place_sections_left(LinkContext& run, LayoutState& layout) {
  for (Section& s : layout.sections) {
    check_abort(run);
    if (!left_to_place(s)) continue;
    place_section(run, layout, s, Side::kA, false, 0, 0, Marker::kNone);
    leave_current_area(layout);
  }
}

// ---------------------------------------------------------------------
// -AL 1: best fit.

// Absolute sections take their bytes out of the areas they touch.
void carve_absolute_sections(LinkContext& run, LayoutState& layout, AreaSpaces& areas) {
  for (const Section& s : layout.sections) {
    if (s.placement != 0 || s.size == 0 || s.full_bank) continue;
    const uint32_t first = s.a.address, last = first + s.size - 1;
    for (AreaSpace& space : areas.spaces) {
      if (space.free.count() == 0) continue;
      const Area& a = *space.area;
      // An area that begins on the section's last byte loses that byte
      // too, or it would be given out twice.
      if (a.end < first || a.start > last) continue;
      if (first <= a.start && a.end <= last) {
        space.free.clear();
        continue;
      }
      if (run.settings.warning_level == 2) message(run, Msg::kAbsoluteInArea, a.name);
      space.free.remove_range(first, last);
    }
  }
}

// Each relocatable section's size from its own pieces, before any is
// placed: best fit compares sizes before the layout.
void size_from_pieces(LinkContext& run, LayoutState& layout) {
  for (Section& s : layout.sections) {
    if (s.placement == 0) continue;
    if (s.alignment == 0) {
      message(run, Msg::kInternal, kZeroAlignment);
      s.size = 0;
      continue;
    }
    uint64_t size = 0;
    bool full = false;
    for (const SectionLink& link : s.links) {
      const SectionPiece& p = *link.piece;
      if (p.full_bank) {
        full = true;
        break;
      }
      size = s.combine == kCombineOverlaid ? std::max<uint64_t>(size, p.size) : round_up(size, s.alignment) + p.size;
    }
    s.full_bank = full;
    s.size = full ? 0 : static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
  }
}

struct FitObject {
  EntryName name;
  SectionGroup* group = nullptr;
  Section* section = nullptr;
  uint32_t alignment = 1;
  uint32_t size = 0;
  bool full_bank = false;
  size_t order = 0;  // in the entry
};

// The 4-aligned names first, then the 2-aligned, then the unaligned,
// then the rest, each by size from the largest (ties in entry order).
int alignment_rank(uint32_t alignment) {
  constexpr std::array<uint32_t, 3> kFirst = {4, 2, 1};
  for (size_t i = 0; i < kFirst.size(); ++i)
    if (alignment == kFirst[i]) return static_cast<int>(i);
  return static_cast<int>(kFirst.size());
}

std::vector<FitObject> best_fit_order(LayoutState& layout, const Placement& entry) {
  std::vector<FitObject> order;
  for (const PlacedSection& named : entry.sections) {
    if (named.wildcard) continue;
    FitObject o;
    o.name = entry_name(named);
    o.order = order.size();
    if (SectionGroup* g = find_group(layout, o.name.name)) {
      if (!g->members_found || g->members.empty()) continue;
      o.group = g;
      o.alignment = g->members.front().alignment;
      o.size = g->size;
      o.full_bank = g->full_bank;
    } else if (Section* s = find_section(layout, o.name.name)) {
      o.section = s;
      o.alignment = s->alignment;
      o.size = s->size;
      o.full_bank = s->full_bank;
    } else {
      continue;
    }
    if (o.size == 0) continue;
    order.push_back(o);
  }
  std::stable_sort(order.begin(), order.end(), [](const FitObject& x, const FitObject& y) {
    const int rx = alignment_rank(x.alignment), ry = alignment_rank(y.alignment);
    if (rx != ry) return rx < ry;
    return x.size > y.size;
  });
  return order;
}

struct Fit {
  uint32_t block_start = 0;
  uint32_t block_end = 0;
  uint32_t at = 0;  // the aligned start
};

// The smallest block that holds the object at its alignment; of equal
// ones the later.
std::optional<Fit> smallest_fit(const AreaSpace& space, const FitObject& o) {
  if (o.full_bank) return std::nullopt;
  std::optional<Fit> best;
  uint64_t best_free = 0;
  for (const auto& [start, end] : space.free.blocks()) {
    const uint64_t aligned = round_up(start, o.alignment);
    if (end < aligned) continue;
    const uint64_t free = end - aligned + 1;
    if (free < o.size || (best && free > best_free)) continue;
    best = Fit{start, end, static_cast<uint32_t>(aligned)};
    best_free = free;
  }
  return best;
}

void fit_object(LinkContext& run, LayoutState& layout, AreaSpace& space, const FitObject& o,
                const std::unordered_set<std::string_view>& copies) {
  const std::string_view area = space.area->name;
  if (o.section && o.section->placement == 0) {
    message(run, Msg::kAbsoluteSection, o.section->name);
    return;
  }
  const std::optional<Fit> fit = smallest_fit(space, o);
  if (!fit) {
    message(run, Msg::kOutsideArea, o.name.name, area);
    if (Section* named = find_section(layout, o.name.name)) {
      named->placement_failed = true;
      named->placed_by_option = true;
      named->side(o.name.side()).area = area;
    }
    return;
  }
  set_address(layout.location, fit->at);
  layout.bounds.end = fit->block_end;
  if (o.group) {
    if (o.name.at_b) {
      message(run, Msg::kCopyOfGroup, o.name.name);
      return;
    }
    place_named_group(run, layout, *o.group, 0, 0, area, Marker::kByOption);
  } else {
    Section& s = *o.section;
    s.placed_by_option = true;
    test_named_section(run, layout, s, o.name.at_b, copies.count(s.name) != 0);
    if (already_fixed(s) && !o.name.at_b) {
      report_fixed(run, s);
      return;
    }
    s.side(o.name.side()).area = area;
    place_section(run, layout, s, o.name.side(), true, 0, 0, Marker::kByOption);
  }
  // The block loses what the object took, a group's whole extent too, so
  // that no later name of the entry is given the same bytes.
  const uint32_t after = layout.location.address();
  if (after > fit->block_start) space.free.remove_range(fit->block_start, after - 1);
}

// The names of an entry placed one after another from the location, as
// the sequential method does, but moving to the next bank when one does
// not fit and leaving the sections free for a later fixed placement.
// What they take leaves the areas' free blocks, so that no later area
// entry is given the same bytes (a read-only copy at an address too).
void place_in_sequence(LinkContext& run, LayoutState& layout, AreaSpaces& areas, const Placement& entry,
                       const std::unordered_set<std::string_view>& copies) {
  for (const PlacedSection& named : entry.sections) {
    if (named.wildcard) continue;
    const EntryName n = entry_name(named);
    if (SectionGroup* g = find_group(layout, n.name)) {
      if (!g->members_found)
        layout.location = Location{};
      else if (n.at_b)
        message(run, Msg::kCopyOfGroup, n.name);
      else {
        place_named_group(run, layout, *g, 0, 0, {}, Marker::kByOption);
        for (const Section& copy : g->members) areas.take_out(*copy.copy_of, Side::kA);
      }
      continue;
    }
    Section* s = find_section(layout, n.name);
    if (!s) {
      message(run, Msg::kSectionUndefined, n.name);
      continue;
    }
    s->placed_by_option = true;
    if (entry.at == Placement::At::kSymbol) s->side(n.side()).area = layout.location.area;
    test_named_section(run, layout, *s, n.at_b, copies.count(s->name) != 0);
    if (!s->a_fixed && !s->group_member) {
      place_section(run, layout, *s, n.side(), true, 0, 0, Marker::kByOption);
      areas.take_out(*s, n.side());
    } else if (n.at_b) {
      place_section(run, layout, *s, Side::kB, true, 0, 0, Marker::kByOption);
      areas.take_out(*s, Side::kB);
    } else {
      report_fixed(run, *s);
    }
  }
}

// ---------------------------------------------------------------------
// -AL 2: the free map.

// Whether no piece holds a byte.
bool empty_section(const Section& s) {
  return std::all_of(s.links.begin(), s.links.end(),
                     [](const SectionLink& l) { return l.piece->size == 0 && !l.piece->full_bank; });
}

// A failed search is reported unless the section is empty and empty
// sections are not checked.
bool report_no_room(const LinkContext& run, const Section& s) {
  return run.settings.check_size0_sec || !empty_section(s);
}

// Whether the section, laid out from the block's start, ends inside the
// block; the start it is placed from. A piece past the end of a bank
// moves the trial to the next bank, a direct piece across a page to the
// next page.
std::optional<uint32_t> trial_in_block(Section& s, Side side, uint16_t override_alignment, uint32_t block_start,
                                       uint32_t block_end) {
  uint32_t candidate = block_start;
  while (candidate <= block_end) {
    Location loc;
    set_address(loc, candidate);
    align_location(loc, std::max<uint32_t>(s.alignment, override_alignment));
    uint32_t end = loc.offset;
    bool restart = false;
    for (SectionLink& link : s.links) {
      SectionPiece& p = *link.piece;
      if (!(p.relocatable() || p.b_fixed || p.keeps_relocatability || side == Side::kB)) continue;
      align_location(loc, p.alignment);
      const uint32_t start = loc.offset, piece_end = start + p.size;
      if (piece_end > kBankSize) {
        if (loc.bank + 1 >= kBanks) return std::nullopt;
        candidate = (loc.bank + 1) * kBankSize;
        restart = true;
        break;
      }
      const bool counted = p.size != 0 || p.combine == kCombineOverlaid;
      if (direct(p.type) && p.size <= kPage && counted && piece_end > start && start / kPage != (piece_end - 1) / kPage) {
        p.page_moved = true;
        candidate = loc.bank * kBankSize + (start / kPage + 1) * kPage;
        restart = true;
        break;
      }
      if (p.combine != kCombineOverlaid) loc.offset = piece_end;
      end = std::max(end, piece_end);
    }
    if (restart) continue;
    const uint32_t after = loc.bank * kBankSize + end;
    if (after > candidate && after - 1 <= block_end) return candidate;
    return std::nullopt;
  }
  return std::nullopt;
}

// The first block of the space that takes the section.
std::optional<uint32_t> first_block(AreaSpace& space, Section& s, Side side, uint16_t override_alignment) {
  // No layout is shorter than the section's first piece.
  uint32_t from = 0;
  while (auto block = space.free.first_with(s.size, from)) {
    if (auto at = trial_in_block(s, side, override_alignment, block->first, block->second)) return at;
    if (block->first == UINT32_MAX) break;
    from = block->first + 1;
  }
  return std::nullopt;
}

struct FreeMap {
  LinkContext& run;
  LayoutState& layout;
  AreaSpaces areas;
  const std::unordered_set<std::string_view>& copies;

  FreeMap(LinkContext& r, LayoutState& l) : run(r), layout(l), areas(r), copies(copied_sections(r, l)) {}

  void take_out(const Section& s, Side side) { areas.take_out(s, side); }

  // As the sequential rule places, without moving to another bank; the
  // bytes then leave the map.
  void place(Section& s, Side side, uint16_t override_alignment, int kind, Marker marker) {
    place_section(run, layout, s, side, true, override_alignment, kind, marker);
    take_out(s, side);
  }

  void place_group(SectionGroup& g, uint16_t override_alignment, int kind, std::string_view area, Marker marker) {
    place_named_group(run, layout, g, override_alignment, kind, area, marker);
    for (const Section& copy : g.members) take_out(*copy.copy_of, Side::kA);
    if (g.members.empty() || g.full_bank) return;
    // Measured over banks: a group may run on into the next one.
    const uint32_t first = g.members.front().a.address, here = layout.location.address();
    g.size = here >= first ? here - first : 0;
  }

  // The section given the first block of an area of that kind that takes
  // it; the location is there, or at 0:0000 when none does.
  bool first_fit(Section& s, LocationKind kind) {
    for (AreaSpace& space : areas.spaces) {
      if (space.kind != kind) continue;
      if (auto at = first_block(space, s, Side::kA, 0)) {
        enter_area(layout, space, *at);
        s.a.area = space.area->name;
        return true;
      }
    }
    if (report_no_room(run, s)) {
      message(run, Msg::kNoRoomInAnyArea, s.name);
      s.placement_failed = true;
    }
    layout.location = Location{};
    layout.bounds = AreaBounds{};
    return false;
  }

  void absolute_sections() {
    for (Section& s : layout.sections) {
      if (s.placement != 0) continue;
      s.fixed = true;
      take_out(s, Side::kA);
    }
  }

  // Entries that give an address place their names there.
  void address_entry(const Placement& entry) {
    const int kind = static_cast<int>(entry.at);
    set_entry_location(run, layout, entry);
    for (const PlacedSection& named : entry.sections) {
      if (named.wildcard) continue;
      check_abort(run);
      const EntryName n = entry_name(named);
      const uint16_t override_alignment = named.alignment.value_or(0);
      if (SectionGroup* g = find_group(layout, n.name)) {
        if (!g->members_found) continue;
        if (n.at_b)
          message(run, Msg::kCopyOfGroup, n.name);
        else
          place_group(*g, override_alignment, kind, {}, Marker::kByOption);
        continue;
      }
      Section* s = find_section(layout, n.name);
      if (!s) {
        message(run, Msg::kSectionUndefined, n.name);
        continue;
      }
      s->placed_by_option = true;
      test_named_section(run, layout, *s, n.at_b, copies.count(s->name) != 0);
      if (already_fixed(*s) && !n.at_b) {
        report_fixed(run, *s);
        continue;
      }
      place(*s, n.side(), override_alignment, kind, Marker::kByOption);
      s->fixed = true;
    }
    leave_current_area(layout);
  }

  // Entries that name an area place each name in its first block that
  // takes it.
  void area_entry(const Placement& entry) {
    // Every area has its space in the map, so a name without one names
    // no area.
    AreaSpace* space = areas.find(entry.symbol);
    if (!space) {
      message(run, Msg::kAreaUndefined, entry.symbol);
      return;
    }
    const std::string_view area = space->area->name;
    set_entry_location(run, layout, entry);
    for (const PlacedSection& named : entry.sections) {
      if (named.wildcard) continue;
      check_abort(run);
      const EntryName n = entry_name(named);
      const uint16_t override_alignment = named.alignment.value_or(0);
      SectionGroup* g = find_group(layout, n.name);
      Section* s = g ? nullptr : find_section(layout, n.name);
      if (g && (!g->members_found || g->members.empty())) continue;
      if (g && n.at_b) {
        message(run, Msg::kCopyOfGroup, n.name);
        continue;
      }
      if (!g && !s) {
        message(run, Msg::kSectionUndefined, n.name);
        continue;
      }
      if (s && already_fixed(*s) && !n.at_b) {
        s->placed_by_option = true;
        report_fixed(run, *s);
        continue;
      }
      Section& tried = g ? *g->members.front().copy_of : *s;
      const Location before = layout.location;
      if (auto at = first_block(*space, tried, n.side(), override_alignment)) {
        set_address(layout.location, *at);
      } else {
        if (report_no_room(run, tried)) {
          message(run, Msg::kNoRoomInArea, area, tried.name);
          tried.placement_failed = true;
        }
        layout.location = before;
      }
      if (g) {
        place_group(*g, override_alignment, kInArea, area, Marker::kByOption);
      } else {
        s->placed_by_option = true;
        test_named_section(run, layout, *s, n.at_b, copies.count(s->name) != 0);
        s->side(n.side()).area = area;
        place(*s, n.side(), override_alignment, kInArea, Marker::kByOption);
      }
    }
    leave_current_area(layout);
  }

  void groups_left() {
    for (SectionGroup& g : layout.groups) {
      check_abort(run);
      if (g.placed || !g.members_found || g.members.empty()) continue;
      Section& first = *g.members.front().copy_of;
      const LocationKind kind = first.type == kTypeCode || first.type == kTypeConst || first.type == kTypeDirConst
                                    ? LocationKind::kRom
                                    : LocationKind::kRam;
      first_fit(first, kind);
      place_group(g, 0, kInArea, layout.location.area, Marker::kNone);
      leave_current_area(layout);
    }
  }

  // The order in which the sections no option placed are given space, and
  // the kind of area each type goes to.
  struct TypeRow {
    uint8_t type;
    LocationKind kind;
  };
  static constexpr std::array<TypeRow, 7> kTypeOrder = {{
      {kTypeCode, LocationKind::kRom},
      {kTypeConst, LocationKind::kRom},
      {kTypeDirConst, LocationKind::kRom},
      {kTypeIo, LocationKind::kRam},
      {kTypeDir, LocationKind::kRam},
      {kTypeData, LocationKind::kRam},
      {kTypeStack, LocationKind::kRam},
  }};

  void sections_left() {
    std::array<std::vector<Section*>, kTypeOrder.size()> by_type;
    for (Section& s : layout.sections) {
      if (!left_to_place(s)) continue;
      for (size_t i = 0; i < kTypeOrder.size(); ++i)
        if (kTypeOrder[i].type == s.type) by_type[i].push_back(&s);
    }
    for (size_t i = 0; i < kTypeOrder.size(); ++i)
      for (Section* s : by_type[i]) {
        check_abort(run);
        first_fit(*s, kTypeOrder[i].kind);
        place(*s, Side::kA, 0, kInArea, Marker::kNone);
        leave_current_area(layout);
      }
  }
};

}  // namespace

void allocate_best_fit(LinkContext& run, LayoutState& layout) {
  AreaSpaces areas(run);
  carve_absolute_sections(run, layout, areas);
  size_from_pieces(run, layout);
  layout.location = Location{};
  layout.bounds = AreaBounds{};
  for (Section& s : layout.sections)
    if (s.placement == 0) s.fixed = true;
  const std::unordered_set<std::string_view>& copies = copied_sections(run, layout);
  for (const Placement& entry : run.lists.placements) {
    check_abort(run);
    set_entry_location(run, layout, entry);
    // An area in one piece takes the names one after another, from where
    // its free space begins: an absolute section at the area's start is
    // not overlaid. One in several pieces, or taken whole, by best fit.
    AreaSpace* space = entry.at == Placement::At::kSymbol ? areas.find(entry.symbol) : nullptr;
    if (space && space->free.count() == 1) set_address(layout.location, space->free.blocks().begin()->first);
    if (space && space->free.count() != 1) {
      for (const FitObject& o : best_fit_order(layout, entry)) {
        check_abort(run);
        fit_object(run, layout, *space, o, copies);
      }
      // Leaving by the whole area: the bounds were a block's.
      layout.bounds.start = space->area->start;
      layout.bounds.end = space->area->end;
    } else {
      place_in_sequence(run, layout, areas, entry, copies);
    }
    leave_current_area(layout);
  }
  place_groups_left(run, layout);
  place_sections_left(run, layout);
}

void allocate_free_map(LinkContext& run, LayoutState& layout) {
  FreeMap map(run, layout);
  layout.location = Location{};
  layout.bounds = AreaBounds{};
  map.absolute_sections();
  for (const Placement& entry : run.lists.placements)
    if (entry.at == Placement::At::kOffset || entry.at == Placement::At::kNumber) map.address_entry(entry);
  for (const Placement& entry : run.lists.placements)
    if (entry.at == Placement::At::kSymbol) map.area_entry(entry);
  map.groups_left();
  map.sections_left();
  layout.location = Location{};
  layout.bounds = AreaBounds{};
}

}  // namespace lnk
