// The call graph's window in the main window: opened on the loaded
// database by the Call Graph command and by the end of an analysis.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/graph_stack.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/graph/graph_texts.h"
#include "analyzer/cinspect/graph/qt/call_tree_view.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// The shared find dialog as the graph shows it: its directions are the
// graph's previous and next.
const char* graph_find_text(int, const ui::ControlSpec& c) {
  static std::string shown;
  if (c.id == 1028) return (shown = find_up_caption()).c_str();
  if (c.id == 1029) return (shown = find_down_caption()).c_str();
  return nullptr;
}
const ui::TemplateRegistration kGraphFindRegistered{srcgui::qt::find_text_template(), nullptr, graph_find_text};

}  // namespace

CAnaView* MainWindow::call_graph() const {
  return call_graph_ ? qobject_cast<CAnaView*>(call_graph_->widget()) : nullptr;
}

bool MainWindow::open_call_graph() {
  TheAnalysisSelection().StackToolEnabled = app_.project.tavro != 0;
  if (call_graph_) {
    if (CAnaView* v = call_graph()) v->Refresh();
    mdi_->setActiveSubWindow(call_graph_);
    return true;
  }
  CAnaView::Hooks hooks;
  GraphHooks& g = hooks.graph;
  g.openSource = [this](const std::string& path, long line) {
    if (frame_.source_jump) frame_.source_jump(path, line, 0);
  };
  g.confirmReanalysis = [this] { return !analysis_->running() && analysis_->ConfirmReanalysis() == 1; };
  // Posted, as a message to the frame: the flow chart opens after the
  // command has ended.
  g.postToFrame = [this](int message, const std::string&, DbFunction* f) {
    if (message == kMsgOpenFlowChart && f)
      QMetaObject::invokeMethod(this, [this, f] { analysis_->RequestFlowView(*f, 0); }, Qt::QueuedConnection);
    // The call tree takes the graph's switch.
    if (message == kMsgShowExternals)
      if (CallTreeView* t = call_tree(); t && t->tree().includeExternal() != TheAnalysisSelection().ShowExternalsSetting)
        t->RunCommand(tree_ids::kToggleExternals);
  };
  // The report windows: a function's summary and cross-reference, and
  // the argument view of the picked pair (already caller first).
  g.openSummary = [this](DbFunction* f) { OpenSummary(report_host(), *f); };
  g.openCrossReference = [this](DbFunction* f) { OpenXrefReport(report_host(), *f); };
  g.openArguments = [this](DbFunction* caller, DbFunction* callee) {
    OpenArgumentView(report_host(), *caller, *callee);
  };
  g.findDialog = [this](const std::string& text, bool option) -> std::optional<std::pair<std::string, bool>> {
    srcgui::qt::CFindTextDlg dialog(this);
    dialog.search_text = text;
    dialog.match_case = option ? 1 : 0;
    dialog.up_caption = find_up_caption();
    dialog.down_caption = find_down_caption();
    if (dialog.DoModal() != ui::kOk) return std::nullopt;
    return std::make_pair(dialog.search_text, dialog.match_case != 0);
  };
  g.exportPath = []() -> std::optional<std::string> {
    ui::FileRequest r;
    r.save = true;
    r.title = ui::text(3179);
    r.filter = ui::text(3178);
    r.default_ext = "bmp";
    r.overwrite_prompt = true;
    return ui::runner().file_dialog(r);
  };
  // The sources of the functions whose databases are older than their
  // sources: analysed again first when the user agrees.
  auto stale = [this](DbFunction* f, bool withCallees) {
    std::vector<CProjectFile*> files;
    for (const std::unique_ptr<CProjectFile>& p : app_.project_files)
      if (p) files.push_back(p.get());
    return TheAnalysisDatabase().CollectFunctionSourceFiles(f, withCallees, files, {});
  };
  g.reanalysisFiles = [stale](DbFunction* f, bool withCallees) {
    std::vector<std::string> names;
    for (const CProjectFile* p : stale(f, withCallees)) names.push_back(p->name());
    return names;
  };
  g.queueReanalysis = [this, stale](DbFunction* f, bool withCallees) {
    const std::vector<CProjectFile*> files = stale(f, withCallees);
    analysis_->AnalyseSources(std::vector<const CProjectFile*>(files.begin(), files.end()), false);
  };
  // The stack commands: the tool over the project's current listings,
  // its lines in the message bar, the window painting while it runs.
  GraphStackSource stack;
  stack.settings = [this](int mode) {
    return StackSettingsFor(app_.project, mode, TheAnalysisSelection().ShowExternalsSetting, app_.tool_root,
                            ui::language() == ui::Language::kJapanese, app_.command_echo);
  };
  stack.host.tool_view = [this](const std::string& text) { frame_.message_bar().frame().AddText(text, false); };
  stack.host.message_line = [this](const std::string& line) { frame_.message_bar().frame().AddText(line, false); };
  stack.host.inform = [](int id) { ui::message_box(ui::text(id), ui::Icon::kInformation); };
  stack.host.pump = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  ConnectGraphStack(g, TheAnalysisDatabase(), std::move(stack));
  TheAnalysisSelection().StackToolEnabled = app_.project.tavro != 0;
  hooks.runInProgress = [this] { return analysis_->running(); };
  auto* view = new CAnaView(TheAnalysisDatabase(), TheAnalysisSelection(), std::move(hooks));
  if (!view->Initialise()) {
    delete view;
    return false;
  }
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(QStringLiteral("callGraphFrame"));
  frame->setWidget(view);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(ui::qt::text(ui::text(3035)));
  mdi_->addSubWindow(frame);
  call_graph_ = frame;
  frame->showMaximized();
  view->setFocus();
  return true;
}

}  // namespace cinspect
