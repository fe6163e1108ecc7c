// Register values turned into addresses, the composite words of the
// cache derived after every fill, the writes a composite register splits
// into, and the small formatters of the register table.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

uint32_t* reg_values();
// The register as an address: a 24-bit one as it is, a 16-bit one with
// the bank of its bank column; error 13 for a register without an address.
int reg_get_addr(uint32_t id, deb_addr* out);
// The selected scope frame's position or frame pointer for the program
// counter and frame registers when a frame is selected; else reg_get_addr.
int reg_addr_or_scope(uint32_t id, deb_addr* out);
// The RAM address of a general register of the current bank; 1 when the
// identifier is not a general register.
int reg_bank_addr(uint32_t id, deb_addr* out);
// Derives the composite words in values, or in the live cache (then also
// the current program position and the bank window) when values is null.
void reg_derive(uint32_t* values);
// Writes a register by identifier through the target, split as the
// target's registers need it.
int reg_write_code(uint32_t id, uint32_t value);
int reg_set_position(const deb_addr* position);
int reg_position_after_reset();
void reg_position_notify();

void reg_fmt_ccr(uint32_t value, char* out);    // 7 characters
void reg_fmt_ilm(uint32_t value, char* out);
void reg_fmt_addr24(uint32_t value, char* out);
