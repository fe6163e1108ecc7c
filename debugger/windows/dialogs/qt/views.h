// The views of the debugger's dialogs, registered with the module's one
// dialog runner by family; DebRegisterDialogViews (called by the window
// views' registration) registers them all once.
#pragma once

void DebRegisterDialogViews();
void DebRegisterVariableDialogViews();
void DebRegisterPropertyDialogViews();
void DebRegisterBookmarkDialogViews();
void DebRegisterMemoryDialogViews();
void DebRegisterLandedDialogViews();
void DebRegisterFileDialogViews();
void DebRegisterModelessDialogViews();
// The break and memory-map sheets.
void DebRegisterSheetViews();
