// The CPU-information files of a microcontroller series: one
// comma-separated line per chip, under the tool root.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

struct Range {
  bool present = false;
  int32_t a = 0;
  int32_t b = 0;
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

struct ChipRecord {
  std::string name;            // column 1
  std::string cpu_type;        // column 2
  Range rom;                   // column 3
  int32_t col4 = 0;            // column 4
  Range io;                    // column 5
  bool col6_present = false;   // column 6: a:b:c:d:e:f, e:f the RAM range
  int32_t col6[6] = {};
  int32_t col12 = -1;
  int32_t col14_count = -1;
  std::vector<std::string> col14_texts;
  int32_t col15 = 0, col16 = 0, col17 = 0;
  Range col18, col19, col20;   // a single number n gives n:n
  int32_t col29 = -1;
  int32_t col30 = -1;
  std::optional<std::string> col31;
  AreaList rom_areas, ram_areas, io_areas;  // columns 40-42, file version 9 on
};

class Reader {
 public:
  // mode 1..4 selects the series (2: lib/513/513.csv, then
  // lib/513/cpu_info/*.csv under root); explicit_file replaces them all.
  int look_up(int mode, const std::string& chip, const std::string& root,
              const std::optional<std::string>& explicit_file);

  int file_version() const { return version_; }
  // The record's CPU type, or nullptr without a record.
  const std::string* cpu_type() const { return record_ ? &record_->cpu_type : nullptr; }
  const ChipRecord* record() const { return record_ ? &*record_ : nullptr; }
  const std::string& file_name() const { return file_name_; }
  const std::string& raw_line() const { return raw_line_; }
  bool failed() const { return failed_; }
  static const char* version_text() { return "CPUi Library V02L01R04"; }
  void free();

 private:
  int search(int mode, const std::string& chip, const std::string& root,
             const std::optional<std::string>& explicit_file);
  int read_file(const std::string& path);

  std::string chip_;
  std::string file_name_;
  int version_ = 0;
  std::vector<std::string> further_files_;
  std::string raw_line_;
  std::optional<ChipRecord> record_;
  bool failed_ = false;
};

}  // namespace cpui
