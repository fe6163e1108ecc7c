// The Mapping List: every section in address order, a read-only copy once
// more at its load address.
#include <cstdio>
#include <string>

#include "toolchain/link/lists/map_list_parts.h"

namespace lnk {

namespace {

// The columns of a line.
struct MappingColumns {
  int start = 0;
  int dash = 8;
  int end = 9;
  int size = 19;
  int type = 29;
  int combine = 35;
  int r = 37, w = 38, x = 39, i = 40;
  int alignment = 42;
  int placement = 45;
  int copy = 49;
  int name = 50;
};
constexpr MappingColumns kColumns;
constexpr uint16_t kWidestAlignment = 128;


std::string column_header(const ListPage& page, int name_width) {
  char text[96];
  std::snprintf(text, sizeof text, "%-8s%-10s%-11s%-20sSec.(Top%3d)", "S_Addr.", "-E_Addr.", " Size", "Section Type Al",
                name_width);
  std::string header(text);
  // Fills the header with blanks to the page's full width, or cuts it there, so that the "C" lands
  // in the last column.
  header.resize(static_cast<size_t>(page.width()), ' ');
  header.back() = 'C';
  return header;
}

}  // namespace

void write_mapping_list(MapList& map) {
  LinkContext& run = map.run;
  ListPage& page = map.page;
  // Names start at column 50 and leave the page's last column free: a width of 80 gives 29
  // characters, columns 50 to 78.
  const int name_width = page.width() - 51;
  page.start_list("Mapping List");
  page.set_column_header(column_header(page, name_width));
  const bool usage = run.settings.rom_ram_info;
  for (const AddressEntry& e : map.link.layout.by_address) {
    if (map.stopped()) return;
    const Section& s = *e.section;
    const bool copy = e.side == Side::kB;
    const uint32_t start = copy ? s.b.address : s.a.address;
    // The last address taken: start 0x1000 and size 0x20 give 0x101F. For size 0 this falls one
    // below the start, so the line shows dots instead and no usage is recorded.
    const uint32_t end = start + e.size - 1;
    page.put_hex8(kColumns.start, start);
    page.put_char(kColumns.dash, '-');
    if (e.size == 0)
      page.put(kColumns.end, "........");
    else
      page.put_hex8(kColumns.end, end);
    page.put_hex8(kColumns.size, e.size);
    page.put(kColumns.type, section_type_name(s.type));
    page.put_char(kColumns.combine, combine_letter(s.combine));
    page.put_char(kColumns.r, attribute_letter(s.r, 'R'));
    // A copy never shows "W", whatever its section allows; otherwise listed_by_b forces the letter
    // before the section's own attribute is asked.
    page.put_char(kColumns.w, copy ? '-' : s.listed_by_b ? 'W' : attribute_letter(s.w, 'W'));
    page.put_char(kColumns.x, attribute_letter(s.x, 'X'));
    page.put_char(kColumns.i, attribute_letter(s.i, 'I'));
    // The column has room for two hex digits: 128 still prints as "80", while 256 would need three
    // and becomes "**".
    if (s.alignment > kWidestAlignment) {
      page.put(kColumns.alignment, "**");
    } else {
      char alignment[8];
      std::snprintf(alignment, sizeof alignment, "%02X", s.alignment);
      page.put(kColumns.alignment, alignment);
    }
    page.put(kColumns.placement, s.relocatable() ? "REL" : "ABS");
    if (copy) page.put_char(kColumns.copy, '#');
    page.put_name(kColumns.name, name_width, s.name);
    page.write_data_line();
    if (usage && e.size != 0) record_usage(map, e, start, end);
  }
}

}  // namespace lnk
