#pragma once

#include <iterator>
#include <span>

#include "common/ui/model/resources.h"
#include "ide/addins/shared/texts.h"

namespace tbar {

extern const addins::ModuleText kTexts[];
extern const size_t kTextCount;

// The list's column titles.
inline constexpr int kStrColumnNumber = 8001, kStrColumnEntry = 8002;

// The Japanese forms of the dialogs' English template texts, registered
// with the UI layer once before a dialog shows (more calls do nothing).
void register_template_texts();
std::span<const ui::Translation> template_texts();

}  // namespace tbar
