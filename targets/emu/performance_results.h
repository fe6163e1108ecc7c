// What the members' performance units do alike: the link that decides
// who computes the results, the time words of a result record, and the
// host's computation once per stop.
#pragma once

#include <cstdint>

namespace emu {

// Over a serial link the emulator computes the results itself.
bool serial_link();

// A 64-bit time as the record's two words, high first.
void put_time(uint32_t* out, uint64_t t);

// Ends a status read that gave r: over every link but a serial one the
// raw records of this run are read anew and computed, once a run (a
// failed computation leaves no results and fails the read). The progress
// window the reads opened is closed either way.
int compute_after_status(int r, int64_t& computed_run, void (*empty_raw_cache)(), int (*compute)(),
                         void (*reset_results)());

}  // namespace emu
