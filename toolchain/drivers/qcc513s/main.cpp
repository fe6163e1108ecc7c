// qcc513s: the compiler driver. One command preprocesses, compiles and
// assembles C sources, source by source, through the phase programs
// ppcores, ccores and qasm513s of the tool root's bin/.
#include "platform/paths.h"
#include "toolchain/drivers/qcc513s/entry.h"
#include "toolchain/drivers/qcc513s/tool_run.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return qcc::qcc513s_main(argc, argv, qcc::program_runner());
}
