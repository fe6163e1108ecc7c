// The operation table of the IR: per operation code its name, flag byte
// and operand count. The record of an operation is 28 bytes and one
// pointer per operand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cc {

// The bits of the flag byte.
inline constexpr uint8_t kOpBitMarker = 0x80, kOpBitCompare = 0x40, kOpBitControl = 0x20, kOpBitCall = 0x10,
                         kOpBitBarrier = 0x08, kOpBitAddress = 0x04, kOpBitResult = 0x02;
// The flag bytes in use.
inline constexpr uint8_t kOpValue = 0x02;          // ordinary value operation
// With no bit set, a test of kOpBitResult is false for vadd though true for add.
inline constexpr uint8_t kOpPlain = 0x00;          // mostly the vector forms
// The compare and result bits, 0x40 + 0x02. The vector forms vlt to vne carry this byte too, while
// vclt to vcne have kOpVectorCompare, which lacks the result bit.
inline constexpr uint8_t kOpCompare = 0x42;        // comparison giving a value
// kOpCompare with the control bit added, 0x42 + 0x20, so a test of the compare bit alone also
// finds branches such as blt.
inline constexpr uint8_t kOpCompareBranch = 0x62;  // compare and branch
// Control and result bits without the compare bit: a test for comparisons passes over bbtesteq.
inline constexpr uint8_t kOpBitTest = 0x22;    // branching bit tests, and bct
// kOpBitTest plus bit 0x01, which has no constant of its own among the bits above.
inline constexpr uint8_t kOpBitMaskBranch = 0x23;
// Control and barrier bits plus 0x01. The conditional branches have the control bit but not the
// barrier bit, which tells the two groups apart.
inline constexpr uint8_t kOpJump = 0x29;           // jumps and return
inline constexpr uint8_t kOpAddress = 0x07;        // address formation
// Call and barrier bits, with the result bit clear.
inline constexpr uint8_t kOpCall = 0x18;
// The call bit without the barrier bit. Comparing the whole byte with kOpCall misses callfl;
// testing kOpBitCall finds both calls.
inline constexpr uint8_t kOpCallFl = 0x10;
inline constexpr uint8_t kOpMarker = 0x89;         // sid, efu, cont
inline constexpr uint8_t kOpBarrier = 0x09;        // noopt, opi, asmst
inline constexpr uint8_t kOpVectorCompare = 0x40;  // vector conditional comparisons
// Marker, compare, control and call bits together, a byte that no row uses. A test of one of these
// bits succeeds on an unused code, so look for a null name or this whole byte first.
inline constexpr uint8_t kOpUnused = 0xF0;

// One row of the list from which the lookup table is built. The code needs 16 bits because the
// vector codes start at 257; flags holds a whole flag byte, and operands decides the length of the
// record.
struct OperationRow {
  uint16_t code;
  const char* name;
  uint8_t flags;
  uint8_t operands;
};

