// Binary message files of the console tools and the table read from one.
//
// Layout (numbers big-endian): 48-byte header with entry counts at offsets
// 16 and 20 (their sum is the entry count); then records of a kind byte
// (0x20 for an entry), a class byte, a 16-bit key, a 16-bit shown number, a
// length byte n and n text bytes. Records of other kinds are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace msg {

struct Entry {
  uint8_t cls = 0;
  uint16_t key = 0;
  uint16_t shown = 0;
  std::string text;  // without any stored terminating zero
};

// Where the tools' files differ: the assembler's files count their entries
// at offsets 16 and 20 and mark entries with 0x20; the linker's add the
// count at 22 and mark entries with 0x30.
struct FileLayout {
  size_t second_count_at = 20;
  uint8_t entry_kind = 0x20;
};

class MessageTable {
 public:
  // Replaces the table by the file's entries. 0, or -1 when the file cannot
  // be opened. A file that ends early keeps the entries read so far. Keys
  // are put in ascending order when the file has them out of order.
  int load(const std::string& path, const FileLayout& layout = {});
  // The same, from a file's image.
  void load_image(const std::string& data, const FileLayout& layout = {});
  // Replaces the table by these entries (a tool's built-in ones), put in
  // ascending order of their keys.
  void assign(std::vector<Entry> entries);
  // The entry with this key, or nullptr (also for an empty table).
  const Entry* find(uint16_t key) const;
  // The last load found a header too short, or fewer whole records than
  // the header counts.
  bool cut_short() const { return cut_short_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  void clear() {
    entries_.clear();
    cut_short_ = false;
  }
  // Puts every text through convert (a change of code).
  void convert_texts(std::string (*convert)(std::string_view)) {
    for (Entry& e : entries_) e.text = convert(e.text);
  }

 private:
  std::vector<Entry> entries_;
  bool cut_short_ = false;
};

// Reads the whole file into data; false when it cannot be opened (a read
// that fails midway keeps what was read, like a file that ends early).
// With a limit, at most limit + 1 bytes are read (a longer file, or one
// that never ends, shows as limit + 1 bytes).
bool read_message_file(const std::string& path, std::string& data, size_t limit = SIZE_MAX);

// The file image of a message file holding these entries, sorted by key.
// Texts longer than 255 bytes are cut at 255.
std::string build_message_file(std::vector<Entry> entries);

// File name for a language: 1 "<stem>_s.msg", 2 "<stem>_e.msg", else
// "<stem>_a.msg".
std::string message_file_name(const std::string& stem, int language);

// Directory holding the message files: $<env_var> when "<stem>_a.msg" is
// there, else lib_dir when it is there, else prog_dir. Every directory
// ends with a separator. An empty $<env_var> or lib_dir names no directory.
std::string message_directory(const char* env_var, const std::string& stem,
                              const std::string& lib_dir, const std::string& prog_dir);

}  // namespace msg
