// The register window's view: the grid widget over the document's pane,
// with the keys and typed characters the register window takes itself.
#pragma once

void DebRegisterRegisterView();
