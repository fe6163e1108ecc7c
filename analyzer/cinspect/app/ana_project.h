// The in-memory analysis project: what start-up sets and the windows of
// the main frame use of it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyzer/cinspect/database/project_file.h"
#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

// The settings of the inline, direct and candidate analyses the project
// file keeps, per family where they differ.
struct AnalysisSettings {
  std::string InlineOption, InlineHeader;
  std::array<int, kFamilyCount> InlineSentence{3, 3, 3, 3}, InlineCalled{1, 1, 1, 1};
  int DirectRead = 0;
  std::string DirectHeader, DirectImport;
  std::vector<std::string> DirectOption;
  std::array<int, kFamilyCount> DirectMaxSize{0, 256, 128, 0}, DirectInvalidity{0, 0, 0, 0};
  // Structunion, FarNear, Const, Pointer, Array, Default.
  std::array<int, 6> Candidate{};
};

// The format word of a project read from (or stored as) an analysis
// project file; an imported one has another and asks before it is saved.
inline constexpr int kCurrentProjectFormat = 3;
inline constexpr int kOlderProjectFormat = 5;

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
  int state = kCurrentProjectFormat;  // the format word
  int rp = 0;
  bool modified = false;
  std::array<CCompOptSettings, kFamilyCount> options;
  AnalysisSettings analysis;
  // The stack list in use: the register-passing one with rp on.
  std::vector<std::string>& active_stack_list() { return rp != 0 ? rp_stack_files : stack_files; }
};

}  // namespace cinspect
