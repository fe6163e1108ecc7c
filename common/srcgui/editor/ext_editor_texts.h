// The texts of the external-editor dialog and its checks, the same in
// both source tools.
#pragma once

namespace srcgui {

void register_ext_editor_texts();

}  // namespace srcgui
