// ihex2bin and srec2bin: the image of one address range as raw binary
// for ROM programmers, whole or dealt out over 2 to 16 images (.b01 to
// .b16) a few bytes at a time, and the information file that describes
// the conversion.
#pragma once

#include <cstddef>
#include <cstdint>

namespace convert {

// The split of -sp: count images, bytes at a time.
inline constexpr uint32_t kSplitMin = 2;
inline constexpr uint32_t kSplitMax = 16;
// Images are written in pieces of this many bytes.
inline constexpr size_t kBinaryPiece = 1 << 16;

int run_ihex2bin(int argc, char** argv);
int run_srec2bin(int argc, char** argv);

}  // namespace convert
