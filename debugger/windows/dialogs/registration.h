// The dialogs' part of the window library's registration: their texts
// and the models of the dialog set's modeless dialogs (made at the next
// session start).
#pragma once

void DebRegisterDialogModels();
