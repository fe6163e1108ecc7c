// The coverage window's view: one or two panes in a splitter, each the
// grid widget over its pane with the pane's own scroll bar over the space.
#pragma once

void DebRegisterCoverageView();
