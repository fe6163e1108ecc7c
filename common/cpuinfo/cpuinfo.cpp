#include "common/cpuinfo/cpuinfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace cpui {

namespace {

// A line is read up to this many characters; the rest of a longer line
// is passed over, so that text in the middle of a long line can never
// pass for the start of a chip's line.
constexpr size_t kMaxLine = 10000;
constexpr size_t kReadBlock = size_t{1} << 16;
// The rest of a long line is passed over up to this length; a "line"
// longer still is none of a CPU-information file but a device or a file
// that never ends one (/dev/zero), and the reading stops there.
constexpr size_t kMaxPassedOver = size_t{1} << 20;
constexpr size_t kMaxTexts = 256;

// Series directories and main files by mode 1..4.
constexpr const char* kSeries[] = {"318", "513", "742", "746"};

constexpr int kAreaListsFromVersion = 9;
constexpr int kAttributesFromVersion = 14;
constexpr int kAttributesColumn = 48;

int hex_digit(char c) { return plat::ascii_hex_value(static_cast<unsigned char>(c)); }

// Decimal, or hexadecimal after a lower-case "0x"; reading stops at the
// first character that is not a digit of the base. Wraps at 32 bits.
int32_t read_number(std::string_view s) {
  uint32_t v = 0;
  if (s.size() >= 2 && s[0] == '0' && s[1] == 'x') {
    for (size_t i = 2; i < s.size(); ++i) {
      int d = hex_digit(s[i]);
      if (d < 0) break;
      v = v * 16 + static_cast<uint32_t>(d);
    }
  } else {
    for (char c : s) {
      if (c < '0' || c > '9') break;
      v = v * 10 + static_cast<uint32_t>(c - '0');
    }
  }
  return static_cast<int32_t>(v);
}

// The C library's decimal conversion: leading white space and a sign are
// allowed.
int32_t read_c_decimal(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint32_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + static_cast<uint32_t>(s[i] - '0');
  return static_cast<int32_t>(negative ? 0u - v : v);
}

// The text up to the next ':' into field; rest keeps what follows the ':'.
// False when there is no ':'.
bool split_colon(std::string_view& rest, std::string_view& field) {
  size_t c = rest.find(':');
  if (c == std::string_view::npos) return false;
  field = rest.substr(0, c);
  rest.remove_prefix(c + 1);
  return true;
}

int read_range(std::string_view col, Range& r) {
  std::string_view a;
  if (!split_colon(col, a)) return kFormatError;
  r.present = true;
  r.start = read_number(a);
  r.end = read_number(col);
  return kFound;
}

int read_area_flags(std::string_view text, int32_t& flags) {
  flags = 0;
  for (char c : text) {
    int32_t bit = c == 'C' ? kAreaC : c == 'W' ? kAreaW : c == 'R' ? kAreaR : 0;
    if (bit == 0 || (flags & bit) != 0) return kFormatError;
    flags |= bit;
  }
  return kFound;
}

// "n:start:end:flags:start:end:flags..." with exactly n areas.
int read_area_list(std::string_view col, AreaList& list) {
  list.areas.clear();
  std::string_view head = col, rest;
  size_t c = col.find(':');
  if (c != std::string_view::npos) {
    head = col.substr(0, c);
    rest = col.substr(c + 1);
  }
  int32_t n = read_number(head);
  if (n < 0) return kFormatError;
  list.count = n;
  bool more = c != std::string_view::npos;
  // Areas are added as the text holds them, never reserved by the count:
  // a count larger than the text can hold fails at its end.
  for (int32_t i = 0; i < n; ++i) {
    std::string_view start, end, flags;
    if (!more || !split_colon(rest, start) || !split_colon(rest, end)) return kFormatError;
    size_t next = rest.find(':');
    more = next != std::string_view::npos;
    flags = rest.substr(0, next);
    rest = more ? rest.substr(next + 1) : std::string_view();
    Area a;
    a.start = read_number(start);
    a.end = read_number(end);
    if (read_area_flags(flags, a.flags) != kFound) return kFormatError;
    list.areas.push_back(a);
  }
  return more ? kFormatError : kFound;
}

// The columns of one line, one after the other.
class Columns {
 public:
  explicit Columns(std::string_view line) : line_(line) {}

  // The next column; when must_continue, a further column has to follow.
  int take(std::string_view& col, bool must_continue = true) {
    if (done_) return kFormatError;
    size_t c = line_.find(',', pos_);
    if (c == std::string_view::npos) {
      col = line_.substr(pos_);
      done_ = true;
      return must_continue ? kFormatError : kFound;
    }
    col = line_.substr(pos_, c - pos_);
    pos_ = c + 1;
    return kFound;
  }

  // Passes over n columns, each of which must have a column after it.
  int skip(int n) {
    std::string_view col;
    for (int i = 0; i < n; ++i)
      if (take(col) != kFound) return kFormatError;
    return kFound;
  }

