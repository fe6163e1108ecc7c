// The numbers the checker's windows, commands and texts are known by.
#pragma once

namespace cverify::ids {

// Commands of the application and the frame.
inline constexpr int kShowTips = 10;
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
// The File menu's recent files, the newest first: commands 57616 on.
inline constexpr int kRecentFile = 57616;
inline constexpr int kRecentFileCount = 5;
inline constexpr int kAppExit = 57665;
inline constexpr int kAppAbout = 57664;
inline constexpr int kToggleProjectBar = 32898;
inline constexpr int kToggleMessageBar = 32888;
inline constexpr int kToggleLogBar = 32885;
inline constexpr int kCustomize = 32887;
inline constexpr int kExtEditorSettings = 32909;
inline constexpr int kCaretPane = 32834;
// The status bar's lock indicators, after the caret pane; each is also
// the id of its text.
inline constexpr int kCapsLockPane = 59137;
inline constexpr int kNumLockPane = 59138;
inline constexpr int kHelpContents = 57667;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kContextHelp = 57669;
// The panes docked or floating (checked while docked).
inline constexpr int kDockProjectBar = 32858;
inline constexpr int kDockMessageBar = 32842;
inline constexpr int kDockLogBar = 32839;
// The source windows arranged.
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;
inline constexpr int kWindowTileVert = 57652;

// Control bars; each id is also the command that shows or hides it.
inline constexpr int kToolBarStandard = 59500;
inline constexpr int kToolBarFile = 59501;
inline constexpr int kTargetToolBar = 59502;
inline constexpr int kToolBarRun = 59503;
inline constexpr int kProjectBar = 59504;
inline constexpr int kMessageBar = 59505;
inline constexpr int kLogBar = 59506;
inline constexpr int kStatusBar = 59393;
inline constexpr int kTargetCombo = 396;
// The windows inside the message and log bars: each bar's frame and its list.
inline constexpr int kLogFrame = 59507;
inline constexpr int kLogList = 59508;
inline constexpr int kMessageFrame = 59509;
inline constexpr int kMessageList = 59510;

// Resources of the tool bars and the menu.
inline constexpr int kMainMenu = 100;
inline constexpr int kToolBarStandardRes = 107;
inline constexpr int kToolBarFileRes = 102;
inline constexpr int kToolBarRunRes = 103;

// Strings.
inline constexpr int kAppTitle = 57344;
inline constexpr int kTipTitle = 12;
inline constexpr int kTipsMissing = 13;
inline constexpr int kTipsReposition = 14;
inline constexpr int kOpenFilter = 65171;
inline constexpr int kToolBarStandardTitle = 65142;
inline constexpr int kToolBarFileTitle = 65266;
inline constexpr int kTargetToolBarTitle = 65113;
inline constexpr int kToolBarRunTitle = 65172;
inline constexpr int kProjectBarTitle = 65295;
inline constexpr int kMessageBarTitle = 65269;
inline constexpr int kLogBarTitle = 65114;
inline constexpr int kTempFolderFailed = 65285;
// The window system cannot be reached: the program cannot start.
inline constexpr int kFrameworkFailed = 65279;
inline constexpr int kSourceChanged = 65350;
inline constexpr int kCaretText = 32834;
inline constexpr int kFloatingClose = 65400;
inline constexpr int kFloatingClosePrompt = 65401;
inline constexpr int kReady = 57345;
inline constexpr int kMenuFile = 65410;
inline constexpr int kMenuView = 65411;
inline constexpr int kMenuTools = 65412;
inline constexpr int kMenuHelp = 65413;
inline constexpr int kNextTip = 65414;
inline constexpr int kShowAtStart = 65415;
inline constexpr int kTipsDialogTitle = 65416;
inline constexpr int kEditorNotStarted = 65417;
inline constexpr int kNoHelp = 65420;
inline constexpr int kCustomizeCaption = 65134;
inline constexpr int kFontKindProject = 65135;
inline constexpr int kFontKindMessages = 65136;
inline constexpr int kFontKindLog = 65137;
inline constexpr int kFontKindEditor = 65138;
// The default faces of the lists and of the editor, and the sample text.
inline constexpr int kDefaultFace = 65139;
inline constexpr int kEditorFace = 65318;
inline constexpr int kFontSample = 65140;
// The target bar's entries, in the order of the target numbers.
inline constexpr int kFamily742 = 65319;
inline constexpr int kFamily513 = 65320;
inline constexpr int kFamily318 = 65321;
inline constexpr int kFamilyAnsi32 = 65322;
inline constexpr int kLogFull = 65351;
inline constexpr int kMenuEdit = 65480;
inline constexpr int kMenuSearch = 65481;
inline constexpr int kMenuWindow = 65482;
// A command's menu text is its prompt's id plus this.
inline constexpr int kMenuTextBase = 100000;

// Dialogs.
inline constexpr int kAboutDialog = 800;
inline constexpr int kTipsDialog = 829;

}  // namespace cverify::ids
