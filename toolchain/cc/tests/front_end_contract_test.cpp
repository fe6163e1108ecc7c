// What the optimiser and the code generator take from the front end:
// every record field and table entry they read, with its width and
// meaning, so that a change here breaks this test before it breaks them.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/mp/mp_entry.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

template <typename F, typename T>
constexpr bool field_is = std::is_same_v<std::remove_cvref_t<F>, T>;

// Every record begins with a link word, a kind byte and a type byte.
static_assert(offsetof(IrRecord, link) == 0);
static_assert(field_is<decltype(IrRecord::link), IrRecord*>);
static_assert(field_is<decltype(IrRecord::kind), uint8_t>);
static_assert(field_is<decltype(IrRecord::data_kind), uint8_t>);
static_assert(field_is<decltype(IrRecord::code), uint16_t>);  // the 16-bit gen code
// CNT: type byte, second type byte, flag byte, the two value words.
static_assert(offsetof(CntRec, h) == 0);
static_assert(field_is<decltype(CntRec::type2), uint8_t>);
static_assert(field_is<decltype(CntRec::flags), uint8_t>);
static_assert(sizeof(CntRec::w) == 8);
// TED: a type only.
static_assert(offsetof(TedRec, h) == 0);
// PUD: name, parent, first child, next sibling (the link), nest level byte.
static_assert(field_is<decltype(PudRec::name), CntRec*>);
static_assert(field_is<decltype(PudRec::parent), PudRec*>);
static_assert(field_is<decltype(PudRec::first_child), PudRec*>);
static_assert(field_is<decltype(PudRec::nest_level), uint8_t>);
static_assert(field_is<decltype(PudRec::proc_kind), uint8_t>);
// CUD: the first procedure and the option record.
static_assert(field_is<decltype(CudRec::first_procedure), PudRec*>);
static_assert(field_is<decltype(CudRec::opt), IrRecord*>);
// OUD: next block (the link) and previous, block number, first and last
// operation, region and the next block of the region, the four data-flow
// vectors, predecessor and successor lists with 16-bit counts, flag words
// A (32 bits) and B (16 bits).
static_assert(field_is<decltype(OudRec::prev), OudRec*>);
static_assert(field_is<decltype(OudRec::label), uint32_t>);
static_assert(field_is<decltype(OudRec::first_op), IrRecord*> && field_is<decltype(OudRec::last_op), IrRecord*>);
static_assert(field_is<decltype(OudRec::region), ScrRec*> && field_is<decltype(OudRec::region_next), OudRec*>);
static_assert(field_is<decltype(OudRec::def), IrRecord*> && field_is<decltype(OudRec::box), IrRecord*>);
static_assert(field_is<decltype(OudRec::successors), IsdRec*> && field_is<decltype(OudRec::predecessors), IpdRec*>);
static_assert(field_is<decltype(OudRec::successor_count), uint16_t>);
static_assert(field_is<decltype(OudRec::predecessor_count), uint16_t>);
static_assert(field_is<decltype(OudRec::flags_a), uint32_t> && field_is<decltype(OudRec::flags_b), uint16_t>);
static_assert(field_is<decltype(IsdRec::weight), int16_t>);
// GEN: next (the link) and previous, type byte and code in the header, a
// 32-bit flag word and the word after it, the extra record, the operands.
static_assert(field_is<decltype(GenRec::prev), IrRecord*>);
static_assert(field_is<decltype(GenRec::flags), uint32_t> && field_is<decltype(GenRec::flags2), uint32_t>);
static_assert(field_is<decltype(GenRec::extra), IrRecord*>);
// IOD: parent, first child, next sibling, loop-init, top and last blocks,
// the loop variable, the kind byte, the control record.
static_assert(field_is<decltype(IodRec::parent), IodRec*> && field_is<decltype(IodRec::child), IodRec*>);
static_assert(field_is<decltype(IodRec::forward), IodRec*>);
static_assert(field_is<decltype(IodRec::loopinit), OudRec*> && field_is<decltype(IodRec::last), OudRec*>);
static_assert(field_is<decltype(IodRec::loop_kind), uint8_t> && field_is<decltype(IodRec::ocl), IrRecord*>);
// BXD/AXD/EXD: base, index, offset, extra, signed displacement, 8-bit bit
// offset and width, flag byte. BTL: the 16-bit count. SIB: the 32-bit line.
static_assert(field_is<decltype(MemRefRec::displacement), int32_t>);
static_assert(field_is<decltype(MemRefRec::bit_offset), uint8_t> && field_is<decltype(MemRefRec::bit_width), uint8_t>);
static_assert(field_is<decltype(MemRefRec::extra), IrRecord*> && field_is<decltype(MemRefRec::flags), uint8_t>);
static_assert(field_is<decltype(BtlRec::count), uint16_t>);
static_assert(field_is<decltype(SibRec::line), uint32_t> && field_is<decltype(SibRec::line_kind), uint8_t>);
// CUD: the flag byte (bit 5 no inlining, bit 6 inline assembler with
// register operands) and its statement count, the lists the later phases
// walk.
static_assert(field_is<decltype(CudRec::flags), uint8_t> && kCudNoInline == 0x20 && kCudAsmRegisters == 0x40);
static_assert(field_is<decltype(CudRec::asm_register_count), uint32_t>);
static_assert(field_is<decltype(CudRec::gpls), IrRecord*> && field_is<decltype(CudRec::objects), IrRecord*>);
static_assert(field_is<decltype(CudRec::vector_vars), IrRecord*> && field_is<decltype(CudRec::erds), IrRecord*>);
static_assert(field_is<decltype(CudRec::proc_decls), IrRecord*> && sizeof(CudRec::special_vars) == 2 * sizeof(void*));
static_assert(field_is<decltype(CudRec::unresolved), IrRecord*> && field_is<decltype(CudRec::numbered), IrRecord*>);
static_assert(field_is<decltype(CudRec::file_name), CntRec*> && field_is<decltype(CudRec::files), SourceFileRec*>);
static_assert(field_is<decltype(CudRec::sections), IrRecord*> && field_is<decltype(CudRec::vectors), IrRecord*>);
static_assert(field_is<decltype(CudRec::type_names), IrRecord*>);
// PUD, for the optimiser: the unit, owner byte, the second chain and the
// exit block, use and visible lists, CIDINFO, twenty words of its own,
// 16-bit call count and size word, the up-level word, the referenced
// byte and flag word, flag bytes A to C.
static_assert(field_is<decltype(PudRec::unit), CudRec*> && field_is<decltype(PudRec::owner), uint8_t>);
static_assert(field_is<decltype(PudRec::first_block2), IrRecord*> && field_is<decltype(PudRec::end_block), IrRecord*>);
static_assert(field_is<decltype(PudRec::uses), IrRecord*> && field_is<decltype(PudRec::visible), IrRecord*>);
static_assert(field_is<decltype(PudRec::cidinfo), IrRecord*> && sizeof(PudRec::mp_area) == 20 * 4);
static_assert(field_is<decltype(PudRec::call_count), uint16_t> && field_is<decltype(PudRec::size_word), uint16_t>);
static_assert(field_is<decltype(PudRec::uplevel), void*> && field_is<decltype(PudRec::referenced), uint8_t>);
static_assert(field_is<decltype(PudRec::ref_flags), uint32_t> && kPudReferenced == 1);
static_assert(field_is<decltype(PudRec::flags_a), uint8_t> && field_is<decltype(PudRec::flags_c), uint8_t>);
static_assert(kPudAHasPrologue == 0x02 && kPudAInline == 0x04 && kPudANotInlinable == 0x58 && kPudAPassedOn == 0x20);
static_assert(kPudBNotInlinable == 0x80 && kPudCNotInlinable == 0x81 && kPudCKeep == 0x44 && kPudCReturnsTwice == 0x20);
// PUD, for the code generator.
static_assert(field_is<decltype(PudRec::sclass), uint8_t> && field_is<decltype(PudRec::call_kind), uint8_t>);
static_assert(kPudCoCall == 0x02 && kPudCoInterrupt == 0x04 && kPudCoNoText == 0x40 && kPudCoNoGlobalRegs == 0x80);
static_assert(kPudCoFrameFree == 0x08 && kPudAttrBank == 1 && kPudAttrNoSave == 2 && kPudAttrLevel == 4);
static_assert(field_is<decltype(PudRec::result_type), IrRecord*>);
static_assert(field_is<decltype(PudRec::frame_size), uint32_t> && field_is<decltype(PudRec::frame_extra), uint32_t>);
static_assert(sizeof(PudRec::out_args) == 8 && sizeof(PudRec::reg_usage) == 8);
static_assert(field_is<decltype(PudRec::attrs), uint8_t> && field_is<decltype(PudRec::bank), uint8_t>);
static_assert(field_is<decltype(PudRec::int_level), uint8_t> && field_is<decltype(PudRec::asm_count), uint16_t>);
static_assert(field_is<decltype(PudRec::push_depth), uint32_t> && field_is<decltype(PudRec::max_refs), uint32_t>);
static_assert(field_is<decltype(PudRec::param_count), uint16_t> && field_is<decltype(PudRec::variadic), uint8_t>);
static_assert(field_is<decltype(PudRec::spills), IrRecord*> && field_is<decltype(PudRec::frame_slots), IrRecord*>);
static_assert(field_is<decltype(PudRec::pseudo_regs), IrRecord*> && field_is<decltype(PudRec::reg_vars), IrRecord*>);
static_assert(field_is<decltype(PudRec::reg_params), IrRecord*> && field_is<decltype(PudRec::calls), IrRecord*>);
// ERD: the procedure, name and 16-bit flag word.
static_assert(field_is<decltype(ErdRec::pud), PudRec*> && field_is<decltype(ErdRec::flags), uint16_t>);
static_assert(kErdReferenced == 1 && kErdNotInlinable == 0x0c && kErdReturnsTwice == 0x8000);
// OUD: the second chain, nesting, depth-first number, dominator, work
// word, MDTC list, register and allocation records, 16-bit label mark,
// 32-bit start address; the bits of flag words A and B.
static_assert(field_is<decltype(OudRec::next2), OudRec*> && field_is<decltype(OudRec::idom), OudRec*>);
static_assert(field_is<decltype(OudRec::dfn), uint32_t> && field_is<decltype(OudRec::label_needed), uint16_t>);
static_assert(field_is<decltype(OudRec::address), uint32_t> && field_is<decltype(OudRec::dbr), IrRecord*>);
static_assert(kBlockBackTarget == 1 && kBlockLoopInit == 2 && kBlockLoopTop == 4 && kBlockLoopLast == 8);
static_assert(kBlockCall == 0x10 && kBlockEntry == 0x20 && kBlockJoin == 0x40 && kBlockJoinMask == 0x6d);
static_assert(kBlockNeedsLabel == 0x200 && kBlockCallsLbd == 0x400 && kBlockCallsInd == 0x800);
static_assert(kBlockAddressTaken == 1u << 22 && kBlockKeptA == 1u << 24 && kBlockKeptB == 1u << 25);
static_assert(kBlockOnExitPaths == 1 && kBlockPseudo == 2 && kBlockPreHeader == 4 && kBlockRegionExit == 8);
static_assert(kBlockVisit == 0x10 && kBlockJumpOnly == 0x80 && kBlockGenerate == 0x100 && kBlockExitTarget == 0x200);
// IOD: the second link, 16-bit level, operation count, the tied SCR.
static_assert(field_is<decltype(IodRec::link2), IodRec*> && field_is<decltype(IodRec::level), uint16_t>);
static_assert(field_is<decltype(IodRec::op_count), uint32_t> && field_is<decltype(IodRec::scr), ScrRec*>);
// GEN: the flag word's induction and call bits, the flag byte (bit 1 a
// pconv of a code address), the extra record's exactness bits.
static_assert(field_is<decltype(GenRec::fbyte), uint8_t> && kGenCodeAddressConv == 0x02);
static_assert(kGenSingleIncrement == 0x100 && kGenInvariantStep == 0x200 && kGenCallForm == 0x80000 &&
              kGenCallThroughList == 0x1000000);
