// The runs and watches of the command language, as this host does them.
#pragma once

namespace dbgrun {

void install_run_operations();
// The core operations of the command handlers.
void install_core_operations();

}  // namespace dbgrun
