// The engine's memory and register writes into the target. The general
// registers live in RAM (the bank at 0x180 + RP x 16), so a write of
// either side keeps the other coherent: a memory write that reaches the
// register bank reads the registers again, a register write tells the
// target that memory changed.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

int32_t DebWriteMemoryChecked(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data);
int32_t DebMoveMemoryChecked(const deb_addr_range* source, const deb_addr* destination, int32_t unit);
int32_t DebFillMemoryChecked(const deb_addr_range* range, int32_t width, uint16_t count, const uint8_t* pattern);
int32_t DebWriteRegisterChecked(int32_t number, uint32_t value);
