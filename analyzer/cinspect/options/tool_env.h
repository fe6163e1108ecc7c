// The tool environment of each compiler family: the folder whose bin/
// holds the family's compiler, its standard include folder, and the
// environment entries its runs get (the prepared ones and the user's).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

struct CompilerToolEnv {
  std::vector<std::string> entries;       // prepared: LUMTRA, INCxxx, LUMLANG
  std::vector<std::string> user_entries;  // the user's own
  std::string compiler_folder;            // without a final separator
  std::string include_folder;             // compiler folder/lib/SERIES/include
};
using ToolEnvs = std::array<CompilerToolEnv, kFamilyCount>;

// The registry subsection of a family's compiler settings (Options\SERIES).
const char* tool_env_section(int family);
// The environment name of the family's standard include folder.
const char* include_variable(int family);
// compiler_dir is the family's CompilerDir setting; an empty one gives
// the tool root.
void SetupToolEnv(CompilerToolEnv& env, int family, std::string_view compiler_dir, std::string_view tool_root,
                  bool english_messages);
// The standard include folder of a compiler folder.
std::string standard_include_folder(std::string_view compiler_folder, int family);
// LUMLANG=ASCII (English messages) or LUMLANG=SJIS in place of the entry
// named LUMLANG of every family's environment, or added where missing.
void set_message_language(ToolEnvs& envs, bool english_messages);
// The compiler program of the family under its compiler folder:
// bin/qcc513s, bin/qcc318s, bin/qcc742s (742 and ANSI32).
std::string compiler_program(const CompilerToolEnv& env, int family);

}  // namespace cinspect
