/*
 * Carries the same get, set and name calls to a project file, to the registry profile and, for
 * saves, to a plain list of lines. A set on the project file changes only the copy in memory until
 * commit() saves it, while the registry versions pass the value straight to the profile's write
 * calls. The load result kept by the ProjectKeys constructor later decides whether commit() may
 * write.
 */
#include "checker/cverify/model/compile_options/option_keys.h"

#include <sys/stat.h>

#include <cerrno>

namespace cverify::compopt {

ProjectKeys::ProjectKeys(const std::string& path) : file_(path) { readable_ = file_.load(); }

int32_t ProjectKeys::get_int(std::string_view section, std::string_view key, int32_t def) {
  return file_.get_int(section, key, def);
}

std::string ProjectKeys::get_string(std::string_view section, std::string_view key, std::string_view def) {
  return file_.get_string(section, key, def);
}

void ProjectKeys::set_int(std::string_view section, std::string_view key, int32_t value) {
  file_.set_int(section, key, value);
}

void ProjectKeys::set_string(std::string_view section, std::string_view key, std::string_view value) {
  file_.set_string(section, key, value);
}

std::vector<std::string> ProjectKeys::names(std::string_view section) { return file_.text().keys(section); }

bool ProjectKeys::commit() {
  struct stat st{};
  // A failed load has two cases: when stat finds nothing, the file is new and the save goes on to
  // create it; when it finds something, the write is refused.
  if (!readable_ && ::stat(file_.path().c_str(), &st) == 0) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    return false;
  }
  // Cleared so that an errno left by an earlier call cannot pass for the cause of a failed save;
  // EIO stands in when save() sets none.
  errno = 0;
  if (file_.save()) return true;
  if (errno == 0) errno = EIO;
  return false;
}

int32_t ProfileKeys::get_int(std::string_view section, std::string_view key, int32_t def) {
  return profile_.get_int(section, key, def);
}

std::string ProfileKeys::get_string(std::string_view section, std::string_view key, std::string_view def) {
  return profile_.get_string(section, key, def);
}

void ProfileKeys::set_int(std::string_view section, std::string_view key, int32_t value) {
  profile_.write_int(section, key, value);
}

void ProfileKeys::set_string(std::string_view section, std::string_view key, std::string_view value) {
  profile_.write_string(section, key, value);
}

std::vector<std::string> ProfileKeys::names(std::string_view section) {
  return profile_.store().value_names(section);
}

void ListedKeys::set_int(std::string_view section, std::string_view key, int32_t value) {
  lines_.push_back(std::string(section) + "\\" + std::string(key) + "=" + std::to_string(value));
}

void ListedKeys::set_string(std::string_view section, std::string_view key, std::string_view value) {
  lines_.push_back(std::string(section) + "\\" + std::string(key) + "=" + std::string(value));
}

}  // namespace cverify::compopt
