/*
 * Finds the section, function and source line that belong to an address. build_address_table
 * orders the sections of all modules by start, and stby_find_section searches that table; the
 * function and line lookups begin with its hit and continue in the module's own tables. Section
 * lookups work as soon as the address table is built, which the debug part relies on, while
 * function and line lookups also need sort_lookup_tables to have run.
 */
#include <algorithm>
#include <cstring>

#include "platform/kanji.h"
#include "toolchain/stbycheck/module_tables.h"

namespace stby {

uint8_t language_of(const char* text) {
  if (!text) return kLangUnknown;
  if (std::strncmp(text, "A_", 2) == 0) return kLangAssembler;
  if (std::strncmp(text, "C_", 2) == 0) return kLangC;
  // "CP_" can't be taken by the "C_" test above, as its second character differs.
  if (std::strncmp(text, "CP_", 3) == 0) return kLangCpp;
  return kLangUnknown;
}

// The part after the last separator, so "a:dir/x.c" gives "x.c"; a name that ends in a separator
// gives an empty string.
std::string base_name_of(const char* name) {
  if (!name) return {};
  const char* base = name;
  for (const char* p = name; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // The second byte of a Shift-JIS pair can be 0x5C, the backslash code, so pairs are skipped
    // whole. The test of p[1] keeps a lone lead byte at the end from carrying the loop past the
    // terminator.
    if (plat::is_sjis_lead(c) && p[1]) {
      ++p;
      continue;
    }
    if (c == '/' || c == ':' || c == '\\') base = p + 1;
  }
  return base;
}

namespace {

// Only module 0 can be the generated one, and its name must match as well.
bool is_generated_module(const LoadInfo& info, uint32_t module) {
  return module == 0 && !info.modules.empty() && info.modules[0].name &&
         std::strcmp(info.modules[0].name, kGeneratedModuleName) == 0;
}

}  // namespace

// Clears both lists first, so a repeated call rebuilds them. program_positions holds indices into
// addresses and is filled after the sort; reordering addresses later would break it.
void build_address_table(LoadInfo& info) {
  info.addresses.clear();
  info.program_positions.clear();
  for (uint32_t m = 0; m < info.modules.size(); ++m) {
    const std::vector<SectionEntry>& sections = info.modules[m].sections;
    for (uint32_t s = 0; s < sections.size(); ++s)
      if (sections[s].has_range && sections[s].end >= sections[s].start) info.addresses.push_back({m, s});
  }
  // Equal starts: the shorter range first, then module order.
  std::stable_sort(info.addresses.begin(), info.addresses.end(), [&](const AddressEntry& a, const AddressEntry& b) {
    const SectionEntry& x = info.modules[a.module].sections[a.section];
    const SectionEntry& y = info.modules[b.module].sections[b.section];
    if (x.start != y.start) return x.start < y.start;
    return x.end < y.end;
  });
  // The second list is filled only when a generated module exists. Positions are added in
  // ascending order, so it is sorted by address too and can be searched the same way.
  if (is_generated_module(info, 0))
    for (size_t i = 0; i < info.addresses.size(); ++i)
      if (info.addresses[i].module != 0) info.program_positions.push_back(i);
}

// stby_line_at and range_containing use binary searches that need these orders. Functions with
// equal starts keep the order in which they were read.
void sort_lookup_tables(LoadInfo& info) {
  for (ModuleInfo& m : info.modules) {
    // Line tables come in address order nearly always: a look is cheaper
    // than a sort of a few hundred thousand entries.
    const auto by_address = [](const LineEntry& a, const LineEntry& b) {
      return a.address != b.address ? a.address < b.address : a.line < b.line;
    };
    if (!std::is_sorted(m.lines.begin(), m.lines.end(), by_address))
      std::stable_sort(m.lines.begin(), m.lines.end(), by_address);
    const auto by_start = [](const FunctionRange& a, const FunctionRange& b) { return a.start < b.start; };
    if (!std::is_sorted(m.functions.begin(), m.functions.end(), by_start))
      std::stable_sort(m.functions.begin(), m.functions.end(), by_start);
  }
}

namespace {

// The binary search over `count` entries of the address table, the i-th at
// position `at(i)`; the position found.
template <typename At>
std::optional<size_t> search_table(const LoadInfo& info, size_t count, At at, uint32_t address) {
  size_t lo = 0;
  size_t hi = count;
  std::optional<size_t> found;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const SectionEntry& s = info.section_at(at(mid));
    if (address < s.start) {
      hi = mid;
    } else if (address > s.end) {
      lo = mid + 1;
    } else {
      found = mid;
      break;
    }
  }
  if (!found) return std::nullopt;
  size_t best = *found;
  const SectionEntry& hit = info.section_at(at(best));
  // Several modules can hold a sub-kind 2 section with the same range; the lowest module number
  // among them wins. If modules 3, 5 and 7 share 0x100 to 0x1FF and the search lands on 5, the
  // answer is 3. A hit in module 0 is kept as it is.
  if (hit.sub_kind == 2 && info.addresses[at(best)].module != 0) {
    auto same_range = [&](size_t i) {
      const SectionEntry& s = info.section_at(at(i));
      return s.start == hit.start && s.end == hit.end;
    };
    auto consider = [&](size_t i) {
      if (info.section_at(at(i)).sub_kind == 2 && info.addresses[at(i)].module < info.addresses[at(best)].module)
        best = i;
    };
    // Equal ranges lie side by side after the sort, so walking both ways until the range changes
    // meets them all. The test before the decrement stops at index 0 without wrapping.
    for (size_t i = *found; i-- > 0 && same_range(i);) consider(i);
    for (size_t i = *found + 1; i < count && same_range(i); ++i) consider(i);
  }
  // Translated back to a position in info.addresses, since best may index the shorter program
  // list.
  return at(best);
}

}  // namespace

