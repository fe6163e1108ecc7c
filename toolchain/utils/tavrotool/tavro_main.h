// One run of tavrotool over its arguments; the exit code.
#pragma once

#include <string>
#include <vector>

namespace tavro {

int tavro_main(const std::vector<std::string>& args);

// The same from a C entry's arguments (the program name first).
int tavro_entry(int argc, char** argv);

}  // namespace tavro
