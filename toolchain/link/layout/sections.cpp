/*
 * Turns the pieces of the input modules into the section table and resolves the names given in
 * options against it. Patterns are expanded first, from the names of the pieces, so no section
 * need exist yet; merging then fills layout.sections, and groups are built last because they look
 * their members up there. Sections of one name form a chain: sections_by_name holds its first and
 * last, and next_named leads from one to the next in order of entry. Pieces, chains and groups all
 * keep pointers to sections, so the table must not move its records.
 */
#include "toolchain/link/layout/sections.h"

#include <unordered_set>

#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

namespace {

std::string_view without_copy_mark(std::string_view name) {
  return !name.empty() && name[0] == '@' ? name.substr(1) : name;
}

// These two overloads let expand_lists read the name of a placement entry and of a group member in
// the same way.
std::string_view entry_name(const PlacedSection& s) { return s.name; }
std::string_view entry_name(const GroupMember& m) { return m.section; }

// The candidate names of the patterns: each distinct (name, type) of a
// combined piece, in the order of files, modules and pieces.
struct Candidate {
  std::string_view name;
  uint8_t type;
};

std::vector<Candidate> pattern_candidates(const LinkContext& run, const InputState& input) {
  std::vector<Candidate> out;
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    if (!set || run.inputs[i].unusable) continue;
    for (const Module* module : set->modules)
      for (const SectionPiece* p : module->pieces) {
        if (p->combine == kCombineNotCombined) continue;
        std::string key(p->name);
        // The type is always the last byte of the key, so two different (name, type) pairs cannot
        // give the same key. A name that occurs with two types yields two candidates, which lets a
        // type filter find either.
        key += static_cast<char>(p->type);
        if (seen.insert(std::move(key)).second) out.push_back({p->name, p->type});
      }
  }
  return out;
}

// The names one pattern gives, in candidate order, each once and none
// that a list already holds.
std::vector<std::string_view> expand_one(LinkContext& run, std::string_view pattern, uint8_t filter,
                                         const std::vector<Candidate>& candidates,
                                         std::unordered_set<std::string_view>& taken) {
  const bool copy = !pattern.empty() && pattern[0] == '@';
  const std::string_view bare = without_copy_mark(pattern);
  std::vector<std::string_view> out;
  std::unordered_set<std::string_view> produced;
  for (const Candidate& c : candidates) {
    if (filter != kTypeAny && filter != c.type) continue;
    if (!pattern_matches(bare, c.name)) continue;
    std::string marked(1, '@');
    marked.append(c.name);
    // The marked name is built in a local string that dies with this iteration, while the result
    // and taken keep views of it, hence the copy in the pool. A plain name can stay a view of the
    // candidate's.
    const std::string_view name = copy ? run.pool.copy(marked) : c.name;
    // A name met before is dropped, whether it was written out in some list or given by an earlier
    // pattern. The marked and the plain form are different names here, so one does not block the
    // other.
    if (!produced.insert(name).second || taken.count(name)) continue;
    taken.insert(name);
    out.push_back(name);
  }
  return out;
}

// Each pattern entry of the lists replaced in place by the names it
// gives; `entries` gives an item's entry list, `entry` makes a plain one.
template <typename Item, typename Entries, typename MakeEntry>
void expand_lists(LinkContext& run, std::vector<Item>& items, Entries entries, MakeEntry entry,
                  const std::vector<Candidate>& candidates) {
  // Names written out are collected from all items before any pattern is expanded, so they win
  // even when they come later. With candidates PA and PB, the entries "P*" and then "PA" become PB
  // and PA: the pattern does not take PA.
  std::unordered_set<std::string_view> taken;
  for (Item& item : items)
    for (const auto& e : entries(item))
      if (!e.wildcard) taken.insert(entry_name(e));
  for (Item& item : items) {
    auto& list = entries(item);
    // The result is built apart because the loop still iterates over list; adding to list itself
    // would invalidate its iterators. A pattern that gives no names simply disappears.
    std::remove_reference_t<decltype(list)> expanded;
    for (const auto& e : list) {
      if (!e.wildcard) {
        expanded.push_back(e);
        continue;
      }
      for (std::string_view name : expand_one(run, entry_name(e), e.type, candidates, taken))
        expanded.push_back(entry(name));
    }
    list = std::move(expanded);
  }
}

