// Profile (INI) files with the semantics of the Windows private-profile
// calls that set-up and layout files were specified against: section and
// key names without case, the first of equal names wins, values trimmed
// of blanks and of one pair of enclosing quotes, results cut to the
// caller's buffer, CR LF written and LF accepted, bytes above 0x7F kept as
// they are. A file is rewritten whole under a work name and renamed over
// the old one, so an interruption never leaves half a profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input_file.h"

namespace plat {

// The lines of one profile in memory. Lines that are neither a section
// nor a key (comments, blank lines) are kept as they were.
class ProfileText {
 public:
  static ProfileText parse(std::string_view bytes);
  std::string serialize() const;

  // The value of the first key of that name in the first section of that
  // name, or nullptr.
  const std::string* find(std::string_view section, std::string_view key) const;
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  // Replaces the first such key's value, or adds the key at the end of
  // its section (the section at the end of the text when new).
  void set(std::string_view section, std::string_view key, std::string_view value);
  void remove_key(std::string_view section, std::string_view key);
  void remove_section(std::string_view section);

 private:
  struct Line {
    enum class Kind { kOther, kSection, kKey } kind = Kind::kOther;
    std::string text;   // the line as read or written, without its end
    std::string name;   // section or key name, trimmed
    std::string value;  // a key's value, trimmed and unquoted
  };
  // A section's header and the lines up to the next section (the first
  // block holds the lines before any section and has no header). Each
  // block finds its keys through an index by folded name, each text its
  // sections, so a lookup costs no scan of the text.
  struct Block {
    Line header;
    std::vector<Line> lines;
    mutable std::unordered_map<std::string, size_t> keys;  // folded name -> first line
    mutable bool keys_stale = true;
  };
  const Block* block_of(std::string_view section) const;
  Block* block_of(std::string_view section);
  size_t key_line(const Block& b, std::string_view key) const;
  void index_sections();
  std::vector<Block> blocks_ = std::vector<Block>(1);
  std::unordered_map<std::string, size_t> sections_;  // folded name -> first block
};

// A profile file read once and written back on save(), for callers that
// read or write many keys at a time.
class ProfileFile {
 public:
  explicit ProfileFile(std::string path);
  // False when the file does not exist or cannot be read (it is empty
  // then).
  bool load();
  bool exists() const { return exists_; }
  // Why the last load read nothing (a device, a FIFO or a folder in the
  // file's place, a file of more than 16 MiB, or the errno of the open or
  // read that failed); kNone after one that read.
  InputFault load_fault() const { return load_fault_; }
  int load_error() const { return load_error_; }
  // False when the new text cannot be written whole, or when the last load
  // found a file it could not read (it is not written over); the old file
  // stays. A text the file already holds as it was loaded or last saved
  // is not written again (the file stays as it is, with its time).
  bool save();
  // The same, the file given this mode (a profile holding a secret is
  // made readable by its owner only before it replaces the old one).
  bool save(int mode);
  // Why the last save failed, as an errno value (that of the step that
  // failed; EINVAL for a file in the way that is no regular file or that
  // is not written over, EIO when the system said nothing); 0 after one
  // that wrote.
  int save_error() const { return save_error_; }

  // GetPrivateProfileString: the value, or def (trailing blanks removed)
  // when the key is missing.
  std::string get_string(std::string_view section, std::string_view key, std::string_view def = {}) const;
  // GetPrivateProfileInt: an optional sign and the decimal digits that
  // begin the value, wrapped to 32 bits; def when the key is missing or
  // its value empty, 0 when it begins with no digit.
  int32_t get_int(std::string_view section, std::string_view key, int32_t def) const;
  bool has(std::string_view section, std::string_view key) const;

  void set_string(std::string_view section, std::string_view key, std::string_view value);
  void set_int(std::string_view section, std::string_view key, int32_t value);
  void remove_key(std::string_view section, std::string_view key) { text_.remove_key(section, key); }
  void remove_section(std::string_view section) { text_.remove_section(section); }

  ProfileText& text() { return text_; }
  const std::string& path() const { return path_; }

 private:
  // Whether the file still stands there with the text given (and mode,
  // when one is asked for), as loaded or last saved.
  bool holds(const std::string& bytes, int mode) const;

  std::string path_;
  ProfileText text_;
  // The text as the file gave it at the load or took it at the last save;
  // none before either.
  std::string on_disk_;
  bool on_disk_known_ = false;
  bool exists_ = false;
  InputFault load_fault_ = InputFault::kNone;
  int load_error_ = 0;
  int save_error_ = 0;
};

// The Windows calls themselves, each reading (or rewriting) the file.
// Null section lists the sections, null key the keys of a section, as
// NUL-ended names with a further NUL at the end. The result is cut to
// size - 1 characters (size - 2 for lists) and that length returned.
size_t get_private_profile_string(const char* section, const char* key, const char* def, char* out, size_t size,
                                  const std::string& path);
int32_t get_private_profile_int(const char* section, const char* key, int32_t def, const std::string& path);
// A null value removes the key, a null key the whole section. False when
// the file cannot be written.
bool write_private_profile_string(const char* section, const char* key, const char* value, const std::string& path);

// The value read as GetPrivateProfileInt reads it.
int32_t profile_int_value(std::string_view value);

}  // namespace plat
