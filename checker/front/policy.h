// The checker's policy for the compiler's own diagnostics, keyed by the
// compiler's internal number: printed as the compiler prints it (no row),
// never printed, or printed under a check number while one of its items
// is on (and never printed otherwise).
#pragma once

#include <cstdint>
#include <iterator>

#include "checker/front/check_items.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/messages/call_ids.h"
#include "toolchain/cc/parser/messages/conversion_ids.h"
#include "toolchain/cc/parser/messages/declaration_ids.h"
#include "toolchain/cc/parser/messages/declarator_ids.h"
#include "toolchain/cc/parser/messages/directive_ids.h"
#include "toolchain/cc/parser/messages/folding_ids.h"
#include "toolchain/cc/parser/messages/format_ids.h"
#include "toolchain/cc/parser/messages/function_definition_ids.h"
#include "toolchain/cc/parser/messages/grammar_ids.h"
#include "toolchain/cc/parser/messages/initializer_ids.h"
#include "toolchain/cc/parser/messages/label_ids.h"
#include "toolchain/cc/parser/messages/layout_ids.h"
#include "toolchain/cc/parser/messages/lexer_ids.h"
#include "toolchain/cc/parser/messages/member_ids.h"
#include "toolchain/cc/parser/messages/operator_ids.h"
#include "toolchain/cc/parser/messages/statement_ids.h"
#include "toolchain/cc/common/catalogue.h"

