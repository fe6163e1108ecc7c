// The store check of assignment, argument passing, initialization and
// return, and the builders of assignments, compound assignments and
// increments.
#pragma once

#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

// The context of a store: an assignment operator kind (9 `=', 10-19 the
// compound assignments) or one of these.
inline constexpr uint8_t kStoreArgument = '2', kStoreInitialization = '>', kStoreReturn = 'Z';

// The action of a store for (target class, source class).
enum class StoreAction : uint8_t {
  kPass = 1,
  kAggregateMismatch = 2,
  kVoidSource = 10,       // void value, or an aggregate into void
  kPointerToFloating = 12,
  kPointerToIntegral = 14,
  kVoidIntoObject = 15,
  kFloatingToPointer = 16,
  kIntegralToPointer = 17,
  kPointerToPointer = 18,
  kValueIntoVoid = 20,
};
struct StoreRow {
  uint8_t target_class;
  StoreAction from[5];  // by source class: void, integral, floating, pointer, aggregate
};
// clang-format off
inline constexpr StoreRow kStoreActions[] = {
    {0, {StoreAction::kVoidSource, StoreAction::kValueIntoVoid, StoreAction::kValueIntoVoid, StoreAction::kValueIntoVoid, StoreAction::kVoidSource}},
    {1, {StoreAction::kVoidIntoObject, StoreAction::kPass, StoreAction::kPass, StoreAction::kPointerToIntegral, StoreAction::kAggregateMismatch}},
    {2, {StoreAction::kVoidIntoObject, StoreAction::kPass, StoreAction::kPass, StoreAction::kPointerToFloating, StoreAction::kAggregateMismatch}},
    {3, {StoreAction::kVoidIntoObject, StoreAction::kIntegralToPointer, StoreAction::kFloatingToPointer, StoreAction::kPointerToPointer, StoreAction::kAggregateMismatch}},
    {4, {StoreAction::kVoidSource, StoreAction::kAggregateMismatch, StoreAction::kAggregateMismatch, StoreAction::kAggregateMismatch, StoreAction::kAggregateMismatch}},
};
// clang-format on
constexpr bool store_rows_in_order() {
  for (uint8_t i = 0; i < 5; ++i)
    if (kStoreActions[i].target_class != i) return false;
  return true;
}
static_assert(store_rows_in_order());

// True when the value may be stored. `target` is the assigned lvalue; for
// argument passing the callee (a function node when it is known, else
// nullptr); for initialization the declared object's symbol node. `number`
// counts the arguments from 1.
bool check_assignment(FrontRun& run, unsigned context, int number, TreeNode* target, TreeNode* source,
                      TypeRec* target_type, TypeRec* source_type);

// The store node; without a target the value converted to `type'.
TreeNode* build_store(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* target, TreeNode* value);
TreeNode* assign_expression(FrontRun& run, unsigned kind, TreeNode* target, TreeNode* value);
// `akind' 10-19, `bkind' the binary operator it applies.
TreeNode* compound_assignment(FrontRun& run, unsigned akind, unsigned bkind, TreeNode* target, TreeNode* value);
// Kinds 38 prefixed++, 39 prefixed--, 40 postfixed++, 41 postfixed--.
TreeNode* increment_decrement(FrontRun& run, unsigned kind, TreeNode* operand);

}  // namespace cc
