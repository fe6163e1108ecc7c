// The records of the intermediate representation: the header all of them
// begin with, the record kinds with their names and sizes, the machine
// data kinds and the names of storage classes, variable kinds and
// procedure kinds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cc {

// Every IR record begins with this header. `serial` numbers the records
// of a run in creation order: the dumps print it where a record address
// would not fit eight digits nor stay the same from run to run, and the
// optimiser orders operands by it.
struct IrRecord {
  IrRecord* link;
  uint8_t kind;
  uint8_t data_kind;
  uint16_t code;  // operation code; 1 for a floating condition code
  uint32_t serial;
};

// The variable-size kinds keep their count right after the header.
struct IrCount32 {
  IrRecord h;
  uint32_t count;
};
struct IrCount16 {
  IrRecord h;
  uint16_t count;
};

enum IrKind : uint8_t {
  kKindCud = 1, kKindPud = 5, kKindErd = 6, kKindInd = 7, kKindLbd = 8, kKindMrd = 9, kKindOpt = 10,
  kKindOpe = 11, kKindGpl = 12, kKindVar = 16, kKindCnt = 17, kKindPrg = 20, kKindStd = 21,
  kKindVtd = 22, kKindCtd = 23, kKindVct = 24, kKindArd = 26, kKindUld = 27, kKindSzd = 28,
  kKindSfd = 29, kKindTed = 30, kKindOud = 32, kKindVcr = 33, kKindIod = 34, kKindAdd = 37,
  kKindAde = 38, kKindAad = 39, kKindAae = 40, kKindAsd = 48, kKindIcd = 50, kKindSst = 53,
  kKindSta = 54, kKindSpl = 58, kKindSib = 64, kKindOcl = 65, kKindOco = 66, kKindOct = 67,
  kKindSsi = 68, kKindIfn = 69, kKindXre = 70, kKindBtl = 72, kKindScr = 74, kKindBvd = 75,
  kKindEol = 76, kKindInv = 77, kKindIpd = 78, kKindIsd = 79, kKindHdi = 99, kKindBxd = 102,
  kKindAxd = 103, kKindExd = 104, kKindLen = 105, kKindLgh = 111,
};

// How the size of a kind is found.
enum class SizeRule : uint8_t {
  kNone,   // no size: asking ends the run
  kFixed,  // `size`
  kUld,    // 16 + 8 x the 32-bit count
  kSfd,    // 12 + 4 x the 32-bit count
  kSzd,    // 16 + 4 x the 16-bit count
  kSst,    // 24 + 8 x the 16-bit count
  kIfn,    // 16 + the 16-bit name length
  kBtl,    // 32 + 4 x the 16-bit entry count
  kOperation,  // 28 + 4 x the operation's operand count
};

struct IrKindRow {
  uint8_t kind;
  const char* name;        // as the dumps print it; null: "unknown"
  const char* table_name;  // the size table's own name; null when it has none
  SizeRule rule;
  uint16_t size;
};

