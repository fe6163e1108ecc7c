// The UI script that M513_UI_SCRIPT names: one step a line, run in order
// once the program's main window is up, each after the program has
// nothing else to do.
//   answer message ok|cancel|yes|no
//   answer file PATH | answer file cancel
//       (a file chooser of the program's own takes it as well)
//   answer colour 0xBBGGRR | answer colour cancel
//   answer font SIZE [bold] [italic] FACE | answer font cancel
//       (the face the rest of the line, the size in points)
//   answer dialog ID ACTION... BUTTONS [shot FILE]
//       (ID "any": the next dialog that asks, whichever it is, or
//       any other question, answered Cancel)
//       the actions and presses in order, as a person would make them,
//       then the last button, which closes the dialog (a refusal takes the
//       next answer of that id). BUTTONS are ok, cancel, yes, no or
//       control ids with commas between ("1001,ok"); a shot is taken where
//       it stands, while the dialog shows ("screen FILE" there takes the
//       whole screen, with the windows the dialog opened beside it). The
//       actions:
//         set CONTROL TEXT     types the text into an edit or editable
//                              combo (TEXT "quoted" when it holds blanks,
//                              with \" and \\ inside)
//         check CONTROL 0|1    a check box or radio button
//         select CONTROL N     entry N of a combo or list, or page N of a
//                              sheet's tab control (12320)
//         drop CONTROL         opens a combo's list (a shot then shows it)
//         texts FILE           the audit of the dialog's texts appended to
//                              FILE (see texts below)
//   dialog ID ACTION... [BUTTONS] [shot FILE]
//                       the same in a dialog that stays open beside the
//                       windows (a find or search dialog); every press is made
//   command ID          a command by its id, routed as a menu's
//   key KEYS            a key sequence ("Right", "Ctrl+End") sent to the focused
//                       window, or to the pop-up menu open over it
//                       (accelerators of menus are run with command)
//   type TEXT           the text (UTF-8, the rest of the line) committed to the
//                       focused window as an input method commits what was typed
//   drag X Y DX DY      a left-button drag from the main window's point X,Y
//                       by DX,DY (the widget under the point gets it)
//   drag NAME DX DY     the same from the middle of the widget of that object
//                       name, a path of names ("bar5008/splitter") for one
//                       inside another
//   double NAME X Y     a left-button double click at the point X,Y of the
//                       widget of that object name (a path as for drag)
//   right NAME X Y      a right-button click at the point X,Y of the widget of
//                       that object name (a path as for drag; of several, the
//                       one in the active sub-window), with the pop-up menu
//                       request a person's click makes
//   hover NAME X Y      the mouse resting at the point X,Y of the widget of
//                       that object name (a path as for drag): the widget
//                       is asked for its tip there
//   menu PATH           opens a menu of the main window's bar as a click
//                       does, PATH the positions of its items ("0" the
//                       first menu, "0/3" the submenu of its fourth item);
//                       "menu close" closes the open menus
//   texts FILE          every text the main window shows in the process's
//                       language (its menus after their update pass, its tool
//                       bars and widgets) audited as the language tests
//                       audit them (common/ui/testing/text_audit.h): a line
//                       "# where: N texts" and one for each fault, appended
//   templates FILE      every dialog template the process registered, as its
//                       language and fonts show it: each control's text
//                       audited as texts are, and measured against its
//                       control (common/ui/testing/template_fit.h): a line
//                       "# templates: N texts" and one for each fault, appended
//   menus FILE          every entry of the main window's menu bar, after its
//                       update pass, and of each pop-up menu the program shows
//                       from then on, walked in the process's language
//                       (common/ui/testing/menu_audit.h): a line
//                       "# where: N entries" and one for each fault (an entry
//                       without a text; a menu of the bar that its access key
//                       does not open), appended
//   focus NAME          the widget of that object name (a path as for drag;
//                       of several, the one in the active sub-window) made
//                       the active window's and given the keys, as a click
//                       on it would
//   opened LABEL FILE   what came of the steps since the last opened step (or
//                       since the start), appended as one line
//                       "LABEL: ..." (common/ui/testing/menu_audit.h): the
//                       questions asked ("dialog 4309", "message box" with
//                       its text's first line in quotes, "file dialog"),
//                       the windows that were opened and closed (by object
//                       name; sub-windows, docking, tool and status bars
//                       too), the bars that were floated or docked
//                       ("floated NAME", "docked NAME") and the active
//                       sub-window; an answer the script gave that no
//                       question took is told and dropped
//   shows LABEL FILE TEXT
//                       whether TEXT (UTF-8, the rest of the line) shows in a
//                       window of the program now (as until looks), appended
//                       to FILE (one word) as "LABEL: shows TEXT" or
//                       "LABEL: does not show TEXT"
//   state LABEL FILE ID the entry of the main window's menus that runs the
//                       command ID, after their update pass, appended as
//                       "LABEL: state ID enabled|disabled", then "checked"
//                       or "unchecked" for an entry with a check mark
//   layout LABEL FILE   the sub-windows of the main window's work area as
//                       they stand now (a cascade's or tile's effect),
//                       appended as one line "LABEL: layout NAME X,Y WxH;
//                       ..." (common/ui/testing/menu_audit.h), the
//                       minimized ones left out
//   allow japanese TEXT / allow english TEXT
//                       a text (UTF-8, the rest of the line) the audits allow:
//                       Japanese in the English interface, English in the
//                       Japanese one
//   shot FILE           the main window as the X server shows it, as PNG
//   screen FILE         the whole screen, with the dialogs beside the window
//   wait MS
//   until MS TEXT       waits until TEXT (UTF-8, the rest of the line) shows in
//                       a window of the program (a label, button, field, text
//                       view, list, status bar, or the title of a window,
//                       sub-window or dock), at most MS ms; past that it says
//                       so on standard error ("line N: ... within MS ms") and
//                       the script ends there: the program is closed as quit
//                       closes it and no later step runs, so that no key goes
//                       to a window in another state than the script meant
//   until-file MS BYTES PATH
//                       the same until the file PATH (the rest of the line)
//                       holds at least BYTES bytes (a log the program writes)
//   until-holds MS PATH TEXT
//                       the same until the file PATH (one word) holds TEXT
//                       (the rest of the line): a file the program writes
//                       anew over one it wrote before
//   until-gone MS TEXT  the same until TEXT shows in no window (a busy line, a
//                       build's or run's progress box that closes)
//   until-open MS NAME  the same until a window of that object name (a dialog
//                       left open beside the windows: "dialog4307") is shown
//                       on the screen, or one inside the main window (a
//                       sub-window, a bar: a path as for drag) is shown
//   until-closed MS [NAME]
//                       the same until no window of that object name shows
//                       (a splash that goes by itself, a dialog whose answer
//                       is still taking its shots: "dialog2021"); without a
//                       name, until no dialog or question is under way (the
//                       dialogs a step opened, one after another, are over:
//                       the later steps run meanwhile while an answer takes
//                       its shots)
//   until-menu MS [TEXT]
//                       the same until a pop-up menu is open (a right click's,
//                       Shift+F10's, a menu step's, a submenu, a list that
//                       drops down as one), one of its items holding TEXT (the
//                       rest of the line, the items' & marks left out) when
//                       given
//   until-idle MS       the same until the program has no run or build under
//                       way (a debug run a menu's Go or Step started: what
//                       the program tells through common/ui/model/busy.h)
//   until-focus MS NAME the same until the keys go to the widget of that
//                       object name (a path as for drag; of several, the one
//                       in the active sub-window) or one inside it: it has
//                       the focus and no pop-up menu is open over it
//   until-answered MS   the same until every answer the script gave has been
//                       taken by its question and no question is under way (a
//                       command whose dialog comes after the program's own
//                       events)
//   until-active MS NAME
//                       the same until the active sub-window is of that
//                       object name (a window a command brings to the front)
// Steps on a dialog or widget wait for it as until does (30 s), and the
// first step waits for the main window to be shown on the screen.
//   quit
// Blank lines and lines beginning with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/prompts.h"

