// The LAN-address program's main frame: a fixed-size window holding the
// form (1001) over the program model, with the menus, tool bar and status
// bar of the resource tables, and the communication dialog.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "common/ui/model/command.h"
#include "common/ui/qt/actions.h"
#include "targets/montools/lanaddr/program.h"

namespace lanaddr {

class MainWindow : public QMainWindow, public LanHost {
  Q_OBJECT
 public:
  // connection: the transport unless a test gives its own; root: the
  // tool root whose lib/ holds the series lists.
  MainWindow(std::string root, LanConnection* connection = nullptr);

  // Reads the lists and shows the form; false when the program is to end.
  bool initial_update();
  void command(int id) { actions_->run(id); }

  QWidget* control(int id) const;
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  LanProgram& program() { return program_; }
  ui::qt::ActionSet& actions() { return *actions_; }
  const std::string& guide() const { return guide_; }
  // The communication dialog while it is open (for tests).
  QWidget* communication_dialog() const { return comm_; }

  // LanHost
  void message(int number, bool info) override;
  void focus(int control) override;
  void close_program() override;

 private:
  QWidget* build_form();
  void add(int id, QWidget* w);
  void register_commands();
  void to_form();
  void from_form();
  std::string emulator_name() const;
  void communication();
  void about();
  ui::CommandChain chain();

  std::string root_;
  std::unique_ptr<LanConnection> own_connection_;
  LanProgram program_;
  std::map<int, QWidget*> controls_;
  ui::qt::ActionSet* actions_ = nullptr;
  ui::CommandTarget frame_;
  std::string guide_;
  QWidget* comm_ = nullptr;
};

}  // namespace lanaddr
