// The section table and the location counters that every walk of the
// statement records advances, with their bounds: a direct section stays in
// its 256-byte page, any other section in its 64 KB bank, and no address
// reaches 2^24.
#include "toolchain/asm/fe/sections.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {
constexpr uint64_t kAddressEnd = 0x1000000;

SectionTable& table(FeRun& run) { return run.fe.sections; }

bool before_osy(const FeRun& run) { return run.phase < Phase::OSY; }

// Whether the walk finds the sizes: the walks before OSY, and under
// branch sizing the pass after the decisions as well, since before it
// every undecided pseudo-branch held its long form.
bool sizing(const FeRun& run) { return before_osy(run) || run.fe.optimising_pass; }

// Whether an overflow found now is real: under branch sizing the walks
// before the decisions only estimate.
bool sizes_final(const FeRun& run) { return !(run.fe.branch_sizing && before_osy(run)); }

bool is_direct(const SectionRecord& s) { return s.type >= kSecDirect && s.type <= kSecDirectCommon; }

// Reported once per section: the mark stays through every later walk.
void overflow(FeRun& run, SectionRecord& s, bool report) {
  const bool first = s.state != kSecOverflowReported;
  s.state = kSecOverflowReported;
  if (report && first) report_at_statement(run, Msg::kSectionOverflow, msg::kError);
}

// The highest location and the size follow the location while the
// sizes are still being found. `location` is the one before it is taken
// modulo 2^24, so a section that ends at the top of the address space
// still counts as full.
void follow_location(SectionRecord& s, uint64_t location) {
  if (location <= s.highest) return;
  s.highest = static_cast<uint32_t>(location);
  if (!s.relocatable && location < s.base) return;
  const uint64_t size = s.relocatable ? location : location - s.base;
  if (size > 0xFFFF) {
    s.size = s.limit + 1;
    s.full = 1;
  } else {
    s.size = static_cast<uint32_t>(size);
  }
}

// A relocatable section counts from 0; its base is its alignment.
uint64_t counting_start(const SectionRecord& s) { return s.relocatable ? 0 : s.base; }

// The highest location the section may reach.
uint64_t location_bound(const SectionRecord& s) {
  const uint64_t start = counting_start(s);
  return is_direct(s) ? (start & ~uint64_t{0xFF}) + 256 : (start & ~uint64_t{0xFFFF}) + s.limit + 1;
}

// The front end's phases leave the bounds to the walks when branch
// sizing follows.
bool unbounded(const FeRun& run) {
  return (run.phase == Phase::FE || run.phase == Phase::FECPU) && run.fe.branch_sizing;
}

SectionRecord* skip_dummies(SectionRecord* s) {
  while (s && s->type == kSecDummy) s = s->next;
  return s;
}

}  // namespace

int make_section(FeRun& run, const Token& token, SectionRecord** out) {
  if (const SymbolEntry* known = look_up(run, token.text)) {
    if (known->kind != kSymUndefined || (known->flags & kSymFlagGlobal)) return -1;
  }
  SectionTable& t = table(run);
  SectionRecord& s = guarded(run, "SECmk_table", [&]() -> SectionRecord& { return t.records.emplace_back(); });
  if (t.last) t.last->next = &s;
  else t.first = &s;
  t.last = &s;
  ++t.count;
  t.current = &s;
  define_section_name(run, token, &s, &s.name);
  if (out) *out = &s;
  return 0;
}

int open_section(FeRun& run, const Token& token, uint32_t type, SectionRecord** out) {
  if (SymbolEntry* known = look_up(run, token.text); known && known->kind == kSymSection) {
    table(run).current = known->section;
    if (out) *out = known->section;
    return 1;
  }
  SectionRecord* s = nullptr;
  if (make_section(run, token, &s) != 0) return -1;
  s->type = type;
  s->attributes_given = 0;
  s->number = table(run).next_number++;
  s->limit = 0xFFFF;
  if (out) *out = s;
  return 0;
}

void set_attributes(FeRun& run, SectionRecord& section, uint32_t type, bool relocatable) {
  const bool had_attributes = section.attributes_given;
  section.type = type;
  section.relocatable = relocatable ? 1 : 0;
  section.attributes_given = 1;
  if (type != kSecDummy) return;
  if (section.name) section.name->flags |= kSymFlagDummy;
  // A dummy section is never written, so it keeps no number.
  uint16_t& next = table(run).next_number;
  if (!had_attributes && next > 0 && section.number == next - 1) --next;
}

void default_section(FeRun& run) {
  report_at_statement(run, Msg::kNoSection, msg::kError);
  Token name;
  name.kind = kTokName;
  const std::optional<std::string>& given = run.opt(kOpt_mdefsec).str;
  name.set_text(given && !given->empty() ? std::string_view(*given) : std::string_view("CODE"));
  name.line = statement_line(run);
  name.position = statement_position(run);
  SectionRecord* s = nullptr;
  const int opened = open_section(run, name, kSecCode, &s);
  if (opened < 0) return;
  if (opened == 0) {
    set_attributes(run, *s, kSecCode, true);
    s->started = 1;
    s->base = static_cast<uint32_t>(run.value(kOpt_mdefalign));
  }
  make_section_selection(run, *s);
  new_statement(run);
}

void need_section(FeRun& run) {
  if (!table(run).current) default_section(run);
}

SectionRecord* first_section(FeRun& run) {
  SectionTable& t = table(run);
  t.iter = skip_dummies(t.first);
  t.current = t.iter;
  return t.iter;
}

