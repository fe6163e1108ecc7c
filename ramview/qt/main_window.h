// The viewer's main frame and application: the settings stores, the one
// document and its view, the menus, tool bar and status bar from the
// resource tables, the commands of the frame and the application, files
// opened by dialog, recent list, drop or command line, and the layout
// file kept on closing.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QUrl>
#include <memory>
#include <string>

#include "common/ui/model/command.h"
#include "common/ui/qt/actions.h"
#include "platform/registry_store.h"
#include "ramview/model/app_model.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/settings/display_record.h"
#include "ramview/model/settings/layout_file.h"

namespace ramview {

class LogViewWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The stores are the user's unless a test names its own.
  explicit MainWindow(plat::RegistryStore* store = nullptr, std::string layout_file = {});
  ~MainWindow() override;

  // Opens a log into the document; false when it could not be opened.
  bool open_document_file(const std::string& path);
  // Files dropped onto the window: the first local one is opened.
  void drop_files(const QList<QUrl>& urls);
  // Runs a command as its menu item does.
  void command(int id) { actions_->run(id); }

  LogDocument& document() { return *doc_; }
  LogViewWidget* view() const { return view_; }
  ui::qt::ActionSet& actions() { return *actions_; }
  ColourTable& colours() { return layout_.colours; }
  const std::string& last_path() const { return last_path_; }
  QLabel* status_pane(int i) const { return panes_[i]; }
  ViewerFlags& flags() { return flags_; }
  const Layout& layout() const { return layout_; }
  // The show command of the layout file (1 normal, 2 minimised, 3 maximised).
  int show_command() const { return layout_.placement.show; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void register_commands();
  void update_recent_menu();
  void set_pane_values(uint32_t period, int64_t count);
  void set_colour();
  void refresh();
  ui::CommandChain chain();

  std::unique_ptr<plat::RegistryStore> own_store_;
  plat::RegistryStore* store_;
  plat::AppProfile profile_;
  DisplayRecords records_;
  RecentFiles recent_;
  ViewerFlags flags_;
  Layout layout_;
  std::string layout_path_;
  std::unique_ptr<LogDocument> doc_;
  LogViewWidget* view_ = nullptr;
  ui::qt::ActionSet* actions_ = nullptr;
  ui::CommandTarget frame_;
  ui::CommandTarget app_;
  std::string last_path_;
  QLabel* panes_[3] = {};
  bool save_layout_on_close_ = true;
  bool closed_ = false;
};

// The icons of the viewer's resources, drawn.
void register_icons();
// The system's fixed and sans faces for the names the templates use.
void register_font_faces();

}  // namespace ramview
