// The in-memory analysis project: what start-up sets and the windows of
// the main frame use of it.
#pragma once

#include <string>
#include <vector>

#include "analyzer/gui/database/project_file.h"

namespace cinspect {

struct CAnaProject {
  int first_word = 0;
  std::string option_text;
  int warning_level = 2;
  int family = 1;  // 0 742, 1 513, 2 318, 3 ANSI32
  int tavro = 0;
  int source_count = 0, stack_count = 0, header_count = 0;
  std::vector<CProjectFile*> sources;  // entries of the application's project files
  std::vector<std::string> headers;
  std::vector<std::string> stack_files;
  std::vector<std::string> rp_stack_files;  // the stack list with register passing
  std::vector<std::string> database_files;
  int database_complete = 0;
  std::string output_folder;
  std::string project_file;
  int default_view = 0;
  int memory_model = 0;
  int ramconst = 0;
  int state = 3;
  int rp = 0;
  bool modified = false;
  // The stack list in use: the register-passing one with rp on.
  std::vector<std::string>& active_stack_list() { return rp != 0 ? rp_stack_files : stack_files; }
};

}  // namespace cinspect
