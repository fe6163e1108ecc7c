// The trace window's view: the grid widget over each pane of the
// document, the trace's scroll bar of 0-16384, keys and clicks in
// listing places, and the time measurement's tip.
#pragma once

void DebRegisterTraceView();
