// The statement list of a unit for the log step: per defined function a
// group of its statements in order, each with the flow chart's entry
// kind, its nesting, its file and line and whether it calls. Written as
// text, one record a line:
//   F <number> <absolute path>         a file, before its first use
//   G <function name>                  a function's group begins
//   S <kind> <nesting> <include depth> <flags> <file number> <line>
#pragma once

#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/output_file.h"

namespace cc {
struct FrontRun;
struct TreeNode;
}

namespace ana {

class StatementList {
 public:
  // Nothing is written until a name is given.
  void set_name(std::string name) { name_ = std::move(name); }
  bool wanted() const { return !name_.empty(); }
  // The group of a function whose body starts at `first`: its head at
  // the line of its definition in `own_file`, then its statements one
  // level deeper; `cwd` is the folder relative names are in.
  void add_function(const char* name, const char* own_file, long line, const cc::TreeNode* first,
                    const std::string& cwd);
  // Closes the list whole under its work name (it takes its name with the
  // database's files): 0, or 2 when it could not be written whole.
  int finish(std::FILE* err);
  // The list closed and waiting for its name, else nullptr.
  plat::OutputFile* closed_output() { return file_.closed() ? &file_ : nullptr; }

 private:
  bool open();

  std::string name_;
  plat::OutputFile file_;
  std::FILE* out_ = nullptr;
  bool failed_ = false;
  std::unordered_map<std::string, int> files_;
};

}  // namespace ana
