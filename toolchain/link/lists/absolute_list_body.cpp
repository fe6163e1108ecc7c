// The parts of an absolute assembly list after its information page: the
// source listing with every location and link-dependent byte made final,
// the section list (with -.sec its START and END columns) and the
// cross-reference list with the final values of the symbols defined in
// the module's sections. Every other line is copied as it stands.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/lists/absolute_list_module.h"
#include "toolchain/link/lists/list_tables.h"

namespace lnk {

namespace {

// Columns (from 0) of a source-listing line in the assembler's default
// layout.
constexpr size_t kLocationColumn = 3;  // six hexadecimal digits
constexpr size_t kLocationWidth = 6;
constexpr size_t kBitColumn = 9;       // ":" of a bit location
constexpr size_t kObjectColumn = 10;
constexpr size_t kAlignColumn = 12;    // the location after "- " of .ALIGN and .SKIP
constexpr size_t kMarkColumn = 36;
// One past the last object column, and so equal to the column where the line number begins.
constexpr size_t kObjectEnd = 40;
constexpr size_t kLineNumberColumn = 40;
constexpr size_t kNestColumn = 45;
constexpr size_t kStatusColumn = 48;
constexpr size_t kSourceColumn = 51;
// The section list.
constexpr size_t kSectionNameColumn = 6;
constexpr size_t kStartColumn = 26;
// START fills columns 26 to 31 and END 33 to 38; the single columns before each, and the one
// before the size, are blanked when the values are written.
constexpr size_t kEndColumn = 33;
constexpr size_t kSizeColumn = 40;
constexpr size_t kTypeColumn = 47;
constexpr uint32_t kMaxSectionSize = 0x10000;  // "MAX"
// The cross-reference list.
constexpr size_t kAttributeColumn = 30;
// An attribute word that ends by this column leaves the value in its usual place; a longer one
// pushes it to the right.
constexpr size_t kAttributeEnd = 38;
constexpr size_t kValueColumn = 39;
// Six digits from 41 and eight digits from 39 both end in column 46, ahead of the definition
// column.
constexpr size_t kSectionValueColumn = 41;
constexpr size_t kDefinitionColumn = 48;

// Addresses have 24 bits; sums are cut with this mask so that they wrap and still fit six digits.
constexpr uint32_t kAddressMask = 0xFFFFFF;

// Removes leading blanks only. The line end stays, so a comparison with a whole word needs
// without_end first.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text[0] == ' ' || text[0] == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view without_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

bool starts_nocase(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && plat::ascii_iequal(text.substr(0, word.size()), word);
}

// A column past the end reads as '\0', which equals none of the characters tested for, so callers
// can test a column without looking at the length.
char at(std::string_view line, size_t column) { return column < line.size() ? line[column] : '\0'; }

bool hex_run(std::string_view line, size_t from, size_t n) {
  if (from + n > line.size()) return false;
  for (size_t i = from; i < from + n; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(line[i]))) return false;
  return true;
}

// Takes the digits as hexadecimal without testing them. Setting bit 0x20 folds upper case to
// lower, so "A3" gives 10 * 16 + 3 = 163; no digits give 0.
uint32_t hex_value(std::string_view digits) {
  uint32_t v = 0;
  for (char c : digits) v = v * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
  return v;
}

// Overwrites digits in place. The value must fit the given number of digits: only then does the
// line keep its length, so that later columns stay put and views into the line stay valid.
void put_hex(std::string& line, size_t column, uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*lX", digits, static_cast<unsigned long>(value));
  line.replace(column, static_cast<size_t>(digits), text);
}

// Matches whole words between blanks, so "SIZE" is not found in "SIZES". The line end is removed
// first, or the last word would carry it and never match.
bool contains_word_nocase(std::string_view text, std::string_view word) {
  text = without_end(text);
  for (;;) {
    text = trimmed(text);
    if (text.empty()) return false;
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    if (plat::ascii_iequal(text.substr(0, end), word)) return true;
    text.remove_prefix(end);
  }
}

// Matches anywhere in the text, also inside a longer word, which suits attributes joined by "/".
bool contains_nocase(std::string_view text, std::string_view word) {
  for (size_t i = 0; i + word.size() <= text.size(); ++i)
    if (plat::ascii_iequal(text.substr(i, word.size()), word)) return true;
  return false;
}

// The type words of the section list and the section types of the link
// they stand for; a longer word comes before the word it begins with.
struct SectionTypeWord {
  std::string_view word;
  uint8_t type;
};
inline constexpr SectionTypeWord kSectionTypeWords[] = {
    {"DIR CNS", kTypeDirConst}, {"DIR CMN", kTypeDir}, {"DIR", kTypeDir},     {"IO CMN", kTypeIo},
    {"IO", kTypeIo},            {"CODE", kTypeCode},   {"DATA", kTypeData},   {"CONST", kTypeConst},
    {"STACK", kTypeStack},      {"COMMON", kTypeData},
};
// The table and this count must be changed together.
static_assert(std::size(kSectionTypeWords) == 10);

// A word counts only when the text ends or a blank follows it, so "IOX" is not "IO". The
// comparison keeps case, and unknown text gives no type.
std::optional<uint8_t> section_type_of(std::string_view text) {
  for (const SectionTypeWord& w : kSectionTypeWords)
    if (text.substr(0, w.word.size()) == w.word && (text.size() == w.word.size() || text[w.word.size()] == ' '))
      return w.type;
  return std::nullopt;
}

// Tells run() how to treat the next line. Reading starts in kSource, the page titles switch to the
// two lists, and the closing line of the section list switches to kRest.
enum class Part : uint8_t { kSource, kSections, kCrossReference, kRest };

constexpr std::string_view kSectionTitle = "- SECTION LISTING -";
constexpr std::string_view kCrossTitle = "- CROSSREFERENCE LISTING -";
constexpr std::string_view kInformationTitle = "- ASSEMBLE INFORMATION -";

// Rewrites the listing line by line. A method's nonzero return ends the work at once, while
// result_ gathers levels that let it go on to the end. Source lines fill the line ranges of each
// section, which the cross-reference list later needs to find where a symbol was defined, so the
// parts must be read in listing order.
class Body {
 public:
  Body(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input)
      : run_(run), in_(in), state_(state), input_(input), module_(input.module) {}
  int run();

