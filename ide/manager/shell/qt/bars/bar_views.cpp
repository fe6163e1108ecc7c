/*
 * Shows the build and project bar models as toolbars on the frame's main window and sends clicks
 * and list choices to the manager as commands. Loading the module runs install, which registers
 * the button icons, one static view and the wait-cursor hook; the widgets come later, in create.
 * From then on refresh copies the models' state into the widgets, while a list choice is put into
 * its model before the command is sent. Widgets are found again by object names built from bar and
 * command ids, so the code that sets a name and the code that looks it up must agree.
 */
#include "ide/manager/shell/qt/bars/bar_views.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>

#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "ide/manager/shell/bars/bar_models.h"
#include "ide/manager/shell/bars/bar_texts.h"
#include "ide/manager/shell/forward/module_host.h"
#include "ide/manager/shell/manager/command_table.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/shared/qt/frame_widgets.h"

namespace manager::qt {
namespace {

QString bar_name(unsigned id) { return QStringLiteral("bar%1").arg(id); }
QString combo_name(unsigned id) { return QStringLiteral("combo%1").arg(id); }

// The manager is asked for at the moment of the click; when there is none, the command is dropped.
void send(unsigned id, int code) {
  if (CManager* m = ManGetManager()) m->OnCmdMsg(id, code, nullptr, nullptr);
}

// The buttons' faces: a page for Compile, one arrow for Make, two for
// Build, a stop square for Abort.
void draw_face(QPainter& p, const QRect& r, unsigned id) {
  p.setRenderHint(QPainter::Antialiasing);
  // Faces are laid out on a grid of 16 by 16 units, centred in the rectangle. In one of 32 by 20,
  // u is 1.25, the face is 20 wide and starts 6 from the left.
  const qreal u = std::min(r.width(), r.height()) / 16.0;
  const QPointF o(r.left() + (r.width() - 16 * u) / 2, r.top() + (r.height() - 16 * u) / 2);
  auto at = [&](qreal x, qreal y) { return o + QPointF(x * u, y * u); };
  p.setPen(QPen(QColor(40, 40, 72), u));
  switch (id) {
    case kManCmdCompile: {
      p.setBrush(QColor(250, 250, 255));
      p.drawRect(QRectF(at(3, 1.5), at(13, 14.5)));
      p.setPen(QPen(QColor(16, 64, 160), 1.2 * u));
      for (qreal y : {4.5, 7.0, 9.5, 12.0}) p.drawLine(at(5, y), at(11, y));
      break;
    }
    case kManCmdMake:
    case kManCmdBuild: {
      p.setBrush(id == kManCmdMake ? QColor(40, 150, 60) : QColor(30, 100, 190));
      // The second arrow starts at 3 + 4 = 7 and its tip lies at 16, the grid's right edge, so a
      // larger shift would push it out of the icon.
      const qreal shift = id == kManCmdBuild ? 4 : 0;
      for (int n = 0; n < (id == kManCmdBuild ? 2 : 1); ++n) {
        QPainterPath arrow;
        const qreal x = 3 + n * shift;
        arrow.moveTo(at(x, 2.5));
        arrow.lineTo(at(x + 9, 8));
        arrow.lineTo(at(x, 13.5));
        arrow.closeSubpath();
        p.drawPath(arrow);
      }
      break;
    }
    case kManCmdAbort:
      p.setBrush(QColor(200, 30, 30));
      p.drawRoundedRect(QRectF(at(3, 3), at(13, 13)), 1.5 * u, 1.5 * u);
      break;
    default: break;
  }
}

// The models are borrowed and must outlive the time between create and destroy. The toolbars are
// children of the main window, which may delete them first, hence the QPointers.
class BarsView final : public ManBarView {
 public:
  bool create(ManBuildBarModel& build, ManProjectBarModel& project) override {
    // Without a frame nothing has been stored yet, so refresh does nothing and window gives null.
    QMainWindow* main = ide::qt::frame_widgets().main;
    if (main == nullptr) return false;
    build_ = &build;
    project_ = &project;
    main_ = main;

    build_bar_ = new QToolBar(ui::qt::text(std::string_view(build.title())), main);
    build_bar_->setObjectName(bar_name(kManBuildBarId));
    build_bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const ManBarButton& b : kManBuildBarButtons) {
      const QString tip = ui::qt::text(std::string_view(ManCommandTip(b.id)));
      QAction* a = build_bar_->addAction(ui::qt::icon(static_cast<int>(b.id)), tip);
      // refresh reads the command id back out of this name, so its "action" prefix is tied to the
      // mid(6) there.
      a->setObjectName(QStringLiteral("action%1").arg(b.id));
      a->setToolTip(tip);
      a->setStatusTip(ui::qt::text(std::string_view(ManCommandPrompt(b.id))));
      const unsigned id = b.id;
      QObject::connect(a, &QAction::triggered, [id] { send(id, 0); });
    }
    main->addToolBar(Qt::TopToolBarArea, build_bar_);