void expand_placements(LinkContext& run, const std::vector<Candidate>& candidates) {
  OptionLists& l = run.lists;
  // The copy must be taken before expand_lists, which overwrites the entries in place.
  l.placements_as_given = l.placements;
  expand_lists(
      run, l.placements, [](Placement& p) -> std::vector<PlacedSection>& { return p.sections; },
      [](std::string_view name) { return PlacedSection{name, false, kTypeAny, std::nullopt}; }, candidates);
}

void expand_groups(LinkContext& run, const std::vector<Candidate>& candidates) {
  OptionLists& l = run.lists;
  l.groups_as_given = l.groups;
  expand_lists(
      run, l.groups, [](Group& g) -> std::vector<GroupMember>& { return g.members; },
      [](std::string_view name) { return GroupMember{name, false, kTypeAny}; }, candidates);
}

// Assigns only the SectionShape part that sections and pieces share, so the section's links and
// its place in the name chain stay untouched.
void copy_shape(SectionShape& to, const SectionShape& from) { to = from; }

// How section s takes piece p of the same name: 0, 2 and 3 join it, -2
// makes a new section, -3 goes on looking.
int compare(const Section& s, const SectionPiece& p) {
  // A relocatable piece can pass over an absolute section and join a later one of the chain. For
  // an absolute piece the answer depends on the piece alone, so it is the same for every section
  // of the name.
  if (p.relocatable()) {
    if (s.relocatable()) return 0;
    return s.keeps_relocatability ? 3 : -3;
  }
  return p.keeps_relocatability ? 2 : -2;
}

bool same_attributes(const Section& s, const SectionPiece& p) {
  return s.type == p.type && s.combine == p.combine && s.r == p.r && s.w == p.w && s.x == p.x && s.i == p.i;
}

void add_link(Section& s, SectionPiece& p) {
  p.section = &s;
  s.links.push_back({&p, p.module->number, p.index});
}

// hash is the name's name_hash.
void start_section(LinkContext& run, LayoutState& layout, SectionPiece& p, uint64_t hash) {
  Section& s = new_section(layout);
  // The shape brings the name with it, so it has to be copied before enter_section reads the name.
  // The hash passed in must belong to that same name.
  copy_shape(s, p);
  if (run.output_kind() == OutputKind::kIncremental && p.relocatable()) s.keeps_relocatability = true;
  add_link(s, p);
  enter_section(layout, s, hash);
}

void merge_piece(LinkContext& run, LayoutState& layout, SectionPiece& p, uint64_t hash) {
  auto found = layout.sections_by_name.find(p.name, hash);
  // Such a piece never joins an existing section. It gets one of its own, which still goes into
  // the name's chain.
  if (p.combine == kCombineNotCombined) {
    if (found != layout.sections_by_name.end()) message(run, Msg::kSectionConflict, p.name);
    start_section(run, layout, p, hash);
    return;
  }
  if (found != layout.sections_by_name.end()) {
    for (Section* s = found->second.first; s; s = s->next_named) {
      const int verdict = compare(*s, p);
      if (verdict >= 0) {
        // Differing attributes are reported, but the piece joins all the same and the section
        // keeps the attributes it had.
        if (!same_attributes(*s, p)) message(run, Msg::kSectionConflict, p.name);
        add_link(*s, p);
        return;
      }
      message(run, Msg::kSectionConflict, p.name);
      // Further sections of the chain would give -2 again and only repeat the message. After -3
      // the search goes on, with one message for each section passed over.
      if (verdict == -2) break;
    }
  }
  start_section(run, layout, p, hash);
}

// A module's pieces, their names hashed ahead and their slots prefetched,
// each name hashed once for its look-up and its entry: the look-ups of a
// big section table miss the cache (about a tenth less wall time at
// 200 000 and at 800 000 sections).
void merge_pieces(LinkContext& run, LayoutState& layout, const std::vector<SectionPiece*>& pieces) {
  auto& table = layout.sections_by_name;
  visit_prefetched(
      pieces, [](const SectionPiece* p) { return p->name; }, [&](uint64_t h) { table.prefetch(h); },
      [&](SectionPiece* p, uint64_t h) {
        merge_piece(run, layout, *p, h);
        return true;
      });
}

}  // namespace

Section& new_section(LayoutState& layout) {
  Section& s = layout.sections.emplace_back();
  s.table_index = static_cast<uint32_t>(layout.sections.size() - 1);
  return s;
}

void name_section(LayoutState& layout, Section& section) { enter_section(layout, section, name_hash(section.name)); }

