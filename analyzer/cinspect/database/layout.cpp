/*
 * Places the functions of a linked database in rows by call level and gives the visible ones
 * centred columns; the result goes into GraphLayoutState and the functions' placement records. A
 * run clears the placements, takes the given root or finds the roots, fills the rows level by
 * level, moves functions that were met again, separates callers and callees sharing a level, and
 * numbers the columns. Entries that lose their place are hidden, not erased, so the row and entry
 * indices kept in the maps and marks stay good. Both link directions must be made first, since
 * roots and the upward half are read from the callers.
 */
#include "analyzer/cinspect/database/layout.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "analyzer/cinspect/database/call_graph.h"

namespace cinspect {

namespace {

// The work of one run. A function may have entries in several rows meanwhile; its placement level
// decides which one counts, and Columns hides the others.
class Layout {
 public:
  Layout(AnalysisDatabase& db, GraphLayoutState& state, bool includeExternal)
      : db_(db), fns_(db.functions()), state_(state), includeExternal_(includeExternal) {}

  // Answers -1 for an empty function list, before the state is touched, else 0. The placements
  // belong to the database, so a run overwrites the figures of the layout before it, even one made
  // into another state.
  int run(DbFunction* root, int depth) {
    if (fns_.empty()) return -1;
    ResetPlacements();
    // A function defined nowhere calls nothing, so whether such functions
    // may be shown changes no cycle.
    parts_ = std::make_unique<CycleTable>(db_);
    twoDirection_ = state_.twoDirection != 0;
    int roots = 1;
    if (!root) {
      roots = FindRoots(root);
      state_.rootCount = roots;
    } else {
      state_.rootCount = 1;
    }
    if (depth >= 0 && depth < kHistorySize) state_.history[static_cast<size_t>(depth)] = root;
    excluded_ = nullptr;
    // The nearest earlier history step whose flag is 0 names the function that the upward half
    // shows but does not go beyond. At depth 3 with flags 0, 0, 1 that is history[1]; at depth 0
    // there is none.
    if (twoDirection_)
      for (int i = std::min(depth, kHistorySize) - 1; i >= 0; --i)
        if (state_.historyFlags[static_cast<size_t>(i)] == 0) {
          excluded_ = state_.history[static_cast<size_t>(i)];
          break;
        }
    FreeDownRows(state_);
    FreeUpRows(state_);
    // With several roots no start is passed and the upward half stays empty.
    BuildLevels(roots == 1 ? root : nullptr);
    // The order matters: revisits settle the levels that FixSameLevel compares, and columns can be
    // counted once no entry moves any more.
    ResolveRevisits(kDown);
    if (twoDirection_) ResolveRevisits(kUp);
    FixSameLevel(kDown);
    if (twoDirection_) FixSameLevel(kUp);
    ComputeColumns();
    return 0;
  }

 private:
  enum Direction { kDown = 0, kUp = 1 };

  bool eligible(const DbFunction* f) const { return f->defined() || (f->external() && includeExternal_); }
  // Needs ordinal to be the function's index in the list, and ResetPlacements to have made the
  // record.
  GraphPlacement& place(const DbFunction* f) { return *fns_[f->ordinal].placement; }
  std::vector<LevelRow>& rows(Direction d) { return d == kDown ? state_.downRows : state_.upRows; }
  std::vector<RevisitMark>& marks(Direction d) { return d == kDown ? state_.downMarks : state_.upMarks; }
  const std::vector<DbFunction*>& next_of(Direction d, const DbFunction* f) const {
    return d == kDown ? f->callees : f->callers;
  }
  // The first number takes the high half, so row 2 and ordinal 5 give 0x200000005; both must stay
  // below 2^32.
  static uint64_t key(size_t a, size_t b) { return uint64_t{a} << 32 | b; }

  void ResetPlacements() {
    for (DbFunction& f : fns_) {
      if (!f.placement) f.placement = std::make_unique<GraphPlacement>();
      *f.placement = GraphPlacement{};
    }
  }

