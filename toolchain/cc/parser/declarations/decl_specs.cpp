// Specifier records: building them keyword by keyword, merging type
// specifiers through the combination table, qualifier lists, and the
// type a finished list stands for.
#include "toolchain/cc/parser/declarations/decl_specs.h"

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint32_t kShortLongBits = kSpecShort | kSpecLong | kSpecMedium | kSpecLongLong;
constexpr uint32_t kSignBits = kSpecSigned | kSpecUnsigned;
// These are compared with the whole set of basic bits, so one further specifier, such as unsigned
// beside long and char, no longer matches.
constexpr uint32_t kLongFloat = kSpecLong | kSpecFloat, kLongChar = kSpecLong | kSpecChar;
constexpr size_t kStackStep = 128;

// One qualifier's two warnings: given twice, and given again on a
// typedef name whose type already has it.
struct QualifierRow {
  uint16_t bit;
  uint16_t repeated;
  uint16_t on_typedef;
};
constexpr QualifierRow kQualifierRows[] = {
    {kQualConst, m::kMultipleConst, m::kTypedefHasConst},
    {kQualVolatile, m::kMultipleVolatile, m::kTypedefHasVolatile},
    {kQualInterrupt, m::kMultipleInterrupt, m::kTypedefHasInterrupt},
    {kQualSubinterrupt, m::kMultipleSubinterrupt, m::kTypedefHasSubinterrupt},
    {kQualIo, m::kMultipleIo, m::kTypedefHasIo},
    {kQualFar, m::kMultipleFar, m::kTypedefHasFar},
    {kQualNear, m::kMultipleNear, m::kTypedefHasNear},
    {kQualDirect, m::kMultipleDirect, m::kTypedefHasDirect},
    {kQualNosavereg, m::kMultipleNosavereg, m::kTypedefHasNosavereg},
    {kQualRestrict, m::kMultipleRestrict, m::kTypedefHasRestrict},
};

// The typedef's qualifiers that count as the same one again: the memory
// spaces stand for each other in pairs.
uint16_t already_present(uint16_t typedef_quals, uint16_t bit) {
  // The caller tests the result for non-zero. With a typedef that is far and a written near, the
  // near bit comes back and the near row's warning is given.
  switch (bit) {
    case kQualIo:
    case kQualDirect: return typedef_quals & (kQualIo | kQualDirect) ? bit : 0;
    case kQualFar:
    case kQualNear: return typedef_quals & (kQualFar | kQualNear) ? bit : 0;
    default: return typedef_quals & bit;
  }
}

// The order in which the error bits are reported: the first set one.
struct ErrorRow {
  uint16_t bit;
  uint16_t number;
};
// The reporting loop stops at the first match, so the order of the rows is the priority: with
// kSerrSameType and kSerrDataTypes both set, the same-type message is given. kSerrDuplicateStorage
// has no row because it is a warning, handled apart.
constexpr ErrorRow kErrorRows[] = {
    {kSerrCharShortLong, m::kShortLongWithChar},     {kSerrShortLong, m::kShortOrLong},
    {kSerrSigned, m::kSignedOrUnsigned},             {kSerrStorageClasses, m::kMultipleStorageClasses},
    {kSerrLong, m::kInvalidLong},                    {kSerrFundamentalElaborate, m::kFundamentalAndElaborate},
    {kSerrElaborates, m::kTwoElaborateTypes},        {kSerrSameType, m::kSameDataTypeTwice},
    {kSerrDataTypes, m::kDifferentDataTypes},
};

// The zeroed record has no type, no qualifiers and no error bits, so each builder below fills in
// just what its keyword brings. It comes from the temporary pool, unlike the shared error record.
DeclSpecRec* new_record(FrontRun& run) {
  auto* rec = static_cast<DeclSpecRec*>(temp_zalloc_host(run.pools, sizeof(DeclSpecRec)));
  rec->rec_tag = kTagDeclSpec;
  return rec;
}

// The table answers kTyError for a set of specifiers that names no type.
bool valid_combination(const FrontRun& run, uint32_t bits) { return spec_combo_lookup(run.types, bits) != kTyError; }

