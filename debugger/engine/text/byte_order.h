// Multi-byte values in the target's byte order, which the target's
// architecture information gives.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"

void tgt_put16(uint32_t value, uint8_t* out);
void tgt_put32(uint32_t value, uint8_t* out);
void tgt_put64(i64_value value, uint8_t* out);
// The inverses of the put forms; tgt_get16 also returns the value, and
// tgt_get64 leaves the status word alone.
uint32_t tgt_get16(const uint8_t* p, uint32_t* out);
uint32_t tgt_get32(const uint8_t* p, uint32_t* out);
void tgt_get64(const uint8_t* p, i64_value* out);
