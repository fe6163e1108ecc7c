// The texts of the analyser's external-editor dialog and its checks
// (kAnalyserExtEditor's ids), and the Japanese of the dialog's template,
// which both tools show.
#pragma once

namespace srcgui {

// The analyser's strings and the template's Japanese.
void register_ext_editor_texts();
// The template's Japanese alone (the checker has strings of its own).
void register_ext_editor_captions();

}  // namespace srcgui
