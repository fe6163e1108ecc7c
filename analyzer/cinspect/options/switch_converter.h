// An IDE project's compile-option file (one compiler switch a line) into
// a family's option record: the general switches, the optimisation level
// with the presets it selects, and the lines no rule knows kept as the
// record's other options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

// What one read of an option file collected.
struct SwitchCollection {
  std::string all_lines;  // every line, each followed by a blank
  std::vector<std::string> function_names;
  std::string xauto_argument;
};

// The lines into the collection and the record's other options (its
// function lists emptied), then the family's converter. The ANSI32
// family only sorts its lines.
SwitchCollection collect_switches(int family, std::string_view text, CCompOptSettings& s);
void ConvertSwitches742(const SwitchCollection& c, CCompOptSettings& s);
void ConvertSwitches513(const SwitchCollection& c, CCompOptSettings& s);
void ConvertSwitches318(const SwitchCollection& c, CCompOptSettings& s);
// 1 when the file is missing (nothing changes) or was converted; 0 after
// a reported read error (the record unchanged).
int ConvertOptionFile(int family, const std::string& path, CCompOptSettings& s);

}  // namespace cinspect