// A qualifier list with one more: the repeated-qualifier warning and the
// two memory-space conflicts, in which the later one is not taken.
uint16_t add_qualifier(FrontRun& run, uint16_t list, uint16_t bit) {
  // A repeated qualifier leaves the list as it was, so the warning is the sole effect.
  if (list & bit) {
    for (const QualifierRow& row : kQualifierRows)
      if (row.bit == bit) diag_warn(run, row.repeated);
    return list;
  }
  if ((bit == kQualFar && (list & kQualNear)) || (bit == kQualNear && (list & kQualFar))) {
    diag_warn(run, m::kNearFarConflict);
    return list;
  }
  if ((bit == kQualIo && (list & kQualDirect)) || (bit == kQualDirect && (list & kQualIo))) {
    diag_warn(run, m::kIoDirectConflict);
    return list;
  }
  return static_cast<uint16_t>(list | bit);
}

// Two sets of basic type specifiers: `rest` takes `bits` or an error bit.
void merge_basic(FrontRun& run, uint32_t bits, DeclSpecRec* rest) {
  const uint32_t held = rest->spec_bits & kSpecBasicMask;
  // A further long on top of long long is an error, caught before the table is asked.
  if ((bits & kSpecLong) && (held & kSpecLongLong)) {
    rest->serr |= kSerrLong;
    return;
  }
  // A second long replaces the kSpecLong bit by kSpecLongLong. For `long long int`, rest holds
  // long and int, the new bits are long, and the result is long long with int if the table has
  // that pair.
  if (bits & held & kSpecLong) {
    const uint32_t longer = (rest->spec_bits & ~kSpecLong) | kSpecLongLong;
    if (valid_combination(run, longer & kSpecBasicMask))
      rest->spec_bits = longer;
    else
      rest->serr |= kSerrLong;
    return;
  }
  // There is no return here: for `int int` the union equals what rest already held, so the table
  // accepts it and the record keeps a usable type beside the error bit.
  if (bits & held) rest->serr |= kSerrSameType;
  const uint32_t both = bits | held;
  if (valid_combination(run, both)) {
    rest->spec_bits |= bits;
    return;
  }
  // The tests run from the particular to the general, and the first that fits names the error.
  // They look at the new bits, except that char is looked for among those already held.
  if ((held & kSpecChar) && (bits & kShortLongBits))
    rest->serr |= kSerrCharShortLong;
  else if (bits & (kSpecShort | kSpecLong))
    rest->serr |= kSerrShortLong;
  else if (bits & kSignBits)
    rest->serr |= kSerrSigned;
  else
    rest->serr |= kSerrDataTypes;
}

// A typedef name modified by basic specifiers, under the setting that
// accepts it: the typedef's specifier bits and the new ones combined.
void merge_obsolete_typedef(FrontRun& run, const TypeRec* typedef_type, uint32_t bits, DeclSpecRec* rest) {
  // The typedef's own specifier bits take part: a typedef of int modified by unsigned is looked up
  // as int with unsigned.
  const uint32_t both = (typedef_type->spec_bits & kSpecBasicMask) | bits;
  if (!valid_combination(run, both)) {
    diag_error(run, m::kObsoleteTypedefInvalid);
    rest->serr |= kSerrDataTypes;
    // The message has just been given, so this keeps spec_report_named from reporting the
    // kSerrDataTypes bit again.
    rest->reported = true;
    return;
  }
  if (typedef_type->quals & rest->squals) diag_warn(run, m::kObsoleteTypedefQualifier);
  diag_warn(run, m::kObsoleteTypedef);
  // The record now describes a basic type. Both type pointers must be cleared, or spec_finish
  // would take its typedef branch and ignore the combined bits.
  rest->spec_bits = (rest->spec_bits & ~kSpecBasicMask) | both;
  rest->typedef_type = nullptr;
  rest->stype = nullptr;
}

