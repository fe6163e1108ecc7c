// Branch-size optimisation and the 16-bit-range pseudo-branches.
//
// In the first back-end pass every pseudo-branch to a label of its own
// code section reserves its long form and leaves an item in that section's
// list, beside items for the labels, origin changes and alignments of the
// section. Before the pass that re-encodes what depended on them, the
// sizes are decided on those lists: each item keeps a highest and a lowest
// possible address, and the loop settles every branch whose distance is
// clear, with a stall rule and a force rule for branches that depend on
// each other. The pass after the decisions fetches them per section.
#pragma once

#include <cstdint>
#include <deque>
#include <new>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolchain/asm/be/back_end.h"

namespace qasm {
struct InsnRow;
}

namespace qasm::be {

// --- The expanders of the pseudo-branches (encoder routines) ---

int expand_bra16(BeRun& run, const InsnRow& row);
int expand_bcc16(BeRun& run, const InsnRow& row);
int expand_bbx16(BeRun& run, const InsnRow& row);
int expand_sbbs16(BeRun& run, const InsnRow& row);
int expand_cbne16(BeRun& run, const InsnRow& row);
int expand_dbnz16(BeRun& run, const InsnRow& row);

// {short length, bytes the long form adds} by size index.
struct PseudoSize {
  uint8_t short_length = 0;
  uint8_t extra = 0;
};
PseudoSize pseudo_size(int index);

// Whether an item is a label the source placed: a symbol item of an
// absolute or relocatable label, no bit label, no bit offset.
bool placed_label(const fe::PostfixItem& item);
// The label of a branch target that is nothing but `label $ - n -`, the
// shape nearly every pseudo-branch's target has once the distance is
// appended: a label the source placed (no bit label, no bit offset).
// Null for any other expression.
const fe::SymbolEntry* distance_target_label(const fe::ItemList& items);

// --- Inserted statements (first pass and the pass after the decisions) ---

// A branch of one relative operand (kind 36): the target stripped of the
// pseudo-branch's subtractions, or, without one, `constant` as a
// displacement given directly.
void insert_branch(BeRun& run, uint16_t code, uint32_t constant, const fe::Expression* target);
// The current statement under `code`, its relative operand made 8-bit,
// carrying the target or the direct displacement `constant`.
void insert_self(BeRun& run, uint16_t code, uint32_t constant, bool use_target, uint16_t bank_prefix = 0);
// The short form made of the current statement's own records, which the
// pseudo-branch gives up: false, with nothing changed, where they are not
// its own (another insertion came first, or it has no body of its own).
bool take_self(BeRun& run, uint16_t code, uint16_t bank_prefix = 0);
// The statement's body renewed in place as duplicate_machine would copy it (its
// code and relocations gone, every expression to be evaluated afresh, the
// front end's shared operands and the qualifier lists copied), and taken as
// the next inserted statement's body. False for the shared NOP body.
bool renew_machine(BeRun& run, fe::MachineRecord& machine);
// MOV/MOVW A, the current statement's first operand (ea code `ea`).
void insert_mov(BeRun& run, uint16_t code, uint8_t ea, uint16_t bank_prefix = 0);
// CMP/CMPW A, #immediate, standing `offset` bytes into the long form
// (a `$` in the immediate keeps meaning the pseudo-branch's address).
void insert_cmp(BeRun& run, uint16_t code, const fe::Expression& immediate, uint32_t offset);
// JMP to the full target, standing `offset` bytes into the long form; the
// value of the copied target.
uint32_t insert_jmp(BeRun& run, const fe::Expression& target, uint32_t offset);
// DEC/DECW with the current statement's first operand.
void insert_dec(BeRun& run, uint16_t code, uint16_t bank_prefix = 0);
// Appends the subtraction of $ and of `length` once, then evaluates.
int relative_offset(BeRun& run, fe::Expression& target, uint32_t length);
// In the pass after the decisions, a statement a pseudo-branch made there,
// not yet encoded, whose dry encoding would give only its length: a short
// branch to a label the source defined, and of a long form the compare of
// a number, the count-down of a register, the branch over the jump and the
// jump to a label behind. Takes that length and says true; false, with
// nothing changed, for any other statement.
bool settle_length(BeRun& run, fe::StatementRecord& record);

// --- The branch-size lists ---

enum OsyItemType : uint8_t {
  kOsyDecided = 0,
  kOsyLabel = 1,
  kOsyBranch = 2,
  kOsyOrigin = 4,
  kOsyAlign = 5,
};

enum OsyDecision : uint8_t { kOsyOpen = 0, kOsyShort = 1, kOsyLong = 2, kOsyForcedLong = 3 };

// An item of the lists. Items are reached by their index in the state's
// store (0 is no item): a large program has hundreds of thousands of
// them, and at the size of the pointers the lists were a tenth of the
// run's peak.
struct OsyItem {
  // Estimates while the decisions run; then addr_hi holds the address in
  // the layout of the decisions.
  int64_t addr_hi = 0;
  int64_t addr_lo = 0;
  int64_t constant = 0;               // branches: m; alignments: the alignment
  uint32_t next_active = 0;
  uint32_t next_made = 0;
  // A label: its label entry. A branch: its target's label entry until the
  // first pass over the lists, then the target's item.
  uint32_t link = 0;
  // What the layout after the decisions is computed from: the location in
  // the first pass (before the directive for an alignment).
  uint32_t location = 0;
  // An alignment: the padding the first pass gave it. Labels and
  // branches: their rank while the decisions by change run.
  uint32_t aux = 0;
  uint16_t block = 0;
  uint8_t extra = 0;
  uint8_t type : 3 = kOsyLabel;
  uint8_t decision : 2 = kOsyOpen;
  uint8_t forward : 1 = 0;
};
static_assert(sizeof(OsyItem) <= 48, "a large program has an item for each label and branch");
static_assert(kOsyAlign < 8 && kOsyForcedLong < 4, "the type and decision fields hold every value");

// Records reached by a 32-bit index, in chunks that never move, so that
// an index finds its record with a shift and a mask. The chunks come from
// a record arena, which takes huge pages for a large program and has them
// made resident ahead of the fill. Index 0 is made with the first chunk
// and stands for none.
template <typename T, uint32_t kShift>
class ChunkStore {
 public:
  static constexpr uint32_t kChunk = uint32_t{1} << kShift;

