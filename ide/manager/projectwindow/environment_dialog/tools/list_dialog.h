// What the settings dialogs that keep a list of entries share: the fields
// of an entry are set into the list by a button, and OK asks about fields
// that were typed but not set.
#pragma once

class ManSettingsListDialog {
 public:
  virtual ~ManSettingsListDialog() = default;
  int sel = -1;            // the selected line, -1 none
  bool set_enabled = false;  // the fields hold an entry that Set takes now
  bool modified = false;   // the fields changed since an entry was set, deleted or selected
  int default_button = 1;  // the button Enter presses (1 OK)

  // A line chosen (-1, or one outside the list: none); the fields show
  // its entry.
  void OnSelect(int row);

  // The list got the focus: Enter is OK again.
  void OnListFocus() { default_button = 1; }
  // With pending fields asks 8707: Yes sets them (a refusal keeps the
  // dialog open), No drops them, Cancel keeps the dialog open. False keeps
  // it open.
  bool OnOK();

 protected:
  // Set: false when the fields were refused.
  virtual bool set_entry() = 0;
  virtual int count() const = 0;
  // The fields from the selected entry, emptied without one.
  virtual void show_selection() = 0;
  // The buttons' states.
  virtual void update_controls() = 0;
};
