#include "common/ui/model/dialog_registry.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

// The C++ runtime's registration of an exit handler of one shared object,
// run when that object is unloaded (or at the process's end).
extern "C" int __cxa_atexit(void (*f)(void*), void* arg, void* dso);

namespace ui {

namespace {

struct Entry {
  std::type_index model;
  std::type_index request;
  DialogRunner runner;
  const void* owner;
};

// Registered from the GUI thread as the views load; looked up from it too,
// but a worker's question must not see a half-made map.
std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> e;
  return e;
}

// The shared objects that have registered runners, each watched for its
// unloading once.
std::set<const void*>& owners() {
  static std::set<const void*> o;
  return o;
}

// The runners are destroyed outside the lock: a runner's captures may
// withdraw dialogs of their own as they go.
void withdraw_runners_of(void* owner) {
  std::vector<DialogRunner> gone;
  {
    const std::lock_guard<std::mutex> hold(lock());
    for (auto it = entries().begin(); it != entries().end();) {
      if (it->second.owner == owner) {
        gone.push_back(std::move(it->second.runner));
        it = entries().erase(it);
      } else {
        ++it;
      }
    }
    owners().erase(owner);
  }
}

}  // namespace

void register_dialog(std::string name, std::type_index model, std::type_index request, DialogRunner runner,
                     const void* owner) {
  const std::lock_guard<std::mutex> hold(lock());
  entries().insert_or_assign(std::move(name), Entry{model, request, std::move(runner), owner});
  // Registered after the maps were made, so run before they go at the
  // process's end; at an unloading, before the object's code is unmapped.
  if (owner && owners().insert(owner).second)
    __cxa_atexit(&withdraw_runners_of, const_cast<void*>(owner), const_cast<void*>(owner));
}

void unregister_dialog(std::string_view name) {
  const std::lock_guard<std::mutex> hold(lock());
  if (auto it = entries().find(name); it != entries().end()) entries().erase(it);
}

bool has_dialog(std::string_view name) {
  const std::lock_guard<std::mutex> hold(lock());
  return entries().find(name) != entries().end();
}

std::optional<int> run_dialog(std::string_view name, std::type_index model, void* model_object,
                              std::type_index request, void* request_object) {
  DialogRunner runner;
  {
    const std::lock_guard<std::mutex> hold(lock());
    const auto it = entries().find(name);
    if (it == entries().end() || it->second.model != model || it->second.request != request) return std::nullopt;
    // A copy: the runner may register or withdraw dialogs while it runs.
    runner = it->second.runner;
  }
  return runner(model_object, request_object);
}

}  // namespace ui
