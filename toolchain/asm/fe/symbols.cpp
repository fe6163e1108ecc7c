// The symbol table: one hash table for every name the assembler proper
// knows, the reference chains of the cross-reference list, and the
// end-of-front-end settling of globals, exports and imports.
#include "platform/ascii.h"
#include "toolchain/asm/fe/symbols.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/analyser.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/name_hash.h"

namespace qasm::fe {
namespace {

SymbolTable& table(FeRun& run) { return run.fe.symbols; }

bool is_defined(const SymbolEntry& e) { return e.kind != kSymUndefined; }

bool is_user_symbol(const SymbolEntry& e) { return e.kind != kSymSection && e.kind <= kSymLastUserKind; }

// The part every define and declare shares. A token that was never
// scanned (no line) takes the statement's own line and position.
void set_definition_data(FeRun& run, SymbolEntry& e, const Token& token) {
  if (debug_on(run)) e.flags |= kSymFlagDebug;
  e.file = static_cast<uint16_t>(run.files.current < 0 ? 0 : run.files.current);
  if (token.line != 0) {
    e.line = token.line;
    e.position = token.position;
  } else {
    e.line = statement_line(run);
    e.position = statement_position(run);
  }
  const SectionRecord* current = run.fe.sections.current;
  if (current && current->type == kSecDummy) e.flags |= kSymFlagDummy;
}

int give(SymbolEntry* entry, SymbolEntry** out, int result) {
  if (out) *out = entry;
  return result;
}

SectionRecord* group_section(const SymbolEntry& group, int depth) {
  SectionRecord* result = nullptr;
  for (const GroupMember* m = group.members; m; m = m->next) {
    const SymbolEntry* s = m->symbol;
    if (!s) continue;
    if (s->kind == kSymSection) result = s->section;
    else if (s->kind == kSymGroup) result = depth < 255 ? group_section(*s, depth + 1) : nullptr;
  }
  return result;
}

// A chain holds its names in the order they were made (they are only ever
// appended), so the table's order is the order of making, sorted stably by
// bucket. One pass over the entries as they lie in memory and a counting
// sort by bucket find it; a walk of the chains meets a large program's
// entries in an order no cache follows (a tenth of a second on 1.5 M lines).
template <typename Keep>
std::vector<SymbolEntry*> in_table_order(SymbolTable& t, Keep keep) {
  std::array<uint32_t, SymbolTable::kBuckets + 1> start{};
  std::vector<std::pair<SymbolEntry*, uint32_t>> kept;
  for (SymbolEntry& e : t.entries) {
    if (!keep(e)) continue;
    const uint32_t bucket = e.hash % SymbolTable::kBuckets;
    kept.emplace_back(&e, bucket);
    ++start[bucket + 1];
  }
  for (uint32_t b = 1; b <= SymbolTable::kBuckets; ++b) start[b] += start[b - 1];
  std::vector<SymbolEntry*> order(kept.size());
  for (const auto& [e, bucket] : kept) order[start[bucket]++] = e;
  return order;
}

}  // namespace

void symbols_init(FeRun& run) {
  SymbolTable& t = table(run);
  t = SymbolTable{};
  t.symundef = run.value(kOpt_msymundef) != 0;
  run.fe.sections = SectionTable{};
}

SymbolEntry* SymbolIndex::find(std::string_view name) const { return find(name, spread(name)); }

SymbolEntry* SymbolIndex::find(std::string_view name, uint32_t hash) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.entry) return nullptr;
    if (slot.hash == hash && slot.entry->name == name) return slot.entry;
  }
}

void SymbolIndex::place(uint32_t hash, SymbolEntry* entry) {
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i].entry) i = (i + 1) & mask;
  slots_[i] = {hash, entry};
}

void SymbolIndex::insert(std::string_view name, SymbolEntry* entry) {
  if ((count_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old(std::max<size_t>(slots_.size() * 2, 1024));
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.entry) place(slot.hash, slot.entry);
  }
  place(spread(name), entry);
  ++count_;
}

SymbolEntry* look_up(FeRun& run, std::string_view name) {
  SymbolTable& t = table(run);
  // Equal names have equal hashes, so the entry found last is compared by
  // its name alone, without hashing this one.
  if (t.cache && t.cache->name == name) return t.cache;
  SymbolEntry* found = t.index.find(name);
  if (found) t.cache = found;
  return found;
}

