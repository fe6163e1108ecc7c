/*
 * Shows a project's sources and its summaries as two trees that share one rectangle, one visible
 * at a time, above tabs the pane paints itself. The tree widgets pass mouse and key input to their
 * models and report files to open or summaries to show through callbacks the pane installs. The
 * active page lives in CPrjFrame: a tab press goes there, and on_page_changed comes back to
 * refresh, which brings the widgets into line. Pages count from 0 and tabs from 1, so code
 * crossing between them shifts by one.
 */
#include "checker/cverify/qt/project/project_pane.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/qt/project/pictures.h"
#include "checker/cverify/qt/project/project_dialogs.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/actions.h"
#include "common/ui/qt/text.h"

namespace cverify::project::qt {

namespace {

constexpr int kMarginLeft = 4, kMarginTop = 4, kMarginRight = 5, kMarginBottom = 5;

}  // namespace

SourceTreeWidget::SourceTreeWidget(CPrjSrcTree& model, QWidget* parent)
    : TreeCtrlWidget(model, source_picture, parent), m_(model) {}

void SourceTreeWidget::mousePressEvent(QMouseEvent* e) {
  // A plain press on empty space takes the caret away too.
  if (e->button() == Qt::LeftButton && item_at(e->position().toPoint()) == kNoItem &&
      !(e->modifiers() & Qt::ShiftModifier)) {
    // Only Shift keeps the caret here; a Ctrl press on empty space clears it like a plain one. The
    // model is told before the base class handles the same press.
    m_.left_press(kNoItem, false, false);
  }
  TreeCtrlWidget::mousePressEvent(e);
}

void SourceTreeWidget::on_left_click(TreeItem item, Qt::KeyboardModifiers mods) {
  m_.left_press(item, mods & Qt::ControlModifier, mods & Qt::ShiftModifier);
}

void SourceTreeWidget::on_right_press(TreeItem item) { m_.right_press(item); }

void SourceTreeWidget::on_double_click(TreeItem item) {
  if (const SrcFileEntry* e = m_.double_click(item); e != nullptr && open_file) open_file(*e);
}

bool SourceTreeWidget::on_key(int key, Qt::KeyboardModifiers mods) {
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  // Shift goes before Ctrl here, while left_press takes Ctrl before Shift. Both are plain bools,
  // so a swap would compile unnoticed.
  return m_.arrow_key(key == Qt::Key_Down, mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
}

SummaryTreeWidget::SummaryTreeWidget(CPrjSumTree& model, QWidget* parent)
    : TreeCtrlWidget(model, summary_picture, parent), m_(model) {}

void SummaryTreeWidget::on_left_click(TreeItem item, Qt::KeyboardModifiers) { m_.left_press(item); }
void SummaryTreeWidget::on_right_press(TreeItem item) { m_.right_press(item); }
void SummaryTreeWidget::on_double_click(TreeItem item) {
  const CPrjSumTree::Show s = m_.double_click(item);
  if (s != CPrjSumTree::Show::kNothing && show) show(s);
}

ProjectPane::ProjectPane(ProjectSession& session, QWidget* parent)
    : QWidget(parent), session_(session), frame_(session.frame()) {
  setObjectName(QStringLiteral("w%1").arg(kFrameId));
  source_ = new SourceTreeWidget(frame_.source_tree(), this);
  summary_ = new SummaryTreeWidget(frame_.summary_tree(), this);
  summary_->hide();
  source_->open_file = [this](const SrcFileEntry& e) {
    if (open_source) open_source(e.long_name);
  };
  // kNothing does not arrive here, because SummaryTreeWidget drops it, so the else branch stands
  // for the project summary.
  summary_->show = [this](CPrjSumTree::Show s) {
    if (s == CPrjSumTree::Show::kFileSummary) ShowFileSummary();
    else ShowProjectSummary();
  };
  // An open information window follows the selection. A hidden one is left alone, since
  // ShowFileInfo would bring it back up.
  frame_.source_tree().on_anchor_moved = [this](TreeItem) {
    if (info_ != nullptr && info_->isVisible()) ShowFileInfo();
  };
  connect(source_, &srcgui::qt::TreeCtrlWidget::context_menu_requested, this,
          [this](QPoint at) { context_menu(kSourceMenu, frame_.source_tree().context_menu(session_.open()), at); });
  connect(summary_, &srcgui::qt::TreeCtrlWidget::context_menu_requested, this,
          [this](QPoint at) { context_menu(kSummaryMenu, frame_.summary_tree().context_menu(), at); });
  frame_.on_page_changed = [this] { refresh(); };
  setMinimumSize(120, 120);
  refresh();
}

// The frame belongs to the session and outlives the pane. Both callbacks capture this, so they are
// cleared before a later model change can call into a destroyed widget.
ProjectPane::~ProjectPane() {
  frame_.on_page_changed = nullptr;
  frame_.source_tree().on_anchor_moved = nullptr;
}

void ProjectPane::add_commands(ui::CommandTarget& t) {
  using namespace project::ids;
  auto have_project = [this](ui::CommandState& s) { s.enabled = session_.open(); };
  auto have_file = [this](ui::CommandState& s) {
    s.enabled = session_.open() && !frame_.source_tree().marked_files().empty();
  };
  t.on_command(kNewProject, [this] { session_.OnNewProject(); });
  t.on_command(kOpenProject, [this] { session_.OnOpenProject(); });
  t.on_command(kCloseProject, [this] { session_.CloseProject(); }, have_project);
  t.on_command(kRenameProject, [this] { session_.OnRenameProject(); }, have_project);
  t.on_command(kSaveProject, [this] { session_.OnSaveProject(); }, have_project);
  t.on_command(kAddSourceFiles, [this] { session_.OnAddSourceFiles(); }, have_project);
  t.on_command(kRemoveFiles, [this] { session_.RemoveFiles(); }, have_file);
  t.on_command(kOpenFiles, [this] {
    for (const std::string& p : frame_.marked_paths())
      if (open_source) open_source(p);
  }, have_file);
  // Enabling depends on marked files, but the window describes the file at the caret; with the
  // caret elsewhere ShowFileInfo returns without effect.
  t.on_command(kFileInfo, [this] { ShowFileInfo(); }, have_file);
  t.on_command(kUpdateTotals, [this] { ShowProjectSummary(); }, have_project);
  t.on_command(kShowFileSummary, [this] { ShowFileSummary(); }, have_project);
  for (int id = kViewPane; id <= kViewPaneLast; ++id) t.on_command(id, [this] { frame_.OnViewPane(); });
  // Acts on the tree of the active page. The cast gives both branches of the conditional the
  // common base type, and without a caret nothing is toggled.
  t.on_command(kToggleExpand, [this] {
    srcgui::CTreeCtrlView& v = frame_.active_page() == 0 ? static_cast<srcgui::CTreeCtrlView&>(frame_.source_tree())
                                                         : frame_.summary_tree();
    if (v.tree().caret() != kNoItem) v.tree().toggle(v.tree().caret());
  }, [this](ui::CommandState& s) {
    const srcgui::CTreeCtrlView& v = frame_.active_page() == 0
                                         ? static_cast<const srcgui::CTreeCtrlView&>(frame_.source_tree())
                                         : frame_.summary_tree();
    s = v.toggle_state();
  });
}

// Visibility is switched before the focus moves, so that the keyboard goes to the tree now on
// screen.
void ProjectPane::refresh() {
  const bool summary = frame_.active_page() == 1;
  source_->setVisible(!summary);
  summary_->setVisible(summary);
  (summary ? static_cast<QWidget*>(summary_) : source_)->setFocus();
  layout_pages();
  update(0, height() - 20, width(), 20);
}

// Both trees get the same rectangle, hidden or not, so switching pages moves nothing. In a pane
// 260 wide the trees start at 4 and are 260 - 4 - 5 = 251 wide.
void ProjectPane::layout_pages() {
  const QRect r(kMarginLeft, kMarginTop, width() - kMarginLeft - kMarginRight,
                height() - kTabStripHeight - kMarginTop - kMarginBottom);
  source_->setGeometry(r);
  summary_->setGeometry(r);
}

void ProjectPane::resizeEvent(QResizeEvent*) { layout_pages(); }

// Tabs count from 1: tab 1 starts at kTabLeft and tab 2 one kTabWidth further right. Painting and
// tooltips both take their place from here.
QRect ProjectPane::tab_rect(int tab) const {
  return {kTabLeft + kTabWidth * (tab - 1), height() - kTabStripHeight, kTabWidth, kTabStripHeight};
}

void ProjectPane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QRect strip(0, height() - kTabStripHeight, width(), kTabStripHeight);
  p.fillRect(strip, pal.button());
  for (int n = 1; n <= frame_.tab_count(); ++n) {
    const QRect r = tab_rect(n);
    const bool active = n - 1 == frame_.active_page();
    // The active tab's background starts two pixels above the strip, which joins it visually to
    // the page; the others keep the strip's colour.
    if (active) p.fillRect(r.adjusted(0, -2, 0, 0), pal.base());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    tab_picture(n - 1).paint(&p, QRect(r.left() + 2, r.top() + 1, 32, 16));
  }
}

void ProjectPane::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  // The height is passed because the tabs hang from the bottom edge. A press the frame takes ends
  // here; others go on to the base class.
  if (frame_.press_tab(at.x(), at.y(), height())) return;
  QWidget::mousePressEvent(e);
}

