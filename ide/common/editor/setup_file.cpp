/*
 * Picks the path of the settings file and reads and writes its values through an in-memory INI
 * file. Writes change memory only, until Save puts the whole file on disk.
 */
#include "ide/common/editor/setup_file.h"

#include <cstdio>

#include "platform/paths.h"
#include "platform/user_config.h"

namespace cmn {

std::string settings_file_path(const std::string& setting_file, const std::string& module_path,
                               const std::string& config_dir) {
  if (!setting_file.empty()) return setting_file;
  std::string base = plat::base_name_of(module_path);
  if (base.empty()) base = "UxCmn";
  std::string dir = config_dir;
  // An empty folder gets no slash, which would turn the name into one under the root.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + base + ".csf";
}

bool CSetupFile::Save() {
  const std::string dir = plat::directory_of(file_.path());
  if (!dir.empty()) plat::make_directories(dir);
  return file_.save();
}

int32_t CSetupFile::GetInt(std::string_view section, std::string_view key, int32_t def) const {
  if (!file_.has(section, key)) return def;
  const std::string v = file_.get_string(section, key);
  size_t i = 0;
  // Only the first character after the sign is tested: "-5" passes, while "red", "-" and an empty
  // value give def.
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
  if (i >= v.size() || v[i] < '0' || v[i] > '9') return def;
  return plat::profile_int_value(v);
}

std::string CSetupFile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
  std::string v = file_.get_string(section, key, def);
  if (v.size() > kSetupStringMax) v.resize(kSetupStringMax);
  return v;
}

void CSetupFile::WriteInt(std::string_view section, std::string_view key, int32_t value) {
  char buf[24];
  // The width counts the sign, so -5 becomes "-0000005"; the longest int32_t takes 11 characters
  // and a NUL.
  std::snprintf(buf, sizeof buf, "%08d", static_cast<int>(value));
  file_.set_string(section, key, buf);
}

void CSetupFile::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  file_.set_string(section, key, text);
}

}  // namespace cmn
