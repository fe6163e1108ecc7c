/*
 * Keeps a queue of prepared answers and gives them out in place of real dialogs. The adding calls
 * put items at the back, and the answer calls go through take, which records the question and
 * removes the front item if it fits. Only the front is looked at, so answers must be queued in the
 * order of the questions. TestAnswers forwards the runner's calls to this queue; it installs
 * itself when built and puts the previous runner back when destroyed, so nested ones must end in
 * reverse order.
 */
#include "common/ui/model/answers.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

const char* kind_name(AnswerQueue::Asked::Kind k) {
  switch (k) {
    case AnswerQueue::Asked::Kind::kMessage: return "message box";
    case AnswerQueue::Asked::Kind::kFile: return "file dialog";
    case AnswerQueue::Asked::Kind::kColour: return "colour dialog";
    case AnswerQueue::Asked::Kind::kFont: return "font dialog";
    case AnswerQueue::Asked::Kind::kModal: return "dialog";
  }
  return "question";
}

// One hook for the process, null when there is nothing to clean up. A later set_abandon_cleanup
// replaces the earlier one.
void (*g_abandon_cleanup)() = nullptr;

}  // namespace

void set_abandon_cleanup(void (*cleanup)()) { g_abandon_cleanup = cleanup; }

void AnswerQueue::message(int answer) {
  Item i;
  i.kind = Asked::Kind::kMessage;
  i.number = answer;
  queue_.push_back(std::move(i));
}

void AnswerQueue::file(std::optional<std::string> path) {
  Item i;
  i.kind = Asked::Kind::kFile;
  i.path = std::move(path);
  queue_.push_back(std::move(i));
}

void AnswerQueue::colour(std::optional<uint32_t> colour) {
  Item i;
  i.kind = Asked::Kind::kColour;
  i.colour = colour;
  queue_.push_back(std::move(i));
}

void AnswerQueue::font(std::optional<FontChoice> font) {
  Item i;
  i.kind = Asked::Kind::kFont;
  i.font = std::move(font);
  queue_.push_back(std::move(i));
}

void AnswerQueue::modal(int template_id, ModalAnswer answer) {
  Item i;
  i.kind = Asked::Kind::kModal;
  i.number = template_id;
  i.modal = std::move(answer);
  queue_.push_back(std::move(i));
}

void AnswerQueue::modal(int template_id, int button) {
  modal(template_id, [button](const ModalUnderTest&) { return button; });
}

// Returns false only when on_unanswered is set and returns; out then stays as the caller made it,
// and the callers turn that into Cancel or no value.
bool AnswerQueue::take(Asked::Kind kind, int template_id, Item& out, const std::string& what) {
  const bool box = kind == Asked::Kind::kMessage;
  // Recorded before the match, so a question that finds no answer is in asked() too. The help
  // context and title are read now, while they belong to this box.
  asked_.push_back({kind, what, template_id, box ? box_help_context() : 0u, box ? std::string(box_title()) : std::string()});
  // An answer for any dialog takes a question of another kind too, as
  // Cancel (a box's Cancel, a chooser cancelled).
  if (!queue_.empty() && kind != Asked::Kind::kModal && queue_.front().kind == Asked::Kind::kModal &&
      queue_.front().number == kAnyDialog) {
    // The wildcard is used up by this one question. A file question gets an item without a path,
    // so answer_file returns nullopt, while a message box gets kCancel.
    queue_.pop_front();
    out = Item{};
    out.kind = kind;
    out.number = kCancel;
    return true;
  }
  if (!queue_.empty() && queue_.front().kind == kind &&
      (kind != Asked::Kind::kModal || queue_.front().number == template_id || queue_.front().number == kAnyDialog)) {
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
  }
  std::string say = "unanswered ";
  say += kind_name(kind);
  if (kind == Asked::Kind::kModal) {
    say += ' ';
    say += std::to_string(template_id);
  }
  if (!what.empty()) {
    say += ": ";
    say += what;
  }
  // An answer of the wrong kind stays at the front and is named here, for example "unanswered font
  // dialog (the next answer is for a message box)".
  if (!queue_.empty()) {
    say += " (the next answer is for a ";
    say += kind_name(queue_.front().kind);
    say += ')';
  }
  if (on_unanswered) {
    on_unanswered(say);
  } else {
    std::fprintf(stderr, "%s\n", say.c_str());
    std::fflush(stderr);
    // _Exit skips destructors and exit handlers, so the text is flushed and the hook called before
    // it.
    if (g_abandon_cleanup) g_abandon_cleanup();
    std::_Exit(70);
  }
  return false;
}

