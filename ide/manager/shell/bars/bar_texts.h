// The few texts of the manager shell outside its message table: the
// bars' titles, the recent list's profile names, the old settings files'
// names and the fonts' faces and sizes, in the IDE's language.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t kManStrCpuInfoFile = 8005, kManStrSeriesDataFile = 8509, kManStrRecentEntry = 8565,
                          kManStrRecentSection = 8566, kManStrBuildBarTitle = 8571, kManStrOldIniLong = 8629,
                          kManStrOldIniShort = 8630, kManStrProjectBarTitle = 8637;
inline constexpr uint32_t kManStrFont4Face = 8691, kManStrFont4Size = 8692, kManStrFont3Face = 8693,
                          kManStrFont3Size = 8694, kManStrFont2Face = 8695, kManStrFont2Size = 8696,
                          kManStrFont1Face = 8697, kManStrFont1Size = 8698;

// The text of id in the host's language; empty for another id.
std::string ManBarText(uint32_t id);
std::string ManBarText(uint32_t id, bool japanese);

// A command's texts in the host's language: the line the status bar shows
// while the command is pointed at, and its tool tip (empty where it has
// none); both empty for a command the manager has no text for.
std::string ManCommandPrompt(uint32_t id);
std::string ManCommandTip(uint32_t id);
std::string ManCommandPrompt(uint32_t id, bool japanese);
std::string ManCommandTip(uint32_t id, bool japanese);
