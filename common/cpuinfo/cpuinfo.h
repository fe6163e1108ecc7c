// The CPU-information files of a microcontroller series: one
// comma-separated line per chip, under the tool root.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cpui {

// Look-up results.
enum Result : int {
  kFound = 0,
  kCannotOpen = -1,
  kNotFound = -3,
  kIncomplete = -4,  // also bad arguments
  kNoMemory = -5,
  kFormatError = -6,
};

// The microcontroller series whose files a look-up reads.
enum class Series : int { k318 = 1, k513 = 2, k742 = 3, k746 = 4 };

// a:b of a column; a single number n is n:n.
struct Range {
  bool present = false;
  int32_t start = 0;
  int32_t end = 0;
};

// Area flag bits.
enum AreaFlag : int32_t { kAreaC = 1, kAreaW = 2, kAreaR = 4 };

struct Area {
  int32_t start = 0;
  int32_t end = 0;
  int32_t flags = 0;
};

struct AreaList {
  int32_t count = -1;  // -1: no list on the line
  std::vector<Area> areas;
};

// Column 6: two execution RAMs and the internal RAM, six numbers.
struct RamColumn {
  bool present = false;
  int32_t execution_a_size = 0, execution_a_start = 0;
  int32_t execution_b_size = 0, execution_b_start = 0;
  Range ram;  // the internal RAM (the fifth and sixth numbers)
};

// One chip's line, by what its columns hold. The reader checks and keeps
// every column it reads; which a tool uses is the tool's choice.
struct ChipRecord {
  std::string name;                    // 1
  std::string family;                  // 2: the core's family name (CPU type), "RQN16LX"
  Range rom;                           // 3: internal ROM
  int32_t rom_image = 0;               // 4: 1 for an internal ROM image
  Range io;                            // 5: I/O area
  RamColumn ram;                       // 6
  int32_t interrupt_count = -1;        // 12
  int32_t dir_info_count = -1;         // 14: direct-page information texts
  std::vector<std::string> dir_info;
  int32_t required_numbers[3] = {};    // 15-17, required
  Range required_ranges[3];            // 18-20, required
  int32_t interrupt_control_start = -1;  // 29
  int32_t dir_address = -1;            // 30: the direct page register's address
  std::optional<std::string> reset_vector;  // 31
  AreaList rom_areas, ram_areas, io_areas;  // 40-42, file version 9 on
  // 48, read by the linker's edition from file version 14 on: the chip's
  // attribute word (bit 0 asks for the standby check); -1 when not read.
  int32_t attributes = -1;
};

// The editions of the reader: the assembler's reads up to column 42; the
// linker's newer one also column 48.
enum class Edition : int { kV02L01R04, kV02L02 };

// The text after the first n separators of line, up to the next one (the
// rest of the line after the last): its blanks are the field's own, and a
// separator at the end gives an empty last field. False when the line has
// fewer fields.
bool field_of(std::string_view line, char separator, int n, std::string_view& out);
inline bool column_of(std::string_view line, int n, std::string_view& out) { return field_of(line, ',', n, out); }

class Reader {
 public:
  explicit Reader(Edition edition = Edition::kV02L01R04) : edition_(edition) {}

  // The series' files (513: lib/513/513.csv, then lib/513/cpu_info/*.csv
  // under root); explicit_file replaces them all.
  int look_up(Series series, const std::string& chip, const std::string& root,
              const std::optional<std::string>& explicit_file);

  int file_version() const { return version_; }
  // The record's family name (CPU type), or nullptr without a record.
  const std::string* family() const { return record_ ? &record_->family : nullptr; }
  const ChipRecord* record() const { return record_ ? &*record_ : nullptr; }
  const std::string& file_name() const { return file_name_; }
  const std::string& raw_line() const { return raw_line_; }
  bool failed() const { return failed_; }
  // The assembler's edition's text; text() is this reader's own.
  static const char* version_text() { return "CPUi Library V02L01R04"; }
  const char* text() const { return edition_ == Edition::kV02L02 ? "CPUi Library V02L02" : version_text(); }
  // The record's column-48 number, or kIncomplete (-4) without a record.
  int32_t column48() const { return record_ ? record_->attributes : kIncomplete; }
  // The text of the matched line after its first n commas (n = 0 gives
  // column 1), up to the next comma or the end of the line: kFound, or
  // kNotFound (-3) when the line has fewer columns or there is no matched
  // line (out is then empty).
  int column_text(int n, std::string& out) const;
  void free();

 private:
  int search(Series series, const std::string& chip, const std::string& root,
             const std::optional<std::string>& explicit_file);
  int read_file(const std::string& path);

  Edition edition_;
  std::string chip_;
  std::string file_name_;
  int version_ = 0;
  std::vector<std::string> further_files_;
  std::string raw_line_;
  std::optional<ChipRecord> record_;
  bool failed_ = false;
};

}  // namespace cpui
