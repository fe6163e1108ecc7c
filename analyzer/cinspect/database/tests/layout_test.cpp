/*
 * Checks the call graph layout, which puts functions in rows by level and centres each row.
 * PlainLayout is the yardstick: run() picks the roots, Expand() fills rows breadth first,
 * Resolve() settles functions met more than once, Fix() separates callers and callees left on one
 * level, and Columns() hides stale entries and assigns columns. Direction 0 follows callees into
 * downRows, direction 1 follows callers into upRows. Levels and flags live in the placements of
 * the database's functions, shared by both layouts, so a test must turn one result into text
 * before running the other.
 */
#include "analyzer/cinspect/database/layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analyzer/cinspect/database/tests/graph_builder.h"

namespace cinspect {
namespace {

using testing::make_graph;

// The layout's steps written out plainly: rows and marks searched from
// the front, visit marks cleared by a walk over every function. The
// program's layout must give exactly what this gives.
class PlainLayout {
 public:
  PlainLayout(AnalysisDatabase& db, GraphLayoutState& state, bool includeExternal)
      : fns_(db.functions()), state_(state), ext_(includeExternal) {}

  // Without a root given, FindRoots chooses one. The database must hold at least one function, as
  // the first one serves when no function is at level 0.
  void run(DbFunction* root, int depth) {
    for (DbFunction& f : fns_) *f.placement = GraphPlacement{};
    two_ = state_.twoDirection != 0;
    int roots = 1;
    if (!root) roots = FindRoots(root);
    state_.history[static_cast<size_t>(depth)] = root;
    excluded_ = nullptr;
    // The nearest earlier history entry whose flag is 0 becomes the function that is shown but not
    // expanded upward.
    if (two_)
      for (int i = depth - 1; i >= 0; --i)
        if (state_.historyFlags[static_cast<size_t>(i)] == 0) {
          excluded_ = state_.history[static_cast<size_t>(i)];
          break;
        }
    state_.downRows.clear();
    state_.upRows.clear();
    marks_[0].clear();
    marks_[1].clear();
    DbFunction* start = roots == 1 ? root : nullptr;
    if (start) {
      // queued is set only after both adds; set earlier, it would make the upward entry look like
      // a revisit, hidden and marked.
      Add(0, start, 0, false);
      if (two_) Add(1, start, 0, false);
      P(start).queued = true;
    } else {
      // With several roots only the downward row 0 is filled, so the upward steps find no rows and
      // do nothing.
      bool any = false;
      for (DbFunction& f : fns_)
        if (P(&f).level == 0) {
          Add(0, &f, 0, false);
          P(&f).queued = true;
          any = true;
        }
      if (!any) {
        Add(0, &fns_.front(), 0, false);
        P(&fns_.front()).queued = true;
      }
    }
    Expand(0);
    if (two_) Expand(1);
    Resolve(0);
    if (two_) Resolve(1);
    Fix(0);
    if (two_) Fix(1);
    Columns();
  }

