// The inline check of one call: the analyser's checking program anack
// is run for a calling and a called function and writes its verdict as
// the first byte of a result file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

struct InlineCheckRequest {
  std::string tool_root;       // ends with '/'
  int family = 1;              // 0 742, 1 513, 2 318, 3 ANSI32
  std::string output_folder;   // where the databases lie
  std::string caller;          // the calling function's name
  std::string callee;          // the called function's name
  std::string caller_database;  // the caller's database file, without its folder
  // With the command echo on: each line for the message bar.
  std::function<void(std::string_view)> echo;
  // The text of string 3071 (the program could not be started).
  std::string start_failed_text;
};

// The checker's folder of a family's series: lib/742/ (also for ANSI32),
// lib/513/, lib/318/.
std::string inline_checker_folder(const std::string& tool_root, int family);
// The argument vector of a check writing into result.
std::vector<std::string> inline_check_arguments(const InlineCheckRequest& r, const std::string& result);

// 1 when the check passed, 0 when it failed or could not be run. The
// result file is made in TMP, else TMPDIR, else the current folder, and
// removed in every case.
int RunInlineCheck(const InlineCheckRequest& request);

}  // namespace cinspect
