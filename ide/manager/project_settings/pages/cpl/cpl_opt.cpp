// The optimisation sub-dialog and the detailed optimisation dialog.
#include <algorithm>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/cpl/cpl_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_cpl_ids;
constexpr uint32_t kMsgNoFunction = 8155, kMsgBadName = 8143, kMsgTwice = 8139, kMsgNoSelection = 8140,
                   kMsgMax127 = 8179;
// The level list's indices: 0 none to 4, then speed and size priority.
constexpr int kLevelSpeed = 5, kLevelSize = 6;

bool offered(const CCplOptionWork& w, ManCplSupport s) { return w.supported[s] != 0; }
// A click gives only on or off. A box still mixed at OK was therefore not touched, and OnOK leaves
// its value alone.
int clicked_state(int state) { return state == kManBoxChecked ? kManBoxChecked : kManBoxUnchecked; }

// The first index the level list gives to a record level, and back: the
// priorities follow the levels, or stand alone when only they are offered.
int level_of_index(const CCplOptionWork& w, int index) {
  // With only the priorities offered, index 0 is speed (5) and index 1 is size (6); with the
  // levels offered, index and level are the same.
  return offered(w, kCplSupOptimize) ? index : index + kLevelSpeed;
}
int index_of_level(const CCplOptionWork& w, int level) {
  // Items with different levels select no line.
  if (level == kManMixedNumber) return -1;
  return offered(w, kCplSupOptimize) ? level : level - kLevelSpeed;
}

// The presets a level sets: evaluation, unrolling, library, scheduling.
struct Preset {
  uint8_t eopt, unroll, lib, schedule;
};
// One row for each level, so the row number must match the level: 0 to 4, then speed (5) and size
// (6). Level 3 gives 0, 1, 0, 1, which is unrolling and scheduling only; size priority gives
// evaluation and scheduling without unrolling or library.
constexpr Preset kPresets[] = {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1},
                               {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}};

// The detailed dialog's boxes: where each value is kept, its change item,
// and whether the box shows it inverted.
enum class Kind { kKeyword, kSwitch, kIndexed };
// which is an index into the record's keywords, switches or indexes, depending on kind. For an
// inverted box a stored 0 is shown as checked.
struct DetailBox {
  int id;
  ManCplSupport support;
  Kind kind;
  int which;
  uint32_t item;
  bool inverted;
};
constexpr DetailBox kUnrollBox{ids::kUnroll, kCplSupUnroll, Kind::kKeyword, kCplKwUnroll, 0x1, false};
constexpr DetailBox kSwplBox{ids::kSwpl, kCplSupSwpl, Kind::kIndexed, kCplIdxSwpl, 0x2000, true};
constexpr DetailBox kLibBox{ids::kLib, kCplSupLib, Kind::kKeyword, kCplKwLib, 0x2, false};
constexpr DetailBox kEoptBox{ids::kEopt, kCplSupEopt, Kind::kKeyword, kCplKwEopt, 0x4, false};
constexpr DetailBox kScheduleBox{ids::kSchedule, kCplSupScheduleText, Kind::kKeyword, kCplKwSchedule, 0x8, false};
constexpr DetailBox kInsnBox{ids::kInsnSchedule, kCplSupScheduleIndex, Kind::kIndexed, kCplIdxSchedule, 0x10, true};
constexpr DetailBox kGsBox{ids::kGs, kCplSupGs, Kind::kIndexed, kCplIdxGs, 0x20, false};
constexpr DetailBox kAddSpBox{ids::kAddSp, kCplSupAddSp, Kind::kKeyword, kCplKwAddSp, 0x40, false};
constexpr DetailBox kAliasBox{ids::kAlias, kCplSupAlias, Kind::kIndexed, kCplIdxAlias, 0x80, true};
constexpr DetailBox kXautoBox{ids::kXauto, kCplSupXauto, Kind::kSwitch, kCplSwXauto, 0x100, false};
constexpr DetailBox kCondBox{ids::kCond, kCplSupPredicate, Kind::kIndexed, kCplIdxPredicate, 0x4000, false};
// In the order OK writes them.
constexpr const DetailBox* kWriteOrder[] = {&kUnrollBox, &kSwplBox, &kLibBox, &kEoptBox, &kScheduleBox, &kInsnBox,
                                            &kGsBox, &kAddSpBox, &kAliasBox, &kXautoBox, &kCondBox};