 private:
  // A function met again after it was queued, with the level of that later meeting; Resolve()
  // works through these in order.
  struct Mark {
    DbFunction* f;
    int level;
  };
  GraphPlacement& P(const DbFunction* f) { return *fns_[f->ordinal].placement; }
  bool eligible(const DbFunction* f) const { return f->defined() || (f->external() && ext_); }
  std::vector<LevelRow>& rows(int d) { return d ? state_.upRows : state_.downRows; }
  const std::vector<DbFunction*>& next(int d, const DbFunction* f) { return d ? f->callers : f->callees; }
  void clear() {
    for (DbFunction& f : fns_) P(&f).visit = 0;
  }
  // Climbs the callers looking for target. The visit marks end the climb on cycles, so they must
  // be cleared before each new search.
  bool up(const DbFunction* from, const DbFunction* target) {
    for (const DbFunction* p : from->callers) {
      if (p == target) return true;
      if (!P(p).visit) {
        P(p).visit = 1;
        if (up(p, target)) return true;
      }
    }
    return false;
  }
  bool upToLevel0(const DbFunction* from, const DbFunction* skip) {
    for (const DbFunction* p : from->callers) {
      if (p == skip || P(p).visit) continue;
      P(p).visit = 1;
      if (P(p).level == 0 || upToLevel0(p, skip)) return true;
    }
    return false;
  }
  // Whether target can be reached from from in direction d, passing only through eligible
  // functions, unlike the climb in up().
  bool self(int d, const DbFunction* from, const DbFunction* target) {
    for (const DbFunction* c : next(d, from)) {
      if (!eligible(c)) continue;
      if (c == target) return true;
      if (!P(c).visit) {
        P(c).visit = 1;
        if (self(d, c, target)) return true;
      }
    }
    return false;
  }
  // Uncalled functions are roots, and functions that can reach themselves are candidates. A
  // candidate is dropped when another level 0 function lies above it, and its level becomes -1 at
  // once, so later candidates no longer see it. For the pair f0 and f1, f0 is dropped because of
  // f1, and f1 then stays.
  int FindRoots(DbFunction*& root) {
    std::vector<DbFunction*> cand;
    int plain = 0;
    for (DbFunction& f : fns_) {
      if (f.callers.empty()) {
        P(&f).level = 0;
        if (!root) root = &f;
        ++plain;
        continue;
      }
      clear();
      bool reached = false;
      for (const DbFunction* c : f.callers) {
        if (c == &f) reached = true;
        else if (!P(c).visit) {
          P(c).visit = 1;
          reached = reached || up(c, &f);
        }
      }
      if (reached) {
        P(&f).level = 0;
        cand.push_back(&f);
      }
    }
    // Taken before any candidate is dropped: a single cycle f0, f1 counts one root, 0 + 2 - 1, yet
    // starts at f0.
    if (!plain && !cand.empty()) root = cand.front();
    int dropped = 0;
    for (DbFunction* c : cand) {
      clear();
      P(c).visit = 0;
      if (upToLevel0(c, c)) {
        P(c).level = -1;
        ++dropped;
      }
    }
    return plain + static_cast<int>(cand.size()) - dropped;
  }
  LevelRow& row(int d, int level) {
    for (LevelRow& r : rows(d))
      if (r.level == level) return r;
    rows(d).push_back(LevelRow{level, {}, 0});
    return rows(d).back();
  }
  LevelEntry* find(LevelRow& r, const DbFunction* f) {
    for (LevelEntry& e : r.entries)
      if (e.function == f) return &e;
    return nullptr;
  }
  // A function already in the row is left alone. One queued before gets a hidden entry and a mark,
  // and its level moves to the new row. While expanding, an existing mark is updated; with repeat
  // a new one is appended, so that Resolve() comes to it later in the same loop.
  void Add(int d, DbFunction* f, int level, bool repeat) {
    LevelRow& r = row(d, level);
    if (find(r, f)) return;
    r.entries.push_back(LevelEntry{f, P(f).queued, 0});
    if (P(f).queued) {
      Mark* old = nullptr;
      for (Mark& m : marks_[d])
        if (m.f == f) {
          old = &m;
          break;
        }
      if (!repeat && old) old->level = level;
      else marks_[d].push_back({f, level});
    }
    P(f).level = level;
  }
  // Rows grow while they are walked, so they are reached by index and the entry is copied; a
  // reference could dangle after Add().
  void Expand(int d) {
    for (size_t r = 0; r < rows(d).size() && !rows(d)[r].entries.empty(); ++r)
      for (size_t i = 0; i < rows(d)[r].entries.size(); ++i) {
        const LevelEntry e = rows(d)[r].entries[i];
        if (e.hidden || (d && e.function == excluded_)) continue;
        for (DbFunction* c : next(d, e.function)) {
          // Going up, functions already placed are skipped, so one shown below the focus does not
          // appear above it too.
          if (!eligible(c) || (d && P(c).queued)) continue;
          Add(d, c, rows(d)[r].level + 1, false);
          P(c).queued = true;
          if (c == e.function) P(c).recursion = true;
        }
      }
  }
  // A function that can reach itself keeps its lowest level; another one moves to its deepest, and
  // its callees are added again below that. With f1 called from levels 0 and 2, the entry in row 1
  // is hidden, the one in row 3 shown, and its callee f4 gets a mark for level 4, handled later in
  // this loop.
  void Resolve(int d) {
    for (size_t m = 0; m < marks_[d].size(); ++m) {
      const Mark mark = marks_[d][m];
      DbFunction* f = mark.f;
      // The search leaves visit marks behind, so it must start from cleared ones.
      clear();
      const bool reaches = self(d, f, f);
      for (size_t r = 0; r < rows(d).size(); ++r) {
        if (rows(d)[r].level > mark.level) continue;
        LevelEntry* e = find(rows(d)[r], f);
        if (!e) continue;
        const int level = rows(d)[r].level;
        if (reaches) {
          if (level < P(f).level) P(f).level = level;
        } else if (level < P(f).level) {
          e->hidden = true;
        } else {
          // Written before the calls to Add(), which may move the entries and leave e dangling.
          e->hidden = false;
          for (DbFunction* c : next(d, f))
            if (eligible(c)) {
              Add(d, c, mark.level + 1, true);
              P(c).queued = true;
            }
        }
      }
      clear();
    }
  }
  // Moves a callee that shares its caller's level one row down. If f0 calls f1 and f2, and these
  // call each other, both keep level 1 after Resolve(); f1 comes first, so f2 goes to level 2,
  // where its hidden entry is shown again.
  void Fix(int d) {
    for (size_t r = 0; r < rows(d).size() && !rows(d)[r].entries.empty(); ++r)
      for (size_t i = 0; i < rows(d)[r].entries.size(); ++i) {
        const LevelEntry e = rows(d)[r].entries[i];
        if (e.hidden || (d && e.function == excluded_)) continue;
        for (DbFunction* q : next(d, e.function)) {
          // Self calls are passed over, since a function cannot stand below itself.
          if (q == e.function || P(q).level != P(e.function).level) continue;
          size_t at = 0;
          while (rows(d)[at].level != P(q).level) ++at;
          if (LevelEntry* old = find(rows(d)[at], q)) old->hidden = true;
          // The row is appended before the reference to it is taken, as growing the vector may
          // move all rows.
          if (at + 1 == rows(d).size()) rows(d).push_back(LevelRow{P(q).level + 1, {}, 0});
          LevelRow& below = rows(d)[at + 1];
          if (LevelEntry* there = find(below, q)) there->hidden = false;
          else below.entries.push_back(LevelEntry{q, false, 0});
          P(q).level += 1;
        }
      }
  }
  // Entries whose row is no longer their function's level are hidden first, so widths count only
  // what is shown. The row count still includes rows with nothing visible.
  void Columns() {
    auto count = [&](int d, int& width, int& n) {
      width = 0;
      for (LevelRow& r : rows(d)) {
        r.visibleCount = 0;
        for (LevelEntry& e : r.entries) {
          if (P(e.function).level != r.level) e.hidden = true;
          if (!e.hidden) ++r.visibleCount;
        }
        width = std::max(width, r.visibleCount);
      }
      n = static_cast<int>(rows(d).size());
    };
    count(0, state_.downWidth, state_.downRowCount);
    if (two_) count(1, state_.upWidth, state_.upRowCount);
    // Both directions are centred in the wider of the two widths, which keeps the focus in one
    // column in both.
    const int w = two_ && state_.upWidth > state_.downWidth ? state_.upWidth : state_.downWidth;
    for (int d = 0; d < (two_ ? 2 : 1); ++d)
      for (LevelRow& r : rows(d)) {
        // Whole division leans left: two entries in a width of 5 start at column 1.
        int col = (w - r.visibleCount) / 2;
        for (LevelEntry& e : r.entries)
          if (!e.hidden) {
            e.column = col;
            P(e.function).column = col++;
            if (!d) P(e.function).placed = true;
          }
      }
  }

