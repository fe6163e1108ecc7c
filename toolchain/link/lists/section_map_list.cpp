#include "toolchain/link/lists/section_map_list.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "toolchain/link/lists/list_modules.h"

namespace lnk {

namespace {

constexpr std::string_view kTitle = "Section Mapping List";


// Columns of a line.
constexpr int kMarkColumn = 0;
constexpr int kStartColumn = 1;
constexpr int kDashColumn = 9;
constexpr int kEndColumn = 10;
constexpr int kFullBankColumn = 18;
constexpr int kSizeColumn = 20;
constexpr int kTypeColumn = 29;
constexpr int kCombineColumn = 35;
constexpr int kAttributeColumn = 37;  // R, W, X, I
constexpr int kAlignmentColumn = 42;
constexpr int kModuleEnd = 48;        // the number ends here
constexpr int kLoadMarkColumn = 51;
constexpr int kNameColumn = 52;
constexpr uint16_t kWidestAlignment = 128;  // wider shows "**"

std::string pad(std::string_view text, size_t width) {
  std::string s(text);
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

// Right-aligned in width columns.
std::string decimal(uint32_t n, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*u", width, static_cast<unsigned>(n));
  return text;
}

std::string column_header(const ListPage& page) {
  std::string h = pad(" S_Addr.", 8) + pad(" -E_Addr.", 10) + pad("  Size", 11) + pad("Section Type Al M.No. ", 22);
  char width[16];
  std::snprintf(width, sizeof width, "%3d", page.width() - kNameColumn);
  h += " Sec.(Top";
  h += width;
  h += ')';
  return column_header_line(page, h);
}

std::vector<SectionItem> collect(const LinkContext& run, const std::vector<const Module*>& modules) {
  std::vector<SectionItem> items;
  const bool copies = run.output_kind() == OutputKind::kAbsolute;
  const bool unplaced = run.output_kind() == OutputKind::kRelocatable;
  for (size_t n = 0; n < modules.size(); ++n) {
    const Module& m = *modules[n];
    const auto item = [&](const SectionPiece& p, bool copy) {
      SectionItem s;
      s.address = copy ? p.b.address : p.a.address;
      s.size = p.size;
      s.full_bank = p.full_bank;
      s.alignment = p.alignment;
      s.type = p.type;
      s.combine = p.combine;
      s.r = p.r;
      s.x = p.x;
      s.i = p.i;
      // The section runs writable from its run address; its copy only
      // holds the bytes.
      s.w = copy ? 0 : (copies && p.b_fixed) ? 1 : p.w;
      s.copy = copy;
      s.name = p.name;
      s.module = static_cast<uint32_t>(n + 1);
      s.placed = !(unplaced && p.relocatable());
      items.push_back(s);
    };
    for (const SectionPiece* p : m.pieces) item(*p, false);
    if (copies)
      for (const SectionPiece* p : m.pieces)
        if (p->b_fixed) item(*p, true);
  }
  return items;
}

void write_item(ListPage& page, const SectionItem& s) {
  if (s.overlap) page.put_char(kMarkColumn, '*');
  page.put_hex8(kStartColumn, s.address);
  page.put_char(kDashColumn, '-');
  if (s.size == 0)
    page.put(kEndColumn, "........");
  else
    page.put_hex8(kEndColumn, static_cast<uint32_t>(uint64_t{s.address} + s.size - 1));
  if (s.full_bank) page.put(kFullBankColumn, " 1");
  page.put_hex8(kSizeColumn, s.size);
  page.put(kTypeColumn, section_type_name(s.type));
  page.put_char(kCombineColumn, combine_letter(s.combine));
  page.put_char(kAttributeColumn, attribute_letter(s.r, 'R'));
  page.put_char(kAttributeColumn + 1, attribute_letter(s.w, 'W'));
  page.put_char(kAttributeColumn + 2, attribute_letter(s.x, 'X'));
  page.put_char(kAttributeColumn + 3, attribute_letter(s.i, 'I'));
  if (s.alignment <= kWidestAlignment)
    page.put(kAlignmentColumn, decimal(s.alignment, 2));
  else
    page.put(kAlignmentColumn, "**");
  const std::string module = std::to_string(s.module);
  page.put(std::max(0, kModuleEnd + 1 - static_cast<int>(module.size())), module);
  if (s.copy) page.put_char(kLoadMarkColumn, '#');
  page.put_name(kNameColumn, page.name_width(kNameColumn), s.name);
  page.write_data_line();
}

}  // namespace

void mark_overlaps(std::vector<SectionItem>& items) {
  std::vector<size_t> order;
  order.reserve(items.size());
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].size != 0 && items[k].placed) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].address < items[b].address; });
  // The item reaching furthest so far: any later item that starts within
  // its reach shares a byte with it (ranges are sorted by start).
  size_t furthest = 0;
  uint64_t reach = 0;
  bool any = false;
  for (size_t k : order) {
    const uint64_t start = items[k].address;
    const uint64_t end = start + items[k].size - 1;
    if (any && start <= reach) {
      items[k].overlap = true;
      items[furthest].overlap = true;
    }
    if (!any || end > reach) {
      reach = end;
      furthest = k;
      any = true;
    }
  }
}

int write_section_map_list(LinkContext& run, const InputState& input) {
  return run_list(run, Phase::kSectionMap, "FMAP start", run.section_map_name, [&](ListPage& page) {
    const std::vector<const Module*> modules = linked_modules(run, input);
    std::vector<SectionItem> items = collect(run, modules);
    mark_overlaps(items);
    // Equal addresses keep their collection order.
    std::stable_sort(items.begin(), items.end(),
                     [](const SectionItem& a, const SectionItem& b) { return a.address < b.address; });
    write_module_lines(page, kTitle, modules);
    if (list_maximum(run) >= 2) return 0;
    page.new_page();
    page.set_column_header(column_header(page));
    for (const SectionItem& s : items) {
      if (page.failed()) break;
      write_item(page, s);
    }
    return 0;
  });
}

}  // namespace lnk
