// Standard input, output and error a program was started without.
#pragma once

namespace plat {

// Descriptors 0-2 that are closed are held by /dev/null opened for
// reading only: no file the program opens later can take their place
// (its messages would land in an output or a work file), and a write to a
// closed standard output fails as a write error, which the tool reports
// with its exit code, instead of going nowhere unseen.
void hold_standard_streams();

}  // namespace plat