  bool more() const { return !done_; }

 private:
  std::string_view line_;
  size_t pos_ = 0;
  bool done_ = false;
};

int read_texts(std::string_view col, ChipRecord& r) {
  if (col.empty()) return kFound;  // count stays -1
  r.dir_info.clear();
  std::string_view text;
  while (split_colon(col, text)) r.dir_info.emplace_back(text);
  r.dir_info.emplace_back(col);
  // The table of texts has room for 256; more cannot be kept whole.
  if (r.dir_info.size() > kMaxTexts) return kFormatError;
  r.dir_info_count = static_cast<int32_t>(r.dir_info.size());
  return kFound;
}

int read_optional_number(Columns& cols, int32_t& v) {
  std::string_view col;
  if (cols.take(col) != kFound) return kFormatError;
  v = col.empty() ? -1 : read_number(col);
  return kFound;
}

int read_required_number(Columns& cols, int32_t& v) {
  std::string_view col;
  if (cols.take(col) != kFound) return kFormatError;
  if (col.empty()) return kIncomplete;
  v = read_number(col);
  return kFound;
}

// a:b, or a alone for a:a.
int read_required_range(Columns& cols, Range& r) {
  std::string_view col;
  if (cols.take(col) != kFound) return kFormatError;
  if (col.empty()) return kIncomplete;
  std::string_view a;
  r.present = true;
  if (split_colon(col, a)) {
    r.start = read_number(a);
    r.end = read_number(col);
  } else {
    r.start = r.end = read_number(col);
  }
  return kFound;
}

int read_optional_range(Columns& cols, Range& r) {
  std::string_view col;
  if (cols.take(col) != kFound) return kFormatError;
  return col.empty() ? kFound : read_range(col, r);
}

int read_ram_column(Columns& cols, RamColumn& r) {
  std::string_view col;
  if (cols.take(col) != kFound) return kFormatError;
  if (col.empty()) return kFound;
  int32_t* const numbers[6] = {&r.execution_a_size, &r.execution_a_start, &r.execution_b_size,
                               &r.execution_b_start, &r.ram.start, &r.ram.end};
  std::string_view field;
  for (int i = 0; i < 5; ++i) {
    if (!split_colon(col, field)) return kFormatError;
    *numbers[i] = read_number(field);
  }
  *numbers[5] = read_number(col);
  r.present = true;
  r.ram.present = true;
  return kFound;
}

// Columns 32 on, for file versions that have them: 32-38 passed over,
// 39 ends the line or is followed by the three area lists.
int read_area_columns(Columns& cols, ChipRecord& r) {
  if (cols.skip(7) != kFound) return kFormatError;
  std::string_view col;
  cols.take(col, false);  // column 39; the lists follow only after its comma
  if (!cols.more()) return kFound;
  cols.take(col, false);
  if (col.empty()) return kFound;  // no area lists on this line
  if (!cols.more()) return kFormatError;
  if (read_area_list(col, r.rom_areas) != kFound) return kFormatError;
  if (cols.take(col) != kFound || read_area_list(col, r.ram_areas) != kFound) return kFormatError;
  cols.take(col, false);
  return read_area_list(col, r.io_areas);
}

// Columns in file order; reading stops at the first failure, so an
// earlier format error wins over a later empty required column.
int read_chip_line(std::string_view line, int version, ChipRecord& r) {
  Columns cols(line);
  std::string_view col;
  int rc;
  if (cols.take(col) != kFound) return kFormatError;
  r.name.assign(col);
  if (cols.take(col) != kFound) return kFormatError;
  r.family.assign(col);
  if ((rc = read_optional_range(cols, r.rom)) != kFound) return rc;
  if (cols.take(col) != kFound) return kFormatError;
  r.rom_image = read_c_decimal(col);
  if ((rc = read_optional_range(cols, r.io)) != kFound) return rc;
  if ((rc = read_ram_column(cols, r.ram)) != kFound) return rc;
  if (cols.skip(5) != kFound) return kFormatError;  // 7-11
  if (read_optional_number(cols, r.interrupt_count) != kFound) return kFormatError;
  if (cols.skip(1) != kFound || cols.take(col) != kFound) return kFormatError;  // 13, 14
  if ((rc = read_texts(col, r)) != kFound) return rc;
  for (int32_t& n : r.required_numbers)
    if ((rc = read_required_number(cols, n)) != kFound) return rc;
  for (Range& range : r.required_ranges)
    if ((rc = read_required_range(cols, range)) != kFound) return rc;
  if (cols.skip(8) != kFound) return kFormatError;  // 21-28
  if (read_optional_number(cols, r.interrupt_control_start) != kFound) return kFormatError;
  if (read_optional_number(cols, r.dir_address) != kFound) return kFormatError;
  // Older files end the reading with column 31, whatever follows it.
  bool lists = version >= kAreaListsFromVersion;
  if (cols.take(col, lists) != kFound) return kFormatError;
  if (!col.empty()) r.reset_vector.emplace(col);
  return lists ? read_area_columns(cols, r) : kFound;
}

// The next line: its first kMaxLine characters appended to text, the
// rest passed over. 1 a line, 0 the end of the file, -1 a line too long
// to pass over.
int take_line(plat::TextReader& in, std::string& text, plat::TextReader::Line& line) {
  if (!in.append_line_part(text, kMaxLine, line)) return 0;
  std::string rest;
  while (line.cut) {
    if (line.length > kMaxPassedOver) return -1;
    rest.clear();
    plat::TextReader::Line more;
    if (!in.append_line_part(rest, kReadBlock, more)) break;
    line.length += more.length;
    line.ended = more.ended;
    line.cut = more.cut;
  }
  return 1;
}

template <typename T>
void release(T& v) {
  T().swap(v);
}

}  // namespace

