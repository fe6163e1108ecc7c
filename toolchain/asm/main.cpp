// qasm513s: the cross assembler of the Z4QN-16 family.
#include "toolchain/asm/driver.h"
#include "toolchain/asm/run_state.h"

int main(int argc, char** argv) { return qasm::run_qasm513s(argc, argv, msg::Teardown::kProcessEnds); }
