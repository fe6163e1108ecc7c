/*
 * Keeps a process-wide overlay of variables behind one mutex and merges it with this process's
 * environment when a ChildEnvironment is built. The setters change only the overlay, so a block
 * already built keeps its contents. The lock covers the overlay, not environ, which other code
 * must not change during the merge.
 */
#include "platform/child_environment.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

extern char** environ;

namespace plat {

namespace {

struct Overlay {
  std::mutex mutex;
  // In the order first set, so that a child's added variables come in
  // the order the program gave them; the index finds a name at once.
  // A value of nullopt removes the variable.
  std::vector<std::pair<std::string, std::optional<std::string>>> variables;
  std::unordered_map<std::string, size_t> index;
};

Overlay& overlay() {
  static Overlay o;
  return o;
}

bool valid_name(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A known name keeps its slot and only its value changes, even for a removal, so the positions
// held in the index stay valid.
void put(std::string_view name, std::optional<std::string> value) {
  Overlay& o = overlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  const std::string key(name);
  if (auto it = o.index.find(key); it != o.index.end()) {
    o.variables[it->second].second = std::move(value);
  } else {
    o.index.emplace(key, o.variables.size());
    o.variables.emplace_back(key, std::move(value));
  }
}

// The overlay's word on name: not there (nullopt), or its value or its
// removal.
std::optional<std::optional<std::string>> lookup(std::string_view name) {
  Overlay& o = overlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  if (auto it = o.index.find(std::string(name)); it != o.index.end()) return o.variables[it->second].second;
  return std::nullopt;
}

}  // namespace

bool set_child_variable(std::string_view name, std::string_view value) {
  if (!valid_name(name) || value.find('\0') != std::string_view::npos) return false;
  put(name, std::string(value));
  return true;
}

bool remove_child_variable(std::string_view name) {
  if (!valid_name(name)) return false;
  put(name, std::nullopt);
  return true;
}

std::optional<std::string> child_variable(std::string_view name) {
  if (std::optional<std::optional<std::string>> v = lookup(name)) return *v;
  return std::nullopt;
}

std::optional<std::string> child_env(std::string_view name) {
  // A removal ends the search here with nullopt; only a name the overlay does not mention falls
  // through to getenv.
  if (std::optional<std::optional<std::string>> v = lookup(name)) return *v;
  const std::string key(name);
  if (const char* v = std::getenv(key.c_str())) return std::string(v);
  return std::nullopt;
}

void clear_child_variables() {
  Overlay& o = overlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  o.variables.clear();
  o.index.clear();
}

ChildEnvironment::ChildEnvironment() {
  Overlay& o = overlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  // Marks the overlay entries already dealt with, so the last loop adds only names the process
  // lacks.
  std::vector<bool> placed(o.variables.size(), false);
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq != nullptr) {
      auto it = o.index.find(std::string(*e, static_cast<size_t>(eq - *e)));
      if (it != o.index.end()) {
        // When environ holds a name twice, the first is replaced in place and later ones are
        // dropped: A=1, B=2, A=3 with A set to 9 gives A=9, B=2.
        if (!placed[it->second]) {
          const auto& [name, value] = o.variables[it->second];
          if (value) entries_.push_back(name + "=" + *value);
          placed[it->second] = true;
        }
        continue;
      }
    }
    entries_.emplace_back(*e);
  }
  for (size_t i = 0; i < o.variables.size(); ++i)
    if (!placed[i] && o.variables[i].second) entries_.push_back(o.variables[i].first + "=" + *o.variables[i].second);
  // The pointers are taken only once entries_ is complete: adding a string could move the others
  // and leave the pointers dangling.
  pointers_.reserve(entries_.size() + 1);
  for (std::string& s : entries_) pointers_.push_back(s.data());
  pointers_.push_back(nullptr);
}

}  // namespace plat