// Brings the three kinds to one scale of 0, 1 or mixed. An index of 2 reads as 1, and the number
// that marks a mixed index becomes the flag the boxes use.
int value_of(const CCplOptionWork& w, const DetailBox& b) {
  switch (b.kind) {
    case Kind::kKeyword: return w.keywords[static_cast<size_t>(b.which)];
    case Kind::kSwitch: return w.switches[static_cast<size_t>(b.which)];
    case Kind::kIndexed: {
      const int v = w.indexes[static_cast<size_t>(b.which)];
      return v == kManMixedNumber ? kManMixedFlag : v != 0;
    }
  }
  return 0;
}
// Takes the value as the record keeps it; an inverted box must be turned round by the caller. The
// change item is added each time, so callers that want only real changes compare first.
void store(CCplOptionWork& w, const DetailBox& b, int value) {
  switch (b.kind) {
    case Kind::kKeyword: w.keywords[static_cast<size_t>(b.which)] = static_cast<uint8_t>(value); break;
    case Kind::kSwitch: w.switches[static_cast<size_t>(b.which)] = static_cast<uint8_t>(value); break;
    case Kind::kIndexed: w.indexes[static_cast<size_t>(b.which)] = value; break;
  }
  w.changes.Add(kCplGroupTuning, b.item);
}
void set_preset(CCplOptionWork& w, const DetailBox& b, int value) { store(w, b, value); }

// The lists of the detailed dialog, with their record index.
struct DetailList {
  int id, label;
  int which;
  uint32_t item;
};
constexpr DetailList kNeList{ids::kNe, ids::kNeLabel, kCplIdxNe, 0x8000};
constexpr DetailList kAlignList{ids::kAlign, ids::kAlignLabel, kCplIdxA, 0x800};
constexpr DetailList kArgList{ids::kArg, ids::kArgLabel, kCplIdxArg, 0x1000};

// Every option the Details button opens.
constexpr ManCplSupport kDetailSupports[] = {
    kCplSupAIndex2, kCplSupArg, kCplSupAddSp, kCplSupXauto, kCplSupXList, kCplSupUnroll, kCplSupAlias, kCplSupScheduleText,
    kCplSupEopt, kCplSupLib, kCplSupGs, kCplSupNe, kCplSupPredicate, kCplSupSwpl, kCplSupScheduleIndex, kCplSupAIndex3};

}  // namespace

// The optimisation sub-dialog.

CManGuiTolOptCplOpt::CManGuiTolOptCplOpt(CManGuiTolOptCpl& page) : CManGuiToolSubDialog(page), ManCplSub(page) {}

// The order of the entries is what level_of_index and index_of_level count on: none, levels 1 to
// 4, speed, size, with either group left out when it is not offered.
void CManGuiTolOptCplOpt::OnInitDialog() {
  ManListState& level = form.combos[ids::kLevel];
  level.items.clear();
  if (CCplOptionWork* w = cpl.work()) {
    if (offered(*w, kCplSupOptimize)) {
      level.items.push_back(ManCplText(kCplTxtNone));
      for (int i = 1; i <= 4; ++i) level.items.push_back(ManCplText(kCplTxtLevel) + std::to_string(i));
    }
    if (offered(*w, kCplSupSpeedSize)) {
      level.items.push_back(ManCplText(kCplTxtSpeed));
      level.items.push_back(ManCplText(kCplTxtSize));
    }
    // The entries stand in the order of the stored values, so 0 is 20 bit, 1 is 32 bit, and the
    // list index goes into the record unchanged.
    if (offered(*w, kCplSupAddress))
      for (int id : {ids::kCode, ids::kData}) form.combos[id].items = {ManCplText(kCplTxt20Bit), ManCplText(kCplTxt32Bit)};
  }
  // Comes last because it selects lines in the lists just filled.
  Refresh();
}