int AnswerQueue::answer_message(std::string_view text) {
  Item i;
  return take(Asked::Kind::kMessage, 0, i, std::string(text)) ? i.number : kCancel;
}

std::optional<std::string> AnswerQueue::answer_file(const FileRequest& request) {
  Item i;
  return take(Asked::Kind::kFile, 0, i, request.filter) ? i.path : std::nullopt;
}

std::optional<uint32_t> AnswerQueue::answer_colour() {
  Item i;
  return take(Asked::Kind::kColour, 0, i, {}) ? i.colour : std::nullopt;
}

std::optional<FontChoice> AnswerQueue::answer_font() {
  Item i;
  return take(Asked::Kind::kFont, 0, i, {}) ? i.font : std::nullopt;
}

int AnswerQueue::answer_modal(const ModalUnderTest& dialog) {
  // Each refused press or path costs one answer. With OK and then Cancel queued, a dialog that
  // refuses OK is closed by Cancel on the second pass.
  for (;;) {
    Item i;
    // A chooser answered as a file dialog: its path confirmed, or Cancel.
    if (dialog.choose && next_is_file()) {
      take(Asked::Kind::kFile, 0, i, {});
      if (dialog.choose(i.path)) return i.path ? kOk : kCancel;
      continue;
    }
    if (!take(Asked::Kind::kModal, dialog.template_id, i, {})) return kCancel;
    const int button = i.modal ? i.modal(dialog) : kCancel;
    // Without a press function there is no dialog to refuse, so the button counts at once.
    if (!dialog.press || dialog.press(button)) return button;
  }
}

std::vector<std::string> AnswerQueue::messages() const {
  std::vector<std::string> out;
  for (const Asked& a : asked_)
    if (a.kind == Asked::Kind::kMessage) out.push_back(a.text);
  return out;
}

std::vector<std::string> AnswerQueue::drop_pending() {
  std::vector<std::string> out;
  for (const Item& i : queue_) {
    Asked a;
    a.kind = i.kind;
    // For a message item this number is its answer and not a template id, which does no harm
    // because describe prints the number for modal dialogs alone.
    a.template_id = i.number;
    out.push_back(describe(a));
  }
  queue_.clear();
  return out;
}

std::string AnswerQueue::describe(const Asked& asked) {
  std::string s = kind_name(asked.kind);
  if (asked.kind == Asked::Kind::kModal) s.append(" ").append(std::to_string(asked.template_id));
  return s;
}

// Forgets the recorded questions as well, which drop_pending keeps.
void AnswerQueue::clear() {
  queue_.clear();
  asked_.clear();
}

TestAnswers::TestAnswers() { previous_ = set_runner(this); }
TestAnswers::~TestAnswers() { set_runner(previous_); }

int TestAnswers::message_box(std::string_view text, Icon, Buttons) { return answer_message(text); }
std::optional<std::string> TestAnswers::file_dialog(const FileRequest& request) { return answer_file(request); }
std::optional<uint32_t> TestAnswers::colour_dialog(uint32_t) { return answer_colour(); }
std::optional<FontChoice> TestAnswers::font_dialog(const FontChoice&) { return answer_font(); }

int TestAnswers::modal(const ModalRequest& request) {
  ModalUnderTest d;
  d.template_id = request.template_id;
  d.widget = request.widget;
  d.press = request.press;
  d.choose = request.choose;
  return answer_modal(d);
}

}  // namespace ui
