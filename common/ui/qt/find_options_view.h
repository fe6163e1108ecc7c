// The option controls of a find or replace dialog: four check boxes, the
// two directions and the three starts, by the ids of the dialog's
// template.
#pragma once

#include "common/ui/model/find_options.h"
#include "common/ui/qt/dialog.h"

namespace ui::qt {

struct FindOptionIds {
  int word, match_case, regex, fuzzy, up, down, caret, top, end;
};

void show_find_options(const Dialog& dialog, const FindOptionIds& ids, const FindOptions& options);
FindOptions read_find_options(const Dialog& dialog, const FindOptionIds& ids);

}  // namespace ui::qt