void CManGuiTolOptCplOpt::Refresh() {
  CCplOptionWork* w = cpl.work();
  if (IsSheetFailed() || w == nullptr) return;
  const bool levels = offered(*w, kCplSupOptimize) || offered(*w, kCplSupSpeedSize);
  form.show(ids::kLevel, levels);
  form.show(ids::kLevelLabel, levels);
  if (levels) {
    form.combos[ids::kLevel].sel = index_of_level(*w, w->optimize_level);
    // With mixed levels there is no single level to open the detailed dialog for, so Details stays
    // disabled until one is chosen.
    form.enable(ids::kDetails, w->optimize_level != kManMixedNumber);
  }
  const bool sizes = offered(*w, kCplSupAddress);
  for (int id : {ids::kCodeLabel, ids::kCode, ids::kDataLabel, ids::kData}) form.show(id, sizes);
  if (sizes) {
    form.combos[ids::kCode].sel = w->code_long == kManMixedNumber ? -1 : w->code_long;
    form.combos[ids::kData].sel = w->data_long == kManMixedNumber ? -1 : w->data_long;
  }
  // Details is shown as soon as one of the options behind it is offered; whether it can be pressed
  // is decided above by the level.
  form.show(ids::kDetails, std::any_of(std::begin(kDetailSupports), std::end(kDetailSupports),
                                       [&](ManCplSupport s) { return offered(*w, s); }));
}

// Stores the choice in the record and passes it on. A size choice ends early; a level choice also
// brings its presets and, for the two priorities, the symbol sizes.
void CManGuiTolOptCplOpt::OnChosen(int id, int index) {
  if (IsSheetFailed() || index < 0) return;
  CCplOptionWork* w = cpl.work();
  form.combos[id].sel = index;
  if (id == ids::kCode || id == ids::kData) {
    if (w != nullptr) {
      (id == ids::kCode ? w->code_long : w->data_long) = index;
      w->changes.Add(kCplGroupOptimize, id == ids::kCode ? kCplItemCodeLong : kCplItemDataLong);
    }
    complete();
    return;
  }
  if (id != ids::kLevel || w == nullptr) return;
  const int level = level_of_index(*w, index);
  w->optimize_level = level;
  w->changes.Add(kCplGroupOptimize, kCplItemOptimize);
  if (level == kLevelSpeed || level == kLevelSize) {
    // The priorities take the short symbol sizes.
    w->code_long = w->data_long = 0;
    // The sizes changed in the record without the user touching their lists, so they are reported
    // as changes too.
    w->changes.Add(kCplGroupOptimize, kCplItemCodeLong);
    w->changes.Add(kCplGroupOptimize, kCplItemDataLong);
    form.combos[ids::kCode].sel = form.combos[ids::kData].sel = 0;
  }
  cpl.MarkOwnOptions();
  // Applied before the presets are written. Those only enter the record and its change list, so a
  // second Apply follows them.
  cpl.Apply();
  if (level >= 0 && level < static_cast<int>(std::size(kPresets))) {
    const Preset& p = kPresets[level];
    // The presets overwrite what the detailed dialog set earlier for these four options. Changes
    // made there have to come after the choice of level.
    set_preset(*w, kEoptBox, p.eopt);
    set_preset(*w, kUnrollBox, p.unroll);
    set_preset(*w, kLibBox, p.lib);
    set_preset(*w, kScheduleBox, p.schedule);
  }
  cpl.Apply();
  form.enable(ids::kDetails, true);
  UpdatePageText();
}

void CManGuiTolOptCplOpt::OnButton(int id) {
  if (id != ids::kDetails || IsSheetFailed()) return;
  CCplOptionWork* w = cpl.work();
  if (w == nullptr) return;
  const int sel = form.combos[ids::kLevel].sel;
  // A level list with nothing selected passes its -1 on; otherwise the dialog gets the record's
  // level, not the list index.
  CManGuiTolOptCplOptDetail detail(w, sel < 0 ? sel : level_of_index(*w, sel));
  if (run_detail(detail) != kManAnswerOk) {
    // Whatever closed it, the function list is as it was.
    detail.OnCancel();
    return;
  }
  // The dialog wrote its values into the record only; they go further from here, and only after
  // OK.
  cpl.MarkOwnOptions();
  cpl.Apply();
  UpdatePageText();
}

