// The Japanese forms of the texts the error-jump and user-tool dialogs'
// templates are written in.
#pragma once

// Registers them with the UI layer once; the views call it before either
// dialog shows.
void ManRegisterToolDialogTexts();
