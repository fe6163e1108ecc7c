/*
 * Makes the registry store and the profile on top of it at first use, and keeps one of each until
 * use_registry swaps the store.
 */
#include "ide/common/shell/profile.h"

namespace cmn {
namespace {

std::unique_ptr<plat::RegistryStore>& store() {
  static std::unique_ptr<plat::RegistryStore> s;
  return s;
}
std::unique_ptr<plat::AppProfile>& app_profile() {
  static std::unique_ptr<plat::AppProfile> p;
  return p;
}

}  // namespace

std::string application_key() { return std::string("Software\\") + kRegistryKey + "\\" + kAppName; }

plat::RegistryStore& registry() {
  if (!store()) store() = std::make_unique<plat::RegistryStore>(application_key());
  return *store();
}

plat::AppProfile& profile() {
  if (!app_profile()) app_profile() = std::make_unique<plat::AppProfile>(&registry());
  return *app_profile();
}

void use_registry(std::unique_ptr<plat::RegistryStore> s) {
  // The profile points to the old store, so it goes first; the next profile() call builds one on
  // the new store.
  app_profile().reset();
  store() = std::move(s);
}

}  // namespace cmn
