// Lines of the assembler listings the absolute assembly list reads and of
// the lists the linker writes, and the opening of a list file.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

inline constexpr size_t kListingLine = 2048;
inline constexpr size_t kPushbackLines = 10;
inline constexpr size_t kSectionColumnName = 38;
inline constexpr int kListingHeadingLines = 6;

// Results of the line readers.
enum ListingRead : int { kLineRead = 0, kListingCut = 2, kListingReadError = 3 };

class ListingReader {
 public:
  ListingReader() = default;
  ListingReader(const ListingReader&) = delete;
  ListingReader& operator=(const ListingReader&) = delete;
  ~ListingReader() { close(); }

  bool open(const std::string& path);
  void close();
  bool is_open() const { return file_ != nullptr; }
  const std::string& name() const { return name_; }
  bool at_end() const { return pushback_.empty() && (!file_ || std::feof(file_)); }
  bool premature_end() const { return premature_end_; }

  // The next line (with its line end, at most 2048 bytes): a saved line
  // first. At the end the line is empty and the result 0; a read error
  // gives 115 and 3; a read that fails otherwise, a line longer than 2048
  // bytes, one with a NUL byte and a last line without its line end (a
  // listing cut short) give 4354 and 2.
  int read_line(LinkContext& run, std::string& line);
  // The next line that holds more than a line end; false when none is
  // left (or on a failure).
  bool read_nonblank(LinkContext& run, std::string& line);
  // Saves a line to be read again before the file goes on (up to 10).
  bool push_back(std::string line);

  long tell() const { return file_ ? std::ftell(file_) : -1; }
  bool seek(long at) { return file_ && std::fseek(file_, at, SEEK_SET) == 0; }

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
  std::vector<std::string> pushback_;
  size_t pushback_next_ = 0;
  bool premature_end_ = false;
  char* buffer_ = nullptr;  // getline's
  size_t capacity_ = 0;
};

// Writes the text as it stands; 114 with the name and 3 when the write
// fails. Every line counts one line of the page.
int write_list_line(LinkContext& run, std::FILE* to, const std::string& name, std::string_view text, int& page_lines);

// The position of the next blank, tab, line end or end of the text.
size_t next_word_end(std::string_view text, size_t from);

// The section a listing line belongs to: after ".SECTION" (any case) at
// the start of its source part (from source_column, blanks skipped), the
// name up to a comma, blank or tab, continuation lines joined (the file's
// position is restored afterwards); otherwise the name between "<" and
// ">" of the section column (up to the next blank when ">" is further
// than 38 characters on). nullopt and *result 2 after 4354 for a name
// text over 2048 characters.
std::optional<std::string> listing_section_name(LinkContext& run, ListingReader& in, std::string_view line,
                                                size_t source_column, int* result);

// Opens a list file for writing: the requested name, else the output's
// name with the list's suffix; 9015 with the name when it cannot be.
std::FILE* open_list_file(LinkContext& run, const ListRequest& request, const char* suffix, std::string& name);

}  // namespace lnk
