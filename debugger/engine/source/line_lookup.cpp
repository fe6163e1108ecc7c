/*
 * Translates between source lines and code addresses of the loaded debug information, and looks up
 * source files by name. Queries that start from a line resolve the file name through a name index
 * built on first use, then search the file's entries, which are ordered by line. Queries that
 * start from an address search the module's entry table, which is ordered by address. The index,
 * the current file and the cursor of file_code_ranges are shared state, which line_lookup_reset
 * drops.
 */
#include "debugger/engine/source/line_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <unordered_map>

#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/text/paths.h"

namespace {

inline constexpr uint32_t kRegIp = 16390;

struct FileIndexState {
  // The model the index was made from; another pointer here means the index must be rebuilt.
  const dbg_info* built_for = nullptr;
  // Each source's file name lower-cased, to the first (module, source) of
  // it in table order.
  std::unordered_map<std::string, std::pair<uint32_t, uint32_t>> by_name;
  // Owned copy of the current file's name, or null when none is set.
  char* current = nullptr;
  // Where the next file_code_ranges call goes on. There is only one, so two walks cannot be
  // interleaved.
  size_t cursor = 0;
};
FileIndexState g_files;

std::string lower(const char* s) {
  std::string t = s ? s : "";
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

void build_index() {
  const dbg_info* info = dbg_model();
  // Only the pointer is compared. A model that changes in place, or a new one at the same address,
  // is noticed only after line_lookup_reset.
  if (g_files.built_for == info) return;
  g_files.by_name.clear();
  g_files.built_for = info;
  if (!info) return;
  // emplace keeps the first entry of a name, so a file listed by several modules resolves to the
  // first of them in table order.
  for (const dbg_module& m : info->modules)
    for (size_t i = 0; i < m.sources.size(); ++i)
      g_files.by_name.emplace(lower(m.sources[i].file_name), std::make_pair(static_cast<uint32_t>(m.number), static_cast<uint32_t>(i)));
}

// Pairs compare by module first and by source second, so (1, 5) comes before (2, 0).
bool ordinal_less(const std::pair<uint32_t, uint32_t>& a, const std::pair<uint32_t, uint32_t>& b) { return a < b; }

// The first source in table order whose file name is the name, or the
// name and ".c" in either case.
bool find_file(const char* name, uint32_t* module, uint32_t* index) {
  if (!name || !*name || !dbg_model()) return false;
  build_index();
  const std::string key = lower(name);
  // Both spellings are looked up and the earlier source wins: with "main" at (2, 0) and "main.c"
  // at (1, 3), the name "main" finds "main.c".
  const auto a = g_files.by_name.find(key);
  const auto b = g_files.by_name.find(key + ".c");
  const std::pair<uint32_t, uint32_t>* best = nullptr;
  if (a != g_files.by_name.end()) best = &a->second;
  if (b != g_files.by_name.end() && (!best || ordinal_less(b->second, *best))) best = &b->second;
  if (!best) return false;
  *module = best->first;
  *index = best->second;
  return true;
}

// The exact file name, ignoring case.
dbg_source* exact_source(const char* name) {
  if (!name || !dbg_model()) return nullptr;
  build_index();
  const auto it = g_files.by_name.find(lower(name));
  if (it == g_files.by_name.end()) return nullptr;
  // The stored module number is used as a position here, so each module's number must equal its
  // place in the table.
  return &dbg_model()->modules[it->second.first].sources[it->second.second];
}

// A null name means the current file. The result is still null when none is set, so callers test
// it again.
const char* default_name(const char* name) {
  if (name) return name;
  return g_files.current;
}

// True in a function that has a display name and whose own name contains "__tm__". line_to_addr
// and addr_line_info give no answer for such code; addr_exact_line does not ask.
bool template_instance(uint32_t address) {
  const dbg_scope* f = func_of_addr(address);
  return f && f->function && f->function->display_name && f->function->name &&
         std::strstr(f->function->name, "__tm__");
}

// The file's entries ordered by line.
std::pair<dbg_line*, dbg_line*> file_slice(dbg_module* m, int file) {
  // A missing module, a bad index and a file without lines all give two null pointers, so callers
  // need to test only the first.
  if (!m || file < 0 || static_cast<size_t>(file) >= m->lines_of_source.size() || !m->lines_of_source[static_cast<size_t>(file)])
    return {nullptr, nullptr};
  dbg_line* first = m->lines_of_source[static_cast<size_t>(file)];
  return {first, first + m->lines_per_source[static_cast<size_t>(file)]};
}

dbg_line** address_end(dbg_module* m) { return m->lines_by_address.data() + m->line_count; }

// The last entry at or below the address (the last of equal addresses).
dbg_line** entry_at_or_below(dbg_module* m, uint32_t address) {
  dbg_line** first = m->lines_by_address.data();
  dbg_line** end = address_end(m);
  // The search finds the first entry above the address and steps back one. With entries at 100,
  // 104, 104 and 108, address 106 gives the second 104, and address 99 gives null.
  dbg_line** it = std::upper_bound(first, end, address, [](uint32_t a, const dbg_line* l) { return a < l->address; });
  return it == first ? nullptr : it - 1;
}

const dbg_section* section_of(const dbg_module* m, uint32_t address) {
  for (uint32_t i = 0; i < m->section_count; ++i) {
    const dbg_section& s = m->sections[i];
    // Both ends belong to the section, and sections without the sized attribute are passed over.
    if ((s.attributes & kSectionSized) && s.start <= address && address <= s.end) return &s;
  }
  return nullptr;
}

// The module of an address with its lines read.
dbg_module* lines_module(uint32_t address) {
  dbg_module* m = mod_of_addr(address);
  return mod_ready(m) && m->line_count ? m : nullptr;
}

}  // namespace

void line_lookup_reset() {
  g_files.by_name.clear();
  g_files.built_for = nullptr;
  g_files.cursor = 0;
  src_current_file_free();
}

dbg_module* mod_find_file(const char* name) {
  uint32_t module = 0, index = 0;
  name = default_name(name);
  // With neither a name nor a current file, the choice of module is left to mod_find.
  if (!name) return mod_find(nullptr);
  if (!find_file(name, &module, &index)) return nullptr;
  return dbg_module_at(module);
}

int mod_file_index(dbg_module* m, const char* name) {
  name = default_name(name);
  if (!m) return 0;
  if (!name) {
    // With no name to go by, the file is taken from the source line nearest to the address in
    // register kRegIp.
    uint32_t ip = 0;
    SourcePosition p{};
    if (reg_read(kRegIp, &ip) == 0 && addr_line_info(&p, ip & 0xFFFFFF, 1)) name = p.file;
    if (!name) return 0;
  }
  const std::string key = lower(name);
  for (size_t i = 0; i < m->sources.size(); ++i) {
    const std::string f = lower(m->sources[i].file_name);
    if (f == key || f == key + ".c") return static_cast<int>(i);
  }
  // Index 0 also stands for "not found", so a result of 0 does not prove that the file belongs to
  // the module.
  return 0;
}

// Writes both outputs only when it returns 1. Without any name, it pairs the module mod_find gives
// with that module's file from mod_file_index.
int mod_and_file(const char* name, dbg_module** module, int* index) {
  name = default_name(name);
  if (!name) {
    dbg_module* m = mod_find(nullptr);
    if (!m) return 0;
    *module = m;
    *index = mod_file_index(m, nullptr);
    return 1;
  }
  uint32_t mod = 0, i = 0;
  if (!find_file(name, &mod, &i)) return 0;
  *module = dbg_module_at(mod);
  *index = static_cast<int>(i);
  return 1;
}

const char* mod_source_name_at(int module, int index) {
  const dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  if (!m || index < 0 || static_cast<size_t>(index) >= m->sources.size()) return nullptr;
  return m->sources[static_cast<size_t>(index)].file_name;
}

void src_current_file_set(const char* name) {
  src_current_file_free();
  if (name) g_files.current = strdup(name);
}
// The list keeps ownership: the pointer is good only until the next set, free or reset.
const char* src_current_file() { return g_files.current; }
void src_current_file_free() {
  std::free(g_files.current);
  g_files.current = nullptr;
}

int line_to_addr_in_module(dbg_module* m, uint32_t line, deb_addr* out, int file) {
  if (!mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  if (!first) return 0;
  // Lands on the line's first entry, or on the next higher line when the line has no code, which
  // the test below turns into a failure.
  dbg_line* it = std::lower_bound(first, end, line, [](const dbg_line& l, uint32_t n) { return l.line < n; });
  if (it == end || it->line != line) return 0;
  *out = deb_addr{it->address & 0xFFFFFF, 0, 0};
  return 1;
}

int line_to_addr(const SourcePosition* position, deb_addr* out, int exact) {
  dbg_module* m = nullptr;
  int file = 0;
  if (!position || !mod_and_file(position->file, &m, &file) || !mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  if (!first) return 0;
  dbg_line* it = std::lower_bound(first, end, position->line, [](const dbg_line& l, uint32_t n) { return l.line < n; });
  const dbg_line* hit = nullptr;
  if (it != end && it->line == position->line) {
    hit = it;
  } else if (!exact && it != first) {
    // The closest lower line: the first entry of it.
    const uint32_t lower_line = (it - 1)->line;
    hit = std::lower_bound(first, it, lower_line, [](const dbg_line& l, uint32_t n) { return l.line < n; });
  }
  if (!hit || hit->source != file || template_instance(hit->address)) return 0;
  *out = deb_addr{hit->address & 0xFFFFFF, 0, 0};
  return 1;
}

int line_range_to_addr_range(const SourcePosition* first_line, uint32_t last, deb_addr_range* out) {
  dbg_module* m = nullptr;
  int file = 0;
  if (!first_line || !mod_and_file(first_line->file, &m, &file) || !mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  if (!first) return 0;
  dbg_line* a = std::lower_bound(first, end, first_line->line, [](const dbg_line& l, uint32_t n) { return l.line < n; });
  dbg_line* b = std::upper_bound(first, end, last, [](uint32_t n, const dbg_line& l) { return n < l.line; });
  if (a == end || b == first) return 0;
  --b;
  // Code need not follow line order, and a backward range is refused. A range between two coded
  // lines can end here too: 11 to 13 gives 14 as start and 10 as end.
  if (b->address < a->address) return 0;
  out->start = deb_addr{a->address & 0xFFFFFF, 0, 0};
  // This is where the last entry starts, not the last byte of its code.
  out->end = deb_addr{b->address & 0xFFFFFF, 0, 0};
  return 1;
}

int line_statement_info(const SourcePosition* position, const deb_addr* address, uint8_t* kind) {
  dbg_module* m = nullptr;
  int file = 0;
  if (!position || !address || !mod_and_file(position->file, &m, &file) || !mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  // A line can have several entries, and the one at the given address decides. The result is 0
  // both when no entry matches and when the match is not a statement; kind is written only on a
  // match.
  for (dbg_line* l = std::lower_bound(first, end, position->line, [](const dbg_line& e, uint32_t n) { return e.line < n; });
       l && l != end && l->line == position->line; ++l)
    if (l->address == address->address) {
      if (kind) *kind = l->line_kind;
      return l->is_statement ? 1 : 0;
    }
  return 0;
}

int line_addr_range(dbg_module* m, uint32_t line, deb_addr_range* out, int file) {
  deb_addr at{};
  if (!line_to_addr_in_module(m, line, &at, file)) return 0;
  const dbg_section* s = section_of(m, at.address);
  // Limits are one past the last address, as the range's end is exclusive here. Outside any
  // section the range is a single address.
  uint32_t limit = s ? s->end + 1 : at.address + 1;
  const dbg_scope* f = func_scope_find(m, at.address);
  if (f) limit = std::min(limit, f->end + 1);
  dbg_line** pos = entry_at_or_below(m, at.address);
  if (!pos) return 0;
  // An earlier entry of the function with a higher line of the file: the
  // line is not its file's first code there.
  if (f)
    for (dbg_line** e = pos; e >= m->lines_by_address.data() && (*e)->address >= f->start; --e)
      if ((*e)->source == file && (*e)->line > line) return 0;
  uint32_t end = limit;
  for (dbg_line** e = pos + 1; e < address_end(m); ++e)
    if ((*e)->source != file || (*e)->line > line) {
      // An entry beyond the limit does not stretch the range past the function or section.
      if ((*e)->address <= limit) end = (*e)->address;
      break;
    }
  out->start = at;
  out->end = deb_addr{end, 0, 0};
  return 1;
}

int file_last_line(SourcePosition* position) {
  dbg_module* m = nullptr;
  int file = 0;
  if (!position || !mod_and_file(position->file, &m, &file) || !mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  if (!first || first == end) return 0;
  // The slice is ordered by line, so its last entry has the highest one.
  position->line = (end - 1)->line;
  return 1;
}

uint32_t addr_line_with_range(dbg_module* m, uint32_t address, deb_addr_range* out) {
  if (!mod_ready(m) || !m->line_count) return 0;
  dbg_line** pos = entry_at_or_below(m, address);
  if (!pos) return 0;
  const dbg_scope* f = func_scope_find(m, (*pos)->address);
  const dbg_section* s = section_of(m, (*pos)->address);
  const uint32_t low = f ? f->start : s ? s->start : 0;
  // One past the last address, so the end is exclusive, unlike that of addr_line_entry_range.
  const uint32_t high = f ? f->end + 1 : s ? s->end + 1 : (*pos)->address + 1;
  dbg_line* chosen = *pos;
  for (dbg_line** e = pos; e >= m->lines_by_address.data() && (*e)->address >= low; --e)
    if ((*e)->source == chosen->source && (*e)->line > chosen->line) chosen = *e;
  uint32_t end = high;
  // The range ends at the next entry of another file or of a line above the chosen one, not simply
  // at the next entry.
  for (dbg_line** e = pos + 1; e < address_end(m); ++e)
    if ((*e)->source != chosen->source || (*e)->line > chosen->line) {
      end = (*e)->address;
      break;
    }
  out->start = deb_addr{chosen->address, 0, 0};
  out->end = deb_addr{end, 0, 0};
  return chosen->line;
}

int addr_line_entry_range(dbg_module* m, uint32_t address, deb_addr_range* out) {
  if (!mod_ready(m) || !m->line_count) return 0;
  dbg_line** pos = entry_at_or_below(m, address);
  if (!pos) return 0;
  const dbg_scope* f = func_scope_find(m, (*pos)->address);
  const dbg_section* s = section_of(m, (*pos)->address);
  // The last address of the function, else of the section, else the entry's own address, which
  // makes a range of one.
  const uint32_t bound = f ? f->end : s ? s->end : (*pos)->address;
  out->start = deb_addr{(*pos)->address, 0, 0};
  // The end is inclusive. With entries at 100 and 104 in a function that ends at 120, address 102
  // gives 100 to 103.
  out->end = deb_addr{pos + 1 < address_end(m) && (*(pos + 1))->address - 1 < bound ? (*(pos + 1))->address - 1 : bound, 0, 0};
  return 1;
}

int addr_line_info(SourcePosition* out, uint32_t address, int nearest) {
  dbg_module* m = lines_module(address);
  if (!m || template_instance(address)) return 0;
  dbg_line** pos = entry_at_or_below(m, address);
  if (!pos) return 0;
  if (nearest) {
    // The last entry has no successor to bound it, so an address beyond its function's end must be
    // turned away here.
    if (pos + 1 == address_end(m)) {
      const dbg_scope* f = func_scope_find(m, (*pos)->address);
      if (f && f->end < address) return 0;
    }
  } else {
    if ((*pos)->address != address) return 0;
    // The address must start its line: the line's entries in the file's
    // slice are ordered by address.
    const auto [first, end] = file_slice(m, (*pos)->source);
    const dbg_line* l = *pos;
    const dbg_line* head = std::lower_bound(first, end, l->line, [](const dbg_line& e, uint32_t n) { return e.line < n; });
    if (head != end && head->line == l->line && head->address != address) return 0;
  }
  out->file = m->sources[static_cast<size_t>((*pos)->source)].file_name;
  out->line = (*pos)->line;
  return 1;
}

int addr_exact_line(SourcePosition* out, uint32_t address) {
  dbg_module* m = lines_module(address);
  if (!m) return 0;
  dbg_line** pos = entry_at_or_below(m, address);
  // Any entry at the address will do, even one that is not the first of its line, which
  // addr_line_info refuses when nearest is 0.
  if (!pos || (*pos)->address != address) return 0;
  out->file = m->sources[static_cast<size_t>((*pos)->source)].file_name;
  out->line = (*pos)->line;
  return 1;
}

int file_code_ranges(dbg_module* m, int file, int continue_flag, deb_addr_range* out) {
  if (!mod_ready(m)) return 0;
  // A walk starts with flag 0 and goes on with a non-zero flag until the result is 0, with the
  // same module and file throughout.
  if (!continue_flag) g_files.cursor = 0;
  dbg_line** all = m->lines_by_address.data();
  const size_t n = m->line_count;
  while (g_files.cursor < n && all[g_files.cursor]->source != file) ++g_files.cursor;
  if (g_files.cursor >= n) return 0;
  const uint32_t start = all[g_files.cursor]->address;
  const dbg_section* s = section_of(m, start);
  // Outside a code section the range shrinks to its start address.
  uint32_t end = s && section_kind(s->attributes) == kSectionCode ? s->end : start;
  while (g_files.cursor < n && all[g_files.cursor]->source == file) ++g_files.cursor;
  // Neighbouring entries of the file merge into one range. If the next file's code starts at 140,
  // the range ends at 139, and the cursor already stands there for the next call.
  if (g_files.cursor < n && all[g_files.cursor]->address > start) end = std::min(end, all[g_files.cursor]->address - 1);
  out->start = deb_addr{start, 0, 0};
  out->end = deb_addr{end, 0, 0};
  return 1;
}

int src_full_path(const char* name, char* out, size_t size) {
  const dbg_source* s = exact_source(name);
  if (!s) return 0;
  const std::string recorded = s->recorded_path;
  // The length of the folder part of the recorded path. The caller's own spelling of the name is
  // put after it, and a text too long for out is cut with the result still 1.
  const size_t part = static_cast<size_t>(path_file_part(s->recorded_path) - s->recorded_path);
  std::snprintf(out, size, "%s%s", recorded.substr(0, part).c_str(), name);
  return 1;
}

int src_replacement_state(const char* name) {
  const dbg_source* s = exact_source(name);
  // An unknown source gives -1, apart from the states a source can be set to through
  // src_state_set.
  return s ? static_cast<int>(s->replacement_state) : -1;
}

const char* src_replacement_path(const char* name) {
  const dbg_source* s = exact_source(name);
  // The source owns the text, so the pointer lasts only until src_alias_set replaces it.
  return s && s->replacement_state == 1 ? s->replacement.get() : nullptr;
}

int src_alias_set(const char* name, const char* path) {
  dbg_source* s = exact_source(name);
  if (!s || !path) return 0;
  const size_t n = std::strlen(path) + 1;
  s->replacement.reset(new char[n]);
  std::memcpy(s->replacement.get(), path, n);
  s->replacement_state = 1;
  src_close();
  return 1;
}

int src_state_set(const char* name, uint32_t state) {
  dbg_source* s = exact_source(name);
  if (!s) return 0;
  // The replacement path is kept: a state other than 1 hides it from src_replacement_path, and
  // state 1 brings it back.
  s->replacement_state = state;
  src_close();
  return 1;
}

const char* src_recorded_path(const char* name) {
  const dbg_source* s = exact_source(name);
  return s ? s->recorded_path : nullptr;
}

int addr_stmt_range(const deb_addr* address, DebStatementRange* range) {
  // Cleared first, so a failed call leaves a zero range and not the caller's old values.
  range->start = deb_addr{0, 0, 0};
  range->end = 0;
  dbg_module* m = lines_module(address->address);
  if (!m) return 0;
  dbg_line** pos = entry_at_or_below(m, address->address);
  if (!pos) return 0;
  const dbg_scope* f = func_scope_find(m, (*pos)->address);
  uint32_t bound = 0;
  if (f) {
    bound = f->end;
  } else if (const dbg_section* s = section_of(m, (*pos)->address)) {
    bound = s->end;
  } else {
    return 0;
  }
  const bool last = pos + 1 == address_end(m);
  // Without a following entry, an address past the function's end would otherwise count as part of
  // the last statement.
  if (last && f && f->end < address->address) return 0;
  range->start = deb_addr{(*pos)->address, 0, 0};
  // The end is inclusive: with entries at 200 and 206 in a function reaching further, it is 205.
  range->end = !last && (*(pos + 1))->address - 1 < bound ? (*(pos + 1))->address - 1 : bound;
  return 1;
}

// The address is both input and output: on entry it steers which entry is chosen, and on return it
// holds that entry's address.
int srcpos_to_addr(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute) {
  if (!position || position->line == 0 || !dbg_model()) return 0;
  dbg_module* m = nullptr;
  int file = 0;
  if (!mod_and_file(position->file, &m, &file) || !mod_ready(m)) return 0;
  const auto [first, end] = file_slice(m, file);
  if (!first) return 0;
  dbg_line* l = std::lower_bound(first, end, position->line, [](const dbg_line& e, uint32_t n) { return e.line < n; });
  if (l == end) {
    if (l == first) return 0;
    --l;
  }
  while (l + 1 < end && l->address < address->address && (l + 1)->address <= address->address) ++l;
  // If the entry still lies above the given address, the one before it in line order is taken; at
  // the slice's start there is none.
  if (l->address > address->address) {
    if (l == first) return 0;
    --l;
  }
  if (l->source != file) return 0;
  address->address = l->address;
  if (attribute) *attribute = l->line_kind;
  // The address and attribute are already written when an entry that is not a statement gives 0.
  return l->is_statement == 1 ? 1 : 0;
}
