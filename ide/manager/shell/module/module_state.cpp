#include "ide/manager/shell/module/module_state.h"

#include "ide/manager/shell/module/module_host.h"

ManModuleState& ManModule() {
  static ManModuleState state;
  return state;
}

ManExportScope::ManExportScope() {
  ManModuleState& m = ManModule();
  if (!m.host) return;
  previous_ = ManSetHost(m.host.get());
  installed_ = true;
}

ManExportScope::~ManExportScope() {
  if (installed_) ManSetHost(previous_);
}

std::string ManRecentProjectFile(int index) {
  const auto& list = ManModule().recent;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}
