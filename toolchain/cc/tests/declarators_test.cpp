// Declarators built as the grammar builds them and joined to their
// specifiers: the shape of the derived types, where the family's
// qualifiers end up, pointer sizes, and the typedef name a qualified
// typedef type keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "started_run.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {
namespace {

class Declarators : public StartedRun {
 public:
  explicit Declarators(const std::vector<std::string>& args = {}) : StartedRun(args, "t.c") {
    // The dumps are compared as exact text, so nothing in them may change from one run to the
    // next.
    run().trees.no_addresses = true;
    run().diag.state().file = "t.c";
    run().diag.state().line = 1;
  }
  // The same text gives the same record, so a test can build a declarator with a name and later
  // look up what that name stands for.
  IdentRec* name(const char* text) {
    return ident_enter(run().scopes, run().scopes.ordinary, text, static_cast<uint32_t>(std::strlen(text)));
  }
  TreeNode* ident(const char* text) { return declarator_ident(run(), name(text)); }
  // Specifiers written as the grammar reduces them: the last one first.
  DeclSpecRec* specs(uint32_t type_bits, uint16_t quals = 0, uint8_t sclass = kScNone) {
    // For "static const int" the type comes first, then const, then static.
    DeclSpecRec* rec = spec_new_type(run(), type_bits);
    // Adds one qualifier at a time, from the lowest bit up: a mask of 5 adds 1 and then 4. The
    // test for a zero bit ends the loop when the shift runs out of the 16 bits; without it, a mask
    // with the top bit set would loop for ever, as zero is never greater than the mask.
    for (uint16_t bit = 1; bit && bit <= quals; bit = static_cast<uint16_t>(bit << 1))
      if (quals & bit) rec = spec_add_qual(run(), bit, rec);
    if (sclass) rec = spec_add_sclass(run(), sclass, rec);
    return spec_finish(run(), rec);
  }
  // Closes the parameter scope through parameter_part, so the caller must have called
  // parameter_scope_open before building the parameters. An empty vector passes a null list.
  TreeNode* prototype(std::vector<TreeNode*> params) {
    TreeNode* list = nullptr;
    for (TreeNode* p : params) list = list ? param_list_append(run(), list, parameter_node(run(), p)) : parameter_node(run(), p);
    return parameter_part(run(), list);
  }
  // The last argument tells the parser that there is no declarator at all, as in the parameter
  // list (void).
  TreeNode* parameter(DeclSpecRec* spec, TreeNode* declarator) {
    return parameter_declare(run(), spec, declarator, declarator == nullptr);
  }
  // type_dump writes only to a stream, so the text goes through a temporary file and is read back
  // from its start.
  std::string dump(const TypeRec* type) {
    std::FILE* f = std::tmpfile();
    type_dump(run().trees, f, type);
    std::fflush(f);
    std::rewind(f);
    std::string r;
    // The character is kept in an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(f)) != EOF;) r += static_cast<char>(c);
    std::fclose(f);
    return r;
  }
  // The declarator's type, or "(none)" when it was refused.
  std::string finished(DeclSpecRec* spec, TreeNode* declarator) {
    // A refused declarator comes back as null. It is turned into a fixed text, so that a test can
    // compare it like any dump.
    SymbolRec* sym = declarator_finish(run(), spec, declarator);
    return sym ? dump(sym->type) : "(none)";
  }
};

// The dumps read from the name outwards: "[nil]*int" is an array without a bound whose elements
// are pointers to int, while "*[nil]int" is a pointer to such an array. The builder nearest the
// name is the innermost call.
TEST(DeclaratorShapes, DerivedTypesNestAsWritten) {
  Declarators d;
  CcRun& run = d.run();
  // int *a[];  int (*b)[];  int * const * c;  int f(void)  int (*g)();
  EXPECT_EQ(d.finished(d.specs(kSpecInt), declarator_pointer(run, pointer_make(run, 0, nullptr),
                                                              declarator_array(run, d.ident("a"), 0, nullptr))),
            "[nil]*int");
  EXPECT_EQ(d.finished(d.specs(kSpecInt),
                       declarator_array(run, declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("b")), 0,
                                        nullptr)),
            "*[nil]int");
  // The outer pointer_make stands for the star written first, the one next to int. Its const
  // therefore lands on the inner pointer: c itself may change, but the pointer it points at may
  // not.
  TreeNode* c = declarator_pointer(run, pointer_make(run, kQualConst, pointer_make(run, 0, nullptr)), d.ident("c"));
  EXPECT_EQ(d.finished(d.specs(kSpecInt), c), "*const *int");
  // Opened here because prototype() closes it again.
  parameter_scope_open(run);
  TreeNode* f = declarator_function(run, d.ident("f"), d.prototype({d.parameter(d.specs(kSpecVoid), nullptr)}));
  EXPECT_EQ(d.finished(d.specs(kSpecInt), f), "( void)int");
  // A null parameter part stands for empty parentheses and is dumped as "( )", unlike "( void)"
  // above.
  TreeNode* g = declarator_function(run, declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("g")), nullptr);
  EXPECT_EQ(d.finished(d.specs(kSpecChar), g), "*( )char");
  EXPECT_EQ(d.printed(), "");
}

