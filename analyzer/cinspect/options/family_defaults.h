// What a compiler family starts with: its CPU type and chip series, the
// predefined macros its compiler is told of, and the texts an imported
// IDE project falls back on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

struct FamilyDefaults {
  const char* cpu_type;
  std::vector<const char*> series;
};
const FamilyDefaults& family_defaults(int family);

// The CPU type the record has selected; the family's default when its
// list has none.
std::string selected_cpu_type(const CPreproSettings& record, int family);

// The predefined macros: the compiler's, then the core macro (cpu_macro
// when it is given, else the chip series'), "__CPU_QT400__" before a
// QT405 or QT450 core, then the CPU type's.
std::vector<std::string> predefined_macros(int family, std::string_view cpu_macro, const CPreproSettings& record,
                                           std::string_view cpu_type);

// Back to the family's defaults: its CPU type and chip series lists, the
// user's folders and macros emptied, the predefined macros made anew.
void ResetToFamilyDefaults(CCompOptSettings& record, int family);
// The record's selected CPU type becomes cpu_type and its predefined
// macros are made anew (cpu_macro the application's override).
void FillPredefinedCpuMacros(CCompOptSettings& record, int family, std::string_view cpu_type,
                             std::string_view cpu_macro);
// The default CPU type of an imported IDE project and its family word.
std::string DefaultFamilyTexts(int family, std::string& family_word);

}  // namespace cinspect