  std::deque<DbFunction>& fns_;
  GraphLayoutState& state_;
  bool ext_;
  bool two_ = false;
  const DbFunction* excluded_ = nullptr;
  std::vector<Mark> marks_[2];
};

// What a layout gives, as text: the rows and every placement.
std::string picture(const AnalysisDatabase& db, const GraphLayoutState& s) {
  std::string out = "w" + std::to_string(s.downWidth) + " n" + std::to_string(s.downRowCount) + " uw" +
                    std::to_string(s.upWidth) + " un" + std::to_string(s.upRowCount) + "\n";
  for (const auto* rows : {&s.downRows, &s.upRows}) {
    for (const LevelRow& r : *rows) {
      // Hidden entries are written too, with a minus sign, so the comparison also covers entries
      // that never show.
      out += (rows == &s.downRows ? "down " : "up ") + std::to_string(r.level) + " v" + std::to_string(r.visibleCount) + ":";
      for (const LevelEntry& e : r.entries)
        out += " " + e.function->name + (e.hidden ? "-" : "@" + std::to_string(e.column));
      out += "\n";
    }
  }
  for (const DbFunction& f : db.functions()) {
    const GraphPlacement& p = *f.placement;
    out += f.name + " l" + std::to_string(p.level) + " c" + std::to_string(p.column) + (p.placed ? " p" : "") +
           (p.recursion ? " r" : "") + "\n";
  }
  return out;
}

// The visible entries of each downward row, "f0 f2|f1|...".
std::string rows_of(const GraphLayoutState& s) {
  // A row with nothing visible still adds its separator, so "f0|f1|" means a third row holding
  // only hidden entries.
  std::string out;
  for (const LevelRow& r : s.downRows) {
    if (!out.empty()) out += "|";
    std::string row;
    for (const LevelEntry& e : r.entries)
      if (!e.hidden) row += (row.empty() ? "" : " ") + e.function->name;
    out += row;
  }
  return out;
}

TEST(Layout, SameAsThePlainStepsOnRandomGraphs) {
  std::mt19937 random(318);
  for (int round = 0; round < 2000; ++round) {
    const size_t n = 1 + random() % 16;
    const size_t ext = random() % 3 == 0 ? 1 + random() % 3 : 0;
    AnalysisDatabase db;
    make_graph(db, n + ext, testing::random_calls(random, n + ext, ext, 0.02 + (random() % 30) / 100.0), ext);
    const bool includeExternal = random() % 2;
    GraphLayoutState fast, plain;
    fast.twoDirection = plain.twoDirection = static_cast<uint16_t>(random() % 2);
    // Drawn from the first n functions, so the root is never an external one.
    DbFunction* root = random() % 3 ? &db.functions()[random() % n] : nullptr;
    int depth = 0;
    if (fast.twoDirection && root && random() % 2) {
      // A history below the focus level names the caller not to expand.
      depth = 2;
      // Entry 0 is flagged, so the search down from entry 1 cannot choose it.
      fast.history[1] = plain.history[1] = &db.functions()[random() % n];
      fast.historyFlags[0] = plain.historyFlags[0] = 1;
    }
    ASSERT_EQ(LayoutCallGraph(db, root, fast, {includeExternal, depth}), 0);
    // Taken before PlainLayout runs, which resets every placement in the same database.
    const std::string got = picture(db, fast);
    PlainLayout(db, plain, includeExternal).run(root, depth);
    const std::string want = picture(db, plain);
    ASSERT_EQ(got, want) << "round " << round;
    ASSERT_EQ(fast.history[static_cast<size_t>(depth)], plain.history[static_cast<size_t>(depth)]);
  }
}

struct LayoutCase {
  const char* what;
  size_t n;
  std::vector<std::pair<int, int>> calls;
  std::string rows;
  int roots;
};

TEST(Layout, Cases) {
  const LayoutCase cases[] = {
      {"every function recursive: one root per cycle, the last", 4, {{0, 1}, {1, 0}, {2, 3}, {3, 2}}, "f1 f3|f0 f2|", 2},
      {"a single cycle from its first function: f0 not again below f1", 2, {{0, 1}, {1, 0}}, "f0|f1|", 1},
      {"called from levels 1 and 3: at 3, its callee at 4", 5, {{0, 1}, {0, 2}, {2, 3}, {3, 1}, {1, 4}},
       "f0|f2|f3|f1|f4", 1},
      {"a self call keeps its level", 2, {{0, 1}, {1, 1}}, "f0|f1|", 1},
      {"a callee on its caller's level moves down", 3, {{0, 1}, {0, 2}, {1, 2}}, "f0|f1|f2", 1},
  };
  for (const LayoutCase& c : cases) {
    AnalysisDatabase db;
    make_graph(db, c.n, c.calls);
    GraphLayoutState state;
    // No root is passed, so these cases also test how roots are found; an empty database gives -1
    // instead of 0.
    ASSERT_EQ(LayoutCallTree(db, state, false), 0);
    EXPECT_EQ(rows_of(state), c.rows) << c.what;
    EXPECT_EQ(state.rootCount, c.roots) << c.what;
  }
  AnalysisDatabase db;
  make_graph(db, 2, {{0, 1}, {1, 1}});
  GraphLayoutState state;
  LayoutCallTree(db, state, false);
  EXPECT_TRUE(db.functions()[1].placement->recursion);
  EXPECT_EQ(state.history[0], &db.functions()[0]);
  AnalysisDatabase empty;
  EXPECT_EQ(LayoutCallTree(empty, state, false), -1);
}

TEST(Layout, ExternalsOnlyWithTheSwitch) {
  AnalysisDatabase db;
  make_graph(db, 3, {{0, 1}, {0, 2}}, 1);
  GraphLayoutState state;
  LayoutCallTree(db, state, false);
  EXPECT_EQ(rows_of(state), "f0|f1");
  // The same state is used again: the second layout must replace the rows, not add to them.
  LayoutCallTree(db, state, true);
  EXPECT_EQ(rows_of(state), "f0|f1 f2");
}

TEST(Layout, TwoDirectionsAndCentring) {
  AnalysisDatabase db;
  // f0 calls f1; f1 calls f2 and the leaves f3-f6; f2 calls f1 back.
  make_graph(db, 7, {{0, 1}, {1, 2}, {2, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
  GraphLayoutState state;
  state.twoDirection = 1;
  // Downward, f1 has f2 to f6 in one row, hence the width of 5. Upward, its callers are f0 and f2,
  // and f2 is already placed.
  ASSERT_EQ(LayoutCallGraph(db, &db.functions()[1], state, {false, 0}), 0);
  ASSERT_EQ(state.upRows.size(), 2u);
  ASSERT_EQ(state.upRows[1].entries.size(), 1u) << "f2, reached downward, is not repeated upward";
  EXPECT_EQ(state.upRows[1].entries[0].function, &db.functions()[0]);
  EXPECT_EQ(state.downWidth, 5);
  // Row 0 holds one entry in a width of 5: column (5 - 1) / 2.
  EXPECT_EQ(state.downRows[0].entries[0].column, 2);
  EXPECT_EQ(state.upRows[1].entries[0].column, 2);
  EXPECT_EQ(state.downRows[1].entries[0].column, 0);
}

TEST(Layout, LongChainWithoutRecursionOnTheStack) {
  std::vector<std::pair<int, int>> chain;
  for (int i = 0; i + 1 < 100000; ++i) chain.emplace_back(i, i + 1);
  chain.emplace_back(99999, 50000);
  AnalysisDatabase db;
  make_graph(db, 100000, chain);
  GraphLayoutState state;
  ASSERT_EQ(LayoutCallTree(db, state, false), 0);
  // f99999 calls f50000 back, which puts a hidden entry in row 100000, one row past the 100000
  // visible ones. f50000 is on a cycle and keeps its level, so the functions after it are not
  // moved.
  EXPECT_EQ(state.downRowCount, 100001) << "and the row of the hidden revisit";
  EXPECT_EQ(db.functions()[99999].placement->level, 99999);
}

}  // namespace
}  // namespace cinspect
