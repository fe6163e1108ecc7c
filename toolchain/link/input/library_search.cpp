#include "toolchain/link/input/library_search.h"

#include <sys/stat.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "toolchain/link/driver/defaults.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/driver/structured_args.h"
#include "toolchain/link/input/library_file.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/input/object_input.h"

namespace lnk {

namespace {

// The message line holds 1024 characters; a list of paths stops short.
constexpr size_t kMaxListText = 1023;

struct ByteOrder {
  bool operator()(std::string_view a, std::string_view b) const { return compare_names(a, b) < 0; }
};

// Where a library name led: its path, or the paths tried in vain.
struct Located {
  std::string_view path;  // empty when not found
  std::vector<std::string> tried;
  bool reported = false;
};

struct Search {
  LinkContext& run;
  InputState& input;
  ResolutionState& resolution;
  LayoutState& layout;
  // Names whose references wait for a definition, in byte order: the
  // walk of a library goes through them in this order.
  std::set<std::string_view, ByteOrder> pending;
  std::unordered_map<std::string_view, Located> located;  // by library name
  // Each library's bytes as read the first time it was opened: a library
  // searched in several passes is read once.
  std::unordered_map<std::string_view, std::shared_ptr<const plat::InputFile>> contents;  // by path
  std::unordered_set<std::string_view> used;              // library paths
  // Members once taken (or found unreadable), by library path: never read
  // twice, so that the passes end.
  std::set<std::pair<std::string_view, uint16_t>> taken;
};

bool stopped(const LinkContext& run) { return run.diag.out_of_memory || run.diag.level() >= 3; }

bool waiting(const Search& s, std::string_view name) {
  const auto ref = s.resolution.external_names.find(name);
  return ref != s.resolution.external_names.end() && !ref->second->target;
}

// The names still waiting, in byte order; the resolved ones leave.
std::vector<std::string_view> walk_order(Search& s) {
  std::vector<std::string_view> names;
  names.reserve(s.pending.size());
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    if (waiting(s, *it)) {
      names.push_back(*it);
      ++it;
    } else {
      it = s.pending.erase(it);
    }
  }
  return names;
}

bool remaining(Search& s) {
  for (auto it = s.pending.begin(); it != s.pending.end(); it = s.pending.erase(it))
    if (waiting(s, *it)) return true;
  return false;
}

void note_references(Search& s, const ModuleSet& set) {
  for (const Module* module : set.modules)
    for (const Symbol* ref : module->externals)
      if (waiting(s, ref->name)) s.pending.insert(ref->name);
}

bool names_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string quoted_list(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    const size_t need = (out.empty() ? 0 : 2) + t.size() + 2;
    if (out.size() + need > kMaxListText) break;
    if (!out.empty()) out += ", ";
    out += '"';
    out += t;
    out += '"';
  }
  return out;
}

// A name without a folder is looked for in each library folder in turn,
// then in the current folder; one with a folder is taken as it stands.
Located& locate(Search& s, std::string_view name) {
  auto [it, fresh] = s.located.try_emplace(name);
  Located& where = it->second;
  if (!fresh) return where;
  if (!directory_part(name).empty() || s.run.lists.library_dirs.empty()) {
    if (names_file(std::string(name))) where.path = name;
    return where;
  }
  for (std::string_view dir : s.run.lists.library_dirs.names()) {
    std::string path = join_path(dir, name);
    if (names_file(path)) {
      where.path = s.run.pool.copy(path);
      where.tried.clear();
      return where;
    }
    where.tried.push_back(std::move(path));
  }
  // Last, the current folder, where a library made for this link lies.
  if (names_file(std::string(name))) {
    where.path = name;
    where.tried.clear();
  } else {
    where.tried.emplace_back(name);
  }
  return where;
}

// 212 once for each library name that led nowhere.
void not_found(Search& s, Located& where, std::string_view name) {
  if (where.reported) return;
  where.reported = true;
  if (where.tried.empty())
    message(s.run, Msg::kLibraryNotFound, name);
  else
    message(s.run, Msg::kLibraryNotFound, quoted_list(where.tried));
}

// Opens the library of a name: false after a message, or when it has
// nothing to search.
bool open_named(Search& s, std::string_view name, LibraryFile& lib) {
  Located& where = locate(s, name);
  if (where.path.empty()) {
    not_found(s, where, name);
    return false;
  }
  auto& content = s.contents[where.path];
  const LibraryOpen opened = open_library(s.run, where.path, lib, content);
  if (lib.file.content) content = lib.file.content;
  switch (opened) {
    case LibraryOpen::kSearch: return true;
    case LibraryOpen::kNotOpened: not_found(s, where, where.path); return false;
    default: return false;
  }
}

// Member k of the library into the link, once; true when its modules
// entered it.
bool extract(Search& s, LibraryFile& lib, uint16_t k) {
  LinkContext& run = s.run;
  if (!s.taken.emplace(lib.file.name, k).second) return false;
  const auto at = member_offset(run, lib, k);
  if (!at) return false;
  InputFile member;
  member.name = lib.file.name;
  // The library's bytes as read when it was opened: its file is read once.
  member.content = lib.file.content;
  member.from_library = true;
  member.start = *at;
  run.inputs.push_back(member);
  s.used.insert(lib.file.name);
  const size_t input = run.inputs.size() - 1;
  read_member(run, s.input, s.resolution, s.layout, input);
  if (run.inputs[input].unusable) return false;
  note_references(s, *s.input.set_of_input[input]);
  return true;
}

