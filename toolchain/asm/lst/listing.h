// The assembly listing: its run state, the line machinery that every part
// of the listing writes through, and the parts themselves. The linker's
// absolute assembly list reads these files back and rewrites them in
// place, so the column positions, headings and marker texts made here are
// a file format shared by two programs.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "toolchain/asm/lst/source_state.h"

namespace qasm {
namespace be {
struct BeRun;
}
}
namespace qasm::fe {
struct StatementRecord;
struct SectionRecord;
}

namespace qasm::lst {

// A line buffer holds a line of up to 1023 characters and its zero.
constexpr int kLineChars = 1023;
using LineBuffer = std::array<char, kLineChars + 1>;

enum PartCode : uint8_t {
  kPartNone = 0,
  kPartInformation = 0x10,
  kPartSource = 0x30,
  kPartSections = 0x50,
  kPartCrossReference = 0x70,
  kPartDone = 0xF0,
};

// A field of a source-listing line: its first column (from 0) and width;
// a field switched off has width 0 and writes nothing.
struct Field {
  int start = 0;
  int width = 0;
};

// The columns of a source-listing line, computed once from the options.
struct ListingLayout {
  bool little = false;   // option llittle
  Field sn;              // section
  Field loc;             // location
  Field obj;             // object part
  Field value;           // value field, inside OBJ
  Field mark;            // mark-letter column, inside OBJ (width 1)
  Field left;            // SN, LOC and OBJ together
  Field fn;              // file number
  Field sline;           // line in its file
  Field lline;           // listing line
  Field nest;            // include depth
  Field status;          // status letter (width 1)
  Field source;          // source text, to the line width
};

// The lines being prepared before they are written. Buffers are made when
// first asked for and reused by every later group.
struct LineGroup {
  std::deque<LineBuffer> buffers;
  std::string blank;      // the template: 1023 characters
  int base = 0;           // lines reserved by earlier statements
  int used = 0;           // lines in use beyond the base
  int greatest = 0;       // the most lines a group ever held
};

// The texts made once at set-up.
struct HeadingTexts {
  std::string rule;             // 77 underscores
  std::string page_heading;     // holds "%4d" for the page number, ends in a line end
  std::string module;           // the module name, cut to 46 (".." after a cut)
  std::string source_title;     // "- SOURCE LISTING - ( %s )\n" or the .TITLE/.HEADING text
  bool source_title_given = false;  // a .TITLE/.HEADING text: written as it stands
  std::string source_columns;   // the column heading of the source listing with its two line ends
  std::string section_columns;
  std::string cross_columns;
};

// The listing's run state.
struct Listing {
  explicit Listing(be::BeRun& r) : run(r) {}
  be::BeRun& run;
  std::FILE* out = nullptr;
  std::string target;           // the listing's name

  // Page state.
  uint8_t part = kPartNone;
  uint32_t page = 0;
  uint16_t page_lines = 0;
  uint16_t pl = 0;              // page length minus 4; 0: no paging
  uint16_t width = 0;           // line width minus 1
  int tab = 8;
  int kanji = 0;                // option kanji's code, 0 for none

