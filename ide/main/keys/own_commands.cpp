#include "ide/main/keys/own_commands.h"

namespace hq {
namespace {

inline constexpr int kA = kPairFlag | kListAlways;  // listed, a pair
inline constexpr int kH = kPairFlag | kListHidden;  // listed only with the hidden ones
inline constexpr int kN = kPairFlag | kListNever;   // never listed

}  // namespace

const OwnCommand kOwnCommands[] = {
    {kGroupFile, "FileNew", kA}, {kGroupFile, "FileNewPrj", kA}, {kGroupFile, "FileNewSrc", kA},
    {kGroupFile, "FileOpen", kA}, {kGroupFile, "FileLdPrj", kA}, {kGroupFile, "FileLdSrc", kA},
    {kGroupFile, "FileSave", kA}, {kGroupFile, "FileSvPrj", kA}, {kGroupFile, "FileSaveAs", kA},
    {kGroupFile, "FileSaveAll", kA}, {kGroupFile, "FilePrint", kA}, {kGroupFile, "FileClose", kA},
    {kGroupFile, "FileClosePrj", kA}, {kGroupFile, "FileExit", kA},

    {kGroupEdit, "EditUndo", kA}, {kGroupEdit, "EditRedo", kA}, {kGroupEdit, "EditCut", kA},
    {kGroupEdit, "EditCopy", kA}, {kGroupEdit, "EditPaste", kA}, {kGroupEdit, "EditDelete", kA},
    {kGroupEdit, "EditAllselect", kA}, {kGroupEdit, "EditFind", kA}, {kGroupEdit, "EditFindNext", kA},
    {kGroupEdit, "EditFindPre", kA}, {kGroupEdit, "EditFindFile", kA}, {kGroupEdit, "EditReplace", kA},
    {kGroupEdit, "EditReplNext", kN}, {kGroupEdit, "EditReplPre", kN}, {kGroupEdit, "EditReplAll", kN},
    {kGroupEdit, "EditJump", kA}, {kGroupEdit, "EditJumpErrPre", kA}, {kGroupEdit, "EditJumpErrNext", kA},
    {kGroupEdit, "EditJumpErrTop", kA}, {kGroupEdit, "EditJumpErrBottom", kA}, {kGroupEdit, "EditProperty", kA},
    {kGroupEdit, "EditAllUndo", kH}, {kGroupEdit, "EditAllRedo", kH}, {kGroupEdit, "EditBookMark", kA},
    {kGroupEdit, "EditBookMarkSet", kA}, {kGroupEdit, "EditBookMarkCurNext", kA},
    {kGroupEdit, "EditBookMarkCurPrev", kA}, {kGroupEdit, "EditBookMarkNext", kA},
    {kGroupEdit, "EditBookMarkPrev", kA}, {kGroupEdit, "EditBookMarkCurAllClear", kA},
    {kGroupEdit, "EditBookMarkAllClear", kA}, {kGroupEdit, "EditBookMarkAllClearSrc", kA},
    {kGroupEdit, "EditBookMarkAllClearMem", kA}, {kGroupEdit, "EditFindtool", kA},

    {kGroupView, "ViewProject", kA}, {kGroupView, "ViewOutput", kA}, {kGroupView, "ViewCmnbar", kA},
    {kGroupView, "ViewBuildbar", kA}, {kGroupView, "ViewProjectbar", kA}, {kGroupView, "ViewStatusBar", kA},
    {kGroupView, "ViewFont", kA}, {kGroupView, "ViewFindBar", kA}, {kGroupView, "ViewTab", kA},

    {kGroupProject, "PrjActiveprj1", kN}, {kGroupProject, "PrjActiveprj2", kN},
    {kGroupProject, "PrjActiveprj3", kN}, {kGroupProject, "PrjActiveprj4", kN},
    {kGroupProject, "PrjActiveprj5", kN}, {kGroupProject, "PrjActiveprj6", kN},
    {kGroupProject, "PrjActiveprj7", kN}, {kGroupProject, "PrjActiveprj8", kN},
    {kGroupProject, "PrjActiveprj9", kN}, {kGroupProject, "PrjActiveprj10", kN},
    {kGroupProject, "PrjAddprjnew", kA}, {kGroupProject, "PrjAddprjexist", kA}, {kGroupProject, "PrjMember", kA},
    {kGroupProject, "PrjMemberDir", kA}, {kGroupProject, "PrjSetup", kA}, {kGroupProject, "PrjPrjsetup", kA},
    {kGroupProject, "PrjCustombuild", kA}, {kGroupProject, "PrjSubprj", kA}, {kGroupProject, "PrjAddConst", kA},
    {kGroupProject, "PrjSetBuildConst", kA}, {kGroupProject, "PrjDepend", kA}, {kGroupProject, "PrjCompile", kA},
    {kGroupProject, "PrjMake", kA}, {kGroupProject, "PrjBuild", kA}, {kGroupProject, "PrjStop", kA},

    {kGroupSetup, "SetupDevelop", kA}, {kGroupSetup, "SetupTool", kA}, {kGroupSetup, "SetupEdit", kA},
    {kGroupSetup, "SetupErrjump", kA}, {kGroupSetup, "SetupKey", kA}, {kGroupSetup, "SetupKeyList", kA},
    {kGroupSetup, "SetupToolExe1", kA}, {kGroupSetup, "SetupToolExe2", kA}, {kGroupSetup, "SetupToolExe3", kA},
    {kGroupSetup, "SetupToolExe4", kA}, {kGroupSetup, "SetupToolExe5", kA}, {kGroupSetup, "SetupToolExe6", kA},
    {kGroupSetup, "SetupToolExe7", kA}, {kGroupSetup, "SetupToolExe8", kA}, {kGroupSetup, "SetupToolExe9", kA},
    {kGroupSetup, "SetupToolExe10", kA}, {kGroupSetup, "SetupToolExe11", kA}, {kGroupSetup, "SetupToolExe12", kA},
    {kGroupSetup, "SetupToolExe13", kA}, {kGroupSetup, "SetupToolExe14", kA}, {kGroupSetup, "SetupToolExe15", kA},
    {kGroupSetup, "SetupToolExe16", kA}, {kGroupSetup, "SetupToolExe17", kA}, {kGroupSetup, "SetupToolExe18", kA},
    {kGroupSetup, "SetupToolExe19", kA}, {kGroupSetup, "SetupToolExe20", kA}, {kGroupSetup, "SetupToolExe21", kA},
    {kGroupSetup, "SetupToolExe22", kA}, {kGroupSetup, "SetupToolExe23", kA}, {kGroupSetup, "SetupToolExe24", kA},
    {kGroupSetup, "SetupToolExe25", kA}, {kGroupSetup, "SetupToolExe26", kA}, {kGroupSetup, "SetupToolExe27", kA},
    {kGroupSetup, "SetupToolExe28", kA}, {kGroupSetup, "SetupToolExe29", kA}, {kGroupSetup, "SetupToolExe30", kA},
    {kGroupSetup, "SetupToolExe31", kA}, {kGroupSetup, "SetupToolExe32", kA},

    {kGroupWindow, "WindowNew", kH}, {kGroupWindow, "WindowArrange", kH}, {kGroupWindow, "WindowCascade", kH},
    {kGroupWindow, "WindowTileHorz", kH}, {kGroupWindow, "WindowTileVert", kH}, {kGroupWindow, "WindowSplit", kH},
    {kGroupWindow, "WindowRefresh", kH}, {kGroupWindow, "WindowRefreshAll", kH}, {kGroupWindow, "WindowClose", kH},
    {kGroupWindow, "WindowCloseAll", kH},

    {kGroupHelp, "HelpContents", kH}, {kGroupHelp, "HelpFinder", kH}, {kGroupHelp, "HelpSupport", kH},
    {kGroupHelp, "AppAbout", kH},
};
const int kOwnCommandCount = static_cast<int>(sizeof(kOwnCommands) / sizeof(kOwnCommands[0]));

int own_command_id(int index) {
  if (index < 0 || index >= kOwnCommandCount) return 0;
  const int group = kOwnCommands[index].group;
  int first = index;
  while (first > 0 && kOwnCommands[first - 1].group == group) --first;
  return kOwnGroups[group].first_id + 2 * (index - first);
}

}  // namespace hq
