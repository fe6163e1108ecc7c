// The main window's commands that open the function list, the inline,
// const and static candidates: one window of each kind, activated when
// it is open already.
#pragma once

namespace cinspect {

class MainWindow;
class CInspectApp;

struct ReportHooks;

void InstallListReportCommands(MainWindow& window, CInspectApp& app);
// The hooks the list windows get of the main window: the editor, the
// project's folder and title, the call graph.
ReportHooks hooks_for(MainWindow& window, CInspectApp& app);
// The global-variable list, the direct placement, the duplicate reports.
void InstallGlobalReportCommands(MainWindow& window, CInspectApp& app);

}  // namespace cinspect
