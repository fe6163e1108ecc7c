// The built-in tables, their signature texts and the call rewrites.
#include "toolchain/cc/parser/expressions/builtins.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// A null type means the signature text could not be read. Turning it into a string lets refused
// and accepted signatures stand in one table.
std::string function_text(Exprs& e, std::string_view signature) {
  TypeRec* t = builtin_signature_type(e.run(), signature);
  return t ? type_text(e.run(), t) : "<refused>";
}

// The result type comes first, then a comma and the parameters, which may follow one another
// without separators: "#CC*i" reads as const char *, char **, int. A `#` makes what comes next
// const, so in "i,i#*" it applies to the pointer and not to the int. With a comma and nothing
// after it the function takes void; with no comma at all it has no parameter list, as "i" shows.
TEST(BuiltinSignatures, LettersBecomeTypes) {
  Exprs e;
  const struct {
    const char* signature;
    const char* text;
  } cases[] = {
      {"C,C,#C", "char *  F(char *,const char *)"},
      {"V,V#VS", "void *  F(void *,const void *,unsigned int)"},
      {"v,#i,.", "void  F(const int,...)"},
      {"ul,uiui", "unsigned long  F(unsigned int,unsigned int)"},
      {"d,dD", "double  F(double,double *)"},
      {"l,#CC*i", "long  F(const char *,char **,int)"},
      {"v,v", "void  F(void)"},
      {"v,", "void  F(void)"},
      {"i", "int  F()"},
      {"i,i#*", "int  F(int *const )"},
      {"q", "<refused>"},
      {"i;i", "<refused>"},
      {"u", "<refused>"},
  };
  for (const auto& c : cases) EXPECT_EQ(function_text(e, c.signature), c.text) << c.signature;
}

TEST(BuiltinSignatures, TheInterruptHandlerPointer) {
  Exprs e;
  TypeRec* t = builtin_signature_type(e.run(), "v,i,F");
  ASSERT_NE(t, nullptr);
  // upper starts the parameter chain at the int; next steps to the handler.
  const auto* second = static_cast<const TreeNode*>(t->upper)->next;
  ASSERT_EQ(second->type->kind, kTyPointer);
  const TypeRec* handler = second->type->base;
  ASSERT_EQ(handler->kind, kTyFunction);
  // The interrupt and far qualifiers sit on the handler's base, its result type, not on the
  // function type itself.
  EXPECT_EQ(handler->base->quals & (kQualInterrupt | kQualFar), kQualInterrupt | kQualFar);
}

// One set of names spans the seven tables, so a name repeated in two different tables fails just
// as one repeated within a table does.
TEST(BuiltinTables, EveryRowReadsAndNamesAreUnique) {
  Exprs e;
  std::set<std::string> names, visible_library;
  size_t library_rows = 0;
  for (BuiltinTable t : {builtin_intrinsics(), builtin_signed_helpers(), builtin_unsigned_helpers(),
                         builtin_register_access(), builtin_trace_cover(), builtin_stdio_helpers(), builtin_library()}) {
    for (size_t i = 0; i < t.count; ++i) {
      const BuiltinRow& r = t.rows[i];
      EXPECT_NE(builtin_signature_type(e.run(), r.signature), nullptr) << r.name;
      // insert reports false in `second` when the name was already there.
      EXPECT_TRUE(names.insert(r.name).second) << r.name;
      EXPECT_TRUE(r.handling == 6 || r.handling == 7 || r.handling == 8) << r.name;
      // The library table is recognised by the address of its rows; the group and declare checks
      // apply to it alone.
      if (t.rows == builtin_library().rows) {
        ++library_rows;
        EXPECT_NE(r.group, 0) << r.name;
        if (r.declare) visible_library.insert(r.name);
      }
    }
  }
  EXPECT_EQ(library_rows, 138u);
  EXPECT_EQ(visible_library, (std::set<std::string>{"memcmp", "memcpy", "memset", "strcmp", "strcpy", "strlen"}));
}