// Turns the collected bits into a type with the written qualifiers. Failure is signalled through
// `failed`, and the caller then swaps in the shared error record.
TypeRec* basic_type(FrontRun& run, DeclSpecRec* rec, bool& failed) {
  const uint32_t bits = rec->spec_bits & kSpecBasicMask;
  unsigned kind = spec_combo_lookup(run.types, bits);
  if (kind == kTyError) {
    failed = true;
    return nullptr;
  }
  // Llonglong accepts `long long' without a word, as it does its constants.
  if ((bits & kSpecLongLong) && !run.sw[Named::kLongLong]) diag_warn(run, m::kLongLongUsed);
  // The kind is replaced after the warning, so `long float` is built as double.
  if (bits == kLongFloat) {
    diag_warn(run, m::kLongFloat);
    kind = kTyDouble;
  }
  if ((bits & kSpecMedium) && preset_in_force(run, 'C')) diag_warn(run, m::kMediumUsed);
  // Without the named switch `long char` is refused, even though the table knows the combination.
  if (bits == kLongChar && !run.sw[Named::kLongChar]) {
    diag_error(run, m::kLongCharForbidden);
    failed = true;
    return nullptr;
  }
  return type_make(run.types, kind, rec->squals, nullptr);
}

// The typedef's type with the written qualifiers added; a qualifier it
// already has is worth a warning. The result keeps the typedef's name.
TypeRec* typedef_type(FrontRun& run, DeclSpecRec* rec) {
  TypeRec* type = rec->typedef_type;
  // With no written qualifiers the typedef's own type record is handed out, so the caller must not
  // change it in place.
  if (!rec->squals) return type;
  // The qualifiers of an array are its element's, of a function its
  // return type's: those are what the typedef already has.
  const TypeRec* level = type;
  while ((level->kind == kTyArray || level->kind == kTyFunction) && level->base) level = level->base;
  for (const QualifierRow& row : kQualifierRows)
    if ((rec->squals & row.bit) && already_present(level->quals, row.bit)) diag_warn(run, row.on_typedef);
  TypeRec* t = type_requalify(run.types, type, rec->squals);
  if (t == type) return type;
  // Requalifying may give a type that has lost the typedef's name. The name is put on a copy,
  // which leaves the record from type_requalify unmarked for its other users.
  if (t->typedef_sym != type->typedef_sym) {
    t = type_copy(run.types, t);
    t->typedef_sym = type->typedef_sym;
  }
  return t;
}

}  // namespace

// Made at the first request and kept in run.specs, hence the permanent pool. It is recognised by
// its address, and `reported` is set from the start so that it brings no message of its own.
DeclSpecRec* spec_error_record(FrontRun& run) {
  DeclSpecState& s = run.specs;
  if (!s.error) {
    s.error = static_cast<DeclSpecRec*>(perm_zalloc_host(run.pools, sizeof(DeclSpecRec)));
    s.error->rec_tag = kTagDeclSpec;
    s.error->stype = run.types.t_error;
    s.error->reported = true;
  }
  return s.error;
}

// A null record counts as erroneous too, so the functions below can take a missing list without a
// separate test.
bool spec_is_error(FrontRun& run, const DeclSpecRec* rec) { return !rec || rec == spec_error_record(run); }

DeclSpecRec* spec_default_int(FrontRun& run) {
  DeclSpecRec* rec = new_record(run);
  // Bits and type are both filled in, so the record can be used without spec_finish. The int bit
  // also makes spec_merge treat it as a basic type and not as a tagged one.
  rec->spec_bits = kSpecInt;
  rec->stype = run.types.t_int;
  return rec;
}

DeclSpecRec* spec_new_sclass(FrontRun& run, intptr_t sclass) {
  DeclSpecRec* rec = new_record(run);
  rec->sclass = static_cast<uint8_t>(sclass);
  return rec;
}

// The bits are stored unchecked; the table is consulted when records are merged or finished.
DeclSpecRec* spec_new_type(FrontRun& run, intptr_t bits) {
  DeclSpecRec* rec = new_record(run);
  rec->spec_bits = static_cast<uint32_t>(bits);
  return rec;
}

DeclSpecRec* spec_new_qual(FrontRun& run, intptr_t qual) {
  DeclSpecRec* rec = new_record(run);
  rec->squals = static_cast<uint16_t>(qual);
  return rec;
}

