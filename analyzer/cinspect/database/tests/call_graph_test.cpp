/*
 * Checks the call depth, reach count, cycle test and reference count computed over a call graph.
 * PlainDepthWalk is the slow yardstick: below() descends call by call, hands recursive callees to
 * exits(), and goes on from the functions at which a cycle is left. The tests hold
 * ComputeCallDepth against it and against figures worked by hand, on graphs from make_graph; the
 * last test runs the analyser driver over real sources instead. Both walks leave their count in
 * the root's reachCount, so a test must read that field before the next walk overwrites it.
 */
#include "analyzer/cinspect/database/call_graph.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/database/tests/graph_builder.h"

namespace cinspect {
namespace {

using testing::make_graph;

// The depth walk as plainly written: every path walked, cycles cut by
// the recursion test and the cycle walk. Slow on shared sub-trees, and
// the measure of the program's walk.
class PlainDepthWalk {
 public:
  PlainDepthWalk(const AnalysisDatabase& db, DbFunction* root)
      : db_(db), root_(root), mark_(db.functions().size(), 0) {}

  int run() {
    const int depth = below(root_, 0);
    root_->reachCount = reach_;
    return depth;
  }

 private:
  // A function called from a cycle without being on it, and the number of calls from the cycle's
  // entry function to it.
  struct Exit {
    const DbFunction* f;
    int distance;
  };
  bool recursive(const DbFunction* f) const { return db_.IsRecursiveFunction(f); }
  // True when both functions are recursive and other is a caller of start, or can be reached by
  // going up from one of those callers.
  bool onCycle(const DbFunction* start, const DbFunction* other) const {
    if (!recursive(start) || !recursive(other)) return false;
    bool found = false;
    for (const DbFunction* c : start->callers) {
      if (c == other) found = true;
      else if (db_.CanReachThroughCallers(c, other)) return true;
    }
    return found;
  }
  bool onPath(const DbFunction* f) const { return std::find(path_.begin(), path_.end(), f) != path_.end(); }
  // Collects the calls that leave the cycle start is on. The loop follows the first new member and
  // recursion takes the rest; both add one to distance, so a member one call deeper counts the
  // same either way. path_ and links_ keep a member or a call from being taken twice, which is
  // what ends the walk on tangled cycles.
  void exits(const DbFunction* start, std::vector<Exit>& out, const DbFunction* target, int distance) {
    distance += 1;
    const DbFunction* cur = start;
    for (;;) {
      const DbFunction* next = nullptr;
      for (size_t i = 0; i < cur->callees.size(); ++i) {
        const DbFunction* c = cur->callees[i];
        const std::pair<const DbFunction*, size_t> link{cur, i};
        if (onPath(c) || c == cur || std::find(links_.begin(), links_.end(), link) != links_.end()) continue;
        if (onCycle(start, c)) {
          links_.push_back(link);
          path_.push_back(c);
          if (!next) next = c;
          else exits(c, out, target, distance);
        } else {
          out.push_back({c, distance});
        }
      }
      distance += 1;
      if (!next) return;
      cur = next;
      if (cur == target) return;
    }
  }
  // Returns the deepest level at or below node, which itself stands at level. Only functions met
  // as callees in this loop are counted in reach_; cycle members and exits found by exits() are
  // not marked there.
  int below(const DbFunction* node, int level) {
    int result = level;
    for (const DbFunction* c : node->callees) {
      if (!mark_[c->ordinal]) {
        mark_[c->ordinal] = 1;
        ++reach_;
      }
      // Tested after the marking, so a call to itself or back to the root still counts: a lone
      // function calling itself has depth 0 and reach 1.
      if (c == root_ || c == node) continue;
      int value;
      if (!recursive(c)) {
        value = below(c, level + 1);
      } else {
        path_.push_back(node);
        // A local list, because the walks started from these exits use and clear path_ and links_
        // themselves.
        std::vector<Exit> found;
        // For calls 0-1, 1-2, 2-1, 1-3 from f0, the entry f1 gives the exit f3 at distance 1, so
        // f3 is measured at level 1 + 0 + 1 = 2. A cycle without exits adds one step, whatever its
        // size.
        exits(c, found, c, 0);
        value = level + 1;
        for (const Exit& e : found) value = std::max(value, below(e.f, e.distance + level + 1));
        if (found.empty()) value = level + 1;
        path_.clear();
        links_.clear();
      }
      result = std::max(result, value);
    }
    return result;
  }

  const AnalysisDatabase& db_;
  DbFunction* root_;
  // Indexed by ordinal, so ordinals must match positions in the function list.
  std::vector<char> mark_;
  int reach_ = 0;
  std::vector<const DbFunction*> path_;
  std::vector<std::pair<const DbFunction*, size_t>> links_;
};

struct DepthCase {
  const char* what;
  size_t n;
  std::vector<std::pair<int, int>> calls;
  int root, depth, reach;
};

TEST(CallDepth, Cases) {
  const DepthCase cases[] = {
      {"calls nothing", 1, {}, 0, 0, 0},
      {"calls only itself", 1, {{0, 0}}, 0, 0, 1},
      {"a chain", 3, {{0, 1}, {1, 2}}, 0, 2, 2},
      {"into a pair", 3, {{0, 1}, {1, 2}, {2, 1}}, 0, 1, 1},
      {"through B into a pair", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 2}}, 0, 2, 2},
      {"a pair with a leaf", 4, {{0, 1}, {1, 2}, {2, 1}, {1, 3}}, 0, 2, 1},
      // A ring no member of which calls out of it, entered from inside.
      {"the whole program one ring", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 0}}, 0, 1, 1},
      {"one ring with its way out", 5, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}}, 0, 3, 1},
  };
  for (const DepthCase& c : cases) {
    AnalysisDatabase db;
    make_graph(db, c.n, c.calls);
    DbFunction* root = &db.functions()[c.root];
    EXPECT_EQ(ComputeCallDepth(db, root), c.depth) << c.what;
    EXPECT_EQ(root->reachCount, c.reach) << c.what;
    EXPECT_EQ(PlainDepthWalk(db, root).run(), c.depth) << c.what;
    EXPECT_EQ(root->reachCount, c.reach) << c.what;
  }
}