void enter_section(LayoutState& layout, Section& section, uint64_t hash) {
  // A new name starts a chain whose first and last are the same section; a known name gets the
  // section at its tail, so the first one stays the result of find_section. Enter a section only
  // once: entering the tail again would link it to itself, and walks along next_named would not
  // end.
  auto [entry, entered] = layout.sections_by_name.try_emplace(section.name, hash, {&section, &section});
  if (!entered) {
    entry->second.last->next_named = &section;
    entry->second.last = &section;
  }
}

Section* find_section(const LayoutState& layout, std::string_view name) {
  auto found = layout.sections_by_name.find(name);
  return found == layout.sections_by_name.end() ? nullptr : found->second.first;
}

SectionGroup* find_group(const LayoutState& layout, std::string_view name) {
  auto found = layout.group_by_name.find(name);
  return found == layout.group_by_name.end() ? nullptr : found->second;
}

const Area* find_area(const LinkContext& run, std::string_view name, LocationKind* kind) {
  for (const Area& a : run.lists.rom)
    if (a.name == name) {
      // The kind is written only on a match, so a caller must not read it after a null result.
      if (kind) *kind = LocationKind::kRom;
      return &a;
    }
  for (const Area& a : run.lists.ram)
    if (a.name == name) {
      if (kind) *kind = LocationKind::kRam;
      return &a;
    }
  return nullptr;
}

bool pattern_matches(std::string_view pattern, std::string_view name) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  const std::string_view prefix = pattern.substr(0, star);
  const std::string_view suffix = pattern.substr(star + 1);
  // The length test keeps prefix and suffix from sharing characters: "AB*BA" does not match "ABA",
  // whose 3 characters are fewer than the 4 needed. The star may stand for nothing, so "P*"
  // matches "P".
  return name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

void expand_section_patterns(LinkContext& run, const InputState& input) {
  if (!run.lists.placements_use_wildcards && !run.lists.groups_use_wildcards) return;
  // Both expansions use the same candidates, but each has its own set of taken names, so a section
  // may be named by a placement and by a group.
  const std::vector<Candidate> candidates = pattern_candidates(run, input);
  if (run.lists.placements_use_wildcards) expand_placements(run, candidates);
  if (run.lists.groups_use_wildcards) expand_groups(run, candidates);
}

void merge_sections(LinkContext& run, const InputState& input, LayoutState& layout) {
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    // The order of inputs, modules and pieces decides the order of the table and of each name
    // chain, so changing these loops changes which section a look-up by name finds first.
    if (!set || run.inputs[i].unusable || set->incremental()) continue;
    for (Module* module : set->modules) merge_pieces(run, layout, module->pieces);
  }
  // The register banks come last, so their pieces meet the sections already made from the inputs.
  if (const Module* banks = layout.register_banks) merge_pieces(run, layout, banks->pieces);
}

void build_groups(LinkContext& run, LayoutState& m) {
  for (size_t g = 0; g < run.lists.groups.size(); ++g) {
    const Group& option = run.lists.groups[g];
    SectionGroup& group = m.groups.emplace_back();
    group.name = option.name;
    group.option_index = g;
    // The map and the member sections keep the address of this group, so later additions to
    // m.groups must leave it in place.
    m.group_by_name.emplace(group.name, &group);
    for (const GroupMember& member : option.members) {
      if (member.wildcard) continue;
      Section* section = nullptr;
      if (auto found = m.sections_by_name.find(member.section); found != m.sections_by_name.end())
        for (Section* s = found->second.first; s; s = s->next_named)
          if (s->movable()) {
            // The first movable section of the name is taken; those of the same name that cannot
            // move are passed over.
            section = s;
            break;
          }
      if (!section) {
        message(run, Msg::kGroupMemberMissing, member.section);
        continue;
      }
      // Both fields are set before the section is copied into the group, so that the copy carries
      // them too. The copy is a record of its own: later changes to the original do not reach it,
      // and copy_of is the way back.
      section->group_member = true;
      section->group = &group;
      for (SectionLink& link : section->links) link.piece->group_member = true;
      Section& copy = group.members.emplace_back(*section);
      copy.copy_of = section;
      group.members_found = true;
      if (section->full_bank) {
        group.full_bank = true;
      } else {
        // Alignment 0 counts as 1, which also avoids a division by zero. The size so far is
        // rounded up before the member is added: size 0x13 with alignment 0x10 becomes 0x20, and a
        // member of 8 bytes makes it 0x28. A full-bank member only sets the flag and adds nothing.
        const uint32_t align = section->alignment ? section->alignment : 1;
        group.size = align * ((group.size + align - 1) / align) + section->size;
      }
    }
  }
}

}  // namespace lnk