  // Answers the number of roots; `root` becomes the first. A function
  // without callers is a root; one on a cycle (or calling itself) is a
  // candidate, dropped when, going up through its callers, a root or a
  // candidate still kept is met. Taken in list order, every member of a
  // cycle but its last meets a later one; the last is dropped when above
  // it there is a root, a cycle whose last member comes later, or a cycle
  // kept. That is decided once per part, from the top down.
  int FindRoots(DbFunction*& root) {
    // A cycle here is a part of several functions or a single function calling itself.
    auto cyclic = [this](uint32_t ordinal) { return parts_->reachesItself(&fns_[ordinal]); };
    int plain = 0, candidates = 0;
    DbFunction* firstCandidate = nullptr;
    for (DbFunction& f : fns_) {
      if (f.callers.empty()) {
        place(&f).level = 0;
        if (!root) root = &f;
        ++plain;
      } else if (cyclic(static_cast<uint32_t>(f.ordinal))) {
        place(&f).level = 0;
        ++candidates;
        if (!firstCandidate) firstCandidate = &f;
      }
    }
    // The first candidate stays the root even when dropped: a single
    // cycle is then laid out from its first function.
    if (!plain && firstCandidate) root = firstCandidate;
    const size_t partCount = parts_->partCount();
    struct Above {
      bool root = false;
      bool kept = false;
      long lastCycle = -1;  // the latest last member of a cycle above
    };
    std::vector<Above> above(partCount);
    int dropped = 0;
    // Parts are numbered after the parts they call, so counting down completes above[k] before
    // part k is judged.
    for (size_t k = partCount; k-- > 0;) {  // callers' parts first
      const std::vector<uint32_t>& members = parts_->members(k);
      const Above a = above[k];
      const bool isRoot = members.size() == 1 && fns_[members[0]].callers.empty();
      const bool isCycle = cyclic(members[0]);
      long last = -1;
      bool kept = false;
      if (isCycle) {
        for (uint32_t m : members) last = std::max(last, static_cast<long>(m));
        // Example: cycle {0, 3} calls cycle {1, 2}. The first has nothing above it and keeps 3,
        // dropping 0; the second has a kept cycle above and drops both. The answer is 0 + 4 - 3 =
        // 1, and the root is function 0, the first candidate.
        kept = !a.root && !a.kept && a.lastCycle < last;
        for (uint32_t m : members)
          if (!kept || static_cast<long>(m) != last) {
            place(&fns_[m]).level = -1;
            ++dropped;
          }
      }
      for (uint32_t m : members)
        for (const DbFunction* c : fns_[m].callees) {
          const uint32_t t = parts_->partOf(c);
          if (t == k) continue;
          Above& b = above[t];
          b.root = b.root || a.root || isRoot;
          b.kept = b.kept || a.kept || kept;
          b.lastCycle = std::max({b.lastCycle, a.lastCycle, last});
        }
    }
    return plain + candidates - dropped;
  }

  // The row of a level, made at the end when missing.
  size_t row_of(Direction d, int level) {
    auto& index = rowIndex_[d];
    if (level >= 0 && static_cast<size_t>(level) < index.size() && index[static_cast<size_t>(level)] >= 0)
      return static_cast<size_t>(index[static_cast<size_t>(level)]);
    std::vector<LevelRow>& r = rows(d);
    r.push_back(LevelRow{level, {}, 0});
    if (level >= 0) {
      if (index.size() <= static_cast<size_t>(level)) index.resize(static_cast<size_t>(level) + 1, -1);
      index[static_cast<size_t>(level)] = static_cast<long>(r.size() - 1);
    }
    return r.size() - 1;
  }
  // The entry of f in a row, or -1.
  long entry_of(Direction d, size_t row, const DbFunction* f) const {
    auto it = entries_[d].find(key(row, f->ordinal));
    return it == entries_[d].end() ? -1 : static_cast<long>(it->second);
  }

  // During the first expansion a function has one mark, moved to its latest row; a repeat adds a
  // mark of its own, so that ResolveRevisits comes to it later.
  enum Mode { kFirstVisit, kRepeat };
  // A function already queued gets a hidden entry and a mark. One reached at levels 2, 3 and 5 is
  // visible in row 2, hidden in rows 3 and 5, and its single mark ends at row 5. The placement
  // takes the level added last; a second add to the same row changes nothing.
  void AddToRow(Direction d, DbFunction* f, int level, Mode mode) {
    const size_t row = row_of(d, level);
    if (entry_of(d, row, f) >= 0) return;
    std::vector<LevelEntry>& e = rows(d)[row].entries;
    GraphPlacement& p = place(f);
    e.push_back(LevelEntry{f, p.queued, 0});
    entries_[d].emplace(key(row, f->ordinal), e.size() - 1);
    occurrences_[d][f->ordinal].push_back(row);
    if (p.queued) {
      auto& first = firstMark_[d];
      auto it = first.find(f->ordinal);
      if (mode == kFirstVisit && it != first.end()) {
        RevisitMark& m = marks(d)[it->second];
        m.row = row;
        m.entry = e.size() - 1;
        m.level = level;
      } else {
        marks(d).push_back(RevisitMark{row, e.size() - 1, level});
        first.try_emplace(f->ordinal, marks(d).size() - 1);
      }
    }
    p.level = level;
  }