 private:
  int write(std::string_view line) { return write_state_line(run_, state_, line); }
  // The flag is needed beside the return value: level 2 alone also stands for an unknown section,
  // where the list is kept, but an unusable list is discarded by the caller.
  int unusable() {
    message(run_, Msg::kListingEnded, state_.listing_path);
    state_.unusable = true;
    return 2;
  }
  // A page starts with a form feed or with a repeat of the rule line. The comparison includes the
  // line end, since trimmed leaves it there.
  bool page_break(std::string_view line) const {
    return (!line.empty() && line[0] == '\f') || (!state_.rule_line.empty() && trimmed(line) == state_.rule_line);
  }
  int page_heading(const std::string& line);
  int source_line(std::string& line);
  int start_section(std::string& line);
  std::string with_wrapped_source(const std::string& line, std::vector<std::string>& wrapped);
  int section_line(std::string& line);
  void relocate(std::string& line);
  void replace_bytes(std::string& line);
  std::optional<uint8_t> fetch(uint32_t address) const;
  void replace_digits(std::string& line, size_t from, size_t end);
  std::optional<uint32_t> line_number(std::string_view line);
  void close_range(std::string_view line);
  int section_list_line(std::string& line);
  void cross_reference_line(std::string& line);
  const ListedSection* section_of_line(uint32_t number);

