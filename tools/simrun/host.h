// A target module loaded and bound as the debugger binds it: every name
// of the catalogue looked up once, the two information records read, the
// callback record handed over, then the common and module handles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "targets/iface/callers.h"

namespace simrun {

// The module a command line names: a name alone is <root>/bin/NAME.so,
// anything with a '/' or ending in ".so" a path.
std::string module_path(const std::string& name_or_path);

class TargetModule {
 public:
  TargetModule() = default;
  ~TargetModule();
  TargetModule(const TargetModule&) = delete;
  TargetModule& operator=(const TargetModule&) = delete;

  // Loads the module with every symbol resolved now and none of it made
  // visible to later loads, and binds every catalogue name. False with a
  // message when it cannot be loaded, a file that is not a whole shared
  // object among them: it is refused before the loader maps it.
  bool load(const std::string& path, std::string& error);
  void unload();

  void* handle() const { return handle_; }
  // The export at a catalogue position; null when the module lacks it.
  void* entry(size_t index) const { return entries_[index]; }
  int missing_count() const;

  // Calls the export at a catalogue position; a missing one answers 0
  // without being called, as the debugger's binding does.
  int64_t call(size_t index, const wvdi::CallArg* args = nullptr) const;
  int64_t call(std::string_view name, const wvdi::CallArg* args = nullptr) const;

 private:
  void* handle_ = nullptr;
  std::vector<void*> entries_ = std::vector<void*>(wvdi::kExportCount);
};

// What the binding calls leave: the copies of the two information records
// and the list words the host put into the debugger information first.
struct Binding {
  WvdiArchInformation arch{};
  WvdiDebInformation deb{};
  const void* caller_list[2] = {};
  int64_t init_peripheral = 0;
};

// The debugger's calls after loading, in its order.
Binding bind(const TargetModule& module);

}  // namespace simrun
