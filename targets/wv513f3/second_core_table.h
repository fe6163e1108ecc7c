// The opcode records of the second and third cores. Both are the first
// core's records with patches laid over them at compile time
// (second_core_table.cpp): the second core's own executors (the rows of
// second_core_executors.h), its cycle words and its addressing-mode
// extras; the third core's the second's with the instructions it lacks
// made undefined and CMR ignored on register lists.
#pragma once

#include <cstdint>

#include "targets/wv513f3/opcodes.h"

namespace wv513f3 {

extern const OpcodeTable kSecondCoreTable;
extern const OpcodeTable kThirdCoreTable;
// The cycles every memory form of maps 4-19 adds, by ea field; the third
// core's are the second's.
extern const int32_t kSecondCoreSurcharge[kEaFieldCount];

inline constexpr CoreTables kSecondCore{kSecondCoreTable.records, kSecondCoreSurcharge};
inline constexpr CoreTables kThirdCore{kThirdCoreTable.records, kSecondCoreSurcharge};

}  // namespace wv513f3
