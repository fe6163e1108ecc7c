/*
 * Turns a Qt key number into a virtual-key code, by arithmetic for letters, digits and function
 * keys and by a table for the rest.
 */
#include "ide/main/frame/qt/key_codes.h"

#include <Qt>

namespace hq::qt {
namespace {

struct KeyRow {
  int qt;
  uint16_t vk;
};

// Return and Enter share 13, so the key table cannot tell them apart.
inline constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
};

}  // namespace

uint16_t virtual_key(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (qt_key - Qt::Key_A));
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return static_cast<uint16_t>('0' + (qt_key - Qt::Key_0));
  // F1 gives 112, F5 116 and F24 135.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return static_cast<uint16_t>(112 + (qt_key - Qt::Key_F1));
  for (const KeyRow& k : kKeys)
    if (k.qt == qt_key) return k.vk;
  // On 0 the window's event filter leaves a key pressed without Alt to Qt.
  return 0;
}

}  // namespace hq::qt