bool CManGuiTolOptCplOpt::OnReturn(int focused) {
  if (IsSheetFailed() || focused != ids::kDetails || !form.enabled(ids::kDetails)) return false;
  OnButton(ids::kDetails);
  return true;
}

// The detailed dialog.

void CManGuiTolOptCplOptDetail::OnInitDialog() {
  if (record_ == nullptr) return;
  CCplOptionWork& w = *record_;
  // While this is set, OnEditChanged does not take the filling of the count field for typing.
  initialising_ = true;
  for (const DetailBox* b : kWriteOrder) {
    form.show(b->id, offered(w, b->support));
    if (!offered(w, b->support)) continue;
    int v = value_of(w, *b);
    // A mixed value has no opposite and is shown as it is; otherwise a stored 0 checks the box,
    // and 1 clears it.
    if (b->inverted && v != kManMixedFlag) v = v == 0 ? 1 : 0;
    form.boxes[b->id] = v;
  }
  form.show(ids::kXautoLines, offered(w, kCplSupXauto));
  form.set_text(ids::kXautoLines, w.xauto_value, 255);
  // The list as it is now, for Cancel.
  saved_ = w.x_items;
  const bool x = offered(w, kCplSupXList);
  form.show(ids::kXName, x);
  form.show(ids::kXNameLabel, x);
  form.set_text(ids::kXName, "", 4096);
  fill_lines();
  // Fills one list and selects the line for the stored index; a mixed index selects none, which
  // OnOK later takes as no choice.
  const auto list = [&](const DetailList& l, bool shown, std::vector<std::string> entries) {
    form.show(l.id, shown);
    form.show(l.label, shown);
    form.combos[l.id].items = std::move(entries);
    const int v = w.indexes[static_cast<size_t>(l.which)];
    form.combos[l.id].sel = v == kManMixedNumber ? -1 : v;
  };
  // Both forms of the alignment option share one stored index. Their first two entries are the
  // same, so 0 and 1 mean 1 and 4 bytes in either list.
  if (offered(w, kCplSupAIndex2))
    list(kAlignList, true, {ManCplText(kCplTxt1Byte), ManCplText(kCplTxt4Byte)});
  else
    list(kAlignList, offered(w, kCplSupAIndex3),
         {ManCplText(kCplTxt1Byte), ManCplText(kCplTxt4Byte), ManCplText(kCplTxt8Byte)});
  list(kArgList, offered(w, kCplSupArg), {ManCplText(kCplTxtStatic), ManCplText(kCplTxtDynamic)});
  // The frame around the two goes with them.
  form.show(ids::kAlignFrame, form.controls[ids::kAlign].shown || form.controls[ids::kArg].shown);
  list(kNeList, offered(w, kCplSupNe),
       {ManCplText(kCplTxtNeNone), ManCplText(kCplTxtNeBranch), ManCplText(kCplTxtNeLoop)});

  const int level_dependent[] = {ids::kEopt,  ids::kAlias,    ids::kUnroll,    ids::kLib,     ids::kXauto,
                                 ids::kXautoLines, ids::kXNameLabel, ids::kXName, ids::kXList, ids::kXSet,
                                 ids::kXDelete, ids::kXGroup, ids::kXListLabel, ids::kSwpl,    ids::kCond,
                                 ids::kInsnSchedule, ids::kGs, ids::kNeLabel, ids::kNe};
  // At level 0 the options named above are greyed. The schedule and stack boxes and the alignment
  // and argument lists are not among them.
  for (int id : level_dependent) form.enable(id, level_ != 0);
  if (level_ != 0) {
    // These lines narrow what the loop has just enabled, so they must follow it: no unrolling at
    // level 1, the line count only with its switch on, and kSwpl only with unrolling on.
    form.enable(ids::kUnroll, level_ != 1);
    form.enable(ids::kXautoLines, w.switches[kCplSwXauto] == 1);
    form.enable(ids::kSwpl, w.keywords[kCplKwUnroll] == 1);
    // The schedule index is stored inverted, so 0 means its box is checked; OnClicked keeps the
    // same tie between the two boxes.
    form.enable(ids::kGs, w.indexes[kCplIdxSchedule] == 0);
    buttons();
  }
  initialising_ = false;
}

