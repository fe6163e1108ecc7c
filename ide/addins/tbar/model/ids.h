// The custom bar's command, resource and string ids.
#pragma once

#include <cstdint>

namespace tbar {

inline constexpr unsigned kFirstButtonId = 12535, kLastButtonId = 12544;
inline constexpr unsigned kShowBarId = 12590, kSettingsId = 12591;
inline constexpr uint32_t kBarControlId = 59440;
inline constexpr uint32_t kBarButtons = 12501;
inline constexpr int kStrBarTitle = 8007, kStrBadFunction = 8010, kStrNoBatchFile = 8012;
inline constexpr int kStrMenuTitle = 12500, kStrShowItem = 12592, kStrSettingsItem = 12593,
                     kStrParameterCaption = 12502;
inline constexpr const char* kAddinSection = "AddinDLL\\Custbar";
// The dialogs of the settings, shown through the UI layer's runner.
inline constexpr const char* kSettingsDialog = "CCustomizeBarDlg";
inline constexpr const char* kParameterDialog = "CBatchParameterDlg";
// Pop-up 2 of the main menu: View.
inline constexpr size_t kViewMenu = 2;

inline constexpr unsigned button_id(int number) { return kFirstButtonId + static_cast<unsigned>(number) - 1; }

}  // namespace tbar
