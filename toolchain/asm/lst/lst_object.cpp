// The object part of a source-listing line: where a statement stands and
// what it put there. The linker's absolute list finds the location in the
// LOC columns, the code runs in the object columns and the link-dependent
// values by their mark letters, and rewrites them in place, so each text
// here keeps to its columns.
//
// The little-endian form mirrors the left part: texts are laid out from a
// field's right end, and the byte texts come out of the hexadecimal
// formatters already reversed, so that an address read right to left
// meets its bytes in memory order.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "common/bytes/byte_writer.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/insn_table.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

using fe::DirectiveRecord;
using fe::Expression;
using fe::StatementRecord;

bool little(const Listing& L) { return L.layout.little; }

const fe::SectionRecord* current_section(const Listing& L) { return L.run.fe.sections.current; }

std::string count_text(uint32_t count) { return number_text("[%lu]", count); }

std::string letter_text(char c) { return std::string(1, c); }

// The value of an expression as the back end left it after the final
// pass: 0 when it did not come out as a number.
uint32_t value_of(const Expression* e) { return e ? be::evaluated_value(*e) : 0; }

char mark_of(Listing& L, const Expression* e) { return e ? fe::expression_mark_letter(L.run, *e) : ' '; }

void put_mark(Listing& L, char mark, int line) { put_field(L, letter_text(mark), L.layout.mark, line); }

std::string sn_text(const Listing& L, const fe::SectionRecord& s) {
  if (L.run.value(kOpt_lsnx) != 0) return sn_number_text(L, s.number);
  return s.name ? s.name->name : std::string();
}

void put_sn_loc(Listing& L, uint32_t location, int line) {
  const fe::SectionRecord* s = current_section(L);
  if (!s) return;
  put_field(L, sn_text(L, *s), L.layout.sn, line);
  put_field(L, loc_text(L, location), L.layout.loc, line);
}

uint32_t location(const Listing& L) {
  const fe::SectionRecord* s = current_section(L);
  return s ? s->location : 0;
}

// A bit location: the bit offset beside LOC, after it in the normal form
// and before it in the little-endian form.
void put_bit_offset(Listing& L, int line) {
  const fe::SectionRecord* s = current_section(L);
  if (!s) return;
  const Field& loc = L.layout.loc;
  const unsigned long bit = s->bit_offset;
  if (little(L)) put_field(L, number_text("%1lu:", bit), Field{loc.start - 2, 2}, line);
  else put_field(L, number_text(":%1lu", bit), Field{loc.start + loc.width, 2}, line);
}

std::string hex(const Listing& L, const uint8_t* bytes, size_t count) {
  std::string text;
  hex_packed(L, text, bytes, count, 1);
  return text;
}

std::string spaced_hex(const Listing& L, const std::string& s) {
  std::string text;
  hex_spaced(L, text, reinterpret_cast<const uint8_t*>(s.data()), s.size(), 1);
  return text;
}

// A value's bytes as the module holds them.
std::string value_hex(const Listing& L, const Expression* e, uint32_t unit) {
  std::array<uint8_t, 16> bytes{};
  unit = std::min<uint32_t>(unit, bytes.size());
  // A value the linker completes shows as 0, as the object holds it; a
  // symbol that came out as a number (a constant, an absolute label) shows
  // its value, or the listing would contradict the code.
  const bool linked = e && (e->flags & (fe::kExprRelocatable | fe::kExprImported)) != 0;
  const uint32_t value = e && !linked ? value_of(e) : 0;
  bytes::put_target(bytes.data(), value, static_cast<int>(std::min<uint32_t>(unit, 4)));
  return hex(L, bytes.data(), unit);
}

// "[n]" and what it counts beside it, in one field. The normal form puts
// the second text after the count at an even offset; the little-endian
// form one blank to the count's left. When both do not fit, the second
// text starts the next line. Returns the line holding the second text.
int count_and_value(Listing& L, const std::string& count, const std::string& text, Field field) {
  place_in_byte_order(L, count, field.start, field.width, 1);
  const int offset = static_cast<int>(little(L) ? count.size() + 1 : (count.size() & ~size_t{1}) + 2);
  if (offset + static_cast<int>(text.size()) <= field.width) {
    place_in_byte_order_at(L, text, field.start, offset, field.width, 1);
    return 1;
  }
  place_in_byte_order(L, text, field.start, field.width, 2);
  return 2;
}

