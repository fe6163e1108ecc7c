// The page and line machinery of the linker's text lists (the map list and
// the section map, local symbol and cross-reference lists): a line buffer
// of page-width columns, page headings with the list's title, the stamp and
// the page number, a column header repeated on each new page of a table,
// and names too long for their column cut or continued.
//
// A list is written under a work name and renamed only when whole; one
// that is not finished (a failure, Ctrl-C, a fatal end) is removed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/output_file.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/link_model.h"

namespace lnk {

inline constexpr std::string_view kListHeadingPrefix = "Z4QN-16 Family MERIDAX Linker ";
inline constexpr int kStampWidth = 19;
// No limit to a text's width but the page's.
inline constexpr int kToLineEnd = -1;

// The stamp's column in a page heading: 32 columns before the right edge,
// but never past column 96 on wide pages.
constexpr int stamp_column(int page_width) { return page_width <= 128 ? page_width - 32 : 96; }
static_assert(stamp_column(70) == 38 && stamp_column(132) == 96);

// What a name longer than its column does.
enum class LongNames : uint8_t {
  kCut,       // cut at the column's width, ">" in the line's last column
  kContinue,  // "+" in the last column, the rest on the next lines at the same column
  kAsRun,     // kContinue with -dt, else kCut
};

// What the lists that show sections write for them: "CODE", "DATA", ...
// for a section type ("???" for another), an attribute's letter when it
// is 1, "-" when 0, "?" otherwise, and the combine kind's letter.
std::string_view section_type_name(uint8_t type);
constexpr char attribute_letter(uint8_t value, char letter) { return value == 1 ? letter : value == 0 ? '-' : '?'; }
constexpr char combine_letter(uint8_t combine) {
  return combine == kCombineConcatenated ? 'P' : combine == kCombineOverlaid ? 'C' : 'N';
}

// A symbol's kind as the lists tell them apart.
enum SymbolKind : uint8_t { kFunction = 0, kVariable = 1, kAddress = 2, kNumber = 3, kBitOfSection = 4, kBitAt = 5 };

// What the lists that show symbols write for them: the kind's word
// ("Func.", "Var.", "Addr.", "EQU", "Bit"; "????" for another), and an
// EQU number's bytes, most significant first.
std::string_view symbol_kind_word(uint8_t kind);
std::vector<uint8_t> symbol_number_bytes(const Symbol& s);

class ListPage {
 public:
  // Page width, page length and the long-name rule from the run's options.
  explicit ListPage(LinkContext& run);
  ~ListPage();
  ListPage(const ListPage&) = delete;
  ListPage& operator=(const ListPage&) = delete;

  // Opens the list under a work name beside target; false after the
  // message `failure` with target's name (114 for the map list, 9015 for
  // the others).
  bool open(const std::string& target, Msg failure);
  // Closes the list: with keep, and when no write failed, it waits whole
  // under its work name for the end of the run (keep_list); otherwise the
  // work file is removed. False after 114.
  bool finish(bool keep);
  bool is_open() const { return file_ && file_->is_open(); }
  // A write failed (114 was given): the list should stop; later lines are
  // dropped.
  bool failed() const { return failed_; }
  const std::string& name() const { return name_; }

  int width() const { return width_; }
  int length() const { return length_; }
  int page() const { return page_; }
  int lines_on_page() const { return line_count_; }
  bool continues_names() const { return continue_names_; }
  // The width of a name column that starts at column and ends before the
  // line's last column (where ">" or "+" goes).
  int name_width(int column) const { return width_ - 1 - column; }

  // Begins a list with this title and no column header. The file's first
  // list begins page 1 with its heading; each later one begins a new page
  // (form feed and heading), also with -pl 0.
  void start_list(std::string_view title);
  // The column header of the list's table: written before the next data
  // line and again on each new page. Sets the new-page flag.
  void set_column_header(std::string header);
  // Asks for the column header before the next data line.
  void request_column_header() { want_header_ = !header_.empty(); }
  // Ends the page: the next line begins a new one.
  void new_page();

  // The line buffer; a new line is all blanks. Columns count from 0;
  // texts are cut at the page width (and at max_width columns); a tab
  // goes to the next multiple of 8 columns; a line end in a text ends the
  // line there. The column after the text's last one (tabs counted).
  int put(int column, std::string_view text, int max_width = kToLineEnd);
  void put_char(int column, char c);
  // Eight upper-case hexadecimal digits.
  void put_hex8(int column, uint32_t value);
  // A name in a column of the given width; one that does not fit is cut
  // with ">" in the last column or continued with "+" (the lines of the
  // rest are written with the line).
  void put_name(int column, int width, std::string_view name, LongNames rule = LongNames::kAsRun);

  // Writes the buffer as a line of a table: the column header first when
  // the new-page flag is set, and again before a continuation line that
  // begins a new page. Lines go out with all their blanks unless a line
  // end in a text ended them.
  void write_data_line();
  // Writes the buffer as a line without a column header.
  void write_line();
  // A text as one line, up to its line end (one is added when it has none).
  void write_text(std::string_view text);
  void write_empty_line() { write_text(""); }

 private:
  void begin_page();
  void write_heading();
  // A line of the list: the page begun that a full one left due, the
  // column header first on a new page of a table; past the page length
  // the next line begins a new page.
  void emit(std::string_view text, bool table);
  void emit_buffer(bool table);
  void flush_buffer(bool table);
  // The text and a line end, counted on the page.
  void send(std::string_view text);
  void write_failed();
  // Writes out_ (a failure is 114) and empties it.
  void write_out();
  void clear_buffer();

  LinkContext& run_;
  std::unique_ptr<plat::OutputFile> file_ = std::make_unique<plat::OutputFile>();
  std::string name_;
  int width_ = 132;
  int length_ = 60;
  bool continue_names_ = false;
  bool failed_ = false;
  bool started_ = false;  // the first page has begun
  bool page_due_ = false;  // the page is full: the next line begins another

  int page_ = 1;
  int line_count_ = 1;
  std::string title_;
  std::string header_;
  bool want_header_ = false;

  std::string line_;                 // page-width columns of blanks and texts
  size_t line_end_ = std::string::npos;  // where a line end in a text ended it
  struct Continuation {
    int column = 0;
    std::string rest;
    int width = 0;
  };
  std::vector<Continuation> continuations_;
  // The lines not yet written: written a megabyte at a time
  // rather than by a call into stdio a line.
  std::string out_;
};

}  // namespace lnk
