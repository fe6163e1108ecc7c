// Every modal question a model asks goes through one runner: message
// boxes, file, colour, font and print dialogs, and the program's own
// modal dialogs. The program installs the runner that shows them; tests
// install one that answers them (see TestAnswers), so a model never
// shows a window while it is tested.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum class Icon { kNone, kInformation, kWarning, kError, kQuestion };
enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel };
// The buttons' answers, numbered as the class library numbers them.
enum Answer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct FileRequest {
  bool save = false;
  std::string title;
  std::string filter;         // "Name (*.a)|*.a|...||"
  std::string default_ext;    // "*" for none
  std::string initial;        // a path to start from
  bool overwrite_prompt = false;
  std::string accept_label;   // the confirming button's text ("" the dialog's own)
};

struct FontChoice {
  std::string face;
  int point_size = 9;
  bool bold = false;
  bool italic = false;
  // The dialog offers fixed-pitch faces alone (asked of it; not an answer).
  bool fixed_pitch_only = false;
};

// A modal dialog of the program: its template id names it to a test; run
// shows it and returns the button that ended it.
struct ModalRequest {
  int template_id = 0;
  std::function<int()> show;  // the program's own runner (a Qt dialog's exec)
  // For an answering runner: the dialog's widget, and the press of one of
  // its buttons, which tells whether the dialog closed (its exchange may
  // refuse and keep it open).
  void* widget = nullptr;
  std::function<bool(int button)> press;
  // A file chooser of the program's own also takes a file dialog's
  // answer: the path given (none: Cancel) is put in its name field and
  // confirmed; true when that closed it.
  std::function<bool(const std::optional<std::string>& path)> choose;
};

class Runner {
 public:
  virtual ~Runner() = default;
  virtual int message_box(std::string_view text, Icon icon, Buttons buttons) = 0;
  virtual std::optional<std::string> file_dialog(const FileRequest& request) = 0;
  virtual std::optional<uint32_t> colour_dialog(uint32_t initial) = 0;
  virtual std::optional<FontChoice> font_dialog(const FontChoice& initial) = 0;
  virtual int modal(const ModalRequest& request) = 0;
};

// The runner in force (a silent one that answers Cancel until a program
// or a test installs its own). Returns the one it replaced.
Runner* set_runner(Runner* runner);
Runner& runner();

int message_box(std::string_view text, Icon icon = Icon::kNone, Buttons buttons = Buttons::kOk);
// A box with a help context: while it shows, help asked on it (F1) opens
// that context of the program's help file (help.h), and the runner can
// tell which context the box has.
int message_box(std::string_view text, Icon icon, Buttons buttons, unsigned help_context);
// A box with its own title in place of the program's name (a module that
// speaks as itself, such as a control inside a host); help_context 0 for
// none.
int message_box(std::string_view text, Icon icon, Buttons buttons, unsigned help_context, std::string_view title);
// The help context of the box now showing; 0 when none has one.
unsigned box_help_context();
// The title of the box now showing; empty for the program's own.
std::string_view box_title();

}  // namespace ui
