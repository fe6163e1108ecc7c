/*
 * Builds the window around one editor control and links the two both ways: menu commands go to the
 * control as member calls, and its events come back into the status line. make_control has to
 * succeed before open or command is used, since both reach through the control it stores. The file
 * name kept here decides where Save writes, and it changes only after a load or a save has
 * succeeded.
 */
#include "tools/uxohost/host_window.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/text.h"
#include "ide/editor/control/member_table.h"

namespace uxohost {

HostWindow::HostWindow() {
  setObjectName(QStringLiteral("uxohost"));
  // The order must match the menu numbers in kMenuItems, which index this array: 0 File, 1 Edit.
  QMenu* menus[] = {menuBar()->addMenu(QStringLiteral("&File")), menuBar()->addMenu(QStringLiteral("&Edit"))};
  for (const MenuItem& item : kMenuItems) {
    QMenu* menu = menus[item.menu];
    if (item.id == 0) {
      menu->addSeparator();
      continue;
    }
    // The id is captured by value, so the action does not depend on the loop variable later.
    QAction* a = menu->addAction(QString::fromLatin1(item.text), this, [this, id = item.id] { command(id); });
    if (item.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
  }
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  statusBar()->addWidget(status_, 1);
  resize(900, 640);
  setWindowTitle(QStringLiteral("uxohost"));
}

bool HostWindow::make_control(std::string& why) {
  ide::CreatedControl made = ide::create_control(uxo::kControlProgId, this, this);
  if (!made.control) {
    why = made.error;
    return false;
  }
  control_ = std::move(made.control);
  setCentralWidget(control_->widget());
  control_->widget()->setFocus();
  update_status();
  return true;
}

bool HostWindow::open(const std::string& file, int code, bool read_only) {
  if (control().LoadFileEx(file, static_cast<int16_t>(code), read_only ? 1 : 0) != 1) {
    ui::message_box("The file " + file + " could not be opened.", ui::Icon::kWarning, ui::Buttons::kOk);
    update_status();
    return false;
  }
  // Reached only after a successful load, so a failed one leaves the former name and title in
  // place.
  file_ = file;
  setWindowTitle(QString::fromStdString("uxohost - " + file));
  update_status();
  return true;
}

// Menu actions and the runner installed in main both end here. An id without its own case is
// looked up in kMenuItems: kCmdFind, for example, invokes ShowFind without arguments. An id found
// nowhere calls nothing, but the status line is still refreshed.
void HostWindow::command(int id) {
  switch (id) {
    case kCmdOpen: {
      ui::FileRequest r;
      r.title = "Open";
      r.filter = "Sources (*.c;*.h;*.asm)|*.c;*.h;*.asm|All files (*.*)|*.*||";
      if (const auto name = ui::runner().file_dialog(r)) open(*name, 4, false);
      break;
    }
    case kCmdSave:
      if (file_.empty())
        save_as();
      else if (!control().SaveFile(file_, control().GetFileType()))
        log("save failed");
      break;
    case kCmdSaveAs:
      save_as();
      break;
    case kCmdExit:
      close();
      break;
    default:
      // The items that call a member of the control, by its id.
      for (const MenuItem& item : kMenuItems)
        if (item.id == id && item.member)
          uxo::Invoke(control(), uxo::DispIdOf(item.member), uxo::kMethod, {});
      break;
  }
  update_status();
}

void HostWindow::save_as() {
  ui::FileRequest r;
  r.save = true;
  r.title = "Save As";
  r.filter = "All files (*.*)|*.*||";
  r.overwrite_prompt = true;
  const auto name = ui::runner().file_dialog(r);
  // A cancelled dialog gives no name, and the file keeps the one it had.
  if (!name) return;
  if (control().SaveFile(*name, control().GetFileType())) {
    file_ = *name;
    setWindowTitle(QString::fromStdString("uxohost - " + file_));
  }
}

// The position has its own fields and is not logged, so caret moves do not push other events out
// of the short list.
void HostWindow::CursorPos(int32_t line, int32_t column) {
  line_ = line;
  column_ = column;
  update_status();
}

void HostWindow::log(const std::string& event) {
  // Six events are kept: the seventh drops the oldest from the front.
  events_.push_back(event);
  while (events_.size() > 6) events_.pop_front();
  update_status();
}

void HostWindow::update_status() {
  // An event that arrives before make_control has stored the control also ends up here, and
  // control() would then go through a null pointer.
  if (!status_ || !control_) return;
  std::string s = "file type " + std::to_string(control().GetFileType()) + "   line " + std::to_string(line_) +
                  ", column " + std::to_string(column_) + (control().GetRDOnly() ? "   read-only" : "") +
                  "   events:";
  // Oldest first, so the latest event stands at the right end.
  for (const std::string& e : events_) s += " " + e;
  status_->setText(QString::fromStdString(s));
}

}  // namespace uxohost
