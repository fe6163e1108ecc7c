// The editor's settings file: an INI file read whole and written back
// whole, so that the many keys of one load or save cost one pass over the
// file and an interrupted save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

namespace cmn {

// Where the settings live: the profile's "SettingFile" when it names one,
// else the module's base name with ".csf" in the user's configuration
// folder (the installation's folder is not the user's to write).
std::string settings_file_path(const std::string& setting_file, const std::string& module_path,
                               const std::string& config_dir);

class CSetupFile {
 public:
  explicit CSetupFile(std::string path) : file_(std::move(path)) {}

  // False when there is no file, or none that can be read (every read then
  // gives its default); fault() and error() tell why.
  bool Load() { return file_.load(); }
  plat::InputFault fault() const { return file_.load_fault(); }
  int error() const { return file_.load_error(); }
  // False when the file could not be written whole; the old one stays.
  bool Save();

  // Decimal text with an optional sign; def for a missing key and for a
  // value that is no number (a colour "red" is not black).
  int32_t GetInt(std::string_view section, std::string_view key, int32_t def) const;
  // At most 519 characters, as the reader's buffer holds.
  std::string GetString(std::string_view section, std::string_view key, std::string_view def = {}) const;
  // Eight digits at least, the sign before the zeros ("%08d").
  void WriteInt(std::string_view section, std::string_view key, int32_t value);
  void WriteString(std::string_view section, std::string_view key, std::string_view text);
  void RemoveKey(std::string_view section, std::string_view key) { file_.remove_key(section, key); }

  const std::string& path() const { return file_.path(); }

 private:
  plat::ProfileFile file_;
};

inline constexpr size_t kSetupStringMax = 519;

}  // namespace cmn
