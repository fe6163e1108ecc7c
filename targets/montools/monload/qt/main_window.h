// The loader program's main frame: a fixed-size window holding the form,
// with the menus, tool bar and status bar of the resource tables. It is
// the engine's user interface (message boxes, the progress, wait and
// completion dialogs) and the form's program (file chooser, the program's
// end), and keeps its position in the settings.
#pragma once

#include <QMainWindow>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <string>

#include "common/ui/model/command.h"
#include "common/ui/qt/actions.h"
#include "platform/registry_store.h"
#include "targets/montools/monload/form.h"
#include "targets/montools/monload/loader.h"
#include "common/ui/model/lock_indicators.h"
#include "targets/montools/monload/qt/busy_cursor.h"
#include "targets/montools/monload/qt/form_view.h"
#include "targets/montools/monload/qt/progress_dialog.h"
#include "common/ui/model/recent_files.h"
#include "targets/montools/monload/startup.h"
#include "targets/montools/monload/user_interface.h"

namespace monload {

// The File menu keeps the four files opened last.
inline constexpr size_t kRecentFileCount = 4;

class MainWindow : public QMainWindow, public UserInterface, public FormHost {
  Q_OBJECT
 public:
  // The store is the user's unless a test names its own; root is the tool
  // root, whose lib/ holds the series list files and whose
  // share/doc/meridax513/ the user's guide.
  MainWindow(const ProgramStart& start, std::string root, plat::RegistryStore* store = nullptr);
  ~MainWindow() override;

  // The form's first showing; false when the program is to end.
  bool initial_update();
  void command(int id) { actions_->run(id); }

  FormView* form_view() const { return view_; }
  MonloadForm& form() { return *form_; }
  ui::qt::ActionSet& actions() { return *actions_; }
  ProgressDialog* progress() const { return progress_; }
  // Where Help Contents goes; empty when the guide is not installed.
  const std::string& guide() const { return guide_; }
  const ui::RecentFileList& recent_files() const { return recent_; }
  BusyCursor& busy() { return busy_; }
  // Where the lock indicators read the keyboard's LEDs; they follow at once.
  void set_leds_dir(std::string dir);
  void update_indicators();

  // UserInterface
  void message(int number) override;
  bool ask(int number) override;
  void progress_open(int text_number) override;
  void progress_set(int percent) override;
  bool progress_pump() override;
  void progress_close() override;
  void wait_open(std::string_view text) override;
  void wait_close() override;
  void completion() override;
  void wait_ms(int ms) override;

  // FormHost
  std::optional<std::string> choose_file(const std::string& folder) override;
  bool detail_dialog(DetailFrame& frame) override;
  void close_program() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void register_commands();
  void about();
  ui::CommandChain chain();
  // The command-line file as the document opened: false, after a message
  // naming it, when it cannot be read.
  bool open_command_line_file();
  void open_recent(size_t index);
  void update_recent_menu();

  ProgramStart start_;
  std::string root_;
  std::unique_ptr<plat::RegistryStore> own_store_;
  plat::RegistryStore* store_;
  CMonLoader engine_;
  EngineCalls calls_;
  LoaderDetailEngine detail_engine_;
  std::unique_ptr<MonloadForm> form_;
  FormView* view_ = nullptr;
  ui::qt::ActionSet* actions_ = nullptr;
  ui::CommandTarget frame_;
  QPointer<ProgressDialog> progress_;
  QPointer<WaitDialog> wait_;
  std::string guide_;
  bool position_saved_ = false;
  ui::RecentFileList recent_{kRecentFileCount};
  void save_recent();
  BusyCursor busy_{this};
  std::string leds_dir_ = "/sys/class/leds";
  // KANA, CAP, NUM, SCRL.
  QLabel* indicators_[4] = {};
  QTimer indicator_timer_;
};

}  // namespace monload
