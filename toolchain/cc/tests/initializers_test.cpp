// The item list of a static object's initializer and the icd records made
// from it.
#include <gtest/gtest.h>

#include <cstring>

#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Compiles one source text through the base class and adds lookup by name. The symbols and items
// it hands out belong to that run, so the tests use them only while the object lives.
class Compiled : public CompiledSource {
 public:
  explicit Compiled(const std::string& source, const std::vector<std::string>& args = {})
      : CompiledSource(args, source) {}

  SymbolRec* global(const char* name) {
    IdentRec* e = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    return e->global_sym;
  }
  // Returns the head of the item list, or null when the name has no global symbol. The cast is
  // right for objects only, since an old-style function definition keeps its identifiers in the
  // same field.
  const InitItem* items(const char* name) {
    SymbolRec* s = global(name);
    return s ? static_cast<const InitItem*>(s->init) : nullptr;
  }
};

// Each source declares a pointer p. The offset is in bytes of the target, where an int takes two:
// &a[3] is 6, and &l[1] plus one char is 4 + 1 = 5.
struct AddressCase {
  const char* source;
  int32_t offset;
};

TEST(InitializerItems, AnAddressConstantIsOneItemWithTheByteOffset) {
  const AddressCase cases[] = {
      {"int x; static int *p = &x + 1;", 2},
      {"int a[5]; int *p = &a[3];", 6},
      {"int a[5]; int *p = a + 4 - 1;", 6},
      {"struct S { char c; int i; } s; int *p = &s.i;", 2},
      {"long l[3]; char *p = (char *)&l[1] + 1;", 5},
      {"char *p = \"abc\" + 2;", 2},
      {"void f(void); void (*p)(void) = f;", 0},
  };
  for (const AddressCase& c : cases) {
    Compiled t(c.source);
    EXPECT_EQ(t.run().diag.state().errors, 0) << c.source << t.printed();
    const InitItem* item = t.items("p");
    ASSERT_NE(item, nullptr) << c.source;
    EXPECT_EQ(item->next, nullptr) << c.source;
    EXPECT_EQ(const_int_value(item->count), 1) << c.source;
    const auto* adc = static_cast<const AdcRec*>(item->value);
    // The kind is checked with ASSERT before the offset is read, because the cast above is valid
    // only for an address record.
    ASSERT_EQ(adc->h.kind, kKindAdc) << c.source;
    EXPECT_EQ(adc->offset, c.offset) << c.source;
    EXPECT_EQ(adc->h.data_kind, kDkU2) << c.source;
  }
}

TEST(InitializerItems, ANearAddressStoredFarTakesTheBankNumber) {
  Compiled t("int x; int __far *p = &x + 1;", {"-zfe=I3"});
  EXPECT_NE(t.printed().find("W1370C: initialization: type convertion from `int *' to `__far int *': `p'"),
            std::string::npos)
      << t.printed();
  const InitItem* item = t.items("p");
  ASSERT_NE(item, nullptr);
  const auto* adc = static_cast<const AdcRec*>(item->value);
  ASSERT_EQ(adc->h.kind, kKindAdc);
  // The upper 16 bits hold bank 3 from the option and the lower 16 the offset of one int, 2. The
  // data kind therefore grows from the two bytes of a near address to four.
  EXPECT_EQ(adc->offset, 0x30002);
  EXPECT_EQ(adc->h.data_kind, kDkU4);
}

TEST(InitializerItems, RecordsRepeatTheZeroFillAndKeepTheOrder) {
  Compiled t("int a[4] = {1, -2};");
  const IcdRec* icd = initializer_records(t.run(), t.global("a"));
  struct Expected {
    uint32_t count;
    unsigned data_kind;
    int64_t value;
  };
  // The two elements left out are 2 * 2 = 4 bytes of zero. They come as one unsigned byte record
  // with a count of 4, not as two int records.
  const Expected expected[] = {{1, kDkI2, 1}, {1, kDkI2, -2}, {4, kDkU1, 0}};
  for (const Expected& e : expected) {
    ASSERT_NE(icd, nullptr);
    EXPECT_EQ(icd->h.kind, kKindIcd);
    EXPECT_EQ(icd->count, e.count);
    ASSERT_EQ(icd->value->kind, kKindCnt);
    EXPECT_EQ(icd->value->data_kind, e.data_kind);
    EXPECT_EQ(const_int_value(reinterpret_cast<const CntRec*>(icd->value)), e.value);
    // Records are chained through the header link, so the loop ends on null exactly when there are
    // three of them.
    icd = reinterpret_cast<const IcdRec*>(icd->h.link);
  }
  EXPECT_EQ(icd, nullptr);
}

