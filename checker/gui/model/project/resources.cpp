/*
 * Holds the texts, commands, menus and Japanese translations of the project pane and its dialogs,
 * and hands them to the UI registries in one call. The tables are tied together by ids: a menu
 * entry names a command, the command's row names its texts, and the string table holds them. A new
 * command therefore needs a row in kCommands, its strings in kStrings and, if it is to appear in a
 * tree's menu, an entry in the right popup. Nothing here reacts to a command; the tables are
 * constant data and register_project_resources is the single way in.
 */
#include "checker/gui/model/project/resources.h"

#include "checker/gui/model/ids.h"
#include "checker/gui/model/project/ids.h"
#include "checker/gui/model/project/source_tree.h"
#include "common/ui/model/resources.h"

namespace cverify::project {

namespace {

using ui::CommandInfo;
using ui::MenuEntry;
using ui::StringEntry;
using K = ui::MenuEntry::Kind;
// Offset from a command's id to the id of its menu text, so the text of kOpenProject in a menu has
// the id kOpenProject + M. A command's two strings can thus be found from one number, as long as
// no other string takes an id in the shifted range.
constexpr int M = cverify::ids::kMenuTextBase;

// Each row is an id, the English text and the Japanese text, or null where the row gives none.
// Texts with %s or with %1 and %2 are patterns, and their placeholders must match what the caller
// passes: ImportIdeProject fills the %s of kSameNames with a list of paths. A command's own text
// has two parts split by a newline, a sentence on what it does and a short title. In menu texts
// '&' stands before the access key. File filters are pairs of label and pattern separated by '|'
// and closed by "||".
constexpr StringEntry kStrings[] = {
    {kMenuProject, "&Project", nullptr},
    {ids::kAddSourcesExtra, "Add the chosen C sources and headers to the project.", nullptr},
    {ids::kFileMissing, "%s\nwas not found.", "%s\nが見つかりません。"},
    {ids::kProjectFilter, "Checker projects (*.cpj)|*.cpj|All files (*)|*||", nullptr},
    {ids::kAddSourcesTitle, "Add Source Files", nullptr},
    {ids::kCollapse, "&Collapse", nullptr},
    {ids::kExpand, "&Expand", nullptr},
    {ids::kMakeFolder, "The project folder does not exist. Create it?", nullptr},
    {ids::kSourceTab, "Sources", nullptr},
    {ids::kSummaryTab, "Summary", nullptr},
    {ids::kCloseFirst, "The open project will be closed first.", nullptr},
    {ids::kFolderBad, "The folder holds a character a folder cannot have (* ? \" < > | \\) or two '/' in a row.", nullptr},
    {ids::kFolderFailed, "The folder cannot be created.", "フォルダを作成できません。"},
    {ids::kNameBad, "The name holds a character a project name cannot have.", nullptr},
    {ids::kCreated, "Created the project ", nullptr},
    {ids::kCreatedFile, "Project file:", nullptr},
    {ids::kFolderNotAbsolute, "The folder must be a full path beginning with \"/\".", nullptr},
    {ids::kAlreadyMember, "%s\nis in the project already. Skip it and go on with the next file?", nullptr},
    {ids::kFolderEmpty, "Enter the project's folder.", nullptr},
    {ids::kNameEmpty, "Enter the project's name.", nullptr},
    {ids::kRenamed, "The project %1 is now called %2.", nullptr},
    {ids::kProjectExists, "A project of this name exists in the folder.", nullptr},
    {ids::kImportEmpty, "Enter the IDE project to import.", nullptr},
    {ids::kImportTitle, "IDE Project to Import", nullptr},
    {ids::kImportOk, "&Import", nullptr},
    {ids::kImportNotPrj, "An IDE project's name ends in .prj.", nullptr},
    {ids::kImportFailed, "The IDE project could not be imported.", nullptr},
    {ids::kOpenTitle, "Open Project", nullptr},
    {ids::kOldProject, "The project was made by an older version of the checker; it is converted now.", nullptr},
    {ids::kFolderHoldsProject, "The folder holds a checker project already.", nullptr},
    {ids::kIdeFilter, "IDE projects (*.prj)|*.prj|All files (*)|*||", nullptr},
    {ids::kSameNames, "These members have the name of another member:\n%s", nullptr},
    {ids::kNoChipList, "The IDE's chip list was not found. Choose it?", nullptr},
    {ids::kChipListFilter, "Chip lists (*.csv)|*.csv|All files (*)|*||", nullptr},
    {ids::kChipUnknown, "The chip is not in the chip list; the family's default chip is taken.", nullptr},
    {ids::kNoCpuName, "The IDE project names no chip; the 742 family and its default chip are taken.", nullptr},
    {ids::kChipListUnreadable, "The chip list cannot be read; the family's default chip is taken.", nullptr},
    {ids::kNotAProject, "%s\nis no checker project.", nullptr},
    {ids::kRenameTaken, "%s\nexists already; the project keeps its name.", nullptr},
    {ids::kProjectFileUnwritable, "%s\ncannot be written.", nullptr},

    {ids::kNewProject, "Make a new checker project\nNew Project", nullptr},
    {ids::kNewProject + M, "&New Project...", nullptr},
    {ids::kOpenProject, "Open a checker project\nOpen Project", nullptr},
    {ids::kOpenProject + M, "&Open Project...", nullptr},
    {ids::kCloseProject, "Close the project\nClose Project", nullptr},
    {ids::kCloseProject + M, "&Close Project", nullptr},
    {ids::kRenameProject, "Give the project another name\nRename Project", nullptr},
    {ids::kRenameProject + M, "&Rename Project...", nullptr},
    {ids::kSaveProject, "Save the project's file list\nSave Project", nullptr},
    {ids::kSaveProject + M, "&Save Project", nullptr},
    {ids::kAddSourceFiles, "Add C sources and headers to the project\nAdd Source Files", nullptr},
    {ids::kAddSourceFiles + M, "&Add Source Files...", nullptr},
    {ids::kFileInfo, "Show the file's path and time\nFile Information", nullptr},
    {ids::kFileInfo + M, "File &Information", nullptr},
    {ids::kRemoveFiles, "Remove the marked files from the project\nRemove", nullptr},
    {ids::kRemoveFiles + M, "&Remove from Project", nullptr},
    {ids::kOpenFiles, "Open the marked files\nOpen", nullptr},
    {ids::kOpenFiles + M, "&Open", nullptr},
    {ids::kUpdateTotals, "Add up the project's counts\nProject Summary", nullptr},
    {ids::kUpdateTotals + M, "&Project Summary...", nullptr},
    {ids::kShowFileSummary, "Show the file's counts\nFile Summary", nullptr},
    {ids::kShowFileSummary + M, "&File Summary...", nullptr},
    {ids::kCheckMarked, "Check the marked files\nCheck Marked", nullptr},
    {ids::kCheckMarked + M, "&Check Marked Files", nullptr},
    // The compile run's own texts of the command (run/compile_resources.cpp).
    {ids::kCompileMarked, "Compile the marked files of the project\nCompile Marked",
     "プロジェクトのマークしたファイルをコンパイルします\nマークコンパイル"},
    {ids::kCompileMarked + M, "Compile &Marked", "マークコンパイル(&M)"},
    {ids::kViewPane, "Switch the project pane's page\nNext Page", nullptr},
    {ids::kViewPane + M, "Next &Page", nullptr},
    {kToggleExpand, "Open or close the folder\nExpand", nullptr},
    {kExpandText, "&Expand", nullptr},
};

// The first three values of a row are the command's id, the id of its two-part text and the id of
// its menu text. The text has the same number as the command, and the menu text is that number
// plus M. kToggleExpand is the exception: its menu text is kExpandText, the id that CPrjSumTree
// also gets together with kCollapseText. The other four values are the same in all rows. Every
// command used in the two menus below has its row here; kViewPane has one too, though neither menu
// shows it.
constexpr CommandInfo kCommands[] = {
    {ids::kNewProject, ids::kNewProject, ids::kNewProject + M, nullptr, nullptr, 0, false},
    {ids::kOpenProject, ids::kOpenProject, ids::kOpenProject + M, nullptr, nullptr, 0, false},
    {ids::kCloseProject, ids::kCloseProject, ids::kCloseProject + M, nullptr, nullptr, 0, false},
    {ids::kRenameProject, ids::kRenameProject, ids::kRenameProject + M, nullptr, nullptr, 0, false},
    {ids::kSaveProject, ids::kSaveProject, ids::kSaveProject + M, nullptr, nullptr, 0, false},
    {ids::kAddSourceFiles, ids::kAddSourceFiles, ids::kAddSourceFiles + M, nullptr, nullptr, 0, false},
    {ids::kFileInfo, ids::kFileInfo, ids::kFileInfo + M, nullptr, nullptr, 0, false},
    {ids::kRemoveFiles, ids::kRemoveFiles, ids::kRemoveFiles + M, nullptr, nullptr, 0, false},
    {ids::kOpenFiles, ids::kOpenFiles, ids::kOpenFiles + M, nullptr, nullptr, 0, false},
    {ids::kUpdateTotals, ids::kUpdateTotals, ids::kUpdateTotals + M, nullptr, nullptr, 0, false},
    {ids::kShowFileSummary, ids::kShowFileSummary, ids::kShowFileSummary + M, nullptr, nullptr, 0, false},
    {ids::kCheckMarked, ids::kCheckMarked, ids::kCheckMarked + M, nullptr, nullptr, 0, false},
    {ids::kCompileMarked, ids::kCompileMarked, ids::kCompileMarked + M, nullptr, nullptr, 0, false},
    {ids::kViewPane, ids::kViewPane, ids::kViewPane + M, nullptr, nullptr, 0, false},
    {kToggleExpand, kToggleExpand, kExpandText, nullptr, nullptr, 0, false},
};

// The source tree's menu: 0 a folder or nothing, 1 the root without a
// project, 2 the root of an open project, 3 a file.
constexpr MenuEntry kSourceMenuEntries[] = {
    {K::kPopup, 0, kMenuProject}, {K::kCommand, kToggleExpand, 0}, {K::kSeparator, 0, 0},
    {K::kCommand, ids::kAddSourceFiles, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kNewProject, 0}, {K::kCommand, ids::kOpenProject, 0},
    {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kAddSourceFiles, 0}, {K::kCommand, ids::kSaveProject, 0},
    {K::kCommand, ids::kRenameProject, 0}, {K::kCommand, ids::kCloseProject, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kOpenFiles, 0}, {K::kCommand, ids::kCheckMarked, 0},
    {K::kCommand, ids::kCompileMarked, 0}, {K::kSeparator, 0, 0}, {K::kCommand, ids::kRemoveFiles, 0},
    {K::kSeparator, 0, 0}, {K::kCommand, ids::kFileInfo, 0}, {K::kEnd, 0, 0},
};

// The summary tree's menu: 0 a folder or nothing, 1 the root, 2 a file.
constexpr MenuEntry kSummaryMenuEntries[] = {
    {K::kPopup, 0, kMenuProject}, {K::kCommand, kToggleExpand, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kUpdateTotals, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kShowFileSummary, 0}, {K::kEnd, 0, 0},
};

// Unlike kStrings these pairs have no id, so the English text itself is the key. It has to be
// spelled as in the dialog, with '&', colon and dots: "&Folder:" and "Folder:" would be two
// different keys. The Japanese texts carry the access key as a Latin letter in brackets, so
// "&Folder:" becomes a text with "(&F)". If the wording of a dialog changes, its pair here must
// change with it.
constexpr ui::Translation kTranslations[] = {
    {"New Project", "新規プロジェクト"},
    {"Project &name:", "プロジェクト名(&N):"},
    {"&Folder:", "フォルダ(&F):"},
    {"&Browse...", "参照(&B)..."},
    {"&Import an IDE project", "IDE プロジェクトを取り込む(&I)"},
    {"Rename Project", "プロジェクト名の変更"},
    {"Current name:", "現在の名前:"},
    {"&New name:", "新しい名前(&N):"},
    {"Convert Project", "プロジェクトの変換"},
    {"Choose the IDE Project", "IDE プロジェクトの選択"},
    {"File Information", "ファイル情報"},
    {"File Summary", "ファイルサマリ"},
    {"Project Summary", "プロジェクトサマリ"},
    {"Lines:", "行数:"},
    {"Comment lines:", "コメント行数:"},
    {"Errors:", "エラー:"},
    {"Warnings:", "ワーニング:"},
    {"Information:", "インフォメーション:"},
    {"C sources:", "C ソース:"},
    {"Headers:", "ヘッダ:"},
    {"Path:", "パス:"},
    {"Time:", "時刻:"},
};

}  // namespace

// The tables live as long as the program, so a registry can go on pointing into them after this
// call returns.
void register_project_resources() {
  ui::register_translations(kTranslations);
  ui::register_strings(kStrings);
  ui::register_commands(kCommands);
  // One array holds all the popups of the tree, each running from a kPopup entry to its kEnd. They
  // are told apart by their position, counted from 0, so a popup put in between or a lost kEnd
  // would shift the ones behind it.
  ui::register_menu({kSourceMenu, kSourceMenuEntries});
  // The order here must agree with the numbers from CPrjSumTree::context_menu: it returns 1 for
  // the root, which leads to kUpdateTotals, and 2 for a file, which leads to kShowFileSummary.
  ui::register_menu({kSummaryMenu, kSummaryMenuEntries});
}

}  // namespace cverify::project