    project_bar_ = new QToolBar(ui::qt::text(std::string_view(project.title())), main);
    project_bar_->setObjectName(bar_name(kManProjectBarId));
    for (unsigned id : {kManCmdProjectCombo, kManCmdConfigCombo}) {
      auto* combo = new QComboBox(project_bar_);
      combo->setObjectName(combo_name(id));
      combo->setToolTip(ui::qt::text(std::string_view(ManCommandTip(id))));
      combo->setStatusTip(ui::qt::text(std::string_view(ManCommandPrompt(id))));
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      combo->setMinimumContentsLength(id == kManCmdProjectCombo ? 14 : 10);
      // Qt emits activated for a user's choice and not for setCurrentIndex, so refilling the list
      // in refresh sends no command.
      QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), [this, id](int index) {
        if (project_ == nullptr) return;
        (id == kManCmdProjectCombo ? project_->projects() : project_->configs()).select(index);
        // The model already holds the new selection when the manager receives this.
        send(id, kManCodeSelEndOk);
      });
      project_bar_->addWidget(combo);
    }
    main->addToolBar(Qt::TopToolBarArea, project_bar_);
    refresh();
    return true;
  }

  void refresh() override {
    // The bars are null before create, after destroy and once the frame has deleted them. This
    // check also covers the model pointers, which are set before the bars are made and cleared
    // after they are deleted.
    if (build_bar_.isNull() || project_bar_.isNull()) return;
    for (QAction* a : build_bar_->actions()) {
      bool ok = false;
      // "action36611" gives 36611; an action whose name does not end in a number is left as it is.
      const unsigned id = a->objectName().mid(6).toUInt(&ok);
      if (ok) a->setEnabled(build_->enabled(id));
    }
    for (unsigned id : {kManCmdProjectCombo, kManCmdConfigCombo}) {
      auto* combo = project_bar_->findChild<QComboBox*>(combo_name(id));
      if (combo == nullptr) continue;
      const ManComboModel& m = id == kManCmdProjectCombo ? project_->projects() : project_->configs();
      // Clearing and filling would otherwise signal index changes to whoever listens to the list.
      const QSignalBlocker quiet(combo);
      combo->clear();
      for (const std::string& item : m.items()) combo->addItem(ui::qt::text(std::string_view(item)));
      // Set after the items are in, since the index must name an existing one; -1 shows no choice.
      combo->setCurrentIndex(m.selection());
      combo->setEnabled(m.enabled());
    }
  }

  void* window(unsigned bar_id) const override {
    if (bar_id == kManBuildBarId) return build_bar_.data();
    if (bar_id == kManProjectBarId) return project_bar_.data();
    return nullptr;
  }

  void destroy() override {
    // Deleting a toolbar takes its actions and lists with it and clears the QPointer, so a second
    // destroy does no harm and create can make the bars anew.
    delete build_bar_.data();
    delete project_bar_.data();
    build_ = nullptr;
    project_ = nullptr;
  }

 private:
  ManBuildBarModel* build_ = nullptr;
  ManProjectBarModel* project_ = nullptr;
  QPointer<QMainWindow> main_;
  QPointer<QToolBar> build_bar_, project_bar_;
};

void install() {
  // Static because its address is handed to ManRegisterBarView and has to outlast this function.
  static BarsView view;
  for (const ManBarButton& b : kManBuildBarButtons) {
    const unsigned id = b.id;
    ui::qt::register_icon(static_cast<int>(id), [id](QPainter& p, const QRect& r) { draw_face(p, r, id); });
  }
  ManRegisterBarView(&view);
  ManSetWaitCursorShow([](bool on) {
    if (QApplication::instance() == nullptr) return;
    // Qt stacks override cursors, so a call with true needs a matching one with false.
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  });
}

// The views join the module as it is loaded.
const bool kInstalled = (install(), true);

}  // namespace

QToolBar* build_bar(QMainWindow* main) { return main ? main->findChild<QToolBar*>(bar_name(kManBuildBarId)) : nullptr; }
QToolBar* project_bar(QMainWindow* main) {
  return main ? main->findChild<QToolBar*>(bar_name(kManProjectBarId)) : nullptr;
}
// Searches inside the project bar, so an id that has no list there gives null.
QComboBox* project_combo(QMainWindow* main, unsigned id) {
  QToolBar* bar = project_bar(main);
  return bar ? bar->findChild<QComboBox*>(combo_name(id)) : nullptr;
}

}  // namespace manager::qt
