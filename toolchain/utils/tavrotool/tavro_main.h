// One run of tavrotool over its arguments; the exit code.
#pragma once

#include <string>
#include <vector>

namespace tavro {

int tavro_main(const std::vector<std::string>& args);

}  // namespace tavro
