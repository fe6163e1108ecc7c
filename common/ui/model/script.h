// The UI script that M513_UI_SCRIPT names: one step a line, run in order
// once the program's main window is up, each after the program has
// nothing else to do.
//   answer message ok|cancel|yes|no
//   answer file PATH | answer file cancel
//   answer colour 0xBBGGRR | answer colour cancel
//   answer dialog ID BUTTONS [shot FILE]   buttons pressed in order, as ok,
//       cancel or control ids with commas between ("1001,ok"); the shot is
//       taken after the presses, while the dialog shows
//   command ID          a command by its id, routed as a menu's
//   key KEYS            a key sequence ("Right", "Ctrl+End") sent to the focused
//                       window (accelerators of menus are run with command)
//   drag X Y DX DY      a left-button drag from the main window's point X,Y
//                       by DX,DY (the widget under the point gets it)
//   drag NAME DX DY     the same from the middle of the widget of that object
//                       name, a path of names ("bar5008/splitter") for one
//                       inside another
//   shot FILE           the main window as the X server shows it, as PNG
//   wait MS
//   quit
// Blank lines and lines beginning with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct ScriptStep {
  enum class Kind { kAnswerMessage, kAnswerFile, kAnswerColour, kAnswerDialog, kCommand, kKey, kDrag, kShot, kWait, kQuit } kind = Kind::kQuit;
  int number = 0;           // answer button, command id, dialog id, wait time
  int button = 0;           // a dialog answer's last button
  std::vector<int> presses;  // a dialog answer's buttons before the last; a drag's X, Y, DX, DY or DX, DY
  std::optional<std::string> text;  // path, keys, shot file; none for a cancelled file
  std::optional<unsigned> colour;
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." when a line is not understood
};

ScriptParse parse_script(std::string_view text);

}  // namespace ui
