/*
 * Turns the kind, code and class numbers of IR records into names and byte sizes. Record kinds go
 * through an index built at compile time to a row of kIrKinds, and the kind name and size lookups
 * share that step. Names fall back to "unknown" for numbers outside the tables, while a size that
 * cannot be found ends the run.
 */
#include "toolchain/cc/common/ir/ir_kinds.h"

#include <algorithm>

#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/common/phases.h"

namespace cc {

namespace {

// Indexed by kind, so that a lookup is one load.
struct KindIndex {
  int16_t row[256];
};
// Every entry starts at -1 because 0 is a real row (cud); kind 5, in the second row, gets 1.
constexpr KindIndex make_kind_index() {
  KindIndex x{};
  for (auto& r : x.row) r = -1;
  for (size_t i = 0; i < sizeof kIrKinds / sizeof kIrKinds[0]; ++i) x.row[kIrKinds[i].kind] = static_cast<int16_t>(i);
  return x;
}
constexpr KindIndex kKindIndex = make_kind_index();

const char* name_of(const NumberName* rows, size_t n, unsigned number) {
  for (size_t i = 0; i < n; ++i)
    if (rows[i].number == number) return rows[i].name;
  return "unknown";
}

}  // namespace

const IrKindRow* ir_kind_row(unsigned kind) {
  if (kind > 255 || kKindIndex.row[kind] < 0) return nullptr;
  return &kIrKinds[kKindIndex.row[kind]];
}

const char* ir_kind_name(unsigned kind) {
  const IrKindRow* r = ir_kind_row(kind);
  return r && r->name ? r->name : "unknown";
}

const char* ir_kind_table_name(const IrRecord* record) {
  const IrKindRow* r = ir_kind_row(record->kind);
  return r && r->table_name ? r->table_name : "unknown";
}

// The count is read only under the rules whose records hold one after the header: an sst with
// count 3 gives 24 + 8 x 3 = 48. An operation ignores the 52 in its row and goes by its code, so
// add (9) gives 40.
uint32_t ir_record_size(const IrRecord* record) {
  const IrKindRow* r = ir_kind_row(record->kind);
  const auto c32 = [&] { return reinterpret_cast<const IrCount32*>(record)->count; };
  const auto c16 = [&] { return uint32_t{reinterpret_cast<const IrCount16*>(record)->count}; };
  switch (r ? r->rule : SizeRule::kNone) {
    case SizeRule::kFixed: return r->size;
    case SizeRule::kUld: return 16 + 8 * c32();
    case SizeRule::kSfd: return 12 + 4 * c32();
    case SizeRule::kSzd: return 16 + 4 * c16();
    case SizeRule::kSst: return 24 + 8 * c16();
    case SizeRule::kIfn: return 16 + c16();
    case SizeRule::kBtl: return 32 + 4 * c16();
    case SizeRule::kOperation: return record->code < kOperationCodes ? kOperations[record->code].record_size : 28;
    case SizeRule::kNone: break;
  }
  internal_error("ccores", 0xF10000);
}

const char* data_kind_name(unsigned kind) {
  return kind < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[kind].name : "unknown";
}

const char* storage_class_name(unsigned n) { return name_of(kStorageClasses, std::size(kStorageClasses), n); }
const char* var_kind_name(unsigned n) { return name_of(kVarKinds, std::size(kVarKinds), n); }
const char* proc_kind_name(unsigned n) { return name_of(kProcKinds, std::size(kProcKinds), n); }

const char* operation_name(unsigned code) {
  return code < kOperationCodes && kOperations[code].name ? kOperations[code].name : "unknown";
}

}  // namespace cc
