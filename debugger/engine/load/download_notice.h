// What the target hears around a download into its memory: the start,
// with the kind of file and whether the download begins inside the chip's
// ROM area, and the end, with the load's result.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// 1 when the address lies in the ROM area of the chip's set-up.
int32_t load_in_rom_flag(uint32_t address);
// The target's answers: 0 when it takes the download.
int32_t load_download_start(int32_t kind, int32_t in_range);
int32_t load_download_end(int32_t result);
