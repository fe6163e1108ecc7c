// The item list of a static object's initializer and the icd records made
// from it.
#include <gtest/gtest.h>

#include <cstring>

#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/parser/initializers.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

class Compiled : public CompiledSource {
 public:
  explicit Compiled(const std::string& source, const std::vector<std::string>& args = {})
      : CompiledSource(args, source) {}

  SymbolRec* global(const char* name) {
    IdentRec* e = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    return e->global_sym;
  }
  const InitItem* items(const char* name) {
    SymbolRec* s = global(name);
    return s ? static_cast<const InitItem*>(s->init) : nullptr;
  }
};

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
    ASSERT_EQ(adc->h.kind, kKindAdc) << c.source;
    EXPECT_EQ(adc->offset, c.offset) << c.source;
    EXPECT_EQ(adc->h.data_kind, kDkU2) << c.source;
  }
}

TEST(InitializerItems, RecordsRepeatTheZeroFillAndKeepTheOrder) {
  Compiled t("int a[4] = {1, -2};");
  const IcdRec* icd = initializer_records(t.run(), t.global("a"));
  struct Expected {
    uint32_t count;
    unsigned data_kind;
    int64_t value;
  };
  const Expected expected[] = {{1, kDkI2, 1}, {1, kDkI2, -2}, {4, kDkU1, 0}};
  for (const Expected& e : expected) {
    ASSERT_NE(icd, nullptr);
    EXPECT_EQ(icd->h.kind, kKindIcd);
    EXPECT_EQ(icd->count, e.count);
    ASSERT_EQ(icd->value->kind, kKindCnt);
    EXPECT_EQ(icd->value->data_kind, e.data_kind);
    EXPECT_EQ(const_int_value(reinterpret_cast<const CntRec*>(icd->value)), e.value);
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
