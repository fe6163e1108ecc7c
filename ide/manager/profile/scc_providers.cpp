#include "ide/manager/profile/scc_providers.h"

#include <cstdlib>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/profile.h"

namespace {

std::string key(const char* head, int n) { return head + std::to_string(n); }

constexpr int kMostProviders = 64;

}  // namespace

void ManReadSccProviders(std::vector<ManSccProvider>& providers, std::string& selected) {
  providers.clear();
  const int count = ManAppProfileGetInt(kManSccSection, "Count", {}, 0);
  std::string user = ManAppProfileGetString(kManSccSection, "User");
  if (user.empty())
    if (const char* login = std::getenv("USER")) user = login;
  for (int i = 1; i <= count && i <= kMostProviders; ++i) {
    ManSccProvider p;
    p.name = ManAppProfileGetString(kManSccSection, key("Name", i));
    p.path = ManAppProfileGetString(kManSccSection, key("Path", i));
    p.user = user;
    if (!p.name.empty() && !p.path.empty()) providers.push_back(std::move(p));
  }
  selected = ManAppProfileGetString(kManSccSection, "Selected");
}

int ManRegisterSccProvider(const std::string& name, const std::string& path, bool select) {
  std::vector<ManSccProvider> providers;
  std::string selected;
  ManReadSccProviders(providers, selected);
  int n = 0;
  for (int i = 0; i < static_cast<int>(providers.size()); ++i)
    if (providers[static_cast<size_t>(i)].name == name) n = i + 1;
  if (n == 0) n = static_cast<int>(providers.size()) + 1;
  if (n > kMostProviders) return 0;
  int ok = ManAppProfileWriteString(kManSccSection, key("Name", n), name) &
           ManAppProfileWriteString(kManSccSection, key("Path", n), path);
  if (n > static_cast<int>(providers.size())) ok &= ManAppProfileWriteInt(kManSccSection, "Count", n);
  if (select) ok &= ManAppProfileWriteString(kManSccSection, "Selected", name);
  return ok;
}
