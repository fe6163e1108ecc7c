// The first core's 5120 opcode records, expanded from the rows of
// opcode_rows.h at compile time and checked there against the counts of
// the instruction set: per map the defined and undefined records, the
// executor-timed ones, the conditional branches, the pre-decoders and the
// variant patterns; the undefined opcodes and the records timed by their
// executors one by one; and the equality of the records a pre-decoder
// serves through the first of them.
#include "targets/wv513f3/opcode_table.h"

#include <array>

#include "targets/wv513f3/opcode_expansion.h"

namespace wv513f3 {
namespace {

using namespace opcode_rows;

using namespace first_core;

inline constexpr Expanded kExpanded = expand();

// ---- Counts ------------------------------------------------------------------------

enum class Pattern : uint8_t { kSame, kFlags, kBank, kBoth, kOther };

constexpr bool same_ref(const ExecRef& a, const ExecRef& b) { return a.family == b.family && a.slot == b.slot; }

constexpr Pattern pattern_of(const ExecRef (&w)[kVariantCount]) {
  const bool e01 = same_ref(w[0], w[1]), e02 = same_ref(w[0], w[2]), e13 = same_ref(w[1], w[3]),
             e23 = same_ref(w[2], w[3]);
  if (e01 && e02 && e23) return Pattern::kSame;
  if (e02 && e13 && !e01) return Pattern::kFlags;
  if (e01 && e23 && !e02) return Pattern::kBank;
  const bool distinct = !e01 && !e02 && !same_ref(w[0], w[3]) && !same_ref(w[1], w[2]) && !e13 && !e23;
  return distinct ? Pattern::kBoth : Pattern::kOther;
}

struct MapCounts {
  int defined, undefined, executor_timed, conditional, pre_decoders, same, flags, bank, both;
  constexpr bool operator==(const MapCounts&) const = default;
};

constexpr MapCounts counts_of(int map) {
  MapCounts c{};
  for (int b = 0; b < kMapSize; ++b) {
    const int i = record_index(map, b);
    const RecordFacts& f = kExpanded.table.facts[i];
    if (f.kind == RecordKind::kUndefined) ++c.undefined;
    if (f.kind != RecordKind::kInstruction) continue;
    ++c.defined;
    if (kExpanded.opcodes.records[i].cycles == -1) ++c.executor_timed;
    if (kExpanded.opcodes.records[i].cycles_not_taken != -1) ++c.conditional;
    switch (pattern_of(kExpanded.refs[i])) {
      case Pattern::kSame: ++c.same; break;
      case Pattern::kFlags: ++c.flags; break;
      case Pattern::kBank: ++c.bank; break;
      case Pattern::kBoth: ++c.both; break;
      case Pattern::kOther: break;
    }
  }
  c.pre_decoders = kExpanded.pre_decoders[map];
  return c;
}

static_assert(kExpanded.faults == 0, "every record set by exactly one row, every ea record by one");

//                          defined undef timed cond pre  same flags bank both
static_assert(counts_of(0) == MapCounts{229, 2, 9, 18, 114, 68, 79, 0, 82});
static_assert(counts_of(1) == MapCounts{168, 88, 0, 56, 21, 64, 104, 0, 0});
static_assert(counts_of(2) == MapCounts{88, 168, 88, 0, 88, 0, 0, 64, 24});
static_assert(counts_of(3) == MapCounts{51, 205, 13, 0, 51, 2, 19, 0, 30});
static_assert(counts_of(4) == MapCounts{256, 0, 0, 64, 16, 0, 0, 0, 256});
static_assert(counts_of(5) == MapCounts{256, 0, 0, 0, 16, 0, 0, 120, 136});
static_assert(counts_of(6) == MapCounts{256, 0, 0, 0, 16, 0, 0, 32, 224});
static_assert(counts_of(7) == MapCounts{256, 0, 0, 0, 16, 0, 0, 120, 136});
static_assert(counts_of(8) == MapCounts{256, 0, 0, 32, 16, 0, 0, 0, 256});
static_assert(counts_of(9) == MapCounts{256, 0, 0, 0, 16, 0, 0, 0, 256});
static_assert(counts_of(10) == MapCounts{256, 0, 0, 32, 16, 0, 0, 0, 256});
static_assert(counts_of(11) == MapCounts{256, 0, 0, 0, 16, 0, 0, 0, 256});
static_assert(counts_of(12) == MapCounts{256, 0, 256, 0, 16, 0, 0, 128, 128});
static_assert(counts_of(13) == MapCounts{256, 0, 0, 0, 2, 0, 0, 256, 0});
static_assert(counts_of(14) == MapCounts{256, 0, 0, 0, 2, 0, 0, 0, 256});
static_assert(counts_of(15) == MapCounts{256, 0, 0, 0, 2, 0, 0, 0, 256});
static_assert(counts_of(16) == MapCounts{256, 0, 0, 0, 2, 0, 0, 0, 256});
static_assert(counts_of(17) == MapCounts{256, 0, 0, 0, 2, 0, 0, 0, 256});
static_assert(counts_of(18) == MapCounts{256, 0, 0, 0, 2, 0, 0, 256, 0});
static_assert(counts_of(19) == MapCounts{256, 0, 0, 0, 2, 0, 0, 256, 0});

// Map 0 has its 6 prefixes and 19 escapes besides.
static_assert([] {
  int prefixes = 0, escapes = 0;
  for (int b = 0; b < kMapSize; ++b) {
    prefixes += kExpanded.table.facts[b].kind == RecordKind::kPrefix;
    escapes += kExpanded.table.facts[b].kind == RecordKind::kEscape;
  }
  return prefixes == 6 && escapes == 19;
}());

// ---- The undefined opcodes and the executor-timed records, one by one -------------

// The undefined opcodes of maps 0-3: pre-decoder and trap in every word,
// words 5 and 6 -1.
inline constexpr ByteRange kUndefinedOpcodes[] = {
    {0, 0x0D, 0x0D}, {0, 0x6D, 0x6D},
    {1, 0x10, 0x17}, {1, 0x30, 0x37}, {1, 0x50, 0x57}, {1, 0x70, 0x77}, {1, 0x90, 0x97}, {1, 0xB0, 0xB7},
    {1, 0xC8, 0xDF}, {1, 0xE8, 0xF7},
    {2, 0x40, 0x7F}, {2, 0x84, 0x8F}, {2, 0x94, 0x9F}, {2, 0xA4, 0xAF}, {2, 0xB4, 0xBF}, {2, 0xC4, 0xDF},
    {2, 0xE4, 0xFF},
    {3, 0x08, 0x0B}, {3, 0x18, 0x1B}, {3, 0x21, 0x21}, {3, 0x23, 0x23}, {3, 0x25, 0x25}, {3, 0x27, 0x2B},
    {3, 0x31, 0x31}, {3, 0x33, 0x33}, {3, 0x35, 0x35}, {3, 0x37, 0x37}, {3, 0x39, 0x39}, {3, 0x3B, 0x3B},
    {3, 0x3D, 0x3D}, {3, 0x3F, 0x3F}, {3, 0x41, 0x41}, {3, 0x43, 0x43}, {3, 0x45, 0x45}, {3, 0x47, 0x47},
    {3, 0x49, 0x49}, {3, 0x4B, 0x4B}, {3, 0x4D, 0x4D}, {3, 0x4F, 0x77}, {3, 0x7B, 0xFF},
};

// The checks compare the names of the routines, not their addresses, which
// not every build can compare at compile time; the test of the table
// checks the addresses.
constexpr bool all_families(int i, Exec family) {
  for (const ExecRef& r : kExpanded.refs[i])
    if (r.family != family) return false;
  return true;
}

static_assert([] {
  int n = 0;
  for (int i = 0; i < record_index(4, 0); ++i) {
    const bool undefined = listed(kUndefinedOpcodes, i >> 8, i & 0xFF);
    const OpcodeRecord& r = kExpanded.opcodes.records[i];
    const bool trap = kExpanded.table.facts[i].form == PreForm::kUndefined && all_families(i, Exec::kUndefined) &&
                      r.cycles == -1 && r.cycles_not_taken == -1;
    if (undefined != trap || undefined != (kExpanded.table.facts[i].kind == RecordKind::kUndefined)) return false;
    n += undefined;
  }
  return n == 463;
}(), "the 463 undefined opcodes, and no other record, trap");

// Word 5 is -1 exactly in these records and in the undefined ones.
inline constexpr ByteRange kExecutorTimed[] = {
    {0, 0x0A, 0x0A}, {0, 0x13, 0x13}, {0, 0x26, 0x27}, {0, 0x2F, 0x2F}, {0, 0x4F, 0x4F}, {0, 0x5E, 0x5F},
    {0, 0x6B, 0x6C}, {0, 0x6E, 0x7F},
    {2, 0x00, 0x3F}, {2, 0x80, 0x83}, {2, 0x90, 0x93}, {2, 0xA0, 0xA3}, {2, 0xB0, 0xB3}, {2, 0xC0, 0xC3},
    {2, 0xE0, 0xE3},
    {3, 0x0C, 0x0C}, {3, 0x0E, 0x0F}, {3, 0x1C, 0x1C}, {3, 0x1E, 0x1F}, {3, 0x2C, 0x2F}, {3, 0x78, 0x7A},
    {12, 0x00, 0xFF},
};

static_assert([] {
  for (int i = 0; i < kRecordCount; ++i) {
    const bool timed = listed(kExecutorTimed, i >> 8, i & 0xFF) ||
                       kExpanded.table.facts[i].kind == RecordKind::kUndefined;
    if (timed != (kExpanded.opcodes.records[i].cycles == -1)) return false;
  }
  return true;
}(), "word 5 is -1 in the executor-timed records only");

// ---- Words of the prefixes and escapes, and of the records a pre-decoder
// reads through the first of its range --------------------------------------------

static_assert([] {
  for (int i = 0; i < kRecordCount; ++i) {
    const RecordKind k = kExpanded.table.facts[i].kind;
    if ((k == RecordKind::kPrefix || k == RecordKind::kEscape) != all_families(i, Exec::kNone)) return false;
    for (const ExecRef& r : kExpanded.refs[i])
      if ((r.family == Exec::kNone) != all_families(i, Exec::kNone)) return false;
    const int b = i & 0xFF;
    if (k == RecordKind::kEscape) {
      const int map = b == 0x6C ? 1 : b == 0x6E ? 2 : b == 0x6F ? 3 : b - 0x6C;
      if (i >= kMapSize || kExpanded.table.facts[i].form != escape_form(map)) return false;
    }
  }
  return true;
}(), "only the prefix and escape records lack executors; each escape opens its map");

// Every word names a routine its family's row has: a row built for the
// wrong variant pattern leaves a word the records use empty.
static_assert([] {
  for (int i = 0; i < kRecordCount; ++i)
    for (const ExecRef& r : kExpanded.refs[i])
      if (r.family != Exec::kNone && !executor_filled(r.family, r.slot)) return false;
  return true;
}(), "every executor word a record uses is filled");

constexpr bool same_words(int a, int b, bool with_cycles) {
  const OpcodeRecord& x = kExpanded.opcodes.records[a];
  const OpcodeRecord& y = kExpanded.opcodes.records[b];
  return kExpanded.table.facts[a].form == kExpanded.table.facts[b].form &&
         x.cycles_not_taken == y.cycles_not_taken && (!with_cycles || x.cycles == y.cycles);
}

constexpr bool same_refs(int a, int b) {
  for (int v = 0; v < kVariantCount; ++v)
    if (!same_ref(kExpanded.refs[a][v], kExpanded.refs[b][v])) return false;
  return true;
}

template <size_t N>
constexpr bool ranges_equal(int map, const Row (&rows)[N]) {
  for (const Row& row : rows) {
    if (row.scope != Scope::kOne) continue;
    const int first = record_index(map, row.first);
    for (int b = row.first; b <= row.last; b += row.step) {
      const int i = record_index(map, b);
      if (!same_words(i, first, true) || !same_refs(i, first)) return false;
    }
  }
  return true;
}

// In maps 4-19 the pre-decoders read the first record of their half
// (op x 32, or op x 32 + 8; record 0x00 or 0x08 in maps 13-19); only
// MOVL ea,A and MOV ea,#imm8 take their cycles from their own record.
constexpr bool ea_halves_equal() {
  for (const EaRow& row : kEaMaps)
    for (int b = 0; b < kMapSize; ++b) {
      const int op = b >> 5, ea = b & 0x1F;
      if (row.op != kEveryRegister && row.op != op) continue;
      const int first = record_index(row.map, (row.op == kEveryRegister ? 0 : op * 32) + (ea < 8 ? 0 : 8));
      const int i = record_index(row.map, b);
      if (!same_words(i, first, row.other_eas == 0) || !same_refs(i, first)) return false;
    }
  return true;
}

static_assert(ranges_equal(0, kMap0) && ranges_equal(1, kMap1) && ranges_equal(2, kMap2) && ranges_equal(3, kMap3) &&
                  ea_halves_equal(),
              "the records a pre-decoder reads through the first of its range are equal");

}  // namespace

constinit const RecordFactTable kFirstCoreFacts = kExpanded.table;

constinit const OpcodeTable kFirstCoreTable = kExpanded.opcodes;
constinit const int32_t kFirstCoreSurcharge[kEaFieldCount] = {};

}  // namespace wv513f3
