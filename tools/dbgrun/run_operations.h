// The runs and watches of the command language, as this host does them.
#pragma once

namespace dbgrun {

void install_run_operations();

}  // namespace dbgrun