// --- Statements ---------------------------------------------------------

void label_line(Listing& L, const StatementRecord& R) {
  if (R.lines() == 0) return;
  put_sn_loc(L, location(L), 1);
  if (R.label && (R.label->flags & fe::kSymFlagBit)) put_bit_offset(L, 1);
}

void instruction_line(Listing& L, StatementRecord& R) {
  const fe::MachineRecord* m = R.machine;
  const ListingLayout& y = L.layout;
  const bool expanded = R.macro_mark || R.generated_mark;
  if (!(L.src.x_mode == 2 && expanded)) {
    const char letter = fe::listing_mark_letter(R);
    if (letter != 'O') put_field(L, letter_text(letter), y.status, 1);
    if (R.marks & (fe::kListMarkO | fe::kListMarkV | fe::kListMarkA | fe::kListMarkC)) {
      // A statement the assembler changed: its own line first, then the
      // code it became, named by its mnemonic.
      // Its lines leave their stream even where it is not listed.
      source_lines(L, R, L.src.pending_status);
      if (L.src.listed) put_lines(L);
      else drop_lines(L);
      put_field(L, "O", y.status, 1);
      const InsnRow* row = m ? insn_row(m->mnemonic) : nullptr;
      const std::string name = row && row->name ? row->name : "";
      std::string quoted = "\"";
      quoted += name;
      quoted += '"';
      place_text(L, quoted, y.source.start, y.source.width, 1);
    }
  }
  put_sn_loc(L, location(L), 1);
  put_mark(L, fe::operand_mark_letter(R), 1);
  if (m && m->code && m->code_length) place_in_byte_order(L, hex(L, m->code, m->code_length), y.value.start, y.value.width, 1);
}

void end_line(Listing& L, const DirectiveRecord& d) {
  const Field& v = L.layout.value;
  const Expression* e = d.expr[0];
  if (!e) {
    place_in_byte_order(L, "==", v.start, v.width, 1);
    return;
  }
  uint32_t address = value_of(e);
  if (be::classify_expression(L.run, *e) == be::kClassSimple) {
    if (const auto at = be::section_offset_of(L.run, *e)) address = at->offset;
  }
  std::string text = "=>  ";
  text += number_text("%.08lX", address);
  place_in_byte_order(L, text, v.start, v.width, 1);
  put_mark(L, mark_of(L, e), 1);
}

void program_line(Listing& L) {
  const Field& left = L.layout.left;
  constexpr int kLabel = 14;
  const std::string name = L.run.dir(kDirProgram).str.value_or("");
  if (left.width > kLabel) {
    place_in_byte_order(L, "MODULE NAME = ", left.start, kLabel, 1);
    place_in_byte_order(L, name, left.start + kLabel, left.width - kLabel, 1);
    return;
  }
  // The narrowest layouts leave no room beside the label: the name goes
  // below it, so that neither runs into the columns after the left part.
  const int lines = place_in_byte_order(L, "MODULE NAME = ", left.start, left.width, 1);
  place_in_byte_order(L, name, left.start, left.width, 1 + lines);
}

void section_line(Listing& L, const DirectiveRecord& d) {
  put_sn_loc(L, location(L), 1);
  const Field& obj = L.layout.obj;
  if (obj.width <= 0) return;
  place_in_byte_order(L, std::string(static_cast<size_t>(obj.width), '-'), obj.start, obj.width, 1);
  std::string text = "<";
  if (d.section && d.section->name) text += d.section->name->name;
  text += '>';
  const int n = static_cast<int>(text.size()) + (obj.width % 2 == 0 ? 1 : 0);
  const int at = std::max(obj.width / 2 - n / 2, 0);
  put_field(L, text, Field{obj.start + at, obj.width - at}, 1);
}

