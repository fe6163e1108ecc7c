// The texts and commands of the analyser's editor windows and searches.
#pragma once

namespace cinspect {

void register_editor_texts();

}  // namespace cinspect
