/*
 * Answers the engine's host calls by looking up a C function by name in the common module at each
 * call, casting it to the expected signature and calling it. Where the name isn't found, the
 * caller gets a fallback instead: nothing done, -1, 0, an empty result or the base class's answer.
 * Boxes and dialogs depend on the registered IDE host, and the project page is one kept in memory.
 */
#include "ide/manager/shell/module/module_host.h"

#include <string>

#include "ide/manager/store/memory_page.h"
#include "ide/shared/host_link.h"
#include "platform/shared_library.h"

namespace {

// F must match the function's real signature, since the cast checks nothing. Null comes back
// without a common module or without the name, so callers test the result first.
template <typename F>
F bound(const ManModuleHost& host, const char* name) {
  return reinterpret_cast<F>(host.common_function(name));
}

// The project window's page while the host shows none: kept in memory so
// that the members' items exist as they do in the IDE.
ManMemoryPage& memory_page() {
  // Built on the first call and shared by all host objects, so it outlives each of them.
  static ManMemoryPage page;
  return page;
}

}  // namespace

void* ManModuleHost::common_function(const char* name) const {
  return common_ ? plat::library_symbol(common_, name) : nullptr;
}

void ManModuleHost::output_line(std::string_view line) {
  // A string_view need not end in a zero; the copy supplies the terminator the C function needs.
  const std::string text(line);
  if (auto f = bound<int (*)(const char*, int)>(*this, "UviCmnDisplayString")) f(text.c_str(), 0);
}

void ManModuleHost::output_color_line(std::string_view line, uint32_t color) {
  const std::string text(line);
  if (auto f = bound<int (*)(const char*, uint32_t)>(*this, "UviCmnDisplayColorString"))
    f(text.c_str(), color);
  else
    output_line(line);
}

int ManModuleHost::message_box(const ManBoxRequest& box) {
  ide::HostServicesLink* services = ide::host();
  if (!services) return ManLeastAnswer(box.style);
  ide::BoxRequest request;
  request.text = box.text;
  request.style = box.style;
  request.help_id = box.help_id;
  return services->message_box(request);
}

int ManModuleHost::modal(const ManModalRequest& request) {
  // A dialog of the manager is shown only by a host with windows; the
  // module's own views register their runner there.
  return ide::host() && request.show ? request.show() : kManAnswerCancel;
}

int ManModuleHost::can_save_file(const std::string& path) {
  if (auto f = bound<int (*)(const char*)>(*this, "UviCmnCanSaveFile")) return f(path.c_str());
  return ManHost::can_save_file(path);
}

std::vector<std::string> ManModuleHost::edit_states() {
  std::vector<std::string> states;
  auto first = bound<intptr_t (*)()>(*this, "UviCmnGetFirstEditState");
  auto next = bound<const char* (*)(intptr_t*)>(*this, "UviCmnGetNextEditState");
  if (!first || !next) return states;
  // The position is a cursor: first() gives the start, next() gets its address to move it on, and
  // 0 ends the walk. A null text is skipped without ending the loop.
  for (intptr_t pos = first(); pos != 0;) {
    const char* text = next(&pos);
    if (text) states.emplace_back(text);
  }
  return states;
}

std::string ManModuleHost::series_text() const { return "513"; }

void ManModuleHost::stop_command() {
  if (auto f = bound<int (*)()>(*this, "UviCmnStopCommand")) f();
}

int ManModuleHost::exec_command(const std::string& command, int to_output) {
  auto f = bound<int (*)(const char*, int)>(*this, "UviCmnExecCommand");
  return f ? f(command.c_str(), to_output) : -1;
}

int ManModuleHost::exec_redirect_file(const std::string& command, const std::string& file) {
  auto f = bound<int (*)(const char*, const char*)>(*this, "UviCmnExecRedirectFile");
  return f ? f(command.c_str(), file.c_str()) : -1;
}

void ManModuleHost::update_manager_info(int event, CManProject*, CManConfig*) {
  if (auto f = bound<void (*)(int)>(*this, "UviCmnUpdateManagerInfo")) f(event);
}

int ManModuleHost::save_all_files(int ask) {
  auto f = bound<int (*)(int)>(*this, "UviCmnFileSaveAllAskMode");
  return f ? f(ask) : 0;
}

std::string ManModuleHost::active_document_file() {
  auto f = bound<const char* (*)()>(*this, "UviCmnGetActiveFilename");
  const char* name = f ? f() : nullptr;
  // A std::string must not be built from null, so a null name becomes an empty one.
  return name ? name : "";
}

ManProjectPage* ManModuleHost::project_page() { return &memory_page(); }
