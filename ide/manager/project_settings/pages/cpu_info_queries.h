// The questions the MCU page asks of a chip's CPU-information record (the
// fields of its row, item n being field n): which bus modes the chip has,
// whether its bus width can be chosen and the value of each width.
#pragma once

#include <cstdint>
#include <string>

#include "ide/manager/model/config/config.h"

// The text of item n; none past the last.
const std::string* ManCpuInfoItem(int n, const ManChipList& record);
// 1 when item n exists and is not empty.
int ManCpuInfoHasItem(int n, const ManChipList& record);
// 1 when the item of mode 1, 2 or 3 (items 14, 15, 16) is a hexadecimal
// number other than 0xFF; 0 for another mode.
int ManCpuInfoBusModeAvailable(int mode, const ManChipList& record);
// 1 when item 38 is the hexadecimal number 0x7FD.
int ManCpuInfoBusWidthSelectable(const ManChipList& record);
// 1 and the value when the colon-separated field width (0, 1 or 2) of
// item 18 is a hexadecimal number other than 0xFF.
int ManCpuInfoBusWidthValue(int width, const ManChipList& record, int32_t& value);
