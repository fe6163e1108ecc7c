// String literals, argument chains and calls over trees the tests make.
#include "toolchain/cc/parser/expressions/calls.h"

#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// Returns the address of the shared template, so tests can compare a literal's element type by
// pointer.
TypeRec* plain_char(Exprs& e) { return &e.ts().templates[kTyChar]; }
TypeRec* wide_char(Exprs& e) { return type_basic(e.ts(), kTyWchar, nullptr); }

// The length passed on includes the terminating zero, so "ab" makes an array of 3.
TreeNode* narrow(Exprs& e, const std::string& text) {
  return string_literal(e.run(), text.c_str(), text.size() + 1, text.size() + 1, plain_char(e));
}

// Takes the length from the constant's own byte count instead of stopping at a zero. The
// terminator is therefore part of the result, and zeros inside wide elements survive.
std::string bytes_of(const TreeNode* literal) {
  const auto* c = static_cast<const CntRec*>(literal->first);
  return std::string(reinterpret_cast<const char*>(c->chars()), c->w[0]);
}

// The array type keeps its dimension as a constant node in upper. It counts elements, not bytes,
// so for wide literals it differs from the length of bytes_of.
int64_t dimension_of(const TreeNode* literal) {
  const auto* dim = static_cast<const TreeNode*>(literal->type->upper);
  return const_int_value(static_cast<const CntRec*>(dim->first));
}

// The tests compare the addresses of the constant records: without the option two equal literals
// have two records, with it they share one record and one array type.
TEST(StringLiterals, EqualLiteralsShareTheirObjectOnlyWhenMerged) {
  Exprs plain;
  EXPECT_NE(narrow(plain, "ab")->first, narrow(plain, "ab")->first);
  Exprs merged({"-zfe=Fmergestring"});
  TreeNode* a = narrow(merged, "ab");
  TreeNode* b = narrow(merged, "ab");
  EXPECT_EQ(a->first, b->first);
  EXPECT_EQ(a->type, b->type);
  EXPECT_NE(narrow(merged, "abc")->first, a->first);
  // The same bytes as a wide literal are another literal.
  const char wide_bytes[] = {'a', 'b', 0};
  EXPECT_NE(string_literal(merged.run(), wide_bytes, 3, 1, wide_char(merged))->type->base, a->type->base);
}

TEST(StringLiterals, AdjacentLiteralsMakeOneArray) {
  for (const char* args : {"", "-zfe=Fmergestring"}) {
    // The empty string stands for no option at all, so it must become an empty list and not a list
    // with one empty word.
    Exprs e(args[0] ? std::vector<std::string>{args} : std::vector<std::string>{});
    TreeNode* joined = concatenate_strings(e.run(), narrow(e, "ab"), narrow(e, "cd"));
    // The first piece loses its terminator and the second keeps its own: 3 + 3 - 1 = 5 elements.
    EXPECT_EQ(bytes_of(joined), std::string("abcd", 5)) << args;
    EXPECT_EQ(dimension_of(joined), 5) << args;
    EXPECT_EQ(joined->type->base, plain_char(e));
    // An empty piece adds nothing but its place.
    joined = concatenate_strings(e.run(), joined, narrow(e, ""));
    EXPECT_EQ(dimension_of(joined), 5) << args;
  }
}

// Many short pieces grow one result: each step keeps what came before.
TEST(StringLiterals, ALongRunOfPiecesKeepsEveryByte) {
  // The pieces 0 to 8999 have 10 + 180 + 2700 + 32000 = 34890 digits. With the leading `s` and the
  // terminator that makes 34892 elements, enough to pass the 32767 limit checked at the end.
  Exprs e;
  std::string expected(1, 's');
  TreeNode* joined = narrow(e, "s");
  for (int i = 0; i < 9000; ++i) {
    const std::string piece = std::to_string(i);
    // The result of one step is the left operand of the next, so a byte lost or moved in any step
    // would show in the final comparison.
    joined = concatenate_strings(e.run(), joined, narrow(e, piece));
    expected += piece;
  }
  EXPECT_EQ(bytes_of(joined), expected + '\0');
  EXPECT_EQ(dimension_of(joined), static_cast<int64_t>(expected.size() + 1));
  // Past 32767 elements the dimension is a long.
  EXPECT_EQ(static_cast<const TreeNode*>(joined->type->upper)->type, e.run().types.integer[kTyLong]);
}