// The member that defines name, when the library has one.
bool extract_definition(Search& s, LibraryFile& lib, std::string_view name) {
  if (!waiting(s, name)) return false;
  const auto k = find_member(lib, name);
  return k && extract(s, lib, *k);
}

// A member's own references may be defined by other members of the same
// library: the walk goes again while one brought anything.
void search_library(Search& s, std::string_view name) {
  LibraryFile lib;
  if (!open_named(s, name, lib)) return;
  bool brought = true;
  while (brought && !lib.file.unusable && !stopped(s.run)) {
    check_abort(s.run);
    brought = false;
    for (std::string_view ref : walk_order(s)) {
      if (extract_definition(s, lib, ref)) brought = true;
      if (lib.file.unusable || stopped(s.run)) break;
    }
  }
  close_library(lib);
}

void entry_library_pass(Search& s) {
  for (const EntryLibrary& entry : s.run.lists.entry_libraries) {
    check_abort(s.run);
    if (!remaining(s) || stopped(s.run)) return;
    LibraryFile lib;
    if (!open_named(s, entry.library, lib)) continue;
    const ModuleSet* set = nullptr;  // of the member read last
    for (std::string_view symbol : entry.symbols) {
      if (extract_definition(s, lib, symbol)) set = s.input.set_of_input.back();
      if (lib.file.unusable || stopped(s.run)) break;
    }
    if (set && !set->modules.empty() && !lib.file.unusable) {
      // Copied: extracting adds references to the run's symbols, not to this list.
      const std::vector<Symbol*> refs = set->modules.front()->externals;
      for (const Symbol* ref : refs) {
        extract_definition(s, lib, ref->name);
        if (lib.file.unusable || stopped(s.run)) break;
      }
    }
    close_library(lib);
  }
}

// One pass over a list of library names, repeated while it brought
// members and references still wait. The list may grow as members ask
// for libraries.
template <class Names>
void repeated_pass(Search& s, const Names& names) {
  while (true) {
    const uint32_t before = s.input.modules_read;
    for (size_t i = 0; i < names.size(); ++i) {
      check_abort(s.run);
      if (!remaining(s) || stopped(s.run)) return;
      search_library(s, names[i]);
    }
    if (s.input.modules_read == before || !remaining(s)) return;
  }
}

// Each -l pattern gives way to the files it matches in the library
// folders and the current one, as a plain name is looked for (a pattern
// with a folder of its own matches there alone).
void expand_library_patterns(LinkContext& run) {
  NameList& libraries = run.lists.libraries;
  bool any_pattern = false;
  std::unordered_set<std::string_view> held;
  for (std::string_view name : libraries.names()) {
    if (has_wildcard(name))
      any_pattern = true;
    else
      held.insert(name);
  }
  if (!any_pattern) return;
  NameList expanded;
  for (std::string_view name : libraries.names()) {
    if (!has_wildcard(name)) {
      expanded.push_back(name);
      continue;
    }
    std::vector<std::string> patterns;
    if (directory_part(name).empty())
      for (std::string_view dir : run.lists.library_dirs.names()) patterns.push_back(join_path(dir, name));
    patterns.emplace_back(name);
    bool matched = false;
    for (const std::string& pattern : patterns) {
      log_phase(run, "Search start");
      for (std::string match : wildcard_matches(pattern)) {
        matched = true;
        add_default_suffix(match, kLibrarySuffix);
        if (held.count(match)) continue;
        const std::string_view kept = run.pool.copy(match);
        held.insert(kept);
        expanded.push_back(kept);
      }
    }
    if (!matched) message(run, Msg::kNoMatch, quoted_list(patterns));
  }
  libraries = std::move(expanded);
}

void report_unused(Search& s) {
  for (std::string_view name : s.run.lists.libraries.names()) {
    const Located& where = locate(s, name);
    const std::string_view path = where.path.empty() ? name : where.path;
    if (!s.used.count(path)) message(s.run, Msg::kLibraryUnused, path);
  }
}

}  // namespace

void search_libraries(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout) {
  if (run.output_kind() != OutputKind::kAbsolute) {
    if (!run.lists.libraries.empty() || !run.lists.entry_libraries.empty())
      message(run, Msg::kNoLibrarySearch, mode_name(run.output_kind()));
    return;
  }
  add_environment_library_dirs(run);
  expand_library_patterns(run);
  Search s{run, input, resolution, layout, {}, {}, {}, {}, {}};
  for (const auto& [name, ref] : resolution.external_names)
    if (!ref->target) s.pending.insert(name);
  if (!run.has(kModeNoLibrarySearch)) {
    const std::vector<std::string_view>& libraries = run.lists.libraries.names();
    const std::vector<std::string_view>& requested = input.requested_libraries;
    while (remaining(s) && !stopped(run)) {
      const uint32_t before = input.modules_read;
      entry_library_pass(s);
      repeated_pass(s, libraries);
      if (!run.has(kModeNoDefaultLibraries)) repeated_pass(s, requested);
      if (input.modules_read == before) break;
    }
  }
  if (run.settings.warning_level >= 2 && !stopped(run)) report_unused(s);
}

}  // namespace lnk
