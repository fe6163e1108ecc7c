// Register candidates: which variables the use marks leave promotable, and
// their promotion to compiler variables (PRG) with every operand renamed.
// The code generator does not take compiler variables yet, so the driver
// keeps promotion off; these tests switch it on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolchain/cc/mp/tests/mp_fixture.h"
#include "toolchain/cc/mp/unit/variable_marks.h"

namespace cc {
namespace {

class Promoted : public CompiledSource {
 public:
  // The first peephole stage is off: it carries a local's address into
  // its accesses and so leaves no address taken for the marks to see.
  explicit Promoted(const std::string& text) : CompiledSource({"-O", "-K2"}, text) {
    mp_hand_over(run(), "x20");
    run().mp.promote_candidates = true;
    mp_entry(run());
  }
  PudRec* proc(const std::string& name) {
    for (PudRec* p = next_procedure(run().unit, 0, nullptr); p; p = next_procedure(run().unit, 0, p))
      if (mp_proc_name(p) == name) return p;
    return nullptr;
  }
  // The names of the procedure's variables that became compiler variables.
  std::set<std::string> promoted(const std::string& name) {
    std::set<std::string> names;
    PudRec* p = proc(name);
    for (const SavedVariable* s = run().mp.saved_vars; s; s = s->next)
      for (const IrRecord* r = p ? p->prgs : nullptr; r; r = r->link)
        if (r == s->prg) names.insert(std::string(mp_text(s->copy->name)));
    return names;
  }
  // No operand of the procedure names a variable that was promoted.
  bool renamed(const std::string& name) {
    PudRec* p = proc(name);
    for (const SavedVariable* s = run().mp.saved_vars; s; s = s->next)
      for (OudRec* b = first_block(p); b; b = next_block(b))
        for (GenRec* g = first_op(b); g; g = next_op(g))
          for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
            if (const IrRecord* o = g->operands()[i]; o && o->kind == kKindVar &&
                mp_text(reinterpret_cast<const VarRec*>(o)->name) == mp_text(s->copy->name))
              return false;
    return true;
  }
};

TEST(Candidates, PlainLocalsArePromotedAndTheRestStayVariables) {
  Promoted c(R"(struct s { int a; };
int g;
int f(int p) {
  long l; int t, u; struct s st; char ch;
  int *q;
  l = p; q = &t; t = 1; u = p + 2; st.a = p; ch = 'a';
  g = (int)l + *q + u + st.a + ch;
  return p;
})");
  // The parameter, the address-taken int and the struct stay; a C char
  // is an i1 value, not the character kind that is never promoted.
  EXPECT_EQ(c.promoted("f"), (std::set<std::string>{"ch", "l", "q", "u"}));
  EXPECT_TRUE(c.renamed("f"));
}

TEST(Candidates, AVariableOfANestedUseOrAnInitialisedAddressStays) {
  Promoted c(R"(int g;
void f(void) {
  int a = 1, b = 2;
  int *pa = &a;
  g = *pa + b;
})");
  EXPECT_EQ(c.promoted("f"), (std::set<std::string>{"b", "pa"}));
}

}  // namespace
}  // namespace cc
