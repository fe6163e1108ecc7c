// The manager's line in the host's Save As dialog: the active project
// saved under a name the user chooses.
#pragma once

// 1 saved, 0 not (no workspace or project, cancelled, refused).
int ManSaveProjectAsCallback();