// .ALIGN and .SKIP: the gap they left, from where it began. The normal
// form reads "- start   [gap]" (with " < [alignment]"); the little-endian
// form puts "start -" at the right and the counts to its left.
void gap_line(Listing& L, uint32_t gap, const uint32_t* alignment) {
  const uint32_t here = location(L);
  put_sn_loc(L, here, 1);
  const std::string start = loc_text(L, here - gap);
  const ListingLayout& y = L.layout;
  if (!little(L)) {
    std::string text = "- ";
    text += start;
    text += "   ";
    text += count_text(gap);
    if (alignment) {
      text += " < ";
      text += count_text(*alignment);
    }
    place_in_byte_order(L, text, y.value.start, y.value.width, 1);
    return;
  }
  const std::string first = start + " -";
  place_in_byte_order(L, first, y.obj.start, y.obj.width, 1);
  std::string counts = count_text(gap);
  if (alignment) counts = count_text(*alignment).append(" > ").append(counts);
  const int beside = y.obj.width - static_cast<int>(first.size());
  if (beside >= 10) place_in_byte_order(L, counts, y.obj.start, beside - 1, 1);
  else place_in_byte_order(L, counts, y.obj.start, y.obj.width + y.loc.width + y.sn.width, 2);
}

// A width that in the little-endian form reaches over LOC and SN, which
// these statements leave empty.
int wide_value_width(const Listing& L, int normal) {
  const ListingLayout& y = L.layout;
  return little(L) ? y.value.width + y.loc.width + y.sn.width : normal;
}

void equ_line(Listing& L, const DirectiveRecord& d) {
  uint32_t value = 0;
  uint32_t bit = 0;
  bool bit_address = false;
  if (d.symbol) {
    value = d.symbol->value;
    bit_address = d.symbol->flags & fe::kSymFlagBit;
    bit = bit_address ? d.symbol->bit_value : 0;
  } else {
    value = value_of(d.expr[1]);
  }
  value += bit / 8;
  std::string text = "= ";
  text += number_text("%.08lX", value);
  if (bit_address) {
    text += ':';
    text += number_text("%lu", bit % 8);
  }
  const Field& v = L.layout.value;
  place_in_byte_order(L, text, v.start, wide_value_width(L, v.width), 1);
  put_mark(L, mark_of(L, d.expr[1]), 1);
}

void reg_line(Listing& L, const DirectiveRecord& d) {
  const Field& v = L.layout.value;
  const int width = wide_value_width(L, v.width + 1);
  std::string text = reglist_text(L, d.number[0]);
  // The closing blanks only keep the columns after the mask clear; on a
  // narrow field they would make a line of their own.
  if (!little(L) && static_cast<int>(text.size()) > width) text.erase(text.find_last_not_of(' ') + 1);
  place_in_byte_order(L, text, v.start, width, 1);
}

// Values side by side, as many to a line as cells of the unit's width fit
// into OBJ, each line with the location of its first value.
template <class Text>
void cells(Listing& L, size_t count, uint32_t unit, Text&& text) {
  const Field& obj = L.layout.obj;
  const int c = std::max(std::min(obj.width, static_cast<int>(2 * unit + 2)), 1);
  const size_t k = static_cast<size_t>(std::max((obj.width + 1) / c, 1));
  const uint32_t start = location(L);
  int line = 1;
  for (size_t first = 0; first < count; first += k) {
    put_sn_loc(L, start + static_cast<uint32_t>(first) * unit, line);
    int used = 1;
    for (size_t j = 0; j < k && first + j < count; ++j) {
      const int jj = static_cast<int>(j);
      const int column = little(L) ? obj.start + obj.width - (jj + 1) * c : obj.start + jj * c;
      used = std::max(used, place_in_byte_order(L, text(first + j), column, c, line));
    }
    line += used;
  }
}

void data_lines(Listing& L, const DirectiveRecord& d) {
  const uint32_t unit = d.number[1];
  cells(L, d.values.size(), unit, [&](size_t i) {
    const Expression* e = d.values[i];
    const std::string bytes = value_hex(L, e, unit);
    const std::string mark = letter_text(mark_of(L, e));
    return little(L) ? mark + bytes : bytes + mark;
  });
}

