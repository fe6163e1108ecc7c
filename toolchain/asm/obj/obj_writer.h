// The OBJ phase: writes the relocatable object module of the run, the
// whole module or nothing.
#pragma once

namespace qasm {
struct AsmRun;
}

namespace qasm::obj {

void OBJmain(AsmRun& run);

}  // namespace qasm::obj