// string_literal takes the size in bytes and then the count of elements. Dropping the first
// terminator removes two bytes but one element: 6 + 4 - 2 = 8 bytes and 3 + 2 - 1 = 4 elements.
TEST(StringLiterals, WideElementsConcatenateTwoBytesEach) {
  Exprs e;
  const char ab[] = {'a', 0, 'b', 0, 0, 0};
  const char c[] = {'c', 0, 0, 0};
  TreeNode* joined = concatenate_strings(e.run(), string_literal(e.run(), ab, 6, 3, wide_char(e)),
                                         string_literal(e.run(), c, 4, 2, wide_char(e)));
  EXPECT_EQ(bytes_of(joined), std::string("a\0b\0c\0\0\0", 8));
  EXPECT_EQ(dimension_of(joined), 4);
}

TEST(StringLiterals, NarrowAndWideDoNotConcatenate) {
  Exprs e;
  const char wide[] = {'c', 0, 0, 0};
  EXPECT_EQ(concatenate_strings(e.run(), narrow(e, "ab"), string_literal(e.run(), wide, 4, 2, wide_char(e))),
            e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4070C: cannot concatenate character string literal and wide character"));
  // An operand that is already the error node yields the error node again without a second
  // message.
  EXPECT_EQ(concatenate_strings(e.run(), e.error(), narrow(e, "ab")), e.error());
  EXPECT_EQ(e.fresh(), "");
}

// A whole source through the front end, its merge table kept to look at.
class MergedLiterals : public CompiledSource {
 public:
  using CompiledSource::CompiledSource;
  // The registered literals with these bytes (the terminating zero
  // included).
  int registered(const std::string& bytes) const {
    // Equal literals should share one entry, so a count above 1 would mean that the same bytes
    // were registered twice.
    int n = 0;
    for (const TreeNode* chain : run_->calls.merged)
      for (const TreeNode* t = chain; t; t = t->next)
        if (bytes_of(t) == bytes) ++n;
    return n;
  }
};

// Only a whole run of adjacent literals is merged, not each step of it.
TEST(StringLiterals, ARunOfLiteralsIsMergedWhole) {
  // "abcd" appears once as a run over two lines and once as a single literal, and both must end in
  // one entry. "ab" exists only as the join of "a" and "b", so it must not be registered, while
  // "xy" is written in the source as a piece.
  MergedLiterals c({"-zfe=Fmergestring"},
                   "char *p;\nvoid f(void)\n{\n    p = \"a\" \"b\"\n        \"cd\";\n    p = \"abcd\";\n"
                   "    p = \"xyz\";\n    p = \"xy\" \"z\";\n}\n");
  EXPECT_EQ(c.printed(), "");
  EXPECT_EQ(c.registered(std::string("abcd", 5)), 1);
  EXPECT_EQ(c.registered(std::string("ab", 3)), 0);  // a step of the run
  EXPECT_EQ(c.registered(std::string("xyz", 4)), 1);
  EXPECT_EQ(c.registered(std::string("xy", 3)), 1);  // a literal of its own
}

// The later appends ignore the return value: the head stays the same and new nodes go to the end.
// The error argument is given type int, so it still counts and the third argument stays third.
TEST(Arguments, TheChainKeepsOrderAndAnErrorArgumentKeepsItsPlace) {
  Exprs e;
  TreeNode* list = append_argument(e.run(), nullptr, argument_node(e.run(), e.num(1)));
  append_argument(e.run(), list, argument_node(e.run(), e.error()));
  append_argument(e.run(), list, argument_node(e.run(), e.num(3)));
  ASSERT_EQ(argument_count(list), 3u);
  EXPECT_EQ(list->second->first, e.error());
  EXPECT_EQ(list->second->type, e.run().types.t_int);
  const auto* third = static_cast<const TreeNode*>(list->second->second->first);
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(third->first)), 3);
  // The call takes the list and forgets how it was built.
  TypeRec* f = e.function(e.basic(kTyVoid));
  // The list holds an error argument, so the result of the call is of no interest here; the head's
  // next link is what gets checked.
  call_expression(e.run(), e.var("f", f), list);
  EXPECT_EQ(list->next, nullptr);
}

