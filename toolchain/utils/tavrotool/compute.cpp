#include "compute.h"

#include <algorithm>
#include <climits>

#include "platform/nocase.h"

namespace tavro {

namespace {

// Functions from which no route meets a cycle of calls. Tarjan's
// strongly connected components, walked with a stack of our own so that
// call chains of any depth are taken; components come out callees first,
// so a function's callees are settled before it.
std::vector<bool> acyclic_closure(const Graph& graph) {
  const int n = static_cast<int>(graph.functions.size());
  auto followed = [&](const CallRecord& call) {
    return call.target != kNotFound && graph.functions[call.target].kind != 'L';
  };
  std::vector<int> index(n, -1), low(n, 0);
  std::vector<bool> on_stack(n, false), clean(n, false);
  std::vector<int> stack;
  struct Frame {
    int f;
    size_t next;
  };
  std::vector<Frame> frames;
  int counter = 0;
  for (int root = 0; root < n; ++root) {
    if (index[root] != -1) continue;
    frames.push_back({root, 0});
    index[root] = low[root] = counter++;
    stack.push_back(root);
    on_stack[root] = true;
    while (!frames.empty()) {
      Frame& fr = frames.back();
      const auto& calls = graph.functions[fr.f].callees;
      if (fr.next < calls.size()) {
        const CallRecord& call = calls[fr.next++];
        if (!followed(call)) continue;
        int g = call.target;
        if (index[g] == -1) {
          index[g] = low[g] = counter++;
          stack.push_back(g);
          on_stack[g] = true;
          frames.push_back({g, 0});
        } else if (on_stack[g]) {
          low[fr.f] = std::min(low[fr.f], index[g]);
        }
        continue;
      }
      int f = fr.f;
      frames.pop_back();
      if (!frames.empty()) low[frames.back().f] = std::min(low[frames.back().f], low[f]);
      if (low[f] != index[f]) continue;
      std::vector<int> component;
      int g;
      do {
        g = stack.back();
        stack.pop_back();
        on_stack[g] = false;
        component.push_back(g);
      } while (g != f);
      bool ok = component.size() == 1;
      for (int member : component)
        for (const CallRecord& call : graph.functions[member].callees) {
          if (!followed(call)) continue;
          if (call.target == member || !clean[call.target]) ok = false;
        }
      // Members of a component of one are checked against their callees,
      // which all lie in components already finished.
      if (ok) clean[f] = true;
    }
  }
  return clean;
}

int32_t saturated_add(int32_t a, int32_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

struct Walk {
  Run& run;
  const ComputeOptions& options;
  std::vector<bool> clean;
  std::vector<bool> settled;
  struct Frame {
    int f;
    size_t next = 0;
    int pending = kNotFound;
  };
  std::vector<Frame> frames;

  FunctionRecord& fn(int f) { return run.graph.functions[f]; }
  const std::string& file_of(const FunctionRecord& f) { return run.graph.files[f.file]; }

  void finish(FunctionRecord& f) {
    if (f.recursive) {
      run.warnings.add(1006, f.name, file_of(f), f.line);
      f.total = f.own;
    }
    if (run.settings.verbose && (f.recursive || f.pointer)) f.incomplete = true;
  }

  // A later visit of a function off every cycle gives the same totals and
  // marks; it is skipped once it would record no warning either: its
  // callees are settled and a pointer mark it took from them (-mli) has
  // had its warning, which a visit records on entry.
  bool settles(int index) {
    const FunctionRecord& f = fn(index);
    for (const CallRecord& call : f.callees)
      if (call.target != kNotFound && fn(call.target).kind != 'L' && !settled[call.target]) return false;
    return !f.pointer || run.warnings.at(1007).seen.count(f.name) != 0;
  }

  // Steps taken on entry; true when the function is done with them.
  bool begin(int index) {
    FunctionRecord& f = fn(index);
    // A pointer mark may have come after the first visit (through -mli),
    // so this warning is the one part a settled function repeats.
    if (f.pointer) run.warnings.add(1007, f.name, file_of(f), f.line);
    if (options.memoise && settled[index]) return true;
    if (f.on_path) {
      f.recursive = true;
      finish(f);
      return true;
    }
    f.total = 0;
    frames.push_back({index});
    return false;
  }

  void take_marks(FunctionRecord& f, const FunctionRecord& g) {
    if (run.settings.merged) {
      if (g.recursive) f.recursive = f.incomplete = true;
      if (g.pointer) f.pointer = f.incomplete = true;
      if (g.incomplete) f.incomplete = true;
    }
    if (g.recursive || g.pointer || g.incomplete) f.incomplete = true;
  }

  void run_from(int start) {
    if (begin(start)) return;
    while (!frames.empty()) {
      Frame& fr = frames.back();
      FunctionRecord& f = fn(fr.f);
      if (fr.pending != kNotFound) {
        FunctionRecord& g = fn(fr.pending);
        fr.pending = kNotFound;
        f.on_path = false;
        if (g.total > f.total) f.total = g.total;
        take_marks(f, g);
      }
      if (fr.next == f.callees.size()) {
        f.total = saturated_add(f.total, f.own);
        finish(f);
        if (clean[fr.f] && settles(fr.f)) settled[fr.f] = true;
        frames.pop_back();
        continue;
      }
      const CallRecord& call = f.callees[fr.next++];
      if (call.kind == '*') {
        run.warnings.add(1007, f.name, file_of(f), f.line);
        f.pointer = true;
        continue;
      }
      if (call.target == kNotFound) {
        std::string item = call.callee;
        if (call.kind == 'S' && !run.settings.file_in_messages) item += run.graph.sources[call.source];
        run.warnings.add(1008, item, run.graph.files[call.file], call.line);
        f.incomplete = true;
        continue;
      }
      int gi = call.target;
      FunctionRecord& g = fn(gi);
      g.used = true;
      if (g.kind == 'L') {
        if (g.own > f.total) {
          f.total = g.own;
          if (g.pointer) run.warnings.add(1007, g.name, file_of(g), g.line);
          if (g.recursive) run.warnings.add(1006, g.name, file_of(g), g.line);
        }
        take_marks(f, g);
        continue;
      }
      f.on_path = true;
      fr.pending = gi;
      begin(gi);  // frames may grow: fr is not used past this point
    }
  }
};

}  // namespace

namespace {
Walk make_walk(Run& run, const ComputeOptions& options) {
  Walk walk{run, options, {}, {}, {}};
  if (options.memoise) walk.clean = acyclic_closure(run.graph);
  else walk.clean.assign(run.graph.functions.size(), false);
  walk.settled.assign(run.graph.functions.size(), false);
  return walk;
}

std::vector<int> records_named(const Graph& graph, const std::string& name, bool& library) {
  std::string key = lower(name);
  library = false;
  auto it = graph.main_by_name.find(key);
  if (it != graph.main_by_name.end()) return it->second;
  it = graph.library_by_name.find(key);
  library = true;
  if (it != graph.library_by_name.end()) return it->second;
  return {};
}
}  // namespace

void compute(Run& run, int function, const ComputeOptions& options) {
  Walk walk = make_walk(run, options);
  walk.run_from(function);
}

bool compute_run(Run& run, const ComputeOptions& options) {
  if (!run.settings.function.empty()) {
    bool library = false;
    std::vector<int> named = records_named(run.graph, run.settings.function, library);
    if (named.empty()) return false;
    // A library function walked from the top may take new marks, which
    // the functions calling it read: no total that depends on it is kept.
    ComputeOptions plain = options;
    if (library) plain.memoise = false;
    Walk walk = make_walk(run, plain);
    for (int f : named) walk.run_from(f);
    return true;
  }
  Walk walk = make_walk(run, options);
  for (int f : run.graph.main_list) walk.run_from(f);
  return true;
}

bool mark_route(Run& run) {
  Graph& graph = run.graph;
  const Settings& s = run.settings;
  int current = kNotFound;
  if (s.max_function_given) {
    for (int f : graph.main_list) {
      const FunctionRecord& r = graph.functions[f];
      if (!plat::equal_nocase(r.name, s.max_function)) continue;
      const std::string& src = graph.sources[r.source];
      if (plat::equal_nocase(src, s.max_function_file) ||
          (!src.empty() && plat::equal_nocase(std::string_view(src).substr(1), s.max_function_file))) {
        current = f;
        break;
      }
    }
    if (current == kNotFound) return false;
  } else if (s.max_route) {
    for (int f : graph.main_list)
      if (current == kNotFound || graph.functions[f].total >= graph.functions[current].total) current = f;
    if (current == kNotFound) return true;
  } else {
    return true;
  }
  graph.functions[current].route = true;
  // Each step marks a function not marked before on this walk (a chosen
  // callee that is marked already would start a loop), so it ends.
  std::vector<bool> marked(graph.functions.size(), false);
  marked[current] = true;
  for (;;) {
    int chosen = kNotFound;
    for (const CallRecord& call : graph.functions[current].callees) {
      if (call.target == kNotFound) continue;
      const FunctionRecord& g = graph.functions[call.target];
      if (g.recursive) break;
      if (g.total > 0 && (chosen == kNotFound || g.total > graph.functions[chosen].total)) chosen = call.target;
    }
    if (chosen == kNotFound || marked[chosen]) return true;
    marked[chosen] = true;
    graph.functions[chosen].route = true;
    current = chosen;
    if (graph.functions[current].callees.empty()) return true;
  }
}

}  // namespace tavro
