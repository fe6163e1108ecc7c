#include "debugger/engine/debug_info/sorts.h"

#include <algorithm>
#include <cstring>

namespace {

bool name_less(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") < 0; }

}  // namespace

void dbg_sort_modules_by_name(std::vector<dbg_module*>& modules) {
  std::stable_sort(modules.begin(), modules.end(),
                   [](const dbg_module* a, const dbg_module* b) { return name_less(a->name, b->name); });
}

void dbg_sort_code_ranges(std::vector<dbg_code_range>& ranges) {
  std::stable_sort(ranges.begin(), ranges.end(), [](const dbg_code_range& a, const dbg_code_range& b) {
    return a.section->start < b.section->start;
  });
}

void dbg_sort_symbols_by_name(std::vector<dbg_symbol*>& symbols) {
  std::stable_sort(symbols.begin(), symbols.end(),
                   [](const dbg_symbol* a, const dbg_symbol* b) { return name_less(a->name, b->name); });
}

void dbg_sort_symbols_by_display(std::vector<dbg_symbol*>& symbols) {
  std::stable_sort(symbols.begin(), symbols.end(), [](const dbg_symbol* a, const dbg_symbol* b) {
    return name_less(a->display_name, b->display_name);
  });
}

void dbg_sort_symbols_by_address(std::vector<dbg_symbol*>& symbols) {
  std::stable_sort(symbols.begin(), symbols.end(), [](const dbg_symbol* a, const dbg_symbol* b) {
    return static_cast<uint32_t>(a->value) < static_cast<uint32_t>(b->value);
  });
}

void dbg_sort_entries_by_name(dbg_name_entry** first, dbg_name_entry** last) {
  std::stable_sort(first, last, [](const dbg_name_entry* a, const dbg_name_entry* b) { return name_less(a->name, b->name); });
}

void dbg_sort_entries_by_display(dbg_name_entry** first, dbg_name_entry** last) {
  std::stable_sort(first, last, [](const dbg_name_entry* a, const dbg_name_entry* b) {
    return name_less(a->display_name, b->display_name);
  });
}

void dbg_sort_lines(dbg_line* first, dbg_line* last) {
  std::stable_sort(first, last, [](const dbg_line& a, const dbg_line& b) {
    return a.line != b.line ? a.line < b.line : a.address < b.address;
  });
}

void dbg_sort_line_ptrs(std::vector<dbg_line*>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const dbg_line* a, const dbg_line* b) {
    return a->address != b->address ? a->address < b->address : a->line < b->line;
  });
}