TEST(CallDepth, SameFiguresAsThePlainWalkOnRandomGraphs) {
  std::mt19937 random(742);
  // The fixed seed makes a failing round repeatable; the round number and function name in the
  // message find it again.
  for (int round = 0; round < 400; ++round) {
    const size_t n = 1 + random() % 10;
    const size_t ext = random() % 3 == 0 ? random() % 3 : 0;
    const double density = 0.08 + (random() % 30) / 100.0;
    AnalysisDatabase db;
    make_graph(db, n + ext, testing::random_calls(random, n + ext, ext, density), ext);
    const CycleTable cycles(db);
    for (DbFunction& f : db.functions()) {
      const int plain = PlainDepthWalk(db, &f).run();
      // Saved now, since ComputeCallDepth writes the same field.
      const int plainReach = f.reachCount;
      ASSERT_EQ(ComputeCallDepth(db, cycles, &f), plain) << "round " << round << " " << f.name;
      ASSERT_EQ(f.reachCount, plainReach) << "round " << round << " " << f.name;
      // Every ordered pair, a function with itself included, is held against the rule spelled out
      // over the callers.
      for (const DbFunction& g : db.functions())
        ASSERT_EQ(IsOnCycleWith(db, cycles, &f, &g),
                  db.IsRecursiveFunction(&f) && db.IsRecursiveFunction(&g) &&
                      [&] {
                        for (const DbFunction* c : f.callers)
                          if (c == &g || db.CanReachThroughCallers(c, &g)) return true;
                        return false;
                      }())
            << "round " << round;
      EXPECT_EQ(cycles.recursive(&f), db.IsRecursiveFunction(&f));
    }
  }
}

TEST(CallDepth, SharedCalleesInFortyLevelsAndALongChain) {
  // Each level's two functions both call both of the next: 2^40 paths.
  std::vector<std::pair<int, int>> calls;
  for (int level = 0; level < 40; ++level)
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b) calls.emplace_back(1 + 2 * level + a, 1 + 2 * (level + 1) + b);
  calls.emplace_back(0, 1);
  calls.emplace_back(0, 2);
  AnalysisDatabase db;
  // f0 plus 41 levels of two functions make 83. The last level, f81 and f82, lies 41 calls below
  // f0, and all but f0 are reached, hence 82.
  make_graph(db, 83, calls);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ComputeCallDepth(db, &db.functions()[0]), 41);
  EXPECT_EQ(db.functions()[0].reachCount, 82);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  std::vector<std::pair<int, int>> chain;
  for (int i = 0; i + 1 < 100000; ++i) chain.emplace_back(i, i + 1);
  chain.emplace_back(99999, 99998);  // a cycle at the very end
  make_graph(db, 100000, chain);
  // f99998 and f99999 form a cycle without exits, which counts as one step below f99997: 99997 + 1
  // = 99998. The plain walk is not run here, as it would nest one call per function.
  EXPECT_EQ(ComputeCallDepth(db, &db.functions()[0]), 99998);
}

TEST(CallDepth, OnCycleWith) {
  AnalysisDatabase db;
  make_graph(db, 4, {{0, 0}, {1, 2}, {2, 1}, {3, 1}});
  const CycleTable cycles(db);
  auto& f = db.functions();
  EXPECT_FALSE(IsOnCycleWith(db, cycles, &f[0], &f[0])) << "a self call is no cycle";
  EXPECT_TRUE(IsOnCycleWith(db, cycles, &f[1], &f[2]));
  EXPECT_FALSE(IsOnCycleWith(db, cycles, &f[1], &f[3])) << "f3 is not recursive";
  EXPECT_EQ(CountCallees(&f[3]), 1);
  EXPECT_EQ(CountCallers(&f[1]), 2);
}

TEST(NameReferences, CountedOncePerCallerDatabase) {
  testing::DbFolder dir;
  dir.source("a.c",
             "int shared(int);\n"
             "int one(void) { return shared(1) + shared(2); }\n"
             "int two(void) { return shared(3); }\n");
  dir.source("b.c", "int shared(int v) { return v; }\nint lonely(void) { return 0; }\n");
  ASSERT_TRUE(dir.analyse({"a.c", "b.c"}));
  AnalysisDatabase db;
  LoadReport report;
  // One is the expected result for a built graph; the loader's messages are printed when it
  // differs.
  ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1) << testing::describe(report);
  // Three reads of shared in a.q, whose two callers count the file once.
  EXPECT_EQ(db.FindFunction("shared")->referenceCount, 3);
  EXPECT_EQ(db.FindFunction("lonely")->referenceCount, 0);
  EXPECT_EQ(db.FindFunction("one")->referenceCount, 0);

  testing::DbFolder empty;
  AnalysisDatabase none;
  // A folder without databases gives 0 and leaves the function list empty.
  EXPECT_EQ(BuildCallGraph(none, {empty.out, {}}, report), 0);
  EXPECT_TRUE(none.functions().empty());
}

}  // namespace
}  // namespace cinspect
