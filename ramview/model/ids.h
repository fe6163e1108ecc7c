// The viewer's resource ids: strings, commands, menus, templates, images.
#pragma once

namespace ramview::ids {

// Strings.
inline constexpr int kAppName = 57344;          // "RamView"
inline constexpr int kPaneWidth1 = 59143;       // 39 blanks
inline constexpr int kPaneWidth2 = 59144;       // 33 blanks
inline constexpr int kItem = 59394;
inline constexpr int kBackground = 59395;
inline constexpr int kGrid = 59396;
inline constexpr int kCursor = 59397;
inline constexpr int kTrigger = 59398;
inline constexpr int kDataLost = 59399;
inline constexpr int kDataValue = 59400;
inline constexpr int kBit = 59401;
inline constexpr int kColor = 59402;
inline constexpr int kBackward = 59406;
inline constexpr int kJump = 59407;
// The general refusal when a log is opened: the file does not open, its header, marker or a CSV
// line is malformed, or it declares more than 16 channels.
inline constexpr int kCantOpenFile = 59408;
// LogDocument shows this when a log declares 0 channels.
inline constexpr int kNoMemory = 59409;
inline constexpr int kCantFind = 59411;
inline constexpr int kSearchTitle = 59412;
inline constexpr int kSaveTitle = 59413;
inline constexpr int kCantSave = 59414;
inline constexpr int kSaved = 59415;
// For versions above 2.1.0; 2.0.x of any revision is still accepted.
inline constexpr int kVersionTooNew = 59416;
inline constexpr int kSaveStartRule = 59417;
inline constexpr int kNoChannelToDisplay = 59418;
inline constexpr int kFileFilter = 59419;
inline constexpr int kSaveEndRule = 59420;
inline constexpr int kChannelHidden = 59421;
inline constexpr int kMaxAboveMin = 59423;
// A kept display was not applied because its channels or its sample range do not match the log
// just opened.
inline constexpr int kRestoreMismatch = 59424;
// A raw log's channel table is cut short, or no whole block or line of samples follows the table.
inline constexpr int kNoData = 59425;
// Reading failed after the log was opened: a raw block came up short, a CSV data line did not
// parse, or a recount met a bad line.
inline constexpr int kAbnormal = 59426;
inline constexpr int kSelectChannel = 59427;
inline constexpr int kOneChannelOnly = 59428;
inline constexpr int kCpuStop = 59429;
inline constexpr int kWindowTitle = 59500;      // "RAM Log Viewer"
inline constexpr int kTitlePrefix = 59501;      // "RAM Log Viewer - "
inline constexpr int kRightsLine = 59502;
inline constexpr int kLegalCopyright = 59503;

// Commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kRecentFirst = 57616;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kHelp = 57670;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kSearch = 32774;
inline constexpr int kForwardSearch = 32775;
inline constexpr int kBackwardSearch = 32776;
inline constexpr int kPrevLost = 32778;
inline constexpr int kNextLost = 32779;
inline constexpr int kChannel = 32780;
inline constexpr int kNextTrigger = 32781;
inline constexpr int kSetColor = 32782;
inline constexpr int kPrevTrigger = 32783;
inline constexpr int kBitFilter = 32785;
inline constexpr int kZoomIn = 32786;
inline constexpr int kZoomOut = 32787;
inline constexpr int kPrevLostAll = 32790;
inline constexpr int kNextLostAll = 32791;
inline constexpr int kRefresh = 32792;

// Menus, tool bar, templates, images.
inline constexpr int kMainMenu = 128;
// Values need to differ only within one kind of resource: 128 is the menu, the tool bar and the
// application icon, and 141 is both a dialog and a bitmap.
inline constexpr int kToolBar = 128;
inline constexpr int kContextMenu = 133;
inline constexpr int kAboutDialog = 100;
inline constexpr int kChannelDialog = 102;
inline constexpr int kViewModeDialog = 103;
inline constexpr int kFindDialog = 104;
inline constexpr int kColorDialog = 105;
inline constexpr int kPaneTemplate = 106;
inline constexpr int kStripTemplate = 107;
inline constexpr int kProgressDialog = 108;
inline constexpr int kBitNameDialog = 141;
inline constexpr int kSaveDialog = 142;
// TimeRuler::paint picks this icon when the low byte of the event word is not 0, and
// kEventIconData otherwise, so a word with bits in both halves shows as an operation event.
inline constexpr int kEventIconOperation = 138;  // image 0 of bitmap 138
inline constexpr int kEventIconData = 139;       // image 1
inline constexpr int kUpBitmap = 140;
inline constexpr int kDownBitmap = 141;
inline constexpr int kAppIcon = 128;

}  // namespace ramview::ids