namespace chk {

// What a row does with its diagnostic. Printing unchanged has no value here, because it is
// expressed by leaving the row out. route_diagnostic tests for kNever alone and treats whatever is
// left as kUnderCheck, so a further enumerator would be renumbered like kUnderCheck until that
// function handles it.
enum class Policy : uint8_t { kNever, kUnderCheck };

// The items of a row: any one of them switches it on; kAlways needs none.
struct ItemSet {
  // One bit for each Item, at the position of the enumerator's own value: an item of value 3 is
  // bit 3, or 8. The field holds sixteen positions, 0 to 15, so an Item of value 16 or more would
  // need a wider type here and in the cast in items_of.
  uint16_t bits = 0;
  // Set for a row that must not depend on the items at all. It is kept apart from the bits because
  // a full mask would still be off when no item is on.
  bool always = false;
  // Tells whether the set and the items in force have at least one item in common. A default set
  // has no bits and a false flag, so it is never on: a kUnderCheck row written without items would
  // be dropped every time, while the empty `unless' set of a qualifier note suppresses nothing.
  // The grammar and lexer checks call this for their own notes too, so a change of meaning here
  // reaches further than the policy table.
  constexpr bool on(const CheckItems& items) const {
    if (always) return true;
    // The loop index serves both as bit position and as index into the items' own array, so the
    // two must keep the enumerator order. The shift binds tighter than the mask: with bits 9 and i
    // 3, 9 >> 3 & 1 is 1, and the answer is then items.on[3]. Bits 1 and 2 of the same set give 0,
    // and those items are not looked at.
    for (size_t i = 0; i < static_cast<size_t>(Item::kCount); ++i)
      if ((bits >> i & 1) && items.on[i]) return true;
    return false;
  }
};
// Builds a set from a list, setting one bit for each item named. Order and repetition in the list
// make no difference, since the bits are or-ed together, and an empty list gives a set that is
// never on. Being constexpr, it can fill the constant tables here and in the grammar and lexer
// checks, and it also serves for sets written directly in a condition.
constexpr ItemSet items_of(std::initializer_list<Item> items) {
  ItemSet s;
  // The shift is done before the or: items of value 0 and 3 give 1 and then 1 | 8, which is 9. The
  // arithmetic is carried out in unsigned int, hence the cast back to sixteen bits, which would
  // silently lose a bit at position 16 or above.
  for (Item i : items) s.bits = static_cast<uint16_t>(s.bits | 1u << static_cast<unsigned>(i));
  return s;
}
// The empty mask has no part in the result, as on() returns at the flag before it reads the bits.
// The rows that use this set are renumbered whatever items are selected, so their diagnostics
// cannot be switched off through the items.
inline constexpr ItemSet kAlways{0, true};

// One diagnostic of the compiler and what becomes of it. The first two fields together are the
// key, and the others are read only after both have matched. The table fills its rows by position,
// so the order of the fields is part of the table's format: a new field belongs at the end with a
// default, or every row has to be revised. The defaults let a kNever row stop after its policy.
struct PolicyRow {
  // First part of the sort key, compared as a character: 'E' comes before 'I' and 'I' before 'W',
  // which is why the table runs errors, informational messages, warnings.
  char severity;      // the compiler's: 'W', 'E' or 'I'
  // Unique only within one severity. kDivisionByZero and kIncompatibleTypes each have an 'E' row
  // and a 'W' row, and a lookup by number alone could pick the wrong one.
  uint16_t internal;  // the compiler's number
  // Has no default, unlike the fields after it. kNever is decided before the items are asked, so
  // items given on such a row would have no effect.
  Policy policy;
  // Several rows may share a check number: division by zero as an error, the same as a warning,
  // and modulus by zero all come out as 8200. The number therefore does not lead back to a single
  // row. For a kNever row it stays 0 and is not read, because the route is returned before it is
  // needed.
  uint16_t check = 0;  // kUnderCheck: the check number printed
  // Looked at for kUnderCheck only. The set has to name an item or be kAlways, since the default
  // empty set drops the diagnostic just as kNever does.
  ItemSet items{};
  // Severity the check is reported with, independent of the one in the key. The default suits the
  // warning rows, so the error rows must spell out 'E' to remain errors. The error row of
  // kDivisionByZero gives 'W' instead: with item m on, the route carries 'W' and 8200, and with m
  // off the diagnostic is dropped.
  char check_severity = 'W';
};

namespace m = cc::m;
// Shared by the section, vector and mode number rows at the end of the table, where either item
// alone is enough. It has to be defined ahead of kPolicy, whose constant initializer uses it.
inline constexpr ItemSet kEM = items_of({Item::e, Item::m});

// By severity, then internal number: the lexer's, the directive lines'
// and the pragmas', the grammar actions', the constants' and the
// bit-fields'. An error checked in its place still fails the construct
// (the front end's own path) with its items off, silently.
inline constexpr PolicyRow kPolicy[] = {
    {'E', m::kLabelRedefined, Policy::kUnderCheck, 8905, items_of({Item::m, Item::t}), 'E'},
    {'E', m::kInitTooManyForArray, Policy::kUnderCheck, 8337, items_of({Item::m}), 'E'},
    {'E', m::kBreakOutsideLoops, Policy::kUnderCheck, 8609, items_of({Item::m}), 'E'},
    // The folder's error is a warning here.
    {'E', m::kDivisionByZero, Policy::kUnderCheck, 8200, items_of({Item::m}), 'W'},
    {'E', m::kConcatenateWide, Policy::kUnderCheck, 8913, items_of({Item::m, Item::t}), 'E'},
    {'E', m::kVoidTypeSpecified, Policy::kUnderCheck, 8917, items_of({Item::m, Item::t}), 'E'},
    {'E', m::kVoidAssigned, Policy::kUnderCheck, 8991, kAlways, 'E'},
    {'E', m::kVoidArgumentPassed, Policy::kUnderCheck, 8921, items_of({Item::m, Item::t}), 'E'},
    {'E', m::kTooManyArguments, Policy::kUnderCheck, 8553, items_of({Item::m}), 'E'},
    {'E', m::kIncompatibleTypes, Policy::kUnderCheck, 8910, items_of({Item::m, Item::t}), 'E'},
    {'I', m::kBuiltinSymbol, Policy::kNever},
    {'I', m::kPreviousDeclaration, Policy::kNever},
    {'I', m::kPromotionDeclaration, Policy::kNever},
    {'I', m::kPromotionDefinition, Policy::kNever},
    {'I', m::kPromotionEllipsis, Policy::kNever},
    {'W', m::kEmptyDeclaration, Policy::kNever},
    {'W', m::kBothReturns, Policy::kUnderCheck, 8500, items_of({Item::m})},
    {'W', m::kInitDimensionVariable, Policy::kNever},
    {'W', m::kInitBracesExpected, Policy::kUnderCheck, 8002, items_of({Item::m, Item::t})},
    {'W', m::kInitStringAddress, Policy::kNever},
    {'W', m::kInitStaticAddress, Policy::kNever},
    {'W', m::kInefficientOperation, Policy::kUnderCheck, 8600, items_of({Item::m, Item::pn})},
    {'W', m::kStatementNotReached, Policy::kUnderCheck, 8601, items_of({Item::m, Item::pn})},
    {'W', m::kExpectedToReturnValue, Policy::kUnderCheck, 8502, items_of({Item::m, Item::pn})},
    {'W', m::kInitDataWithoutValue, Policy::kUnderCheck, 8050, items_of({Item::m})},
    {'W', m::kEmptyTranslationUnit, Policy::kNever},
    {'W', m::kEnumeratorOptionalComma, Policy::kUnderCheck, 8008, items_of({Item::m, Item::t})},
    {'W', m::kUnknownDirective, Policy::kUnderCheck, 8009, items_of({Item::m, Item::t})},
    {'W', m::kIdentTruncated, Policy::kNever},
    {'W', m::kMemberSemicolonExpected, Policy::kUnderCheck, 8011, items_of({Item::m, Item::t})},
    {'W', m::kWideCharTooLong, Policy::kUnderCheck, 8302, kAlways},
    {'W', m::kNewlineInString, Policy::kNever},
    {'W', m::kOctalEightNine, Policy::kUnderCheck, 8013, items_of({Item::m})},
    {'W', m::kModulusByZero, Policy::kUnderCheck, 8200, items_of({Item::m})},
    {'W', m::kDivisionByZero, Policy::kUnderCheck, 8200, items_of({Item::m})},
    {'W', m::kPrototypeMismatch, Policy::kUnderCheck, 8503, items_of({Item::m})},
    {'W', m::kEllipsisMismatch, Policy::kUnderCheck, 8504, items_of({Item::m})},
    {'W', m::kParameterMismatch, Policy::kUnderCheck, 8505, items_of({Item::m})},
    {'W', m::kParameterCount, Policy::kUnderCheck, 8506, items_of({Item::m})},
    {'W', m::kInvalidDirectiveChar, Policy::kNever},
    {'W', m::kAlertEscape, Policy::kNever},
    {'W', m::kPromotedUnsigned, Policy::kNever},
    {'W', m::kPromotedInt, Policy::kNever},
    {'W', m::kVoidFunctionPointer, Policy::kUnderCheck, 8403, items_of({Item::m, Item::t})},
    {'W', m::kInvalidFieldUsed, Policy::kNever},
    {'W', m::kCastToIncomplete, Policy::kNever},
    {'W', m::kUsedOutOfScope, Policy::kNever},
    {'W', m::kVoidParameterNameIgnored, Policy::kUnderCheck, 8507, items_of({Item::m})},
    {'W', m::kParameterNotPromoted, Policy::kNever},
    {'W', m::kPrototypeAfterTraditional, Policy::kNever},
    {'W', m::kIdentifierWithoutSpecifier, Policy::kUnderCheck, 8510, items_of({Item::m, Item::pn})},
    {'W', m::kStaticFunctionUsedUndefined, Policy::kUnderCheck, 8018, items_of({Item::m})},
    {'W', m::kStaticFunctionUndefined, Policy::kUnderCheck, 8019, items_of({Item::m})},
    {'W', m::kCaseValueTruncated, Policy::kNever},
    {'W', m::kDecimalTooLarge, Policy::kUnderCheck, 8305, items_of({Item::m})},
    {'W', m::kOctalTooLarge, Policy::kUnderCheck, 8306, items_of({Item::m})},
    {'W', m::kHexTooLarge, Policy::kUnderCheck, 8307, items_of({Item::m})},
    {'W', m::kBinaryTooLarge, Policy::kNever},
    {'W', m::kFloatRange, Policy::kNever},
    {'W', m::kDoubleRange, Policy::kNever},
    {'W', m::kNoDeclarationSpecifier, Policy::kUnderCheck, 8020, items_of({Item::m})},
    {'W', m::kObsoleteTypedefQualifier, Policy::kNever},
    {'W', m::kMultipleConst, Policy::kUnderCheck, 8023, items_of({Item::m, Item::t})},
    {'W', m::kMultipleVolatile, Policy::kUnderCheck, 8024, items_of({Item::m, Item::t})},
    {'W', m::kTypedefHasConst, Policy::kUnderCheck, 8025, items_of({Item::m, Item::t})},
    {'W', m::kTypedefHasVolatile, Policy::kUnderCheck, 8026, items_of({Item::m, Item::t})},
    {'W', m::kDuplicateStorageClass, Policy::kUnderCheck, 8027, items_of({Item::m, Item::t})},
    {'W', m::kNoNameInDeclaration, Policy::kUnderCheck, 8028, items_of({Item::m})},
    {'W', m::kBlockTypeHides, Policy::kNever},
    {'W', m::kTagNameLacking, Policy::kUnderCheck, 8030, items_of({Item::m})},
    {'W', m::kTagFirstInParameterList, Policy::kUnderCheck, 8031, items_of({Item::m})},
    {'W', m::kRedeclarationLinkage, Policy::kNever},
    {'W', m::kBuiltinAsStatic, Policy::kNever},
    {'W', m::kPromotedParameterMismatch, Policy::kNever},
    {'W', m::kLinkageInternalExternal, Policy::kNever},
    {'W', m::kLinkageDefinition, Policy::kNever},
    {'W', m::kLinkageDeclarationOld, Policy::kNever},
    {'W', m::kLinkageDeclaration, Policy::kNever},
    {'W', m::kRegisterAggregate, Policy::kNever},
    {'W', m::kHidesParameter, Policy::kNever},
    {'W', m::kHidesPrevious, Policy::kNever},
    {'W', m::kSubscriptZero, Policy::kUnderCheck, 8041, items_of({Item::m})},
    {'W', m::kUselessReturnQualifiers, Policy::kUnderCheck, 8513, items_of({Item::m})},
    {'W', m::kUselessQualifier, Policy::kNever},
    {'W', m::kReturnBlockScopeType, Policy::kNever},
    {'W', m::kHexEscape, Policy::kUnderCheck, 8043, items_of({Item::m})},
    {'W', m::kUselessFunctionQualifiers, Policy::kNever},
    {'W', m::kParameterBlockScopeType, Policy::kNever},
    {'W', m::kVoidParameterNameDropped, Policy::kNever},
    {'W', m::kUselessStorageClass, Policy::kUnderCheck, 8045, items_of({Item::m})},
    {'W', m::kVoidParameterQualifiers, Policy::kNever},
    {'W', m::kParameterImplicitInt, Policy::kUnderCheck, 8518, items_of({Item::m})},
    {'W', m::kTypeInCast, Policy::kNever},
    {'W', m::kExternWithInitializer, Policy::kUnderCheck, 8097, items_of({Item::m})},
    {'W', m::kBitfieldNotInt, Policy::kUnderCheck, 8407, items_of({Item::t})},
    {'W', m::kBitfieldSignAssumed, Policy::kNever},
    {'W', m::kEnumeratorExceedsIntMax, Policy::kNever},
    {'W', m::kConstField, Policy::kNever},
    {'W', m::kVoidToVoid, Policy::kNever},
    {'W', m::kSameNonScalar, Policy::kNever},
    {'W', m::kReturnWithoutValue, Policy::kUnderCheck, 8521, items_of({Item::m, Item::pn})},
    {'W', m::kUnmodifiableObject, Policy::kUnderCheck, 8047, items_of({Item::m})},
    {'W', m::kUnmodifiableAddress, Policy::kNever},
    {'W', m::kAddressOfRvalue, Policy::kNever},
    {'W', m::kAddressOfCast, Policy::kNever},
    {'W', m::kAddressOfRegister, Policy::kNever},
    {'W', m::kAddressInRegister, Policy::kNever},
    {'W', m::kParameterRedeclaredInBody, Policy::kUnderCheck, 8522, items_of({Item::m})},
    {'W', m::kIncompatibleTypes, Policy::kUnderCheck, 8910, items_of({Item::m, Item::t})},
    {'W', m::kLongFloat, Policy::kUnderCheck, 8415, items_of({Item::t})},
    {'W', m::kFixedParameterRequired, Policy::kUnderCheck, 8524, items_of({Item::m})},
    {'W', m::kMediumUsed, Policy::kNever},
    {'W', m::kReturnPointers, Policy::kNever},
    {'W', m::kArgumentPointersOf, Policy::kUnderCheck, 8523, items_of({Item::m})},
    {'W', m::kArgumentPointers, Policy::kNever},
    {'W', m::kAssignPointers, Policy::kUnderCheck, 8417, items_of({Item::m})},
    {'W', m::kReachesEndWithoutReturn, Policy::kNever},
    {'W', m::kFunctionReturnsInt, Policy::kUnderCheck, 8527, items_of({Item::m})},
    {'W', m::kNotModifiable, Policy::kNever},
    {'W', m::kRvalueArray, Policy::kNever},
    {'W', m::kFunctionInBlockStorageClass, Policy::kUnderCheck, 8528, items_of({Item::m})},
    {'W', m::kExternFunctionInBlock, Policy::kUnderCheck, 8529, items_of({Item::m})},
    {'W', m::kParameterTypeMismatch, Policy::kNever},
    {'W', m::kEnumeratorOutOfRange, Policy::kNever},
    {'W', m::kTagInParameterDeclaration, Policy::kNever},
    {'W', m::kLabelNotReferred, Policy::kUnderCheck, 8602, items_of({Item::m})},
    {'W', m::kHexEscapeTooLong, Policy::kNever},
    {'W', m::kCommentEndOutside, Policy::kUnderCheck, 8058, items_of({Item::m})},
    {'W', m::kHexEscapeNoDigit, Policy::kNever},
    {'W', m::kFloatingConversion, Policy::kNever},
    {'W', m::kPointerTruncated, Policy::kNever},
    {'W', m::kFormatIntegralExpected, Policy::kNever},
    {'W', m::kFormatIntegralForC, Policy::kNever},
    {'W', m::kFormatPointerToVoid, Policy::kNever},
    {'W', m::kFormatPointerToIntegral, Policy::kNever},
    {'W', m::kFormatTooManyArguments, Policy::kNever},
    {'W', m::kMemberNameRequired, Policy::kUnderCheck, 8060, items_of({Item::m})},
    {'W', m::kPointerExpanded, Policy::kNever},
    {'W', m::kBlockExternRedeclaresGlobal, Policy::kNever},
    {'W', m::kUnknownEscape, Policy::kNever},
    {'W', m::kEscapeCharRange, Policy::kNever},
    {'W', m::kEscapeWideRange, Policy::kNever},
    {'W', m::kArithmeticError, Policy::kNever},
    {'W', m::kFormatUnknownFlagByte, Policy::kNever},
    {'W', m::kFormatUnknownFlag, Policy::kNever},
    {'W', m::kReturnNotPromoted, Policy::kNever},
    {'W', m::kConstantNotUnsigned, Policy::kNever},
    {'W', m::kUselessDeclaration, Policy::kNever},
    {'W', m::kIncompleteArrayElement, Policy::kNever},
    {'W', m::kDifferentSemantics, Policy::kNever},
    {'W', m::kCallWithoutPrototype, Policy::kUnderCheck, 8540, items_of({Item::t, Item::pn})},
    {'W', m::kStringAddressCondition, Policy::kNever},
    {'W', m::kRangeOperator, Policy::kNever},
    {'W', m::kFormatStringExpected, Policy::kNever},
    {'W', m::kRegisterArrayAddress, Policy::kNever},
    {'W', m::kFormatTooManyConversions, Policy::kNever},
    {'W', m::kRangeInitializer, Policy::kNever},
    {'W', m::kFormatLongDoubleExpected, Policy::kNever},
    {'W', m::kFormatFloatingExpected, Policy::kNever},
    {'W', m::kRangeBitfieldOperator, Policy::kNever},
    {'W', m::kDifferentTypes, Policy::kNever},
    {'W', m::kEndOfLoopNotReached, Policy::kNever},
    {'W', m::kLoopNotEntered, Policy::kUnderCheck, 8604, items_of({Item::m, Item::pn})},
    {'W', m::kOldStyleHidesPrototype, Policy::kNever},
    {'W', m::kConstWithoutInitializer, Policy::kUnderCheck, 8069, items_of({Item::m})},
    {'W', m::kStaticHidesExternal, Policy::kNever},
    {'W', m::kTypedefHidesExternal, Policy::kNever},
    {'W', m::kAutoHidesExternal, Policy::kNever},
    {'W', m::kFunctionConversion, Policy::kNever},
    {'W', m::kIncompleteExpressionType, Policy::kNever},
    {'W', m::kExpressionTypeIs, Policy::kUnderCheck, 8427, items_of({Item::c})},
    {'W', m::kFoldUnderflow, Policy::kNever},
    {'W', m::kFoldFloatException, Policy::kNever},
    {'W', m::kFoldFloatDivision, Policy::kUnderCheck, 8208, items_of({Item::m})},
    {'W', m::kFoldFloatOverflow, Policy::kNever},
    {'W', m::kFoldFloatUnderflow, Policy::kNever},
    {'W', m::kFoldFloatInexact, Policy::kNever},
    {'W', m::kConversionOutOfRange, Policy::kNever},
    {'W', m::kFoldOutOfRange, Policy::kNever},
    {'W', m::kUnknownEscapeOctal, Policy::kNever},
    {'W', m::kReturnLocalAddress, Policy::kNever},
    {'W', m::kReturnParameterAddress, Policy::kNever},
    {'W', m::kBuiltinRedefined, Policy::kNever},
    {'W', m::kObsoleteTypedef, Policy::kNever},
    {'W', m::kVoidParameterMismatch, Policy::kNever},
    {'W', m::kDefinedButBuiltin, Policy::kNever},
    {'W', m::kPlainCharSubscript, Policy::kNever},
    {'W', m::kSwitchWithoutDefault, Policy::kUnderCheck, 8605, items_of({Item::m})},
    {'W', m::kFormatPointerRequired, Policy::kNever},
    {'W', m::kNoStructMemberName, Policy::kNever},
    {'W', m::kNoUnionMemberName, Policy::kNever},
    {'W', m::kNegativeShift, Policy::kUnderCheck, 8210, items_of({Item::m, Item::t})},
    {'W', m::kShiftTooLarge, Policy::kUnderCheck, 8211, items_of({Item::m})},
    {'W', m::kMemberSizeZero, Policy::kUnderCheck, 8079, items_of({Item::m})},
    {'W', m::kTypeUsed, Policy::kNever},
    {'W', m::kPointerConstantCompare, Policy::kNever},
    {'W', m::kNullAddressComparison, Policy::kNever},
    {'W', m::kCastNotLvalue, Policy::kUnderCheck, 8213, items_of({Item::m, Item::t})},
    {'W', m::kCastWider, Policy::kNever},
    {'W', m::kCastNarrower, Policy::kNever},
    {'W', m::kUselessParameterQualifier, Policy::kNever},
    {'W', m::kIndirectCall, Policy::kNever},
    {'W', m::kEllipsisNotAnsi, Policy::kNever},
    {'W', m::kMultiCharTooLong, Policy::kNever},
    {'W', m::kMultiChar, Policy::kNever},
    {'W', m::kSectionEquals, Policy::kUnderCheck, 9120, kEM},
    {'W', m::kVectorInvalidType, Policy::kUnderCheck, 9130, kEM},
    {'W', m::kVectorNumberMissing, Policy::kUnderCheck, 9131, kEM},
    {'W', m::kVectorNotFound, Policy::kUnderCheck, 9132, kEM},
    {'W', m::kVectorNumberSign, Policy::kUnderCheck, 9135, kEM},
    {'W', m::kModeNumberInvalid, Policy::kUnderCheck, 9213, kEM},
    {'W', m::kModeNumberRange, Policy::kUnderCheck, 9214, kEM},
    {'W', m::kModeNumberDiffers, Policy::kUnderCheck, 9215, kEM},
    {'W', m::kSectionAddress, Policy::kUnderCheck, 9136, kEM},
};

// Checks the order that the binary search in route_diagnostic relies on. In a table out of order
// the search could pass over a row that exists, and its diagnostic would then be printed as if it
// had no policy. The rows name their numbers through constants, so the order cannot be seen from
// the names and has to be tested on the values.
constexpr bool policy_sorted() {
  // Starts at 1 because each step compares a row with the one before it. Neighbours are enough: if
  // every adjacent pair is in order, the whole table is.
  for (size_t i = 1; i < std::size(kPolicy); ++i) {
    const PolicyRow& a = kPolicy[i - 1];
    const PolicyRow& b = kPolicy[i];
    // The numbers are compared only within one severity, so they may start low again where 'E'
    // gives way to 'I' or 'I' to 'W'. Equal numbers under one severity fail as well: the search
    // would stop at the first of the two rows and the second would have no effect.
    if (a.severity > b.severity || (a.severity == b.severity && a.internal >= b.internal)) return false;
  }
  return true;
}
// Evaluated at compile time wherever this header is included, so a misplaced or repeated row stops
// the build instead of misrouting a message at run time. A changed value of a message constant can
// trigger it too, with no edit to the table; the remedy is to move the row to its new place.
static_assert(policy_sorted());

// The route of one compiler diagnostic for the front end's reporters.
cc::DiagRoute route_diagnostic(const CheckItems& items, char severity, uint16_t internal);

}  // namespace chk
