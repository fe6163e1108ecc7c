// The numbers of the check-option sheet: its pages' templates and
// controls, its own buttons, its texts and its help topics.
#pragma once

#include <array>

namespace cverify::chkopt::ids {

inline constexpr int kCheckOptions = 32802;  // the command, and the sheet's id
inline constexpr int kTargetPage = 801, kIncludePage = 802, kMacroPage = 803, kItemPage = 805;

// The sheet's own buttons.
inline constexpr int kImport = 158, kExport = 159, kDefault = 155;

// The target page.
inline constexpr int kTargetBox = 292, kChipBox = 432, kCpuBox = 433, kLanguageBox = 293;
inline constexpr int kEveryKind = 281, kChosenKinds = 282;
inline constexpr int kPortingBox = 290, kExtensionBox = 287, kCodingMissBox = 283, kConservativeBox = 284,
                     kPortingModeBox = 291, kNonArchBox = 286, kArchBox = 285;
// The porting-type radios in their group's order: a stored porting type
// is a position here. Their families: 742, 742, 513, 513, 513, 318.
inline constexpr std::array<int, 6> kPortingRadios = {289, 278, 288, 277, 280, 279};
inline constexpr std::array<int, 6> kPortingRadioFamily = {0, 0, 1, 1, 1, 2};

// The include-folder page.
inline constexpr int kFolderList = 299, kFolderEdit = 300, kStandardFolder = 301, kFolderAdd = 295,
                     kFolderBrowse = 296, kFolderDelete = 297, kFolderUp = 302, kFolderDown = 298;

// The macro page.
inline constexpr int kMacroList = 306, kMacroName = 307, kMacroValue = 309, kPredefinedList = 308,
                     kMacroAdd = 303, kMacroDelete = 304, kMacroUp = 310, kMacroDown = 305;

// The check-item page.
inline constexpr int kItemTree = 311, kItemHeading = 312;

// Texts.
inline constexpr int kCaption = 65115;
inline constexpr int kImportText = 65110, kExportText = 65112, kDefaultText = 65108;
inline constexpr int kInfoFilter = 65167, kImportTitle = 65316, kExportTitle = 65317;
inline constexpr int kCpuTypeEmpty = 65392, kLastKind = 65123, kCpuTip = 65388;
inline constexpr int kSystemFolder = 65105, kBadFolderName = 65150, kNoSuchFolder = 65151;
inline constexpr int kPredefinedMacro = 65106, kAddText = 65107, kReplaceText = 65111;
inline constexpr int kNoMessageList = 65152;
inline constexpr int kOldOptionsKept = 65440, kImportNoFamily = 65441, kExportNoFamily = 65442,
                     kChecksNothing = 65443, kItemHeadingText = 65444, kItemTip = 65445;

// Help topics by page.
inline constexpr std::array<unsigned, 4> kPageHelp = {131873, 131874, 131875, 131877};

}  // namespace cverify::chkopt::ids
