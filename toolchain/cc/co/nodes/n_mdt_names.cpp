/*
 * Maps an operator code of the machine-description trees to its name. The code space is cut into
 * consecutive ranges; md_kind_name picks the table for the range and indexes it by the distance
 * from the range's first code. The tables hold no codes themselves, so an entry's position decides
 * which code it names. The compile-time checks tie the table lengths, and three sample entries, to
 * the code constants.
 */
#include "toolchain/cc/co/nodes/n_mdt.h"

#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {

namespace {

// The code output's own kinds, 256-282; the statement nonterminal has an
// empty name.
constexpr const char* kOwnKinds[] = {
    "push", "pop",    "lib",    "rsc",    "cmp",    "bcc",  "cont", "bcont", "prg",
    "reg",  "breg",   "acc",    "arg",    "result", "disp", "const", "hparam", "riraz",
    "lindah", "lindal", "band", "bor",    "rule",   "bbc",  "bbs",  "emp",   "",
};
// A dropped or added string would shift the names after it; comparing the length with the code
// range stops that at compile time.
static_assert(sizeof kOwnKinds / sizeof kOwnKinds[0] == kMdStmt - kMdPush + 1);

// The operand forms, 283-292, by what the output prints for them.
constexpr const char* kForms[] = {"#", ",", "@", "+", ":", "bnksym", "number", "name", "block", "text"};
static_assert(sizeof kForms / sizeof kForms[0] == kMdFirstInstruction - kMdImmediate);

// The machine instructions, 293-456, in code order.
constexpr const char* kMnemonics[] = {
    ".DATA.H", "ADD", "ADDC", "ADDCW", "ADDDC", "ADDL", "ADDSP", "ADDW", "AND", "ANDL", "ANDW", "ASR",
    "ASRL", "ASRW", "BBC", "BBS", "BBC16", "BBS16", "BC", "BEQ", "BGE", "BGT", "BHI", "BLE", "BLS", "BLT",
    "BN", "BNC", "BNE", "BNT", "BNV", "BP", "BRA", "BT", "BV", "BC16", "BEQ16", "BGE16", "BGT16", "BHI16",
    "BLE16", "BLS16", "BLT16", "BN16", "BNC16", "BNE16", "BNT16", "BNV16", "BP16", "BRA16", "BT16", "BV16",
    "CALL", "CALLP", "CALLV", "CBNE", "CLRB", "CMP", "CMPL", "CMPW", "CMR", "CWBNE", "DBNZ", "DEC", "DECL",
    "DECW", "DIVU", "DIVUW", "DWBNZ", "EXT", "EXTW", "FILSI", "FILSWI", "INC", "INCL", "INCW", "INT", "INT9",
    "INTP", "JCTX", "JMP", "JMPP", "LINK", "LSL", "LSLL", "LSLW", "LSR", "LSRL", "LSRW", "MOV", "MOVB",
    "MOVEA", "MOVL", "MOVN", "MOVSD", "MOVSI", "MOVSWD", "MOVSWI", "MOVW", "MOVX", "MULU", "MULUW", "NCC",
    "NEG", "NEGW", "NOP", "NOT", "NOTW", "NRML", "OR", "ORL", "ORW", "POPW", "PUSHW", "RET", "RETI", "RETP",
    "ROLC", "RORC", "SBBS", "SCEQD", "SCEQI", "SCWEQD", "SCWEQI", "SETB", "SUB", "SUBC", "SUBCW", "SUBDC",
    "SUBL", "SUBW", "SWAP", "SWAPW", "UNLINK", "WBTC", "WBTS", "XCH", "XCHW", "XOR", "XORL", "XORW", "ZEXT",
    "ZEXTW", "ABS", "ABSL", "ABSW", "BTSCN", "BTSCNS", "BTSCND", "CLRSPC", "DIV", "DIVW", "MOVM", "MOVMW",
    "MOVP", "MOVPL", "MOVPW", "MOVPX", "MUL", "MULW", "RETIQ", "SETSPC", "MODW", "MODUW",
};
static_assert(sizeof kMnemonics / sizeof kMnemonics[0] == kMdLastInstruction - kMdFirstInstruction + 1);

// Walks both strings while they agree. The characters where they stop are equal only if both
// strings have ended, so MOV does not match MOVW.
constexpr int mnemonic_code(const char* name) {
  for (int i = 0; i <= kMdLastInstruction - kMdFirstInstruction; ++i) {
    const char* a = kMnemonics[i];
    const char* b = name;
    while (*a && *a == *b) ++a, ++b;
    if (*a == *b) return kMdFirstInstruction + i;
  }
  return -1;
}
// A length check cannot see two swapped entries; these lookups catch a shift at three points of
// the table.
static_assert(mnemonic_code("MOVW") == kInsMovw && mnemonic_code("MOVL") == kInsMovl &&
              mnemonic_code("MOVEA") == kInsMovea);

// The trees keep a few IR operators under names of their own.
const char* operator_name(int op) {
  switch (op) {
    case kMdCall: return "call";
    case kMdInline: return "inline";
    default: return kOperations[op].name;
  }
}

}  // namespace

// Each test relies on the ones before it for its lower bound. Code 295 gets as far as the last
// range and gives kMnemonics[2], ADDC. Negative codes and those past the last instruction give
// null, but kMdStmt gives an empty string, which a null test alone does not catch.
const char* md_kind_name(int op) {
  if (op < 0) return nullptr;
  if (op < kMdPush) return operator_name(op);
  if (op <= kMdStmt) return kOwnKinds[op - kMdPush];
  if (op < kMdFirstInstruction) return kForms[op - kMdImmediate];
  if (op <= kMdLastInstruction) return kMnemonics[op - kMdFirstInstruction];
  return nullptr;
}

}  // namespace cc
