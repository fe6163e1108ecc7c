// The expansion of the first core's opcode rows into its records, the
// facts beside them and the executor names of every word, as a constant
// expression: the first core's table is its value, and the other cores'
// tables are built from it at compile time (second_core_table.cpp).
#pragma once

#include <cstddef>
#include <string_view>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/opcode_rows.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/pre_decoders.h"
#include "targets/wv513f3/predecode_operand_maps.h"

namespace wv513f3::first_core {

using namespace opcode_rows;

// Records named by ranges of bytes of a map.
struct ByteRange {
  uint8_t map, first, last;
};

template <size_t N>
constexpr bool listed(const ByteRange (&ranges)[N], int map, int byte) {
  for (const ByteRange& r : ranges)
    if (r.map == map && byte >= r.first && byte <= r.last) return true;
  return false;
}

struct Expanded {
  RecordFactTable table;
  OpcodeTable opcodes;
  ExecRef refs[kRecordCount][kVariantCount];
  // Records set by more than one row, or ea bytes no row covers.
  int faults;
  // Pre-decoders serving the instructions of each map.
  int pre_decoders[kMapCount];
};

// Word k of a space-separated list, or the whole text when it has no
// space.
constexpr std::string_view name_at(const char* list, int k) {
  std::string_view s = list ? list : "";
  if (s.find(' ') == std::string_view::npos) return s;
  for (; k > 0; --k) s.remove_prefix(s.find(' ') + 1);
  return s.substr(0, s.find(' '));
}

constexpr RecordKind kind_of(PreForm f) {
  if (f == PreForm::kPrefix) return RecordKind::kPrefix;
  if (f == PreForm::kUndefined) return RecordKind::kUndefined;
  const int i = static_cast<int>(f);
  if (i >= static_cast<int>(PreForm::kEscapeToMap1) && i <= static_cast<int>(PreForm::kEscapeToMap19))
    return RecordKind::kEscape;
  return RecordKind::kInstruction;
}

constexpr void set_record(Expanded& x, int map, int byte, PreForm form, const ExecWords& w, int k, int32_t cycles,
                          int32_t not_taken, uint8_t length, std::string_view mnemonic) {
  const int i = record_index(map, byte);
  if (x.table.facts[i].kind != RecordKind::kUndefined) ++x.faults;
  OpcodeRecord& r = x.opcodes.records[i];
  RecordFacts& f = x.table.facts[i];
  r.predecode = kPreDecoders[static_cast<int>(form)];
  r.cycles = cycles;
  r.cycles_not_taken = not_taken;
  f = {kind_of(form), length, form, mnemonic, {}};
  for (int v = 0; v < kVariantCount; ++v) {
    ExecRef ref = w.word[v];
    if (w.by_byte) ref.family = exec_at(ref.family, k);
    x.refs[i][v] = ref;
    f.family[v] = ref.family;
    r.executor[v] = executor_of(ref.family, ref.slot);
  }
}

template <size_t N>
constexpr void expand_map(Expanded& x, int map, const Row (&rows)[N]) {
  for (const Row& row : rows) {
    int k = 0;
    for (int b = row.first; b <= row.last; b += row.step, ++k)
      set_record(x, map, b, row.form, row.exec, k, row.cycles, row.not_taken, row.length, name_at(row.mnemonic, k));
    if (kind_of(row.form) == RecordKind::kInstruction) x.pre_decoders[map] += row.scope == Scope::kEach ? k : 1;
  }
}

// The register forms (ea 0-7) take no extension bytes.
constexpr uint8_t ea_length(int ea, uint8_t further) {
  return static_cast<uint8_t>(2 + (ea < 8 ? 0 : kEaForms[ea].bytes) + further);
}

constexpr void expand_ea_maps(Expanded& x) {
  for (const EaRow& row : kEaMaps) {
    for (int b = 0; b < kMapSize; ++b) {
      const int op = b >> 5, ea = b & 0x1F;
      if (row.op != kEveryRegister && row.op != op) continue;
      const EaHalf& h = ea < 8 ? row.reg : row.mem;
      const int32_t cycles = ea >= 8 && (row.other_eas >> ea & 1) ? row.other_cycles : h.cycles;
      set_record(x, row.map, b, h.form, h.exec, 0, cycles, h.not_taken,
                 ea_length(ea, row.further), row.mnemonic);
      // The form names the operand layout; the routine is its group's.
      x.opcodes.records[record_index(row.map, b)].predecode = operand_map_pre_decoder(row.map, b);
    }
    x.pre_decoders[row.map] += 2;
  }
  for (int i = record_index(4, 0); i < kRecordCount; ++i)
    if (x.table.facts[i].kind != RecordKind::kInstruction) ++x.faults;
}

constexpr Expanded expand() {
  Expanded x{};
  const ExecWords trap = same(Exec::kUndefined);
  for (int i = 0; i < record_index(4, 0); ++i) {
    OpcodeRecord& r = x.opcodes.records[i];
    r.predecode = kPreDecoders[static_cast<int>(PreForm::kUndefined)];
    r.cycles = r.cycles_not_taken = -1;
    for (int v = 0; v < kVariantCount; ++v) {
      x.refs[i][v] = trap.word[v];
      r.executor[v] = executor_of(Exec::kUndefined, 0);
    }
    x.table.facts[i] = {RecordKind::kUndefined, 0, PreForm::kUndefined, {}, {Exec::kUndefined, Exec::kUndefined,
                                                                            Exec::kUndefined, Exec::kUndefined}};
  }
  expand_map(x, 0, kMap0);
  expand_map(x, 1, kMap1);
  expand_map(x, 2, kMap2);
  expand_map(x, 3, kMap3);
  expand_ea_maps(x);
  return x;
}

}  // namespace wv513f3::first_core
