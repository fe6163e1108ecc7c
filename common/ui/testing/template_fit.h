// The audit of a process's dialog templates (common/ui/model/
// template_registry.h) as its language and fonts show them: each text a
// control of a template shows must read whole in the language (no
// replacement mark, no Japanese in the English interface; see
// common/ui/testing/text_audit.h), and is measured in the template's font
// against the room its control gives it (a label's box, a button's face
// inside its frame, a check box's or radio button's room beside its mark,
// a group box's title row); a text that does not fit is a fault.
#pragma once

#include <string>
#include <vector>

#include "common/ui/model/template_registry.h"
#include "common/ui/testing/text_audit.h"

namespace ui::testing {

// The text control c of the entry's template shows in the current
// language (the program's bytes).
std::string template_text(const TemplateEntry& entry, const ControlSpec& c);

struct TextFit {
  int need = 0;  // pixels the text takes
  int room = 0;  // pixels the control gives it
  bool fits() const { return need <= room; }
};
// How a control's text fits it, in the template's font at this language.
TextFit fit_of(const DialogSpec& spec, const ControlSpec& c, const std::string& bytes);

// Every text of the entry's controls: audited, and a fault for each that
// does not fit ("template 608 control 1031 \"Direction\": needs 70 px of
// 58"). The entry's texts are registered first.
void audit_template(TextAudit& audit, const TemplateEntry& entry, std::vector<std::string>& faults);

// Every registered template in the process's language: appends
// "# templates: N texts" and a line for each fault to file (the script's
// allowed texts are allowed); false when the file cannot be written.
bool audit_templates_to_file(const std::string& file);

}  // namespace ui::testing