  ListingLayout layout;
  HeadingTexts headings;
  LineGroup group;
  SourceState src;              // the source listing's walk state
  bool debug_on = true;         // .DEBUG state as the walk meets the directives
  // The page form in force as the walk meets the .FORM directives: one
  // that names only LIN or COL keeps the other from before.
  uint32_t form_lines = 60;
  uint32_t form_columns = 100;
};

// ---- The phase (lst_phase.cpp) --------------------------------------------
// Writes the whole listing when option l or lf is on; the file takes its
// name only when it is complete.
void write_listing(be::BeRun& run);
// The page state, the layout and the texts made once from the options
// (everything of the set-up but the file).
void set_up_listing(Listing& L);

// ---- Set-up (lst_layout.cpp) ----------------------------------------------
// The layout, column texts and heading texts from the options and the
// directive value table.
void set_up_layout(Listing& L);
// Column texts: each already at its field's exact width would be wrong for
// the little-endian placement, so these give the texts; put_field cuts.
std::string loc_text(const Listing& L, uint32_t value);      // "%.06lX"
std::string lline_text(const Listing& L, uint32_t value);    // "%5lu" of the LLINE width
std::string sline_text(const Listing& L, uint32_t line);     // "(%5u)"
std::string fn_text(const Listing& L, uint32_t file);        // "%2d"
std::string nest_text(const Listing& L, uint32_t depth);     // "=%1d"
std::string sn_number_text(const Listing& L, uint32_t n);    // "%2d"
std::string reglist_text(const Listing& L, uint32_t mask);   // "=(%.02lX)" and six blanks
// A .TITLE or .HEADING text as its title line: as given, up to the first
// character that would end the line, with a line end.
std::string given_title(std::string_view text);

// ---- Line group and text placement (lst_lines.cpp) ------------------------
// Line n of the group (from 1, after the base), made when first asked for.
char* group_line(Listing& L, int n);
// Writes every line of the group (base lines too), with paging, and empties it.
void put_lines(Listing& L);
// Empties the group without writing.
void drop_lines(Listing& L);
// The lines in use join the base: the next statement's lines come after them.
void keep_lines(Listing& L);
// The base lines become ordinary lines again: text placed from line 1
// falls on them.
void merge_lines(Listing& L);
// Makes the template again (frame: '|' at columns 0 and 76 for the
// information list, 0 for none) and resets every buffer up to the
// greatest group size to it.
void reset_template(Listing& L, char frame);
// Copies at most the field's width of the text into line n at the field.
void put_field(Listing& L, std::string_view text, Field field, int line);
// The text as it stands at the column of line n: one piece, never wrapped.
void put_text(Listing& L, std::string_view text, int column, int line = 1);
// A name over dot leaders (" ." across the width), with one blank after a
// name shorter than the width, continued on further lines; the lines used.
int put_leadered_name(Listing& L, std::string_view name, int column, int width);
// One number in a format that takes one unsigned long ("%.08lX", "[%lu]").
std::string number_text(const char* format, unsigned long value);
// What printf's "%*lu" (blanks before, `width` 0 to 32) and "%.*lX" (at
// least `digits` digits, 0 to 32; none for 0 at 0) append, without
// parsing a format for every field of every line.
void append_decimal(std::string& out, unsigned long value, int width);
void append_hex(std::string& out, unsigned long value, int digits);

// The placements of text into the lines of the group, from line `line`
// at `column` in a field `width` characters wide, a longer text going on
// in the field of the following lines. Each returns the number of lines
// used. Negative columns count as 0, a width below 1 as 1, a line below 1
// as 1; the text ends at its first zero or form feed; pieces never split a
// double-byte character.
int place_text(Listing& L, std::string_view text, int column, int width, int line);
// The same, the first line starting `offset` characters into the field.
int place_text_at(Listing& L, std::string_view text, int column, int offset, int width, int line);
// A line read from a file: its line end dropped, its tabs expanded to the
// listing's tab width.
int place_file_line(Listing& L, std::string_view text, int column, int width, int line);
// Object bytes: in a little-endian listing (-llittle) the text fills the
// field from its end, each line taking the last characters still left,
// right-aligned; otherwise as place_text.
int place_in_byte_order(Listing& L, std::string_view text, int column, int width, int line);
int place_in_byte_order_at(Listing& L, std::string_view text, int column, int offset, int width, int line);

// Hexadecimal texts of count bytes, one item per step bytes (1, 2 or 4);
// the little-endian form takes the bytes from the last to the first. The
// result is the text's length.
size_t hex_spaced(const Listing& L, std::string& out, const uint8_t* bytes, size_t count, int step);
size_t hex_packed(const Listing& L, std::string& out, const uint8_t* bytes, size_t count, int step);

// ---- Page frame (lst_page.cpp) ---------------------------------------------
// A new page's heading for the current part.
void page_heading(Listing& L);
// One line written as it stands (text and a line end), counted on the
// page, with no page check (.SPACE lines, the information list's ends).
void write_raw_line(Listing& L, std::string_view text);

// ---- The parts ---------------------------------------------------------------
void information_list(Listing& L);      // lst_info.cpp
void source_listing(Listing& L);        // lst_source.cpp
void section_list(Listing& L);          // lst_sections.cpp
void cross_reference_list(Listing& L);  // lst_xref.cpp

// ---- The source listing's services (lst_source.cpp) -------------------------
// The source lines of R with status s (0 for none), placed beside the
// object part already in the group.
void source_lines(Listing& L, fe::StatementRecord& R, char status);

// ---- Object part of a record (lst_object.cpp) ------------------------------
// Formats R's object part into the group; false when R is not to be
// listed (a listing-only record during an expansion, .PAGE, .SPACE ...).
bool format_object_part(Listing& L, fe::StatementRecord& R);
// SN and LOC of the current section on line n.
void put_section_and_location(Listing& L, int line);

}  // namespace qasm::lst
