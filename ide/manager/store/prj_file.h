// The in-memory INI store the project and workspace files are read into
// and written from. It is not the profile-file reader of the platform:
// nothing is trimmed, sections and keys of the same name are all kept in
// file order, an empty line ends a section, and every value look-up
// starts at a read position shared by all stores, so that keys read in
// the order they stand are each found at the first try.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/item/name_index.h"
#include "platform/input_file.h"

// The largest project, workspace or data file read: some thousand members
// and their options are a few megabytes.
inline constexpr size_t kManLargestStoreFile = size_t{64} << 20;

// The bucket count of a "MEMBER" section's index.
inline constexpr uint32_t kManMemberSectionBuckets = 1009;

class CEntryKey {
 public:
  CEntryKey(std::string key, std::string value, int32_t position)
      : key(std::move(key)), value(std::move(value)), position(position) {}
  std::string key;
  std::string value;
  int32_t position;  // its index in the section, fixed for its life
};

class CSectionKey {
 public:
  explicit CSectionKey(std::string name, bool indexed = false);
  CSectionKey(const CSectionKey&) = delete;
  CSectionKey& operator=(const CSectionKey&) = delete;

  const std::string& GetName() const { return name_; }
  // With a key, the first entry of it gets the value or a new one is
  // appended; without, every entry goes (an index keeps its buckets).
  void SetValue(const char* key, const char* value);
  // With a key, always a new entry; without, as SetValue.
  void AddValue(const char* key, const char* value);
  // The value's length with out holding it; size - 2 (out empty) when
  // there is no such key or no value of it shorter than size.
  int64_t GetValue(const char* key, std::string& out, int64_t size) const;
  // Every entry as "key=value" and a zero byte, then a final zero byte;
  // the length without the final one, or size - 2 (out empty) when the
  // whole does not fit size.
  int64_t GetAllValues(std::string& out, int64_t size) const;

  const std::vector<std::unique_ptr<CEntryKey>>& Entries() const { return entries_; }
  bool HasIndex() const { return indexed_; }

 private:
  void append(const char* key, const char* value);
  friend class CPrjFile;
  void append(std::string_view key, std::string_view value);
  // The index is filled on the first look-up, so that a file repeating
  // the section many times costs no index for the copies never read.
  CManNameIndex<CEntryKey>* index() const;

  std::string name_;
  std::vector<std::unique_ptr<CEntryKey>> entries_;
  bool indexed_ = false;
  mutable std::unique_ptr<CManNameIndex<CEntryKey>> index_;
};

class CPrjFile {
 public:
  explicit CPrjFile(std::string path = {}) : path_(std::move(path)) {}
  CPrjFile(const CPrjFile&) = delete;
  CPrjFile& operator=(const CPrjFile&) = delete;

  // 1 when the file was read into the store; 0 (store unchanged) when it
  // cannot be opened, or is a device, a FIFO, a folder or a file larger
  // than kManLargestStoreFile (LoadFault tells which).
  int Load(const std::string& file);
  // As Load, keeping only the sections of the name (without case): a
  // question about one section need not store a whole project.
  int Load(const std::string& file, std::string_view only);
  // Why the last Load read nothing (kNone after one that read), and the
  // errno of an open or read that failed.
  plat::InputFault LoadFault() const { return load_fault_; }
  int LoadError() const { return load_error_; }
  // The whole store to the file, under a work name renamed over it when
  // complete (the mode bits of a file it replaces are kept): 1, or 0 with
  // the file as it was.
  int Save(const std::string& file) const;
  // The bytes Save writes.
  std::string Text() const;

  const std::string& GetPath() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

  // The first section of the name without case, or none; from starts the
  // search at that index (for the later sections of the same name).
  CSectionKey* FindSection(std::string_view name, size_t from = 0, size_t* at = nullptr) const;
  CSectionKey* FindOrAddSection(std::string_view name);
  void DeleteSection(std::string_view name);
  void DeleteSectionsWithPrefix(std::string_view prefix);
  const std::vector<std::unique_ptr<CSectionKey>>& Sections() const { return sections_; }

 private:
  std::string path_;
  int load(const std::string& file, std::string_view only, bool filtered);

  std::vector<std::unique_ptr<CSectionKey>> sections_;
  // The last section found from the first: a store is read key after key
  // of the same section, and its sections only grow at the end between
  // deletions (which forget it).
  mutable std::string found_name_;
  mutable size_t found_at_ = 0;
  mutable bool found_ = false;
  plat::InputFault load_fault_ = plat::InputFault::kNone;
  int load_error_ = 0;
};

// The holder of the module's current store.
class CProfileFunc {
 public:
  CPrjFile* Current() const { return current_.get(); }
  void Replace(std::unique_ptr<CPrjFile> file) { current_ = std::move(file); }

 private:
  std::unique_ptr<CPrjFile> current_;
};

// text as the whole of file, under a work name renamed over it when
// complete (the mode bits of a file it replaces kept): 1, or 0 with the
// file as it was and the system's error code in *error.
int ManSaveWholeFile(const std::string& file, const std::string& text, int* error = nullptr);

// The read position every section's look-up starts from.
int32_t ManGetSharedReadPosition();
void ManSetSharedReadPosition(int32_t position);

// The unsigned decimal conversion of stored numbers: blanks skipped, a
// sign, digits; modulo 2^32 and saturated at 4294967295, as a signed
// 32-bit number.
int32_t ManProfileTextToInt(std::string_view text);
