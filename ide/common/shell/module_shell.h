// The common module's objects for the life of the process and the module
// interface as it implements it: InitDLL makes the docking manager, the
// command runner and CDllManage; ReadyForInitInstance the binders, the
// bars, the tools page; OnClose saves; ExitDLL deletes them all (a second
// call finds nothing to delete).
#pragma once

#include <cstdint>
#include <string>

#include "ide/shared/host_records.h"

namespace cmn {

class CDllManage;
class CDockPrj;
class CCmdRunner;

// Null before InitDLL and after ExitDLL.
CDllManage* manage();
CDockPrj* dock();
CCmdRunner* runner();

void InitDLL(const char* series, uint16_t language);
int InitInstance();
void ReadyForInitInstance();
int OnCmdMsg(unsigned id, int code, void* extra);
int PreTranslateMessage(const ide::HostMessage* message);
int CanCloseModule();
void OnClose();
int ExitInstance();
void ExitDLL();
void UpdateManagerInfo(int event);
void UpdateDebuggerInfo(int kind, intptr_t value);

// Sends a command to the main window as a menu item does (the main
// frame's UviFrmSendMsg); without a main frame, to the module itself.
void send_command(int id);
// The host's status bar message pane.
void set_status_text(const std::string& text);

// The IDE program's file version, major and minor (0, 0 without one).
void program_version(int& major, int& minor);

}  // namespace cmn
