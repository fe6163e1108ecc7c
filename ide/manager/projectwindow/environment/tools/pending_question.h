// The question the settings dialogs ask at OK when the fields hold an
// entry that was typed but not set.
#pragma once

// 8707 with Yes, No and Cancel: the button pressed.
int ManAskSetPendingEntry();