  void BuildLevels(DbFunction* start) {
    for (int d = 0; d < 2; ++d) {
      rowIndex_[d].clear();
      entries_[d].clear();
      firstMark_[d].clear();
      occurrences_[d].assign(fns_.size(), {});
    }
    if (start) {
      AddToRow(kDown, start, 0, kFirstVisit);
      if (twoDirection_) AddToRow(kUp, start, 0, kFirstVisit);
      // Set after both adds, so that the start is visible in both halves and gets no mark.
      place(start).queued = true;
    } else {
      std::vector<DbFunction*> roots;
      for (DbFunction& f : fns_)
        if (place(&f).level == 0) roots.push_back(&f);
      if (roots.empty()) roots.push_back(&fns_.front());
      for (DbFunction* f : roots) {
        AddToRow(kDown, f, 0, kFirstVisit);
        place(f).queued = true;
      }
    }
    // Down goes first: the queued flag is shared, and whatever it reached is then left out of the
    // upward half.
    Expand(kDown);
    if (twoDirection_) Expand(kUp);
  }

  // Goes breadth first over rows that grow during the loop. Hidden entries are not expanded, so a
  // function is expanded once and cycles come to an end.
  void Expand(Direction d) {
    for (size_t r = 0; r < rows(d).size() && !rows(d)[r].entries.empty(); ++r) {
      const int level = rows(d)[r].level;
      for (size_t i = 0; i < rows(d)[r].entries.size(); ++i) {
        // A copy, since AddToRow can move the rows in memory.
        const LevelEntry entry = rows(d)[r].entries[i];
        if (entry.hidden) continue;
        if (d == kUp && entry.function == excluded_) continue;
        for (DbFunction* c : next_of(d, entry.function)) {
          if (!eligible(c)) continue;
          if (d == kUp && place(c).queued) continue;
          AddToRow(d, c, level + 1, kFirstVisit);
          place(c).queued = true;
          // Marks a direct call to itself; longer cycles do not set this flag.
          if (c == entry.function) place(c).recursion = true;
        }
      }
    }
  }

  // Moves a function met again to its deepest row, and its callees below it. The mark list grows
  // while it is walked; it ends because functions that reach themselves add nothing, which leaves
  // chains without cycles.
  void ResolveRevisits(Direction d) {
    for (size_t m = 0; m < marks(d).size(); ++m) {
      const RevisitMark mark = marks(d)[m];
      DbFunction* f = rows(d)[mark.row].entries[mark.entry].function;
      GraphPlacement& p = place(f);
      // Going up, the callers make the cycle: the same parts.
      const bool self = parts_->reachesItself(f);
      // f's entries in the rows of levels 0 to the mark's, in level order.
      std::vector<size_t> within;
      for (size_t row : occurrences_[d][f->ordinal])
        if (rows(d)[row].level >= 0 && rows(d)[row].level <= mark.level) within.push_back(row);
      std::sort(within.begin(), within.end(), [&](size_t a, size_t b) { return rows(d)[a].level < rows(d)[b].level; });
      bool added = false;
      for (size_t row : within) {
        const int level = rows(d)[row].level;
        LevelEntry& e = rows(d)[row].entries[static_cast<size_t>(entry_of(d, row, f))];
        if (self) {
          // On a cycle the deepest level has no meaning, as every round would add more, so the
          // shallowest entry wins.
          if (level < p.level) p.level = level;
        } else if (level < p.level) {
          // With entries at levels 1 and 3 and placement level 3, the entry in row 1 is hidden and
          // the one in row 3 shown; the callees then get entries at level 4.
          e.hidden = true;
        } else {
          e.hidden = false;
          // Once is enough: the second add to the same row does nothing.
          if (added) continue;
          added = true;
          for (DbFunction* c : next_of(d, f)) {
            if (!eligible(c)) continue;
            AddToRow(d, c, mark.level + 1, kRepeat);
            place(c).queued = true;
          }
        }
      }
    }
  }

