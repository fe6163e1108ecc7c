// The calls of library functions the compiler knows, bound at the end of
// the unit to the compiler's own records of them: which calls are bound,
// to what, and which stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A null name or one that is not a constant gives a question mark, so a mismatch can still be
// printed and no other kind of record is read as text.
std::string text_of(const IrRecord* name) {
  if (!name || name->kind != kKindCnt) return "?";
  return std::string(reinterpret_cast<const CntRec*>(name)->text());
}

// What a callee is: "lbd 2003 //memcpy", "erd memcpy", "erd cos builtin",
// "pud memcpy".
std::string callee_text(const IrRecord* r) {
  if (!r) return "none";
  switch (r->kind) {
    // Both kinds are read through the same RoutineRec layout, and the printed kind name is what
    // tells them apart.
    case kKindInd:
    case kKindLbd: {
      const auto* routine = reinterpret_cast<const RoutineRec*>(r);
      return std::string(ir_kind_name(r->kind)) + " " + std::to_string(routine->number) + " " + text_of(routine->name);
    }
    case kKindErd: {
      const auto* e = reinterpret_cast<const ErdRec*>(r);
      // The two suffixes are independent: a table function that the unit itself defines after the
      // call shows both, as in "erd memcpy builtin defined".
      return "erd " + text_of(e->name) + (e->flags & kErdBuiltin ? " builtin" : "") + (e->pud ? " defined" : "");
    }
    case kKindPud: return "pud " + text_of(&reinterpret_cast<const PudRec*>(r)->name->h);
    default: return ir_kind_name(r->kind);
  }
}

// The callees of the calls in the procedure f, in order; the argument
// list's called object must be the same record.
std::vector<std::string> calls_of_f(CcRun& run) {
  std::vector<std::string> calls;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p)) {
    // Calls made in other procedures of the unit are ignored, so a test source has to put the
    // calls it checks into f.
    if (text_of(&p->name->h) != "f") continue;
    // Blocks and their operations are walked along their links, so the result keeps that order,
    // and a function called twice is listed twice.
    for (IrRecord* b = p->first_block; b; b = b->link)
      for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link) {
        if (o->kind != kKindLgh || o->code != kOpCallpe) continue;
        IrRecord* const* operands = reinterpret_cast<GenRec*>(o)->operands();
        // Operand 1 is the callee and operand 2 the argument list, which names the callee once
        // more. Binding a call must therefore replace both, or the two would disagree. A list that
        // is null or of another kind is not compared.
        if (const auto* list = reinterpret_cast<const AadRec*>(operands[2]); list && list->h.kind == kKindAad) {
          EXPECT_EQ(list->object, operands[1]) << callee_text(operands[1]);
        }
        calls.push_back(callee_text(operands[1]));
      }
  }
  return calls;
}

constexpr const char* kMemcpy = "void *memcpy(void *, const void *, unsigned int);";

// One source with the options it is compiled under; calls holds the expected callee_text of each
// call in f, and what labels a failure.
struct BindingCase {
  const char* what;
  std::vector<std::string> args;
  std::string source;
  std::vector<std::string> calls;
};

TEST(KnownLibraryCalls, BoundWhenDeclaredFittingAndNotDefined) {
  const std::vector<std::string> library = {"-O", "-Klib"};
  // Binding needs both -O and -Klib: the last two rows give just one of them, and the call keeps
  // its plain erd. A definition in the unit keeps the call from the numbered routine record
  // whether it stands before or after the call, though the record left differs: a pud before, an
  // erd after.
  const BindingCase cases[] = {
      {"a declared library function with a number: its routine record", library,
       std::string(kMemcpy) + "char a[4], b[4]; void f(void) { memcpy(a, b, 4); }", {"lbd 2003 //memcpy"}},
      {"declared in the block, and the table's own declaration", library,
       "char a[4], b[4]; void f(void) { extern void *memcpy(void *, const void *, unsigned int);"
       " memcpy(a, b, 4); strlen(a); }",
       {"lbd 2003 //memcpy", "lbd 2038 //strlen"}},
      {"defined in the unit after the call", library,
       std::string(kMemcpy) + "char a[4], b[4]; void f(void) { memcpy(a, b, 4); }"
                              " void *memcpy(void *d, const void *s, unsigned int n) { return d; }",
       {"erd memcpy builtin defined"}},
      {"defined in the unit before the call", library,
       "void *memcpy(void *d, const void *s, unsigned int n) { return d; }"
       " char a[4], b[4]; void f(void) { memcpy(a, b, 4); }",
       {"pud memcpy"}},
      {"without a number: the table function's external record", library,
       "double d; void f(void) { extern double cos(double); d = cos(d); }", {"erd cos builtin"}},
      {"an integer return for an integer return, whatever the parameters", library,
       "long l; void f(void) { extern long atoi(int); l = atoi(1); }", {"erd atoi builtin"}},
      {"a declaration that does not fit stays", library,
       "int i; void f(void) { extern int cos(int); i = cos(i); }", {"erd cos"}},
      {"a function the table does not know stays", library, "void g(void); void f(void) { g(); }", {"erd g"}},
      {"without the library knowledge nothing changes", {"-O"},
       std::string(kMemcpy) + "char a[4], b[4]; void f(void) { memcpy(a, b, 4); }", {"erd memcpy"}},
      {"without -O the library knowledge is off", {"-Klib"},
       std::string(kMemcpy) + "char a[4], b[4]; void f(void) { memcpy(a, b, 4); }", {"erd memcpy"}},
  };
  for (const BindingCase& c : cases) {
    CompiledSource r(c.args, c.source);
    // An unexpected error ends the test at this row, so callees are compared just for sources that
    // compiled without errors.
    ASSERT_EQ(r.run().diag.state().errors, 0) << c.what << "\n" << r.printed();
    EXPECT_EQ(calls_of_f(r.run()), c.calls) << c.what;
  }
}

// Three calls to two functions must share two records, since the second memcpy call reuses the
// routine record made for the first.
TEST(KnownLibraryCalls, RoutineRecordsStandOnTheUnitsNumberedList) {
  CompiledSource r({"-O", "-Klib"}, std::string(kMemcpy) +
                                        "char a[4], b[4]; void f(void) { memcpy(a, b, 4); strlen(a); memcpy(b, a, 2); }");
  CcRun& run = r.run();
  EXPECT_EQ(calls_of_f(run), (std::vector<std::string>{"lbd 2003 //memcpy", "lbd 2038 //strlen", "lbd 2003 //memcpy"}));
  std::vector<std::string> listed;
  for (const IrRecord* n = run.unit->numbered; n; n = n->link) {
    listed.push_back(callee_text(n));
    // Called as the declaration's code class says: the model's default.
    EXPECT_EQ(reinterpret_cast<const RoutineRec*>(n)->call_kind, 1);
  }
  // The list runs against the order of first use: memcpy is called first and stands last. Code
  // that walks numbered must not expect the order of the calls.
  EXPECT_EQ(listed, (std::vector<std::string>{"lbd 2038 //strlen", "lbd 2003 //memcpy"}));
}

}  // namespace
}  // namespace cc
