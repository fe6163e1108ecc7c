// The set-up pages' data exchange for numbers, addresses, lists and
// paths: showing writes each value's text into its edit, saving reads the
// edit back and refuses a text that is not acceptable, with the focus
// back on that edit (the page stays open).
#pragma once

#include <map>
#include <set>
#include <string>

#include "common/ui/model/dialog_template.h"
#include "ide/manager/setup/num_value.h"

// The edits of one page as its view holds them.
struct ManSetupControls {
  std::map<int, std::string> text;
  std::set<int> disabled;
};

class ManSetupExchange {
 public:
  static constexpr size_t kFieldLength = 2048;
  static constexpr size_t kShownLength = 1024;

  ManSetupExchange(ManSetupControls& controls, bool save) : controls_(controls), save_(save) {}
  bool saving() const { return save_; }
  bool enabled(int id) const { return !controls_.disabled.count(id); }
  std::string Read(int id, size_t max) const;
  void Show(int id, const std::string& text);
  // The first refusal stays; later routines do nothing.
  bool Fail(int id);
  bool failed() const { return result_.has_value(); }
  const ui::Exchange& result() const { return result_; }

 private:
  ManSetupControls& controls_;
  bool save_;
  ui::Exchange result_;
};

// Each answers false once the exchange has failed.
bool ManDDXSetupNumber(ManSetupExchange& dx, int id, NumValue& value);
// Only when on is 1.
bool ManDDXSetupNumberIf(ManSetupExchange& dx, int id, NumValue& value, int on);
// The number and then its range test.
bool ManDDXSetupRangedNumber(ManSetupExchange& dx, int id, NumValue& value);
// Only while the edit is enabled; blanks alone are refused.
bool ManDDXSetupField(ManSetupExchange& dx, int id, NumValueList& list);
// At most max_length characters; empty only when allow_empty.
bool ManDDXSetupText(ManSetupExchange& dx, int id, std::string& text, int allow_empty,
                     size_t max_length = ManSetupExchange::kFieldLength);
