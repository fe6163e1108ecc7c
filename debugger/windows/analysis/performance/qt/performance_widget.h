// The performance window's view: the form with its two drop-down lists
// and its two result lists over the window's model.
#pragma once

void DebRegisterPerformanceView();
