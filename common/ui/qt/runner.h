// The runner of a Qt program: message boxes, file and colour dialogs and
// the program's modal dialogs as Qt shows them, or, when M513_UI_SCRIPT
// names a script, answered from it while its steps drive the program.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/ui/model/answers.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/script.h"
#include "common/ui/testing/menu_audit.h"

namespace ui::qt {

// Converts a filter of the resources ("A (*.x)|*.x|...||") into Qt's.
QString qt_filter(const std::string& filter);

class QtRunner : public ui::Runner {
 public:
  explicit QtRunner(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  int message_box(std::string_view text, ui::Icon icon, ui::Buttons buttons) override;
  std::optional<std::string> file_dialog(const ui::FileRequest& request) override;
  std::optional<uint32_t> colour_dialog(uint32_t initial) override;
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice& initial) override;
  int modal(const ui::ModalRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

// A runner that answers from the script's answer steps and runs its other
// steps once the program is idle: command ids through route, keys to the
// focused window, shots of the main window from the X server. A question
// asked before the script has come to its answer waits for it, as a
// person's box stays up while they read on; steps on a dialog or widget
// wait for it to be there; each such wait has a bound.
class ScriptRunner : public QObject, public ui::Runner {
  Q_OBJECT
 public:
  ScriptRunner(std::vector<ui::ScriptStep> steps, QWidget* main, std::function<void(int)> route);
  int message_box(std::string_view text, ui::Icon icon, ui::Buttons buttons) override;
  std::optional<std::string> file_dialog(const ui::FileRequest& request) override;
  std::optional<uint32_t> colour_dialog(uint32_t initial) override;
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice& initial) override;
  int modal(const ui::ModalRequest& request) override;
  void start();
  void set_main(QWidget* main) { main_ = main; }
  // How long a question waits for its answer to come, and a step for its
  // dialog or widget to be there.
  static constexpr int kAnswerWaitMs = 60000;
  static constexpr int kAppearMs = 30000;

 private:
  void step();
  // The next step in that many milliseconds; one step timer, so that steps
  // run while a question waits are the only ones.
  void schedule(int ms);
  // For a step that needs something there: true when the step is to be
  // looked at again later (it is not there and the bound has not passed).
  bool poll_again(bool there, int bound_ms);
  // Whether the next answer the script will give is of that kind (of that
  // dialog; a file answer too when file_too), none being queued now.
  bool answer_coming(ui::AnswerQueue::Asked::Kind kind, int template_id, bool file_too) const;
  // Runs the script on, the question waiting, until that answer is queued,
  // the script has none left, or the bound passes; false when the script
  // has no such answer to come (nothing is run).
  bool await_answer(ui::AnswerQueue::Asked::Kind kind, int template_id = 0, bool file_too = false);
  // The script goes on after a question that waited has taken its answer.
  void resume();
  // The widget of a path of object names from the main window down.
  QWidget* named(const std::string& path) const;
  // The same, of several the one in the active sub-window.
  QWidget* named_in_front(const std::string& path) const;
  // A key step's keys, to the widget that takes keys now.
  void send_keys(const std::string& keys);
  // A menu of the bar, and the submenus of its path ("0/3"), opened as a
  // click and the Right key open them; "close" closes the open menus.
  void open_menu(const std::string& path);
  // Text committed to the focused widget as an input method commits it.
  void type_text(const std::string& text);
  // The widget a key step's keys go to.
  QWidget* key_target() const;
  // Whether the state a wait step waits for is there; what it waits for,
  // as its line of a wait in vain names it.
  bool state_there(const ui::ScriptStep& s, std::string& what) const;
  // A wait whose bound passed: said on standard error, and the script
  // ends there.
  void in_vain(const ui::ScriptStep& s, const std::string& what, int bound_ms);
  // Ends the program; false (nothing done) while a modal question is
  // still under way, the script's own answers included.
  bool quit();
  void queue_dialog_answer(const ui::ScriptStep& s);
  void drag(const ui::ScriptStep& s);
  void double_click(const ui::ScriptStep& s);
  void right_click(const ui::ScriptStep& s);
  void hover(const ui::ScriptStep& s);
  void focus(const ui::ScriptStep& s);
  // The line of an opened step: what the steps since the last one asked
  // and opened.
  std::string opened_line(const std::string& label);
  static constexpr int kUntilPollMs = 50;
  std::vector<ui::ScriptStep> steps_;
  size_t next_ = 0;
  // Since when a step has waited for its event (invalid: none waits).
  QElapsedTimer until_clock_;
  QTimer step_timer_;
  bool started_ = false;
  // Whether the main window has been seen on the screen.
  bool shown_ = false;
  // The loop of the innermost question waiting for its answer.
  QEventLoop* answer_loop_ = nullptr;
  int quit_tries_ = 0;
  QPointer<QWidget> main_;
  std::function<void(int)> route_;
  ui::AnswerQueue answers_;
  // For the opened steps: the questions told already, the windows seen.
  size_t asked_told_ = 0;
  ui::testing::WindowRecord windows_;
};

// Saves a window as the X server shows it (the screen's pixels under it,
// frame included when it has one) as a PNG; false when that fails.
bool save_window_shot(QWidget* window, const QString& file);
// The whole screen the window is on (the window alone without an X server).
bool save_screen_shot(QWidget* window, const QString& file);
// How many modal questions a runner has under way (a dialog's own loop, a
// script's answer taking its shots): a window closed meanwhile would be
// pulled from under the code waiting for the answer.
int modal_depth();
// Ends the modal dialogs Qt shows, innermost first, as Escape would (one
// that refuses is rejected all the same), so their models clean up.
void end_modal_dialogs();
// For a window asked to close: true when no modal question is under way
// and the close may go on. Otherwise the open modal dialogs are ended and
// the window is asked to close again once every modal loop has returned.
bool close_after_modals(QWidget* window);
// The program's main window the runner was installed for (null before):
// the dialogs of a module centre on it.
QWidget* main_window();
// Lets the window system show what was just opened or changed: runs the
// events for that many milliseconds.
void settle(int ms);

// The program's runner: the script's when M513_UI_SCRIPT names one (a
// script that cannot be read ends the program with a message), else the
// Qt dialogs. Installed for the life of the returned object.
class RunnerInstall {
 public:
  RunnerInstall(QWidget* main, std::function<void(int)> route);
  ~RunnerInstall();
  bool scripted() const { return script_ != nullptr; }
  // The main window, for a program that makes it after its runner (its
  // start-up may ask questions before there is one).
  void set_main(QWidget* main);
  // Starts the script's steps (after the main window shows).
  void start();

 private:
  std::unique_ptr<QtRunner> qt_;
  std::unique_ptr<ScriptRunner> script_;
  ui::Runner* previous_ = nullptr;
};

}  // namespace ui::qt
