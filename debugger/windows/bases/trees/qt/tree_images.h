// The tree windows' images, drawn here rather than read from bitmaps: the
// watch set (monitored, not monitored, a child) and the symbol set of 21
// (the load module, modules, globals, classes, functions by storage
// class, variables, pending and failed modules).
#pragma once

#include <QPixmap>

enum class TreeImageSet { kNone, kWatch, kSymbol };
inline constexpr int kWatchImageCount = 3, kSymbolImageCount = 21;
// A 16 x 16 picture; a null pixmap for an index outside the set.
QPixmap DebTreeImage(TreeImageSet set, int index);
