// The include folders and macro definitions of a compile-option text (an
// IDE project's option file, a checker project's option files) into a
// family's record. The IDE writes one switch a line with quoted values;
// the checker writes its definitions to the end of the line.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

enum class OptionTextMode { kIde, kChecker };

// Relative folders are taken in project_folder; a folder of skip (the
// family's own include folders) is left out, as is one already listed.
// The record's include and macro lists are replaced; a macro whose name
// begins an entry of the record's predefined macros is left out.
void ExtractOptionText(const std::string& text, OptionTextMode mode, const std::string& project_folder,
                       const std::vector<std::string>& skip, CCompOptSettings& s);

}  // namespace cinspect
