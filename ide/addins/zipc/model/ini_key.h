// The project link's group file: sections in the order they first appear,
// each a list of key=value entries, names and keys matched without regard
// to case (a double-byte character counts as one and is never folded).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zipc {

// Case-blind ordering that keeps Shift-JIS pairs whole.
int compare_without_case(std::string_view a, std::string_view b);

class CIniKey {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    bool sorted = true;
  };

  // Replaces the store by the file's contents (an unreadable file leaves
  // it empty). Save writes to save_path, or to path when none is given.
  // LF and CR LF line ends read alike.
  void Load(const std::string& path, const char* save_path = nullptr);
  // A store without sections writes nothing. The file is written under a
  // work name and takes the save path's name when whole, so a failed
  // write leaves the old file; false then.
  bool Save();
  // The value, or def, copied into buffer (at most size - 1 bytes and a
  // terminator, never half a character); the characters copied.
  int GetValue(std::string_view section, std::string_view key, std::string_view def, char* buffer,
               int size) const;
  // Appends key=value, or with replace sets the key's value (a null key
  // empties the section). Always 1.
  int SetValue(std::string_view section, const char* key, const char* value, bool replace);
  void Clear();

  const std::vector<Section>& sections() const { return sections_; }
  const std::string& path() const { return path_; }
  const std::string& save_path() const { return save_path_; }

 private:
  Section* find(std::string_view name);
  const Section* find(std::string_view name) const;
  Section& add(std::string_view name);
  static void sort(Section& s);

  std::string path_, save_path_;
  std::vector<Section> sections_;
  // Folded name → index: a file of many sections loads without a scan per
  // header.
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace zipc
