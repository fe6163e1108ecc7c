#include "targets/montools/frame_qt/frame_commands.h"

#include <QDesktopServices>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "common/ui/model/help.h"

namespace montools {

std::string guide_path(const std::string& tool_root) { return tool_root + "share/doc/meridax513/guide.md"; }

std::string installed_guide(const std::string& tool_root) {
  const std::string path = guide_path(tool_root);
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

void add_frame_commands(ui::CommandTarget& target, QMainWindow* frame, const std::string& guide, const char* section) {
  target.on_command(kAppExit, [frame] { frame->close(); });
  // Without the guide the help hook tells so, naming where it belongs,
  // as every program's help does.
  target.on_command(kHelpIndex, [guide] { ui::request_help({ui::HelpRequest::Kind::kContents, guide, 0}); });
  target.on_command(
      kViewToolbar,
      [frame] {
        for (QToolBar* t : frame->findChildren<QToolBar*>()) t->setVisible(!t->isVisible());
      },
      [frame](ui::CommandState& s) {
        const auto bars = frame->findChildren<QToolBar*>();
        s.checked = !bars.isEmpty() && bars.front()->isVisible();
      });
  target.on_command(
      kViewStatusBar, [frame] { frame->statusBar()->setVisible(!frame->statusBar()->isVisible()); },
      [frame](ui::CommandState& s) { s.checked = frame->statusBar()->isVisible(); });
  const QString anchor = QString::fromLatin1(section);
  ui::set_help_viewer([anchor](const ui::HelpRequest& r) {
    QUrl url = QUrl::fromLocalFile(QString::fromLocal8Bit(r.file.c_str()));
    url.setFragment(anchor);
    QDesktopServices::openUrl(url);
  });
}

}  // namespace montools