DeclSpecRec* spec_typedef_name(FrontRun& run, IdentRec* name) {
  const SymbolRec* sym = name ? ident_visible(name) : nullptr;
  // An unknown name, or one whose type is missing or erroneous, yields the shared error record
  // with no message from here.
  if (!sym || !sym->type || sym->type->kind == kTyError) return spec_error_record(run);
  DeclSpecRec* rec = new_record(run);
  rec->typedef_type = sym->type;
  rec->stype = sym->type;
  return rec;
}

// Errors are noted as bits and wait for spec_report, where a declared name can be shown. On a
// clash the class already in `rest` stays.
DeclSpecRec* spec_add_sclass(FrontRun& run, intptr_t sclass, DeclSpecRec* rest) {
  if (spec_is_error(run, rest)) return spec_error_record(run);
  if (rest->sclass == sclass)
    rest->serr |= kSerrDuplicateStorage;
  else if (rest->sclass != kScNone)
    rest->serr |= kSerrStorageClasses;
  else
    rest->sclass = static_cast<uint8_t>(sclass);
  return rest;
}

DeclSpecRec* spec_add_qual(FrontRun& run, intptr_t qual, DeclSpecRec* rest) {
  if (spec_is_error(run, rest)) return spec_error_record(run);
  rest->squals = add_qualifier(run, rest->squals, static_cast<uint16_t>(qual));
  return rest;
}

// The same rules as spec_add_qual for a bare list of qualifier bits that has no record around it.
intptr_t qualifier_add(FrontRun& run, intptr_t list, intptr_t qual) {
  return add_qualifier(run, static_cast<uint16_t>(list), static_cast<uint16_t>(qual));
}

// Folds `first` into `rest` and returns `rest`, or the shared error record if either side is
// erroneous. Clashes set error bits and leave the record in use. There are three cases for
// `first`: a typedef name, a tagged type, or basic specifiers, qualifiers and the like.
DeclSpecRec* spec_merge(FrontRun& run, DeclSpecRec* first, DeclSpecRec* rest) {
  if (spec_is_error(run, first) || spec_is_error(run, rest)) return spec_error_record(run);
  // Read before anything is merged, as the branches below change `rest`.
  const uint32_t held_basic = rest->spec_bits & kSpecBasicMask, held_tag = rest->spec_bits & kTagSpecBits;
  if (first->typedef_type) {
    if (held_basic && !held_tag && obsolete_typedef_setting(run)) {
      merge_obsolete_typedef(run, first->typedef_type, held_basic, rest);
      rest->squals |= first->squals;
      return rest;
    }
    // The typedef still takes over after a clash, so the record has a type for the declarator
    // while the error bit awaits its message.
    if (held_basic || held_tag || rest->typedef_type) rest->serr |= kSerrDataTypes;
    rest->typedef_type = first->typedef_type;
    rest->stype = first->stype;
    // Qualifiers are joined by a plain or, here and at the other exits, so this path gives no
    // repeated-qualifier or near/far warning.
    rest->squals |= first->squals;
    return rest;
  }
  const uint32_t basic = first->spec_bits & kSpecBasicMask, tag = first->spec_bits & kTagSpecBits;
  // A type pointer without basic bits also marks a tagged type. The typedef case has been dealt
  // with above, and the basic bits rule out the record from spec_default_int.
  if (tag || (first->stype && !basic)) {
    if (held_basic)
      rest->serr |= kSerrFundamentalElaborate;
    else if (held_tag)
      rest->serr |= kSerrElaborates;
    else if (rest->typedef_type)
      rest->serr |= kSerrDataTypes;
    else {
      // The tag's data moves over only when `rest` names no type yet. The flags are or-ed so that
      // one already set in `rest` survives, while the declaration level is taken from the tag.
      rest->spec_bits |= tag;
      rest->stype = first->stype;
      rest->tag_ref = first->tag_ref;
      rest->in_cast |= first->in_cast;
      rest->has_decl |= first->has_decl;
      rest->decl_level = first->decl_level;
    }
    rest->squals |= first->squals;
    return rest;
  }
  // Basic bits before a typedef name, as in `unsigned T`, mirror the `T unsigned` case above and
  // depend on the same setting.
  if (held_tag)
    rest->serr |= kSerrFundamentalElaborate;
  else if (rest->typedef_type && obsolete_typedef_setting(run))
    merge_obsolete_typedef(run, rest->typedef_type, basic, rest);
  else if (rest->typedef_type)
    rest->serr |= kSerrDataTypes;
  else
    merge_basic(run, basic, rest);
  rest->squals |= first->squals;
  return rest;
}

