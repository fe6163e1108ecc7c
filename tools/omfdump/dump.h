// Dumps the records of an object module as text, one record a line group.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace omfdump {

// The dump of a whole file; false when a frame is bad (the dump then ends
// with a line saying what is wrong).
bool dump_module(std::span<const uint8_t> data, std::string& out);

}  // namespace omfdump
