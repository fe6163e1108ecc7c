// The internal ROM and RAM areas of a chip as its CPU-information record
// names them: a list item holding a count and the areas (items 39 and 40,
// "count:start:end:...", three fields an area), or, for older records, a
// single area in fixed fields (item 2 fields 0 and 1 for ROM, item 5
// fields 4 and 5 for RAM). None without a record.
#pragma once

#include <cstdint>

#include "ide/manager/model/config/config.h"

int ManCpuInternalRomCount(const ManChipList* record);
int ManCpuInternalRamCount(const ManChipList* record);
// The area at index (from 0) into start and end, and index one further:
// 1; 0 past the last area or at one whose fields do not read as numbers.
int ManCpuNextInternalRom(int& index, uint32_t& start, uint32_t& end, const ManChipList* record);
int ManCpuNextInternalRam(int& index, uint32_t& start, uint32_t& end, const ManChipList* record);
// 1 when the range lies inside the first area that holds its start, or
// when the chip has no such area at all; 0 otherwise.
int ManCpuRangeInInternalRom(uint32_t start, uint32_t end, const ManChipList* record);
int ManCpuRangeInInternalRam(uint32_t start, uint32_t end, const ManChipList* record);
// The text of item n of the record; none past its last item.
const std::string* ManChipItem(int n, const ManChipList* record);
