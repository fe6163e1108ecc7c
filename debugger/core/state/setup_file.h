// The base of every record that keeps settings in the debug set-up file:
// one set-up file path for the process, a current section, typed key
// readers and writers that go to the file or, with the real-file flag 0,
// to the record's profile store, and the interface of operations the
// core calls on each record in turn.
//
// The file is read once and kept; the writes of a save (BeginWrite to
// EndWrite) are collected and the file is written once, whole, under a
// work name and renamed; a write outside a save is written at once the
// same way. Sections and keys the debugger does not know are kept.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/profile_store.h"

class CDebSetupFile {
 public:
  CDebSetupFile() = default;
  virtual ~CDebSetupFile() = default;
  CDebSetupFile(const CDebSetupFile&) = delete;
  CDebSetupFile& operator=(const CDebSetupFile&) = delete;

  virtual int ReadRegistry() { return 0; }
  virtual int WriteRegistry() { return 0; }
  virtual int Load(const char*) { return 0; }
  virtual int LoadAfterTarget() { return 0; }
  virtual int LoadExtra(const char*) { return 0; }
  virtual int Reserved5() { return 0; }
  // A safety copy of the file through the IDE's common module.
  virtual int BeginWrite();
  // Writes what the save collected; -1 (516 pushed) when the file cannot
  // be written whole: the old file stays.
  virtual int EndWrite();

  static void SetPath(const std::string& path);
  static const std::string& GetPath();
  void SetSection(const std::string& section) { section_ = section; }
  const std::string& section() const { return section_; }

  int real_file() const { return real_file_; }
  void set_real_file(int on) { real_file_ = on; }
  CDebProfileStore& store() { return store_; }

  // -1 when absent or empty, else the value copied (cut to 2047 bytes).
  int ReadString(const char* key, std::string& out) const;
  int ReadInt(const char* key) const;
  int ReadHex(const char* key, int32_t& out) const;
  int ReadBool(const char* key, int def) const;
  int ReadOnOff(const char* key, int def) const;
  int ReadRect(const char* format, int index, int& left, int& top, int& right, int& bottom) const;
  int ReadColour(const char* key, uint32_t& out) const;

  int WriteString(const char* key, const char* text);
  int WriteInt(const char* key, int32_t n);
  int WriteHex(const char* key, int32_t n);
  int WriteBool(const char* key, int flag);
  int WriteOnOff(const char* key, int flag);
  int WriteRect(const char* format, int index, int left, int top, int right, int bottom);
  int WriteColour(const char* key, uint32_t colour);
  int DeleteKey(const char* key);
  // A whole section removed.
  int DeleteSection();
  // Every key of the section removed, the section kept where it is in the
  // file (so that rewriting it does not move it behind the others).
  int ClearSection();

  // Always the store, whatever the real-file flag.
  int StoreWriteString(const char* key, const char* text);
  int StoreReadString(const char* key, std::string& out) const;
  int StoreWriteInt(const char* key, int32_t n);
  int StoreReadInt(const char* key, int32_t def) const;
  int StoreWriteBool(const char* key, int flag);
  int StoreReadBool(const char* key, int def) const;
  int StoreDeleteKey(const char* key);

 private:
  // The value of the key or null (absent).
  bool raw_read(const char* key, std::string& out) const;
  int raw_write(const char* key, const char* value);

  std::string section_;
  int backup_made_ = 0;
  CDebProfileStore store_;
  int real_file_ = 1;
};

// The kept image of the set-up file: forgotten so that the next read
// takes the file from the disk again (after another program changed it).
void setup_file_forget();
