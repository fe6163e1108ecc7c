// The dialog templates of a process: each program registers its templates
// where it defines them, so that the audit of a running program
// (common/ui/testing/template_fit.h, the UI script's "templates" step)
// walks every template it can show, in its language and fonts.
//
// A template's controls show the template's English texts through the
// translations (ui::translated) unless its program writes texts of its own
// into them: such a template names the function that gives a control's
// text in the current language, and the function that registers the
// tables its texts come from when the program registers them on first
// use only.
//
//   const ui::TemplateRegistration kRegistered{kTemplate, register_texts};
#pragma once

#include <functional>
#include <span>

#include "common/ui/model/dialog_template.h"

namespace ui {

// The text a control of template template_id shows in the current
// language (the program's own bytes), or null for the template's own.
using TemplateTextOf = const char* (*)(int template_id, const ControlSpec& control);
// Registers the texts a template shows.
using TemplateTexts = void (*)();

struct TemplateEntry {
  const DialogSpec* spec = nullptr;
  TemplateTexts texts = nullptr;
  TemplateTextOf text_of = nullptr;
};

// A template registered again with the same texts is kept once (until its
// last registration goes); one a program shows with texts of its own
// besides is registered so as well.
void register_template(const TemplateEntry& entry);
// In the order of registration.
void for_each_template(const std::function<void(const TemplateEntry&)>& f);

// A registration beside the definition, made as the program or module is
// loaded and withdrawn (its own alone) as it is unloaded.
class TemplateRegistration {
 public:
  explicit TemplateRegistration(const DialogSpec& spec, TemplateTexts texts = nullptr,
                                TemplateTextOf text_of = nullptr);
  explicit TemplateRegistration(std::span<const DialogSpec> specs, TemplateTexts texts = nullptr,
                                TemplateTextOf text_of = nullptr);
  ~TemplateRegistration();
  TemplateRegistration(const TemplateRegistration&) = delete;
  TemplateRegistration& operator=(const TemplateRegistration&) = delete;

 private:
  std::span<const DialogSpec> specs_;
  TemplateTexts texts_;
  TemplateTextOf text_of_;
};

}  // namespace ui
