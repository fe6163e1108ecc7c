/*
 * Prints the results of a finished run as text on an open stream. write_report decides which
 * functions are shown, from a name, the full lists or the chosen classes, and hands each index to
 * Writer::one, which picks the layout. Totals and marks are read from the graph as they stand, so
 * they must be computed first. One Writer serves the whole report because it remembers the last
 * source heading printed, and the tree layouts borrow on_path in the graph's records while they
 * run.
 */
#include "report.h"

#include <string>

#include "platform/paths.h"

namespace tavro {

namespace {

struct Writer {
  Run& run;
  std::FILE* out;
  // No source has index -1, so the first function printed with a heading gets one.
  int last_source = -1;

  const Settings& s() const { return run.settings; }
  FunctionRecord& fn(int f) { return run.graph.functions[f]; }
  const std::string& source(int index) { return run.graph.sources[index]; }
  bool function_in_force() const { return !run.settings.function.empty(); }

  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

  void short_line(const FunctionRecord& f) {
    // A named function in verbose mode shows its own frame; otherwise the size is the total, with
    // "+" for an incomplete one outside verbose mode, as in "_f0 used 1+ bytes stack."
    long size = s().verbose && function_in_force() ? f.own : f.total;
    bool plus = f.incomplete && !s().verbose;
    std::string line = f.name;
    if (f.kind == 'S') line += source(f.source);
    line += " used " + std::to_string(size) + (plus ? "+" : "") + " bytes stack.\n";
    put(line);
  }

  void source_line(const FunctionRecord& f) {
    if (f.source == last_source) return;
    last_source = f.source;
    put(source(f.source) + "\n");
  }

  // With all false, '?' is left out because those callers put "+" after the size instead, and the
  // 'M' of a marked route is dropped.
  static std::string marks(const FunctionRecord& f, bool all) {
    std::string m;
    if (f.recursive) m += 'R';
    if (f.pointer) m += '*';
    if (all && f.incomplete) m += '?';
    if (all && f.route) m += 'M';
    return m;
  }

  void info_line(const FunctionRecord& f) {
    source_line(f);
    std::string line;
    if (s().verbose) {
      // The stack a function uses is its total, also when it was named
      // (-func, or the -maxroute start _main): the analyser's call graph
      // reads these lines; the list format has the own frames.
      line = std::to_string(f.total) + "\t" + f.kind + marks(f, true);
    } else {
      line = std::to_string(f.total) + (f.incomplete ? "+" : "") + "\t" + f.kind + marks(f, false);
    }
    put(line + "\t" + f.name + "\n");
  }

  void list_line(const FunctionRecord& f) {
    source_line(f);
    put(std::to_string(f.own) + "\t" + f.kind + marks(f, true) + "\t" + f.name + "\n");
  }

  // The kind is written as 'L' whatever the function's own kind, and no source heading is printed.
  void merged_line(const FunctionRecord& f) {
    put(std::to_string(f.total) + (f.incomplete ? "+" : "") + "\tL" + marks(f, false) + "\t" + f.name + "\n");
  }

