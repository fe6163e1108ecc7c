#include "ide/manager/profile/profile.h"

#include <memory>
#include <vector>

#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace {

// The profile the host names: the registry store of its root key, or the
// INI file it keeps instead.
class Profile {
 public:
  Profile() {
    const ManHost& host = ManGetHost();
    const std::string ini = host.profile_ini_path();
    if (!ini.empty()) {
      ini_.emplace(ini);
      ini_->load();
    } else {
      registry_.emplace(host.profile_root_key());
    }
  }

  std::optional<std::string> get_string(std::string_view section, std::string_view name) const {
    if (registry_) return registry_->get_string(section, name);
    if (!ini_->has(section, name)) return std::nullopt;
    return ini_->get_string(section, name);
  }
  std::optional<int32_t> get_int(std::string_view section, std::string_view name) const {
    if (registry_) {
      const std::optional<uint32_t> v = registry_->get_dword(section, name);
      if (!v) return std::nullopt;
      return static_cast<int32_t>(*v);
    }
    if (!ini_->has(section, name)) return std::nullopt;
    // A value that is no number reads as missing, so that its reader's
    // default applies (the profile call itself would give 0).
    const std::string text = ini_->get_string(section, name);
    size_t at = text.find_first_not_of(" \t");
    if (at != std::string::npos && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == std::string::npos || at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    return ini_->get_int(section, name, 0);
  }
  bool has(std::string_view section, std::string_view name) const {
    if (registry_) return registry_->get_string(section, name) || registry_->get_dword(section, name);
    return ini_->has(section, name);
  }
  void set_string(std::string_view section, std::string_view name, std::string_view text) {
    if (registry_)
      registry_->set_string(section, name, text);
    else
      ini_->set_string(section, name, text);
    dirty_ = true;
  }
  void set_int(std::string_view section, std::string_view name, int32_t value) {
    if (registry_)
      registry_->set_dword(section, name, static_cast<uint32_t>(value));
    else
      ini_->set_int(section, name, value);
    dirty_ = true;
  }
  void remove_value(std::string_view section, std::string_view name) {
    if (registry_)
      registry_->remove_value(section, name);
    else
      ini_->remove_key(section, name);
    dirty_ = true;
  }
  void remove_section(std::string_view section) {
    if (registry_) {
      registry_->remove_key(section);
    } else {
      // An INI profile keeps the keys below a section as sections of their
      // own ("Manager\Tool\Tool-0"): they go with it.
      const std::string head = std::string(section) + "\\";
      for (const std::string& s : ini_->text().sections())
        if (s.size() >= head.size() && plat::equal_nocase(std::string_view(s).substr(0, head.size()), head))
          ini_->remove_section(s);
      ini_->remove_section(section);
    }
    dirty_ = true;
  }
  bool flush() {
    if (!dirty_) return true;
    const bool ok = registry_ ? registry_->flush() : ini_->save();
    if (ok) dirty_ = false;
    return ok;
  }

 private:
  std::optional<plat::RegistryStore> registry_;
  std::optional<plat::ProfileFile> ini_;
  bool dirty_ = false;
};

std::unique_ptr<Profile> g_profile;
int g_batch_depth = 0;
std::string g_batch_first;  // the detail of the batch's first write

Profile& profile() {
  if (!g_profile) g_profile = std::make_unique<Profile>();
  return *g_profile;
}

std::string detail(std::string_view section, std::string_view name, std::string_view value) {
  std::string text(1, '[');
  text += section;
  text += "] ";
  text += name;
  text += '=';
  text += value;
  return text;
}

// The write is on its way to the file: at once, or at the batch's end.
int written(const std::string& what) {
  if (g_batch_depth > 0) {
    if (g_batch_first.empty()) g_batch_first = what;
    return 1;
  }
  if (profile().flush()) return 1;
  ManMessageBox(kManMsgRegistryWrite, {}, what);
  return 0;
}

bool ini_path_fits(std::string_view ini_path) { return ini_path.size() < plat::kPathMax; }

}  // namespace

std::string ManAppProfileGetString(std::string_view section, std::string_view name, std::string_view ini_path) {
  if (!ini_path.empty()) {
    if (!ini_path_fits(ini_path)) return {};
    std::vector<char> buffer(10001);
    const std::string s(section), n(name), path(ini_path);
    const size_t length = plat::get_private_profile_string(s.c_str(), n.c_str(), "", buffer.data(), buffer.size(), path);
    return std::string(buffer.data(), length);
  }
  return profile().get_string(section, name).value_or(std::string());
}

int32_t ManAppProfileGetInt(std::string_view section, std::string_view name, std::string_view ini_path,
                            int32_t def) {
  if (!ini_path.empty()) {
    if (!ini_path_fits(ini_path)) return def;
    const std::string s(section), n(name), path(ini_path);
    return plat::get_private_profile_int(s.c_str(), n.c_str(), def, path);
  }
  return profile().get_int(section, name).value_or(def);
}

int ManAppProfileWriteString(std::string_view section, std::string_view name, const char* text) {
  if (text == nullptr) {
    profile().remove_value(section, name);
    return written(detail(section, name, ""));
  }
  profile().set_string(section, name, text);
  return written(detail(section, name, text));
}

int ManAppProfileWriteString(std::string_view section, std::string_view name, const std::string& text) {
  return ManAppProfileWriteString(section, name, text.c_str());
}

int ManAppProfileWriteInt(std::string_view section, std::string_view name, int32_t value) {
  profile().set_int(section, name, value);
  return written(detail(section, name, std::to_string(value)));
}

int ManAppProfileDeleteSection(std::string_view section) {
  profile().remove_section(section);
  if (g_batch_depth > 0) return 1;
  return profile().flush() ? 1 : 0;
}

bool ManAppProfileHasValue(std::string_view section, std::string_view name) { return profile().has(section, name); }

ManProfileBatch::ManProfileBatch() { ++g_batch_depth; }

int ManProfileBatch::finish() {
  if (!open_) return 1;
  open_ = false;
  if (--g_batch_depth > 0) return 1;
  const std::string first = std::move(g_batch_first);
  g_batch_first.clear();
  if (!g_profile || g_profile->flush()) return 1;
  ManMessageBox(kManMsgRegistryWrite, {}, first);
  return 0;
}

void ManAppProfileClose() {
  if (g_profile) g_profile->flush();
  g_profile.reset();
}