void fdata_lines(Listing& L, const DirectiveRecord& d) {
  cells(L, d.floats.size(), d.number[1], [&](size_t i) {
    const fe::FloatConstant& f = d.floats[i];
    return hex(L, f.bytes.data(), std::min<size_t>(f.byte_count, f.bytes.size()));
  });
}

// One digit a bit, "R" for one the linker must complete; the little-endian
// form reads them from the right.
std::string bit_digits(Listing& L, const std::vector<Expression*>& values) {
  std::string digits;
  for (const Expression* e : values) {
    if (e && be::classify_expression(L.run, *e) != be::kClassAbsolute) digits += 'R';
    else digits += number_text("%1lu", value_of(e));
  }
  if (little(L)) std::reverse(digits.begin(), digits.end());
  return digits;
}

void bit_line(Listing& L, const DirectiveRecord& d) {
  put_sn_loc(L, location(L), 1);
  put_bit_offset(L, 1);
  const Field& obj = L.layout.obj;
  place_in_byte_order(L, bit_digits(L, d.values), obj.start + 2, obj.width - 4, 1);
}

void datab_line(Listing& L, const DirectiveRecord& d) {
  const bool bits = d.number[0] == fe::kSizeBit;
  put_sn_loc(L, location(L), 1);
  const Expression* e = d.expr[3];
  const std::string value = bits ? bit_digits(L, {d.expr[3]}) : value_hex(L, e, d.number[1]);
  const int line = count_and_value(L, count_text(value_of(d.expr[2])), value, L.layout.value);
  put_mark(L, mark_of(L, e), line);
}

void fdatab_line(Listing& L, const DirectiveRecord& d) {
  put_sn_loc(L, location(L), 1);
  std::string value;
  if (!d.floats.empty()) {
    const fe::FloatConstant& f = d.floats[0];
    value = hex(L, f.bytes.data(), std::min<size_t>(f.byte_count, f.bytes.size()));
  }
  count_and_value(L, count_text(value_of(d.expr[2])), value, L.layout.obj);
}

char size_letter(uint32_t code) {
  switch (code) {
    case fe::kSizeBit: return 'I';
    case fe::kSizeByte: return 'B';
    case fe::kSizeHalf: return 'H';
    case fe::kSizeExtended: return 'E';
    case fe::kSizeLong: return 'L';
    case fe::kSizeWord: return 'W';
    case fe::kSizeSingle: return 'S';
    case fe::kSizeDouble: return 'D';
    case fe::kSizeExtFloat: return 'X';
    default: return ' ';
  }
}

void res_line(Listing& L, const DirectiveRecord& d) {
  put_sn_loc(L, location(L), 1);
  const Field& obj = L.layout.obj;
  const std::string text = count_text(value_of(d.expr[2])) + letter_text(size_letter(d.number[0]));
  place_in_byte_order(L, text, obj.start, obj.width, 1);
}

// String bytes go three columns each, whole bytes to a line.
int string_piece(const Listing& L) { return (L.layout.obj.width + 1) / 3 * 3; }

int string_column(const Listing& L) {
  const Field& obj = L.layout.obj;
  return little(L) ? obj.start + obj.width - string_piece(L) + 1 : obj.start;
}

void sdata_lines(Listing& L, const DirectiveRecord& d) {
  const uint32_t start = location(L);
  uint32_t before = 0;
  int line = 1;
  for (const std::string& s : d.strings) {
    put_sn_loc(L, start + before, line);
    line += place_in_byte_order(L, spaced_hex(L, s), string_column(L), string_piece(L), line);
    before += static_cast<uint32_t>(s.size());
  }
}

void sdatab_line(Listing& L, const DirectiveRecord& d) {
  put_sn_loc(L, location(L), 1);
  const Field& obj = L.layout.obj;
  const std::string count = count_text(value_of(d.expr[0]));
  const int count_lines = place_in_byte_order(L, count, obj.start, obj.width, 1);
  const std::string bytes = spaced_hex(L, d.strings.empty() ? std::string() : d.strings[0]);
  const int piece = string_piece(L);
  const int offset = static_cast<int>(count.size() / 3 * 3 + 3);
  if (!little(L) && count_lines == 1 && offset < piece) place_in_byte_order_at(L, bytes, obj.start, offset, piece, 1);
  else place_in_byte_order(L, bytes, string_column(L), piece, count_lines + 1);
}