// The parameter count and type would fit, so the error node among the arguments is what makes the
// call fail.
TEST(Calls, AnErrorArgumentFailsTheCallSilently) {
  Exprs e;
  TypeRec* f = e.function(e.basic(kTyInt), e.param_list({e.basic(kTyInt)}));
  TreeNode* list = append_argument(e.run(), nullptr, argument_node(e.run(), e.error()));
  EXPECT_EQ(call_expression(e.run(), e.var("f", f), list), e.error());
  EXPECT_EQ(e.fresh(), "");
}

// Conversions show on the argument nodes of the list itself. The declared parameter turns 1 into
// long; behind the ellipsis 1.5 stays double and the char is promoted to int.
TEST(Calls, ArgumentsTakeTheirParameterTypesAndTheRestIsPromoted) {
  Exprs e;
  TypeRec* f = e.function(e.basic(kTyInt), e.param_list({e.basic(kTyLong)}, true));
  TreeNode* list = append_argument(e.run(), nullptr, argument_node(e.run(), e.num(1)));
  append_argument(e.run(), list, argument_node(e.run(), e.real(1.5)));
  append_argument(e.run(), list, argument_node(e.run(), e.var("c", e.basic(kTyChar))));
  TreeNode* call = call_expression(e.run(), e.var("f", f), list);
  ASSERT_NE(call, e.error());
  EXPECT_EQ(call->node_kind, kNodeCall);
  EXPECT_EQ(call->type->kind, kTyInt);
  EXPECT_EQ(list->type->kind, kTyLong);
  EXPECT_EQ(list->second->type->kind, kTyDouble);
  EXPECT_EQ(list->second->second->type->kind, kTyInt);
  EXPECT_EQ(e.fresh(), "");
}

TEST(Calls, ACallThroughAPointerChecksItsFunctionType) {
  Exprs e;
  TypeRec* f = e.function(e.basic(kTyVoid), e.param_list({e.basic(kTyInt)}));
  TreeNode* list = append_argument(e.run(), nullptr, argument_node(e.run(), e.num(1)));
  TreeNode* call = call_expression(e.run(), e.var("fp", e.pointer(f)), list);
  ASSERT_NE(call, e.error());
  EXPECT_EQ(call->type->kind, kTyVoid);
  // A null list is a call without arguments; the operand fails because an int is neither a
  // function nor a pointer to one.
  EXPECT_EQ(call_expression(e.run(), e.var("i", e.basic(kTyInt)), nullptr), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4001C: invalid operands: type of function designator must be function type: operator `\\(\\)'"));
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// initializer_node wraps a value once and takes over its type; given its own result, it returns
// the same node, so calling it twice does no harm. brace_initializer wraps a bare value itself and
// leaves its own type null, since a braced list has no type until it meets an object.
TEST(InitializerNodes, OneValueOrABracedList) {
  Exprs e;
  TreeNode* value = e.num(7);
  TreeNode* item = initializer_node(e.run(), value);
  ASSERT_EQ(item->node_kind, kNodeInitializer);
  EXPECT_EQ(item->first, value);
  EXPECT_EQ(item->type, value->type);
  EXPECT_STREQ(stmt_file(item), "t.c");
  // An initializer stays as it is.
  EXPECT_EQ(initializer_node(e.run(), item), item);
  TreeNode* brace = brace_initializer(e.run(), e.num(1));
  EXPECT_EQ(brace->node_kind, 76);
  EXPECT_EQ(brace->type, nullptr);
  EXPECT_EQ(static_cast<TreeNode*>(brace->first)->node_kind, kNodeInitializer);
  // A braced list inside another is not taken as a value.
  TreeNode* outer = initializer_node(e.run(), brace);
  EXPECT_EQ(outer->first, brace);
  EXPECT_EQ(e.fresh(), "");
}

}  // namespace
}  // namespace cc