// Fills the sorted list and, beside it, line_items, which gives the x_items index of each line.
// Any change to x_items makes those indexes stale, so this has to run again after an add or a
// delete.
void CManGuiTolOptCplOptDetail::fill_lines() {
  functions.ResetContent();
  line_items.clear();
  if (record_ == nullptr) return;
  std::vector<int> order(record_->x_items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ManListSortsBefore(record_->x_items[static_cast<size_t>(a)].text, record_->x_items[static_cast<size_t>(b)].text);
  });
  for (int i : order) {
    const CplXItem& x = record_->x_items[static_cast<size_t>(i)];
    const int line = functions.AddString(x.text);
    // A function that only some of the selected items list is greyed.
    functions.Enable(line, x.present == 1);
    line_items.push_back(i);
  }
  // The list may have become shorter. With no lines left this gives -1, nothing selected.
  if (selection >= functions.GetCount()) selection = functions.GetCount() - 1;
  if (selection >= 0) functions.SetSel(selection, true);
}

void CManGuiTolOptCplOptDetail::buttons() {
  // At level 0 Set and Delete were greyed by OnInitDialog and must stay so, whatever the name
  // field holds.
  if (level_ == 0) return;
  form.enable(ids::kXSet, !form.text(ids::kXName).empty());
  form.enable(ids::kXDelete, selection >= 0);
}

void CManGuiTolOptCplOptDetail::fill_name() {
  const std::string t = selection >= 0 ? functions.item(selection).text : std::string();
  form.set_text(ids::kXName, t, 4096);
  if (!t.empty()) focus_on(ids::kXName);
}

// Changes only the form; the record gets the boxes in OnOK, so Cancel has nothing to undo for
// them.
void CManGuiTolOptCplOptDetail::OnClicked(int id, int state) {
  const bool locked = (id == ids::kLib || id == ids::kEopt) && (level_ == 4 || level_ == kLevelSpeed);
  // These cannot be switched off at level 4 or at speed priority.
  state = locked ? kManBoxChecked : clicked_state(state);
  form.boxes[id] = state;
  if (id == ids::kUnroll) {
    form.enable(ids::kSwpl, state == kManBoxChecked);
    // kSwpl follows unrolling both ways. Its box is inverted, so clearing unrolling leaves it
    // clear and OnOK works out 1 for it.
    form.boxes[ids::kSwpl] = state == kManBoxChecked ? kManBoxChecked : kManBoxUnchecked;
  } else if (id == ids::kInsnSchedule) {
    form.enable(ids::kGs, state == kManBoxChecked);
    // Cleared on either click, so after scheduling is switched back on the user has to choose this
    // one again.
    form.boxes[ids::kGs] = kManBoxUnchecked;
  } else if (id == ids::kXauto) {
    form.enable(ids::kXautoLines, state == kManBoxChecked);
  }
}

void CManGuiTolOptCplOptDetail::OnEditChanged(int id, const std::string& text) {
  form.edits[id].text = text;
  // OnOK checks the count only when it was typed here.
  if (id == ids::kXautoLines && !initialising_) lines_edited_ = true;
  if (id == ids::kXName) {
    buttons();
    name_edited_ = true;
  }
}

void CManGuiTolOptCplOptDetail::OnEditFocus(int id, bool gained, bool) {
  if (id == ids::kXName) form.default_button = gained ? ids::kXSet : 0;
}