std::optional<SectionHit> stby_find_section(const LoadInfo& info, uint32_t address) {
  std::optional<size_t> found = search_table(info, info.addresses.size(), [](size_t i) { return i; }, address);
  if (!found) return std::nullopt;
  if (is_generated_module(info, info.addresses[*found].module)) {
    // A fill or check-sum range over the code would hide the code's
    // module, its lines and functions: the program's own section wins,
    // and the generated one stands only where nothing else lies.
    const std::vector<size_t>& program = info.program_positions;
    // An empty second result leaves the generated section's position in found.
    if (const std::optional<size_t> own =
            search_table(info, program.size(), [&](size_t i) { return program[i]; }, address))
      found = own;
  }
  return SectionHit{info.addresses[*found].module, *found};
}

namespace {

// For functions 0x100 to 0x1FF and 0x140 to 0x15F, address 0x150 gives the inner one; 0x180 lies
// past the inner end, so the walk steps back to the outer one.
const FunctionRange* range_containing(const ModuleInfo& m, uint32_t address) {
  auto it = std::upper_bound(m.functions.begin(), m.functions.end(), address,
                             [](uint32_t a, const FunctionRange& f) { return a < f.start; });
  // The nearest start below the address first: of overlapping ranges the
  // innermost one is taken.
  while (it != m.functions.begin()) {
    --it;
    if (address <= it->end) return &*it;
  }
  return nullptr;
}

bool contains(const SectionEntry& s, uint32_t address) { return s.start <= address && address <= s.end; }

}  // namespace

// The pointer leads into the module's function table and holds only while that table is unchanged.
// Null means no section, no debug records for the section's module, or no function around the
// address.
const FunctionRange* stby_find_function(const LoadInfo& info, uint32_t address) {
  const std::optional<SectionHit> hit = stby_find_section(info, address);
  if (!hit) return nullptr;
  const ModuleInfo& module = info.modules[hit->module];
  if (!module.debug_read) return nullptr;
  // A hit in code is answered by its own module alone; other modules are asked only when the hit
  // is not a code section.
  if (info.section_at(hit->position).is_code()) return range_containing(module, address);
  // A module can have several overlapping code sections, but its function table needs only one
  // search.
  std::vector<bool> tried(info.modules.size(), false);
  auto try_entry = [&](size_t i) -> const FunctionRange* {
    const AddressEntry& e = info.addresses[i];
    if (!info.section_at(i).is_code() || tried[e.module]) return nullptr;
    tried[e.module] = true;
    return range_containing(info.modules[e.module], address);
  };
  // Goes outward from the hit, lower positions first, and stops on each side at the first section
  // that does not contain the address.
  for (size_t i = hit->position; i-- > 0 && contains(info.section_at(i), address);)
    if (const FunctionRange* f = try_entry(i)) return f;
  for (size_t i = hit->position + 1; i < info.addresses.size() && contains(info.section_at(i), address); ++i)
    if (const FunctionRange* f = try_entry(i)) return f;
  return nullptr;
}

// The module index is not checked here; stby_find_line passes one taken from a section hit.
std::optional<SourceLine> stby_line_at(const LoadInfo& info, uint32_t module, uint32_t address) {
  const ModuleInfo& m = info.modules[module];
  if (m.lines.empty()) return std::nullopt;
  // The last entry at or below the address: of several at the address the
  // last, which holds the highest line.
  auto it = std::upper_bound(m.lines.begin(), m.lines.end(), address,
                             [](uint32_t a, const LineEntry& e) { return a < e.address; });
  // The address lies below the first entry, so no line covers it.
  if (it == m.lines.begin()) return std::nullopt;
  const LineEntry& e = *(it - 1);
  // No later entry bounds the last one, so its function's end does: with the last entry at 0x200
  // in a function ending at 0x20F, 0x208 gets that line and 0x210 none. If no function is found,
  // the line stands.
  if (it == m.lines.end()) {
    // Past the last entry only while still inside its function.
    const FunctionRange* f = stby_find_function(info, e.address);
    if (f && address > f->end) return std::nullopt;
  }
  if (e.file >= m.files.size()) return std::nullopt;
  return SourceLine{m.files[e.file].name, e.line};
}

std::optional<SourceLine> stby_find_line(const LoadInfo& info, const TransitionWarning& warning) {
  const std::optional<SectionHit> hit = stby_find_section(info, warning.address);
  if (!hit || !info.modules[hit->module].debug_read) return std::nullopt;
  return stby_line_at(info, hit->module, warning.address);
}

}  // namespace stby
