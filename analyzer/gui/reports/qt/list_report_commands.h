// The main window's commands that open the function list, the inline,
// const and static candidates: one window of each kind, activated when
// it is open already.
#pragma once

namespace cinspect {

class MainWindow;
class CInspectApp;

void InstallListReportCommands(MainWindow& window, CInspectApp& app);

}  // namespace cinspect
