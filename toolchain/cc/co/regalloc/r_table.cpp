/*
 * Records for one block where each register is defined and read, which values live across calls,
 * and which positions name each machine register, so that the allocator can test a register
 * without rescanning the block. r_build_table numbers the statements and walks their trees,
 * feeding operands and added registers into entries and occurrence lists. These live in an arena
 * until r_free_table drops them all together. The state of the machine registers is kept apart, in
 * a record attached to the block, and outlasts a rebuild of the table. The error texts and the
 * mapping of register numbers to word registers are here too.
 */
#include "toolchain/cc/co/regalloc/r_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstring>
#include <new>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr const char* kAssignKindNames[] = {
    "ASSIGN_NONE",  "ASSIGN_SIMPLE", "ASSIGN_LOCAL",  "ASSIGN_GLOBAL", "ASSIGN_COMPLEX",
    "ASSIGN_RESERVE", "ASSIGN_ASM",  "ASSIGN_FP",     "ASSIGN_SP",     "ASSIGN_RETURN",
    "ASSIGN_RESULT", "ASSIGN_ARG",   "ASSIGN_PROHIBIT",
};
// Checks the number of names only; their order has to match the assign kinds by hand.
static_assert(sizeof kAssignKindNames / sizeof kAssignKindNames[0] == kAssignProhibit + 1);

constexpr uint32_t kRegAllocatable = 0x02;

struct ErrorText {
  int number;
  const char* text;
};
constexpr ErrorText kErrorTexts[] = {
    {8800, "Temporary reference precedes its definition."},
    {8801, "The number of temporaries exceeds the limit."},
    {8802, "Can't allocate a spill register."},
    {8803, "Matchno isn't permitted."},
    {8804, "No reserve/asm register."},
    {8805, "Coordinate-id exceeds the limit."},
    {8806, "The type is not exist process."},
    {8807, "Exist PRG-NODE in SIMPLE allocation."},
    {8808, "Not support real register at RESERVE allocation."},
    {8809, "SCR is not exist in OUD_loop_tn"},
    {8810, "Not exist spill-area for PRG."},
};

RegNodeEntry* new_entry(CcRun& run, int32_t reg, const Mdtc* s, int type, IrRecord* object) {
  AllocState& a = run.co.alloc;
  // The entry lives in the arena and no destructor runs for it, so it must not own memory. The
  // number also goes into `touched`, which lets r_free_table clear just the used places of the
  // table.
  auto* e = new (a.arena.take(sizeof(RegNodeEntry))) RegNodeEntry{};
  e->first_index = s ? s->seq : 0;
  e->type = static_cast<uint8_t>(type);
  e->object = object;
  a.table[static_cast<size_t>(reg)] = e;
  a.touched.push_back(reg);
  return e;
}

void add_occurrence(CcRun& run, RegNodeEntry* e, Mdtc* s, Mdt* operand, bool definition) {
  auto* o = static_cast<Occurrence*>(run.co.alloc.arena.take(sizeof(Occurrence)));
  o->statement = s;
  o->operand = operand;
  Occurrence*& list = definition ? e->definitions : e->references;
  // Added at the front, so the lists run from newest to oldest. The search for the newest
  // definition before a statement relies on this order.
  o->next = list;
  list = o;
}

bool is_register_operand(int op) { return op == kMdReg || op == kMdArg || op == kMdResult; }

void record_operand(CcRun& run, Mdtc* s, Mdt* n) {
  AllocState& a = run.co.alloc;
  const bool definition = (n->flags & kMdtDest) != 0;
  const int32_t reg = n->reg;
  if (reg < kFirstPseudo) {
    const int32_t word = r_word_register(reg);
    if (word < 0) return;
    create_rn_inf(run, s, n, word, n->type, n->sym);
    RegNodeEntry* e = a.table[static_cast<size_t>(word)];
    e->last_index = s->seq;
    ++e->use_count;
    return;
  }
  if (reg > a.limit) r_error(run, 8801, "r_table", "gather_regnode_information", 274);
  RegNodeEntry* e = a.table[static_cast<size_t>(reg)];
  if (!e) {
    // The right subtree is visited first, so a value read there and first defined on the left of
    // the same statement is refused as well.
    if (!definition) r_error(run, 8800, "r_table", "gather_regnode_information", 279);
    create_rn_inf(run, s, n, reg, n->type, n->sym);
    e = a.table[static_cast<size_t>(reg)];
  } else if (definition) {
    add_occurrence(run, e, s, n, true);
    // Only the latest call has to be remembered: if any call lies after the first definition, the
    // latest one does too. With a first definition at 2 and a call at 5, an occurrence at 8
    // qualifies, but one at 5 does not. The initial 0 never matches, as no position is below it.
    if (e->first_index < a.call_index && a.call_index < s->seq) e->flags |= kWrittenAfterCall;
  } else {
    e->last_index = s->seq;
    add_occurrence(run, e, s, n, false);
    // The flag test keeps the pseudo register from entering the list twice.
    if (e->first_index < a.call_index && a.call_index < s->seq && !(e->flags & kLiveAcrossCall)) {
      e->flags |= kLiveAcrossCall;
      a.live_across_call.push_back(reg);
    }
  }
  // Counts tree operands, definitions included, but not added registers; set_register counts the
  // same nodes down to find the last one.
  ++e->use_count;
}

}  // namespace

