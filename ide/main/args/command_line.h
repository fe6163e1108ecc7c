// The IDE's command line: switches after "-" (or "/" when the rest is
// exactly a switch's name; any other "/..." is an absolute path), each set
// a start-up member; every other argument a file argument, collected with
// its kind in the argument list the modules share.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hq {

class MessageHolder;

struct StartSwitches {
  int startMinimized = 0;
  int forceEnglish = 0, forceJapanese = 0;
  int eucCode = 0;
  int recoverBackups = 0;
  int makeAfterOpen = 0, buildAfterOpen = 0;
  int askBeforeAutoStart = 0;
  std::string debuggerPathSuffix;  // empty or "2"
};

struct SwitchRow {
  const char* name;
  int min_length;  // every switch is given in full
  void (*apply)(StartSwitches&);
};

inline constexpr SwitchRow kSwitches[] = {
    {"I", 1, [](StartSwitches&) {}},
    {"M", 1, [](StartSwitches& s) { s.startMinimized = 1; }},
    {"T2", 2, [](StartSwitches& s) { s.debuggerPathSuffix.assign(1, '2'); }},
    {"@E", 2, [](StartSwitches& s) { s.forceEnglish = 1; }},
    {"@SM", 3, [](StartSwitches& s) { s.makeAfterOpen = 1; }},
    {"@SB", 3, [](StartSwitches& s) { s.buildAfterOpen = 1; }},
    {"@XE", 3, [](StartSwitches& s) { s.forceEnglish = 0; }},
    {"@J", 2, [](StartSwitches& s) { s.forceJapanese = 1; }},
    {"@XJ", 3, [](StartSwitches& s) { s.forceJapanese = 0; }},
    {"@KS", 3, [](StartSwitches& s) { s.eucCode = 0; }},
    {"@KE", 3, [](StartSwitches& s) { s.eucCode = 1; }},
    {"@RC", 3, [](StartSwitches& s) { s.recoverBackups = 1; }},
};

// The file arguments: the counts of each kind, with the list itself in the
// shared argument list (common/ui/model/arg_list.h).
class FileArguments {
 public:
  // Appends a file argument; its kind. A relative path is taken from the
  // start folder: opening a workspace moves the current folder to the
  // project's, and a path read from there would name another file.
  int add(const std::string& path);
  // The folder the program started in (the command line sets it).
  void set_start_folder(std::string folder) { start_folder_ = std::move(folder); }
  int count(int kind) const { return kind >= 0 && kind < 6 ? counts_[kind] : 0; }
  // Every count 0 and the list released.
  void clear();
  // Set by a workspace argument, cleared by the start-up auto-open.
  int workspaceArgumentGiven = 0;

 private:
  int counts_[6] = {};
  std::string start_folder_;
};

// A path as the start folder reads it: a relative one joined to the folder
// without its "." steps; an absolute one, or any without a folder, as it is.
std::string path_from_folder(const std::string& folder, const std::string& path);

// The first row whose name the switch matches (given in full, case
// counted), or null.
const SwitchRow* find_switch(std::string_view text);

// Parses argv (argv[0] the program's own path, kept in program_path): 0, or
// -1 when a switch was rejected, message 2 then pending with the last
// rejected argument.
int ReadCommandLine(const std::vector<std::string>& argv, StartSwitches& switches, FileArguments& files,
                    std::string& program_path, MessageHolder& messages);

}  // namespace hq