bool field_of(std::string_view line, char separator, int n, std::string_view& out) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    size_t c = line.find(separator, at);
    if (c == std::string_view::npos) return false;
    at = c + 1;
  }
  out = line.substr(at, line.find(separator, at) - at);
  return true;
}

int Reader::look_up(Series series, const std::string& chip, const std::string& root,
                    const std::optional<std::string>& explicit_file) {
  int rc;
  try {
    rc = search(series, chip, root, explicit_file);
  } catch (const std::bad_alloc&) {
    rc = kNoMemory;
  }
  if (rc != kFound) {
    record_.reset();
    release(raw_line_);
  }
  failed_ = rc != kFound;
  return rc;
}

int Reader::search(Series series, const std::string& chip, const std::string& root,
                   const std::optional<std::string>& explicit_file) {
  record_.reset();
  release(raw_line_);
  release(further_files_);
  bool has_file = explicit_file && !explicit_file->empty();
  const int mode = static_cast<int>(series);
  if (mode < 1 || mode > 4 || chip.empty() || (!has_file && root.empty())) return kIncomplete;
  chip_ = chip;
  if (has_file) return read_file(*explicit_file);

  const std::string number = kSeries[mode - 1];
  std::string dir = root + "lib/" + number + "/";
  int rc = read_file(dir + number + ".csv");
  if (rc != kNotFound) return rc;
  further_files_ = plat::list_files_with_extension(dir + "cpu_info/", ".csv");
  for (const std::string& path : further_files_) {
    rc = read_file(path);
    if (rc != kNotFound && rc != kIncomplete) return rc;
  }
  return kNotFound;
}

int Reader::read_file(const std::string& path) {
  file_name_ = path;
  version_ = 0;
  plat::TextReader::Options options;
  options.buffer = kReadBlock;
  options.end_mark = plat::EndMark::kNone;
  plat::TextReader in(options);
  if (!in.open(path)) return kCannotOpen;
  // A CPU-information file read is one of the run's inputs: no output may
  // replace it.
  in.note_as_input(path);
  std::string line;
  plat::TextReader::Line physical;
  // A line longer than kMaxLine yields its first kMaxLine characters once,
  // marked as over-long; the rest of it is passed over.
  int taken = 0;
  auto next = [&] {
    line.clear();
    taken = take_line(in, line, physical);
    return taken > 0;
  };

  if (!next()) return taken < 0 ? kFormatError : in.failed() ? kCannotOpen : kNotFound;
  size_t comma = line.find(',');
  if (comma == std::string::npos) return kFormatError;
  std::string_view second = std::string_view(line).substr(comma + 1);
  version_ = read_number(second.substr(0, second.find(',')));

  while (next()) {
    comma = line.find(',');
    if (comma == std::string::npos) return kFormatError;
    if (!plat::ascii_iequal(std::string_view(line).substr(0, comma), chip_)) continue;
    // A chip's line must be whole and must end with LF or CR LF alone.
    if (physical.length > kMaxLine || line.find('\r') != std::string::npos) return kFormatError;
    ChipRecord rec;
    int rc = read_chip_line(line, version_, rec);
    if (rc != kFound) return rc;
    if (edition_ == Edition::kV02L02 && version_ >= kAttributesFromVersion) {
      std::string_view col;
      if (!column_of(line, kAttributesColumn - 1, col) || col.empty()) return kFormatError;
      rec.attributes = read_number(col);
    }
    raw_line_ = std::move(line);
    record_ = std::move(rec);
    return kFound;
  }
  if (taken < 0) return kFormatError;
  return in.failed() ? kCannotOpen : kNotFound;
}

int Reader::column_text(int n, std::string& out) const {
  out.clear();
  std::string_view col;
  if (!record_ || n < 0 || !column_of(raw_line_, n, col)) return kNotFound;
  out.assign(col);
  return kFound;
}

void Reader::free() {
  record_.reset();
  release(chip_);
  release(file_name_);
  release(further_files_);
  release(raw_line_);
}

}  // namespace cpui
