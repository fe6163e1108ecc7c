/*
 * Builds the context menus of the project tree, decides which commands are allowed and carries
 * them out. ContextMenu picks a popup by the item's class, loads its rows, adds the output files
 * and greys what IsEnabled refuses; Run asks IsEnabled again before it acts. The numbered file
 * commands are indexes into list_files_ and hex_files_, which the last menu built has filled, so
 * they mean nothing without that menu. Dialogs go through a table of runners by class name, with
 * the host's modal call as the fallback.
 */
#include "ide/manager/projectwindow/prj_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr uint32_t kMsgRevert = 8008, kMsgRemoveProject = 8010, kMsgDeleteFiles = 8007, kMsgCannotDelete = 8054,
                   kMsgEndDebug = 8328, kMsgRestartDebug = 8321;
// The classes whose properties can be opened for several items at once; folders, projects,
// set-ups, dependency and configuration files are left out.
constexpr uint32_t kPlainFiles = kPrjClassC | kPrjClassCpp | kPrjClassAsm | kPrjClassObject | kPrjClassLibrary |
                                 kPrjClassRelocatable | kPrjClassHeader | kPrjClassOther;

// The page's own dialogs; the other parts of the manager install theirs.
std::map<std::string, PrjDialogRunner> page_runners() {
  std::map<std::string, PrjDialogRunner> table;
  table["CManGuiLinkOrder"] = [](CManItem* subject) {
    CManGuiLinkOrder dialog(dynamic_cast<CManProject*>(subject));
    const int answer = ManRunDialog("CManGuiLinkOrder", man_link_order_ids::kDialog, dialog);
    if (answer == kManAnswerOk) dialog.OnOK();
    return answer;
  };
  return table;
}

// The table is made on first use, so a runner can be installed at any time, even during static
// initialisation, and still finds the page's own entries in place.
std::map<std::string, PrjDialogRunner>& runners() {
  static std::map<std::string, PrjDialogRunner> table = page_runners();
  return table;
}

// Any answer other than yes counts as a refusal.
bool yes(uint32_t id) { return ManMessageBox(id, {}, {}, 0, kManBoxYesNo) == kManAnswerYes; }

const char* compile_text(bool japanese, bool assemble) {
  if (assemble) return japanese ? "ｱｾﾝﾌﾞﾙ" : "Assemble";
  return japanese ? "ｺﾝﾊﾟｲﾙ" : "Compile";
}

// Only ever turns items off: one that the menu table greys stays grey whatever IsEnabled says.
// Separators, with command 0, are passed over, and a submenu is judged by its entries and not by
// itself.
void disable_all(std::vector<PrjMenuItem>& items, const std::function<bool(uint32_t)>& enabled) {
  for (PrjMenuItem& i : items) {
    if (i.command == kPrjSubMenu)
      disable_all(i.items, enabled);
    else if (i.command != 0 && i.enabled)
      i.enabled = enabled(i.command);
  }
}

}  // namespace

// The result is the popup number used in kPrjMenu, or -1 for no menu. The class is compared whole,
// so 0 or a mix of bits gives -1. The label counts for fixed folders alone, where it is the only
// thing that tells one from another.
int PrjPopupForItem(uint32_t item_class, const std::string& label) {
  switch (item_class) {
    case kPrjClassWorkspace: return 13;
    case kPrjClassProject: return 4;
    case kPrjClassLink: return 14;
    case kPrjClassFolder: return 5;
    case kPrjClassFixedFolder: return label == "Dependencies" ? 6 : label == "Debug" ? 11 : -1;
    case kPrjClassC: case kPrjClassCpp: case kPrjClassAsm: return 0;
    case kPrjClassObject: case kPrjClassLibrary: case kPrjClassRelocatable: return 1;
    case kPrjClassHeader: case kPrjClassOther: return 3;
    case kPrjClassDependency: case kPrjClassConfigSource: return 2;
    case kPrjClassSetup: case kPrjClassCurrentSetup: return 12;
    default: return -1;
  }
}