// clang-format off
inline constexpr IrKindRow kIrKinds[] = {
    // Units, procedures and their parts.
    {1, "cud", "cud", SizeRule::kFixed, 280},   {5, "pud", "pud", SizeRule::kFixed, 264},
    {6, "erd", "erd", SizeRule::kFixed, 32},    {7, "ind", "ind", SizeRule::kFixed, 32},
    {8, "lbd", "lbd", SizeRule::kFixed, 32},    {9, "mrd", "mrd", SizeRule::kNone, 0},
    {10, "opt", "opt", SizeRule::kFixed, 312},  {11, "ope", "ope", SizeRule::kFixed, 12},
    {12, "gpl", "gpl", SizeRule::kFixed, 12},   {16, "var", "var", SizeRule::kFixed, 84},
    {17, "cnt", "cnt", SizeRule::kFixed, 48},   {20, "prg", "prg", SizeRule::kFixed, 12},
    {21, "std", "std", SizeRule::kFixed, 12},   {22, "vtd", "vtd", SizeRule::kFixed, 40},
    {23, "ctd", "ctd", SizeRule::kFixed, 20},   {24, "vct", "vct", SizeRule::kFixed, 16},
    {26, "ard", "ard", SizeRule::kFixed, 36},   {27, "uld", "uld", SizeRule::kUld, 0},
    {28, "szd", "szd", SizeRule::kSzd, 0},      {29, "sfd", "sfd", SizeRule::kSfd, 0},
    {30, "ted", "ted", SizeRule::kFixed, 24},   {32, "oud", "oud", SizeRule::kFixed, 108},
    {33, "vcr", "vcr", SizeRule::kFixed, 124},  {34, "iod", "iod", SizeRule::kFixed, 84},
    {37, "add", "add", SizeRule::kFixed, 20},   {38, "ade", "ade", SizeRule::kFixed, 28},
    {39, "aad", "aad", SizeRule::kFixed, 48},   {40, "aae", "aae", SizeRule::kFixed, 40},
    {48, "asd", "asd", SizeRule::kNone, 0},     {49, "tsd", nullptr, SizeRule::kNone, 0},
    {50, "icd", "icd", SizeRule::kFixed, 16},   {53, "sst", "sst", SizeRule::kSst, 0},
    {54, nullptr, "sta", SizeRule::kFixed, 16}, {58, "spl", "spl", SizeRule::kFixed, 20},
    {64, "sib", "sib", SizeRule::kFixed, 52},   {65, "ocl", "ocl", SizeRule::kFixed, 20},
    {66, "oco", "oco", SizeRule::kFixed, 16},   {67, "oct", "oct", SizeRule::kFixed, 56},
    {68, "ssi", "ssi", SizeRule::kFixed, 12},   {69, "ifn", "ifn", SizeRule::kIfn, 0},
    {70, "xre", "xre", SizeRule::kFixed, 16},   {72, "btl", "btl", SizeRule::kBtl, 0},
    {74, "scr", "scr", SizeRule::kFixed, 96},   {75, "bvd", "bvd", SizeRule::kFixed, 12},
    {76, "eol", "eol", SizeRule::kFixed, 12},   {77, "inv", "inv", SizeRule::kFixed, 20},
    {78, "ipd", "ipd", SizeRule::kFixed, 12},   {79, "isd", "isd", SizeRule::kFixed, 20},
    {85, "gvt", nullptr, SizeRule::kNone, 0},   {96, "dem", nullptr, SizeRule::kNone, 0},
    {97, "ilc", nullptr, SizeRule::kNone, 0},   {98, "reg", nullptr, SizeRule::kNone, 0},
    {99, "hdi", "hdi", SizeRule::kFixed, 30},   {102, "bxd", "bxd", SizeRule::kFixed, 44},
    {103, "axd", "axd", SizeRule::kFixed, 44},  {104, "exd", "exd", SizeRule::kFixed, 44},
    {105, nullptr, "len", SizeRule::kFixed, 44}, {106, "lpe", nullptr, SizeRule::kNone, 0},
    {111, "lgh", "gen", SizeRule::kOperation, 52},
    // Kinds with a name only.
    {112, "asm", nullptr, SizeRule::kNone, 0},  {113, "rrf", nullptr, SizeRule::kNone, 0},
    {114, "adc", nullptr, SizeRule::kNone, 0},  {115, "dec", nullptr, SizeRule::kNone, 0},
    {128, "sed", nullptr, SizeRule::kNone, 0},  {129, "esd", nullptr, SizeRule::kNone, 0},
    {130, "vsr", nullptr, SizeRule::kNone, 0},  {131, "vsf", nullptr, SizeRule::kNone, 0},
    {132, "com", nullptr, SizeRule::kNone, 0},  {133, "cme", nullptr, SizeRule::kNone, 0},
    {134, "equ", nullptr, SizeRule::kNone, 0},  {135, "eqe", nullptr, SizeRule::kNone, 0},
    {136, "nln", nullptr, SizeRule::kNone, 0},  {137, "nle", nullptr, SizeRule::kNone, 0},
    {138, "vid", nullptr, SizeRule::kNone, 0},  {139, "fnd", nullptr, SizeRule::kNone, 0},
    {140, "fmd", nullptr, SizeRule::kNone, 0},  {144, "ivl", nullptr, SizeRule::kNone, 0},
    {145, "ivr", nullptr, SizeRule::kNone, 0},  {146, "iae", nullptr, SizeRule::kNone, 0},
    {147, "ias", nullptr, SizeRule::kNone, 0},  {148, "ivs", nullptr, SizeRule::kNone, 0},
    {149, "ies", nullptr, SizeRule::kNone, 0},  {150, "iss", nullptr, SizeRule::kNone, 0},
    {151, "sdo", nullptr, SizeRule::kNone, 0},  {152, "edo", nullptr, SizeRule::kNone, 0},
    {153, "ice", nullptr, SizeRule::kNone, 0},
};
// clang-format on
// 53 kinds of the size table, 33 more with a name only.
static_assert(sizeof kIrKinds / sizeof kIrKinds[0] == 53 + 33);

