// What the variable table keeps behind a handle, shared by the table's
// registration, listing and value files.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/var_table.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/symbols/symbol_info.h"

// A registration: the evaluation of its text, which for a symbol keeps
// the symbol's descriptor, and the value type its memory is shown as
// once one was set (-1 before). An element of an array of several
// dimensions owns the array step that is left of its variable's.
struct CDebVarTable::Variable {
  std::string text;
  EvalResult result;
  int value_type = -1;
  dbg_deriv_step inner_step{};
};

// The class of a symbol by its first derivation step, then its base type.
inline uint32_t var_classify(const SymbolInfo& info) {
  if (info.leading_derivations > 0 && info.derivations) {
    switch (info.derivations->bits & kStepKindMask) {
      case kStepArray: return kVarArray;
      case kStepPointer:
      case kStepMemberPointer: return kVarPointer;
      default: return kVarUnshowable;  // a function
    }
  }
  switch (info.base_type & ~kBaseHasFunction) {
    case kBaseStruct:
    case kBaseUnion:
    case kBaseClass: return kVarStruct;
    case kBaseEnum: return kVarEnum;
    case kBaseChar:
    case kBaseInteger:
    case kBaseFloat:
    case kBaseBit:
    case kBaseBitField: return kVarScalar;
    default: return kVarUnshowable;
  }
}
