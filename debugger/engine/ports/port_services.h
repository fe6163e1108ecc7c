// The simulator's port and interrupt simulation as the session's I/O-port
// object reaches it, the interrupt vector table, and the emulator's copy
// and compare of user memory in slices.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// Ports: direction 0 input, 1 output; -1 when the target refuses.
int port_set_addr(const deb_addr* port, int direction, int size);
int port_clear_addr(const deb_addr* port, int direction, int size);
int port_init();

int intr_raise(int request);
int intr_read_ilm_max();
int intr_read_ilm_shift();
// One due request against the best level so far (-1 at the first): true
// when it is the new candidate. A lower level wins; on equal levels the
// earlier request stays; the maximum level never wins.
bool intr_pick(int request, int* best_level);
int intr_level_accepted(uint16_t level);
// The I/O-port object's walk over its due requests in index order: the
// candidate raised when the mask accepts its level. The request raised,
// or -1.
int intr_raise_best(const int* requests, int count);

// Vectors 0-255: vector n at base + (255 - n) x 4, the reset vector
// always at 0xFFFFFC; the base is 0xFFFC00, or TBR on chip 0x50.
inline constexpr int kVectorCount = 256;
inline constexpr uint32_t kVectorTable = 0xFFFC00;
inline constexpr int kCopyAllVectors = -1, kCopyChipVectors = -2;
int vec_count();
uint32_t vec_address(int n, uint32_t base);
int vec_write(int n, uint32_t address);
int vec_read(int n, uint32_t* address);
int vec_location(int n, deb_addr* out);
int vec_write_reset(uint32_t address);
int vec_read_reset(uint32_t* address);
// n = -1 the whole table, -2 vectors 9, 12 and 15 (stopping at the first
// failure), else vector n.
int vec_copy(int n, uint32_t dest_base);

struct umem_range {
  deb_addr start;
  uint32_t end;
};
using umem_compare_record = DebCompareRecord;
// 0, the emulator's error, or -1 when the user aborted.
int umem_copy(const umem_range* r);
// 0 equal, 1 at a difference (its addresses and bytes in r), the
// emulator's error, or -1 when the user aborted.
int umem_compare(umem_compare_record* r);
