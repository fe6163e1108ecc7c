/*
 * Checks ScanFunctions on small sources written as strings. Spans flattens each result to "name
 * open-close" texts, so that one comparison of vectors covers the names, the brace lines, the
 * order and the number of functions found. The first test runs a table of well-formed sources
 * through one loop; the second gives broken ones, where the scan must still come to an end.
 */
#include "tests/structure/function_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using structure::FunctionSpan;
using structure::ScanFunctions;

// "name open-close" for each function found, in order; a name as it is
// written where it is defined.
std::vector<std::string> Spans(const std::string& source) {
  std::vector<std::string> out;
  for (const FunctionSpan& f : ScanFunctions(source))
    out.push_back(f.name + " " + std::to_string(f.open_line) + "-" + std::to_string(f.close_line));
  return out;
}

// One row of the table. The spans are the whole list expected, so a function found too many fails
// the row just as a missed one does.
struct Case {
  const char* what;
  const char* source;
  std::vector<std::string> spans;
};

TEST(FunctionSpans, BodiesAtNamespaceAndClassScopeFromBraceToBrace) {
  const Case cases[] = {
      {"plain, brace on its own line", "int f(int a)\n{\n  return a;\n}\n", {"f 2-4"}},
      {"braces in comments and texts",
       "void f() {\n"
       "  // }\n"
       "  /* } { */ const char* s = \"}\\\"}\";\n"
       "  char c = '}', d = '\\'';\n"
       "  int n = 1'000'000; char e = '{';\n"
       "}\n"
       "void g() {}\n",
       {"f 1-6", "g 7-7"}},
      {"raw texts with a delimiter",
       "auto f() {\n  return R\"x(})\" { )x\";\n}\nauto g() { return u8R\"({)\"; }\n", {"f 1-3", "g 4-4"}},
      {"preprocessor lines and the first branch of a conditional",
       "#define OPEN {\n"
       "#if 0\n"
       "void dead() {\n"
       "#else\n"
       "void live() {\n"
       "#endif\n"
       "}\n"
       "#ifdef A\n"
       "void a() {\n"
       "#else\n"
       "void b() {\n"
       "#endif\n"
       "}\n",
       {"live 5-7", "a 9-13"}},
      {"namespaces, extern \"C\", classes and their members",
       "namespace a::b {\nnamespace {\nextern \"C\" {\nint c() { return 0; }\n}\n}\n"
       "template <class T, int N = 2> struct S : Base<(N > 1)> {\n"
       "  S() = default;\n  T get() const noexcept { return t; }\n"
       " public:\n  struct In { void f() {} };\n  T t{};\n};\n"
       "S<int>::~S() {\n}\n}\n",
       {"c 4-4", "get 9-9", "f 11-11", "~S 14-15"}},
      {"initialisers, enums and lambdas are no functions of their own",
       "constexpr int kRows[] = {1, 2};\n"
       "enum class E : int { kA = 1 };\n"
       "const auto kCall = [](int x) { return x; };\n"
       "Foo kFoo{1, {2}};\n"
       "void f() {\n  auto g = [] {\n    struct L { void m() {} };\n  };\n}\n",
       {"f 5-9"}},
      {"a constructor's list with braced members",
       "A::A(int x) : Base(x), a_{x}, b_(x), c_{} {\n  run();\n}\n"
       "B::B() noexcept : v_{std::vector<int>{1}} {}\n",
       {"A::A 1-3", "B::B 4-4"}},
      {"a test macro's body and an operator",
       "TEST_F(Fixture, Case) {\n  EXPECT_TRUE(x);\n}\n"
       "bool operator==(const A& l, const A& r) {\n  return l.v == r.v;\n}\n"
       "int Call::operator()(int x) const { return x; }\n",
       {"TEST_F 1-3", "operator== 4-6", "Call::operator() 7-7"}},
  };
  for (const Case& c : cases) {
    // Every row fails at the same line below; the trace tells which one it was.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Spans(c.source), c.spans);
  }
}

TEST(FunctionSpans, ABrokenSourceEndsTheScanWithoutAHang) {
  EXPECT_EQ(Spans("void f() {\n  \"open\n  /* open"), std::vector<std::string>{"f 1-2"});
  // Closing braces with nothing open are passed over, and their lines still count.
  EXPECT_EQ(Spans("}\n}\nvoid g() {}\n"), std::vector<std::string>{"g 3-3"});
  EXPECT_TRUE(Spans("#if 1\nvoid f();\n").empty());
}

}  // namespace
