/*
 * Hands the program's own path to the platform layer, then runs the tool.
 */
#include "platform/paths.h"
#include "tavro_main.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return tavro::tavro_entry(argc, argv);
}