TEST(DeclaratorShapes, FunctionAttributesStayOnlyOnAFunctionsReturnType) {
  Declarators d;
  CcRun& run = d.run();
  parameter_scope_open(run);
  TreeNode* handler = declarator_function(run, d.ident("handler"), d.prototype({d.parameter(d.specs(kSpecVoid), nullptr)}));
  // The qualifier is written with the return type but ends up on the function type, so it appears
  // in front of the parameter list and not before the last void.
  EXPECT_EQ(d.finished(d.specs(kSpecVoid, kQualInterrupt), handler), "__interrupt ( void)void");
  EXPECT_EQ(d.printed(), "");
  // On a plain object the attribute is dropped with a warning, and the declaration goes on as an
  // ordinary int.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualInterrupt), d.ident("x")), "int");
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualNosavereg), d.ident("y")), "int");
  EXPECT_EQ(d.printed(),
            "*** t.c(1) W1251C: __interrupt or __subinterrupt do not operate on function declarator\n"
            "*** t.c(1) W1384C: __nosavereg not operate on function declarator\n");
}

TEST(DeclaratorShapes, AFunctionsReturnLevelTakesNoMemorySpaceOfData) {
  Declarators d;
  CcRun& run = d.run();
  // The space would describe the returned value, which is no object in memory. It is dropped with
  // a warning, and the function is still declared.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualIo), declarator_function(run, d.ident("f"), nullptr)), "( )int");
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualDirect), declarator_function(run, d.ident("g"), nullptr)), "( )int");
  EXPECT_EQ(d.printed(),
            "*** t.c(1) W1254C: __io operate on function declarator\n"
            "*** t.c(1) W1367C: __direct operate on function declarator\n");
}

TEST(DeclaratorShapes, FarAndNearAreDroppedOnLocalsOnly) {
  Declarators d;
  CcRun& run = d.run();
  // At file level and for static or extern locals the space stays.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualFar), d.ident("g")), "__far int");
  // Two scopes, one for parameters and one for the body, make the following declarators local.
  scope_open(run.scopes);
  scope_open(run.scopes);
  // The storage class decides: static and extern locals keep their space without a warning.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualFar, kScStatic), d.ident("y")), "__far int");
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualNear, kScExtern), d.ident("e")), "__near int");
  EXPECT_EQ(d.printed(), "");
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualFar), d.ident("x")), "int");
  // An array's space is its element's; a pointer to far data is a local
  // near object.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualNear), declarator_array(run, d.ident("a"), 0, nullptr)), "[nil]int");
  // Here far belongs to the int pointed at, not to the local p, so it stays and nothing is
  // printed.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualFar), declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("p"))),
            "*__far int");
  // Now far stands on the pointer itself, which is the local object, so it is dropped.
  TreeNode* q = declarator_pointer(run, pointer_make(run, kQualFar, nullptr), d.ident("q"));
  EXPECT_EQ(d.finished(d.specs(kSpecInt), q), "*int");
  // Of the locals without a storage class, x, a and q each warn once; p adds nothing.
  EXPECT_EQ(d.printed(), "*** t.c(1) W1371C: __far or __near cannot specify to local variable\n"
                             "*** t.c(1) W1371C: __far or __near cannot specify to local variable\n"
                             "*** t.c(1) W1371C: __far or __near cannot specify to local variable\n");
  // A type name is no variable.
  EXPECT_EQ(d.dump(cast_type_finish(run, d.specs(kSpecInt, kQualFar), nullptr)->type), "__far int");
}

