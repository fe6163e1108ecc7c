// The analyser's resource ids: windows and controls, commands, strings,
// menus, tool bars, icons and dialog templates. The numbers are the
// program's own and stay as keys of its tables.
#pragma once

namespace cinspect::ids {

// Bars and their panes.
inline constexpr int kProjectBar = 5005;
// The bars and panes are numbered in the 5000s, apart from the commands, which start in the
// 33000s.
inline constexpr int kProjectFrame = 5006;
inline constexpr int kProjectTree = 5007;
inline constexpr int kMessageBar = 5008;
inline constexpr int kMessageFrame = 5009;
inline constexpr int kMessageControl = 5011;
inline constexpr int kToggleBar = 5012;
inline constexpr int kStackTree = 5013;
inline constexpr int kComboToolBar = 5028;
inline constexpr int kMainToolBar = 5029;
// The one id here written in hexadecimal: it is 59393, directly after kReady.
inline constexpr int kStatusBar = 0xE801;

// Commands of the frame (the bars).
inline constexpr int kViewProjectBar = 33520;
inline constexpr int kHideMessageBar = 33524;
inline constexpr int kDockMessageBar = 33525;
inline constexpr int kViewMessageBar = 33528;
inline constexpr int kHideProjectBar = 33549;
inline constexpr int kDockProjectBar = 33550;
inline constexpr int kViewComboToolBar = 33576;
inline constexpr int kDockComboToolBar = 33577;
inline constexpr int kCloseAllWindows = 33448;
// The message window.
inline constexpr int kMessageSelectAll = 33526;
inline constexpr int kMessageCopy = 33533;
inline constexpr int kMessageClear = 33534;
// The project tree.
inline constexpr int kToggleExpand = 33424;
inline constexpr int kFrameNoop1 = 33428;
inline constexpr int kFrameNoop3 = 33430;
inline constexpr int kRemoveFiles = 33541;
// A separate command from kRemoveFiles, despite the name: a text, handler or enabling rule keyed
// to 33541 does not reach 33547. The same holds for kAddFiles and kAddFiles2.
inline constexpr int kRemoveFiles2 = 33547;
inline constexpr int kOpenSelected = 33548;
// The project.
inline constexpr int kCloseProject = 33388;
inline constexpr int kNewProject = 33397;
inline constexpr int kOpenProject = 33398;
inline constexpr int kSaveProject = 33401;
inline constexpr int kAddFiles = 33540;
inline constexpr int kSaveProjectAs = 33542;
inline constexpr int kAddFiles2 = 33546;
inline constexpr int kImportFileList = 33598;

// The editor and the sources.
inline constexpr int kOpenSource = 33503;
// A command's number is also the key of its hint text, and with kMenuTextBase added that of its
// menu text: 33502 and 133502 here. Renumbering a command therefore moves its texts as well.
inline constexpr int kStartEditor = 33502;
inline constexpr int kExtEditorSettings = 33499;
// The editor's string table writes this id as the bare number 33357, and likewise 33536 and 33552
// for the two message commands below. Its command table uses the names, so a new number must be
// entered in both places or the command loses its texts.
inline constexpr int kProperties = 33357;
inline constexpr int kMessageFind = 33536;
inline constexpr int kMessageSave = 33552;
// From here to kEditorSelectAll the ids lie between 57600 and 57644, away from the 33000s of the
// other commands; find, replace and the settings return to the lower range.
inline constexpr int kEditorNew = 57600;
inline constexpr int kEditorSave = 57603;
inline constexpr int kEditorPrint = 57607;
inline constexpr int kEditorPreview = 57609;
inline constexpr int kEditorPrintSetup = 57606;
inline constexpr int kEditorUndo = 57643;
inline constexpr int kEditorRedo = 57644;
inline constexpr int kEditorCut = 57635;
inline constexpr int kEditorCopy = 57634;
inline constexpr int kEditorPaste = 57637;
inline constexpr int kEditorDelete = 57632;
inline constexpr int kEditorSelectAll = 57642;
inline constexpr int kEditorFind = 33450;
inline constexpr int kEditorReplace = 33500;
inline constexpr int kEditorSettings = 33575;
// Only the command is listed here. The dialog it belongs to, 662, and the heading of its results,
// 3867, are defined in find_in_files.h.
inline constexpr int kFindInFiles = 33607;
// The compile options and the compile run.
inline constexpr int kCompileOptions = 33341;
inline constexpr int kCompile = 33342;
inline constexpr int kAnalysisOptions = 33437;
// The analysis runs and the result views.
inline constexpr int kAnalyse = 33439;
inline constexpr int kStopAnalysis = 33440;
inline constexpr int kDependencyScan = 33572;
inline constexpr int kAnalyseAgain = 33573;
inline constexpr int kCallGraphView = 33580;
inline constexpr int kCallTreeView = 33581;
// The argument check's window, brought to the front when it is open; and
// the form that always makes a new one, which no menu offers.
inline constexpr int kArgumentCheck = 33594;
inline constexpr int kArgumentCheckNew = 33442;
inline constexpr int kStopCompile = 33557;
inline constexpr int kToolEnvironment = 33558;
// The application's.
inline constexpr int kHelpContents = 33447;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;

// Strings.
inline constexpr int kAppTitle = 3005;
// This list does not hold every string id in use. The editor's table has bare numbers on both
// sides of this one, 3663 and 3665 to 3668, so a new string needs a look at the text tables as
// well as at this file.
inline constexpr int kDefaultUserKeywords = 3664;
inline constexpr int kInlineStartFailed = 3071;
inline constexpr int kRunInProgress = 3088;
inline constexpr int kSourceMissing = 3192;
inline constexpr int kOpenSourceTitle = 3032;
// The registered text is a file filter, label and pattern in turn with "|" between them. A further
// pattern goes inside a pair, as in *.c;*.h;*.i, and the closing "||" must stay last.
inline constexpr int kOpenSourceFilter = 3194;
inline constexpr int kEditorCreateFailed = 3675;
inline constexpr int kUserFunctionLegend = 3849;
inline constexpr int kEditorEcho = 3185;
inline constexpr int kEditorNotStarted = 3186;
// Its text ends in a colon and a space, so that a file name can follow directly.
inline constexpr int kBuiltInEcho = 3187;
// Has the same wording as string 3590, "(no file)", under a key of its own; a change to one leaves
// the other as it is.
inline constexpr int kNoSourceEcho = 3193;
inline constexpr int kProjectBarCaption = 3217;
// The number skipped before this one, 3218, is taken: it is the default name "messages.txt" in the
// editor's table.
inline constexpr int kSaveModified = 3219;
inline constexpr int kFrameworkFailed = 3220;
inline constexpr int kSourceFolder = 3221;
inline constexpr int kStackRoot = 3222;
inline constexpr int kFloatingClose = 3229;
inline constexpr int kCollapse = 3230;
inline constexpr int kAddFilesTitle = 3234;
inline constexpr int kMessageBarCaption = 3236;
inline constexpr int kRemoveFolderFiles = 3258;
inline constexpr int kRemoveAllFiles = 3259;
inline constexpr int kMainToolBarCaption = 3481;
inline constexpr int kProjectTabTip = 3577;
inline constexpr int kStackTabTip = 3578;
inline constexpr int kHeaderFolder = 3579;
// The numbers after this are partly in use: 3581 and 3583 are the dependency scan's texts for a
// source being scanned and for a failed scan.
inline constexpr int kStackFilesShown = 3580;
inline constexpr int kComboToolBarCaption = 3674;
inline constexpr int kStackFilesOfRemoved = 3682;
inline constexpr int kStackFilesDropped = 3685;
inline constexpr int kStackMarksCleared = 3688;
inline constexpr int kTestMode = 3712;
inline constexpr int kAddFilesFilter = 3080;
inline constexpr int kMessageBarFailed = 3759;
// A string numbered among the commands, directly after kToggleExpand. Since commands use their own
// number as a string key, a new command must not take 33425, or the two would share one text.
inline constexpr int kFloatingClosePrompt = 33425;
// The project commands' texts.
inline constexpr int kSelectionTooLong = 3173;
inline constexpr int kEmptyProjectName = 3209;
inline constexpr int kProjectFolderExists = 3210;
inline constexpr int kNoCurrentFolder = 3211;
inline constexpr int kProjectNameTooLong = 3212;
inline constexpr int kOpenProjectFilter = 3213;
inline constexpr int kTakeDroppedFiles = 3225;
inline constexpr int kOpenDroppedProject = 3226;
inline constexpr int kTwoProjectsDropped = 3228;
inline constexpr int kNewProjectForDropped = 3232;
inline constexpr int kOpenProjectTitle = 3235;
inline constexpr int kProjectPartlyRead = 3254;
inline constexpr int kFolderNotWritable = 3991;
// The ids are not sorted by number in this group: 3498 follows 3991. Search for a number before
// giving it out, as the end of the list does not show the highest one.
inline constexpr int kBadProjectName = 3498;
inline constexpr int kTempFilesStayed = 3565;
inline constexpr int kProjectUnreadable = 3576;
inline constexpr int kFilesRefused = 3662;
inline constexpr int kReplaceStackFiles = 3686;
inline constexpr int kOtherVersion = 3718;
inline constexpr int kConvertProject = 3719;
inline constexpr int kSaveConvertedAs = 3720;
inline constexpr int kListFileTitle = 3721;
inline constexpr int kListFileHeader = 3722;
inline constexpr int kListFileFilter = 3723;
inline constexpr int kListFileInvalid = 3724;
inline constexpr int kListFileEmpty = 3725;
inline constexpr int kNewProjectTitle = 3726;
inline constexpr int kNewProjectFolderLabel = 3727;
inline constexpr int kNewProjectNameLabel = 3728;
inline constexpr int kBrowseFolderTitle = 3729;
inline constexpr int kCcMembers = 3717;
// The next two numbers, 3847 and 3848, hold the title and filter for the keyword file, and
// kUserFunctionLegend is 3849.
inline constexpr int kMemberConflicts = 3846;
inline constexpr int kNoCpuInfoFile = 3859;
inline constexpr int kCpuInfoFilter = 3860;
inline constexpr int kCpuNotInInfoFile = 3861;
inline constexpr int kNoCpuName = 3863;
inline constexpr int kCpuInfoUnreadable = 3864;
// Not the key of the "Ready" text that the editor's table registers; that one is 33630.
inline constexpr int kReady = 59392;
// Menu titles of the main menu.
inline constexpr int kMenuFile = 200001;
inline constexpr int kMenuView = 200002;
inline constexpr int kMenuWindow = 200003;
inline constexpr int kMenuHelp = 200004;
inline constexpr int kMenuContext = 200005;
// A title is looked up under its own number, without kMenuTextBase, as it belongs to no command.
// Its text is registered with the editor's strings.
inline constexpr int kMenuEdit = 200006;
inline constexpr int kMenuTools = 200007;
inline constexpr int kMenuCompile = 200008;
inline constexpr int kMenuAnalysis = 200009;
// Menu item texts of commands ("&Text\tAccel"): the command id plus this.
inline constexpr int kMenuTextBase = 100000;
// The separator in a view's context menu given as a list of command ids.
inline constexpr int kMenuSeparator = 0;

// Menus, tool bars, icons, dialogs.
inline constexpr int kMainMenu = 152;
inline constexpr int kContextMenus = 155;
inline constexpr int kProjectTreeMenu = 6;  // the popups of menu 155
// Like 6 above, a popup's number within menu 155 and not a resource id, so it has meaning only
// together with kContextMenus.
inline constexpr int kMessageMenu = 7;
inline constexpr int kMainToolBarResource = 163;
inline constexpr int kAppIcon = 128;
inline constexpr int kTabBitmap = 309;
inline constexpr int kTabBitmapRp = 323;
inline constexpr int kAboutDialog = 602;
// Dialog templates are numbered in the 600s. 662 is also taken, by the find dialog in
// find_in_files.h.
inline constexpr int kNewProjectDialog = 611;
inline constexpr int kCompOptDialog = 635;
inline constexpr int kCompOptSummary = 644;
inline constexpr int kPreproSheet = 1457;
// The summary window's close, to the compile-option dialog.
inline constexpr int kRunWindowClosed = 2039;

}  // namespace cinspect::ids
