/*
 * Hands out message numbers for names from one process-wide registry, a folded-name map for lookup
 * and a list in number order for the way back, both guarded by one mutex.
 */
#include "ide/shared/host_records.h"

#include <map>
#include <mutex>
#include <vector>


namespace ide {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, uint32_t> by_name;  // folded name
  std::vector<std::string> names;           // as first registered, by number - 0xC000
};

Registry& registry() {
  static Registry r;
  return r;
}

std::string fold(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

uint32_t register_window_message(std::string_view name) {
  if (name.empty()) return 0;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // The 0 is a placeholder, replaced under the same lock: the first name gets 0xC000, the second
  // 0xC001.
  auto [it, fresh] = r.by_name.try_emplace(fold(name), 0);
  if (fresh) {
    it->second = kFirstRegisteredMessage + static_cast<uint32_t>(r.names.size());
    r.names.emplace_back(name);
  }
  return it->second;
}

std::string window_message_name(uint32_t id) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // The low bound is tested first, since the unsigned subtraction would wrap below it.
  if (id < kFirstRegisteredMessage || id - kFirstRegisteredMessage >= r.names.size()) return {};
  return r.names[id - kFirstRegisteredMessage];
}

}  // namespace ide