void CManGuiTolOptCplOptDetail::OnListSelected(int id, int row) {
  if (id != ids::kXList) return;
  selection = row >= 0 && row < functions.GetCount() ? row : -1;
  if (selection >= 0) functions.SetSel(selection, true);
  form.set_text(ids::kXName, selection >= 0 ? functions.item(selection).text : std::string(), 4096);
  // The name in the field now comes from the list, so OnOK has no pending text to ask about.
  name_edited_ = false;
  buttons();
}

bool CManGuiTolOptCplOptDetail::OnReturn(int focused) {
  if ((focused == ids::kXName || focused == ids::kXSet) && form.enabled(ids::kXSet)) {
    set_function();
    return true;
  }
  if (focused == ids::kXDelete && form.enabled(ids::kXDelete)) {
    delete_function();
    return true;
  }
  return false;
}

void CManGuiTolOptCplOptDetail::OnButton(int id) {
  if (id == ids::kXSet) set_function();
  if (id == ids::kXDelete) delete_function();
}

// Returns true only when the name went into the list; OnOK keeps the dialog open on false.
bool CManGuiTolOptCplOptDetail::set_function() {
  const std::string& typed = form.text(ids::kXName);
  const std::string name = ManTrim(typed);
  if (name.empty()) {
    ManMessageBox(kMsgNoFunction);
    focus_on(ids::kXName);
    return false;
  }
  if (const int bad = ManCheckIdentifier(name); bad >= 0) {
    ManMessageBox(kMsgBadName);
    const size_t lead = typed.find(name);
    focus_on(ids::kXName, static_cast<int>((lead == std::string::npos ? 0 : lead) + static_cast<size_t>(bad)),
             static_cast<int>(ManCharLen(name, static_cast<size_t>(bad))));
    return false;
  }
  int line = -1;
  // Function names are compared without letter case, unlike the macro names of this page.
  for (int i = 0; i < functions.GetCount() && line < 0; ++i)
    if (ManEqualNoCase(functions.item(i).text, name)) line = i;
  std::string shown = name;
  if (line >= 0) {
    const int item = line_items[static_cast<size_t>(line)];
    // A name that every selected item already lists is a duplicate. A greyed one is not refused,
    // because adding it extends it to the other items.
    if (record_ == nullptr || record_->x_items[static_cast<size_t>(item)].present == 1) {
      ManMessageBox(kMsgTwice);
      return false;
    }
    // A function only some of the selected items list becomes everyone's.
    record_->AddXChange(record_->x_items[static_cast<size_t>(item)].text, kCplXExisting, item);
    // The spelling in the record wins: typing main where the list has Main shows Main.
    shown = record_->x_items[static_cast<size_t>(item)].text;
  } else if (record_ != nullptr) {
    record_->x_items.push_back({name, 1});
    record_->AddXChange(name, kCplXAdd);
  }
  fill_lines();
  // The list has been sorted again, so the line is found by its text and not by its old position.
  for (int i = 0; i < functions.GetCount(); ++i)
    if (functions.item(i).text == shown) selection = i;
  if (selection >= 0) functions.SetSel(selection, true);
  form.set_text(ids::kXName, shown, 4096);
  focus_on(ids::kXName);
  buttons();
  name_edited_ = false;
  return true;
}

void CManGuiTolOptCplOptDetail::delete_function() {
  if (selection < 0 || selection >= functions.GetCount()) {
    ManMessageBox(kMsgNoSelection);
    return;
  }
  if (record_ != nullptr) {
    const int item = line_items[static_cast<size_t>(selection)];
    // Copied before the erase, because the change list still needs the name afterwards.
    const std::string text = record_->x_items[static_cast<size_t>(item)].text;
    record_->x_items.erase(record_->x_items.begin() + item);
    record_->AddXChange(text, kCplXRemove);
  }
  fill_lines();
  if (functions.GetCount() == 0) selection = -1;
  else selection = std::min(selection, functions.GetCount() - 1);
  if (selection >= 0) functions.SetSel(selection, true);
  form.set_text(ids::kXName, selection >= 0 ? functions.item(selection).text : std::string(), 4096);
  focus_on(ids::kXName);
  name_edited_ = false;
  buttons();
}