  // The long and line formats: the function, then its callees one level
  // deeper, walked with a stack of our own so deep call chains print.
  void tree(int root, bool lines) {
    struct Frame {
      int f;
      size_t next;
    };
    std::vector<Frame> frames;
    // For the line format: whether the function at each level still has
    // callees to print after the current one.
    std::vector<bool> more;
    auto printable = [&](const CallRecord& c) { return c.kind != '*'; };
    auto has_more = [&](int f, size_t from) {
      const auto& calls = fn(f).callees;
      for (size_t i = from; i < calls.size(); ++i)
        if (printable(calls[i])) return true;
      return false;
    };
    // Column i gets a bar while level i has callees still to print. At depth 2 with more = {true,
    // false}, the text is one bar column and one blank column.
    auto indent = [&](size_t depth) {
      std::string text;
      for (size_t i = 0; i < depth; ++i) text += lines && more[i] ? "|   " : "    ";
      return text;
    };
    // Prints one function line; true when its callees follow.
    auto print_function = [&](int index, size_t depth) {
      FunctionRecord& f = fn(index);
      std::string line = indent(depth) + (lines ? "+ " : "") + f.name + "(" + std::to_string(f.total) +
                         (f.incomplete ? "+" : "") + ")";
      if (f.kind == 'S') line += source(f.source);
      // The function is already open higher up the chain, so its line is printed without marks and
      // its callees are not followed. This ends recursion: _f0 calling itself gives two lines.
      if (f.on_path) {
        put(line + "\n");
        return false;
      }
      if (f.recursive) line += "\tRecursive";
      if (f.pointer) line += "\tPointer";
      put(line + "\n");
      return true;
    };
    if (!print_function(root, 0)) return;
    // Set while the function's callees are being printed and cleared when its frame is popped, so
    // a function reached by two separate branches is expanded in both.
    fn(root).on_path = true;
    frames.push_back({root, 0});
    while (!frames.empty()) {
      // This reference must not be used after the push_back below, which can move the frames.
      Frame& fr = frames.back();
      const auto& calls = fn(fr.f).callees;
      while (fr.next < calls.size() && !printable(calls[fr.next])) ++fr.next;
      if (fr.next == calls.size()) {
        fn(fr.f).on_path = false;
        frames.pop_back();
        continue;
      }
      // Stepping next first makes has_more look only at the callees after this one, and lets the
      // walk resume there later.
      const CallRecord& call = calls[fr.next++];
      size_t depth = frames.size();
      more.resize(depth);
      more[depth - 1] = has_more(fr.f, fr.next);
      // An unresolved callee has no record, so only its name is printed and no frame is pushed.
      if (call.target == kNotFound) {
        std::string name = call.callee;
        if (call.kind == 'S') name += source(call.source);
        put(indent(depth) + (lines ? "+ " : "") + name + "\n");
        continue;
      }
      int g = call.target;
      if (print_function(g, depth)) {
        fn(g).on_path = true;
        frames.push_back({g, 0});
      }
    }
  }

  void one(int f) {
    FunctionRecord& r = fn(f);
    // The merged layout wins over the list, and both win over the format setting.
    if (s().merged) return merged_line(r);
    if (s().list) return list_line(r);
    switch (s().format) {
      case Format::kShort: return short_line(r);
      case Format::kLong: return tree(f, false);
      case Format::kLine: return tree(f, true);
      case Format::kInfo: return info_line(r);
    }
  }
};

}  // namespace

void write_report(Run& run, std::FILE* out) {
  Writer w{run, out};
  Graph& graph = run.graph;
  const Settings& s = run.settings;
  if (s.merged) {
    std::string name = s.output;
    size_t slash = name.rfind('/');
    // Folders are cut off first: "out/calc.stk" becomes "calc.stk" before its extension is
    // replaced.
    if (slash != std::string::npos) name = name.substr(slash + 1);
    std::string line(1, '@');
    line += plat::replace_extension(name, ".lib");
    line += '\n';
    w.put(line);
  }
  if (!s.function.empty()) {
    std::string key = lower(s.function);
    const std::vector<int>* named = nullptr;
    // Library functions are looked up only when no main function has the name. A name with several
    // functions prints them all, and an unknown one prints nothing.
    if (auto it = graph.main_by_name.find(key); it != graph.main_by_name.end()) named = &it->second;
    else if (auto lib = graph.library_by_name.find(key); lib != graph.library_by_name.end()) named = &lib->second;
    if (named)
      for (int f : *named) w.one(f);
    return;
  }
  if (s.all || s.list) {
    for (int f : graph.main_list) w.one(f);
    if (s.list || s.verbose)
      for (int f : graph.library_list)
        if (graph.functions[f].used) {
          // Cleared before printing, so an index met again is skipped. This changes the run's
          // graph, so anything that needs the flag must read it before the report.
          if (s.all) graph.functions[f].used = false;
          w.one(f);
        }
    return;
  }
  struct Class {
    bool chosen;
    char kind;
    int warning;
  };
  // The table's order is the report's order: all chosen statics, then externals, then interrupts.
  const Class classes[] = {{s.statics, 'S', 1009}, {s.externals, 'E', 1010}, {s.interrupts, 'I', 1011}};
  for (const Class& c : classes) {
    if (!c.chosen) continue;
    bool any = false;
    for (int f : graph.main_list)
      if (graph.functions[f].kind == c.kind) {
        any = true;
        w.one(f);
      }
    if (!any) run.warnings.flag(c.warning);
  }
}

}  // namespace tavro
