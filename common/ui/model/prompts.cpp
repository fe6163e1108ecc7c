#include "common/ui/model/prompts.h"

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

int message_box(std::string_view text, Icon icon, Buttons buttons) { return current->message_box(text, icon, buttons); }

}  // namespace ui