namespace {

// A text without a translation comes back unchanged, so a missing row shows Japanese and not an
// empty item.
const char* english_of(const char* japanese) {
  for (const PrjMenuEnglish& e : kPrjMenuEnglish)
    if (std::strcmp(e.japanese, japanese) == 0) return e.english;
  return japanese;
}

}  // namespace

// Rows are taken in table order, and a level 1 row joins the last top item before it, so a
// submenu's own row must precede its entries. A number that no row carries gives an empty menu.
std::vector<PrjMenuItem> PrjLoadPopup(int position) {
  const bool japanese = (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese;
  std::vector<PrjMenuItem> items;
  for (const PrjMenuRow& r : kPrjMenu) {
    if (r.popup != position) continue;
    const char* text = r.text == nullptr ? "" : japanese ? r.text : english_of(r.text);
    PrjMenuItem item{r.command, text, !r.grayed, {}};
    if (r.level == 1 && !items.empty())
      items.back().items.push_back(item);
    else
      items.push_back(item);
  }
  return items;
}

// A later runner replaces the earlier one of the same name. An empty runner counts as none, so the
// dialog goes to the host again.
void PrjSetDialogRunner(const std::string& class_name, PrjDialogRunner runner) {
  runners()[class_name] = std::move(runner);
}

bool PrjHasDialogRunner(const std::string& class_name) {
  auto it = runners().find(class_name);
  return it != runners().end() && it->second;
}

int PrjRunDialog(const std::string& class_name, int template_id, CManItem* subject) {
  // A runner opens its own windows through the host, where a script or
  // a test answers them by their ids; asking the host first would let an
  // answer meant for that window close a window that never showed.
  auto it = runners().find(class_name);
  // With a runner the template number is not used; it only serves the host's request below.
  if (it != runners().end() && it->second) return it->second(subject);
  ManModalRequest request;
  request.template_id = template_id;
  request.data = subject;
  return ManGetHost().modal(request);
}

// The debugging callback, when set, takes the place of the host's answer.
bool PrjCommands::is_debugging() const {
  return debugging ? debugging() : ManGetHost().debug_session_running() != 0;
}

// The project follows the caret, not the selection, and so do the commands that act on a project.
CManProject* PrjCommands::project() const { return tree_.GetOwningProject(tree_.GetCaret()); }

bool PrjCommands::project_active() const {
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr && project() != nullptr && w->GetActiveProject() == project();
}

std::vector<PrjMenuItem> PrjCommands::ContextMenu(MstItem item) {
  if (item == nullptr) return {};
  const uint32_t c = tree_.GetItemClass(item);
  const int position = PrjPopupForItem(c, item->text);
  if (position < 0) return {};
  std::vector<PrjMenuItem> menu = PrjLoadPopup(position);
  const bool japanese = (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese;
  // The compile item names its file: main.c gives "Compile main.c", and an assembler source
  // start.asm gives "Assemble start.asm".
  if (position == 0)
    for (PrjMenuItem& i : menu)
      if (i.command == kPrjCmdCompile) i.text = std::string(compile_text(japanese, c == kPrjClassAsm)) + " " + item->text;
  // For the set-up being debugged, the start item turns into the end item. This must come before
  // disable_all, so that the item is judged by the rule for ending.
  if (position == 12 && c == kPrjClassCurrentSetup && is_debugging() && project_active())
    for (PrjMenuItem& i : menu)
      if (i.command == kPrjCmdStartDebug) {
        i.command = kPrjCmdEndDebug;
        i.text = japanese ? "ﾃﾞﾊﾞｯｸﾞの終了" : "End debugging";
      }
  // The file entries must be in the menu before the greying, because that is where a listed file
  // that is not on disk gets disabled.
  append_file_menus(menu, item, position, japanese);
  disable_all(menu, [this](uint32_t command) { return IsEnabled(command); });
  return menu;
}

namespace {

// The distance between the two first ids is the room for list files, so the last list id is
// directly followed by the first HEX id.
constexpr int kMostFileItems = static_cast<int>(kPrjCmdHexFile - kPrjCmdListFile);
constexpr uint32_t kMsgRevertAll = 8009;

// The nth entry gets the id first + n and shows only name and extension; the full path stays in
// the caller's list under the same index. Without files the submenu is filled from the given popup
// instead.
PrjMenuItem file_items(uint32_t first, const std::vector<std::string>& files, int popup, const char* text) {
  PrjMenuItem sub{kPrjSubMenu, text, true, {}};
  if (files.empty()) {
    sub.items = PrjLoadPopup(popup);
    return sub;
  }
  // The commands cover sixteen names; a configuration rarely has more.
  for (size_t n = 0; n < files.size() && n < static_cast<size_t>(kMostFileItems); ++n)
    sub.items.push_back(
        PrjMenuItem{first + static_cast<uint32_t>(n), ManSplitPathParts(files[n], kManPartsNameExt), true, {}});
  return sub;
}

// The reverse of file_items. The subtraction is unsigned, so an id below first wraps to a huge
// number and fails the bound as well. With two files, first + 1 gives the second and first + 2
// gives null.
const std::string* file_of(const std::vector<std::string>& files, uint32_t command, uint32_t first) {
  const uint32_t n = command - first;
  return n < files.size() && n < static_cast<uint32_t>(kMostFileItems) ? &files[n] : nullptr;
}

}  // namespace

// Both lists are emptied before any early return, so ids from an earlier menu cannot reach files
// of another item. Only a single selected source (popup 0) or project gets entries, and it needs a
// current configuration.
void PrjCommands::append_file_menus(std::vector<PrjMenuItem>& menu, MstItem item, int position, bool japanese) {
  list_files_.clear();
  hex_files_.clear();
  if (tree_.GetSelectedCount() != 1) return;
  const int kind = tree_.GetItemKind(item);
  const bool project_item = kind == kManKindTarget;
  if (position != 0 && !project_item) return;
  CManProject* p = tree_.GetOwningProject(item);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  if (config == nullptr) return;
  // For a project the member stays null, and the list files are then asked for with no member.
  CManPrjMember* member = project_item ? nullptr : dynamic_cast<CManPrjMember*>(tree_.ItemData(item));
  if (!project_item && member == nullptr) return;
  list_files_ = config->GetOutputFileNames(member, true);
  menu.push_back(PrjMenuItem{0, "", true, {}});
  menu.push_back(file_items(kPrjCmdListFile, list_files_, 7, japanese ? "ﾘｽﾄﾌｧｲﾙを開く" : "Open list file"));
  if (project_item) {
    hex_files_ = config->GetOutputFileNames(nullptr, false);
    if (!hex_files_.empty())
      menu.push_back(file_items(kPrjCmdHexFile, hex_files_, 8, japanese ? "HEXﾌｧｲﾙを開く" : "Open HEX file"));
  }
  // The compiler's assembler output sits beside the compile item it
  // comes from.
  if (ManIsCSource(kind))
    for (auto it = menu.begin(); it != menu.end(); ++it)
      if (it->command == kPrjCmdCompile) {
        // The insertion invalidates the iterators of the menu, so the loop has to end right after
        // it.
        menu.insert(it + 1,
                    PrjMenuItem{kPrjCmdOpenAsm, japanese ? "ｱｾﾝﾌﾞﾗｿｰｽを開く" : "Open assembler source", true, {}});
        break;
      }
}

// Empty when several items are selected, when there is no current configuration or when the
// configuration gives no name. IsEnabled greys the command on an empty name, so Run does not open
// one.
std::string PrjCommands::AsmOutputOfCaret() const {
  if (tree_.GetSelectedCount() > 1) return {};
  MstItem caret = tree_.GetCaret();
  CManProject* p = tree_.GetOwningProject(caret);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  std::string name;
  if (config != nullptr) config->GetCompilerAsmName(dynamic_cast<CManPrjMember*>(tree_.ItemData(caret)), name);
  return name;
}

int PrjCommands::RevertFolderOptions() {
  MstItem at = tree_.GetCaret();
  const int kind = tree_.GetItemKind(at);
  if (kind != kManKindFolder && kind != kManKindTarget) {
    // Below another item, the project it belongs to.
    CManProject* p = tree_.GetOwningProject(at);
    at = p != nullptr ? const_cast<MstItem>(static_cast<const MstNode*>(p->GetTreeItem())) : nullptr;
  }
  if (at == nullptr || !yes(kMsgRevertAll)) return 0;
  if (tree_.GetItemKind(at) == kManKindFolder) {
    RevertItemOptions(at);
  } else {
    // RevertItemOptions turns a project item away, so its children are passed one by one. The
    // question was asked once above for all of them.
    for (MstItem c = tree_.GetChildItem(at); c != nullptr;) {
      MstItem next = tree_.GetNextSiblingItem(c);
      RevertItemOptions(c);
      c = next;
    }
  }
  return 1;
}

// Tells whether an id belongs to the page, not whether it is allowed now. One range covers both
// file blocks, as they adjoin.
bool PrjIsPageCommand(uint32_t id) {
  if (id >= kPrjCmdListFile && id < kPrjCmdHexFile + kMostFileItems) return true;
  switch (id) {
    case kPrjCmdMake: case kPrjCmdOpen: case kPrjCmdProperties: case kPrjCmdSettings: case kPrjCmdLinkOrder:
    case kPrjCmdOpenAsm: case kPrjCmdNewSetup: case kPrjCmdStartDebug: case kPrjCmdChangeSetup:
    case kPrjCmdNewProject: case kPrjCmdExistingProject: case kPrjCmdAddDirectory: case kPrjCmdActiveProject:
    case kPrjCmdRemoveProject: case kPrjCmdLink: case kPrjCmdNewFolder: case kPrjCmdRemoveSubProject:
    case kPrjCmdEndDebug: case kPrjCmdBrowseSetup: case kPrjCmdAddFiles: case kPrjCmdRevertFolder:
    case kPrjCmdBuild: case kPrjCmdCompile: case kPrjCmdRevert: case kPrjCmdDelete: return true;
    default: return false;
  }
}

// Judges a command by the state at the moment of the call: a running build, a debug session, the
// selection and the caret. Run relies on it for its own preconditions, so a rule loosened here
// also lets the command through there.
bool PrjCommands::IsEnabled(uint32_t command) {
  const bool running = PrjBuildRunning();
  const bool several = tree_.GetSelectedCount() > 1;
  const bool debugging_now = is_debugging();
  MstItem caret = tree_.GetCaret();
  switch (command) {
    case kPrjCmdOpen: {
      if (several) return false;
      // Starts false on an empty selection, so that the loop's "all are configuration files" is
      // not true of nothing. A lone configuration file is thus refused during a build, while a C
      // source still opens.
      bool all_config = tree_.GetSelectedCount() > 0;
      for (MstItem s : tree_.SelectionList()) all_config &= tree_.GetItemKind(s) == kManKindConfigSource;
      return !(all_config && running);
    }
    case kPrjCmdCompile: return !running && !several;
    // Only the caret is tested, though several items may be selected; DeleteSelectedItems skips
    // those that cannot be deleted.
    case kPrjCmdDelete: return !running && tree_.IsDeletable(caret);
    case kPrjCmdRevert: return !running;
    case kPrjCmdProperties: {
      if (!several) return true;
      if (running) return false;
      for (MstItem s : tree_.SelectionList())
        if ((tree_.GetItemClass(s) & ~kPlainFiles) != 0 || tree_.GetItemClass(s) == 0) return false;
      return true;
    }
    case kPrjCmdSettings: return !running;
    case kPrjCmdMake:
    case kPrjCmdBuild: {
      if (several || running) return false;
      CManProject* p = project();
      // A project of kind 4 can be built only while it is the active one; without a project the
      // item stays enabled and build returns 0.
      return !(p != nullptr && p->GetKind() == 4 && !project_active());
    }
    case kPrjCmdLink:
    case kPrjCmdLinkOrder:
    case kPrjCmdAddFiles:
    case kPrjCmdAddDirectory:
    case kPrjCmdRemoveSubProject: return !several && !running;
    case kPrjCmdNewFolder: {
      CManProject* p = tree_.GetOwningProject(caret);
      return !running && !several && caret != nullptr && !(p != nullptr && p->HasFixedLayout());
    }
    case kPrjCmdActiveProject:
    case kPrjCmdNewProject:
    case kPrjCmdExistingProject: return !several && !running && !debugging_now;
    // While debugging, only the active project is protected; another one can still be removed.
    case kPrjCmdRemoveProject: return !several && !running && !(debugging_now && project_active());
    case kPrjCmdNewSetup:
    case kPrjCmdBrowseSetup:
    case kPrjCmdChangeSetup: return !several && !debugging_now;
    case kPrjCmdStartDebug: return !several && project_active();
    case kPrjCmdEndDebug: return debugging_now && !several && project_active();
    case kPrjCmdOpenAsm: {
      const std::string name = AsmOutputOfCaret();
      return !name.empty() && ManCheckFileExists(name, 0);
    }
    case kPrjCmdRevertFolder: return !running && !several;
    default:
      if (command >= kPrjCmdListFile && command < kPrjCmdHexFile + kMostFileItems) {
        // An id past the end of its list finds no file and is refused, which lets Run use the
        // pointer without a test.
        const std::string* file = command < kPrjCmdHexFile ? file_of(list_files_, command, kPrjCmdListFile)
                                                           : file_of(hex_files_, command, kPrjCmdHexFile);
        return file != nullptr && ManCheckFileExists(*file, 0);
      }
      // The source-control items no provider serves on this system.
      return false;
  }
}

// Returns 0 when the command is refused or cannot be done. For most dialogs 1 only says that the
// dialog was run: a cancelled properties dialog also gives 1.
int PrjCommands::Run(uint32_t command) {
  if (!IsEnabled(command)) return 0;
  MstItem caret = tree_.GetCaret();
  CManItem* subject = tree_.ItemData(caret);
  CManProject* p = project();
  switch (command) {
    case kPrjCmdOpen:
    // Starting the debugger is opening the set-up file under the caret, so both share the
    // questions about a running session.
    case kPrjCmdStartDebug: return OpenSelectedItem();
    case kPrjCmdCompile: return ManCmnCompile(), 1;
    case kPrjCmdDelete: return DeleteSelectedItems();
    case kPrjCmdRevert:
      if (!yes(kMsgRevert)) return 0;
      // The loop walks a copy of the selection, so a change to the selection meanwhile cannot
      // upset it.
      for (MstItem s : std::vector<MstItem>(tree_.SelectionList())) RevertItemOptions(s);
      return 1;
    case kPrjCmdProperties: return PrjRunDialog("CManGuiFileProperty", 0, subject), 1;
    case kPrjCmdSettings: return PrjRunDialog("CManGuiPrjSetting", 0, subject), 1;
    case kPrjCmdMake:
    case kPrjCmdBuild: return build(command);
    case kPrjCmdLink: return p != nullptr ? (ManLinkProject(p), 1) : 0;
    case kPrjCmdLinkOrder: return PrjRunDialog("CManGuiLinkOrder", 5273, p), 1;
    case kPrjCmdNewFolder: {
      // An installed runner goes first; otherwise NewFolder shows the dialog itself.
      if (PrjHasDialogRunner("CManGuiNewFolder"))
        return PrjRunDialog("CManGuiNewFolder", man_new_folder_ids::kDialog, subject), 1;
      return NewFolder(caret);
    }
    case kPrjCmdAddFiles: return PrjRunDialog("CManGuiPrjMbr", 5205, subject), 1;
    case kPrjCmdAddDirectory: return PrjRunDialog("CManGuiPrjMbrFolder", 5205, subject), 1;
    case kPrjCmdActiveProject: return p != nullptr ? (ManSetActiveProject(p), 1) : 0;
    case kPrjCmdRemoveProject: return p != nullptr && yes(kMsgRemoveProject) ? ManRemoveProject(p) : 0;
    case kPrjCmdRemoveSubProject: {
      MstItem parent = tree_.GetParentItem(caret);
      auto* owner = dynamic_cast<CManProject*>(tree_.ItemData(parent));
      // The link must hang directly below a project, since the sub-project is unlinked by the
      // project's name and the link's label.
      if (tree_.GetItemClass(caret) != kPrjClassLink || owner == nullptr) return 0;
      return ManUnlinkSubProjectByName(owner->GetName(), caret->text);
    }
    case kPrjCmdNewProject: return PrjRunDialog("CManGuiWspNewSheet", 0, nullptr), 1;
    case kPrjCmdExistingProject: return PrjRunDialog("CManGuiPrjExist", 0, nullptr), 1;
    case kPrjCmdNewSetup: return PrjRunDialog("CManGuiNewSetup", 5302, p), 1;
    case kPrjCmdBrowseSetup: return p != nullptr ? PrjBrowseSetup(*p) : 0;
    case kPrjCmdChangeSetup:
      // The project's check of the set-up file, which runs the wizard on it.
      if (p == nullptr || tree_.GetItemPathText(caret).empty()) return 0;
      return PrjRunDialog("CManSetupWizard", 0, subject), 1;
    case kPrjCmdEndDebug: return is_debugging() && yes(kMsgEndDebug) ? (ManDebRunDbgEnd(), 1) : 0;
    case kPrjCmdOpenAsm: return ManCmnOpenFileLine(AsmOutputOfCaret().c_str(), 0), 1;
    case kPrjCmdRevertFolder: return RevertFolderOptions();
    default:
      if (command >= kPrjCmdListFile && command < kPrjCmdHexFile + kMostFileItems) {
        const std::string* file = command < kPrjCmdHexFile ? file_of(list_files_, command, kPrjCmdListFile)
                                                           : file_of(hex_files_, command, kPrjCmdHexFile);
        // The file is not null here: IsEnabled has looked it up in the same lists at the top of
        // Run.
        return ManCmnOpenFileLine(file->c_str(), 0), 1;
      }
      return 0;
  }
}

// The dialog calls back with the name typed, and false tells it that no member could be added. The
// lambda may hold base by reference, because the dialog runs and ends within this function. The
// new member's name is the path of the folder at the item plus the typed name.
int PrjCommands::NewFolder(MstItem at) {
  CManProject* p = tree_.GetOwningProject(at);
  if (p == nullptr) return 0;
  const std::string base = tree_.GetFolderPathText(at, true);
  CManGuiNewFolder dialog([this, p, at, &base](const std::string& name) {
    CManPrjMember* folder = ManAddMember(*p, base + name, kManKindFolder, at);
    if (folder == nullptr) return false;
    tree_.SortChildren(at);
    return true;
  });
  return ManRunDialog("CManGuiNewFolder", man_new_folder_ids::kDialog, dialog) == kManAnswerOk ? 1 : 0;
}

// Make and build take the same path and differ only in the flag, 1 for make and 0 for build.
int PrjCommands::build(uint32_t command) {
  CManProject* p = project();
  if (p == nullptr) return 0;
  ManMakeProject(p, command == kPrjCmdMake ? 1 : 0);
  return 1;
}

// Opens by the kind of file under the caret: sources and headers, other files, and set-ups each go
// their own way. It returns 0 with several items selected, without a kind or path, or for a kind
// not listed.
int PrjCommands::OpenSelectedItem() {
  if (tree_.GetSelectedCount() > 1) return 0;
  MstItem caret = tree_.GetCaret();
  const int kind = tree_.GetFileKind(caret);
  const std::string path = tree_.GetItemPathText(caret);
  if (kind == 0 || path.empty()) return 0;
  switch (kind) {
    case kManKindC:
    case kManKindAsm:
    case kManKindCpp:
    case kManKindHeader: return ManFrmOpenSourceFile(path.c_str(), 0), 1;
    case kManKindOther:
    case kManKindDependency: return ManCmnOpenFileLine(path.c_str(), 0), 1;
    case kManKindSetupFile: {
      // Beyond the rule itself, this guarantees that project() is not null in the next line.
      if (!project_active()) return 0;
      CManConfig* config = project()->GetCurrentConfig();
      CManPrjMember* current = config != nullptr ? config->GetCurrentSetupFile() : nullptr;
      auto* member = dynamic_cast<CManPrjMember*>(tree_.ItemData(caret));
      // The null test keeps a missing current set-up from matching an item that is no member.
      const bool is_current = current != nullptr && current == member;
      if (is_debugging()) {
        // On the set-up being debugged, opening only offers to end the session and never starts a
        // new one. Another set-up asks for a restart and ends the old session before the switch.
        if (is_current) {
          if (yes(kMsgEndDebug)) ManDebRunDbgEnd();
          return 1;
        }
        if (!yes(kMsgRestartDebug)) return 0;
        ManDebRunDbgEnd();
      }
      if (!is_current && config != nullptr && member != nullptr) {
        MstItem old = current != nullptr ? const_cast<MstItem>(static_cast<const MstNode*>(current->GetTreeItem())) : nullptr;
        config->SetCurrentSetupFile(member);
        // Current and other set-ups have different pictures, so both the item that loses the mark
        // and the one that gains it are refreshed.
        tree_.UpdateItemImage(old, -1);
        tree_.UpdateItemImage(caret, -1);
      }
      ManDebRunDbgStart(0);
      return 1;
    }
    default: return 0;
  }
}

int PrjCommands::DeleteSelectedItems() {
  if (!yes(kMsgDeleteFiles)) return 0;
  int all = 0;
  std::vector<CManProject*> changed;
  // Items below a selected folder go with it: only the tops are walked,
  // so no handle is used after its subtree went.
  std::vector<MstItem> tops;
  for (MstItem s : tree_.SelectionList()) {
    bool inside = false;
    // An ancestor counts only if it is selected and deletable, as otherwise it stays and would not
    // take the item along. With folder A and a.c inside it both selected, only A becomes a top.
    for (MstItem p = tree_.GetParentItem(s); p != nullptr && !inside; p = tree_.GetParentItem(p))
      inside = tree_.IsSelected(p) && tree_.IsDeletable(p);
    if (!inside) tops.push_back(s);
  }
  for (MstItem s : tops) {
    if (!tree_.IsDeletable(s)) continue;
    // The owner is read before the removal, since the item cannot be asked afterwards.
    CManProject* owner = tree_.GetOwningProject(s);
    int flags = tree_.RemoveSubtreeFromModel(s);
    all |= flags;
    // A project is noted once however many of its files went, so two sources of one project lead
    // to a single renewal after the loop.
    if ((flags & kPrjRemovedBuildInput) && std::find(changed.begin(), changed.end(), owner) == changed.end())
      changed.push_back(owner);
  }
  // One failure among the items decides the message and the result. Only after a full success does
  // the selection shrink to the caret.
  if (all & kPrjRemoveFailed) {
    ManMessageBox(kMsgCannotDelete);
  } else if (MstItem caret = tree_.GetCaret()) {
    tree_.DeselectAll();
    tree_.SetAnchor(caret);
    tree_.AddToSelection(caret);
  }
  // Runs after a partial failure too, because the items that did go have changed their projects.
  for (CManProject* p : changed) PrjRenewProject(p);
  return (all & kPrjRemoveFailed) ? 0 : 1;
}

// Takes a folder or a source and drops the options set for the current configuration; other kinds
// are left alone. Children come first by recursion, so a folder reverts all the sources below it,
// at any depth of plain folders.
void PrjCommands::RevertItemOptions(MstItem item) {
  if (item == nullptr) return;
  const int kind = tree_.GetItemKind(item);
  if (kind != kManKindFolder && kind != kManKindC && kind != kManKindAsm && kind != kManKindCpp) return;
  CManProject* p = tree_.GetOwningProject(item);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  if (config == nullptr) return;
  for (MstItem c = tree_.GetChildItem(item); c != nullptr;) {
    MstItem next = tree_.GetNextSiblingItem(c);
    RevertItemOptions(c);
    c = next;
  }
  auto* member = dynamic_cast<CManPrjMember*>(tree_.ItemData(item));
  if (member == nullptr || kind == kManKindFolder) return;
  // The member's own entry, whatever tool it is for: the member kinds
  // are not the tool kinds the entries are filed under.
  if (const ManPos pos = member->GetOptionEntry(config->GetConfigIndex()); pos != nullptr) {
    // The name of the item's own option file is fetched while its entry still exists; after the
    // entry is removed, that file is deleted from disk.
    const std::string own = member->GetBuildFileName(config, kManBuildOption);
    config->RemoveToolOptionEntry(pos);
    if (!own.empty()) ::unlink(own.c_str());
    p->MarkModified();
  }
  tree_.UpdateItemImage(item, -1);
}
