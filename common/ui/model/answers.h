// Answers given in advance to the questions a program will ask: by tests
// in the process, or by a script (M513_UI_SCRIPT). Every question takes
// the next answer, which must be of its kind; a question without one is a
// failure at once (by default the process ends with status 70), so a test
// never hangs on a window nobody closes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/prompts.h"

namespace ui {

// A modal dialog as a test sees it: the widget made for it (a QDialog in
// the program; null in a model test) and the press of one of its buttons,
// which tells whether the dialog closed (an exchange may refuse).
struct ModalUnderTest {
  int template_id = 0;
  void* widget = nullptr;
  std::function<bool(int button)> press;
  // A file chooser's: takes a file answer (see ModalRequest).
  std::function<bool(const std::optional<std::string>& path)> choose;
};

// Called before a question without its answer ends the process at once
// (no destructor runs then): a program removes its work files there.
void set_abandon_cleanup(void (*cleanup)());

// The template id of an answer that any dialog takes, and any other
// question as Cancel (a table test that records which asked).
inline constexpr int kAnyDialog = -1;

class AnswerQueue {
 public:
  using ModalAnswer = std::function<int(const ModalUnderTest&)>;
  struct Asked {
    enum class Kind { kMessage, kFile, kColour, kFont, kModal } kind;
    std::string text;  // a message box's text, a file dialog's filter
    int template_id = 0;
    unsigned help_context = 0;  // a message box's
    std::string title;          // a message box's own title, if it has one
  };

  void message(int answer);
  void file(std::optional<std::string> path);
  void colour(std::optional<uint32_t> colour);
  void font(std::optional<FontChoice> font);
  void modal(int template_id, ModalAnswer answer);
  // A modal dialog closed with this button, untouched.
  void modal(int template_id, int button);

  int answer_message(std::string_view text);
  std::optional<std::string> answer_file(const FileRequest& request);
  std::optional<uint32_t> answer_colour();
  std::optional<FontChoice> answer_font();
  // Answers until a button closes the dialog.
  int answer_modal(const ModalUnderTest& dialog);

  const std::vector<Asked>& asked() const { return asked_; }
  std::vector<std::string> messages() const;
  size_t pending() const { return queue_.size(); }
  void clear();
  // Drops the answers no question has taken, each told as the question
  // it was for ("dialog 4309", "message box").
  std::vector<std::string> drop_pending();
  // A question as the records of a run tell it.
  static std::string describe(const Asked& asked);

  // Called for a question without its answer; by default it prints what
  // was asked and ends the process with status 70.
  std::function<void(const std::string& what)> on_unanswered;

 private:
  struct Item {
    Asked::Kind kind = Asked::Kind::kMessage;
    int number = 0;  // message answer, or template id
    std::optional<std::string> path;
    std::optional<uint32_t> colour;
    std::optional<FontChoice> font;
    ModalAnswer modal;
  };
  bool take(Asked::Kind kind, int template_id, Item& out, const std::string& what);
  bool next_is_file() const { return !queue_.empty() && queue_.front().kind == Asked::Kind::kFile; }
  std::deque<Item> queue_;
  std::vector<Asked> asked_;
};

// A runner for tests that answers from its queue; installs itself for its
// lifetime.
class TestAnswers : public Runner, public AnswerQueue {
 public:
  TestAnswers();
  ~TestAnswers() override;
  int message_box(std::string_view text, Icon icon, Buttons buttons) override;
  std::optional<std::string> file_dialog(const FileRequest& request) override;
  std::optional<uint32_t> colour_dialog(uint32_t initial) override;
  std::optional<FontChoice> font_dialog(const FontChoice& initial) override;
  // Model tests have no widget: the answer gets the template id alone and
  // its button is taken as it is.
  int modal(const ModalRequest& request) override;
  using AnswerQueue::modal;

 private:
  Runner* previous_ = nullptr;
};

}  // namespace ui
