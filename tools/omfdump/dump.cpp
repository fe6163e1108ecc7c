#include "tools/omfdump/dump.h"

namespace omfdump {

bool dump_module(std::span<const uint8_t>, std::string&) { return false; }

}  // namespace omfdump