  ChunkStore() = default;
  ChunkStore(const ChunkStore&) = delete;
  ChunkStore& operator=(const ChunkStore&) = delete;
  // The store moved from is left empty.
  ChunkStore(ChunkStore&& other) noexcept { take(other); }
  ChunkStore& operator=(ChunkStore&& other) noexcept {
    if (this != &other) {
      clear();
      take(other);
    }
    return *this;
  }

  T& operator[](uint32_t index) { return chunks_[index >> kShift]->at(index & (kChunk - 1)); }
  const T& operator[](uint32_t index) const { return chunks_[index >> kShift]->at(index & (kChunk - 1)); }
  // A fresh record at the end (a copy of `from` if given); back() is it.
  [[gnu::always_inline]] uint32_t add() {
    if ((size_ & (kChunk - 1)) == 0) add_chunk();
    last_ = ::new (static_cast<void*>(&chunks_.back()->at(size_ & (kChunk - 1)))) T();
    return size_++;
  }
  uint32_t add(const T& from) {
    if ((size_ & (kChunk - 1)) == 0) add_chunk();
    last_ = ::new (static_cast<void*>(&chunks_.back()->at(size_ & (kChunk - 1)))) T(from);
    return size_++;
  }
  T& back() { return *last_; }
  // Records made, the unused index 0 among them.
  uint32_t size() const { return size_; }
  void clear() {
    chunks_ = {};
    arena_.clear();
    size_ = 0;
    last_ = nullptr;
  }

 private:
  struct Chunk {
    // Records are made one at a time; the room stays unwritten until then.
    Chunk() {}
    T& at(uint32_t i) { return std::launder(reinterpret_cast<T*>(room))[i]; }
    const T& at(uint32_t i) const { return std::launder(reinterpret_cast<const T*>(room))[i]; }
    alignas(T) unsigned char room[kChunk * sizeof(T)];
  };
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "records are copied and dropped as bytes");
  [[gnu::noinline]] void add_chunk() {
    chunks_.reserve(chunks_.size() + 1);
    chunks_.push_back(&arena_.emplace_back());
    if (size_ == 0) {
      ::new (static_cast<void*>(&chunks_.back()->at(0))) T();
      size_ = 1;
    }
  }
  void take(ChunkStore& other) {
    arena_ = std::move(other.arena_);
    chunks_.swap(other.chunks_);
    size_ = std::exchange(other.size_, 0);
    last_ = std::exchange(other.last_, nullptr);
  }
  RecordArena<Chunk, 1> arena_;
  std::vector<Chunk*> chunks_;
  uint32_t size_ = 0;
  T* last_ = nullptr;
};

using OsyItems = ChunkStore<OsyItem, 12>;

struct OsyLabelEntry {
  const fe::SymbolEntry* symbol = nullptr;
  uint32_t item = 0;
  int32_t section = -1;    // -1 until the label is met
  int32_t block = -1;
};

// A branch item made for a statement, in the list of which section; once
// decided, its decision, and in place of the item the index of the next
// branch of the same section (0 after the last).
struct OsyBranchRef {
  const fe::StatementRecord* record = nullptr;
  uint32_t link = 0;
  uint16_t section = 0;
  uint8_t decision = kOsyOpen;
};
static_assert(sizeof(OsyBranchRef) <= 16, "one for each branch of a large program");

// A decided branch as the pass after the decisions fetches it.
struct OsyFetch {
  const fe::StatementRecord* record = nullptr;
  uint8_t decision = kOsyOpen;
};