static void note_reserved_length(SymbolTable& t, std::string_view name) {
  t.longest_reserved = std::max(t.longest_reserved, name.size());
}

SymbolEntry* look_up_upper(FeRun& run, std::string_view name) {
  // The scanner asks this for every name it reads; a name of usual length
  // is upper-cased on the stack rather than into a new string.
  char buffer[64];
  if (name.size() > sizeof buffer) return look_up(run, plat::ascii_upper_copy(name));
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    buffer[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return look_up(run, std::string_view(buffer, name.size()));
}

MadeSymbol make_symbol(FeRun& run, std::string_view name) {
  SymbolTable& t = table(run);
  if (SymbolEntry* found = look_up(run, name)) {
    t.cache = found;
    return {found, true};
  }
  SymbolEntry& e = guarded(run, "SYMmk_sym", [&]() -> SymbolEntry& {
    SymbolEntry& made = t.entries.emplace_back();
    made.name.assign(name);
    // Numbered for the items now, where running out of memory is handled.
    [[maybe_unused]] const SymbolRef numbered(&made);
    return made;
  });
  e.hash = name_hash(name);
  const uint32_t bucket = e.hash % SymbolTable::kBuckets;
  if (t.tails[bucket]) t.tails[bucket]->next = &e;
  else t.heads[bucket] = &e;
  t.tails[bucket] = &e;
  guarded(run, "SYMmk_sym", [&] { t.index.insert(e.name, &e); });
  t.cache = &e;
  ++t.symbol_count;
  return {&e, false};
}

Referred refer(FeRun& run, std::string_view name) {
  MadeSymbol made = make_symbol(run, name);
  SymbolEntry& e = *made.entry;
  if (made.existed && e.kind > kSymLastUserKind) return {&e, static_cast<int>(e.kind)};
  note_reference(run, e);
  e.flags |= kSymFlagReferenced;
  return {&e, is_defined(e) ? -1 : 0};
}

static uint64_t length_bit(size_t length) { return word_length_bit(length); }

static constexpr size_t kShortWord = sizeof(uint64_t);

static size_t short_word_slot(uint64_t key, size_t length, size_t slots) {
  return static_cast<size_t>(((key ^ length) * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}

static void place_short_word(std::vector<SymbolTable::ShortWord>& slots, const SymbolTable::ShortWord& word) {
  size_t i = short_word_slot(word.key, word.length, slots.size());
  while (slots[i].entry) i = (i + 1) & (slots.size() - 1);
  slots[i] = word;
}

// Called once for each word the index takes, so the first entry of a
// spelling is the one found here as there.
static void note_short_word(SymbolTable& t, SymbolEntry& e) {
  const std::string& name = e.name;
  if (name.empty() || name.size() > kShortWord) return;
  uint64_t key = 0;
  for (size_t i = 0; i < name.size(); ++i) key |= uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  if ((t.short_word_count + 1) * 2 > t.short_words.size()) {
    std::vector<SymbolTable::ShortWord> grown(std::max<size_t>(t.short_words.size() * 2, 64));
    for (const SymbolTable::ShortWord& w : t.short_words)
      if (w.entry) place_short_word(grown, w);
    t.short_words.swap(grown);
  }
  place_short_word(t.short_words, {key, name.size(), &e});
  ++t.short_word_count;
}

static void note_word(FeRun& run, SymbolEntry& e) {
  SymbolTable& t = table(run);
  if (t.words.find(e.name)) return;
  guarded(run, "SYMmk_sym", [&] {
    t.words.insert(e.name, &e);
    note_short_word(t, e);
  });
  if (!e.name.empty()) t.word_lengths[static_cast<unsigned char>(e.name[0])] |= length_bit(e.name.size());
}

SymbolEntry* enter_reserved_word(FeRun& run, std::string_view name, uint32_t kind) {
  SymbolEntry* e = make_symbol(run, name).entry;
  e->kind = kind;
  note_reserved_length(table(run), name);
  note_word(run, *e);
  return e;
}

int enter_register(FeRun& run, std::string_view name, uint32_t index, uint8_t group) {
  SymbolEntry& e = *make_symbol(run, name).entry;
  if (is_defined(e)) return static_cast<int>(e.kind);
  e.kind = kSymRegister;
  e.value = index & 0xFFFF;
  e.group = group;
  note_reserved_length(table(run), name);
  note_word(run, e);
  return 0;
}

SymbolEntry* look_up_reserved(FeRun& run, std::string_view name) {
  if (name.size() > table(run).longest_reserved) return nullptr;
  return look_up_upper(run, name);
}

// Names of nine bytes or more, kept apart so that the short names' path
// needs no room on the stack.
[[gnu::noinline]] static SymbolEntry* look_up_long_word(const SymbolTable& t, std::string_view name) {
  char buffer[64];
  if (name.size() > sizeof buffer) return t.words.find(plat::ascii_upper_copy(name));
  // Upper-cased and hashed in one walk.
  uint32_t hash = SymbolIndex::kSpreadSeed;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    buffer[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    hash = SymbolIndex::spread_step(hash, static_cast<unsigned char>(buffer[i]));
  }
  return t.words.find(std::string_view(buffer, name.size()), hash);
}

// Only these two functions give an entry the kind of a register or an
// operator word, so the small index holds every such entry, and a name
// that is none of them is answered without the whole table.
SymbolEntry* look_up_word(FeRun& run, std::string_view name) {
  SymbolTable& t = table(run);
  if (name.empty()) return t.words.find(name);
  if (!may_be_word(t, name)) return nullptr;
  if (name.size() <= kShortWord) {
    // Every short word is in both tables, so this one answers alone.
    if (t.short_words.empty()) return nullptr;
    uint64_t key = 0;
    for (size_t i = 0; i < name.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      key |= uint64_t{c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c} << (8 * i);
    }
    const size_t mask = t.short_words.size() - 1;
    for (size_t i = short_word_slot(key, name.size(), t.short_words.size());; i = (i + 1) & mask) {
      const SymbolTable::ShortWord& w = t.short_words[i];
      if (!w.entry) return nullptr;
      if (w.key == key && w.length == name.size()) return w.entry;
    }
  }
  return look_up_long_word(t, name);
}

int define_label(FeRun& run, const Token& token, SymbolEntry** out) {
  need_section(run);
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (is_defined(e)) return give(&e, out, static_cast<int>(e.kind));
  SectionRecord* section = run.fe.sections.current;
  if (!section || section->type == kSecDummy) e.kind = kSymAbsolute;
  else e.kind = section->relocatable ? kSymRelLabel : kSymAbsLabel;
  if (section && section->type == kSecDummy) e.flags |= kSymFlagDummy;
  if (section && section->structure) e.more |= kSymInStructure;
  e.section = section;
  set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int define_constant(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (is_defined(e)) return give(&e, out, static_cast<int>(e.kind));
  e.kind = kSymAbsolute;
  e.group = 0;
  e.flags |= kSymFlagDirective;
  set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int define_register_list(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (is_defined(e)) return give(&e, out, static_cast<int>(e.kind));
  e.kind = kSymRegList;
  e.flags |= kSymFlagDirective;
  set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int define_section_name(FeRun& run, const Token& token, SectionRecord* section, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (is_defined(e)) return give(&e, out, static_cast<int>(e.kind));
  e.kind = kSymSection;
  e.flags |= kSymFlagDirective;
  e.section = section;
  set_definition_data(run, e, token);
  // The name is not a member of the dummy section that happens to be
  // current when it is made.
  e.flags &= static_cast<uint8_t>(~kSymFlagDummy);
  return give(&e, out, 0);
}

int define_section_group(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  // A group named again goes on with its list.
  if (e.kind == kSymGroup) return give(&e, out, 0);
  if (is_defined(e)) return give(&e, out, static_cast<int>(e.kind));
  e.kind = kSymGroup;
  e.flags |= kSymFlagDirective;
  set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int declare_export(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (e.flags & (kSymFlagImported | kSymFlagGlobal)) return give(&e, out, -1);
  if (e.kind > kSymRelLabel) return give(&e, out, static_cast<int>(e.kind));
  e.flags |= kSymFlagExported;
  note_reference(run, e);
  if (!is_defined(e)) set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int declare_global(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (e.flags & (kSymFlagImported | kSymFlagExported)) return give(&e, out, -1);
  if (e.kind > kSymRelLabel) return give(&e, out, static_cast<int>(e.kind));
  if (!is_defined(e)) e.section = run.fe.sections.current;
  e.flags |= kSymFlagGlobal;
  note_reference(run, e);
  if (!is_defined(e)) set_definition_data(run, e, token);
  return give(&e, out, 0);
}

int declare_import(FeRun& run, const Token& token, SymbolEntry** out) {
  SymbolEntry& e = *make_symbol(run, token.text).entry;
  if (e.flags & (kSymFlagExported | kSymFlagGlobal)) return give(&e, out, -1);
  if (e.kind != kSymUndefined && e.kind != kSymImported) return give(&e, out, static_cast<int>(e.kind));
  e.section = run.fe.sections.current;
  e.flags |= kSymFlagImported;
  note_reference(run, e);
  if (!is_defined(e)) set_definition_data(run, e, token);
  e.kind = kSymImported;
  return give(&e, out, 0);
}

void withdraw_export(FeRun& run, SymbolEntry& entry) {
  if (!(entry.flags & kSymFlagExported)) return;
  entry.flags &= static_cast<uint8_t>(~kSymFlagExported);
  uint32_t& count = table(run).export_count;
  if (count > 0) --count;
}

int make_section_relative(SymbolEntry& entry, uint32_t kind, SectionRecord* section, uint32_t value) {
  if (entry.kind != kSymAbsolute) return -1;
  entry.kind = kind;
  entry.section = section;
  entry.value = value;
  return 0;
}

uint32_t relative_value(const SymbolEntry& entry) {
  if (entry.kind == kSymAbsLabel && entry.section) return entry.value - entry.section->base;
  return entry.value;
}

std::vector<SymbolEntry*> symbols_in_table_order(FeRun& run, SymbolFilter keep) {
  return in_table_order(table(run), [keep](const SymbolEntry& e) { return is_user_symbol(e) && keep(e); });
}

SectionRecord* section_of(const SymbolEntry& entry) {
  switch (entry.kind) {
    case kSymAbsLabel:
    case kSymRelLabel:
    case kSymSection: return entry.section;
    case kSymGroup: return group_section(entry, 1);
    default: return nullptr;
  }
}

void number_externals(FeRun& run) {
  SymbolTable& t = table(run);
  t.external_count = 0;
  t.export_count = 0;
  // What an entry becomes depends on it alone; only the external numbers
  // follow the table's order, so they are given afterwards in that order.
  const auto numbered = [&t](SymbolEntry& e) {
    const bool referenced = e.flags & kSymFlagReferenced;
    if (e.flags & kSymFlagGlobal) {
      if (is_defined(e)) {
        e.flags |= kSymFlagExported;
        ++t.export_count;
        return false;
      }
      e.kind = kSymImported;
      if (!referenced) return false;
      e.flags |= kSymFlagImported;
      return true;
    }
    if (!is_defined(e) && referenced) {
      e.flags |= kSymFlagImported;
      // With msymundef on the symbol stays undefined for the back end to
      // report.
      if (!t.symundef) e.kind = kSymImported;
      return true;
    }
    if (e.flags & kSymFlagImported) {
      if (referenced) return true;
      e.flags &= static_cast<uint8_t>(~kSymFlagImported);
    } else if (e.flags & kSymFlagExported) {
      if (is_defined(e)) ++t.export_count;
      else e.flags &= static_cast<uint8_t>(~kSymFlagExported);
    }
    return false;
  };
  for (SymbolEntry* e : in_table_order(t, numbered)) e->value = t.external_count++;
}

void note_reference(FeRun& run, SymbolEntry& entry) {
  if (run.value(kOpt_lcros) == 0) return;
  if (!run.is_set(kOpt_l) && !run.is_set(kOpt_lf)) return;
  SymbolTable& t = table(run);
  const uint32_t position = statement_position(run);
  guarded(run, "SYMRget_refno", [&] {
    if (t.references.empty()) t.references.emplace_back();
    t.references.push_back({entry.last_reference, position});
  });
  entry.last_reference = ++t.reference_counter;
}

void phase_check(FeRun& run, const SymbolEntry& entry) {
  const SectionRecord* section = run.fe.sections.current;
  if (!section || section->location == entry.value) return;
  std::vector<char> text(entry.name.size() + 64);
  std::snprintf(text.data(), text.size(), "--phase error : addr=%08lX symbol<%s>=0x%08lX\n",
                static_cast<unsigned long>(section->location), entry.name.c_str(),
                static_cast<unsigned long>(entry.value));
  report_fatal(run, Msg::kInternalError, std::string(text.data()));
}

}  // namespace qasm::fe
