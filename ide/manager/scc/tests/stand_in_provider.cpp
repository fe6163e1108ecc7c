// A source-control provider for the tests: it keeps a status per file,
// records every call, and answers what it is told. Told through
// StandInSet (a test that loaded it) or, for a process of its own, the
// environment: M513_SCC_CAPS, M513_SCC_VERSION, M513_SCC_STATUS (of a file
// it does not know), M513_SCC_STATE (a file keeping the statuses from run
// to run), M513_SCC_LOG (a file the calls are appended to) and
// M513_SCC_MOVE_TO (the folder it puts added files in) and M513_SCC_FETCH
// (the names a fetch gives, separated by '|').
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <algorithm>

// C linkage leaves the names unmangled, so they can be looked up by plain name in the loaded
// library; default visibility keeps them exported even in a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

typedef int32_t (*TextOut)(const char*, uint32_t);
typedef void (*NameChange)(void*, const char*, const char*);

// One instance serves every context: the exported calls ignore the context they are given and work
// on this.
struct State {
  // All bits but the sign bit and 0x20000000, which makes 0x5FFFFFFF.
  int32_t caps = 0x7FFFFFFF & ~0x20000000;
  int32_t version = 0x00010001;
  int32_t unknown_status = 0;
  int32_t init_result = 0;
  int32_t garbage = 0;  // statuses answered with bits no provider defines
  int32_t touch = 0;    // a Get writes its files again, as a newer version
  int32_t answer = 0;   // what the project-path choice and the fetch answer
  int32_t advanced = 1; // what a command-options question without a block answers
  std::string fetch;    // the names a fetch gives, separated by '|'
  std::string project_name = "$/stand-in";
  // Keyed by the path text exactly as the caller wrote it, so two spellings of one file are two
  // entries.
  std::map<std::string, int32_t> status;
  // Only the presence of a key counts: a file entered with value 0 still differs.
  std::map<std::string, int32_t> differs;
  std::string log, move_to;
  NameChange name_change = nullptr;
  void* user = nullptr;
  TextOut text_out = nullptr;
  // Counts successful initialisations and never goes down. Times 16 it becomes the context handed
  // out (16, then 32), so contexts are non-null and distinct, though they point at nothing.
  int contexts = 0;
  bool loaded = false;
};

// The environment is read on the first call only, and `loaded` is set before that. Numbers go
// through strtol with base 0, so 0x10 and 16 mean the same.
State& st() {
  static State s;
  if (!s.loaded) {
    s.loaded = true;
    if (const char* v = std::getenv("M513_SCC_CAPS")) s.caps = static_cast<int32_t>(std::strtol(v, nullptr, 0));
    if (const char* v = std::getenv("M513_SCC_VERSION")) s.version = static_cast<int32_t>(std::strtol(v, nullptr, 0));
    if (const char* v = std::getenv("M513_SCC_STATUS"))
      s.unknown_status = static_cast<int32_t>(std::strtol(v, nullptr, 0));
    if (const char* v = std::getenv("M513_SCC_MOVE_TO")) s.move_to = v;
    if (const char* v = std::getenv("M513_SCC_FETCH")) s.fetch = v;
    // Each line is a decimal status, a blank and the path. The path is taken with getline, so
    // blanks inside it survive. A state file that does not exist yet gives no entries.
    if (const char* v = std::getenv("M513_SCC_STATE")) {
      std::ifstream in(v);
      std::string path;
      int32_t status;
      while (in >> status && std::getline(in >> std::ws, path)) s.status[path] = status;
    }
  }
  return s;
}

// Rewrites the whole file from the map, including files that entered it merely by being asked
// about. Without the variable the statuses live only as long as the process.
void keep() {
  if (const char* v = std::getenv("M513_SCC_STATE")) {
    std::ofstream out(v, std::ios::trunc);
    for (const auto& [path, status] : st().status) out << status << ' ' << path << '\n';
  }
}