  LinkContext& run_;
  ListingReader& in_;
  AbsoluteListState& state_;
  RewriteInput& input_;
  ListedModule& module_;
  Part part_ = Part::kSource;
  int result_ = 0;
  // The section whose lines are being read; none before the first, in a
  // dummy section or structure body, or in a section the module lacks.
  ListedSection* section_ = nullptr;
  // Names of dummy sections and structures seen so far. A later line may return to one by name
  // without the word that marked it, so the name has to be remembered.
  std::unordered_set<std::string> templates_;
  // The address of the next object byte. relocate sets it and the byte methods move it on; it
  // lasts from line to line, so a line with a blank location continues where the one before
  // stopped.
  uint32_t fetch_ = 0;
  // The cross-reference list's look-up of definition lines.
  struct Span {
    // Both ends belong to the span.
    uint32_t first, last;
    const ListedSection* section;
  };
  std::vector<Span> spans_;
  bool spans_made_ = false;
};

// Called with the first line of a page already read. It writes the list's own rule and heading
// with a new page number in place of the listing's, then uses the title to choose the part that
// follows.
int Body::page_heading(const std::string& line) {
  std::string heading, title, columns, after;
  if (int rc = in_.read_line(run_, heading); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  if (int rc = in_.read_line(run_, title); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  // A line that comes back empty is the end of the listing, as a blank line still holds its line
  // end.
  if (heading.empty() || title.empty()) return unusable();
  const bool fed = line[0] == '\f';
  ++state_.page_number;
  // The heading must get the new number before it is written below.
  set_heading_page(state_);
  state_.page_lines = 0;
  // A form feed is put back only if the page had one and the rule line does not already begin with
  // one, so the page is not fed twice.
  if (int rc = write((fed && state_.rule_line[0] != '\f' ? "\f" : "") + state_.rule_line); rc != 0) return rc;
  if (int rc = write(state_.heading_line); rc != 0) return rc;
  state_.title_line = title;
  if (int rc = write(title); rc != 0) return rc;
  // The information page's later pages have no column heading.
  if (starts_nocase(trimmed(title), kInformationTitle)) return 0;
  if (!in_.read_nonblank(run_, columns)) {
    if (in_.premature_end()) {
      state_.unusable = true;
      return 2;
    }
    // A page cut after its title: the list cannot be trusted.
    message(run_, Msg::kReadFailed, state_.listing_path);
    state_.unusable = true;
    return 2;
  }
  if (starts_nocase(trimmed(title), kSectionTitle)) {
    part_ = Part::kSections;
    // Without this word the columns are not laid out as the fixed positions expect, and the values
    // would go to the wrong places.
    if (!contains_word_nocase(columns, "SIZE")) return unusable();
    // The heading must reach past "END" in columns 33 to 35. Both words replace as many characters
    // as they have, so "SIZE" keeps its column.
    if (input_.extended_sections && columns.size() > kEndColumn + 3) {
      columns.replace(kStartColumn, 5, "START");
      columns.replace(kEndColumn, 3, "END");
    }
  } else if (starts_nocase(trimmed(title), kCrossTitle)) {
    part_ = Part::kCrossReference;
    if (!contains_word_nocase(columns, "VALUE")) return unusable();
  }
  state_.column_heading = columns;
  for (std::string_view text : {std::string_view("\n"), std::string_view(columns), std::string_view("\n")})
    if (int rc = write(text); rc != 0) return rc;
  if (int rc = in_.read_line(run_, after); rc != kLineRead) return rc == kListingCut ? 2 : rc;
  // The empty line under the column heading is written above already.
  if (!after.empty() && without_end(after).size() != 0) in_.push_back(std::move(after));
  return 0;
}

// Reads columns 40 to 45, skips leading blanks and stops at the first character that is no digit.
// At most six digits can occur, so the number cannot overflow; no digit gives no number.
std::optional<uint32_t> Body::line_number(std::string_view line) {
  line = without_end(line);
  if (line.size() <= kLineNumberColumn) return std::nullopt;
  std::string_view text = line.substr(kLineNumberColumn, std::min<size_t>(line.size() - kLineNumberColumn, kNestColumn + 1 - kLineNumberColumn));
  text = trimmed(text);
  uint32_t n = 0;
  size_t digits = 0;
  while (digits < text.size() && plat::ascii_is_digit(static_cast<unsigned char>(text[digits])))
    n = n * 10 + static_cast<uint32_t>(text[digits++] - '0');
  if (digits == 0) return std::nullopt;
  return n;
}

// Ends the current section's open range just before the given line. It does nothing without a
// section, without a range or when the last range is closed already, so it can be called more than
// once.
void Body::close_range(std::string_view line) {
  if (!section_ || section_->ranges.empty() || section_->ranges.back().last != kOpenRange) return;
  const std::optional<uint32_t> n = line_number(line);
  LineRange& r = section_->ranges.back();
  r.last = n && *n > r.first ? *n - 1 : r.first;
}

// Needs section_ to be set. The address is the one shown in the list, which for a copied section
// is not where its bytes are held.
std::optional<uint8_t> Body::fetch(uint32_t address) const {
  const SectionPiece& p = *section_->piece;
  // The bytes of a copied section are held under the copy's index at address b. With a at 0x8000
  // and b at 0x2000, address 0x8010 is fetched from 0x2010.
  if (p.b_fixed)
    return input_.bytes.byte_at(module_.module->number, p.copy_index, (address + p.b.address - p.a.address) & kAddressMask);
  return input_.bytes.byte_at(module_.module->number, p.index, address);
}

// Two digits a byte from the fetch address on; a byte no text record
// holds keeps its digits.
void Body::replace_digits(std::string& line, size_t from, size_t end) {
  // An odd digit at the end is left as it is, since a byte needs two.
  for (size_t i = from; i + 1 < end; i += 2) {
    if (const std::optional<uint8_t> b = fetch(fetch_)) put_hex(line, i, *b, 2);
    // Moves on even when no byte was found, or the digits after it would get their neighbours'
    // bytes.
    fetch_ = (fetch_ + 1) & kAddressMask;
  }
}

void Body::relocate(std::string& line) {
  const SectionPiece& p = *section_->piece;
  // Only a section with a nonzero input_placement has locations counted from its own start; for
  // the others the listed location is kept. With a at 0x8000, 000012 becomes 008012.
  const uint32_t base = p.input_placement != 0 ? p.a.address : 0;
  const uint32_t location = (hex_value(std::string_view(line).substr(kLocationColumn, kLocationWidth)) + base) & kAddressMask;
  put_hex(line, kLocationColumn, location, 6);
  fetch_ = location;
  // .ALIGN and .SKIP show the location before them after "- ".
  if (at(line, kObjectColumn) == '-' && at(line, kObjectColumn + 1) != '<' && hex_run(line, kAlignColumn, kLocationWidth)) {
    // The second location gets the same base, but fetch_ keeps the line's own location.
    const uint32_t before = (hex_value(std::string_view(line).substr(kAlignColumn, kLocationWidth)) + base) & kAddressMask;
    put_hex(line, kAlignColumn, before, 6);
  }
}

// Handles two layouts: a letter in the mark column that applies to the whole object field, or a
// letter at the end of each group of digits. fetch_ must already stand at the line's first object
// byte.
void Body::replace_bytes(std::string& line) {
  const size_t end = std::min(without_end(line).size(), kObjectEnd);
  const char mark = at(line, kMarkColumn);
  if (mark == 'I' || mark == 'R' || mark == 'S') {
    if (mark == 'R') line[kMarkColumn] = ' ';
    size_t from = kObjectColumn;
    // A bracketed prefix holds no object bytes, so replacing starts after it; with no closing
    // bracket inside the field the digits are left alone.
    if (at(line, from) == '[') {
      const size_t close = line.find(']', from);
      if (close == std::string::npos || close >= end) return;
      from = close + 1;
    }
    size_t to = from;
    while (to < end && std::isxdigit(static_cast<unsigned char>(line[to]))) ++to;
    replace_digits(line, from, to);
    return;
  }
  if (at(line, kBitColumn) == ':' || !std::isxdigit(static_cast<unsigned char>(at(line, kObjectColumn)))) return;
  // Walks over groups set apart by blanks. For "1E00 0000R" at 0x8000, the first group has no
  // letter and only moves fetch_ to 0x8002; the second gets the bytes of 0x8002 and 0x8003 and
  // loses its R.
  for (size_t i = kObjectColumn; i < end;) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < end && line[j] != ' ') ++j;
    const char last = line[j - 1];
    if (last == 'R' || last == 'I' || last == 'S') {
      if (last == 'R') line[j - 1] = ' ';
      size_t k = i;
      while (k < j && std::isxdigit(static_cast<unsigned char>(line[k]))) ++k;
      replace_digits(line, i, k);
    } else {
      // Two digits make a byte. These stay as assembled, but the marked groups after them depend
      // on the count.
      fetch_ = (fetch_ + static_cast<uint32_t>((j - i) / 2)) & kAddressMask;
    }
    i = j;
  }
}

bool starts_section(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  // A line blank up to the source column continues an earlier source line and opens no section,
  // whatever its text says.
  if (first == std::string_view::npos || first >= kSourceColumn) return false;
  // The position is limited to the line's length because substr throws when it starts past the
  // end.
  if (line.substr(std::min(kObjectColumn, line.size())).substr(0, 6) == "------") return true;
  return starts_nocase(trimmed(line.substr(std::min(kSourceColumn, line.size()))), ".SECTION");
}

// A dummy section or a structure body: no section of the object module.
bool starts_template(std::string_view line) {
  const std::string_view source = without_end(line.substr(std::min(kSourceColumn, line.size())));
  // Searched for anywhere in the source, so a label in front does not hide it, whereas .SECTION
  // must come first.
  if (contains_nocase(source, ".STRUCT")) return true;
  if (!starts_nocase(trimmed(source), ".SECTION")) return false;
  const size_t comma = source.find(',');
  if (comma == std::string_view::npos) return false;
  std::string_view attributes = source.substr(comma + 1);
  for (;;) {
    attributes = trimmed(attributes);
    if (attributes.empty()) return false;
    // Attributes end at a comma or blank and are compared whole, so a longer word that begins with
    // DUMMY does not match.
    const size_t end = std::min(attributes.find_first_of(", \t"), attributes.size());
    if (plat::ascii_iequal(attributes.substr(0, end), "DUMMY")) return true;
    attributes.remove_prefix(end);
    if (!attributes.empty()) attributes.remove_prefix(1);
  }
}

// The listing wraps a long source line at its width: the lines that go
// on with it (blank up to the source column) are read for the name; the
// caller gives them back to be copied.
std::string Body::with_wrapped_source(const std::string& line, std::vector<std::string>& wrapped) {
  std::string joined(without_end(line));
  std::string next;
  // All lines read here go back to the reader, so their number must stay below what it can take
  // back.
  while (wrapped.size() + 1 < kPushbackLines && in_.read_line(run_, next) == kLineRead && !next.empty()) {
    const std::string_view n = without_end(next);
    const bool wraps = n.size() > kSourceColumn && n.substr(0, kSourceColumn).find_first_not_of(' ') == std::string_view::npos;
    if (wraps) joined += n.substr(kSourceColumn);
    // Kept before the test for the end, because the line that does not wrap has been read too and
    // must not be lost.
    wrapped.push_back(std::move(next));
    if (!wraps) break;
  }
  return joined + "\n";
}

// Finds the section a line opens and makes it current. The name is taken from the joined text, but
// the line itself is written as it came, apart from its location.
int Body::start_section(std::string& line) {
  int rc = 0;
  std::vector<std::string> wrapped;
  const std::string joined = with_wrapped_source(line, wrapped);
  // The name's own reading of continuation lines goes back to where it
  // began, which is past the lines read here.
  const std::optional<std::string> name = listing_section_name(run_, in_, joined, kSourceColumn, &rc);
  for (std::string& w : wrapped) in_.push_back(std::move(w));
  if (!name) {
    state_.unusable = true;
    return rc;
  }
  close_range(line);
  section_ = nullptr;
  // Entered before the look-up, so the line that declares the template and later lines naming it
  // take the same way out, with no current section and their bodies copied unchanged.
  if (starts_template(line)) templates_.insert(*name);
  if (templates_.count(*name)) return write(line);
  const auto found = module_.by_name.find(*name);
  if (found == module_.by_name.end()) {
    // The list goes on after this message; the section's lines are copied without new locations,
    // and the level is returned at the end.
    message(run_, Msg::kListingSectionUnknown, module_.listing_name);
    result_ = std::max(result_, 2);
    return write(line);
  }
  section_ = &module_.sections[found->second];
  section_->listed = true;
  if (hex_run(line, kLocationColumn, kLocationWidth)) relocate(line);
  // A section entered several times gets one range for each stretch of lines.
  if (const std::optional<uint32_t> n = line_number(line)) section_->ranges.push_back({*n, kOpenRange});
  return write(line);
}

int Body::section_line(std::string& line) {
  const std::string_view text = without_end(line);
  const std::string_view object = text.substr(std::min(kObjectColumn, text.size()));
  if ((text.size() >= 12 && object.substr(0, 2) == "==") || object.substr(0, 2) == "=>") {
    // Closes the range but keeps section_, so lines that follow are still given final locations.
    close_range(line);
    return write(line);
  }
  const std::string_view t = trimmed(text);
  if (t.substr(0, 6) == "======" || t.substr(0, 6) == "Ignore") return write(line);
  if (text.size() >= 9) {
    const std::string_view location = text.substr(kLocationColumn, kLocationWidth);
    const bool blank = location.find_first_not_of(' ') == std::string_view::npos;
    // A blank location is accepted as well: such a line carries on with the bytes of the one
    // before it, from fetch_.
    if (blank || hex_run(text, kLocationColumn, kLocationWidth)) {
      // Comes before the bytes are replaced, because it sets the address they are fetched from.
      if (text.size() > 7 && text[kLocationColumn] != ' ') relocate(line);
      // '-' introduces the earlier location of .ALIGN and .SKIP, and together with '=' and bit
      // locations it marks a field without object bytes.
      const char first = at(line, kObjectColumn);
      if (text.size() > 10 && first != ' ' && first != '-' && first != '=' && at(line, kBitColumn) != ':')
        replace_bytes(line);
    }
  }
  return write(line);
}

int Body::source_line(std::string& line) {
  const std::string_view text = without_end(line);
  const std::string_view t = trimmed(text);
  // These lines are copied before the test for a new section, so one with the X status cannot
  // change the current section.
  if (t.empty() || t[0] == '*' || at(text, kStatusColumn) == 'X') return write(line);
  if (starts_section(text)) return start_section(line);
  if (section_) return section_line(line);
  return write(line);
}

int Body::section_list_line(std::string& line) {
  if (!input_.extended_sections) return write(line);
  std::string_view text = without_end(line);
  if (starts_nocase(trimmed(text), "ASSEMBLY COMPLETED")) {
    part_ = Part::kRest;
    return write(line);
  }
  if (trimmed(text).empty()) return write(line);
  if (text.size() < kSizeColumn) return 0;  // a long name's continuation: read with its line
  // Rule lines and the notice of no sections have no values to fill in.
  if (at(text, kSizeColumn) == '-' || starts_nocase(trimmed(text), "NO SECTION")) return write(line);
  std::string name(text.substr(kSectionNameColumn, next_word_end(text, kSectionNameColumn) - kSectionNameColumn));
  // A name longer than its column goes on in the next line.
  std::string next;
  // The next line continues the name only if it is short, blank before the name column and filled
  // in it; otherwise it is given back and handled by itself.
  if (in_.read_line(run_, next) == kLineRead && !next.empty()) {
    const std::string_view n = without_end(next);
    if (n.size() < kSizeColumn && n.size() > kSectionNameColumn && n.substr(0, kSectionNameColumn).find_first_not_of(' ') == std::string_view::npos &&
        n[kSectionNameColumn] != ' ')
      name += n.substr(kSectionNameColumn, next_word_end(n, kSectionNameColumn) - kSectionNameColumn);
    else
      in_.push_back(std::move(next));
  }
  if (text.substr(std::min(kTypeColumn, text.size())).substr(0, 5) == "DUMMY") return write(line);
  // The directory must hold the name with the line's type (261 for
  // another type), and the module a section of the name.
  const std::optional<uint8_t> type = section_type_of(text.substr(std::min(kTypeColumn, text.size())));
  const auto found = module_.by_name.find(name);
  if (!type || found == module_.by_name.end()) {
    message(run_, Msg::kListingSectionUnknown, module_.listing_name);
    result_ = std::max(result_, 2);
    return write(line);
  }
  if (!input_.tables.find_section(run_, name, *type, std::nullopt)) {  // 261: another type
    // Only the level is booked here; the line stays without addresses and the rest of the list
    // goes on.
    result_ = std::max(result_, 2);
    return write(line);
  }
  ListedSection& s = module_.sections[found->second];
  s.listed = true;
  const std::string_view size_text = trimmed(text.substr(kSizeColumn, 6));
  // Taken as text before the columns are written. The size ends at the first blank, and "MAX"
  // stands for 0x10000.
  const uint32_t size = size_text.substr(0, 3) == "MAX" ? kMaxSectionSize : hex_value(size_text.substr(0, size_text.find(' ')));
  const uint32_t start = s.piece->a.address & kAddressMask;
  // The line is known to reach the size column, so the writes up to column 39 fall inside it.
  line[kStartColumn - 1] = ' ';
  put_hex(line, kStartColumn, start, 6);
  line[kEndColumn - 1] = ' ';
  // An empty section has no last byte, so END shows dashes. Otherwise END is the last byte itself:
  // start 0x8000 and size 0x20 give 00801F.
  if (size == 0)
    line.replace(kEndColumn, 6, "------");
  else
    put_hex(line, kEndColumn, (start + size - 1) & kAddressMask, 6);
  line[kSizeColumn - 1] = ' ';
  return write(line);
}

const ListedSection* Body::section_of_line(uint32_t number) {
  // Built at the first look-up, when the source part has been read and the ranges are known. A
  // flag is used because a module may have no ranges at all.
  if (!spans_made_) {
    spans_made_ = true;
    for (const ListedSection& s : module_.sections)
      for (const LineRange& r : s.ranges) spans_.push_back({r.first, r.last, &s});
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
  }
  auto it = std::upper_bound(spans_.begin(), spans_.end(), number, [](uint32_t n, const Span& s) { return n < s.first; });
  if (it == spans_.begin()) return nullptr;
  --it;
  return number <= it->last ? it->section : nullptr;
}

// Changes the value in place if the line passes every test, and otherwise leaves it as it is; the
// caller writes it in both cases. The symbol's section is found through the line number of its
// definition.
void Body::cross_reference_line(std::string& line) {
  const std::string_view text = without_end(line);
  if (text.size() <= kAttributeColumn || text.size() < kDefinitionColumn) return;
  // The attribute word, wider than its column in a few kinds ("SECTION
  // GROUP", "STRU/REL/EXP"), pushes the value to the right.
  const size_t attribute_end = next_word_end(text, kAttributeColumn);
  const std::string_view attributes = text.substr(kAttributeColumn, attribute_end - kAttributeColumn);
  // An absolute symbol does not move with a section, and a dummy section has no place in the link.
  if (attributes.empty() || contains_nocase(attributes, "ABS") || contains_nocase(attributes, "DUM")) return;
  // Register lists, structure members and tags have values that are no addresses.
  if (contains_nocase(attributes, "REGLIST") || contains_nocase(attributes, "MEM") || contains_nocase(attributes, "TAG") ||
      attributes == "SECTION")
    return;
  size_t value = attribute_end;
  while (value < text.size() && text[value] == ' ') ++value;
  const bool section_value = contains_nocase(attributes, "SECT");
  // Section values are 24-bit addresses of six digits, the other values have eight.
  const size_t digits = section_value ? 6 : 8;
  if (!hex_run(text, value, digits) || (value + digits < text.size() && text[value + digits] != ' ' && text[value + digits] != ':'))
    return;
  // After an attribute of normal width the value must stand in its fixed column, so that other
  // text made of hexadecimal digits is not changed.
  if (!section_value && attribute_end <= kAttributeEnd && value != kValueColumn) return;
  if (section_value && attribute_end <= kAttributeEnd && value != kSectionValueColumn) return;
  // The definition: a line number and "#".
  const size_t hash = text.find('#', std::max(value + digits, kDefinitionColumn));
  if (hash == std::string_view::npos) return;
  // Reads backwards from "#", first over blanks and then over digits, so "35 #" gives 35. The
  // search stops at the value so that its digits are not taken for a line number.
  size_t k = hash;
  while (k > value + digits && text[k - 1] == ' ') --k;
  size_t d = k;
  while (d > value + digits && plat::ascii_is_digit(static_cast<unsigned char>(text[d - 1]))) --d;
  // No digits, or more than five, is not a definition line number.
  if (d == k || k - d > 5) return;
  uint32_t number = 0;
  for (size_t i = d; i < k; ++i) number = number * 10 + static_cast<uint32_t>(text[i] - '0');
  const ListedSection* s = section_of_line(number);
  // Without a known section, or with one whose values are not counted from its start, the listed
  // value is kept.
  if (!s || s->piece->input_placement == 0) return;
  const uint32_t moved = hex_value(text.substr(value, digits)) + s->piece->a.address;
  // The section form is masked to fit six digits, while eight digits hold any 32-bit sum. A value
  // of 00000012 in a section at 0x8000 becomes 00008012.
  put_hex(line, value, section_value ? moved & kAddressMask : moved, static_cast<int>(digits));
}

int Body::run() {
  // With symbol pages written before the source, a page break must part them from it; if no such
  // page was made, the module's flag is cleared instead. The title is then written again for the
  // source page.
  if (module_.symbol) {
    if (state_.symbol_page) {
      if (int rc = write_page_break(run_, state_); rc != 0) return rc;
    } else {
      module_.symbol = false;
    }
    if (int rc = write(state_.title_line); rc != 0) return rc;
  }
  const std::string_view title = trimmed(state_.title_line);
  // A listing that starts with one of the later lists has no source part, and so no line ranges to
  // work from.
  if (starts_nocase(title, kSectionTitle) || starts_nocase(title, kCrossTitle)) return unusable();

  std::string line;
  for (;;) {
    check_abort(run_);
    const int rc = in_.read_line(run_, line);
    if (rc == kListingCut) {
      state_.unusable = true;
      return 2;
    }
    if (rc != kLineRead) return rc;
    // An empty line is the regular end of the listing.
    if (line.empty()) break;
    int w = 0;
    if (page_break(line)) {
      w = page_heading(line);
      // Once the source part is over there is no current section; its ranges stay in the module
      // for the cross-reference list.
      if (part_ != Part::kSource) section_ = nullptr;
    } else {
      switch (part_) {
        case Part::kSource: w = source_line(line); break;
        case Part::kSections: w = section_list_line(line); break;
        case Part::kCrossReference:
          cross_reference_line(line);
          w = write(line);
          break;
        case Part::kRest: w = write(line); break;
      }
    }
    // The flag ends the work even if the line itself returned 0, and the result is then 2.
    if (w != 0 || state_.unusable) return w != 0 ? w : 2;
  }
  return result_;
}

}  // namespace

// Continues where rewrite_header left the reader and needs the rule, heading and title lines it
// put into the state. Each call makes a new Body, so no section or range look-up passes from one
// module to the next.
int rewrite_body(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input) {
  return Body(run, in, state, input).run();
}

}  // namespace lnk