TEST(DeclaratorShapes, PointerSizeFollowsWhatItPointsAt) {
  Declarators d;
  CcRun& run = d.run();
  // The width follows the space of the target: 32 bits for a pointer to far data and 16 for the
  // others in this test.
  SymbolRec* far_data = declarator_finish(
      run, d.specs(kSpecChar, kQualFar), declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("p")));
  SymbolRec* near_data = declarator_finish(
      run, d.specs(kSpecChar), declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("q")));
  ASSERT_TRUE(far_data && near_data);
  EXPECT_EQ(far_data->type->bits, 32);
  EXPECT_EQ(near_data->type->bits, 16);
  // A pointer to a far function; the pointer to it is itself near data.
  TreeNode* fp = declarator_function(run, declarator_pointer(run, pointer_make(run, 0, nullptr), d.ident("fp")), nullptr);
  // The specifiers carry far beside the return type, but it moves to the function level, and that
  // makes the pointer to the function 32 bits wide.
  SymbolRec* far_code = declarator_finish(run, d.specs(kSpecInt, kQualFar), fp);
  ASSERT_TRUE(far_code);
  EXPECT_EQ(far_code->type->bits, 32);
  // Of a pointer to a far pointer, only the inner one is far.
  TreeNode* pp = declarator_pointer(run, pointer_make(run, 0, pointer_make(run, 0, nullptr)), d.ident("pp"));
  SymbolRec* two = declarator_finish(run, d.specs(kSpecInt, kQualFar), pp);
  ASSERT_TRUE(two);
  // The far int makes the inner pointer 32 bits wide. That inner pointer lies in near memory, so
  // the outer one needs only 16.
  EXPECT_EQ(two->type->bits, 16);
  EXPECT_EQ(two->type->base->bits, 32);
}

TEST(DeclaratorShapes, ImpossibleDerivationsAreRefused) {
  Declarators d;
  CcRun& run = d.run();
  // Builders wrap outwards from the name, so an array around a function means a function returning
  // an array. The last row has an ordinary declarator and fails only because its element type is
  // void.
  const struct {
    TreeNode* declarator;
    uint32_t bits;
    const char* message;
  } cases[] = {
      {declarator_array(run, declarator_function(run, d.ident("a"), nullptr), 0, nullptr), kSpecInt,
       "E4098C: function cannot return array"},
      {declarator_function(run, declarator_function(run, d.ident("b"), nullptr), nullptr), kSpecInt,
       "E4099C: function cannot return function"},
      {declarator_function(run, declarator_array(run, d.ident("c"), 0, nullptr), nullptr), kSpecInt,
       "E4096C: array type of functions"},
      {declarator_array(run, d.ident("e"), 0, nullptr), kSpecVoid, "E4097C: array type of voids"},
  };
  for (const auto& c : cases) {
    // The output accumulates over the rows, so only the part added by this row is compared. It
    // also shows that the refusal comes when the declarator is joined to its specifiers, since all
    // the declarators were built before the loop.
    const std::string before = d.printed();
    EXPECT_EQ(d.finished(d.specs(c.bits), c.declarator), "(none)");
    EXPECT_EQ(d.printed().substr(before.size()), std::string("*** t.c(1) ") + c.message + "\n");
  }
}

TEST(DeclaratorShapes, RestrictQualifiesPointersOnlyWithLrestrict) {
  Declarators d({"-zfe=Lrestrict"});
  CcRun& run = d.run();
  // The wrong qualifier is an error, but it is only removed: the symbol is still made, with type
  // int.
  EXPECT_EQ(d.finished(d.specs(kSpecInt, kQualRestrict), d.ident("i")), "int");
  EXPECT_EQ(d.printed(), "*** t.c(1) E4241C: invalid restrict qualifier\n");
  TreeNode* p = declarator_pointer(run, pointer_make(run, kQualRestrict, nullptr), d.ident("p"));
  EXPECT_EQ(d.finished(d.specs(kSpecInt), p), "restrict *int");
  // An array parameter becomes a pointer that keeps the array's restrict.
  parameter_scope_open(run);
  // The qualifier belongs to the array's brackets, as in int a[restrict]. When the array turns
  // into a pointer it has to move along, or it would be lost.
  TreeNode* param = d.parameter(d.specs(kSpecInt), declarator_array(run, d.ident("a"), kQualRestrict, nullptr));
  EXPECT_EQ(d.dump(param->type), "restrict *int");
  // This is the whole output so far, so the single message from the first case proves that the
  // pointer and the parameter printed nothing.
  EXPECT_EQ(d.printed(), "*** t.c(1) E4241C: invalid restrict qualifier\n");
}

