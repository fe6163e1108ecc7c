// The debug file kinds the file dialogs know (the core's one table) and
// the memory access widths a target offers.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

const char* DebGetFileKindExtension(int kind);
int DebFileKindFilterId(int kind);
void DebFileKindLoadName(int kind, std::string& out);

// Access widths by row: 1, 2 and 4 bytes named by strings 9004, 9008 and
// 9074; rows 3 and 4 are empty.
struct DebAccessWidthRow {
  uint32_t bytes;
  int name_id;
};
inline constexpr DebAccessWidthRow kAccessWidthRows[] = {{1, 9004}, {2, 9008}, {4, 9074}, {0, 0}, {0, 0}};
static_assert(std::size(kAccessWidthRows) == 5);

int DebAccessWidthNameId(int index);
int DebAccessWidthIsSupported(uint32_t bytes);
int DebAccessWidthNameIdAt(int index);
int DebAccessWidthNameIdOf(uint32_t bytes);
// Walks the supported widths by name id: 0 gives the byte row's id
// without asking the target, a row's id the next supported row's, 0 at
// the end.
int DebAccessWidthNextNameId(int id);