  // Moves q one level on, from row 2 to row 3 for instance, reusing an entry already there.
  // AddToRow would not do: q is queued, so it would be added hidden and with a mark that nobody
  // resolves any more.
  void Push(Direction d, DbFunction* q) {
    GraphPlacement& p = place(q);
    const size_t row = row_of(d, p.level);
    const long at = entry_of(d, row, q);
    if (at >= 0) rows(d)[row].entries[static_cast<size_t>(at)].hidden = true;
    const size_t next = row_of(d, p.level + 1);
    const long there = entry_of(d, next, q);
    if (there >= 0) {
      rows(d)[next].entries[static_cast<size_t>(there)].hidden = false;
    } else {
      std::vector<LevelEntry>& e = rows(d)[next].entries;
      e.push_back(LevelEntry{q, false, 0});
      entries_[d].emplace(key(next, q->ordinal), e.size() - 1);
      occurrences_[d][q->ordinal].push_back(next);
    }
    p.level += 1;
  }

  void FixSameLevel(Direction d) {
    for (size_t r = 0; r < rows(d).size() && !rows(d)[r].entries.empty(); ++r)
      for (size_t i = 0; i < rows(d)[r].entries.size(); ++i) {
        const LevelEntry entry = rows(d)[r].entries[i];
        if (entry.hidden) continue;
        if (d == kUp && entry.function == excluded_) continue;
        const int level = place(entry.function).level;
        // A function calling itself is passed over; otherwise it would push itself down one row
        // after another without end.
        for (DbFunction* q : next_of(d, entry.function))
          if (q != entry.function && place(q).level == level) Push(d, q);
      }
  }

  void Columns(Direction d, int& width, int& count) {
    width = 0;
    for (LevelRow& row : rows(d)) {
      row.visibleCount = 0;
      for (LevelEntry& e : row.entries) {
        // The placement level has the last word, whatever the earlier steps left visible.
        if (place(e.function).level != row.level) e.hidden = true;
        if (!e.hidden) ++row.visibleCount;
      }
      width = std::max(width, row.visibleCount);
    }
    count = static_cast<int>(rows(d).size());
  }
  // Centres each row in the common width: 2 visible entries in a width of 5 start at (5 - 2) / 2 =
  // 1 and take columns 1 and 2.
  void Number(Direction d, int width) {
    for (LevelRow& row : rows(d)) {
      int column = (width - row.visibleCount) / 2;
      for (LevelEntry& e : row.entries) {
        if (e.hidden) continue;
        e.column = column;
        GraphPlacement& p = place(e.function);
        p.column = column++;
        if (d == kDown) p.placed = true;
      }
    }
  }
  void ComputeColumns() {
    Columns(kDown, state_.downWidth, state_.downRowCount);
    if (twoDirection_) Columns(kUp, state_.upWidth, state_.upRowCount);
    // Both halves use the wider width, so the start gets the same column in each.
    int width = state_.downWidth;
    if (twoDirection_ && state_.upWidth > width) width = state_.upWidth;
    Number(kDown, width);
    if (twoDirection_) Number(kUp, width);
  }

  AnalysisDatabase& db_;
  std::deque<DbFunction>& fns_;
  GraphLayoutState& state_;
  bool includeExternal_;
  bool twoDirection_ = false;
  const DbFunction* excluded_ = nullptr;
  std::unique_ptr<CycleTable> parts_;
  // Per direction: the row of each level, the entry of each function in
  // each row, the first revisit mark of each function, and the rows each
  // function has an entry in.
  std::vector<long> rowIndex_[2];
  std::unordered_map<uint64_t, size_t> entries_[2];
  std::unordered_map<size_t, size_t> firstMark_[2];
  std::vector<std::vector<size_t>> occurrences_[2];
};

}  // namespace

// The marks hold indices into the rows, so both are cleared together; the history stays.
void FreeDownRows(GraphLayoutState& state) {
  state.downRows.clear();
  state.downMarks.clear();
  state.downWidth = state.downRowCount = 0;
}

void FreeUpRows(GraphLayoutState& state) {
  state.upRows.clear();
  state.upMarks.clear();
  state.upWidth = state.upRowCount = 0;
}

// A null root lets the run find the roots itself; view.depth is the history place where the root
// is stored.
int LayoutCallGraph(AnalysisDatabase& db, DbFunction* root, GraphLayoutState& state, const LayoutView& view) {
  return Layout(db, state, view.includeExternal).run(root, view.depth);
}

// Lays out from the roots found, and stores the first as history step 0.
int LayoutCallTree(AnalysisDatabase& db, GraphLayoutState& state, bool showExternals) {
  return Layout(db, state, showExternals).run(nullptr, 0);
}

}  // namespace cinspect
