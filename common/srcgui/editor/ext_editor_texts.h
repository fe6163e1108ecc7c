// The texts of the analyser's external-editor dialog and its checks
// (kAnalyserExtEditor's ids).
#pragma once

namespace srcgui {

void register_ext_editor_texts();

}  // namespace srcgui
