// The OBJ phase: writes the relocatable object module of the run, the
// whole module or nothing.
#pragma once

namespace qasm {
namespace be {
struct BeRun;
}
}

namespace qasm::obj {

void write_object(be::BeRun& run);

}  // namespace qasm::obj
