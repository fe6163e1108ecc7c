#include "toolchain/link/resolve/name_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "toolchain/link/layout/record_arena.h"

namespace {

// Names that share their first bytes and differ at the end, as a
// program's do, through growth, erasure and reuse of erased slots.
TEST(NameTable, FindsEveryNameThroughGrowthAndErasure) {
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%d_%d", i / 10, i % 10);
    names.emplace_back(name);
  }
  lnk::NameTable<int> table;
  for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(table.try_emplace(names[i], static_cast<int>(i)).second);
  EXPECT_FALSE(table.try_emplace(names[7], -1).second);
  EXPECT_EQ(table.find(names[7])->second, 7);
  for (size_t i = 0; i < names.size(); i += 2) table.erase(table.find(names[i]));
  EXPECT_EQ(table.size(), names.size() / 2);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(table.count(names[i]), i % 2) << names[i];
  // Erased names come back; the tombs they left do not hide later names.
  for (size_t i = 0; i < names.size(); i += 2) EXPECT_TRUE(table.try_emplace(names[i], static_cast<int>(i)).second);
  std::set<int> seen;
  for (const auto& [name, value] : table) {
    EXPECT_EQ(name, names[static_cast<size_t>(value)]);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), names.size());
  EXPECT_EQ(table.find("f9_"), table.end());
}

// A table whose values hold their names: the same growth, erasure and
// reuse, the entries given with the value's own name.
TEST(NameTable, ValuesThatHoldTheirNames) {
  struct Named {
    std::string name;
    int number = 0;
  };
  struct NameOf {
    std::string_view operator()(const Named* n) const { return n->name; }
  };
  std::vector<Named> values(5000);
  for (int i = 0; i < 5000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "g%d_%d", i / 10, i % 10);
    values[static_cast<size_t>(i)] = {name, i};
  }
  lnk::NameTable<Named*, NameOf> table;
  for (Named& v : values) EXPECT_TRUE(table.try_emplace(v.name, &v).second);
  EXPECT_FALSE(table.try_emplace(values[7].name, &values[8]).second);
  EXPECT_EQ(table.find("g0_7")->second, &values[7]);
  EXPECT_EQ(table.at("g0_8"), &values[8]);
  EXPECT_EQ(table.at("g0_"), nullptr);
  for (size_t i = 0; i < values.size(); i += 2) table.erase(table.find(values[i].name));
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(table.count(values[i].name), i % 2) << values[i].name;
  for (size_t i = 0; i < values.size(); i += 2) EXPECT_TRUE(table.try_emplace(values[i].name, &values[i]).second);
  size_t seen = 0;
  for (const auto& [name, value] : table) {
    EXPECT_EQ(name, value->name);
    ++seen;
  }
  EXPECT_EQ(seen, values.size());
  const auto& read_only = table;
  EXPECT_EQ(read_only.find("g0_9")->second, &values[9]);
}

// Records keep their places while the arena grows, and are found by
// index and by walking in the order they were made.
TEST(RecordArena, RecordsStayWhereTheyWereMade) {
  lnk::RecordArena<std::string> arena;
  arena.reserve(3);
  std::vector<const std::string*> made;
  for (int i = 0; i < 1000; ++i) made.push_back(&arena.emplace_back(std::to_string(i)));
  ASSERT_EQ(arena.size(), 1000u);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(&arena[i], made[i]);
    EXPECT_EQ(*made[i], std::to_string(i));
  }
  size_t n = 0;
  for (const std::string& s : arena) EXPECT_EQ(&s, made[n++]);
  EXPECT_EQ(n, 1000u);
  EXPECT_EQ(&arena.back(), made.back());
}

// The walk hashes ahead in a ring of eight: each item must still be
// visited once, in order, with its own name's hash, for lists shorter
// than, as long as and longer than the ring, and a visit that returns
// false must end it there.
TEST(NameTable, PrefetchedWalkVisitsInOrderWithEachNamesHash) {
  for (size_t n : {0, 1, 7, 8, 9, 8 * 3 + 5}) {
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) names.push_back("name_" + std::to_string(i));
    for (size_t stop_at : {n, n / 2}) {
      std::vector<size_t> seen;
      size_t prefetches = 0;
      lnk::visit_prefetched(
          names, [](const std::string& s) { return std::string_view(s); }, [&](uint64_t) { ++prefetches; },
          [&](const std::string& s, uint64_t h) {
            const size_t i = static_cast<size_t>(&s - names.data());
            EXPECT_EQ(h, lnk::name_hash(s)) << s;
            seen.push_back(i);
            return i + 1 != stop_at;
          });
      const size_t visited = stop_at == 0 ? n : stop_at;
      ASSERT_EQ(seen.size(), visited) << n << " " << stop_at;
      for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i);
      EXPECT_LE(prefetches, n);
    }
  }
}

}  // namespace
