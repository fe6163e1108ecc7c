/*
 * Carries find options between a FindOptions value and the dialog's buttons, both ways; a control
 * the dialog lacks is skipped on showing and reads as off.
 */
#include "common/ui/qt/find_options_view.h"

#include <QAbstractButton>

namespace ui::qt {

namespace {

bool checked(const Dialog& d, int id) {
  auto* b = d.get<QAbstractButton>(id);
  return b && b->isChecked();
}

void set_checked(const Dialog& d, int id, bool on) {
  if (auto* b = d.get<QAbstractButton>(id)) b->setChecked(on);
}

}  // namespace

void show_find_options(const Dialog& d, const FindOptionIds& ids, const FindOptions& o) {
  set_checked(d, ids.word, o.word);
  set_checked(d, ids.match_case, o.match_case);
  set_checked(d, ids.regex, o.regex);
  set_checked(d, ids.fuzzy, o.fuzzy);
  set_checked(d, o.down ? ids.down : ids.up, true);
  // start is 1 for the top and 2 for the end; another value, such as 0, turns on the caret button.
  set_checked(d, o.start == 1 ? ids.top : o.start == 2 ? ids.end : ids.caret, true);
}

FindOptions read_find_options(const Dialog& d, const FindOptionIds& ids) {
  FindOptions o;
  o.word = checked(d, ids.word);
  o.match_case = checked(d, ids.match_case);
  o.regex = checked(d, ids.regex);
  o.fuzzy = checked(d, ids.fuzzy);
  o.down = checked(d, ids.down);
  // The caret button is not asked: with neither top nor end checked, start is 0.
  o.start = checked(d, ids.top) ? 1 : checked(d, ids.end) ? 2 : 0;
  return o;
}

}  // namespace ui::qt
