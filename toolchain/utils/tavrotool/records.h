// The call graph read from stack-usage listings: function records in two
// lists (programs and libraries) and the calls of each function.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavro {

inline constexpr int kNotFound = -1;

struct CallRecord {
  std::string callee;
  int source = 0;  // index into Graph::sources: the caller's source line
  char kind = 'E';  // '*' through a pointer, 'E' external, 'S' static
  int file = 0;  // index into Graph::files
  long line = 0;
  int target = kNotFound;  // resolved callee (index into Graph::functions)
};

struct FunctionRecord {
  std::string name;
  int source = 0;
  char kind = 'E';  // E external, S static, I interrupt, L library
  int32_t own = 0;
  int32_t total = 0;
  bool recursive = false;
  bool pointer = false;
  bool incomplete = false;
  bool on_path = false;
  bool used = false;
  bool route = false;
  int file = 0;
  long line = 0;
  std::vector<CallRecord> callees;
};

// Every function lives in one vector; the two lists keep reading order as
// indices into it, so the records never move once the lists are made.
struct Graph {
  std::vector<std::string> sources;
  std::vector<std::string> files;
  std::vector<FunctionRecord> functions;
  std::vector<int> main_list;
  std::vector<int> library_list;
  // Lower-case name -> indices in list order, for each list.
  std::unordered_map<std::string, std::vector<int>> main_by_name;
  std::unordered_map<std::string, std::vector<int>> library_by_name;

  const std::string& source_of(int f) const { return sources[functions[f].source]; }
};

std::string lower(std::string_view text);

// Fills the name maps from the lists (after reading).
void index_names(Graph& graph);

// The function a call reaches: by name without case, a static call only
// within the caller's source; the main list first, then the library list.
int look_up(const Graph& graph, const CallRecord& call);

// Resolves every call once.
void resolve_calls(Graph& graph);

}  // namespace tavro
