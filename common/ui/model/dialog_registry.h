// The runners of a process's dialogs by name. A module whose dialogs a
// host used to show by name (its requests carry the values the dialog is
// preset with and hands back) registers a runner for each dialog it shows
// itself; the caller asks the registry first and goes to its host only
// when no runner is registered (a console host, a build without the
// desktop views).
//
// A runner gets the caller's model, when the caller keeps one (a dialog
// whose state outlives the request), and the request. Both are checked by
// type: a runner registered for another model or request type is not
// called, so a mismatch falls back to the host instead of misreading
// memory.
//
//   ui::register_dialog<CJumpDlg, Request>("CJumpDlg", [](CJumpDlg* d, Request& r) { ... });
//   if (auto answer = ui::show_dialog("CJumpDlg", &dialog, request)) return *answer;
//
// A runner answers as the dialog closed (1 OK, 2 Cancel, or the button
// that ended it). Registering a name again replaces its runner; a runner
// may be withdrawn (a library of views unloaded, a test's stand-in).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace ui {

// The model of a dialog that the caller does not keep (the request alone
// carries its values).
struct NoModel {};

using DialogRunner = std::function<int(void* model, void* request)>;

void register_dialog(std::string name, std::type_index model, std::type_index request, DialogRunner runner);
void unregister_dialog(std::string_view name);
bool has_dialog(std::string_view name);
// The runner's answer; none when no runner of these types is registered.
std::optional<int> run_dialog(std::string_view name, std::type_index model, void* model_object,
                              std::type_index request, void* request_object);

template <class Model, class Request>
void register_dialog(std::string name, std::function<int(Model*, Request&)> runner) {
  register_dialog(std::move(name), typeid(Model), typeid(Request), [runner = std::move(runner)](void* m, void* r) {
    return runner(static_cast<Model*>(m), *static_cast<Request*>(r));
  });
}

template <class Model, class Request>
std::optional<int> show_dialog(std::string_view name, Model* model, Request& request) {
  return run_dialog(name, typeid(Model), model, typeid(Request), &request);
}

template <class Request>
std::optional<int> show_dialog(std::string_view name, Request& request) {
  return run_dialog(name, typeid(NoModel), nullptr, typeid(Request), &request);
}

}  // namespace ui
