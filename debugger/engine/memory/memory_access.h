// Memory access through the target: reads and writes cut into chunks of
// the size the target reports, typed values in the target's byte order,
// and the block operations (fill, copy, compare, search) that test the
// user's abort request between chunks.
#pragma once

#include <cstdint>

#include "debugger/engine/records.h"

// The width code of a unit of 1, 2, 4, 8 or 16 bytes; -1 for any other.
int32_t width_code(int unit);

// The number of units read; an unsupported unit reads nothing.
uint16_t mem_read(const deb_addr* address, int unit, uint16_t count, uint8_t* buffer);
// The number of units written; 0 on a failure.
uint16_t mem_write(const deb_addr* address, int unit, uint16_t count, const uint8_t* buffer);
// 0; -1 when the read came short (or nothing was written); error 267 for
// a kind or size that has no memory form.
int mem_read_value(const deb_addr* address, typed_value* value);
int mem_write_value(const deb_addr* address, const typed_value* value);

int mem_fill(const deb_addr_range* range, int unit, uint32_t repeat, const uint8_t* pattern);
int mem_copy(const deb_addr_range* source, const deb_addr* destination);
// 0 when equal; the target's non-zero answer at a difference (the request
// then holds its place); -1 on abort.
int mem_compare(DebCompareRecord* request);
// 2 when found (the range's start is then the match), 0 when not, -1 on
// abort; the range's end as it was given.
int mem_search(deb_addr_range* range, const uint8_t* pattern, uint32_t length, uint32_t step);

int32_t mem_change_get();
void mem_change_clear(int32_t word);
int32_t bus_status_get();
void bus_status_clear(int32_t word);