SectionRecord* next_section(FeRun& run) {
  SectionTable& t = table(run);
  t.iter = t.iter ? skip_dummies(t.iter->next) : nullptr;
  t.current = t.iter;
  return t.iter;
}

void set_start(FeRun&, uint32_t value, SectionRecord& section) {
  section.base = value;
  section.started = 1;
}

int set_location(FeRun& run, uint32_t value) {
  SectionRecord* current = table(run).current;
  if (!current) return 0;
  SectionRecord& s = *current;
  const bool sizing = qasm::fe::sizing(run);
  if (s.relocatable) {
    if (run.phase == Phase::BE && value > 0xFFFF) {
      overflow(run, s, true);
      return -2;
    }
    if (sizing && value > s.location && value > s.highest) s.highest = s.size = value;
  } else {
    if (value < s.base) {
      report_at_statement(run, Msg::kOutOfRange, msg::kError);
      return -1;
    }
    if (sizing && value > s.location && value > s.highest) {
      s.highest = value;
      s.size = value - s.base;
    }
  }
  s.location = value;
  if (value >= kAddressEnd) {
    overflow(run, s, true);
    return -2;
  }
  return 0;
}

int advance(FeRun& run, uint32_t bytes) {
  SectionRecord* current = table(run).current;
  if (bytes == 0 || !current) return 0;
  SectionRecord& s = *current;
  const uint64_t location = uint64_t{s.location} + bytes;
  s.location = static_cast<uint32_t>(location);
  if (unbounded(run)) return 0;

  const uint64_t bound = location_bound(s);
  if (location > kAddressEnd || location > bound) {
    // An estimate runs on past the bound, so that the decisions see the
    // distances as they are.
    if (!sizes_final(run)) return 0;
    s.location = 0;
    // The first sizing walk with final sizes reports it: the back end's
    // first pass (the front end's phases leave the data sizes to it), or
    // under branch sizing the pass after the decisions.
    overflow(run, s, sizing(run));
    return -1;
  }
  s.location = static_cast<uint32_t>(location % kAddressEnd);
  if (sizing(run)) follow_location(s, location);
  // A section filled up to its 64 KB boundary is full, not overflowed:
  // the bound check above reports what lies beyond it.
  if ((s.location & 0xFFFF) == 0 && s.state == kSecNormal) s.state = kSecWrapped;
  return 0;
}

PlainStretch plain_stretch(const FeRun& run) {
  const SectionRecord* s = run.fe.sections.current;
  if (!s) return {};
  // Past the start and below the bound, 2^24 and the next 64 KB boundary,
  // `advance` keeps the location as it is, the section not full (the size
  // stays under 64 KB) and its state as it was.
  const uint64_t start = counting_start(*s);
  const uint64_t end = std::min({location_bound(*s), kAddressEnd, (start & ~uint64_t{0xFFFF}) + 0x10000});
  if (end <= start + 1) return {};
  return {s, start + 1, end - start - 1, static_cast<uint32_t>(start), !unbounded(run) && sizing(run)};
}

void advance_bits(FeRun& run, uint32_t bits) {
  SectionRecord* s = table(run).current;
  if (!s) return;
  const uint32_t total = bits + s->bit_offset;
  s->bit_offset = static_cast<uint8_t>(total % 8);
  advance(run, total / 8);
}

uint32_t current_offset(const FeRun& run) {
  const SectionRecord* s = run.fe.sections.current;
  if (!s) return 0;
  return s->relocatable ? s->location : s->location - s->base;
}

SectionRecord* find_section(FeRun& run, uint32_t address) {
  SectionRecord* found = nullptr;
  for (SectionRecord* s = table(run).first; s; s = s->next) {
    if (s->relocatable || s->type == kSecDummy) continue;
    if (address < s->base || address >= s->location) continue;
    if (s->type == kSecCode) return s;
    if (!found) found = s;
  }
  return found;
}

void reset_counters(FeRun& run) {
  const bool sizing = qasm::fe::sizing(run);
  const bool from_be = run.phase >= Phase::BE;
  for (SectionRecord* s = table(run).first; s; s = s->next) {
    s->location = 0;
    s->highest = 0;
    s->bit_offset = 0;
    s->started = 0;
    if (s->state == kSecWrapped) s->state = kSecNormal;
    if (sizing) {
      s->full = 0;
      s->size = 0;
    }
    if (from_be) s->instruction_count = 0;
  }
}

int add_group_member(FeRun& run, SymbolEntry& group, const Token& name) {
  GroupMember** tail = &group.members;
  for (; *tail; tail = &(*tail)->next)
    if ((*tail)->symbol && (*tail)->symbol->name == name.text) return -1;
  SymbolEntry* member = make_symbol(run, name.text).entry;
  GroupMember& m = guarded(run, "SECGRPmk_tbl()", [&]() -> GroupMember& {
    return run.fe.symbols.group_members.emplace_back();
  });
  m.symbol = member;
  *tail = &m;
  return 0;
}

int add_to_group(FeRun& run, SymbolEntry& group, const Token& name) {
  if (group.kind != kSymGroup) return -1;
  add_group_member(run, group, name);
  SymbolEntry& member = *refer(run, name.text).entry;
  if (member.more & kSymInGroup) report_at_statement(run, Msg::kAlreadyInGroup, msg::kError, message_text(name.text));
  member.more |= kSymInGroup;
  return 0;
}

}  // namespace qasm::fe