// The string and fill instructions count in RW0 without naming it: for
// the clash test they read and write it.
bool counts_in_rw0(int op) {
  // Built once, on the first call, by comparing instruction names, so it does not depend on the
  // numbers of these instructions. A name missing from the kind table just leaves no mark.
  static const std::array<bool, kMdLastInstruction - kMdFirstInstruction + 1> table = [] {
    std::array<bool, kMdLastInstruction - kMdFirstInstruction + 1> t{};
    for (const char* name : {"MOVSI", "MOVSD", "MOVSWI", "MOVSWD", "SCEQI", "SCEQD", "SCWEQI", "SCWEQD", "FILSI",
                             "FILSWI"})
      for (int op = kMdFirstInstruction; op <= kMdLastInstruction; ++op)
        if (const char* n = md_kind_name(op); n && std::strcmp(n, name) == 0) t[static_cast<size_t>(op - kMdFirstInstruction)] = true;
    return t;
  }();
  return op >= kMdFirstInstruction && op <= kMdLastInstruction && table[static_cast<size_t>(op - kMdFirstInstruction)];
}

namespace {

// Node, right subtree, left subtree; a call counts once its operands are
// read.
void gather_regnode_information(CcRun& run, Mdtc* s, Mdt* root) {
  AllocState& a = run.co.alloc;
  a.walk.clear();
  a.walk.emplace_back(root, false);
  while (!a.walk.empty()) {
    auto [n, after] = a.walk.back();
    a.walk.pop_back();
    if (after) {
      a.call_index = s->seq;
      a.call_indexes.push_back(s->seq);
      continue;
    }
    if (n->op == kMdSid) s_source_line(run, n);
    else if (is_register_operand(n->op)) record_operand(run, s, n);
    else if (n->op == kMdPrg) r_error(run, 8807, "r_table", "gather_regnode_information", 362);
    if (counts_in_rw0(n->op)) {
      a.defined_at[kRW0].push_back(s->seq);
      a.referenced_at[kRW0].push_back(s->seq);
    }
    // The marker is pushed below the two subtrees and so comes up after both. Operands of the call
    // are thereby recorded while call_index still names an earlier call.
    if (r_is_call(n)) a.walk.emplace_back(n, true);
    if (n->left) a.walk.emplace_back(n->left, false);
    if (n->right) a.walk.emplace_back(n->right, false);
  }
}

}  // namespace

void* AllocArena::take(size_t size) {
  // Rounds up so that the next block is aligned for any type: with an alignment of 16, a request
  // for 20 bytes takes 32. A request must not exceed kChunk, since a chunk is never made larger.
  size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (chunk_ < chunks_.size() && used_ + size > kChunk) {
    ++chunk_;
    used_ = 0;
  }
  // Chunks left from earlier use are filled again before a new one is made. Growing the vector
  // moves only the owning pointers, so addresses already handed out stay valid.
  if (chunk_ == chunks_.size()) chunks_.push_back(std::make_unique<std::byte[]>(kChunk));
  void* p = chunks_[chunk_].get() + used_;
  used_ += size;
  return p;
}

const char* assign_kind_name(int kind) {
  return kind >= 0 && kind <= kAssignProhibit ? kAssignKindNames[kind] : "?";
}

const char* r_error_text(int number) {
  for (const ErrorText& e : kErrorTexts)
    if (e.number == number) return e.text;
  return "Not definition error number.";
}

// Callers go on to use the entry they have just found missing, so they rely on this call not
// returning.
void r_error(CcRun& run, int number, const char* module, const char* function, long line) {
  co_internal_error(run, kBe4, module, function, line, r_error_text(number));
}

int32_t r_word_register(int32_t reg) {
  if (reg >= kRW0 && reg <= kRW7) return reg;
  // Two R registers share a word: R5 gives RW4 + 5 / 2, which is RW6. An RL register stands for
  // the even word it begins at, so RL3 gives 6. Other numbers give -1, which callers take as
  // untracked.
  if (reg >= kR0 && reg <= kR7) return kRW4 + (reg - kR0) / 2;
  if (reg >= kRL0 && reg <= kRL3) return 2 * (reg - kRL0);
  return -1;
}

bool r_is_call(const Mdt* n) {
  static const int kCall = [] {
    for (int op = kMdFirstInstruction; op <= kMdLastInstruction; ++op)
      if (const char* name = md_kind_name(op); name && std::strcmp(name, "CALL") == 0) return op;
    return -1;
  }();
  // CALL, CALLP and CALLV follow each other.
  return n->op == kMdCall || n->op == kMdLib || (kCall > 0 && n->op >= kCall && n->op <= kCall + 2);
}

