// A module's line table: its entries in one array, a slice per source
// file ordered by line, and the index of all entries by address; a
// sentinel entry at the highest end of the module's code ends both.
#include <algorithm>
#include <new>

#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/sorts.h"

namespace {

uint32_t code_end(const dbg_module& m) {
  uint32_t end = 0;
  for (uint32_t i = 0; i < m.section_count; ++i)
    if (section_kind(m.sections[i].attributes) == kSectionCode) end = std::max(end, m.sections[i].end);
  return end;
}

}  // namespace

int dbg_read_line_table(int module) {
  dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  const auto* t = cur<omf::OmfGroupedAddressTable>();
  if (!m || !t) return kErrFormat;
  const size_t n = t->entries.size();
  const size_t files = m->sources.size();
  try {
    m->lines.assign(n + 1, dbg_line{});
    m->lines_by_address.assign(n + 1, nullptr);
    m->lines_per_source.assign(files, 0);
    m->lines_of_source.assign(files, nullptr);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  // The entries per file first, so each file gets one slice in file order.
  for (const omf::OmfGroupedEntry& e : t->entries) {
    const dbg_fields::LineItem item = dbg_fields::line_item(e);
    if (item.source >= files || item.section >= m->section_count) return kErrFormat;
    ++m->lines_per_source[item.source];
  }
  std::vector<size_t> next(files, 0);
  for (size_t f = 0, at = 0; f < files; ++f) {
    next[f] = at;
    m->lines_of_source[f] = m->lines_per_source[f] ? &m->lines[at] : nullptr;
    at += static_cast<size_t>(m->lines_per_source[f]);
  }
  for (const omf::OmfGroupedEntry& e : t->entries) {
    const dbg_fields::LineItem item = dbg_fields::line_item(e);
    dbg_line& l = m->lines[next[item.source]++];
    l.source = static_cast<int32_t>(item.source);
    l.line = item.line;
    l.address = m->sections[item.section].start + item.offset;
    l.is_statement = item.flag;
    l.line_kind = item.second;
    if (item.flag) {
      l.extra1 = item.third;
      l.extra2 = item.fourth;
    }
  }
  for (size_t f = 0; f < files; ++f)
    if (m->lines_of_source[f]) dbg_sort_lines(m->lines_of_source[f], m->lines_of_source[f] + m->lines_per_source[f]);
  m->lines[n] = dbg_line{0, 0, code_end(*m), 0, 0, 0, 0};
  std::vector<dbg_line*> by_address(n);
  for (size_t i = 0; i < n; ++i) by_address[i] = &m->lines[i];
  dbg_sort_line_ptrs(by_address);
  std::copy(by_address.begin(), by_address.end(), m->lines_by_address.begin());
  m->lines_by_address[n] = &m->lines[n];
  m->line_count = static_cast<uint32_t>(n);
  return 0;
}
