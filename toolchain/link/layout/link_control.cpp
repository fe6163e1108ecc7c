/*
 * Carries the option lists and merged sections of a link through the records of an incremental
 * output and back. On the writing side, write_linker_control emits each list that is not empty,
 * and write_global_sections one record per section. On the reading side, read_linker_control
 * appends a saved list to run.lists, while read_global_section only collects records.
 * enter_global_sections then turns those into table entries, and needs the set's modules and
 * pieces to exist with their addresses A already filled in.
 */
#include "toolchain/link/layout/link_control.h"

#include <algorithm>

#include "common/omf/linker_control.h"
#include "common/omf/module_reader.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/layout/sections.h"

namespace lnk {

namespace {

constexpr uint8_t kSaved = omf::kControlSaved;
constexpr uint8_t kAreaForm = 2;       // bank and offset
// A linker-control part stays below 2000 bytes with its check byte.
constexpr size_t kControlLimit = omf::kMaxPart - 2;
// A global-section part is closed once it has passed this length.
constexpr size_t kGlobalPartLength = 252;

// A plain name gets 0 and its type is not stored, while a wildcard carries its type added to the
// pattern base. take_name undoes this.
uint8_t name_byte(bool wildcard, uint8_t type) { return wildcard ? static_cast<uint8_t>(omf::kControlPattern + type) : 0; }

// The bytes of an entry before its names: kind byte, location, name count.
size_t placement_head_size(const Placement& p) {
  // These sums must match what write_placements puts before the names, since it asks for that much
  // room first. A kNumber entry takes 1 + 4 + 2 = 7 bytes.
  switch (p.at) {
    case Placement::At::kOffset: return 1 + 2 + 2;
    case Placement::At::kNumber: return 1 + 4 + 2;
    case Placement::At::kSymbol: return 1 + 1 + std::min<size_t>(p.symbol.size(), 255) + 2;
    case Placement::At::kNone: break;
  }
  return 1 + 2;
}

void write_names(SplitRecord& rec, const std::vector<PlacedSection>& sections) {
  for (const PlacedSection& s : sections) {
    // One type byte and one length byte, then at most 255 characters.
    rec.room(2 + std::min<size_t>(s.name.size(), 255));
    rec.buffer().put1(name_byte(s.wildcard, s.type));
    rec.buffer().put_counted(s.name);
  }
}

void write_placements(OutputFile& out, const std::vector<Placement>& list) {
  SplitRecord rec(out, omf::kLinkerControl, kControlLimit);
  omf::PartBuffer& b = rec.buffer();
  b.put1(kSaved);
  b.put1(omf::kControlPlacements);
  // The count covers the whole list and is written once, ahead of the entries, even if they spread
  // over several parts.
  b.put2(static_cast<uint32_t>(list.size()));
  for (const Placement& p : list) {
    rec.room(placement_head_size(p));
    b.put1(static_cast<uint8_t>(p.at));
    switch (p.at) {
      case Placement::At::kOffset: b.put2(p.low); break;
      case Placement::At::kNumber:
        // The high half goes before the low half; an entry of kind kOffset has the low half alone.
        b.put2(p.high);
        b.put2(p.low);
        break;
      case Placement::At::kSymbol: b.put_counted(p.symbol); break;
      case Placement::At::kNone: break;
    }
    b.put2(static_cast<uint32_t>(p.sections.size()));
    write_names(rec, p.sections);
  }
  rec.finish();
}

void write_groups(OutputFile& out, const std::vector<Group>& list) {
  SplitRecord rec(out, omf::kLinkerControl, kControlLimit);
  omf::PartBuffer& b = rec.buffer();
  b.put1(kSaved);
  b.put1(omf::kControlGroups);
  b.put2(static_cast<uint32_t>(list.size()));
  for (const Group& g : list) {
    // Three bytes beside the name: its length byte and the two-byte member count.
    rec.room(3 + std::min<size_t>(g.name.size(), 255));
    b.put_counted(g.name);
    b.put2(static_cast<uint32_t>(g.members.size()));
    for (const GroupMember& m : g.members) {
      rec.room(2 + std::min<size_t>(m.section.size(), 255));
      b.put1(name_byte(m.wildcard, m.type));
      b.put_counted(m.section);
    }
  }
  rec.finish();
}

void write_areas(OutputFile& out, omf::ControlList kind, const std::vector<Area>& list) {
  SplitRecord rec(out, omf::kLinkerControl, kControlLimit);
  omf::PartBuffer& b = rec.buffer();
  b.put1(kSaved);
  b.put1(kind);
  b.put2(static_cast<uint32_t>(list.size()));
  for (const Area& a : list) {
    // Ten bytes beside the name: the form byte, four two-byte halves of the start and end
    // addresses, and the name's length byte.
    rec.room(10 + std::min<size_t>(a.name.size(), 255));
    b.put1(kAreaForm);
    b.put2(bank_of(a.start));
    b.put2(offset_of(a.start));
    b.put2(bank_of(a.end));
    b.put2(offset_of(a.end));
    b.put_counted(a.name);
  }
  rec.finish();
}

}  // namespace

namespace {

// A saved name as the lists hold it: copied into the run, a wildcard's
// type filter taken from its byte.
template <typename Named>
void take_name(LinkContext& run, const omf::ControlName& c, Named& named, std::string_view& name) {
  // The copy in the run's pool outlives the decoded record, which is a local of
  // read_linker_control.
  name = run.pool.copy(c.name);
  // A byte of pattern base + 3 gives a wildcard of type 3; one below the base gives a plain name
  // that matches by kTypeAny.
  named.wildcard = c.name_byte >= omf::kControlPattern;
  named.type = named.wildcard ? static_cast<uint8_t>(c.name_byte - omf::kControlPattern) : static_cast<uint8_t>(kTypeAny);
}

}  // namespace

bool read_linker_control(LinkContext& run, std::span<const uint8_t> body) {
  omf::LinkerControl saved;
  // Decoding comes before any change to the lists, so a malformed record leaves them as they were.
  if (!omf::decode_linker_control(body, saved)) return false;
  OptionLists& l = run.lists;
  for (const omf::ControlPlacement& entry : saved.placements) {
    Placement p;
    p.at = static_cast<Placement::At>(entry.at);
    p.high = entry.high;
    p.low = entry.low;
    if (!entry.symbol.empty()) p.symbol = run.pool.copy(entry.symbol);
    for (const omf::ControlName& c : entry.names) {
      PlacedSection& named = p.sections.emplace_back();
      take_name(run, c, named, named.name);
      // Once set, the flag stays set through later entries and records. write_linker_control
      // chooses the list to write by it.
      l.placements_use_wildcards |= named.wildcard;
    }
    l.placements.push_back(std::move(p));
  }
  for (const omf::ControlGroup& entry : saved.groups) {
    Group g;
    g.name = run.pool.copy(entry.name);
    for (const omf::ControlName& c : entry.members) {
      GroupMember& member = g.members.emplace_back();
      take_name(run, c, member, member.section);
      l.groups_use_wildcards |= member.wildcard;
    }
    l.groups.push_back(std::move(g));
  }
  // Any list kind other than the RAM one selects the ROM list, which does no harm for placements
  // or groups as long as saved.areas is empty.
  std::vector<Area>& areas = saved.list == omf::kControlRamAreas ? l.ram : l.rom;
  for (const omf::ControlArea& entry : saved.areas) {
    Area a;
    a.form = entry.form;
    a.start = entry.start;
    a.end = entry.end;
    if (!entry.name.empty()) a.name = run.pool.copy(entry.name);
    areas.push_back(a);
  }
  return true;
}

bool read_global_section(omf::OmfReader& decoder, std::span<const uint8_t> body, std::vector<GlobalSection>& sections) {
  omf::OmfRecordPtr decoded;
  // On failure nothing is appended to sections.
  if (!decode_ok(omf::omf_decode_record(decoder, omf::kGlobalSections, body, decoded))) return false;
  const auto& d = *static_cast<const omf::OmfGlobalSection*>(decoded.get());
  GlobalSection g;
  g.placement = d.placement;
  // Just the low 8 bits of the bank count: bank 0x12 with offset 0x3456 gives 0x123456.
  g.b_address = (d.bank & 0xFF) << 16 | d.offset;
  g.full_bank = d.full_bank != 0;
  // A full bank of 65536 bytes does not fit the 16-bit size field, so the flag stands for it and
  // the stored size is ignored.
  g.size = g.full_bank ? kFullBank : d.size;
  g.alignment = static_cast<uint16_t>(d.alignment);
  g.class_byte = d.class_byte;
  g.access = d.access;
  g.links.reserve(d.links.size());
  for (auto [module, piece] : d.links) g.links.emplace_back(static_cast<uint16_t>(module), static_cast<uint16_t>(piece));
  sections.push_back(std::move(g));
  return true;
}

void enter_global_sections(LayoutState& layout, ModuleSet& set, const std::vector<GlobalSection>& sections) {
  for (const GlobalSection& g : sections) {
    Section& s = new_section(layout);
    // Placement 1 makes the section relocatable and leaves its address A open; any other value
    // makes it absolute with A fixed.
    s.placement = g.placement == 1 ? 1 : 0;
    s.keeps_relocatability = g.placement == 1;
    s.a_fixed = !s.keeps_relocatability;
    s.b.address = g.b_address;
    s.full_bank = g.full_bank;
    s.size = g.size;
    s.alignment = g.alignment;
    // The high half of the byte is the type and the low half the combine kind, so 0x21 gives type
    // 2, combine 1.
    s.type = g.class_byte >> 4;
    s.combine = g.class_byte & 0x0F;
    // Four two-bit fields from the top down: 0xE4 gives r 3, w 2, x 1, i 0.
    s.r = g.access >> 6 & 3;
    s.w = g.access >> 4 & 3;
    s.x = g.access >> 2 & 3;
    s.i = g.access & 3;
    for (auto [module_index, piece_index] : g.links) {
      // Links with an index beyond the set's modules or the module's pieces are skipped, and the
      // section keeps its other links.
      if (module_index >= set.modules.size()) continue;
      Module& module = *set.modules[module_index];
      if (piece_index >= module.pieces.size()) continue;
      SectionPiece& p = *module.pieces[piece_index];
      // The record holds neither address A nor a name, so the first usable link's piece supplies
      // both.
      if (s.links.empty()) {
        s.a = p.a;
        if (s.name.empty()) s.name = p.name;
      }
      p.keeps_relocatability = s.keeps_relocatability;
      // Piece and section must agree on whether A is fixed, so the section's state overwrites the
      // piece's.
      p.a_fixed = s.a_fixed;
      p.section = &s;
      // The link stores the module's number in the whole link, not its index in this set.
      s.links.push_back({&p, module.number, p.index});
    }
    // This has to follow the loop, because the name may come from the first linked piece.
    name_section(layout, s);
  }
}

void write_linker_control(const LinkContext& run, OutputFile& out) {
  const OptionLists& l = run.lists;
  // When wildcards were used, the list as given is written in place of the working one.
  const auto& placements = l.placements_use_wildcards ? l.placements_as_given : l.placements;
  const auto& groups = l.groups_use_wildcards ? l.groups_as_given : l.groups;
  if (!placements.empty()) write_placements(out, placements);
  if (!groups.empty()) write_groups(out, groups);
  if (!l.ram.empty()) write_areas(out, omf::kControlRamAreas, l.ram);
  if (!l.rom.empty()) write_areas(out, omf::kControlRomAreas, l.rom);
}

void write_global_sections(const LayoutState& layout, OutputFile& out) {
  omf::PartBuffer b;
  for (const Section& s : layout.sections) {
    // Member copies held by a group are left out; their originals have records of their own.
    if (s.copy_of) continue;
    b.start(omf::kGlobalSections);
    b.put1(s.keeps_relocatability ? 1 : 0);
    b.put2(bank_of(s.b.address));
    b.put2(offset_of(s.b.address));
    b.put1(s.full_bank ? 1 : 0);
    // A size of 0x10000 is written as 0 here, and the flag before it lets read_global_section
    // restore it.
    b.put2(s.size & 0xFFFF);
    b.put2(s.alignment);
    b.put1(static_cast<uint32_t>(s.type << 4 | s.combine));
    b.put1(static_cast<uint32_t>(s.r << 6 | s.w << 4 | s.x << 2 | s.i));
    b.put2(static_cast<uint32_t>(s.links.size()));
    for (const SectionLink& link : s.links) {
      // The test runs before each four-byte link, so a link is never split between parts. At size
      // 251 the link still goes in and makes 255; at 252 the part is emitted first.
      if (b.size() + 1 > kGlobalPartLength) out.emit(b, true);
      b.put2(link.module_number);
      b.put2(link.piece_index);
    }
    // The last part goes out with false, even for a section without links, where those before it
    // went with true.
    out.emit(b, false);
  }
}

}  // namespace lnk
