// The check of the instruction statements against the selected core,
// made once between the front end and the back end.
#pragma once

namespace qasm {
namespace be {
struct BeRun;
}
}

namespace qasm::be {

// Walks every statement: 629 for the operand forms that the cores of
// kinds 2 to 5 lack, warning 999 for the accumulator-indirect moves that
// an L core without the A suffix may get wrong.
void check_core(BeRun& run);

}  // namespace qasm::be
