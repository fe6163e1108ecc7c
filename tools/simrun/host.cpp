#include "tools/simrun/host.h"

#include <dlfcn.h>

#include "platform/paths.h"
#include "platform/shared_library.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

// Stand for the IDE common module and for the two lists of the debugger
// information; the target only keeps them.
const char kCommonModule = 0;
const char kCallerLists[2] = {};

wvdi::CallArg word(const void* p) { return {reinterpret_cast<uintptr_t>(p), {}}; }

}  // namespace

std::string module_path(const std::string& name_or_path) {
  bool is_path = name_or_path.find('/') != std::string::npos ||
                 (name_or_path.size() > 3 && name_or_path.ends_with(".so"));
  return is_path ? name_or_path : plat::tool_root() + "bin/" + name_or_path + ".so";
}

TargetModule::~TargetModule() { unload(); }

bool TargetModule::load(const std::string& path, std::string& error) {
  unload();
  if (const std::string fault = plat::shared_object_fault(path); !fault.empty()) {
    error = path + ": " + fault;
    return false;
  }
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error = why ? why : "cannot load " + path;
    return false;
  }
  for (size_t i = 0; i < wvdi::kExportCount; ++i)
    entries_[i] = dlsym(handle_, std::string(wvdi::kExports[i].name).c_str());
  return true;
}

void TargetModule::unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  entries_.assign(wvdi::kExportCount, nullptr);
}

int TargetModule::missing_count() const {
  int n = 0;
  for (void* e : entries_) n += e == nullptr;
  return n;
}

int64_t TargetModule::call(size_t index, const wvdi::CallArg* args) const {
  if (index >= wvdi::kExportCount || !entries_[index]) return 0;
  static const wvdi::CallArg kNoArgs[wvdi::kMaxParams] = {};
  return wvdi::kCallers[index](entries_[index], args ? args : kNoArgs);
}

int64_t TargetModule::call(std::string_view name, const wvdi::CallArg* args) const {
  return call(wvdi::find_export(name), args);
}

Binding bind(const TargetModule& module) {
  Binding b;
  b.caller_list[0] = &kCallerLists[0];
  b.caller_list[1] = &kCallerLists[1];
  b.deb.list[0] = b.caller_list[0];
  b.deb.list[1] = b.caller_list[1];
  wvdi::CallArg arg = word(&b.arch);
  module.call("WvdiDllGetArchInformation", &arg);
  arg = word(&b.deb);
  module.call("WvdiDllGetDebInformation", &arg);
  arg = word(&callback_record());
  module.call("WvdiDllInitialize", &arg);
  arg = word(&kCommonModule);
  module.call("WvdiDllSetCommonHandle", &arg);
  arg = word(module.handle());
  b.init_peripheral = module.call("WvdiDllInitPeripheral", &arg);
  return b;
}

}  // namespace simrun