// Enters the name among the ordinary identifiers, so a name the run has not met yet still gives a
// record to ask about.
IdentRec* ident_of(Exprs& e, const char* name) {
  return ident_enter(e.run().scopes, e.run().scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
}

// Null when no declaration of the name is in scope, which is how the tests tell an undeclared
// built-in.
SymbolRec* visible(Exprs& e, const char* name) { return ident_visible(ident_of(e, name)); }

// A row gives the options, a name and whether that name must be visible once the run has started.
// A fresh Exprs per row keeps the tables chosen by one row out of the next.
TEST(BuiltinsInit, TheSwitchesSelectTheTables) {
  const struct {
    std::vector<std::string> args;
    const char* name;
    bool declared;
  } cases[] = {
      {{}, "__DI", true},
      {{"-zfe=F20h-no-inline"}, "__DI", false},
      {{}, "__regload", true},
      {{"-zfe=F20h-no-inline"}, "__regstore", true},
      {{}, "__mul", false},
      {{"-zfe=Fbuiltin-signed-multiple"}, "__mul", true},
      {{"-zfe=Fbuiltin-signed-multiple"}, "__mulu", false},
      {{"-zfe=Fbuiltin-unsigned-multiple"}, "__modu", true},
      {{}, "__builtin_trace", false},
      {{"-zfe=o"}, "__builtin_cover", true},
      {{}, "strlen", false},
      {{"-Klib"}, "strlen", false},  // -K words count only with -O
      {{"-O", "-Klib"}, "strlen", true},
      {{"-O", "-KINF"}, "memset", true},
      {{"-O", "-Klib"}, "printf", false},  // kept, not declared
  };
  for (const auto& c : cases) {
    Exprs e(c.args);
    SymbolRec* s = visible(e, c.name);
    EXPECT_EQ(s != nullptr, c.declared) << c.name << " " << (c.args.empty() ? "" : c.args.back());
    // The remaining checks read the symbol, so rows that expect no declaration end here.
    if (!s) continue;
    EXPECT_TRUE(s->sflags & kSymBuiltin);
    EXPECT_STREQ(s->decl_file, "(builtin)");
    ASSERT_NE(builtin_row(e.run(), s), nullptr);
  }
  // A library row with declare off is not visible but can still be fetched through builtin_kept:
  // printf is found here although the table above expects it undeclared.
  Exprs lib({"-O", "-Klib"});
  SymbolRec* kept = builtin_kept(lib.run(), ident_of(lib, "printf"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(builtin_row(lib.run(), kept)->handling, 8);
  // The group of main (0x40) is not in the flag byte.
  EXPECT_EQ(builtin_kept(lib.run(), ident_of(lib, "main")), nullptr);
  EXPECT_EQ(builtin_row(lib.run(), visible(lib, "strlen"))->number, 2038);
}

// A call of a built-in through the call builder, with its arguments.
TreeNode* call_of(Exprs& e, const char* name, std::initializer_list<TreeNode*> args) {
  // The options given to Exprs must declare the name: s is dereferenced below without a null
  // check.
  SymbolRec* s = visible(e, name);
  TreeNode* list = nullptr;
  // The first append gets a null list and starts the chain; passing the result back in keeps the
  // arguments in their written order.
  for (TreeNode* a : args) list = append_argument(e.run(), list, argument_node(e.run(), a));
  return call_expression(e.run(), node_make1(e.run().trees, 5, s->type, s), list);
}

// A literal as the lexer makes it: its bytes with the terminating zero.
TreeNode* literal(Exprs& e, const std::string& text) {
  // Size and element count are the same number because a char element is one byte; the + 1 takes
  // in the terminating zero.
  return string_literal(e.run(), text.c_str(), text.size() + 1, text.size() + 1, &e.ts().templates[kTyChar]);
}

// Valid only for an integer constant node, whose first is the constant record; callers assert the
// node kind or know it from the case.
int64_t value_of(const TreeNode* n) { return const_int_value(static_cast<const CntRec*>(n->first)); }

// The call disappears altogether: the node is an integer constant of type unsigned int, without
// the terminating zero ("abc" gives 3). For a pointer the length is unknown at compile time, so a
// call node remains.
TEST(BuiltinCalls, StrlenOfALiteralIsItsLength) {
  Exprs e({"-O", "-Klib"});
  TreeNode* n = call_of(e, "strlen", {literal(e, "abc")});
  ASSERT_EQ(n->node_kind, kNodeIntConst);
  EXPECT_EQ(value_of(n), 3);
  EXPECT_EQ(n->type->kind, kTyUInt);
  EXPECT_EQ(value_of(call_of(e, "strlen", {literal(e, "")})), 0);
  EXPECT_EQ(call_of(e, "strlen", {e.var("p", e.pointer(e.basic(kTyChar)))})->node_kind, kNodeCall);
}

TEST(BuiltinCalls, StrcpyFromALiteralBecomesMemcpy) {
  Exprs e({"-O", "-Klib"});
  TreeNode* dest = e.var("d", e.pointer(e.basic(kTyChar)));
  TreeNode* n = call_of(e, "strcpy", {dest, literal(e, "abc")});
  ASSERT_EQ(n->node_kind, kNodeCall);
  EXPECT_EQ(node_symbol(static_cast<const TreeNode*>(n->first)), visible(e, "memcpy"));
  ASSERT_EQ(argument_count(n->second), 3u);
  // Arguments are linked through `second` and hold their expression in `first`, so two steps from
  // the head reach the length. It may be wrapped in conversions to the parameter type, which must
  // come off before the constant can be read. For "abc" it is 4, as memcpy has to copy the
  // terminating zero too.
  const TreeNode* length = strip_conversions(static_cast<TreeNode*>(n->second->second->second->first));
  EXPECT_EQ(value_of(length), 4);
  // A literal with a zero inside is copied by strcpy only up to it.
  n = call_of(e, "strcpy", {dest, string_literal(e.run(), "ab\0c", 5, 5, &e.ts().templates[kTyChar])});
  // memcpy with the literal's full size would write 5 bytes where strcpy stops after 3, changing
  // the `c` and the last zero behind them in the destination.
  EXPECT_EQ(node_symbol(static_cast<const TreeNode*>(n->first)), visible(e, "strcpy"));
  // From a pointer the call stays.
  n = call_of(e, "strcpy", {dest, e.var("s", e.pointer(e.basic(kTyChar)))});
  EXPECT_EQ(node_symbol(static_cast<const TreeNode*>(n->first)), visible(e, "strcpy"));
  EXPECT_EQ(e.fresh(), "");
}

// An out-of-range number gets a warning, not an error: 17 is 0x11, its low four bits are 1, and
// the call is still built with that register. The constant also takes the type unsigned char. 15
// is accepted without a message.
TEST(BuiltinCalls, RegisterNumbersKeepTheirLowBits) {
  Exprs e;
  TreeNode* v = e.var("v", e.basic(kTyInt));
  TreeNode* n = call_of(e, "__regstore", {e.num(17), v});
  ASSERT_EQ(n->node_kind, kNodeCall);
  const auto* reg = static_cast<const TreeNode*>(n->second->first);
  EXPECT_EQ(value_of(reg), 1);
  EXPECT_EQ(reg->type->kind, kTyUChar);
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1259C: constant out of range of `register number"));
  n = call_of(e, "__regload", {e.num(15), v});
  EXPECT_EQ(e.fresh(), "");
  // A missing argument is an error: the call becomes the error node, not a call with a gap.
  EXPECT_EQ(call_of(e, "__regload", {e.num(3)}), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4212C: only one argument is specified"));
}

}  // namespace
}  // namespace cc
