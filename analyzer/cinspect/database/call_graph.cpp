#include "analyzer/cinspect/database/call_graph.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "analyzer/format/db_format.h"

namespace cinspect {

CycleTable::CycleTable(const AnalysisDatabase& db) {
  // Tarjan's algorithm with a stack of its own: a call chain of any length
  // fits.
  const auto& fns = db.functions();
  const size_t n = fns.size();
  constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  part_.assign(n, kNone);
  selfCall_.assign(n, 0);
  std::vector<uint32_t> order(n, kNone), low(n, 0);
  std::vector<char> onStack(n, 0);
  std::vector<uint32_t> stack;
  struct Frame {
    uint32_t v;
    size_t next;
  };
  std::vector<Frame> frames;
  uint32_t counter = 0;
  for (size_t s = 0; s < n; ++s) {
    if (order[s] != kNone) continue;
    frames.push_back({static_cast<uint32_t>(s), 0});
    order[s] = low[s] = counter++;
    stack.push_back(static_cast<uint32_t>(s));
    onStack[s] = 1;
    while (!frames.empty()) {
      Frame& fr = frames.back();
      const DbFunction& f = fns[fr.v];
      if (fr.next < f.callees.size()) {
        const uint32_t w = static_cast<uint32_t>(f.callees[fr.next++]->ordinal);
        if (w == fr.v) selfCall_[w] = 1;
        if (order[w] == kNone) {
          order[w] = low[w] = counter++;
          stack.push_back(w);
          onStack[w] = 1;
          frames.push_back({w, 0});
        } else if (onStack[w]) {
          low[fr.v] = std::min(low[fr.v], order[w]);
        }
        continue;
      }
      const uint32_t v = fr.v;
      frames.pop_back();
      if (!frames.empty()) low[frames.back().v] = std::min(low[frames.back().v], low[v]);
      if (low[v] == order[v]) {
        const uint32_t id = static_cast<uint32_t>(members_.size());
        std::vector<uint32_t>& part = members_.emplace_back();
        uint32_t w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          part_[w] = id;
          part.push_back(w);
        } while (w != v);
      }
    }
  }
  exit_.assign(members_.size(), 0);
  linkBase_.assign(n, 0);
  for (size_t v = 0; v < n; ++v) {
    linkBase_[v] = links_;
    links_ += fns[v].callees.size();
    for (const DbFunction* c : fns[v].callees)
      if (part_[c->ordinal] != part_[v]) exit_[part_[v]] = 1;
  }
}

int CountCallees(const DbFunction* f) { return static_cast<int>(f->callees.size()); }
int CountCallers(const DbFunction* f) { return static_cast<int>(f->callers.size()); }

bool IsOnCycleWith(const AnalysisDatabase& db, const CycleTable& cycles, const DbFunction* start,
                   const DbFunction* other) {
  if (!cycles.recursive(start) || !cycles.recursive(other)) return false;
  if (cycles.samePart(start, other)) return true;
  // Another part that reaches start through its callees.
  std::vector<char> seen(db.functions().size(), 0);
  std::vector<const DbFunction*> stack{other};
  while (!stack.empty()) {
    const DbFunction* cur = stack.back();
    stack.pop_back();
    for (const DbFunction* c : cur->callees) {
      if (c == start) return true;
      if (!seen[c->ordinal]) {
        seen[c->ordinal] = 1;
        stack.push_back(c);
      }
    }
  }
  return false;
}

namespace {

struct Exit {
  const DbFunction* function;
  int distance;
};

// The callees that leave the cycle through `target`, walked from it with
// `caller` (the function that called into the cycle) taken as already on
// the path. The walk goes along the cycle and branches at every further
// member; each branch is followed to its end before the links after it,
// which fixes the distances.
void CollectCycleExits(const CycleTable& cycles, const DbFunction* caller, const DbFunction* target,
                       std::vector<Exit>& exits, std::vector<char>& onPath, std::vector<char>& visitedLinks,
                       std::vector<size_t>& linkList, std::vector<uint32_t>& pathList) {
  struct Walk {
    const DbFunction* start;
    const DbFunction* cur;
    const DbFunction* next;
    int distance;
    size_t link;
  };
  auto mark = [&](const DbFunction* f) {
    if (!onPath[f->ordinal]) {
      onPath[f->ordinal] = 1;
      pathList.push_back(static_cast<uint32_t>(f->ordinal));
    }
  };
  mark(caller);
  std::vector<Walk> walks{{target, target, nullptr, 1, 0}};
  while (!walks.empty()) {
    Walk& w = walks.back();
    if (w.link < w.cur->callees.size()) {
      const size_t index = w.link++;
      const DbFunction* c = w.cur->callees[index];
      if (onPath[c->ordinal] || c == w.cur) continue;
      const size_t key = cycles.firstLink(w.cur) + index;
      if (visitedLinks[key]) continue;
      // Inside one walk every member is in the start's part, so "on the
      // cycle with the start" is "in the same part".
      if (cycles.recursive(c) && cycles.samePart(w.start, c)) {
        visitedLinks[key] = 1;
        linkList.push_back(key);
        mark(c);
        if (!w.next) {
          w.next = c;
        } else {
          const int distance = w.distance;
          walks.push_back({c, c, nullptr, distance + 1, 0});
        }
      } else {
        exits.push_back({c, w.distance});
      }
      continue;
    }
    w.distance += 1;
    if (!w.next || w.next == target) {
      walks.pop_back();
      continue;
    }
    w.cur = w.next;
    w.next = nullptr;
    w.link = 0;
  }
}

}  // namespace

