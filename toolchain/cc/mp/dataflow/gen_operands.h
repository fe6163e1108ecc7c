// The operand descriptor of an operation for the data-flow scan: per
// operand its kind, whether the operation defines it, references it and
// defines it completely, and whether the data flow tracks its kind. The
// roles come from a table of masks per code (bit i - 1 for operand i).
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {

struct CcRun;
struct GenRec;
struct IrRecord;
struct BvdRec;

inline constexpr uint8_t kOdDefined = 0x01, kOdReferenced = 0x02, kOdExact = 0x04, kOdActive = 0x10;

struct OperandDesc {
  uint8_t kind;
  uint8_t flags;
  IrRecord* object;
};

inline constexpr size_t kMaxOperands = 8;
struct GenDesc {
  uint16_t code;
  uint8_t count;
  uint8_t flags;  // bit 0: call form 0x80000, bit 1: call through a list
  OperandDesc op[kMaxOperands];
};

struct OperandRoleRow {
  uint16_t code;
  uint8_t defined;
  uint8_t referenced;
  uint8_t exact;
};

// clang-format off
inline constexpr OperandRoleRow kOperandRoles[] = {
    // load, store, move and the one-source value operations.
    {1, 1, 2, 1}, {2, 1, 2, 1}, {8, 1, 2, 1}, {16, 1, 2, 1}, {17, 1, 2, 1}, {18, 1, 2, 1}, {30, 1, 2, 1},
    {51, 1, 2, 1}, {64, 1, 2, 1}, {71, 1, 2, 1}, {80, 1, 2, 1}, {82, 1, 2, 1}, {83, 1, 2, 1}, {84, 1, 2, 1},
    {85, 1, 2, 1},
    {4, 1, 2, 0},                 // strlpe
    {5, 1, 2, 1}, {7, 1, 2, 1},   // addr, addrb
    // Two sources.
    {3, 1, 6, 1}, {6, 1, 6, 1}, {9, 1, 6, 1}, {10, 1, 6, 1}, {11, 1, 6, 1}, {12, 1, 6, 1}, {13, 1, 6, 1},
    {14, 1, 6, 1}, {19, 1, 6, 1}, {20, 1, 6, 1}, {21, 1, 6, 1}, {22, 1, 6, 1}, {24, 1, 6, 1}, {32, 1, 6, 1},
    {33, 1, 6, 1}, {34, 1, 6, 1}, {35, 1, 6, 1}, {36, 1, 6, 1}, {43, 1, 6, 1}, {44, 1, 6, 1}, {46, 1, 6, 1},
    {47, 1, 6, 1}, {48, 1, 6, 1}, {49, 1, 6, 1}, {50, 1, 6, 1}, {56, 1, 6, 1}, {57, 1, 6, 1}, {58, 1, 6, 1},
    {59, 1, 6, 1}, {60, 1, 6, 1}, {61, 1, 6, 1}, {65, 1, 6, 1}, {66, 1, 6, 1}, {67, 1, 6, 1}, {68, 1, 6, 1},
    {69, 1, 6, 1}, {70, 1, 6, 1}, {81, 1, 6, 1},
    {23, 1, 14, 1},               // select
    {45, 0, 6, 0},                // unpad
    {72, 1, 6, 0}, {73, 1, 6, 0}, {74, 1, 6, 0}, {75, 1, 6, 0}, {76, 1, 6, 0},  // bit operations
    {77, 0, 7, 0}, {78, 0, 7, 0}, {89, 0, 7, 0}, {90, 0, 7, 0}, {91, 0, 7, 0}, {92, 0, 7, 0},  // bit branches
    {79, 0, 0, 0},                // ccmp
    // callpe: the result; the callee, read when a pointer variable holds
    // it (a procedure or routine is no tracked object); the argument list.
    {96, 1, 6, 1},
    {180, 3, 3, 0},               // noopt: everything it names, never completely
    {184, 3, 3, 0},               // asmst: its operand list decides, entry by entry
};
// clang-format on
static_assert(sizeof kOperandRoles / sizeof kOperandRoles[0] == 73);

// The roles of an operation's operands.
void GenOperandDescriptor(CcRun& run, const GenRec* g, GenDesc& d);
// The head operands and entries of an argument list for the scan: a
// value argument (mode 0) and an asm input (1) are referenced, an asm
// output (2) defined, any other mode both; nested lists recurse.
void CompoundDataFlow(CcRun& run, const GenRec* g, IrRecord* aad, BvdRec* def, BvdRec* ref, BvdRec* exact);
// An operation of the second code set whose extra record (flag byte bit
// 5: its data-kind byte) tells per part whether the result is complete
// (the byte after it: the low byte of its code word; bit 3 the result or
// a pair's first part, bit 4 its second).
bool extra_exactness(const GenRec* g, uint8_t* parts);
// Sets the use word's bit 1 of an argument list.
void MarkAadUsed(IrRecord* aad);

}  // namespace cc
