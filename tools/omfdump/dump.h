// Dumps the records of an object module as text: one header line per
// record (file offset, kind, kind name, part count, body length), then its
// fields, indented, under the names the format gives them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace omfdump {

// The dump of a whole file; false when a frame is bad (the dump then ends
// with a line saying what is wrong) or when a body does not decode (an
// error line inside that record; the dump goes on with the next record).
bool dump_module(std::span<const uint8_t> data, std::string& out);

// A name as printed: in double quotes, bytes outside printable ASCII and
// the quote and backslash as \xNN.
std::string quoted(std::span<const uint8_t> text);

}  // namespace omfdump
