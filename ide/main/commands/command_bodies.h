// The bodies behind the main program's own commands: each decides which
// module service to call (the common module's editor, the manager, the
// debugger, or every module in turn), asks the workspace and debugger
// questions, and answers 0 done or -1 failed or refused.
#pragma once

#include "ide/main/app/later_services.h"

namespace hq {

class CIdeApp;

// The arrangements of the Window menu, done by the frame's window.
enum class Arrangement { kIcons, kCascade, kOneAboveTheOther, kSideBySide };

class IdeCommandBodies final : public CommandBodies {
 public:
  explicit IdeCommandBodies(CIdeApp& app) : app_(app) {}

  int OpenWorkspace(const CommandArgs& args) override;
  int NewWorkspace() override;
  int LoadSource(const CommandArgs& args) override;
  int Find() override;

  // New, Open, Save and Save As: the file-type dialog, then what the
  // chosen kind does.
  int FileNew();
  int FileOpen();
  int FileSave();
  int FileSaveAs();
  int LoadModule();
  int SaveWorkspace();
  int SaveAll();
  int Print();
  int Close();
  int CloseWorkspace();
  // The edit commands that act on the editor when one is active and else
  // on every module in turn.
  int Edit(int even_id);
  int NotSupported();
  // Replace next, previous or all: the message, then the modules' own
  // replace with the text the find dialog searched last; -1 without one.
  int ReplaceAgain(int even_id);
  int Property();
  int Bookmark(int even_id, const CommandArgs& args);
  int SetActiveProject(const CommandArgs& args);
  int RunTool(const CommandArgs& args);
  int Compile();
  int Make();
  int Build();
  int CloseWindow();
  int CloseAllWindows();
  int ToggleLanguage();
  int ToggleAutoStartQuestion();
  // Help: contents and topics through the help hook, the support text in
  // the editor, the version dialog.
  int HelpContents(bool topics);
  int SupportInfo();
  int About();
  // The key definition dialog and list; with hidden the hidden functions
  // and the Shift+Ctrl+Alt keys too.
  int DefineKeys(bool hidden);
  int KeyList(bool hidden);
  bool ChooseMenuFunction(std::string& name, std::string& description) override;

  // Runs the body of a command the frame decides; false when it has none
  // (the routing goes on). result receives the body's answer.
  bool Run(int id, int& result);

 private:
  // Ends a debug session when the user agrees: false on Cancel.
  bool EndDebuggingAsked();
  void TitleAndStatus();

  CIdeApp& app_;
};

}  // namespace hq
