// What the command line sets in the front end once its phase has started:
// the unused checks by warning level, the alignment switches of the type
// descriptors, and where the scope checks report.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A started run with the symbols the scope checks look at.
class Started : public StartedRun {
 public:
  explicit Started(const std::vector<std::string>& args) : StartedRun(args, "(stdin)") {}
  ScopeState& s() { return run_->scopes; }
  SymbolRec* symbol(const char* name, uint8_t kind, uint8_t sclass, const char* file, int line) {
    SymbolRec* sym = sym_new(s());
    sym->ident = ident_enter(s(), s().ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    sym->type = kind == kSymFunction ? type_make(run_->types, kTyFunction, 0, nullptr) : run_->types.t_int;
    sym->sym_kind = kind;
    sym->sclass = sclass;
    sym->decl_file = file;
    sym->decl_line = line;
    return sym;
  }
  // f() { int x; } with x declared at a.c line 3.
  void unused_local() {
    SymbolRec* f = symbol("f", kSymFunction, kScNone, "a.c", 2);
    sym_declare_global(s(), f);
    s().function = f;
    scope_open(s());
    sym_declare_here(s(), symbol("x", kSymObject, kScNone, "a.c", 3));
    scope_close(s());
  }

};

TEST(FrontEndSettings, UnusedChecksFollowTheWarningLevel) {
  const struct {
    std::vector<std::string> args;
    bool on;
  } cases[] = {
      {{}, false},
      {{"-w1"}, true},
      {{"-w7"}, true},
      {{"-w0"}, false},
      {{"-zfe=W1"}, true},
      {{"-zfe=W0"}, false},
      // A level adds its groups; a lower one given later keeps them.
      {{"-zfe=W3", "-w1"}, true},
      // -w is applied when the phase starts, after every -zfe= string.
      {{"-w1", "-zfe=W0"}, true},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    Started st(c.args);
    EXPECT_EQ(st.s().unused_warnings, c.on) << shown;
    st.unused_local();
    const bool warned = st.printed().find("W1023C: `x' unused in function `f'") != std::string::npos;
    EXPECT_EQ(warned, c.on) << shown << ": " << st.printed();
  }
  Started st({"-zfe=W4", "-w1"});
  EXPECT_TRUE(st.run().sw.warning_group(4));
  EXPECT_FALSE(st.run().sw.warning_group(5));
}

TEST(FrontEndSettings, UnusedWarningsStandAtTheDeclaration) {
  Started st({"-w1"});
  DiagState& d = st.run().diag.state();
  d.file = "now.c";
  d.line = 40;
  SymbolRec* f = st.symbol("f", kSymFunction, kScNone, "a.c", 2);
  sym_declare_global(st.s(), f);
  st.s().function = f;
  scope_open(st.s());
  sym_declare_here(st.s(), st.symbol("x", kSymObject, kScNone, "a.c", 3));
  sym_declare_here(st.s(), st.symbol("y", kSymObject, kScNone, "b.h", 7));
  scope_close(st.s());
  EXPECT_EQ(st.printed(),
            "*** b.h(7) W1023C: `y' unused in function `f'\n"
            "*** a.c(3) W1023C: `x' unused in function `f'\n");
  // The position of the source being read comes back.
  EXPECT_EQ(d.file, "now.c");
  EXPECT_EQ(d.line, 40);
}

TEST(FrontEndSettings, LinkageConflictIsAlwaysOnAndPrintsW1000) {
  Started st({});
  DiagState& d = st.run().diag.state();
  d.file = "now.c";
  d.line = 9;
  sym_enter_global(st.s(), st.symbol("a", kSymObject, kScExtern, "t.c", 1));
  sym_enter_global(st.s(), st.symbol("a", kSymObject, kScStatic, "t.c", 2));
  EXPECT_EQ(st.printed(),
            "*** t.c(2) W1000C: linkage conflict declaration of `a'\n"
            "*** t.c(2) I0001C: previous declaration of `a': \"t.c\", line 1\n");
  EXPECT_EQ(d.file, "now.c");
  EXPECT_EQ(d.line, 9);
  EXPECT_EQ(d.warnings, 1);
  // Warning level 0 drops it with every other warning.
  Started quiet({"-w0"});
  sym_enter_global(quiet.s(), quiet.symbol("a", kSymObject, kScExtern, "t.c", 1));
  sym_enter_global(quiet.s(), quiet.symbol("a", kSymObject, kScStatic, "t.c", 2));
  EXPECT_EQ(quiet.printed(), "");
}

TEST(FrontEndSettings, AlignmentSwitchesOfTheDescriptors) {
  const struct {
    std::vector<std::string> args;
    unsigned policy;
    unsigned kind;
    uint8_t given;  // an aggregate's alignment
    uint8_t align;
  } cases[] = {
      {{}, 4, kDkI8, 0, 2},
      {{"-Kmisalign"}, 4, kDkI8, 0, 2},
      {{"-Kdalign"}, 4, kDkI8, 0, 8},
      {{"-Kdalign", "-Kmisalign"}, 4, kDkI8, 0, 2},
      {{"-Kmisalign", "-Kdalign"}, 4, kDkI8, 0, 8},
      {{"-Kdalign"}, 4, kDkStruct, 4, 4},
      {{}, 4, kDkStruct, 4, 2},
      {{"-Kdalign"}, 2, kDkI8, 0, 2},  // policy 2 limits whatever the switches
      // Policy 3 raises to the default alignment of -Ka.
      {{}, 3, kDkI1, 0, 1},
      {{"-Ka2"}, 3, kDkI1, 0, 2},
      {{"-Ka4"}, 3, kDkI2, 0, 4},
      {{"-Ka4"}, 3, kDkStruct, 2, 4},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    Started st(c.args);
    IrState& ir = st.run().ir;
    CntRec* size = int_const(ir, kDkI2, 0, 6);
    const TedRec* t = ted_by_policy(ir, c.policy, c.kind, size, c.given);
    EXPECT_EQ(t->align, c.align) << shown << " policy " << c.policy << " kind " << c.kind;
    EXPECT_EQ(t->h.data_kind, c.kind) << shown;
  }
}

}  // namespace
}  // namespace cc
