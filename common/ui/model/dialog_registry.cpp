#include "common/ui/model/dialog_registry.h"

#include <map>
#include <mutex>

namespace ui {

namespace {

struct Entry {
  std::type_index model;
  std::type_index request;
  DialogRunner runner;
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

}  // namespace

void register_dialog(std::string name, std::type_index model, std::type_index request, DialogRunner runner) {
  const std::lock_guard<std::mutex> hold(lock());
  entries().insert_or_assign(std::move(name), Entry{model, request, std::move(runner)});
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
