// What the libFuzzer targets of the readers share: a tool's entry run in
// this process on an input written into the fuzz folder, its exit caught,
// and the post-processor that puts right the check sums of what the
// mutator made, so that mutations get past the framing into the decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace m513_fuzz {

using Entry = int (*)(int, char**);

// Runs the tool's entry with these arguments (the tool's name first); its
// exit comes back here as the exit code. Streams and descriptors it left
// open are flushed and closed.
int run_tool(Entry entry, const std::vector<std::string>& args);

// Writes the bytes to a file of the fuzz folder (the current directory).
void write_input(const std::string& name, const uint8_t* data, size_t size);

// Puts right the check bytes: of every part of an object, absolute or
// library module (format 2 from its start record on), or of every line of
// an S-format or Intel HEX file (whose first byte is 'S' or ':'). Returns
// the size, which it keeps.
size_t fix_check_sums(uint8_t* data, size_t size);

}  // namespace m513_fuzz
