/*
 * Indexes function names and ties each direct call to the function it reaches. index_names must
 * run before look_up or resolve_calls, which search the maps it fills. Results are indices into
 * Graph::functions, or kNotFound.
 */
#include "records.h"

#include "platform/nocase.h"

namespace tavro {

// Changes ASCII letters only, whatever the locale.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void index_names(Graph& graph) {
  // Cleared first, so a second run does not list a function twice.
  graph.main_by_name.clear();
  graph.library_by_name.clear();
  for (int f : graph.main_list) graph.main_by_name[lower(graph.functions[f].name)].push_back(f);
  for (int f : graph.library_list) graph.library_by_name[lower(graph.functions[f].name)].push_back(f);
}

namespace {

// A source line of a listing starts with '@' or '!'; the same source may
// be opened with either.
bool same_source(std::string_view a, std::string_view b) {
  // Equal texts match at once; otherwise the first characters are dropped, so "@a.c" matches
  // "!A.C".
  if (plat::equal_nocase(a, b)) return true;
  return !a.empty() && !b.empty() && plat::equal_nocase(a.substr(1), b.substr(1));
}

int first_match(const Graph& graph, const std::unordered_map<std::string, std::vector<int>>& by_name,
                const std::string& key, const CallRecord& call) {
  auto it = by_name.find(key);
  if (it == by_name.end()) return kNotFound;
  // Where several functions share a name, the one read first wins.
  if (call.kind != 'S') return it->second.front();
  const std::string& caller_source = graph.sources[call.source];
  for (int f : it->second)
    if (same_source(graph.source_of(f), caller_source)) return f;
  return kNotFound;
}

}  // namespace

int look_up(const Graph& graph, const CallRecord& call) {
  std::string key = lower(call.callee);
  int f = first_match(graph, graph.main_by_name, key, call);
  // A static call with no match in its own source among the main records still tries the library
  // list.
  return f != kNotFound ? f : first_match(graph, graph.library_by_name, key, call);
}

void resolve_calls(Graph& graph) {
  // Pointer calls keep target kNotFound.
  for (FunctionRecord& function : graph.functions)
    for (CallRecord& call : function.callees)
      if (call.kind != '*') call.target = look_up(graph, call);
}

}  // namespace tavro