BlockAllocation& r_block_allocation(CcRun& run, OudRec* block) {
  if (block->co_alloc) return *static_cast<BlockAllocation*>(block->co_alloc);
  AllocState& a = run.co.alloc;
  void* memory = a.free_records;
  // The link must be read before the record is constructed anew, which wipes it along with the old
  // states.
  if (memory) a.free_records = a.free_records->free_next;
  else memory = md_record_memory(run.co.nodes, sizeof(BlockAllocation));
  auto* record = new (memory) BlockAllocation{};
  block->co_alloc = record;
  return *record;
}

void r_release_block_allocations(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  AllocState& a = run.co.alloc;
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    auto* record = static_cast<BlockAllocation*>(block->co_alloc);
    if (!record) continue;
    record->free_next = a.free_records;
    a.free_records = record;
    // Clearing the pointer makes the next r_block_allocation start from a fresh record instead of
    // one on the free list.
    block->co_alloc = nullptr;
  }
}

RegNodeEntry* r_entry(CcRun& run, int32_t reg) {
  const AllocState& a = run.co.alloc;
  // The table never shrinks, so it may be longer than the current limit. Pseudo registers created
  // after the build give null until the table is built again.
  return reg >= 0 && static_cast<size_t>(reg) < a.table.size() && reg <= a.limit ? a.table[static_cast<size_t>(reg)]
                                                                                  : nullptr;
}

void create_rn_inf(CcRun& run, Mdtc* s, Mdt* operand, int32_t reg, int type, IrRecord* object) {
  if (!r_register_type(type)) r_error(run, 8806, "r_table", "create_rn_inf", 443);
  AllocState& a = run.co.alloc;
  const bool machine = reg < kFirstPseudo;
  // A machine operand marks each word it covers: a two-register value at word 4 is entered under 4
  // and 5. A pseudo register has one entry whatever its width.
  const int covered = machine ? r_get_xregister(run, type) : 1;
  const bool definition = operand && (operand->flags & kMdtDest);
  for (int32_t r = reg; r < reg + covered; ++r) {
    if (machine && r > kLastAllocatable) break;
    RegNodeEntry* e = a.table[static_cast<size_t>(r)];
    if (!e) e = new_entry(run, r, s, type, object);
    add_occurrence(run, e, s, operand, definition);
    // Statements are recorded in ascending order, which keeps these lists sorted for the binary
    // searches in clashes.
    if (machine) (definition ? a.defined_at : a.referenced_at)[static_cast<size_t>(r)].push_back(s->seq);
  }
}

void r_build_table(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  if (a.block) r_free_table(run);
  // The limit never falls below the last machine number, so machine registers have places even in
  // a procedure without pseudo registers.
  a.limit = std::max<int32_t>(run.co.pseudo_counter, kFirstPseudo - 1);
  if (a.table.size() < static_cast<size_t>(a.limit) + 1) a.table.resize(static_cast<size_t>(a.limit) + 1, nullptr);
  a.block = block;
  a.call_index = 0;
  a.live_across_call.clear();
  a.call_indexes.clear();
  for (auto& v : a.defined_at) v.clear();
  for (auto& v : a.referenced_at) v.clear();

  BlockAllocation& record = r_block_allocation(run, block);
  for (int r = 0; r < kWordRegisters; ++r) {
    int8_t& state = record.state[static_cast<size_t>(r)];
    // Only untouched or prohibited registers are opened. Other states, such as a block-wide
    // assignment made before a rebuild, stay and become the saved state that argument and result
    // registers return to.
    if ((run.co.regs.desc[static_cast<size_t>(r)].flags & kRegAllocatable) &&
        (state == kAssignNone || state == kAssignProhibit))
      state = kAssignSimple;
    record.owner[static_cast<size_t>(r)] = -1;
    a.saved_state[static_cast<size_t>(r)] = state;
  }

  int32_t counter = 0;
  for (Mdtc* s = block->first_mdtc; s; s = s->next) {
    s->seq = counter;
    Mdt* root = s->tree;
    if (root && root->rule != -1) {
      gather_regnode_information(run, s, root);
      for (Addreg* e = s->addreg; e; e = e->next) {
        int32_t reg = e->reg;
        if (reg < kFirstPseudo) {
          reg = r_word_register(reg);
          if (reg < 0) continue;
        } else if (reg > a.limit) {
          r_error(run, 8801, "r_table", "gather_regnode_information", 274);
        }
        // Without an operand node the added register counts as a reference. This raises neither
        // use_count nor last_index.
        create_rn_inf(run, s, nullptr, reg, e->type, nullptr);
      }
    }
    // Skipped statements use up a number too, so positions follow the order of the list without a
    // gap.
    ++counter;
  }
}

void r_free_table(CcRun& run) {
  AllocState& a = run.co.alloc;
  // The entries must be unhooked before the arena is rewound, as its memory is handed out again
  // for the next block.
  for (int32_t r : a.touched) a.table[static_cast<size_t>(r)] = nullptr;
  a.touched.clear();
  a.arena.rewind();
  a.live_across_call.clear();
  a.call_indexes.clear();
  a.call_index = 0;
  a.block = nullptr;
}

}  // namespace cc