static_assert(kGenExtraExactness == 0x20 && kGenExactResult == 0x08 && kGenExactSecond == 0x10);
// VAR: the 16-bit id, both class bytes, owner and its back pointer, the
// alias vector, storage and initialisers, the flag bytes and word,
// address class, register numbers, frame offset and numbers.
static_assert(field_is<decltype(VarRec::cid), int16_t> && field_is<decltype(VarRec::var_kind), uint8_t>);
static_assert(field_is<decltype(VarRec::area), uint8_t> && field_is<decltype(VarRec::owner), uint8_t>);
static_assert(field_is<decltype(VarRec::basepointback), IrRecord*> && field_is<decltype(VarRec::aliasbvd), IrRecord*>);
static_assert(field_is<decltype(VarRec::storage), IrRecord*> && field_is<decltype(VarRec::inits), IrRecord*>);
static_assert(field_is<decltype(VarRec::flags1), uint8_t> && field_is<decltype(VarRec::flags2), uint8_t>);
static_assert(field_is<decltype(VarRec::object_flags), uint8_t> && field_is<decltype(VarRec::flag_word), uint32_t>);
static_assert(kVar1NotPlain == 1 && kVar1Initial == 2 && kVar1Referenced == 8 && kVar1Promoted == 0x20);
static_assert(kVar2Constant == 2 && kVar2InFrame == 4 && kVar2RegisterPassed == 8 && kVarObjIo == 4 && kVarObjDirect == 8);
static_assert(kVarWAssigned == 1 && kVarWAggregate == 8 && kVarWAddressTaken == 0x800 && kVarWGenerated == 0x2000);
static_assert(kVarWParameter == 0x4000 && kVarWRegister == 0x8000 && kVarWInitialised == 0x40 && kVarWNamed == 0x4000000);
static_assert(field_is<decltype(VarRec::address_class), uint8_t> && field_is<decltype(VarRec::reg), int16_t>);
static_assert(field_is<decltype(VarRec::arg_reg), uint8_t> && kVarArgNone == 255 && kVarArgInRegister == 4 && kVarArgToFrame == 8);
static_assert(field_is<decltype(VarRec::frame_offset), int32_t> && field_is<decltype(VarRec::number), uint32_t>);
// PRG, STD, CTD, IND, LBD, ICD.
static_assert(field_is<decltype(PrgRec::cid), int16_t> && field_is<decltype(PrgRec::from), VarRec*>);
static_assert(kPrgReferenced == 0x10 && kPrgFromVar == 0x20);
static_assert(field_is<decltype(StdRec::def), IrRecord*> && field_is<decltype(StdRec::uses), uint16_t>);
static_assert(kStdShared == 0x80 && field_is<decltype(CtdRec::first_std), StdRec*>);
static_assert(field_is<decltype(IndRec::number), uint16_t> && field_is<decltype(LbdRec::number), uint16_t>);
static_assert(field_is<decltype(IcdRec::count), uint32_t> && field_is<decltype(IcdRec::value), IrRecord*>);
// The optimiser's state block and its scratch root.
static_assert(kMpsSize == 20480 && kMpsGeneralPart == 904);
static_assert(field_is<decltype(MpsBlock::mode), uint16_t>);
static_assert(field_is<decltype(MpScratchNode::next), MpScratchNode*>);

