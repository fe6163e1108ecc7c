// An INI image in memory that answers the three private-profile calls as
// the set-up file does: sections and keys told apart without case, each
// section's keys found through a hash index of 100 buckets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDebProfileStore {
 public:
  CDebProfileStore() = default;
  CDebProfileStore(const CDebProfileStore&) = delete;
  CDebProfileStore& operator=(const CDebProfileStore&) = delete;

  // Always 1. A null value deletes the key, a null key the section; a
  // missing section is made only for a key and a value.
  int WriteEntry(const char* section, const char* key, const char* value);
  // The characters copied: the value cut to size - 1, or the default; a
  // null section or key gives two NULs and size - 2.
  size_t ReadEntryString(const char* section, const char* key, const char* def, char* buffer, size_t size) const;
  // The value as an unsigned decimal number (wrapped to 32 bits), or def.
  int32_t ReadEntryInt(const char* section, const char* key, int32_t def) const;
  void RemoveAllSections() { sections_.clear(); }
  // The image becomes a copy of the other's, sections and keys in order.
  void CopyFrom(const CDebProfileStore& other);

  // The image as INI text ("[s]", "k=v" lines, an empty line after each
  // section); 1 when written, 0 when the file cannot be made.
  int SaveToFile(const std::string& path) const;
  // Appends the file's sections (a section of a known name again is a new
  // one); 1 when read, 0 when it cannot be opened.
  int LoadFromFile(const std::string& path);

  static uint32_t hash_key(const std::string& key);

 private:
  static constexpr size_t kBuckets = 100;
  struct Entry {
    std::string key, value;
    int position = 0;
  };
  struct Section {
    std::string name;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::vector<Entry*>> index = std::vector<std::vector<Entry*>>(kBuckets);
    Entry* find(const std::string& key) const;
  };
  Section* find_section(const char* name) const;
  std::vector<std::unique_ptr<Section>> sections_;
};
