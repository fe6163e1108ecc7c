// The texts and commands of the analyser's editor windows and searches.
#pragma once

namespace cinspect {

void register_editor_texts();
// The texts of the compile options and the compile run.
void register_option_texts();

}  // namespace cinspect