TEST(FrontEndContract, KindsAndDumpNames) {
  const struct {
    unsigned kind;
    const char* name;
  } kinds[] = {{1, "cud"},  {5, "pud"},  {6, "erd"},  {7, "ind"},   {8, "lbd"},   {10, "opt"},  {12, "gpl"},
               {16, "var"}, {17, "cnt"}, {20, "prg"}, {21, "std"},  {22, "vtd"},  {23, "ctd"},  {28, "szd"},
               {29, "sfd"}, {30, "ted"}, {32, "oud"}, {33, "vcr"},  {34, "iod"},  {39, "aad"},  {40, "aae"},
               {50, "icd"}, {64, "sib"}, {65, "ocl"}, {72, "btl"},  {74, "scr"},  {75, "bvd"},  {76, "eol"},
               {77, "inv"}, {78, "ipd"}, {79, "isd"}, {102, "bxd"}, {103, "axd"}, {104, "exd"}, {105, "unknown"},
               {111, "lgh"}, {114, "adc"}, {245, "unknown"}};
  for (const auto& k : kinds) EXPECT_STREQ(ir_kind_name(k.kind), k.name) << k.kind;
}

TEST(FrontEndContract, DataKinds) {
  const char* names[] = {"none", "i1", "i2", "i4", "i8", "u1", "u2", "u4", "u8", "r4", "r8", "r16", "c8",
                         "c16", "c32", "l1", "l4", "char", "struct", "nchar", "bin", "octal", "hexa", "union", "cc"};
  for (unsigned k = 0; k < 25; ++k) EXPECT_STREQ(data_kind_name(k), names[k]) << k;
  // The flag word of each type: integer, floating, signed, unsigned,
  // numeric, logical or character, complex, aggregate, condition code.
  const uint16_t int_s = kDkFlagInteger | kDkFlagSigned | kDkFlagNumeric;
  const uint16_t int_u = kDkFlagInteger | kDkFlagUnsigned | kDkFlagNumeric;
  const uint16_t real = kDkFlagReal | kDkFlagNumeric;
  const uint16_t all = kDkFlagAggregate | kDkFlagInteger | kDkFlagReal | kDkFlagSigned | kDkFlagUnsigned |
                       kDkFlagCc | kDkFlagNumeric | kDkFlagLogical | kDkFlagComplex;
  const uint16_t expected[25] = {0, int_s, int_s, int_s, int_s, int_u, int_u, int_u, int_u, real, real, real,
                                 kDkFlagComplex, kDkFlagComplex, kDkFlagComplex, kDkFlagLogical, kDkFlagLogical,
                                 kDkFlagLogical, kDkFlagAggregate, 0, 0, 0, 0, kDkFlagAggregate, kDkFlagCc};
  for (unsigned k = 0; k < 25; ++k) EXPECT_EQ(data_kind_flags(k) & all, expected[k]) << k;
  // The register types of the code generator: 1-3 and 5-7, of 1, 2 and 4 bytes.
  for (unsigned k : {1u, 2u, 3u, 5u, 6u, 7u}) EXPECT_EQ(kDataKinds[k].size, 1u << ((k - 1) % 4)) << k;
}