constexpr bool ir_kinds_ascending() {
  for (size_t i = 1; i < sizeof kIrKinds / sizeof kIrKinds[0]; ++i)
    if (kIrKinds[i - 1].kind >= kIrKinds[i].kind) return false;
  return true;
}
static_assert(ir_kinds_ascending());

// The row of a kind, null for one the table does not hold.
const IrKindRow* ir_kind_row(unsigned kind);
const char* ir_kind_name(unsigned kind);
const char* ir_kind_table_name(const IrRecord* record);
// By the rules of the kind; a kind without size ends the run (0xF10000).
uint32_t ir_record_size(const IrRecord* record);

// Machine data kinds.
enum DataKind : uint8_t {
  kDkNone, kDkI1, kDkI2, kDkI4, kDkI8, kDkU1, kDkU2, kDkU4, kDkU8, kDkR4, kDkR8, kDkR16,
  kDkC8, kDkC16, kDkC32, kDkL1, kDkL4, kDkChar, kDkStruct, kDkNchar, kDkBin, kDkOctal,
  kDkHexa, kDkUnion, kDkCc,
};

inline constexpr uint8_t kClassNone = 0x01, kClassSigned = 0x95, kClassUnsigned = 0xA5, kClassReal = 0x89,
                         kClassAggregate = 0x02, kClassCc = 0x40, kClassOther = 0x00;
inline constexpr uint8_t kClass2Complex = 2, kClass2Logical = 1;

struct DataKindRow {
  uint8_t kind;
  const char* name;
  uint8_t size;
  uint8_t align;
  uint8_t cls;   // 0x95 signed, 0xA5 unsigned, 0x89 real, 0x02 aggregate, 0x40 cc, 0x01 none
  uint8_t cls2;  // 2 complex; 1 logical and character
};

// clang-format off
inline constexpr DataKindRow kDataKinds[] = {
    {kDkNone, "none", 0, 0, kClassNone, 0},
    {kDkI1, "i1", 1, 1, kClassSigned, 0},     {kDkI2, "i2", 2, 2, kClassSigned, 0},
    {kDkI4, "i4", 4, 2, kClassSigned, 0},     {kDkI8, "i8", 8, 8, kClassSigned, 0},
    {kDkU1, "u1", 1, 1, kClassUnsigned, 0},   {kDkU2, "u2", 2, 2, kClassUnsigned, 0},
    {kDkU4, "u4", 4, 2, kClassUnsigned, 0},   {kDkU8, "u8", 8, 8, kClassUnsigned, 0},
    {kDkR4, "r4", 4, 2, kClassReal, 0},       {kDkR8, "r8", 8, 2, kClassReal, 0},
    {kDkR16, "r16", 8, 4, kClassReal, 0},
    {kDkC8, "c8", 8, 8, kClassOther, kClass2Complex},    {kDkC16, "c16", 16, 16, kClassOther, kClass2Complex},
    {kDkC32, "c32", 32, 32, kClassOther, kClass2Complex},
    {kDkL1, "l1", 1, 1, kClassOther, kClass2Logical},    {kDkL4, "l4", 4, 4, kClassOther, kClass2Logical},
    {kDkChar, "char", 1, 1, kClassOther, kClass2Logical},
    {kDkStruct, "struct", 0, 0, kClassAggregate, 0},
    {kDkNchar, "nchar", 0, 0, kClassOther, 0},   {kDkBin, "bin", 0, 0, kClassOther, 0},
    {kDkOctal, "octal", 0, 0, kClassOther, 0},   {kDkHexa, "hexa", 0, 0, kClassOther, 0},
    {kDkUnion, "union", 0, 0, kClassAggregate, 0},
    {kDkCc, "cc", 0, 0, kClassCc, 0},
};
// clang-format on
static_assert(sizeof kDataKinds / sizeof kDataKinds[0] == 25);
constexpr bool data_kinds_in_order() {
  for (size_t i = 0; i < sizeof kDataKinds / sizeof kDataKinds[0]; ++i)
    if (kDataKinds[i].kind != i) return false;
  return true;
}
static_assert(data_kinds_in_order());

