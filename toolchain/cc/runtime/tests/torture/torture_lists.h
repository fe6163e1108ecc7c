// The two committed lists of the torture suite: the programs run (each
// must pass) and the programs left out, each with its reason.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolchain/cc/runtime/tests/torture/c_constructs.h"
#include "toolchain/cc/runtime/tests/torture/dg_directives.h"

namespace torture {

struct Lists {
  std::vector<std::string> run;                // file names, in the list's order
  std::map<std::string, std::string> skip;     // file name -> reason words
  std::vector<std::string> problems;           // what reading them found wrong
};

// The run list: one file name a line; the skip list: `NAME: REASON` a
// line. Blank lines and lines starting with '#' are comments.
Lists read_lists(const std::string& run_path, const std::string& skip_path);

// Every file named by the lists exists in dir, none is named twice, each
// skip line's reason is one of the seven and its program shows that
// construct, and no listed program is kept out by its own directives
// (those belong in neither list). One line a problem.
std::vector<std::string> check_lists(const Lists& lists, const std::string& dir, const Target& target);

// The programs of dir (its *.c files, sorted) that no list names.
std::vector<std::string> unlisted_programs(const Lists& lists, const std::string& dir);

// A program's text with the text of each file of dir it includes with
// `#include "NAME"` after it (a program may be another one included).
bool read_program(const std::string& dir, const std::string& name, std::string& text);

// The *.c files directly in dir, sorted by name.
std::vector<std::string> programs_in(const std::string& dir);

}  // namespace torture