TEST(FrontEndContract, OperationAttributes) {
  ASSERT_EQ(kOperations.size(), 1024u);
  const auto flags = [](const char* name) {
    for (const OperationRow& r : kOperationRows)
      if (std::strcmp(r.name, name) == 0) return r.flags;
    ADD_FAILURE() << name;
    return uint8_t{0};
  };
  for (const char* n : {"sid", "efu", "cont"}) EXPECT_TRUE(flags(n) & kOpBitMarker) << n;
  for (const char* n : {"lt", "le", "eq", "ge", "gt", "ne", "blt", "bne", "bclt"}) EXPECT_TRUE(flags(n) & kOpBitCompare) << n;
  for (const char* n : {"goto", "return", "blt", "bcne", "bbtesteq", "bbmaskne"}) EXPECT_TRUE(flags(n) & kOpBitControl) << n;
  for (const char* n : {"callpe", "callfl"}) EXPECT_TRUE(flags(n) & kOpBitCall) << n;
  for (const char* n : {"noopt", "opi", "asmst"}) EXPECT_TRUE(flags(n) & kOpBitBarrier) << n;
  for (const char* n : {"addr", "asub", "addrb"}) EXPECT_TRUE(flags(n) & kOpBitAddress) << n;
  for (const char* n : {"load", "add", "conv", "lt"}) EXPECT_TRUE(flags(n) & kOpBitResult) << n;
  for (const char* n : {"load", "add", "move", "conv"}) EXPECT_FALSE(flags(n) & (kOpBitControl | kOpBitCall)) << n;
  // The second code set mirrors the first at code - 512.
  for (size_t c = 512; c < 1024; ++c) {
    EXPECT_EQ(kOperations[c].flags, kOperations[c - 512].flags) << c;
    EXPECT_EQ(kOperations[c].operands, kOperations[c - 512].operands) << c;
  }
}

