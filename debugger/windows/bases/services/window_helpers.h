// Small questions the debug windows and pages share.
#pragma once

#include "common/ui/model/canvas.h"

// Kind 1: a Yes/No question with string id, 8 for Yes and 9 for No; kind
// 2: error id shown, -1; any other kind 0.
inline constexpr int kAskAnswerYes = 8, kAskAnswerNo = 9;
int DebAskOrReport(int kind, int id);
// 1 when a rectangle of screen coordinates lies wholly outside an area of
// the given size (a window saved on a larger screen).
int DebRectOffScreen(const ui::Rect& rect, int area_width, int area_height);
