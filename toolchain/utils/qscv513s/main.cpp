/*
 * Passes argv[0] to the platform layer, then runs the converter.
 */
#include "converter.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return qscv::qscv_entry(argc, argv);
}
