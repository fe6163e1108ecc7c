// What a storage class written at a scope makes of a declaration: one
// row of seven bytes for each storage class and scope code, for objects
// and for functions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/parser/declarations/scopes.h"

namespace cc {

struct FrontRun;

enum Linkage : uint8_t { kLinkExternal = 1, kLinkInternal, kLinkNone, kLinkExternalUnlessEarlier };
enum DefinitionClass : uint8_t { kDefNone, kDefTentative, kDefDefinition, kDefReference, kDefTypeName, kDefFunction };
enum Duration : uint8_t { kDurNone = 1, kDurStatic, kDurAutomatic };
enum InitPermission : uint8_t { kInitNever, kInitConstant, kInitRunTime };

struct StorageRow {
  uint8_t sclass;  // StorageAsWritten
  uint8_t scope;   // 0 file, 1 parameter, 2 block
  bool valid;
  uint8_t linkage;
  uint8_t definition;
  uint8_t duration;
  uint8_t initializer;
};

inline constexpr unsigned kStorageScopeCount = 3;
inline constexpr unsigned kStorageClassCount = 6;

// clang-format off
inline constexpr StorageRow kObjectStorage[kStorageClassCount * kStorageScopeCount] = {
    // none
    {kScNone, kScopeFile, true, kLinkExternal, kDefTentative, kDurStatic, kInitConstant},
    {kScNone, kScopeParam, true, kLinkNone, kDefDefinition, kDurAutomatic, kInitNever},
    {kScNone, kScopeBlock, true, kLinkNone, kDefDefinition, kDurAutomatic, kInitRunTime},
    // auto
    {kScAuto, kScopeFile, false, 0, 0, 0, 0},
    {kScAuto, kScopeParam, false, 0, 0, 0, 0},
    {kScAuto, kScopeBlock, true, kLinkNone, kDefDefinition, kDurAutomatic, kInitRunTime},
    // extern
    {kScExtern, kScopeFile, true, kLinkExternalUnlessEarlier, kDefReference, kDurStatic, kInitConstant},
    {kScExtern, kScopeParam, false, 0, 0, 0, 0},
    {kScExtern, kScopeBlock, true, kLinkExternalUnlessEarlier, kDefReference, kDurStatic, kInitNever},
    // register
    {kScRegister, kScopeFile, false, 0, 0, 0, 0},
    {kScRegister, kScopeParam, true, kLinkNone, kDefDefinition, kDurAutomatic, kInitNever},
    {kScRegister, kScopeBlock, true, kLinkNone, kDefDefinition, kDurAutomatic, kInitRunTime},
    // static
    {kScStatic, kScopeFile, true, kLinkInternal, kDefTentative, kDurStatic, kInitConstant},
    {kScStatic, kScopeParam, false, 0, 0, 0, 0},
    {kScStatic, kScopeBlock, true, kLinkNone, kDefDefinition, kDurStatic, kInitConstant},
    // typedef
    {kScTypedef, kScopeFile, true, kLinkInternal, kDefTypeName, kDurNone, kInitNever},
    {kScTypedef, kScopeParam, false, 0, 0, 0, 0},
    {kScTypedef, kScopeBlock, true, kLinkInternal, kDefTypeName, kDurNone, kInitNever},
};

// No function row allows an initializer.
inline constexpr StorageRow kFunctionStorage[kStorageClassCount * kStorageScopeCount] = {
    // none
    {kScNone, kScopeFile, true, kLinkExternalUnlessEarlier, kDefFunction, kDurStatic, kInitNever},
    {kScNone, kScopeParam, false, 0, 0, 0, 0},
    {kScNone, kScopeBlock, true, kLinkExternalUnlessEarlier, kDefNone, kDurStatic, kInitNever},
    // auto
    {kScAuto, kScopeFile, false, 0, 0, 0, 0},
    {kScAuto, kScopeParam, false, 0, 0, 0, 0},
    {kScAuto, kScopeBlock, false, 0, 0, 0, 0},
    // extern
    {kScExtern, kScopeFile, true, kLinkExternalUnlessEarlier, kDefFunction, kDurStatic, kInitNever},
    {kScExtern, kScopeParam, false, 0, 0, 0, 0},
    {kScExtern, kScopeBlock, true, kLinkExternalUnlessEarlier, kDefNone, kDurAutomatic, kInitNever},
    // register
    {kScRegister, kScopeFile, false, 0, 0, 0, 0},
    {kScRegister, kScopeParam, false, 0, 0, 0, 0},
    {kScRegister, kScopeBlock, false, 0, 0, 0, 0},
    // static
    {kScStatic, kScopeFile, true, kLinkInternal, kDefFunction, kDurStatic, kInitNever},
    {kScStatic, kScopeParam, false, 0, 0, 0, 0},
    {kScStatic, kScopeBlock, true, kLinkInternal, kDefNone, kDurAutomatic, kInitNever},
    // typedef
    {kScTypedef, kScopeFile, true, kLinkNone, kDefTypeName, kDurStatic, kInitNever},
    {kScTypedef, kScopeParam, false, 0, 0, 0, 0},
    {kScTypedef, kScopeBlock, true, kLinkNone, kDefTypeName, kDurAutomatic, kInitNever},
};
// clang-format on

// Enumerators take this row rather than one of the tables: the typedef
// row of block scope.
inline constexpr StorageRow kEnumeratorStorage = kObjectStorage[kScTypedef * kStorageScopeCount + kScopeBlock];

constexpr bool storage_rows_in_order(const StorageRow (&rows)[kStorageClassCount * kStorageScopeCount]) {
  for (unsigned i = 0; i < kStorageClassCount * kStorageScopeCount; ++i)
    if (rows[i].sclass != i / kStorageScopeCount || rows[i].scope != i % kStorageScopeCount) return false;
  return true;
}
static_assert(storage_rows_in_order(kObjectStorage) && storage_rows_in_order(kFunctionStorage));
constexpr bool function_rows_refuse_initializers() {
  for (const StorageRow& r : kFunctionStorage)
    if (r.initializer != kInitNever) return false;
  return true;
}
static_assert(function_rows_refuse_initializers());

inline const StorageRow& storage_row(bool function, unsigned sclass, unsigned scope) {
  const StorageRow* rows = function ? kFunctionStorage : kObjectStorage;
  return rows[(sclass < kStorageClassCount ? sclass : 0) * kStorageScopeCount + (scope < kStorageScopeCount ? scope : 0)];
}

// The declaration's storage class, scope code, linkage and definition
// state at `level` and `scope`; nullptr after a message (the declaration
// fails). context: the %Z of the function-initializer error.
const StorageRow* resolve_storage(FrontRun& run, int32_t level, unsigned scope, SymbolRec* sym, int context,
                                  bool has_init);

}  // namespace cc