// Returns false to keep the dialog open. The pending name and the count are settled before the
// loop that writes the boxes, so a refusal there leaves the boxes and drop-down lists unwritten.
bool CManGuiTolOptCplOptDetail::OnOK() {
  // A name typed but not set is asked about: Yes adds it, No drops it and goes on, Cancel returns
  // to the dialog.
  if (name_edited_ && !form.text(ids::kXName).empty()) {
    const int answer = ManMessageBox(0, ManLoadString(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel);
    if (answer == kManAnswerCancel) return false;
    if (answer == kManAnswerYes && !set_function()) return false;
  }
  if (form.box(ids::kXauto) != kManBoxUnchecked && lines_edited_) {
    uint32_t value = 0;
    // 127 is accepted, 128 is refused.
    if (!ManCheckOptionValue(value, form.text(ids::kXautoLines), 10) || value > 127) {
      ManMessageBox(kMsgMax127);
      focus_on(ids::kXautoLines);
      return false;
    }
  }
  if (record_ == nullptr) return false;
  CCplOptionWork& w = *record_;
  for (const DetailBox* b : kWriteOrder) {
    if (!offered(w, b->support)) continue;
    const int box = form.box(b->id);
    // A mixed box was not touched, so the selected items keep their different values.
    if (box == kManBoxMixed) continue;
    const int value = b->inverted ? 1 - box : box;
    // Only a difference is stored and reported. value_of reads an index of 2 as 1, so a box left
    // as it was does not reduce that 2 to 1.
    if (value_of(w, *b) != value) store(w, *b, value);
    if (b == &kGsBox) {
      if (offered(w, kCplSupNe) && form.combos[ids::kNe].sel >= 0 &&
          form.combos[ids::kNe].sel != w.indexes[kCplIdxNe]) {
        w.indexes[kCplIdxNe] = form.combos[ids::kNe].sel;
        w.changes.Add(kCplGroupTuning, kNeList.item);
      }
    }
  }
  for (const DetailList* l : {&kAlignList, &kArgList}) {
    const ManListState& s = form.combos[l->id];
    // A selection of -1 comes from a mixed value nobody changed and is passed over. The other
    // tests leave out a list whose option is not offered.
    if (s.sel >= 0 && s.sel != w.indexes[static_cast<size_t>(l->which)] &&
        (l->which != kCplIdxA || offered(w, kCplSupAIndex2) || offered(w, kCplSupAIndex3)) &&
        (l->which != kCplIdxArg || offered(w, kCplSupArg))) {
      w.indexes[static_cast<size_t>(l->which)] = s.sel;
      w.changes.Add(kCplGroupTuning, l->item);
    }
  }
  if (offered(w, kCplSupXauto) && !ManEqualNoCase(form.text(ids::kXautoLines), w.xauto_value)) {
    // The count as the option file will keep it.
    std::string decimal;
    const std::string& typed = form.text(ids::kXautoLines);
    // Text that cannot be converted is kept as typed, without the blanks around it.
    w.xauto_value = ManRadixTextToText(typed, decimal, 10, 10) ? decimal : ManTrim(typed);
    w.changes.Add(kCplGroupTuning, kCplItemXautoValue);
  }
  return true;
}

// Set and Delete change the function list in the record at once, so it is the one part that has to
// be put back.
void CManGuiTolOptCplOptDetail::OnCancel() {
  if (record_ == nullptr || !offered(*record_, kCplSupXList)) return;
  // The list exactly as it was; nothing else was written yet.
  record_->x_items = saved_;
  // The noted adds and removals go as well; otherwise a later Apply would still carry them out.
  record_->ClearChanges();
}

// The dialog registry is asked first. Only when it gives no answer does the host run the dialog
// from its template, and either way the result is the button that closed it.
int ManRunCplOptDetail(CManGuiTolOptCplOptDetail& dialog) {
  ManCplDetailRequest request;
  if (auto answer = ui::show_dialog("CManGuiTolOptCplOptDetail", &dialog, request)) return *answer;
  ManModalRequest modal;
  modal.template_id = man_cpl_ids::kDetail;
  modal.data = &dialog;
  return ManGetHost().modal(modal);
}