namespace ui {

struct DialogAction {
  enum class Kind { kSet, kCheck, kSelect, kPress, kShot, kScreen, kDrop, kTexts } kind = Kind::kPress;
  int control = 0;   // the control set, checked or selected; the button pressed
  int number = 0;    // the check state or the entry
  std::string text;  // the text typed; the shot's file
};

struct ScriptStep {
  enum class Kind {
    kAnswerMessage,
    kAnswerFile,
    kAnswerColour,
    kAnswerFont,
    kAnswerDialog,
    kDialog,
    kCommand,
    kKey,
    kDrag,
    kDoubleClick,
    kRightClick,
    kHover,
    kShot,
    kScreen,
    kWait,
    kQuit,
    kType,
    kMenu,
    kUntil,
    kUntilFile,
    kUntilHolds,
    kTexts,
    kTemplates,
    kAllowJapanese,
    kAllowEnglish,
    kMenus,
    kFocus,
    kOpened,
    kShows,
    kUntilGone,
    kUntilMenu,
    kUntilFocus,
    kUntilClosed,
    kUntilOpen,
    kUntilIdle,
    kUntilAnswered,
    kUntilActive,
    kLayout,
    kState
  } kind = Kind::kQuit;
  int number = 0;           // answer button, command id, dialog id, wait time, bound
  int button = 0;           // a dialog answer's last button
  std::vector<int> presses;  // a dialog answer's buttons before the last; a drag's X, Y, DX, DY or DX, DY;
                             // the bytes a file is waited for
  // A dialog's actions in order; an answer's last button is not among them.
  std::vector<DialogAction> actions;
  std::optional<std::string> text;  // path, keys, shot file; none for a cancelled file
  std::string label;                 // an opened, shows or state step's
  std::string file;                  // a shows or state step's; the file an until-holds step reads
  std::optional<unsigned> colour;
  std::optional<FontChoice> font;  // a font answer's; none for a cancelled one
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." when a line is not understood
};

ScriptParse parse_script(std::string_view text);

}  // namespace ui
