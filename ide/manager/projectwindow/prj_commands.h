// The project tree's context menus and commands: which pop-up an item
// class gets, what each command does to the selection and when it is
// offered. Dialogs of their own are reached by class name through
// runners their views register, else through the host's modal question.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/projectwindow/menu_table.h"
#include "ide/manager/projectwindow/prj_tree.h"

struct PrjMenuItem {
  uint32_t command = 0;  // 0: a separator; kPrjSubMenu: a sub-menu
  std::string text;
  bool enabled = true;
  std::vector<PrjMenuItem> items;
};

// The pop-up position of an item class and label; -1 for none.
int PrjPopupForItem(uint32_t item_class, const std::string& label);
// The rows of a pop-up as a menu, every command still enabled.
std::vector<PrjMenuItem> PrjLoadPopup(int position);

// A dialog of another part of the manager, run for the item the command
// works on: the button that ended it (kManAnswerOk, kManAnswerCancel).
// "CManSetupWizard", a set-up file's "Change settings...", is the
// project's check of that file (the wizard on it), run for its member.
using PrjDialogRunner = std::function<int(CManItem* subject)>;
void PrjSetDialogRunner(const std::string& class_name, PrjDialogRunner runner);
bool PrjHasDialogRunner(const std::string& class_name);
int PrjRunDialog(const std::string& class_name, int template_id, CManItem* subject);

// An existing set-up file made a member of project's current
// configuration: one outside the project's folder is copied into it
// under a free name (never over a file). 1 when a member was added.
int PrjAddBrowsedSetup(CManProject& project, const std::string& chosen);
// The same for the file the user chooses: 0 when none was chosen.
int PrjBrowseSetup(CManProject& project);

// One of the tree's own commands (its menus', the list and HEX files',
// the folder-wide revert): what a host sends with such an id is the
// page's, as its menus' items are.
bool PrjIsPageCommand(uint32_t id);

class PrjCommands {
 public:
  explicit PrjCommands(CPrjPageTreeCtrl& tree) : tree_(tree) {}

  // The context menu of item, every entry with its enable state.
  std::vector<PrjMenuItem> ContextMenu(MstItem item);
  bool IsEnabled(uint32_t command);
  // 1 when the command ran.
  int Run(uint32_t command);

  int OpenSelectedItem();
  int DeleteSelectedItems();
  void RevertItemOptions(MstItem item);
  // The new-folder dialog for a project or folder item.
  int NewFolder(MstItem at);

  // 1 while the debugger has a session.
  std::function<bool()> debugging;

  // The files of the last context menu's sub-menus, by command offset.
  const std::vector<std::string>& ListFiles() const { return list_files_; }
  const std::vector<std::string>& HexFiles() const { return hex_files_; }
  // The assembler source the compiler made of the caret's C source; empty
  // when it names none.
  std::string AsmOutputOfCaret() const;
  // Every source's own options dropped below the caret's folder or
  // project, after the user agreed: 1 when they were.
  int RevertFolderOptions();

 private:
  void append_file_menus(std::vector<PrjMenuItem>& menu, MstItem item, int position, bool japanese);
  bool is_debugging() const;
  CManProject* project() const;
  bool project_active() const;
  int build(uint32_t command);
  CPrjPageTreeCtrl& tree_;
  std::vector<std::string> list_files_, hex_files_;
};