bool ProjectPane::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const int tab = frame_.HitTest(h->pos().x(), h->pos().y(), height());
    if (tab > 0) {
      // The first line of the tab's text, at most 79 characters.
      std::string tip(ui::text(tab == 1 ? project::ids::kSourceTab : project::ids::kSummaryTab));
      // Without a line break find returns npos and the whole text passes to the second cut;
      // "Files\nmore" would give "Files".
      tip = tip.substr(0, tip.find('\n')).substr(0, 79);
      // Passing the tab's rectangle lets Qt hide the tip once the cursor leaves that tab.
      QToolTip::showText(h->globalPos(), ui::qt::text(tip), this, tab_rect(tab));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(e);
}

// popup returns at once while the menu stays open, so the menu deletes itself on closing. Until
// set_actions has supplied the actions, no menu appears. The position is in screen coordinates.
void ProjectPane::context_menu(int menu, int part, QPoint at) {
  if (actions_ == nullptr) return;
  QMenu* m = actions_->build_popup(menu, this, part);
  if (m == nullptr) return;
  m->setAttribute(Qt::WA_DeleteOnClose);
  m->popup(at);
}

void ProjectPane::ShowFileSummary() {
  const CPrjSumTree& t = frame_.summary_tree();
  const std::string* path = t.path(t.tree().caret());
  // There is no path when the caret is not on a summary file; the command then does nothing.
  if (path == nullptr) return;
  show_file_summary(read_summary(*path), *path, this);
}

void ProjectPane::ShowProjectSummary() {
  if (frame_.summary_tree().root() == kNoItem) return;
  // The totals are brought up to date on each call, before the dialog opens.
  const SummaryCounts totals = session_.UpdateTotals();
  const auto [c, h] = session_.file_counts();
  show_project_summary(totals, c, h, session_.state().file, this);
}

void ProjectPane::ShowFileInfo() {
  const CPrjSrcTree& t = frame_.source_tree();
  const SrcFileEntry* e = t.entry(t.tree().caret());
  if (e == nullptr) return;
  // One window is made on first use and then reused, so its texts are replaced before it is shown.
  if (info_ == nullptr) info_ = new FileInfoWindow(this);
  const auto [path, time] = file_info_texts(e->long_name);
  info_->SetTexts(path, time);
  info_->show();
}

}  // namespace cverify::project::qt
