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
// may be withdrawn (a test's stand-in). A runner goes with the shared
// object that registered it: a module the host unloads (one whose start
// failed, say) takes its runners with it, which would otherwise be left
// to be called, or destroyed at the process's end, with their code gone.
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

// owner: the registering shared object's handle (its __dso_handle), whose
// unloading withdraws the runner.
void register_dialog(std::string name, std::type_index model, std::type_index request, DialogRunner runner,
                     const void* owner);
void unregister_dialog(std::string_view name);
bool has_dialog(std::string_view name);
// The runner's answer; none when no runner of these types is registered.
std::optional<int> run_dialog(std::string_view name, std::type_index model, void* model_object,
                              std::type_index request, void* request_object);

}  // namespace ui

// Every shared object's own (hidden) handle, which the C++ runtime's
// exit handlers of that object are kept under.
extern "C" void* __dso_handle;

namespace ui {

// Inlined always, so that the handle taken is that of the caller's own
// shared object, not of whichever one's copy of the template the dynamic
// linker would bind the call to.
template <class Model, class Request>
[[gnu::always_inline]] inline void register_dialog(std::string name, std::function<int(Model*, Request&)> runner) {
  register_dialog(
      std::move(name), typeid(Model), typeid(Request),
      [runner = std::move(runner)](void* m, void* r) { return runner(static_cast<Model*>(m), *static_cast<Request*>(r)); },
      &__dso_handle);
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
