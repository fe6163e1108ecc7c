/*
 * Holds the module's single state and swaps its host in for a scope's lifetime.
 */
#include "ide/manager/shell/module/module_state.h"

#include "ide/manager/shell/forward/module_host.h"

ManModuleState& ManModule() {
  static ManModuleState state;
  return state;
}

ManExportScope::ManExportScope() {
  ManModuleState& m = ManModule();
  if (!m.host) return;
  previous_ = ManSetHost(m.host.get());
  // Tells a null previous host, which must be restored, from no swap.
  installed_ = true;
}

ManExportScope::~ManExportScope() {
  if (installed_) ManSetHost(previous_);
}