struct OsySection {
  uint16_t number = 0;
  int32_t pending = 0;
  int64_t shift_hi = 0;
  int64_t shift_lo = 0;
  uint16_t blocks = 0;            // origin and alignment items so far
  bool origin_or_align = false;   // mode 1: such an item exists
  // A .ORG to a label of the section: the layout of the decisions cannot
  // place it, so every branch of the section is long.
  bool origin_at_label = false;
  // Items by index.
  uint32_t first = 0;
  uint32_t last = 0;
  uint32_t cursor = 0;            // first active item
  // Once decided: the next of its branches to fetch, in the order they
  // were made (an index into the state's `branches`, 0 for none).
  uint32_t fetch_at = 0;
};

struct OsyStatistics {
  uint16_t section = 0;
  int32_t by_distance = 0;
  int32_t forced = 0;
};

// A branch target as symbol, $ and constants joined by + and -.
struct OsyLinearForm {
  const fe::SymbolEntry* symbol = nullptr;   // none where its factor is 0
  int64_t symbol_factor = 0;
  int64_t location_factor = 0;
  int64_t constant = 0;
};

struct OsyState {
  bool off = false;          // memory ran out: every branch is long
  int mode = 1;
  bool stall = false;
  bool force = false;
  // Blocks of their own, given back to the system when the lists are
  // released before the final pass.
  OsyItems items;
  std::deque<OsySection> sections;                       // in order of first use
  std::unordered_map<uint16_t, OsySection*> by_number;
  // The one asked for last: a program's branches come a section at a time.
  OsySection* last_section = nullptr;
  // Reached from the symbol through its osy_label index; the first is no
  // label's, for a branch whose target has none.
  ChunkStore<OsyLabelEntry, 12> labels;
  // The branches in the order they were made; once the lists are gone,
  // with their decisions, and each section's fetches follow their links.
  // In chunks, as the items: grown by doubling, a vector of them was
  // copied and faulted in again at each step.
  ChunkStore<OsyBranchRef, 12> branches;
  // The decisions by statement, for a walk that meets them out of list
  // order, which is rare: made and sorted at the first such lookup, so
  // making a branch costs an append and not a hash insert.
  std::vector<OsyFetch> by_statement;
  bool by_statement_made = false;
  std::vector<OsyStatistics> statistics;
  // Short decisions the layout after the decisions could not keep.
  int32_t corrected = 0;
  // The stack of the target walk, kept from one target to the next: every
  // pseudo-branch whose target has not the common shape asks, in every
  // pass; a fresh one cost the heavy benchmark mix 0.14% of its
  // instructions.
  std::vector<OsyLinearForm> linear_stack;
};

// The query of the expanders: 1 short, 2 long, -1 not decided yet (first
// pass only; the statement then reserves `long_length`).
int branch_size_query(BeRun& run, int size_index, int long_length, fe::Expression& target);
// The decision of the branch item made for the current statement.
int branch_decision(BeRun& run, const fe::Expression& target);

// Item makers of the first pass (they check the pass, the option and the
// section themselves).
void osy_label(BeRun& run, const fe::SymbolEntry& label);
// After the pass-2 step of .ALIGN or .ORG.
void osy_directive(BeRun& run, const fe::DirectiveRecord& dir);
// The alignment before data elements; `location` before the padding,
// `padding` what the first pass inserts.
void osy_data_alignment(BeRun& run, uint32_t alignment, uint32_t location, uint32_t padding);

// The first pass over the lists, then optimise_section for each.
void osy_first_pass(OsyState& st);
// False on an item of unknown type.
bool optimise_section(OsyState& st, OsySection& section);
// The two ways to the decisions, from the first pass's lists: walks over
// all active items until nothing is open (false on an item of unknown
// type; at most `most_walks` of them), and, for a section without origin
// changes and alignments, the same decisions and counts evaluating again
// only the branches a decision moved (false, with nothing changed, for
// any other section). Walks may come first and the rest by change.
bool osy_decide_by_walks(OsyState& st, OsySection& section, OsyStatistics& stats,
                         size_t most_walks = SIZE_MAX);
bool osy_decide_by_change(OsyState& st, OsySection& section, OsyStatistics& stats);
// Checks the short decisions of a decided section against the layout they
// give and makes long the ones that cannot reach; the number changed.
int osy_settle_layout(OsyState& st, OsySection& section);
// Keeps only what the fetches need of decided lists: the decisions per
// section and by statement. The lists are the larger part of the back
// end's memory for a program of many branches and labels, and the pass
// after the decisions makes its copies in their place.
void osy_keep_decisions(OsyState& st);
// Releases the lists (the statistics stay for the summary).
void release_branch_lists(BeRun& run);
// The counters of a section's statistics record: decided by distance,
// forced.
std::optional<std::pair<int, int>> branch_statistics(const BeRun& run, uint16_t section_number);

// The form of a target, or nothing; `quick` takes the common shape
// without the general walk (false, for a test, walks every target).
std::optional<OsyLinearForm> osy_linear_form(const fe::Expression& target, bool quick = true);

// The padding that takes x to a multiple of b.
int64_t osy_padding(int64_t x, int64_t b);

}  // namespace qasm::be