// clang-format off
inline constexpr OperationRow kOperationRows[] = {
    // Scalar operations.
    {1, "load", kOpValue, 2}, {2, "store", kOpValue, 2}, {3, "strpr", kOpValue, 2},
    {4, "strlpe", kOpValue, 2}, {5, "addr", kOpAddress, 2}, {6, "asub", kOpAddress, 2},
    {7, "addrb", kOpAddress, 2}, {8, "move", kOpValue, 2}, {9, "add", kOpValue, 3}, {10, "sub", kOpValue, 3},
    {11, "mult", kOpValue, 3}, {12, "div", kOpValue, 3}, {13, "mod", kOpValue, 3},
    {14, "divmod", kOpValue, 3}, {16, "abs", kOpValue, 2}, {17, "round", kOpValue, 2},
    {18, "trunc", kOpValue, 2}, {19, "sign", kOpValue, 3}, {20, "dprod", kOpValue, 3},
    {21, "max", kOpValue, 3}, {22, "min", kOpValue, 3}, {23, "select", kOpValue, 4},
    {24, "movepr", kOpValue, 2}, {30, "sqrt", kOpValue, 2}, {32, "shftll", kOpValue, 3},
    {33, "shftrl", kOpValue, 3}, {34, "shftal", kOpValue, 3}, {35, "shftla", kOpValue, 3},
    {36, "shftra", kOpValue, 3}, {43, "conv", kOpValue, 2}, {44, "complx", kOpValue, 2},
    {45, "unpad", kOpValue, 2}, {46, "trans", kOpValue, 2}, {47, "pconv", kOpValue, 2},
    {48, "and", kOpValue, 3}, {49, "or", kOpValue, 3}, {50, "exor", kOpValue, 3}, {51, "not", kOpValue, 2},
    {52, "cand", kOpValue, 3}, {53, "cor", kOpValue, 3}, {54, "cexor", kOpValue, 3},
    {55, "cnot", kOpValue, 2}, {56, "lt", kOpCompare, 3}, {57, "le", kOpCompare, 3},
    {58, "eq", kOpCompare, 3}, {59, "ge", kOpCompare, 3}, {60, "gt", kOpCompare, 3},
    {61, "ne", kOpCompare, 3}, {64, "cmove", kOpValue, 3}, {65, "clt", kOpCompare, 3},
    {66, "cle", kOpCompare, 3}, {67, "ceq", kOpCompare, 3}, {68, "cge", kOpCompare, 3},
    {69, "cgt", kOpCompare, 3}, {70, "cne", kOpCompare, 3}, {71, "cset", kOpValue, 2},
    {72, "bload", kOpValue, 2}, {73, "bstore", kOpValue, 2}, {74, "btest", kOpValue, 3},
    {75, "bset", kOpValue, 3}, {76, "bclr", kOpValue, 3}, {77, "bbtesteq", kOpBitTest, 3},
    {78, "bbtestne", kOpBitTest, 3}, {79, "ccmp", kOpValue, 3}, {80, "setdaa", kOpValue, 2},
    {81, "setsaa", kOpValue, 2}, {82, "setesv", kOpValue, 2}, {83, "setesa", kOpValue, 2},
    {84, "setla7", kOpValue, 2}, {85, "setcav", kOpValue, 2}, {89, "bbmaskeq", kOpBitMaskBranch, 3},
    {90, "bbmaskne", kOpBitMaskBranch, 3}, {91, "bbmaskez", kOpBitMaskBranch, 3},
    {92, "bbmasknz", kOpBitMaskBranch, 3}, {96, "callpe", kOpCall, 3}, {112, "getdav", kOpValue, 2},
    {113, "getdaa", kOpValue, 2}, {114, "getada", kOpValue, 2}, {115, "getadv", kOpValue, 2},
    {116, "getdal", kOpValue, 2}, {117, "getial", kOpValue, 2}, {118, "getdfa", kOpValue, 1},
    {119, "getifa", kOpValue, 1}, {120, "getdfl", kOpValue, 1}, {121, "getifl", kOpValue, 1},
    {122, "bnpr", kOpValue, 2}, {123, "getcdal", kOpValue, 2}, {124, "getcdfa", kOpValue, 2},
    {125, "getcdfl", kOpValue, 2}, {126, "getcav", kOpValue, 2}, {136, "putdav", kOpValue, 2},
    {137, "putdfv", kOpValue, 2}, {138, "return", kOpJump, 0}, {139, "putadv", kOpValue, 2},
    {140, "putdfp", kOpValue, 2}, {141, "putifd", kOpValue, 2}, {142, "setrc", kOpValue, 2},
    {143, "putstr", kOpValue, 2}, {152, "goto", kOpJump, 1}, {153, "goadr", kOpJump, 2},
    {154, "gotbl", kOpJump, 2}, {155, "goext", kOpJump, 1}, {156, "goalt", kOpJump, 2},
    {157, "stop", kOpJump, 1}, {160, "blt", kOpCompareBranch, 3}, {161, "ble", kOpCompareBranch, 3},
    {162, "beq", kOpCompareBranch, 3}, {163, "bge", kOpCompareBranch, 3}, {164, "bgt", kOpCompareBranch, 3},
    {165, "bne", kOpCompareBranch, 3}, {168, "bclt", kOpCompareBranch, 3}, {169, "bcle", kOpCompareBranch, 3},
    {170, "bceq", kOpCompareBranch, 3}, {171, "bcge", kOpCompareBranch, 3},
    {172, "bcgt", kOpCompareBranch, 3}, {173, "bcne", kOpCompareBranch, 3}, {174, "bct", kOpBitTest, 3},
    {176, "sid", kOpMarker, 1}, {177, "efu", kOpMarker, 0}, {178, "ovcr", kOpValue, 0},
    {179, "cvcr", kOpPlain, 0}, {180, "noopt", kOpBarrier, 2}, {181, "cont", kOpMarker, 0},
    {182, "vshape", kOpValue, 2}, {183, "opi", kOpBarrier, 2}, {184, "asmst", kOpBarrier, 2},
    {192, "alloc", kOpValue, 2}, {193, "free", kOpValue, 2}, {200, "ilfunc", kOpValue, 2},
    {201, "ilcon", kOpValue, 2}, {202, "ilarg", kOpValue, 2}, {203, "regld", kOpValue, 2},
    {204, "regst", kOpValue, 2}, {205, "regmv", kOpValue, 2}, {206, "regad", kOpValue, 2},
    {207, "regiv", kOpValue, 2}, {208, "halve", kOpValue, 2}, {209, "setbse", kOpValue, 2},
    {210, "prcode", kOpValue, 2}, {211, "rstgr0", kOpValue, 1}, {212, "rstgr1", kOpValue, 1},
    {213, "gthead", kOpValue, 2}, {214, "gttail", kOpValue, 2}, {215, "roz", kOpValue, 2},
    {216, "broz", kOpValue, 3}, {217, "rretn", kOpValue, 2}, {218, "umin", kOpValue, 2},
    {219, "setdan", kOpValue, 1}, {220, "loct", kOpValue, 1}, {221, "setcdan", kOpValue, 2},
    {222, "setcsaa", kOpValue, 2}, {223, "setccts", kOpValue, 2}, {224, "btstbeq", kOpBitTest, 3},
    {225, "btstbne", kOpBitTest, 3}, {226, "callfl", kOpCallFl, 2}, {234, "asscont", kOpValue, 2},
    {235, "arscont", kOpValue, 2}, {236, "addrssu", kOpValue, 4}, {237, "maxmin", kOpValue, 3},
    {238, "selectgt", kOpValue, 5}, {239, "selectge", kOpValue, 5}, {240, "selectle", kOpValue, 5},
    {241, "selectlt", kOpValue, 5}, {242, "selectne", kOpValue, 5}, {243, "selecteq", kOpValue, 5},
    // Vector forms: the scalar code plus 256, the name with a leading v.
    {257, "vload", kOpPlain, 4}, {258, "vstore", kOpPlain, 4}, {259, "vstrpr", kOpPlain, 5},
    {260, "vlcp", kOpPlain, 4}, {261, "vstx", kOpPlain, 4}, {264, "vmove", kOpPlain, 4},
    {265, "vadd", kOpPlain, 4}, {266, "vsub", kOpPlain, 4}, {267, "vmult", kOpPlain, 4},
    {268, "vdiv", kOpPlain, 4}, {269, "vmod", kOpPlain, 4}, {270, "vdivmod", kOpPlain, 4},
    {272, "vabs", kOpPlain, 4}, {273, "vround", kOpPlain, 4}, {274, "vtrunc", kOpPlain, 4},
    {275, "vsign", kOpPlain, 4}, {276, "vdprod", kOpPlain, 4}, {277, "vmax", kOpPlain, 4},
    {278, "vmin", kOpPlain, 4}, {279, "vselect", kOpPlain, 4}, {280, "vmovepr", kOpPlain, 4},
    {288, "vshftll", kOpPlain, 4}, {289, "vshftrl", kOpPlain, 4}, {290, "vshftal", kOpPlain, 4},
    {291, "vshftla", kOpPlain, 4}, {292, "vshftra", kOpPlain, 4}, {296, "vrc", kOpPlain, 5},
    {297, "vma", kOpPlain, 5}, {298, "vmsb", kOpPlain, 5}, {299, "vconv", kOpPlain, 6},
    {300, "vcomplx", kOpPlain, 4}, {302, "vtrans", kOpPlain, 4}, {304, "vand", kOpPlain, 4},
    {305, "vor", kOpPlain, 4}, {306, "vexor", kOpPlain, 4}, {307, "vnot", kOpPlain, 4},
    {308, "vcand", kOpPlain, 4}, {309, "vcor", kOpPlain, 4}, {310, "vcexor", kOpPlain, 4},
    {311, "vcnot", kOpPlain, 4}, {312, "vlt", kOpCompare, 4}, {313, "vle", kOpCompare, 4},
    {314, "veq", kOpCompare, 4}, {315, "vge", kOpCompare, 4}, {316, "vgt", kOpCompare, 4},
    {317, "vne", kOpCompare, 4}, {320, "vcmove", kOpPlain, 6}, {321, "vclt", kOpVectorCompare, 6},
    {322, "vcle", kOpVectorCompare, 6}, {323, "vceq", kOpVectorCompare, 6},
    {324, "vcge", kOpVectorCompare, 6}, {325, "vcgt", kOpVectorCompare, 6},
    {326, "vcne", kOpVectorCompare, 6}, {330, "vbtest", kOpPlain, 4}, {331, "vbset", kOpPlain, 4},
    {332, "vbclr", kOpPlain, 4}, {352, "vcallpe", kOpPlain, 4},
};
// clang-format on
inline constexpr size_t kOperationRowCount = sizeof kOperationRows / sizeof kOperationRows[0];
// 165 scalar rows and 57 vector rows; adding or removing a row means changing the matching number
// here.
static_assert(kOperationRowCount == 165 + 57);
// The length of the lookup table. A code of 1024 or more has to be turned away before indexing, as
// operation_name and ir_record_size do.
inline constexpr size_t kOperationCodes = 1024;
// Where the mirrored half begins. Row codes have to stay below it, since the mirroring overwrites
// whatever a row has put at 512 or higher.
inline constexpr size_t kSecondCodeSet = 512;