// The flag word the later phases read: the class byte, and the second
// class byte above it.
inline constexpr uint16_t kDkFlagAggregate = 0x02, kDkFlagInteger = 0x04, kDkFlagReal = 0x08,
                          kDkFlagSigned = 0x10, kDkFlagUnsigned = 0x20, kDkFlagCc = 0x40, kDkFlagNumeric = 0x80,
                          kDkFlagLogical = 0x100, kDkFlagComplex = 0x200;
constexpr uint16_t data_kind_flags(unsigned kind) {
  return kind < sizeof kDataKinds / sizeof kDataKinds[0]
             ? static_cast<uint16_t>(kDataKinds[kind].cls | kDataKinds[kind].cls2 << 8)
             : 0;
}

// "unknown" above 24.
const char* data_kind_name(unsigned kind);
inline bool dk_is_signed_int(unsigned k) { return k >= kDkI1 && k <= kDkI8; }
inline bool dk_is_unsigned_int(unsigned k) { return k >= kDkU1 && k <= kDkU8; }
inline bool dk_is_real(unsigned k) { return k >= kDkR4 && k <= kDkR16; }
// The 8-byte scalars: the doubles and the 64-bit long long. The code
// generator keeps them in memory, moves them as blocks and hands them to
// the run-time routines on the stack.
inline bool dk_is_eight_byte(unsigned k) { return k == kDkR8 || k == kDkR16 || k == kDkI8 || k == kDkU8; }
inline bool dk_is_long_long(unsigned k) { return k == kDkI8 || k == kDkU8; }

struct NumberName {
  uint8_t number;
  const char* name;
};

inline constexpr NumberName kStorageClasses[] = {
    {1, "instakunder4k"}, {2, "instak"}, {3, "outstak"}, {4, "automatic"}, {5, "dynamic"},
    {6, "staticunder4k"}, {7, "static"}, {8, "staticnonbase"}, {9, "staticunix"}, {10, "ecm"},
    {11, "common"}, {12, "scom"}, {13, "vsu"}, {14, "dynamicae"}, {15, "dummyargument"},
    {16, "module"}, {17, "const"}, {18, "externinitial"}, {19, "externalreference"},
    {20, "staticconst"}, {21, "staticinitial"}, {31, "sp"}, {32, "fp"}, {33, "GOT_base"},
};
static_assert(sizeof kStorageClasses / sizeof kStorageClasses[0] == 24);

inline constexpr NumberName kVarKinds[] = {
    {1, "extr_com"}, {2, "extr_ref"}, {3, "static"}, {4, "static_sav"},
    {5, "automatic"}, {6, "dynamic"}, {7, "dummy"}, {8, "fort_local"},
};
static_assert(sizeof kVarKinds / sizeof kVarKinds[0] == 8);

inline constexpr NumberName kProcKinds[] = {
    {1, "main"}, {2, "blockdata"}, {3, "internalfunction"}, {4, "internalsubroutine"},
    {5, "externalsubroutine"}, {6, "externalfunction"}, {7, "module"}, {8, "modulesubroutine"},
    {9, "modulefunction"}, {10, "segment"}, {11, "packagespec"}, {12, "packagebody"},
};
static_assert(sizeof kProcKinds / sizeof kProcKinds[0] == 12);

const char* storage_class_name(unsigned number);
const char* var_kind_name(unsigned number);
const char* proc_kind_name(unsigned number);

}  // namespace cc
