// Dumps the records of an object or absolute module, in either record
// format, as the object module reader decodes them: one header line per
// record (file offset, kind, kind name, part count, body length), then
// its decoded fields, indented, under the names the format gives them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace omfdump {

// The dump of a whole file; false when a frame is bad (the dump then ends
// with a line saying what is wrong) or when a body does not decode or
// holds bytes no field takes (an error line inside that record; the dump
// goes on with the next record).
bool dump_module(std::FILE* f, std::string& out);

// Library files (they begin with their header record, kind 0xE0): the
// header, both indexes, then each member's records as dump_module prints
// them, offsets counted from the member's start; false on a fault of the
// library or of a member.
bool is_library(std::span<const uint8_t> bytes);
bool dump_library(std::span<const uint8_t> bytes, std::string& out);

// A name as printed: in double quotes, bytes outside printable ASCII and
// the quote and backslash as \xNN.
std::string quoted(std::string_view text);

}  // namespace omfdump
