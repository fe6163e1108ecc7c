// BE4a's register candidates of an optimised procedure: the variables and
// compiler variables (PRG) that carry a coordinate id, numbered by it; the
// candidate table of the global allocation, the per-block sets and local
// tables of the block allocation, the cost parameters and the frame
// slots of the compiler variables left in memory.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct Mdt;
struct Mdtc;
struct OudRec;
struct PrgRec;
struct SpillSlot;
struct VarRec;

// A set over the candidate numbers 0 .. n.
class CandidateSet {
 public:
  void resize(size_t bits) { words_.assign((bits + 63) / 64, 0); }
  bool test(size_t i) const { return (words_[i / 64] >> (i % 64)) & 1u; }
  void set(size_t i) { words_[i / 64] |= uint64_t{1} << (i % 64); }
  void reset(size_t i) { words_[i / 64] &= ~(uint64_t{1} << (i % 64)); }
  void clear() { std::fill(words_.begin(), words_.end(), 0); }
  void assign(const CandidateSet& o) { words_ = o.words_; }
  void unite(const CandidateSet& o) {
    for (size_t k = 0; k < words_.size(); ++k) words_[k] |= o.words_[k];
  }
  // this = a | (b & ~c); whether it changed.
  bool assign_flow(const CandidateSet& a, const CandidateSet& b, const CandidateSet& c) {
    bool changed = false;
    for (size_t k = 0; k < words_.size(); ++k) {
      const uint64_t v = a.words_[k] | (b.words_[k] & ~c.words_[k]);
      changed |= v != words_[k];
      words_[k] = v;
    }
    return changed;
  }
  bool empty() const {
    for (uint64_t w : words_)
      if (w) return false;
    return true;
  }
  template <typename Visit>
  void each(Visit visit) const {
    for (size_t k = 0; k < words_.size(); ++k)
      for (uint64_t w = words_[k]; w; w &= w - 1) visit(k * 64 + static_cast<size_t>(std::countr_zero(w)));
  }

 private:
  std::vector<uint64_t> words_;
};

// Candidate flag bits: live across a call or library call, live while
// argument registers are loaded.
inline constexpr uint8_t kCandAcrossCall = 0x1, kCandWhileArguments = 0x2;
// Live through a block copy or an aggregate push, whose string
// instruction counts in RW0.
inline constexpr uint8_t kCandThroughRw0 = 0x4;

// The frame-slot class of compiler variables without a register.
inline constexpr int kPrgSlotClass = 4;

struct Candidate {
  CandidateSet graph;  // the candidates live at the same time
  int64_t gain = 0;
  long ref = 0;
  long def = 0;
  IrRecord* object = nullptr;  // the VAR or PRG, none while no tree names it
  uint8_t type = 0;
  uint8_t flag = 0;
  int arg = -1;    // the highest argument register loaded while it is live
  int regno = -1;  // the global register
  long oudn = 0;   // blocks that use it
  OudRec* last_block = nullptr;
  int incoming = -1;  // a parameter's argument register
  bool kept = false;  // the parameter stays in it
  bool excluded = false;  // named in a form a register cannot stand for
  bool address = false;   // a static variable whose register holds its link address
  bool value = false;     // a literal object whose register holds its content
  int32_t pseudo = -1;    // a fresh pseudo register, left to the simple allocator
  long blocks_used = 0;   // blocks whose block allocation saw it
  int block_reg = -1;     // the register the last of them gave it
};

// Where the debug directives, written once the whole unit is compiled,
// find a variable that has no register for the whole procedure: the
// register of the one block that uses it (-1 none), or a compiler
// variable's frame slot (none).
struct DebugHome {
  int reg = -1;
  const SpillSlot* slot = nullptr;
};

struct LocalCandidate {
  int number;  // the candidate's
  long ref = 0;
  long def = 0;
  int64_t gain = 0;
  int reg = -1;
};

struct BlockCandidates {
  OudRec* block = nullptr;
  long nest = 0;
  CandidateSet ref, def, enter, exit;  // reference, definition, enter busy, exit busy
  std::vector<LocalCandidate> local;   // the local table, for the block's work only
  std::array<int, 8> local_owner{-1, -1, -1, -1, -1, -1, -1, -1};  // candidate given each register here
};

// The cost parameters in the order of "r_gain.dat"'s lines; the last two
// are never read.
struct CostParameters {
  long nest_weight = 3;
  long auto_threshold = 1;
  long param_threshold = 3;
  long static_threshold = 5;
  long static_bit3_threshold = 5;
  long edge_penalty = 2;
  long local_auto_threshold = 1;
  long local_static_threshold = 5;
  long local_static_bit3_threshold = 5;
  long qualifying_threshold = 3;
  long local_qualifying_threshold = 3;
};
inline constexpr int kCostLinesRead = 9;

