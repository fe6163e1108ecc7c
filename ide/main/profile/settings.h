// The main program's settings kept from one run to the next in the
// application's profile: where the main window stood and how it was shown,
// the screen size that placement was made for, the tab strip, the five
// recent source files, the help search path and the find histories. The
// tool root is read from the registry, never written.
#pragma once

#include <string>
#include <vector>

namespace hq {

class CIdeApp;

inline constexpr const char* kWindowSection = "Settings\\Window";
inline constexpr const char* kDeviceSection = "Debugger\\Device";
inline constexpr const char* kFileSection = "Debugger\\File";
inline constexpr const char* kFindSections[] = {"Common\\Find\\String", "Common\\Find\\Directory",
                                                "Common\\Find\\FileType"};
inline constexpr int kRecentSourceCount = 5, kFindHistoryCount = 16;
// The tool root's key below the user's hive, and its value.
inline constexpr const char* kToolRootKey = "Software\\Kelvora\\Meridax";
inline constexpr const char* kToolRootValue = "Lumtra";

void LoadSettings(CIdeApp& app);
void SaveSettings(CIdeApp& app);
// Makes the path the newest entry (oldest first, at most five); an entry
// that differs only in case goes, the new spelling stays.
void AddRecentSourceFile(std::vector<std::string>& recent, const std::string& path);

// "%d %d %d %d": false unless the text holds four numbers.
bool ParseFourNumbers(const std::string& text, int out[4]);

}  // namespace hq
