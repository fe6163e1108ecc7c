// Taking over the settings of an older version of the manager, kept in an
// INI file of its own: its user tools and customize-build commands. (Its
// error-jump patterns and editors are read with the readers of
// settings_io given the file's path.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ManToolEntry;

// The number of user tools of the file.
int32_t ManReadOldUtilityCount(std::string_view ini_path);
// The file's tool number index + 1 ("Uty<n>": program, title, flag,
// options, additional options) as user tool index: into entry, or written
// into that tool's section of the profile. 1 when done.
int ManImportOldTool(int index, std::string_view ini_path, ManToolEntry& entry);
int ManImportOldTool(int index, std::string_view ini_path);
// In place: the older placeholders "%d\", "%D\" and "%x\" lose their
// backslash.
void ManConvertOldToolMacros(std::string& text);
// One older customize-build section ("LmnCc_Bef" ...) into the list
// section of the profile (its entries and Count); 1 when written.
int ManImportOldCustomizeBuild(std::string_view old_section, std::string_view target_section,
                               std::string_view ini_path);