// Settles stype from what was collected. The typedef test must come first, because a typedef
// record has stype set as well and would otherwise pass for a tagged type.
DeclSpecRec* spec_finish(FrontRun& run, DeclSpecRec* spec) {
  if (spec_is_error(run, spec)) return spec_error_record(run);
  if (spec->typedef_type) {
    spec->stype = typedef_type(run, spec);
    return spec;
  }
  // A refused combination turns the whole list into the shared error record, so later steps do not
  // meet a null type.
  if (spec->spec_bits & kSpecBasicMask) {
    bool failed = false;
    spec->stype = basic_type(run, spec, failed);
    return failed ? spec_error_record(run) : spec;
  }
  if (spec->stype) {
    // A tagged type: its tag with the written qualifiers.
    if (spec->squals) spec->stype = type_requalify(run.types, spec->stype, spec->squals);
    return spec;
  }
  // No type was written, just qualifiers or a storage class: `const x` gets a const int.
  spec->stype = type_make(run.types, kTyInt, spec->squals, nullptr);
  return spec;
}

// Reports a list once: the flag is set before the messages, so a second call is silent. A
// duplicate storage class is warned of besides any error, and of the errors one is shown.
void spec_report_named(FrontRun& run, DeclSpecRec* spec, const char* name) {
  if (spec_is_error(run, spec) || spec->reported) return;
  spec->reported = true;
  const char* shown = name ? name : "(noname)";
  if (spec->serr & kSerrDuplicateStorage) diag_warn(run, m::kDuplicateStorageClass, {shown});
  for (const ErrorRow& row : kErrorRows)
    if (spec->serr & row.bit) {
      diag_error(run, row.number, {shown});
      break;
    }
}

void spec_report(FrontRun& run, DeclSpecRec* spec) { spec_report_named(run, spec, nullptr); }

void spec_push(FrontRun& run, DeclSpecRec* spec) {
  std::vector<DeclSpecRec*>& stack = run.specs.stack;
  // Reserving in advance makes the stack grow by 128 entries at least, from an empty one as well,
  // and the push that follows needs no reallocation.
  if (stack.size() == stack.capacity()) stack.reserve(stack.capacity() + kStackStep);
  stack.push_back(spec);
}

DeclSpecRec* spec_pop(FrontRun& run) {
  std::vector<DeclSpecRec*>& stack = run.specs.stack;
  // An empty stack gives nullptr, which spec_is_error takes as an erroneous list.
  if (stack.empty()) return nullptr;
  DeclSpecRec* top = stack.back();
  stack.pop_back();
  return top;
}

DeclSpecRec* spec_top(FrontRun& run) {
  const std::vector<DeclSpecRec*>& stack = run.specs.stack;
  return stack.empty() ? nullptr : stack.back();
}

// Remembers how many tags had been declared when the list began. The marks form a stack because
// lists can nest; each start needs its finish.
void specifier_qualifier_list_start(FrontRun& run) { run.members.list_marks.push_back(run.members.tags_declared); }

DeclSpecRec* specifier_qualifier_list_finish(FrontRun& run, DeclSpecRec* spec) {
  DeclSpecRec* rec = spec_finish(run, spec);
  auto& marks = run.members.list_marks;
  // Without a mark there is no count to compare with, so the record is returned unmarked.
  if (marks.empty()) return rec;
  // A higher count means a tag was declared inside the list: 5 at the start and 6 now sets
  // in_cast. The error record is shared by all bad lists and must not be marked.
  if (run.members.tags_declared > marks.back() && !spec_is_error(run, rec)) rec->in_cast = 1;
  marks.pop_back();
  return rec;
}

// All three are cleared together, since the list depths are positions in the specifier stack and
// mean nothing once it is empty.
void spec_stack_clear(FrontRun& run) {
  run.specs.stack.clear();
  run.members.list_marks.clear();
  run.specs.list_depths.clear();
}

}  // namespace cc
