// What the settings dialogs that keep a list of entries share: the fields
// of an entry are set into the list by a button, and OK asks about fields
// that were typed but not set.
#pragma once

class ManSettingsListDialog {
 public:
  virtual ~ManSettingsListDialog() = default;
  bool modified = false;   // the fields changed since an entry was set, deleted or selected
  int default_button = 1;  // the button Enter presses (1 OK)

  // The list got the focus: Enter is OK again.
  void OnListFocus() { default_button = 1; }
  // With pending fields asks 8707: Yes sets them (a refusal keeps the
  // dialog open), No drops them, Cancel keeps the dialog open. False keeps
  // it open.
  bool OnOK();

 protected:
  // Whether the fields hold an entry that could be set now.
  virtual bool pending() const = 0;
  // Set: false when the fields were refused.
  virtual bool set_entry() = 0;
};
