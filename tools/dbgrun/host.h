// The engine's host services as a console has them: no progress box, the
// questions answered by --answer, the abort check by --abort.
#pragma once

namespace dbgrun {

void install_host();

}  // namespace dbgrun