// The temporary stream closes at the end of the statement, so each line has been handed to the
// file before the call being recorded goes on.
void note(const std::string& line) {
  st().log += line + "\n";
  if (const char* v = std::getenv("M513_SCC_LOG")) std::ofstream(v, std::ios::app) << line << '\n';
}

std::string files_text(int32_t n, const char** files) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += std::string(" ") + files[i];
  return s;
}

// A file not seen before is entered with the unknown status of that moment; changing "unknown"
// later does not affect it. The reference survives later insertions, as map nodes do not move.
int32_t& status_of(const char* file) {
  auto it = st().status.find(file);
  if (it == st().status.end()) it = st().status.emplace(file, st().unknown_status).first;
  return it->second;
}

// Sets bits before clearing them, so a bit in both masks ends up clear. A file at 0x3 goes through
// SccRemove to (0x3 | 0x40) & ~0x3 = 0x40, and SccAdd then brings it to 0x1.
int32_t change(const char* what, int32_t n, const char** files, int32_t set, int32_t clear) {
  note(what + files_text(n, files));
  for (int32_t i = 0; i < n; ++i) status_of(files[i]) = (status_of(files[i]) | set) & ~clear;
  keep();
  return 0;
}

}  // namespace

// What a test tells the provider; "log" empties the record.
EXPORT void StandInSet(const char* key, int32_t value, const char* text) {
  // Fetching the state first loads the environment, so what a test sets here overrides it. A key
  // that matches nothing is ignored.
  State& s = st();
  const std::string k = key;
  if (k == "caps") s.caps = value;
  if (k == "version") s.version = value;
  if (k == "unknown") s.unknown_status = value;
  if (k == "init") s.init_result = value;
  if (k == "garbage") s.garbage = value;
  if (k == "touch") s.touch = value;
  // Text must not be null for the keys that use it: status, differs, move_to, fetch and project.
  if (k == "status") s.status[text] = value;
  if (k == "differs") s.differs[text] = value;
  if (k == "move_to") s.move_to = text;
  if (k == "answer") s.answer = value;
  if (k == "advanced") s.advanced = value;
  if (k == "fetch") s.fetch = text;
  if (k == "project") s.project_name = text;
  if (k == "log") s.log.clear();
  // Marking the fresh state as loaded keeps st() from reading the environment again, so a reset
  // gives the built-in defaults. It also drops the log, the statuses and the registered callback.
  if (k == "reset") s = State{}, s.loaded = true;
}
// The pointer holds only until the next recorded call, "log" or "reset"; copy the text to keep it.
EXPORT const char* StandInLog() { return st().log.c_str(); }

