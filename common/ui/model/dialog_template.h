// Dialog templates as data: the controls of a numbered template in their
// order, placed in dialog units, which the view turns into pixels from
// the dialog font's metrics as the original platform did (a horizontal
// unit is a quarter of the font's average character width, a vertical one
// an eighth of its height). An exchange step checks a dialog's fields:
// a refusal names its message and the control that gets the focus back,
// and the dialog stays open.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace ui {

enum class ControlKind {
  kLabel,
  kButton,
  kDefaultButton,
  kRadio,       // the first of a group carries kGroupStart
  kCheck,
  kEdit,
  kList,        // report-style list (a tree view of rows)
  kCombo,       // drop-down list
  kGroupBox,
  kProgress,
  kSpin,        // up-down control bound to the control before it
  kCustom,      // the program places its own widget here
  kPicture,     // a static picture: the image the program registered under `picture`, filling the box
  kLine,        // a static etched line along the box's longer side (a separator)
};

enum ControlFlags : unsigned {
  kNone = 0,
  kGroupStart = 1,
  kHidden = 2,
  kDisabled = 4,
  kReadOnly = 8,
  kRightAligned = 16,
  kMultiLine = 32,  // an edit of several lines
  kEditable = 64,   // a drop-down list whose text may also be typed
};

struct ControlSpec {
  ControlKind kind;
  int id;            // -1 for a static without an id
  const char* text;  // English text of the template (null: none)
  int x, y, cx, cy;  // dialog units
  unsigned flags = kNone;
  int picture = 0;  // a picture's image (bitmap resource) id
};

struct DialogSpec {
  int id;
  int caption_id;      // string id of the caption (0: caption_text)
  const char* caption_text;
  const char* font_face;
  int point_size;
  int cx, cy;          // dialog units
  std::span<const ControlSpec> controls;
};

// Dialog units to pixels.
struct DialogUnits {
  int base_x = 8;   // average character width in pixels
  int base_y = 16;  // character height in pixels
  int x(int du) const { return du * base_x / 4; }
  int y(int du) const { return du * base_y / 8; }
};

// A refused exchange: the message to show and the control to focus.
struct ExchangeRefusal {
  std::string message;
  int focus_control = 0;
};
using Exchange = std::optional<ExchangeRefusal>;

}  // namespace ui