// What the table holds for one code. The code itself is left out because it is the index, and the
// record size is worked out beforehand so that finding it takes one load.
struct OperationEntry {
  const char* name;  // null for an unused code
  uint8_t flags;
  uint8_t operands;
  uint16_t record_size;
};

// Fills the table in three passes whose order matters: the unused default everywhere, the rows
// over it, then the copy of the lower half. Mirroring before the rows were placed would leave the
// upper half unused. Code 521 = 512 + 9 thus reads as add, with 3 operands and 40 bytes.
constexpr std::array<OperationEntry, kOperationCodes> make_operation_table() {
  std::array<OperationEntry, kOperationCodes> t{};
  // Gaps between the codes, such as 15, keep this entry: no name, no operands and the bare 28
  // bytes of an operation record.
  for (auto& e : t) e = {nullptr, kOpUnused, 0, 28};
  // The size is 28 + 4 bytes per operand: return with none takes 28, add with three takes 40, and
  // vconv with six takes 52. The cast is needed because the sum is an int, which braces do not
  // narrow to 16 bits.
  for (const OperationRow& r : kOperationRows)
    t[r.code] = {r.name, r.flags, r.operands, static_cast<uint16_t>(28 + 4 * r.operands)};
  // The second code set mirrors the first.
  for (size_t code = kSecondCodeSet; code < kOperationCodes; ++code) t[code] = t[code - kSecondCodeSet];
  return t;
}
// Computed at compile time, so it can be read during the start-up of other static objects, and a
// row code past the end of the table stops the build.
inline constexpr std::array<OperationEntry, kOperationCodes> kOperations = make_operation_table();

