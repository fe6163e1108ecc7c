#include "ide/addins/shared/profile.h"

#include <optional>

#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace addins {
namespace {

class RegistryProfile final : public Profile {
 public:
  explicit RegistryProfile(const std::string& file)
      : store_(file.empty() ? std::make_unique<plat::RegistryStore>(kIdeRoot)
                            : std::make_unique<plat::RegistryStore>(kIdeRoot, file)),
        app_(store_.get()) {}
  std::string get_string(std::string_view section, std::string_view entry, std::string_view def) override {
    return app_.get_string(section, entry, def);
  }
  void write_string(std::string_view section, std::string_view entry, std::string_view value) override {
    app_.write_string(section, entry, value);
  }
  void remove_section(std::string_view section) override { app_.remove_section(section); }
  bool flush() override { return app_.flush(); }

 private:
  std::unique_ptr<plat::RegistryStore> store_;
  plat::AppProfile app_;
};

class IniProfile final : public Profile {
 public:
  explicit IniProfile(const std::string& path) : file_(path) { file_.load(); }
  std::string get_string(std::string_view section, std::string_view entry, std::string_view def) override {
    return file_.get_string(section, entry, def);
  }
  void write_string(std::string_view section, std::string_view entry, std::string_view value) override {
    file_.set_string(section, entry, value);
    dirty_ = true;
  }
  void remove_section(std::string_view section) override {
    file_.remove_section(section);
    dirty_ = true;
  }
  bool flush() override {
    if (!dirty_) return true;
    dirty_ = false;
    return file_.save();
  }
  ~IniProfile() override { flush(); }

 private:
  plat::ProfileFile file_;
  bool dirty_ = false;
};

std::unique_ptr<Profile>& current() {
  static std::unique_ptr<Profile> p;
  return p;
}

}  // namespace

std::unique_ptr<Profile> registry_profile(const std::string& store_file) {
  return std::make_unique<RegistryProfile>(store_file);
}

std::unique_ptr<Profile> ini_profile(const std::string& path) { return std::make_unique<IniProfile>(path); }

Profile& profile() {
  if (!current()) {
    // The host's rule: an "IniFile" that names an existing file holds the
    // profile, else the registry does.
    plat::RegistryStore root(kIdeRoot);
    const std::string ini = root.get_string("", "IniFile").value_or("");
    if (!ini.empty() && plat::file_exists(ini))
      current() = ini_profile(ini);
    else
      current() = registry_profile();
  }
  return *current();
}

void use_profile(std::unique_ptr<Profile> replacement) { current() = std::move(replacement); }

}  // namespace addins
