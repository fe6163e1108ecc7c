/*
 * Checks the macro table through its public calls: names are defined, looked up and removed, and
 * each lookup must then give exactly the macro expected or null. The cases aim at places where a
 * lookup could go wrong: names sharing a bucket or their first bytes, an entry found just before
 * its removal, and predefined names. Each test builds its own table, so no state passes between
 * them.
 */
#include "toolchain/asm/pp/macro_table.h"

#include <gtest/gtest.h>

#include "toolchain/asm/name_hash.h"

namespace qasm::pp {
namespace {

TEST(MacroTable, NamesAreCaseSensitiveAndDefinedOnce) {
  MacroTable t;
  ASSERT_NE(t.define(MacroKind::Object, "abc"), nullptr);
  // The second define asks for another kind, so the name alone decides.
  EXPECT_EQ(t.define(MacroKind::Function, "abc"), nullptr) << "an existing name is not made again";
  EXPECT_NE(t.find("abc"), nullptr);
  EXPECT_EQ(t.find("ABC"), nullptr);
}

TEST(MacroTable, NamesOfOneBucketStayApart) {
  // "AB" and "BA" differ; find names whose hashes meet in one bucket.
  MacroTable t;
  std::string a = "X0", b;
  // Tries "X1", "X2" and so on until one falls into the bucket of "X0". An empty b means none was
  // found, which the assertion below catches before b is used.
  for (int i = 1; i < 100000 && b.empty(); ++i) {
    std::string c = std::to_string(i);
    c.insert(c.begin(), 'X');
    if (name_bucket(c, MacroTable::kBuckets) == name_bucket(a, MacroTable::kBuckets)) b = c;
  }
  ASSERT_FALSE(b.empty());
  t.define(MacroKind::Object, a)->value.assign(1, '1');
  t.define(MacroKind::Object, b)->value.assign(1, '2');
  EXPECT_EQ(t.find(a)->value, "1");
  EXPECT_EQ(t.find(b)->value, "2");
  t.remove(a);
  EXPECT_EQ(t.find(a), nullptr);
  EXPECT_EQ(t.find(b)->value, "2");
}

TEST(MacroTable, NamesSharingTheirFirstBytesAreFoundExactly) {
  // The quick tests of the first one and two bytes reject only names no
  // macro has; one-byte names have a first pair of their own.
  MacroTable t;
  for (const char* name : {"M", "MX1", "dd", "_"}) t.define(MacroKind::Object, name);
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {{"M", true},    {"MX1", true}, {"MX", false}, {"MOVW", false}, {"M1", false},
                        {"dd", true},   {"d", false},  {"ddd", false}, {"_", true},     {"__", false},
                        {"X", false}};
  for (const Case& c : cases) EXPECT_EQ(t.find(c.name) != nullptr, c.found) << c.name;
}

TEST(MacroTable, RemovalForgetsTheCachedEntry) {
  MacroTable t;
  t.define(MacroKind::Object, "N");
  ASSERT_NE(t.find("N"), nullptr);  // now cached
  t.remove("N");
  EXPECT_EQ(t.find("N"), nullptr);
  t.define(MacroKind::Object, "M");
  t.remove_all_user();
  EXPECT_EQ(t.find("M"), nullptr);
}

TEST(MacroTable, PredefinedNamesCannotBeRemoved) {
  MacroTable t;
  // Setting builtin is what marks the entry as predefined. The plain "U" beside it shows that
  // remove_all_user did remove something.
  t.define(MacroKind::Object, "__LINE__")->builtin = kLine;
  t.define(MacroKind::Object, "U");
  t.remove("__LINE__");
  t.remove_all_user();
  EXPECT_NE(t.find("__LINE__"), nullptr);
  EXPECT_EQ(t.find("U"), nullptr);
}

}  // namespace
}  // namespace qasm::pp