EXPORT int32_t SccGetVersion() { return st().version; }
EXPORT int32_t SccInitialize(void** context, intptr_t, const char* caller, char* name, int32_t* caps, char* aux,
                             int32_t* checkout_length, int32_t* comment_length) {
  note(std::string("SccInitialize ") + (caller != nullptr ? caller : ""));
  // A refused initialisation is still recorded, but writes none of the outputs and uses up no
  // context number.
  if (st().init_result != 0) return st().init_result;
  *context = reinterpret_cast<void*>(static_cast<intptr_t>(++st().contexts) * 16);
  std::strcpy(name, "Stand-in");
  std::strcpy(aux, "Server");
  *caps = st().caps;
  *checkout_length = 64;
  *comment_length = 64;
  return 0;
}
EXPORT int32_t SccUninitialize(void*) {
  note("SccUninitialize");
  return 0;
}
EXPORT int32_t SccOpenProject(void*, intptr_t, const char* user, const char* name, const char* local, char*,
                              const char*, TextOut text_out, int32_t flags) {
  note(std::string("SccOpenProject ") + user + " " + name + " " + local + " " + std::to_string(flags));
  st().text_out = text_out;
  if (text_out != nullptr) text_out("opened", 0);
  return 0;
}
EXPORT int32_t SccCloseProject(void*) {
  note("SccCloseProject");
  return 0;
}
// Option 4 brings the name-change callback and option 2 the pointer passed back to it, both as
// integers. They may come in either order, since only SccAdd uses them. Other options are accepted
// without effect.
EXPORT int32_t SccSetOption(void*, int32_t option, intptr_t value) {
  if (option == 4) st().name_change = reinterpret_cast<NameChange>(value);
  if (option == 2) st().user = reinterpret_cast<void*>(value);
  return 0;
}
EXPORT int32_t SccQueryInfo(void*, int32_t n, const char** files, int32_t* statuses) {
  note("SccQueryInfo" + files_text(n, files));
  // With garbage set the map is not consulted, so files asked about are not entered in it.
  for (int32_t i = 0; i < n; ++i) statuses[i] = st().garbage != 0 ? st().garbage : status_of(files[i]);
  return 0;
}
EXPORT int32_t SccGet(void*, intptr_t, int32_t n, const char** files, int32_t, void*) {
  // Without touch the loop ends at once and no file on disk is changed.
  for (int32_t i = 0; i < n && st().touch; ++i) {
    std::string bytes;
    {
      // The inner block closes the reader before the same file is opened again and truncated; its
      // old bytes are already in memory.
      std::ifstream in(files[i], std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The writer is gone by the end of this statement, so no late write can replace the time set
    // below. Every touch lengthens the file by two bytes.
    std::ofstream(files[i], std::ios::binary | std::ios::trunc) << bytes << "\r\n";
    // A newer version from the server, dated after anything read before.
    struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
    ::utimensat(AT_FDCWD, files[i], times, 0);
  }
  // Empty masks leave the status bits as they are, but the call is recorded and unknown files are
  // entered.
  return change("SccGet", n, files, 0, 0);
}
EXPORT int32_t SccCheckout(void*, intptr_t, int32_t n, const char** files, const char*, int32_t, void*) {
  return change("SccCheckout", n, files, 0x2, 0);
}
EXPORT int32_t SccCheckin(void*, intptr_t, int32_t n, const char** files, const char* comment, int32_t flags, void*) {
  note("comment " + std::string(comment) + " flags " + std::to_string(flags));
  // Flag 0x1000 keeps the files checked out: 0x3 stays 0x3 with it and becomes 0x1 without.
  return change("SccCheckin", n, files, 0, (flags & 0x1000) ? 0 : 0x2);
}
EXPORT int32_t SccUncheckout(void*, intptr_t, int32_t n, const char** files, int32_t, void*) {
  return change("SccUncheckout", n, files, 0, 0x2);
}
EXPORT int32_t SccRemove(void*, intptr_t, int32_t n, const char** files, const char*, int32_t, void*) {
  return change("SccRemove", n, files, 0x40, 0x3);
}
EXPORT int32_t SccAdd(void*, intptr_t, int32_t n, const char** files, const char*, int32_t*, void*) {
  State& s = st();
  change("SccAdd", n, files, 0x1, 0x40);
  // The callback is told two new names for the same old one: with move_to "/m", "/a/b.c" is
  // reported as "/m/b.c" and then as "/m/renamed_b.c". Nothing is moved on disk, and the status
  // stays under the old path.
  if (!s.move_to.empty() && s.name_change != nullptr)
    for (int32_t i = 0; i < n; ++i) {
      const std::string f = files[i];
      // A path without a slash is kept whole, since npos + 1 is 0.
      const std::string name = f.substr(f.rfind('/') + 1);
      s.name_change(s.user, files[i], (s.move_to + "/" + name).c_str());
      s.name_change(s.user, files[i], (s.move_to + "/renamed_" + name).c_str());
    }
  return 0;
}
EXPORT int32_t SccDiff(void*, intptr_t, const char* file, int32_t flags, void*) {
  note(std::string("SccDiff ") + file + " " + std::to_string(flags));
  // The contents are not compared; 6 is the answer for any file entered under "differs".
  return st().differs.count(file) ? 6 : 0;
}
EXPORT int32_t SccHistory(void*, intptr_t, int32_t n, const char** files, int32_t, void*) {
  note("SccHistory" + files_text(n, files));
  return 0;
}
EXPORT int32_t SccProperties(void*, intptr_t, const char* file) {
  note(std::string("SccProperties ") + file);
  return 0;
}
EXPORT int32_t SccRunScc(void*, intptr_t, int32_t n, const char** files) {
  note("SccRunScc" + files_text(n, files));
  return 0;
}
EXPORT int32_t SccGetCommandOptions(void*, intptr_t, int32_t command, void** options) {
  note("SccGetCommandOptions " + std::to_string(command) + (options == nullptr ? " none" : " block"));
  // A question without a block gets the configured answer; otherwise every command receives the
  // address of the same static block, which the caller must not free.
  if (options == nullptr) return st().advanced;
  static int32_t block = 0;
  *options = &block;
  return 0;
}
// The names a fetch gives, each its own allocation as a provider's would
// be, freed when they are handed back.
EXPORT int32_t SccAddFromScc(void*, intptr_t, int32_t* count, char*** files) {
  // A zero count with a non-null list means the list is being handed back, so a caller asking for
  // names with a zero count must pass a null list.
  if (*count == 0 && *files != nullptr) {
    note("SccAddFromScc freed");
    for (char** f = *files; *f != nullptr; ++f) std::free(*f);
    std::free(*files);
    *files = nullptr;
    return 0;
  }
  note("SccAddFromScc");
  // A non-zero answer leaves the count and the list untouched.
  if (st().answer != 0) return st().answer;
  std::vector<std::string> names;
  // "a|b" gives "a" and "b": from goes 0, 2, 4 and stops past size 3. "a|" gives "a" and an empty
  // name, while an empty fetch gives no names at all.
  for (size_t from = 0; from <= st().fetch.size() && !st().fetch.empty();) {
    const size_t bar = std::min(st().fetch.find('|', from), st().fetch.size());
    names.push_back(st().fetch.substr(from, bar - from));
    from = bar + 1;
  }
  *files = static_cast<char**>(std::calloc(names.size() + 1, sizeof(char*)));
  // The array has one zeroed slot more than there are names, which ends the freeing loop above;
  // strdup's memory matches the free there.
  for (size_t i = 0; i < names.size(); ++i) (*files)[i] = strdup(names[i].c_str());
  *count = static_cast<int32_t>(names.size());
  return 0;
}
EXPORT int32_t SccGetEvents(void*, char*, int32_t*, int32_t*) { return 0; }
EXPORT int32_t SccGetProjPath(void*, intptr_t, const char* user, char* project, char* local, char* aux,
                              int32_t allow_change, int32_t* is_new) {
  note(std::string("SccGetProjPath ") + user + " " + project + " " + local + " " + aux + " " +
       std::to_string(allow_change) + " " + std::to_string(*is_new));
  // A non-zero answer returns before project and aux are written, so the caller's text stays.
  if (st().answer != 0) return st().answer;
  std::strcpy(project, st().project_name.c_str());
  std::strcpy(aux, "server:1");
  return 0;
}
EXPORT int32_t SccPopulateList(void*, int32_t, int32_t, const char**, void*, void*, int32_t*, int32_t) { return 0; }
#ifndef STAND_IN_NO_RENAME
// Only recorded: the status remains under the old name. With STAND_IN_NO_RENAME defined the export
// is absent, and looking it up fails.
EXPORT int32_t SccRename(void*, intptr_t, const char* from, const char* to) {
  note(std::string("SccRename ") + from + " " + to);
  return 0;
}
#endif
