// The command line of hqrun:
//
//   hqrun [--answer yes|no] [--slots] [--menus] [--cmd ID]... [--notice CODE[:TEXT]]...
//         [--exec TEXT]... [--exec-file TEXT FILE]... [--stop-after MS] [--output]
//         [--backup KEY PATH]... [--recover KEY]... [--backups] [--tools] [--key TEXT=NAME]...
//         [--key-list] [--save-settings] [--about] [--serve-dde SECONDS]
//         [--open PATH[:LINE]]... [--type TEXT]... [--save]... [--save-all MODE]... [--close]...
//         [--edit-states] [--bookmarks] [--settings] [--file PATH]... [Hq513s switches and files]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hqrun {

inline constexpr const char* kUsage =
    "usage: hqrun [--answer yes|no] [--slots] [--menus] [--cmd ID]... [--notice CODE[:TEXT]]... [--exec TEXT]...\n"
    "             [--exec-file TEXT FILE]... [--stop-after MS] [--output] [--backup KEY PATH]... [--recover KEY]...\n"
    "             [--backups] [--tools] [--key TEXT=NAME]... [--key-list] [--save-settings] [--about]\n"
    "             [--serve-dde SECONDS] [--open PATH[:LINE]]... [--type TEXT]... [--save]...\n"
    "             [--save-all MODE]... [--close]... [--edit-states] [--bookmarks] [--settings] [--file PATH]...\n"
    "             [Hq513s switches and files]";

struct Notice {
  int code = 0;
  std::optional<std::string> text;
};

// A step of the common module's console route, in the order given.
struct Step {
  enum class Kind { kExec, kExecFile, kBackup, kRecover, kOpen, kType, kSave, kSaveAll, kClose } kind;
  std::string text, file;  // the command text or key; the output file or path
};

struct Options {
  std::optional<bool> answer_yes;
  bool slots = false;
  bool menus = false;
  std::vector<unsigned> commands;
  std::vector<Notice> notices;
  std::vector<Step> steps;
  // A run still going after this many milliseconds is stopped.
  std::optional<long> stop_after_ms;
  bool output = false;
  bool backups = false;
  bool tools = false;
  // Key assignments ("Ctrl+B=PrjBuild", "Ctrl+S=Undefined"), in order,
  // before the menus and commands.
  std::vector<std::string> keys;
  bool key_list = false;
  bool save_settings = false;
  bool edit_states = false;
  bool bookmarks = false;
  bool settings = false;
  bool about = false;
  // Serves the DDE service this long before closing.
  std::optional<long> serve_dde_seconds;
  // The answers of the file dialogs, in the order they are asked; a
  // dialog past them is cancelled.
  std::vector<std::string> files;
  // What Hq513s would get: its own name first.
  std::vector<std::string> ide_arguments;
};

// False with the reason when the command line is not one.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

}  // namespace hqrun
