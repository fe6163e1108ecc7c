// The texts of the debugger's dialogs by string id, in the session's
// language (Shift-JIS bytes for Japanese), as the models put them into
// their lists and labels, and the registration of those strings and of
// the templates' label texts.
#pragma once

#include <string>

std::string DebDialogText(int string_id);
// Once for the process; later calls do nothing.
void DebRegisterDialogTexts();
