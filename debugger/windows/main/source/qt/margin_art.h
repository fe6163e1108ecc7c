// The marks of the code windows' margin and their cursors, drawn here:
// the execution arrows, the break circles and crosses, the blank and the
// bookmark box, each at its resource size.
#pragma once

#include <QCursor>
#include <QPixmap>

// Bitmap ids: 24 x 24 except the bookmark box (24 x 16).
inline constexpr int kMarkEmptyCircle = 2403, kMarkYellowCircle = 2404, kMarkRedCross = 2406,
                     kMarkBlueCross = 2407, kMarkHollowArrow = 2408, kMarkFilledArrow = 2409, kMarkBlank = 2410,
                     kMarkBookmark = 2419;
// Cursors over the execution column (2500) and the break column (2501).
inline constexpr int kCursorExecution = 2500, kCursorBreak = 2501;

// The mark's picture; a null pixmap for an id that is not a mark.
QPixmap DebMarginBitmap(int id);
QCursor DebMarginCursor(int id);
