// Moving a dialog's records to and from its edit controls. Loading writes
// each record's text into its control; saving reads the control back,
// evaluates it and, on an error, shows the numbered messages and fails the
// exchange with the control named, so the dialog stays open and the view
// puts the focus back on that field.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "debugger/core/state/values.h"

// The controls of one dialog as its view holds them: each edit's text by
// control id ("1" and "0" for a check box or radio button), the controls
// the view has disabled, and the ones the dialog shows or hides (a control
// not named there keeps its template's state).
struct DialogControls {
  // A control shown in a font of its own rather than the dialog's (a list
  // of addresses in the debugger's fixed-pitch font, so that its columns
  // line up): the face and the size in tenths of a point (0: the
  // dialog's size).
  struct Font {
    std::string face;
    int tenths = 0;
    bool operator==(const Font&) const = default;
  };
  std::map<int, std::string> text;
  std::set<int> disabled;
  std::map<int, bool> shown;
  std::map<int, Font> fonts;
  void enable(int id, bool on) { on ? (void)disabled.erase(id) : (void)disabled.insert(id); }
  void show(int id, bool on) { shown[id] = on; }
  bool is_shown(int id) const {
    const auto it = shown.find(id);
    return it == shown.end() || it->second;
  }
};

// A check box's or radio button's text: "1" checked, "0" not.
inline std::string DebCheckText(bool on) { return std::string(1, on ? '1' : '0'); }

class CDataExchange {
 public:
  static constexpr size_t kFieldLength = 2048;  // the longest text a field gives

  CDataExchange(DialogControls& controls, bool save) : controls_(controls), save_(save) {}
  bool saving() const { return save_; }
  bool enabled(int id) const { return !controls_.disabled.count(id); }
  // At most max characters of the control's text.
  std::string Read(int id, size_t max) const;
  void Write(int id, const std::string& text) { controls_.text[id] = text; }
  // The exchange stops at its first failure, with the focus on id.
  void Fail(int id);
  bool failed() const { return failed_; }
  int focus() const { return focus_; }

 private:
  DialogControls& controls_;
  bool save_;
  bool failed_ = false;
  int focus_ = 0;
};

// Each answers false when the exchange failed (then or before).
bool DDX_DebAddress(CDataExchange& dx, int id, DebValue& value);
bool DDX_DebValue(CDataExchange& dx, int id, DebValue& value);
bool DDX_DebValueList(CDataExchange& dx, int id, CDebValueList& list);
bool DDX_DebRequiredText(CDataExchange& dx, int id, CDebValueBuffer& text);
bool DDX_DebFileName(CDataExchange& dx, int id, CDebFileName& name);
// A check box or radio button: 1 checked, 0 not; never fails.
bool DDX_Check(CDataExchange& dx, int id, int& value);
// A group of radio buttons: the index of the checked one in ids, -1
// when none is; never fails.
bool DDX_Radio(CDataExchange& dx, std::initializer_list<int> ids, int& index);
// A plain text (a static's); never fails.
bool DDX_Text(CDataExchange& dx, int id, std::string& value);
