/*
 * Turns the dialog's values into calls on the editor control and reports a search that has ended.
 * Load() takes the values from the control, the commands start a search or carry on the one the
 * control holds, and Close() stores the values and drops that search.
 */
#include "ide/editor/find/find_dialog.h"

#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

uint8_t FindValues::settings_byte() const {
  // Whole word, regex, down and start 2 give 1 + 4 + 16 + 64 = 85; Load() takes the same bits
  // apart.
  return uint8_t((word ? 1 : 0) | (match_case ? 2 : 0) | (regex ? 4 : 0) | (fuzzy ? 8 : 0) |
                 (down ? 16 : 0) | ((start & 3) << 5));
}

void FindModel::Load() {
  const uint8_t b = control_.find_settings_byte();
  v_.find_text = control_.GetFindStr();
  v_.word = b & 1;
  v_.match_case = b & 2;
  v_.regex = b & 4;
  v_.fuzzy = b & 8;
  v_.down = (b & 16) != 0;
  v_.start = (b >> 5) & 3;
  // Two bits can hold 3, but the starts run from 0 to 2.
  if (v_.start > 2) v_.start = 0;
}

std::array<int, 5> FindModel::button_order() const {
  if (mode_ == 1) return {1, kReplaceButton, kFindAllButton, 2, kFindHelp};
  // Find mode has four buttons; the 0 fills up the array.
  return {1, kFindAllButton, 2, kFindHelp, 0};
}

int32_t FindModel::FindNext() {
  const FindValues& v = v_;
  FindState* state = control_.find_state();
  int32_t r;
  if (state && !state->replacing) {
    state->pattern = v.find_text;
    // The mask keeps the four option bits; direction and start go into fields of their own below.
    state->flags = uint8_t(v.settings_byte() & 15);
    state->direction = v.down ? 1 : 0;
    state->start_kind = uint8_t(v.start);
    r = control_.NextFind();
  } else {
    // No search yet, or the Replace button made it a replacing one: a
    // new search from the chosen start.
    if (state) control_.ClearFindState();
    r = control_.StartFind(v.find_text, v.down, int16_t(v.start), v.word, v.match_case, v.regex, v.fuzzy);
  }
  if (r == -1) control_.ShowMessageId(kStrFindEnded, kStyleInformation);
  return r;
}

int32_t FindModel::Replace() {
  const FindValues& v = v_;
  if (FindState* state = control_.find_state()) {
    state->replacing = true;
    state->replacement = v.replace_text;
    state->pattern = v.find_text;
  } else if (control_.StartRep(v.find_text, v.replace_text, v.down, int16_t(v.start), v.word,
                               v.match_case, v.regex, v.fuzzy) == -1) {
    control_.ShowMessageId(kStrReplaceEnded, kStyleInformation);
    return -1;
  }
  const int32_t r = control_.NextRep();
  if (r == -1) control_.ShowMessageId(kStrReplaceEnded, kStyleInformation);
  return r;
}

void FindModel::FindOrReplaceAll() {
  const FindValues& v = v_;
  if (mode_ == 1)
    control_.RepAll(v.find_text, v.replace_text, v.down, int16_t(v.start), v.word, v.match_case, v.regex,
                    v.fuzzy);
  else
    control_.FindAll(v.find_text, v.down, int16_t(v.start), v.word, v.match_case, v.regex, v.fuzzy);
}

void FindModel::Close() {
  control_.StoreFindSettings(v_.settings_byte(), v_.find_text);
  control_.ClearFindState();
}

int FindModel::help_keyword_id() const { return mode_ == 1 ? kStrHelpReplace : kStrHelpFind; }

}  // namespace uxo