TEST(DeclaratorShapes, ParametersAreAdjustedAndEnteredInTheirScope) {
  Declarators d;
  CcRun& run = d.run();
  // Parameters are entered in the scope opened here, which stays open until parameter_part is
  // called at the end.
  parameter_scope_open(run);
  // The array becomes a pointer to its element, and the function below a pointer to itself.
  TreeNode* array = d.parameter(d.specs(kSpecChar), declarator_array(run, d.ident("s"), 0, nullptr));
  TreeNode* function = d.parameter(d.specs(kSpecInt), declarator_function(run, d.ident("cb"), nullptr));
  TreeNode* reg = d.parameter(d.specs(kSpecInt, 0, kScRegister), d.ident("r"));
  // Static is refused for a parameter, but the parameter is kept with no storage class, so the
  // rest of the list can still be handled. Register is accepted as written.
  TreeNode* stat = d.parameter(d.specs(kSpecInt, 0, kScStatic), d.ident("st"));
  EXPECT_EQ(d.dump(array->type), "*char");
  EXPECT_EQ(d.dump(function->type), "*( )int");
  const auto* r = static_cast<const SymbolRec*>(reg->first);
  const auto* st = static_cast<const SymbolRec*>(stat->first);
  EXPECT_EQ(r->sclass, kScRegister);
  EXPECT_EQ(st->sclass, kScNone);
  EXPECT_EQ(r->scope_kind, kScopeParam);
  // A parameter is marked as set from the start, without any assignment.
  EXPECT_TRUE(r->sflags & kSymSet);
  EXPECT_EQ(ident_visible(d.name("s")), array->first);
  EXPECT_EQ(d.printed(), "*** t.c(1) E4183C: invalid storage class specifier `static' specified for `st' at parameter scope\n");
  // Closing the part takes the names out of sight again.
  TreeNode* part = parameter_part(run, nullptr);
  EXPECT_EQ(ident_visible(d.name("s")), nullptr);
  // With a null list the function type keeps a null upper, even though parameters were declared in
  // the scope.
  EXPECT_EQ(part->type->upper, nullptr);
}

TEST(DeclaratorShapes, AQualifiedTypedefTypeKeepsItsName) {
  Declarators d;
  CcRun& run = d.run();
  SymbolRec* t = declarator_finish(run, d.specs(kSpecInt, kQualConst, kScTypedef), d.ident("ci"));
  ASSERT_TRUE(t);
  // The typedef's name goes on a copy, so that other users of the same type record do not pick it
  // up.
  TypeRec* named = type_copy(run.types, t->type);
  named->typedef_sym = t;
  t->type = named;
  // Must come before the specifiers below, since they find the typedef through its name.
  sym_declare_global(run.scopes, t);
  // const ci x;  volatile ci y;
  DeclSpecRec* twice = spec_finish(run, spec_add_qual(run, kQualConst, spec_typedef_name(run, d.name("ci"))));
  DeclSpecRec* more = spec_finish(run, spec_add_qual(run, kQualVolatile, spec_typedef_name(run, d.name("ci"))));
  EXPECT_EQ(d.printed(), "*** t.c(1) W1084C: typedefed type already qualified with `const'\n");
  // Repeating const changes nothing, so the very same type record is used. Only this repetition is
  // warned about; adding volatile is not.
  EXPECT_EQ(twice->stype, named);
  // Adding volatile needs a different set of qualifiers, and the result still leads back to ci,
  // with both const and volatile set.
  EXPECT_EQ(more->stype->typedef_sym, t);
  EXPECT_EQ(more->stype->quals, kQualConst | kQualVolatile);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(DeclaratorShapes, ABlockScopeExternWithAnInitializerWarnsFromLevelFour) {
  // Each level gets a fresh run, so the output compared at the end belongs to that level alone.
  for (const char* level : {"-w3", "-w4"}) {
    Declarators d({level});
    CcRun& run = d.run();
    // An extern at file scope may have an initializer without a warning, even at level 4.
    extern_initializer_check(run, declarator_finish(run, d.specs(kSpecInt, 0, kScExtern), d.ident("g")));
    scope_open(run.scopes);
    scope_open(run.scopes);
    // A static local passes silently too, so the one message expected below comes from the extern
    // e that follows.
    extern_initializer_check(run, declarator_finish(run, d.specs(kSpecInt, 0, kScStatic), d.ident("s")));
    extern_initializer_check(run, declarator_finish(run, d.specs(kSpecInt, 0, kScExtern), d.ident("e")));
    EXPECT_EQ(d.printed(), std::string(level) == "-w3" ? ""
                                                       : "*** t.c(1) W1116C: external declaration `e' with "
                                                         "initializer at block scope\n")
        << level;
  }
}

}  // namespace
}  // namespace cc
