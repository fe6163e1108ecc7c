// Where one load or save of the compile options goes: the open checker
// project file, or the user's settings in the registry store. The choice
// is made once per load or save, so a single call never mixes the two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace cverify::compopt {

class OptionKeys {
 public:
  virtual ~OptionKeys() = default;
  virtual int32_t get_int(std::string_view section, std::string_view key, int32_t def) = 0;
  virtual std::string get_string(std::string_view section, std::string_view key, std::string_view def) = 0;
  virtual void set_int(std::string_view section, std::string_view key, int32_t value) = 0;
  virtual void set_string(std::string_view section, std::string_view key, std::string_view value) = 0;
  // The key names of a section, so that a list can be bounded by the
  // entries that exist instead of by a stored count.
  virtual std::vector<std::string> names(std::string_view section) = 0;
};

// The project file, read whole when made and written whole by commit().
class ProjectKeys final : public OptionKeys {
 public:
  explicit ProjectKeys(const std::string& path);
  int32_t get_int(std::string_view section, std::string_view key, int32_t def) override;
  std::string get_string(std::string_view section, std::string_view key, std::string_view def) override;
  void set_int(std::string_view section, std::string_view key, int32_t value) override;
  void set_string(std::string_view section, std::string_view key, std::string_view value) override;
  std::vector<std::string> names(std::string_view section) override;
  // True when the file was there and read.
  bool readable() const { return readable_; }
  // Writes the changes; false with errno set when the file cannot be
  // written, and when it is there but could not be read (rewriting it
  // from nothing would lose the rest of the project).
  bool commit();

 private:
  plat::ProfileFile file_;
  bool readable_ = false;
};

// The registry profile of the program's key.
class ProfileKeys final : public OptionKeys {
 public:
  explicit ProfileKeys(plat::AppProfile& profile) : profile_(profile) {}
  int32_t get_int(std::string_view section, std::string_view key, int32_t def) override;
  std::string get_string(std::string_view section, std::string_view key, std::string_view def) override;
  void set_int(std::string_view section, std::string_view key, int32_t value) override;
  void set_string(std::string_view section, std::string_view key, std::string_view value) override;
  std::vector<std::string> names(std::string_view section) override;

 private:
  plat::AppProfile& profile_;
};

// Every key a save writes, in order, as "section\key=value" lines; a
// load from it gives each key its default.
class ListedKeys final : public OptionKeys {
 public:
  int32_t get_int(std::string_view, std::string_view, int32_t def) override { return def; }
  std::string get_string(std::string_view, std::string_view, std::string_view def) override {
    return std::string(def);
  }
  void set_int(std::string_view section, std::string_view key, int32_t value) override;
  void set_string(std::string_view section, std::string_view key, std::string_view value) override;
  std::vector<std::string> names(std::string_view) override { return {}; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace cverify::compopt