TEST(InitializerItems, AFunctionsInitializerListIsNoItemList) {
  // An old-style definition keeps its identifiers where an object keeps
  // its items.
  Compiled t("int f(a) int a; { return a; }");
  EXPECT_EQ(initializer_records(t.run(), t.global("f")), nullptr);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

size_t count_items(const InitItem* item) {
  size_t n = 0;
  for (; item; item = item->next) ++n;
  return n;
}

// Puts the separator between parts and not after the last, so three times "7" gives 7,7,7 and n of
// 0 gives an empty string. The reserve counts one character for each separator, which keeps the
// large inputs from growing step by step.
std::string repeated(const std::string& part, size_t n, const char* separator) {
  std::string s;
  s.reserve(n * (part.size() + 1));
  for (size_t i = 0; i < n; ++i) {
    if (i) s += separator;
    s += part;
  }
  return s;
}

TEST(InitializerLimits, AListOfTwoHundredThousandElementsIsReadInOnePass) {
  // 60000 bytes fit an object; the 200000 ints of the second do not.
  Compiled t("unsigned char c[60000] = {" + repeated("7", 60000, ",") + "};\nint a[] = {" +
             repeated("1", 200000, ",") + "};\n");
  // Every element keeps an item of its own; equal neighbours are not merged into one item with a
  // count.
  EXPECT_EQ(count_items(t.items("c")), 60000u);
  EXPECT_NE(t.printed().find("(2) E4244C: array is too large"), std::string::npos) << t.printed();
  // The single error belongs to the second array, whose 200000 ints would need 400000 bytes.
  EXPECT_EQ(t.run().diag.state().errors, 1);
}

TEST(InitializerLimits, AStringOfMegabytesIsCutToWhatTheArrayHolds) {
  Compiled t("char s[] = \"" + std::string(4 << 20, 'x') + "\";\nchar u[4] = \"" + std::string(3 << 20, 'y') +
             "\";\n");
  EXPECT_NE(t.printed().find("(1) E4244C: array is too large"), std::string::npos) << t.printed();
  // The reported length counts the terminating null: 3 * 1048576 + 1 = 3145729.
  EXPECT_NE(t.printed().find("too long string literal (3145729) for array: `u'"), std::string::npos);
  const InitItem* s = t.items("s");
  ASSERT_NE(s, nullptr);
  // The first word of a string constant is its length. An array without a bound is cut to 65535
  // bytes, while u below is cut to its declared 4.
  EXPECT_EQ(static_cast<const CntRec*>(s->value)->w[0], 0xffffu);
  const InitItem* u = t.items("u");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(static_cast<const CntRec*>(u->value)->w[0], 4u);
}

TEST(InitializerLimits, BracesAndArraysNestedThousandsDeepGiveTheNestingError) {
  const std::string deep_braces = "int a[1] = " + std::string(100000, '{') + "1" + std::string(100000, '}') + ";\n";
  // Here the depth comes from the 5000 dimensions of the type, not from the source text, which has
  // a single pair of braces. Both ways of nesting must reach the same limit.
  std::string deep_array = "int b";
  for (int i = 0; i < 5000; ++i) deep_array += "[1]";
  deep_array += " = {1};\n";
  Compiled t(deep_braces + deep_array);
  EXPECT_NE(t.printed().find("(1) E4029C: initialization: too deeply nested brace: `a'"), std::string::npos)
      << t.printed();
  EXPECT_NE(t.printed().find("(2) E4029C: initialization: too deeply nested brace: `b'"), std::string::npos);
  // One error for each declaration: the parser reports the depth once and then recovers, without
  // further errors for the remaining braces.
  EXPECT_EQ(t.run().diag.state().errors, 2);
}

}  // namespace
}  // namespace cc