void debug_line(Listing& L, const DirectiveRecord& d) {
  const bool before = L.debug_on;
  const bool after = d.number[0] != 0;
  L.debug_on = after;
  std::string text = L.run.is_set(kOpt_g) ? "======" : "Ignore";
  text += "   DEBUG INFORMATION  ";
  text += before ? (after ? "Already ON" : "on  ->  OFF") : (after ? "off ->  ON" : "Already OFF");
  const Field& left = L.layout.left;
  constexpr int kIndent = 9;
  const size_t first = static_cast<size_t>(std::max(left.width, 1));
  place_in_byte_order(L, text.substr(0, first), left.start, left.width, 1);
  if (text.size() > first) place_in_byte_order(L, text.substr(first), left.start + kIndent, left.width - kIndent, 2);
}

// The page form changes where it stands, unless the command line fixed it.
void form_change(Listing& L, const DirectiveRecord& d) {
  if (d.expr[0]) L.form_lines = value_of(d.expr[0]);
  if (d.expr[1]) L.form_columns = value_of(d.expr[1]);
  if (!L.run.is_set(kOpt_pl)) L.pl = static_cast<uint16_t>(L.form_lines == 0 ? 0 : L.form_lines - 4);
  if (!L.run.is_set(kOpt_pw)) {
    L.width = static_cast<uint16_t>(L.form_columns - 1);
    L.layout.source.width = std::max(L.width - L.layout.source.start, 0);
  }
}

void space_lines(Listing& L, const DirectiveRecord& d) {
  const uint32_t count = value_of(d.expr[0]);
  for (uint32_t i = 0; i < count; ++i) {
    if (L.pl != 0 && L.page_lines >= L.pl) break;
    write_raw_line(L, "");
  }
}

bool directive_part(Listing& L, const DirectiveRecord& d) {
  switch (d.kind) {
    case fe::kDirKEnd: end_line(L, d); break;
    case fe::kDirKProgram: program_line(L); break;
    case fe::kDirKSection: section_line(L, d); break;
    case fe::kDirKAlign: gap_line(L, d.number[1], &d.number[0]); break;
    case fe::kDirKOrg:
      put_sn_loc(L, location(L), 1);
      put_mark(L, mark_of(L, d.expr[0]), 1);
      break;
    case fe::kDirKSkip: gap_line(L, d.number[1], nullptr); break;
    case fe::kDirKEqu: equ_line(L, d); break;
    case fe::kDirKReg: reg_line(L, d); break;
    case fe::kDirKData: data_lines(L, d); break;
    case fe::kDirKDatab: datab_line(L, d); break;
    case fe::kDirKFdata: fdata_lines(L, d); break;
    case fe::kDirKFdatab: fdatab_line(L, d); break;
    case fe::kDirKRes:
    case fe::kDirKFres:
    case fe::kDirKResBits: res_line(L, d); break;
    case fe::kDirKSdata: sdata_lines(L, d); break;
    case fe::kDirKSdatab: sdatab_line(L, d); break;
    case fe::kDirKDebug: debug_line(L, d); break;
    case fe::kDirKForm: form_change(L, d); break;
    case fe::kDirKHeading: page_heading(L); break;
    case fe::kDirKPage:
      if (L.page_lines > 2) page_heading(L);
      return false;
    case fe::kDirKSpace:
      space_lines(L, d);
      return false;
    case fe::kDirKBit: bit_line(L, d); break;
    default: break;
  }
  return true;
}

}  // namespace

bool format_object_part(Listing& L, StatementRecord& R) {
  switch (R.kind) {
    case fe::kStmtLabel: label_line(L, R); break;
    case fe::kStmtInstruction: instruction_line(L, R); break;
    case fe::kStmtDirective:
      if (R.directive) return directive_part(L, *R.directive);
      break;
    case fe::kStmtListing: return L.src.expansion == 0;
    default: break;
  }
  return true;
}

void put_section_and_location(Listing& L, int line) { put_sn_loc(L, location(L), line); }

}  // namespace qasm::lst