struct VariableAllocation {
  int count = 0;                      // candidates 1 .. count
  std::vector<Candidate> table;       // by candidate number, 0 unused
  std::vector<BlockCandidates> blocks;  // the generated blocks in chain order
  std::unordered_map<const OudRec*, size_t> block_index;
  std::unordered_map<const PrgRec*, SpillSlot*> prg_slots;
  // The static variables used through their link address, numbered after
  // the procedure's own candidates: their coordinate ids are the unit's.
  std::unordered_map<const IrRecord*, int> statics;
  CostParameters cost;
  bool global_table = false;  // the global part ran
  // The candidates whose global registers cover each word register:
  // several that are never live at once may share one.
  std::array<std::vector<int>, 8> holders;
  std::vector<std::pair<Mdt**, Mdt*>> walk;  // the tree walks' stack: the link and the node
  // The unit's, by variable or compiler variable.
  std::unordered_map<const IrRecord*, DebugHome> debug_homes;
};

// Control set 4.
inline constexpr int kVaNoLocal = 0, kVaNoGlobal = 1, kVaNoStaticAddress = 3, kVaNoFreshPseudo = 4,
                     kVaNoRegisterMark = 5, kVaNoFarStatic = 6, kVaNoFarLongStatic = 7,
                     kVaFarScalarStatic = 27, kVaNoLargeFarStatic = 28, kVaStaticAnyRegister = 32,
                     kVaNoStaticValue = 38,
                     kVaReadGains = 15, kVaGlobalDump = 22, kVaLocalDump = 23, kVaLocalBlockDump = 24,
                     kVaNoNestWeight = 34, kVaTwoThirds = 100;

// The candidate an operand node names, 0 for none: a cont of a candidate
// variable, a prg, or the riraz of a static variable that is a candidate
// through its link address.
int va_candidate_of(const CcRun& run, const Mdt* node);
bool va_is_parameter(const IrRecord* object);
bool va_is_prg(const IrRecord* object);
// A variable of static storage (static, or external).
bool va_is_static(const IrRecord* object);

// A node whose code copies with a string instruction, which counts in
// RW0: block copies, and moves and pushes wider than a register pair.
bool va_counts_in_rw0(const Mdt* node);

// The parts, in the order the driver runs them.
void va_prepare(CcRun& run);           // the table, the exclusions, the cost parameters
void va_block_sets(CcRun& run);        // reference, definition and busy sets
void va_global(CcRun& run);            // gather, thresholds, order, choice
void va_prg_slots(CcRun& run);         // frame slots of the PRG left in memory
void r_local(CcRun& run, BlockCandidates& b);   // block allocation
void r_refl(CcRun& run, BlockCandidates& b);    // trees rewritten
void r_add_load_and_store(CcRun& run, BlockCandidates& b);
void replace_prg_mdt(CcRun& run, const BlockCandidates& b, Mdtc* statement, Mdt** link, Mdt* node);
void va_entry_code(CcRun& run);

// The debug homes of the procedure just allocated; the one of a variable
// or compiler variable (none when it has none); their block registers
// after a leaf procedure's renaming.
void va_note_debug_homes(CcRun& run);
const DebugHome* va_debug_home(const CcRun& run, const IrRecord* object);
struct PudRec;
void va_rename_debug_homes(CcRun& run, const PudRec* proc, const std::array<int32_t, 8>& map);

// Every node of a tree, root first, then the source (right) before the
// destination (left), on the allocation's own stack; a node the visitor
// answers true for is not entered.
template <typename Visit>
void va_walk(std::vector<std::pair<Mdt**, Mdt*>>& stack, Mdt* root, Visit visit);

// "prg" or "var", with the name of the variable (or its number) in
// parentheses, as the dumps name a candidate's object.
std::string va_label(const IrRecord* object);

// A statement into the block's list after (or before) `at`; with no
// anchor at the end of the list.
void va_insert(OudRec* block, Mdtc* statement, Mdtc* at, bool before);
// The register span of a type in words.
int va_span(CcRun& run, int type);
// Register restriction of a candidate.
bool va_register_allowed(CcRun& run, const Candidate& c, int reg);
// "kind(name)" as the dumps name an object.
const char* va_type_name(unsigned type);

template <typename Visit>
void va_walk(std::vector<std::pair<Mdt**, Mdt*>>& stack, Mdt* root, Visit visit) {
  stack.clear();
  stack.emplace_back(nullptr, root);
  while (!stack.empty()) {
    Mdt* n = stack.back().second;
    stack.pop_back();
    if (visit(n)) continue;
    if (n->left) stack.emplace_back(&n->left, n->left);
    if (n->right) stack.emplace_back(&n->right, n->right);
  }
}

}  // namespace cc
