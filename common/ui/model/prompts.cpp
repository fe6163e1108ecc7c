#include "common/ui/model/prompts.h"

#include <string>
#include <utility>

namespace ui {

namespace {

// Answers nothing: a program without a display asks no question.
class SilentRunner : public Runner {
 public:
  int message_box(std::string_view, Icon, Buttons buttons) override {
    return buttons == Buttons::kOk ? kOk : kCancel;
  }
  std::optional<std::string> file_dialog(const FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<FontChoice> font_dialog(const FontChoice&) override { return std::nullopt; }
  int modal(const ModalRequest&) override { return kCancel; }
};

SilentRunner silent;
Runner* current = &silent;

}  // namespace

Runner* set_runner(Runner* r) {
  Runner* old = current;
  current = r != nullptr ? r : &silent;
  return old;
}

Runner& runner() { return *current; }

namespace {
unsigned g_box_help = 0;
std::string g_box_title;
}  // namespace

// A plain box shown while another shows (help's notice on a box) has no
// context of its own: help on it must not ask the outer box's again.
int message_box(std::string_view text, Icon icon, Buttons buttons) { return message_box(text, icon, buttons, 0, {}); }

int message_box(std::string_view text, Icon icon, Buttons buttons, unsigned help_context) {
  return message_box(text, icon, buttons, help_context, {});
}

int message_box(std::string_view text, Icon icon, Buttons buttons, unsigned help_context, std::string_view title) {
  // Boxes do not nest on one thread; a box shown from a box's help would
  // have neither context nor title of its own.
  const unsigned outer = g_box_help;
  std::string outer_title = std::move(g_box_title);
  g_box_help = help_context;
  g_box_title = std::string(title);
  const int answer = current->message_box(text, icon, buttons);
  g_box_help = outer;
  g_box_title = std::move(outer_title);
  return answer;
}

unsigned box_help_context() { return g_box_help; }
std::string_view box_title() { return g_box_title; }

}  // namespace ui