int ComputeCallDepth(const AnalysisDatabase& db, const CycleTable& cycles, DbFunction* root) {
  const size_t n = db.functions().size();
  std::vector<char> counted(n, 0);
  int reach = 0;
  // The height below a function: what the walk would add to its level.
  // It does not depend on the path (the cycle path of an outer walk holds
  // only functions that no function below can call), so it is kept.
  std::vector<int> height(n, -1);
  std::vector<char> onPath(n, 0);
  std::vector<uint32_t> pathList;
  std::vector<char> visitedLinks(cycles.linkCount(), 0);
  std::vector<size_t> linkList;

  struct Frame {
    const DbFunction* node;
    size_t link = 0;
    int result = 0;
    std::vector<Exit> exits;
    size_t exit = 0;
    int pendingBase = 0;  // what the child's height is added to
  };
  std::vector<Frame> frames;
  frames.push_back(Frame{root, 0, 0, {}, 0, 0});
  int childHeight = -1;  // the value handed back by a finished child
  while (!frames.empty()) {
    Frame& fr = frames.back();
    if (childHeight >= 0) {
      fr.result = std::max(fr.result, fr.pendingBase + childHeight);
      childHeight = -1;
    }
    // The exits of the cycle being taken, one by one.
    if (fr.exit < fr.exits.size()) {
      const Exit e = fr.exits[fr.exit++];
      fr.pendingBase = e.distance + 1;
      if (height[e.function->ordinal] >= 0) {
        childHeight = height[e.function->ordinal];
      } else {
        frames.push_back(Frame{e.function, 0, 0, {}, 0, 0});
      }
      continue;
    }
    if (!fr.exits.empty()) {
      fr.exits.clear();
      fr.exit = 0;
    }
    if (fr.link < fr.node->callees.size()) {
      const DbFunction* c = fr.node->callees[fr.link++];
      if (!counted[c->ordinal]) {
        counted[c->ordinal] = 1;
        ++reach;
      }
      if (c == root || c == fr.node) continue;
      if (!cycles.recursive(c)) {
        fr.pendingBase = 1;
        if (height[c->ordinal] >= 0) childHeight = height[c->ordinal];
        else frames.push_back(Frame{c, 0, 0, {}, 0, 0});
        continue;
      }
      std::vector<Exit> exits;
      // A cycle none of whose members calls out of it has no exits,
      // whatever the way in: nothing to walk.
      if (cycles.partHasExit(c)) {
        CollectCycleExits(cycles, fr.node, c, exits, onPath, visitedLinks, linkList, pathList);
        for (uint32_t o : pathList) onPath[o] = 0;
        pathList.clear();
        for (size_t l : linkList) visitedLinks[l] = 0;
        linkList.clear();
      }
      if (exits.empty()) {
        fr.result = std::max(fr.result, 1);
      } else {
        fr.exits = std::move(exits);
        fr.exit = 0;
      }
      continue;
    }
    childHeight = fr.result;
    height[fr.node->ordinal] = fr.result;
    frames.pop_back();
  }
  root->reachCount = reach;
  return childHeight < 0 ? 0 : childHeight;
}

int ComputeCallDepth(const AnalysisDatabase& db, DbFunction* root) {
  const CycleTable cycles(db);
  return ComputeCallDepth(db, cycles, root);
}

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void CountNameReferences(AnalysisDatabase& db) {
  for (DbFunction& f : db.functions()) {
    if (f.external()) continue;
    std::vector<DbFile*> files;
    for (const DbFunction* c : f.callers)
      if (c->file && std::find(files.begin(), files.end(), c->file) == files.end()) files.push_back(c->file);
    int count = 0;
    const std::string key = lower(f.name);
    for (DbFile* file : files) {
      for (size_t b = 0; b < file->entityBlocks.size(); ++b) {
        auto& first = file->firstByName[b];
        if (first.empty() && !file->entityBlocks[b].empty())
          for (uint32_t offset : file->entityBlocks[b]) first.try_emplace(lower(file->entities.at(offset).name), offset);
        auto it = first.find(key);
        if (it == first.end()) continue;
        const ana::Bytes entry = file->xreSection.subspan(it->second, ana::get_u32(file->xreSection, it->second));
        DbItemValue value;
        const int64_t refs = GetDbItemData(entry, value);
        if (refs <= 0) continue;
        const uint64_t room = (entry.size() - value.dataOffset) / 12;
        const uint64_t walk = std::min<uint64_t>(static_cast<uint64_t>(refs), room);
        for (uint64_t r = 0; r < walk; ++r) {
          const uint16_t kind = ana::get_u16(entry, value.dataOffset + 12 * r);
          if (kind == ana::kRefWritten || kind == ana::kRefRead) ++count;
        }
      }
    }
    f.referenceCount = count;
  }
}

int BuildCallGraph(AnalysisDatabase& db, const LoadRequest& request, LoadReport& report,
                   std::vector<std::string>* cppList) {
  if (db.LoadAnalysisDatabase(request, report, cppList) != 0) return 0;
  db.LinkCallees();
  db.LinkCallers();
  CountNameReferences(db);
  return 1;
}

}  // namespace cinspect
