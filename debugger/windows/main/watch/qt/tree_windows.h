// The Qt views of the watch, local and symbol windows: each a tree widget
// over its document's tree, repainted when the document changes.
#pragma once

void DebRegisterTreeViews();
