// The macro picker of the settings dialogs: a menu whose commands insert a
// macro at the caret, by command id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

struct ManMacroPickerRow {
  uint32_t command;
  const char* macro;
};

inline constexpr ManMacroPickerRow kManMacroPicker[] = {
    {37014, "%(OBJPATH)"},
    {37015, "%(LSTPATH)"},
    {37016, "%(FILE)"},
    {37017, "%(FILE[PATH])"},
    {37018, "%(FILE[EXT])"},
    {37019, "%(FILE[SHORTFULLNAME])"},
    {37020, "%(FILE[SHORTPATH])"},
    {37021, "%(FILE[SHORTNAME])"},
    {37022, "%(FILE[NAME])"},
    {37023, "%(LOADMODULEFILE)"},
    {37024, "%(LOADMODULEFILE[PATH])"},
    {37025, "%(LOADMODULEFILE[NAME])"},
    {37026, "%(LOADMODULEFILE[EXT])"},
    {37027, "%(LOADMODULEFILE[SHORTFULLNAME])"},
    {37028, "%(LOADMODULEFILE[SHORTPATH])"},
    {37029, "%(LOADMODULEFILE[SHORTNAME])"},
    {37030, "%(PRJFILE)"},
    {37031, "%(PRJFILE[PATH])"},
    {37032, "%(PRJFILE[NAME])"},
    {37033, "%(PRJFILE[EXT])"},
    {37034, "%(PRJFILE[SHORTFULLNAME])"},
    {37035, "%(PRJFILE[SHORTPATH])"},
    {37036, "%(PRJFILE[SHORTNAME])"},
    {37037, "%(FILE[RELPATH])"},
    {37038, "%(LOADMODULEFILE[RELPATH])"},
    {37039, "%(PRJFILE[RELPATH])"},
    {37040, "%(ENV[])"},
    {37041, "%(TEMPFILE)"},
    {37042, "%(PRJPATH)"},
    {37043, "%(ABSPATH)"},
    {37044, "%(WSPFILE)"},
    {37045, "%(WSPFILE[PATH])"},
    {37046, "%(WSPFILE[RELPATH])"},
    {37047, "%(WSPFILE[NAME])"},
    {37048, "%(WSPFILE[EXT])"},
    {37049, "%(WSPFILE[SHORTFULLNAME])"},
    {37050, "%(WSPFILE[SHORTPATH])"},
    {37051, "%(WSPFILE[SHORTNAME])"},
    {37052, "%(PRJCONFIG)"},
};

constexpr bool man_macro_picker_consecutive() {
  for (size_t i = 0; i < std::size(kManMacroPicker); ++i)
    if (kManMacroPicker[i].command != 37014 + i) return false;
  return true;
}
static_assert(std::size(kManMacroPicker) == 39 && man_macro_picker_consecutive(),
              "one command for each id from 37014 to 37052");

// The macro a picker command inserts, or null for another id.
inline const char* ManMacroOfPickerCommand(uint32_t command) {
  return command >= 37014 && command <= 37052 ? kManMacroPicker[command - 37014].macro : nullptr;
}