TEST(FrontEndContract, KindNames) {
  EXPECT_STREQ(proc_kind_name(2), "blockdata");
  EXPECT_STREQ(proc_kind_name(7), "module");
  EXPECT_STREQ(var_kind_name(1), "extr_com");
  EXPECT_STREQ(var_kind_name(2), "extr_ref");
  EXPECT_STREQ(storage_class_name(5), "dynamic");
  EXPECT_STREQ(storage_class_name(21), "staticinitial");
}

TEST(FrontEndContract, ServicesTheLaterPhasesCall) {
  CcRun run;
  pools_init(run.pools);
  ir_state_bind(run.ir, run.pools, run.phase, run.program);
  run.unit = make_unit(run.ir);
  consts_init(run.ir);
  types_ir_init(run.ir, 0, false, false);
  IrState& ir = run.ir;
  // int_const: one record per type and 64-bit value.
  EXPECT_EQ(int_const(ir, kDkI8, 1, 2), int_const(ir, kDkI8, 1, 2));
  EXPECT_TRUE(const_is_zero(zero_const(ir, kDkU2)));
  EXPECT_TRUE(const_is_one(ir, one_const(ir, kDkI4)));
  EXPECT_EQ(zero_const(ir, kDkR8), ir.real_zero[1]);
  // The folds the optimiser uses, with a folded comparison read as 1 = true.
  const unsigned ops[] = {2, 5, 6, 7, 8, 11, 12, 14, 15, 16, 17, 18, 19};
  for (unsigned op : ops) EXPECT_NE(fold_const(ir, op, int_const(ir, kDkI4, 0, 6), int_const(ir, kDkI4, 0, 3)), nullptr);
  EXPECT_TRUE(const_is_one(ir, fold_const(ir, kFoldLt, int_const(ir, kDkI2, 0, 1), int_const(ir, kDkI2, 0, 2))));
  bool lossy = false;
  convert_const(ir, kDkI1, int_const(ir, kDkI4, 0, 300), &lossy);
  EXPECT_TRUE(lossy);
  // var_by_id: the predefined descriptor of a data type.
  EXPECT_EQ(var_by_id(ir, kDkI2)->h.kind, kKindTed);
  EXPECT_EQ(var_by_id(ir, kDkI2)->h.data_kind, kDkI2);
  // mp_entry: the state block from perm, the unit as the working unit,
  // no scratch root after the phase; level 0 returns at once.
  run.opt.level = 2;
  mp_entry(run);
  ASSERT_NE(run.mp.mps, nullptr);
  EXPECT_EQ(run.mp.unit, run.unit);
  EXPECT_EQ(run.mp.scratch, nullptr);
  EXPECT_EQ(run.mp.mps->mode & 1, 0);
  EXPECT_EQ(run.opt.level, 0);  // the optimiser's passes are still to come
  // Every new block and variable takes the next number; the GEN of a code
  // has the table's operand slots; an edge is made once, weight -1.
  PudRec* p = make_procedure(ir, run.unit, nullptr, char_const(ir, "f", 1), 6);
  OudRec* a = make_block(ir, p);
  OudRec* b = make_block(ir, p);
  EXPECT_EQ(b->label, a->label + 1);
  EXPECT_EQ(b->prev, a);
  VarRec* v = make_variable(ir, kDkI2, nullptr, 4, 5);
  EXPECT_EQ(make_variable(ir, kDkI2, nullptr, 4, 5)->number, v->number + 1);
  GenRec* g = make_operation(ir, a, 174, kDkI2);  // bct
  EXPECT_EQ(ir_record_size(&g->h), 28u + 4 * 3);
  EXPECT_EQ(a->first_op, &g->h);
  block_link(ir, a, b);
  block_link(ir, a, b);
  EXPECT_EQ(a->successor_count, 1);
  EXPECT_EQ(a->successors->weight, -1);
  EXPECT_EQ(b->predecessors->block, a);
  // The copy of a sid's source-information record is a record of its own.
  GenRec* sid = make_operation(ir, a, kOpSid, 0);
  EXPECT_EQ(sib_copy(ir, &sid->h), nullptr);
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = 12;
  sib->line_kind = 216;
  sid->operands()[0] = &sib->h;
  SibRec* copy = sib_copy(ir, &sid->h);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, sib);
  EXPECT_EQ(copy->h.kind, kKindSib);
  EXPECT_EQ(copy->line, 12u);
  EXPECT_EQ(copy->line_kind, 216);
  EXPECT_EQ(sib_copy(ir, &g->h), nullptr);
  // internal_error's line.
  EXPECT_EQ(internal_error_line("ccores", 0x420001), "ccores: failed for compiler internal error: 0x42(1) in mp");
}

}  // namespace
}  // namespace cc