// Compares the whole flag byte and not single bits: counting kOpValue includes add (0x02) but not
// lt (0x42), although both have the result bit. It walks the rows, so the mirrored codes are not
// counted twice.
constexpr size_t count_flag(uint8_t flags) {
  size_t n = 0;
  for (const OperationRow& r : kOperationRows) n += r.flags == flags;
  return n;
}
// These two counts catch a row given the wrong flag byte, which the row total cannot show. Moving
// a row into or out of either group means changing its number.
static_assert(count_flag(kOpValue) == 113);
// The 57 vector rows less the 12 comparisons make 45, and the scalar cvcr is the 46th.
static_assert(count_flag(kOpPlain) == 46);

// Strictly ascending, so equal codes fail as well. Without this a duplicate would pass unseen,
// because the later row replaces the earlier one in the table. The lookup goes by code and does
// not itself depend on the order.
constexpr bool operation_rows_ascending() {
  for (size_t i = 1; i < kOperationRowCount; ++i)
    if (kOperationRows[i - 1].code >= kOperationRows[i].code) return false;
  return true;
}
// A new row has to go in at its place by code, or the build stops here.
static_assert(operation_rows_ascending());

// "unknown" for an unused code or one past the table.
const char* operation_name(unsigned code);

}  // namespace cc
