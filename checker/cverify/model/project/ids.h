// The numbers of the project commands, dialogs and texts.
#pragma once

namespace cverify::project::ids {

// Commands of the main window.
inline constexpr int kCloseProject = 32855;
inline constexpr int kAddSourceFiles = 32862;
inline constexpr int kNewProject = 32864;
inline constexpr int kOpenProject = 32865;
inline constexpr int kRenameProject = 32867;
// The rename dialog's Help.
inline constexpr int kRenameHelp = 32833;
inline constexpr int kSaveProject = 32868;
// Commands of the project pane.
inline constexpr int kCheckMarked = 32803;
inline constexpr int kCompileMarked = 32809;
inline constexpr int kFileInfo = 32824;
inline constexpr int kRemoveFiles = 32857;
inline constexpr int kOpenFiles = 32866;
inline constexpr int kUpdateTotals = 32869;
inline constexpr int kShowFileSummary = 32871;
// The two numbers are not neighbours: 32896 lies between them, so do not give it to another
// command without checking how the pair is used.
inline constexpr int kViewPane = 32895;
inline constexpr int kViewPaneLast = 32897;

// Dialogs.
inline constexpr int kFileInfoDialog = 820;
inline constexpr int kNewProjectDialog = 822;
inline constexpr int kRenameDialog = 823;
inline constexpr int kProjectSummaryDialog = 827;
inline constexpr int kFileSummaryDialog = 828;
inline constexpr int kConvertDialog = 831;
inline constexpr int kSelectConfigDialog = 834;
// Out of number order: 826 stands after 834, so look through the whole group before taking a new
// number.
inline constexpr int kFolderDialog = 826;

// Texts.
inline constexpr int kAddSourcesExtra = 65109;
inline constexpr int kFileMissing = 65152;
inline constexpr int kProjectFilter = 65170;
inline constexpr int kSourceFilter = 65171;
inline constexpr int kAddSourcesTitle = 65173;
inline constexpr int kCollapse = 65267;
inline constexpr int kExpand = 65268;
inline constexpr int kMakeFolder = 65278;
inline constexpr int kSourceTab = 65281;
inline constexpr int kSummaryTab = 65282;
inline constexpr int kCloseFirst = 65283;
inline constexpr int kFolderBad = 65284;
inline constexpr int kFolderFailed = 65285;
inline constexpr int kNameBad = 65286;
inline constexpr int kCreated = 65287;
inline constexpr int kCreatedFile = 65288;
inline constexpr int kFolderNotAbsolute = 65289;
inline constexpr int kAlreadyMember = 65290;
inline constexpr int kFolderEmpty = 65291;
inline constexpr int kNameEmpty = 65292;
inline constexpr int kRenamed = 65294;
inline constexpr int kProjectExists = 65310;
inline constexpr int kImportEmpty = 65332;
inline constexpr int kImportTitle = 65333;
inline constexpr int kImportOk = 65334;
inline constexpr int kImportNotPrj = 65335;
inline constexpr int kImportFailed = 65337;
inline constexpr int kOpenTitle = 65338;
inline constexpr int kOldProject = 65339;
inline constexpr int kFolderHoldsProject = 65340;
inline constexpr int kIdeFilter = 65341;
// Formatted with the paths of the sources whose names clash, one to a line; shown once, after all
// members are in.
inline constexpr int kSameNames = 65370;
// Shown with OK and Cancel: OK leads to the file dialog, Cancel to the family's default chip. The
// wording has to fit both answers.
inline constexpr int kNoChipList = 65376;
// The filter of the file dialog that asks for a chip list.
inline constexpr int kChipListFilter = 65377;
// The list was read but gave no chip kind for the project's CPU; the default CPU and chip are
// taken.
inline constexpr int kChipUnknown = 65378;
// The IDE project names no CPU, and the import goes on with family 0 and its default chip.
inline constexpr int kNoCpuName = 65380;
// A list was found or picked but could not be read. It is not shown when the user gave up choosing
// one.
inline constexpr int kChipListUnreadable = 65381;
// Our own: a file that is no project, a rename onto another file.
inline constexpr int kNotAProject = 65450;
inline constexpr int kRenameTaken = 65451;
inline constexpr int kOpenedUnwritable = 65454;

}  // namespace cverify::project::ids
