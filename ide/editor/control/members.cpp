// The members of the control over its engine: properties, clipboard and
// editing, caret and scroll members, display switches and colours,
// keyword switches, search, marks, files and the remaining switches.
#include <algorithm>
#include <cstring>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "ide/editor/control/control_dialogs.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/file_names.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/text/text_functions.h"
#include "platform/paths.h"

namespace uxo {
namespace {

// 0 or 1 only; other values are ignored.
bool is_bool(int v) { return v == 0 || v == 1; }

// The kind number is itself the mask: kind 4 tests the bit worth 4. The answer is brought down to
// 0 or 1, so a host reading a property does not get the masked value.
int kind_bit_set(uint8_t bits, int kind) { return (bits & kind) ? 1 : 0; }

// The last separator of a path in the names' code (a trail byte 0x5C
// of a Shift JIS pair is none).
size_t last_separator(const std::string& path) { return plat::last_separator(path); }

}  // namespace

// --- properties ----------------------------------------------------------

int EditorControl::GetAutoIndent() { return auto_indent_; }
// Storing the value it already has is no change, so the control is not marked modified for it.
// Most of the plain switches below keep this rule.
void EditorControl::SetAutoIndent(const int value) {
  if (value == auto_indent_) return;
  auto_indent_ = value;
  mark_modified();
}

int16_t EditorControl::GetTabNum() { return tab_num_; }
void EditorControl::SetTabNum(const int16_t value) {
  // Out-of-range widths are pulled in rather than refused: 0 becomes 1 and 100 becomes 32.
  tab_num_ = std::clamp<int16_t>(value, 1, 32);
  // The control may have no window yet. The member keeps the width either way, and only the window
  // call is skipped.
  if (window_) window_->SetTabStops(tab_num_);
  repaint();
  mark_modified();
}

std::string EditorControl::GetSelText() { return engine_.SelectedText(); }
// Dropped silently while editable() refuses, with neither a repaint nor a modified mark.
void EditorControl::SetSelText(const std::string& value) {
  if (!editable()) return;
  engine_.SetSelText(value);
  repaint();
  mark_modified();
}

int32_t EditorControl::GetSelLength() {
  int32_t s, e;
  engine_.GetSel(s, e);
  return e - s;
}
// Keeps the start of the selection and moves its end. A negative length is ignored, and one that
// reaches past the text selects up to its end.
void EditorControl::SetSelLength(const int32_t value) {
  if (value < 0) return;
  int32_t s, e;
  engine_.GetSel(s, e);
  // The sum is made in 64 bits because the start plus a large length can pass the 32-bit limit:
  // start 10 with length 2147483647 would overflow. After the cut to the text length the result
  // fits 32 bits again.
  const int64_t end = std::min<int64_t>(int64_t{s} + value, engine_.store().TextLength());
  engine_.SetSel(s, static_cast<int32_t>(end));
  scroll_caret();
  repaint();
  mark_modified();
}

int32_t EditorControl::GetSelStart() { return 0; }
void EditorControl::SetSelStart(const int32_t) { mark_modified(); }

// The display properties below hold no state of their own. Each getter reads one bit of display_,
// and each setter goes through the Disp method of the same switch, so property and method share
// the no-change test, the modified mark and the relayout in display_switch.
int EditorControl::GetDpEof() { return (display_ & kDispEof) ? 1 : 0; }
void EditorControl::SetDpEof(const int value) { DispEof(value); }
int EditorControl::GetDpRet() { return (display_ & kDispLineBreaks) ? 1 : 0; }
void EditorControl::SetDpRet(const int value) { DispRet(value); }
int EditorControl::GetDpRuler() { return (display_ & kDispRuler) ? 1 : 0; }
void EditorControl::SetDpRuler(const int value) { DispRuler(value); }
int EditorControl::GetDpSp() { return (display_ & kDispSpaces) ? 1 : 0; }
void EditorControl::SetDpSp(const int value) { DispSp(value); }
int EditorControl::GetDpTab() { return (display_ & kDispTabs) ? 1 : 0; }
void EditorControl::SetDpTab(const int value) { DispTab(value); }
int EditorControl::GetDpNum() { return (display_ & kDispNumbers) ? 1 : 0; }
void EditorControl::SetDpNum(const int value) { DispNum(value); }
int EditorControl::GetDispVHScrBar() { return kTrue; }
void EditorControl::SetDispVHScrBar(const int) { mark_modified(); }

// Gives back the name last asked for through SetFontName, which may still be pending. The size
// property works the same way.
std::string EditorControl::GetFName() { return face_asked_; }
void EditorControl::SetFName(const std::string& value) { SetFontName(value); }
int16_t EditorControl::GetFSize() { return static_cast<int16_t>(size_asked_); }
void EditorControl::SetFSize(const int16_t value) { SetFontSize(value); }

int EditorControl::GetDefPopMenu() { return def_pop_menu_; }
void EditorControl::SetDefPopMenu(const int value) {
  if (value == def_pop_menu_) return;
  def_pop_menu_ = value;
  mark_modified();
}

std::string EditorControl::GetFindStr() { return find_str_; }
// The new string is stored before the notification goes out, so a listener that reads the property
// back gets the new value. An equal string notifies nobody.
void EditorControl::SetFindStr(const std::string& value) {
  if (value == find_str_) return;
  find_str_ = value;
  mark_modified();
  notify_find_settings();
}
std::string EditorControl::GetRepStr() { return {}; }
void EditorControl::SetRepStr(const std::string&) { mark_modified(); }

// Sets or clears one flag of find_settings_. The masks are 1 word, 2 caps, 4 seiki, 8 aimai and 16
// direction; bits 5 and 6 hold the find position. With settings 5, mask 2 and value 1 give 7, and
// value 0 then gives 5 again. Values other than 0 and 1 are ignored, and an unchanged result
// neither marks nor notifies.
void EditorControl::find_setting(uint8_t mask, int value) {
  if (!is_bool(value)) return;
  const uint8_t next = static_cast<uint8_t>(value ? find_settings_ | mask : find_settings_ & ~mask);
  if (next == find_settings_) return;
  find_settings_ = next;
  mark_modified();
  notify_find_settings();
}
int EditorControl::GetFindCaps() { return (find_settings_ & 2) ? 1 : 0; }
void EditorControl::SetFindCaps(const int value) { find_setting(2, value); }
int EditorControl::GetFindDirection() { return (find_settings_ & 16) ? 1 : 0; }
void EditorControl::SetFindDirection(const int value) { find_setting(16, value); }
int EditorControl::GetFindWord() { return (find_settings_ & 1) ? 1 : 0; }
void EditorControl::SetFindWord(const int value) { find_setting(1, value); }
int EditorControl::GetFindSeiki() { return (find_settings_ & 4) ? 1 : 0; }
void EditorControl::SetFindSeiki(const int value) { find_setting(4, value); }
int EditorControl::GetFindAimai() { return (find_settings_ & 8) ? 1 : 0; }
void EditorControl::SetFindAimai(const int value) { find_setting(8, value); }
// The position is a two-bit number above the five flags, so it is shifted down by 5 before the
// mask.
int16_t EditorControl::GetFindPos() { return static_cast<int16_t>((find_settings_ >> 5) & 3); }
void EditorControl::SetFindPos(const int16_t value) {
  // The two bits could hold 3 as well, but only 0 to 2 are accepted; anything else leaves the
  // settings alone.
  if (value < 0 || value > 2) return;
  // The old position is cleared before the new one goes in, or the bits of both would mix.
  // Settings 0x23 with value 2 become 0x03 and then 0x43, which GetFindPos reads back as 2.
  const uint8_t next = static_cast<uint8_t>((find_settings_ & ~0x60) | (value << 5));
  if (next == find_settings_) return;
  find_settings_ = next;
  mark_modified();
  notify_find_settings();
}

// The keyword properties read the engine's switches instead of a copy here, so they also follow a
// switch the engine itself has changed while reloading keywords.
int EditorControl::GetHlCKWd() { return kind_bit_set(engine_.keyword_switches(), 1); }
void EditorControl::SetHlCKWd(const int value) { keyword_switch(1, value); }
int EditorControl::GetHlAKWd() { return kind_bit_set(engine_.keyword_switches(), 2); }
void EditorControl::SetHlAKWd(const int value) { keyword_switch(2, value); }
int EditorControl::GetHlEKWd() { return kind_bit_set(engine_.keyword_switches(), 4); }
void EditorControl::SetHlEKWd(const int value) { keyword_switch(4, value); }

int EditorControl::GetLang() { return language_; }
void EditorControl::SetLang(const int value) {
  // The English texts are built in, so English is always there; the
  // Japanese ones are not offered on a system that is not Japanese.
  const int lang = value ? 1 : 0;
  // Tested before the system language, so asking for the language already in use returns here
  // whatever the system is. In language_ 1 stands for English and 0 for Japanese.
  if (lang == language_) return;
  if (lang == 0 && SystemLanguage() != ui::Language::kJapanese) return;
  language_ = lang;
  engine_.set_language(lang ? ui::Language::kEnglish : ui::Language::kJapanese);
  mark_modified();
}

std::string EditorControl::GetText() { return engine_.store().GetText(); }
// Replaces the whole text without asking editable(), so a host can fill a control in which the
// user may not type.
void EditorControl::SetText(const std::string& value) {
  engine_.ResetText(value);
  repaint();
}

// --- clipboard and editing ----------------------------------------------

void EditorControl::Copy() {
  int32_t s, e;
  engine_.GetSel(s, e);
  // An empty selection leaves the clipboard as it is, so a Copy with nothing selected does not
  // wipe what was copied earlier.
  if (window_ && s != e) window_->SetClipboardText(engine_.SelectedText());
}

void EditorControl::Cut() {
  // Asked here as well as in Clear, so that a Cut on text that may not be edited does not change
  // the clipboard either.
  if (!editable()) return;
  // Copy has to come first: once Clear has removed the selected text there is nothing left to put
  // on the clipboard.
  Copy();
  Clear();
}

void EditorControl::Clear() {
  if (!editable()) return;
  engine_.Clear();
  repaint();
}

void EditorControl::Paste() {
  if (!editable() || !window_) return;
  int32_t s, e;
  engine_.GetSel(s, e);
  // Judged at the start of the selection, where the pasted text would begin, and before the
  // clipboard is read.
  if (line_text_ends_before(s)) return;
  const std::optional<std::string> text = window_->ClipboardText();
  // No value means the clipboard gave no text. An empty string is a value and still goes to the
  // engine.
  if (!text) return;
  engine_.Paste(*text);
  scroll_caret();
  repaint();
}

// With nothing to undo, the view is left untouched. Once the engine has been asked, the caret is
// scrolled to and the text repainted even if it reports failure; only the return value tells the
// two apart. Redo follows the same steps.
int EditorControl::Undo() {
  if (!engine_.UndoSts()) return kFalse;
  const bool ok = engine_.Undo();
  scroll_caret();
  repaint();
  return ok ? kTrue : kFalse;
}

int EditorControl::Redo() {
  if (!engine_.RedoSts()) return kFalse;
  const bool ok = engine_.Redo();
  scroll_caret();
  repaint();
  return ok ? kTrue : kFalse;
}

int EditorControl::UndoSts() { return engine_.UndoSts() ? kTrue : kFalse; }
int EditorControl::RedoSts() { return engine_.RedoSts() ? kTrue : kFalse; }

// The view does not scroll to the caret here, unlike after other selection changes, so selecting
// everything leaves the reader at the same place.
void EditorControl::SelectAll() {
  engine_.SetSel(0, engine_.store().TextLength());
  // Read back from the engine rather than assumed, so the seen selection holds exactly what the
  // engine settled on.
  engine_.GetSel(seen_start_, seen_end_);
  engine_.CloseGrouping();
  repaint();
}

void EditorControl::SetUndoRedoStackSize(const int32_t nSize) {
  // The minimum is applied while the number is still signed. Cast first, -1 would turn into a huge
  // unsigned size; this way it becomes 4.
  engine_.SetUndoRedoStackSize(static_cast<size_t>(std::max(nSize, 4)));
}
int32_t EditorControl::GetUndoRedoStackSize() { return static_cast<int32_t>(engine_.GetUndoRedoStackSize()); }

// --- caret and scrolling -----------------------------------------------

void EditorControl::JumpTop() { put_caret_on_display_line(0); }
// Display lines count from 0, so the last one is the line count less 1.
void EditorControl::JumpBtm() { put_caret_on_display_line(engine_.store().LineCount() - 1); }
void EditorControl::JumpLine(const int32_t m_JumpLine) {
  if (m_JumpLine <= 0) return;
  const LineTable& t = engine_.lines();
  const int32_t id = t.has(m_JumpLine - 1) ? m_JumpLine - 1 : t.last_id();
  put_caret_on_display_line(t.first_display_line(id));
}

std::string EditorControl::GetCsrPos() { return caret_report(); }

// The caret is taken to be at the end of the selection, so with a selection from 3 to 8 this gives
// 8.
int32_t EditorControl::GetCaretPos() {
  int32_t s, e;
  engine_.GetSel(s, e);
  return e;
}
// Setting the caret drops any selection, since start and end are both put at the position. A
// position past the text is cut to its length; a negative one is ignored.
void EditorControl::SetCaretPos(const int32_t nPos) {
  if (nPos < 0) return;
  const int32_t p = std::min(nPos, engine_.store().TextLength());
  engine_.SetSel(p, p);
  scroll_caret();
  repaint();
}

// The bar must be 0 or 1. With another number, or without a window, the answer is 0, which looks
// the same as a bar at position 0.
int32_t EditorControl::GetScrPos(const int nBar) {
  if (!window_ || !is_bool(nBar)) return 0;
  return window_->ScrollPos(nBar);
}
void EditorControl::SetScrPos(const int nBar, const int32_t nPos, const int) {
  if (window_ && is_bool(nBar)) window_->SetScrollPos(nBar, nPos);
}
void EditorControl::GetScrRange(const int nBar) {
  if (!window_ || !is_bool(nBar)) return;
  int32_t min = 0, max = 0;
  window_->ScrollRange(nBar, min, max);
  // The two limits cannot go back through the return value, so they are handed to the host through
  // the sink; without a sink they are dropped.
  if (sink_) sink_->GetScrollRange(min, max);
}
void EditorControl::SetScrRange(const int nBar, const int32_t nMin, const int32_t nMax, const int) {
  if (window_ && is_bool(nBar)) window_->SetScrollRange(nBar, nMin, nMax);
}

// Counts logical lines, whereas JumpBtm works with LineCount, which counts display lines.
int32_t EditorControl::GetSize() { return engine_.store().LogicalLineCount(); }
int32_t EditorControl::GetUpperBound() { return engine_.store().TextLength(); }

void EditorControl::SetFocus() {
  // The caret shows; the keyboard focus stays where it is.
  caret_shown_ = true;
  repaint();
}

// While Ctrl is held the insert mode stays as it is and only the wish is noted in
// ins_waits_for_ctrl_. Otherwise the mode flips and the host is told afterwards, so it finds the
// new mode in place.
void EditorControl::InsKeyGen() {
  if (ctrl_held_) {
    ins_waits_for_ctrl_ = true;
    return;
  }
  engine_.SetInsertMode(!engine_.insert_mode());
  fire_ins_change();
}

// --- fonts -------------------------------------------------------------

void EditorControl::SetFontName(const std::string& fontname) {
  if (fontname.empty()) return;
  face_asked_ = fontname;
  engine_.GetSel(font_sel_start_, font_sel_end_);
  name_pending_ = true;
  repaint();
}

void EditorControl::SetFontSize(const int16_t fontsize) {
  if (fontsize <= 0) return;
  size_asked_ = fontsize;
  // Name and size share this one recorded selection, so when both are pending the selection of the
  // later call is the one kept.
  engine_.GetSel(font_sel_start_, font_sel_end_);
  size_pending_ = true;
  repaint();
}

// --- display switches and colours --------------------------------------

void EditorControl::display_switch(uint8_t bit, int on) {
  const uint8_t next = static_cast<uint8_t>(on ? display_ | bit : display_ & ~bit);
  if (next == display_) return;
  // Stored before the relayout and the repaint, so both can work from the new switches.
  display_ = next;
  mark_modified();
  // These four ask the window for a new layout. The tab and space marks are left out and get by
  // with a repaint.
  if (bit & (kDispEof | kDispLineBreaks | kDispNumbers | kDispRuler))
    if (window_) window_->Relayout();
  repaint();
}

void EditorControl::DispEof(const int disp) { display_switch(kDispEof, disp); }
void EditorControl::DispRet(const int disp) { display_switch(kDispLineBreaks, disp); }
void EditorControl::DispTab(const int disp) { display_switch(kDispTabs, disp); }
void EditorControl::DispSp(const int disp) { display_switch(kDispSpaces, disp); }
void EditorControl::DispNum(const int disp) { display_switch(kDispNumbers, disp); }
void EditorControl::DispRuler(const int disp) { display_switch(kDispRuler, disp); }

// Shared by the colour members, which differ in two ways: what a change sets off, and what happens
// when ColourOf gives no colour. With check_negative such a call is dropped; without it a colour
// is made from the low bytes.
void EditorControl::colour_setter(uint32_t& colour, int16_t r, int16_t g, int16_t b, ColourEffect effect,
                                  bool check_negative) {
  std::optional<uint32_t> c = ColourOf(r, g, b);
  // Red goes into the lowest byte and blue into the third, so 1, 2, 3 gives 0x030201. The masks
  // keep a component outside 0 to 255 from spilling into its neighbours.
  if (!c && !check_negative)
    c = static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF) << 16;
  if (!c || *c == colour) return;
  colour = *c;
  // The effect grows in steps: kStored ends here, kRepainted repaints only, and kMarked marks the
  // control modified and repaints.
  if (effect == ColourEffect::kStored) return;
  if (effect == ColourEffect::kMarked) mark_modified();
  repaint();
}

void EditorControl::SetTagCol(const int16_t r, const int16_t g, const int16_t b) { colour_setter(tag_colour_, r, g, b); }
void EditorControl::SetErrCol(const int16_t r, const int16_t g, const int16_t b) { colour_setter(err_colour_, r, g, b); }
void EditorControl::SetFindCol(const int16_t r, const int16_t g, const int16_t b) {
  colour_setter(find_colour_, r, g, b);
}
int32_t EditorControl::GetTagCol() { return static_cast<int32_t>(tag_colour_); }
int32_t EditorControl::GetErrCol() { return static_cast<int32_t>(err_colour_); }
int32_t EditorControl::GetFindCol() { return static_cast<int32_t>(find_colour_); }
// The ruler's and the numbers' colours take effect, and count as a change
// of the control, only while they are shown; the line-break and space
// marks repaint without counting.
void EditorControl::SetRulerCol(const int16_t r, const int16_t g, const int16_t b) {
  colour_setter(colours_.ruler, r, g, b, (display_ & kDispRuler) ? ColourEffect::kMarked : ColourEffect::kStored);
}
int32_t EditorControl::GetRulerCol() { return static_cast<int32_t>(colours_.ruler); }
void EditorControl::SetNumberCol(const int16_t r, const int16_t g, const int16_t b) {
  colour_setter(colours_.number, r, g, b, (display_ & kDispNumbers) ? ColourEffect::kMarked : ColourEffect::kStored);
}
int32_t EditorControl::GetNumberCol() { return static_cast<int32_t>(colours_.number); }
int32_t EditorControl::GetRetCol() { return static_cast<int32_t>(colours_.line_break); }
int32_t EditorControl::GetEofCol() { return static_cast<int32_t>(colours_.eof); }
void EditorControl::SetEofCol(const int16_t r, const int16_t g, const int16_t b) { colour_setter(colours_.eof, r, g, b); }
void EditorControl::SetRetCol(const int16_t r, const int16_t g, const int16_t b) {
  colour_setter(colours_.line_break, r, g, b, ColourEffect::kRepainted);
}
void EditorControl::SetTabCol(const int16_t r, const int16_t g, const int16_t b) { colour_setter(colours_.tab, r, g, b); }
int32_t EditorControl::GetTabCol() { return static_cast<int32_t>(colours_.tab); }
void EditorControl::SetSpCol(const int16_t r, const int16_t g, const int16_t b) {
  colour_setter(colours_.space, r, g, b, ColourEffect::kRepainted);
}
int32_t EditorControl::GetSpCol() { return static_cast<int32_t>(colours_.space); }
void EditorControl::SetCommentCol(const int16_t r, const int16_t g, const int16_t b) {
  // The last argument turns the check off, so components that ColourOf turns down are reduced to
  // their low bytes instead of being ignored.
  colour_setter(comment_colour(), r, g, b, ColourEffect::kMarked, false);
}
int32_t EditorControl::GetCommentCol() { return static_cast<int32_t>(comment_colour()); }

// --- keyword colours and switches ----------------------------------------

void EditorControl::SetHlKeywordCol(const int16_t kind, const int16_t r, const int16_t g, const int16_t b) {
  const int index = KindIndex(kind);
  if (index < 0) return;
  const uint32_t c =
      static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF) << 16;
  // Comparing and storing happen inside one write call, and its result says whether anything
  // changed. Marking and repainting wait until the table has been let go.
  const bool changed = keyword_table().write([&](auto& kinds) {
    if (kinds[index].colour == c) return false;
    kinds[index].colour = c;
    return true;
  });
  if (!changed) return;
  mark_modified();
  repaint();
}
int32_t EditorControl::GetHlKeywordCol(const int16_t kind) {
  const int index = KindIndex(kind);
  // An unknown kind answers 0, the same number as black.
  if (index < 0) return 0;
  return static_cast<int32_t>(keyword_table().read([&](const auto& kinds) { return kinds[index].colour; }));
}
// The four short forms stand for fixed kinds: 1, 2, 4 and 8. Kinds are bit values, not a running
// count, and KindIndex turns them into table positions.
void EditorControl::SetHlCCol(const int16_t r, const int16_t g, const int16_t b) {
  if (ColourOf(r, g, b)) SetHlKeywordCol(1, r, g, b);
}
void EditorControl::SetHlACol(const int16_t r, const int16_t g, const int16_t b) {
  if (ColourOf(r, g, b)) SetHlKeywordCol(2, r, g, b);
}
void EditorControl::SetHlECol(const int16_t r, const int16_t g, const int16_t b) {
  if (ColourOf(r, g, b)) SetHlKeywordCol(4, r, g, b);
}
void EditorControl::SetHlCppCol(const int16_t r, const int16_t g, const int16_t b) {
  if (ColourOf(r, g, b)) SetHlKeywordCol(8, r, g, b);
}
int32_t EditorControl::GetHlCCol() { return GetHlKeywordCol(1); }
int32_t EditorControl::GetHlACol() { return GetHlKeywordCol(2); }
int32_t EditorControl::GetHlECol() { return GetHlKeywordCol(4); }
int32_t EditorControl::GetHlCppCol() { return GetHlKeywordCol(8); }

// Turning a kind off just clears its bit. Turning it on first reloads its keywords from the path
// in the table and then sets the bit, and the reload also runs when the kind was on already. The
// first four kinds need a path with a folder; without one a warning shows and the switch stays as
// it was.
void EditorControl::keyword_switch(int kind, int status) {
  const int index = KindIndex(kind);
  if (index < 0 || !is_bool(status)) return;
  const uint8_t bits = engine_.keyword_switches();
  if (status == 0) {
    if (!(bits & kind)) return;
    engine_.set_highlighting(static_cast<uint8_t>(bits & ~kind), hl_comment_);
    mark_modified();
    repaint();
    return;
  }
  std::string path;
  KeywordFormat format = KeywordFormat::kPlain;
  bool match_case = true;
  // The settings are copied out so that the warning and the reload below run after the read has
  // ended, not inside it. The returned 0 has no meaning.
  keyword_table().read([&](const auto& kinds) {
    path = kinds[index].path;
    format = kinds[index].format;
    match_case = kinds[index].matchCase;
    return 0;
  });
  const size_t sep = last_separator(path);
  if (index < 4) {
    if (path.empty() || sep == std::string::npos) {
      // Relies on the message ids of the first four kinds following each other in the order of
      // their indexes; putting another id between them would show the wrong text.
      show_message_id(kStrNoCKeywords + index, ui::Icon::kWarning);
      return;
    }
  }
  // Kinds from index 4 up are reloaded here only in the extended format. In the plain format, or
  // without a folder in the path, they go straight on to the switch.
  if (sep != std::string::npos && (index < 4 || format == KeywordFormat::kExtended)) {
    // The separator belongs to neither part: "kw\\c.txt" gives the folder "kw" and the file
    // "c.txt". The plain reload takes the folder alone.
    const std::string folder = path.substr(0, sep), file = path.substr(sep + 1);
    if (format == KeywordFormat::kExtended)
      engine_.KWResetEx(folder, file, kind, match_case);
    else
      engine_.KWReset(folder, kind);
  }
  // Read again because the reload may itself have changed the switches; the bits taken at the top
  // could bring back an old state.
  const uint8_t now = engine_.keyword_switches();
  if (!(now & kind)) {
    engine_.set_highlighting(static_cast<uint8_t>(now | kind), hl_comment_);
    mark_modified();
  }
  repaint();
}

void EditorControl::HlCKeyWd(const int status) { keyword_switch(1, status); }
void EditorControl::HlAKeyWd(const int status) { keyword_switch(2, status); }
void EditorControl::HlEKeyWd(const int status) { keyword_switch(4, status); }
void EditorControl::HlCppKeyWd(const int status) { keyword_switch(8, status); }
int EditorControl::GetHlCppKWd() { return kind_bit_set(engine_.keyword_switches(), 8); }
void EditorControl::SetHlCppKWd(const int bNewValue) { keyword_switch(8, bNewValue); }
void EditorControl::SetHlKeyword(const int16_t kind, const int bNewValue) { keyword_switch(kind, bNewValue); }
void EditorControl::HlKeyword(const int16_t kind, const int status) { keyword_switch(kind, status); }
// An unknown kind is turned away first, so its number is not used as a mask by chance.
int EditorControl::GetHlKeyword(const int16_t kind) {
  if (KindIndex(kind) < 0) return kFalse;
  return kind_bit_set(engine_.keyword_switches(), kind);
}

void EditorControl::HlComment(const int status) {
  const bool on = status != 0;
  if (on == hl_comment_) return;
  hl_comment_ = on;
  // The engine takes both settings in one call, so the keyword switches are passed back unchanged.
  engine_.set_highlighting(engine_.keyword_switches(), on);
  mark_modified();
  repaint();
}

// Serves the first four kinds only; the others answer kFalse and go through KWResetEx, which takes
// any known kind.
int EditorControl::KWReset(const std::string& folder, const int16_t kind) {
  const int index = KindIndex(kind);
  if (index < 0 || index > 3) return kFalse;
  // Noted before the reload, since the engine may switch the kind off during it. The control
  // counts as modified only if the kind was on before and is off afterwards, not because keywords
  // were read again.
  const bool was = engine_.keyword_switches() & kind;
  const bool r = engine_.KWReset(folder, kind);
  if (was && !(engine_.keyword_switches() & kind)) mark_modified();
  repaint();
  return r ? kTrue : kFalse;
}

int EditorControl::KWResetEx(const std::string& folder, const std::string& file, const int16_t kind,
                             const int capsKey) {
  if (KindIndex(kind) < 0) return kFalse;
  const bool was = engine_.keyword_switches() & kind;
  const bool r = engine_.KWResetEx(folder, file, kind, capsKey != 0);
  if (was && !(engine_.keyword_switches() & kind)) mark_modified();
  repaint();
  return r ? kTrue : kFalse;
}

int EditorControl::SetWideUseKeywordKindName(const int16_t kind, const std::string& name) {
  const int index = KindIndex(kind);
  // Only the kinds from index 4 up carry a name of their own. The same test catches unknown kinds,
  // whose index is negative.
  if (index < 4) return kFalse;
  keyword_table().write([&](auto& kinds) {
    kinds[index].kindName = name;
    return 0;
  });
  return kTrue;
}
std::string EditorControl::GetWideUseKeywordKindName(const int16_t kind) {
  const int index = KindIndex(kind);
  if (index < 4) return {};
  return keyword_table().read([&](const auto& kinds) { return kinds[index].kindName; });
}

// --- search ----------------------------------------------------------------

int32_t EditorControl::StartFind(const std::string& text, const int direct, const int16_t startPos, const int wdFind,
                                 const int capsFind, const int seiki, const int aimai) {
  const int32_t r = engine_.StartFind(text, direct, startPos, wdFind != 0, capsFind != 0, seiki != 0, aimai != 0);
  // A negative result leaves the view where it is; 0 is a valid result and scrolls. The repaint
  // runs in both cases.
  if (r >= 0) scroll_caret();
  repaint();
  return r;
}

int32_t EditorControl::NextFind() {
  const int32_t r = engine_.NextFind();
  if (r >= 0) scroll_caret();
  repaint();
  return r;
}

int32_t EditorControl::StartRep(const std::string& sel, const std::string& rep, const int direct,
                                const int16_t startPos, const int wdFind, const int capsFind, const int seiki,
                                const int aimai) {
  const int32_t r =
      engine_.StartRep(sel, rep, direct, startPos, wdFind != 0, capsFind != 0, seiki != 0, aimai != 0);
  if (r >= 0) scroll_caret();
  repaint();
  return r;
}

int32_t EditorControl::NextRep() {
  // Refused with -1 before the engine is asked, so a replace run cannot step on in text that may
  // not be edited.
  if (!editable()) return -1;
  const int32_t r = engine_.NextRep();
  scroll_caret();
  repaint();
  return r;
}

int32_t EditorControl::FindAll(const std::string& text, const int direct, const int16_t startPos, const int wdFind,
                               const int capsFind, const int seiki, const int aimai) {
  // SetDispFindAllResult only stores the choice, so it is handed to the engine before each run.
  // RepAll does the same.
  engine_.set_show_find_all_result(disp_find_all_result_ != 0);
  const uint32_t n =
      engine_.FindAll(text, direct, startPos, wdFind != 0, capsFind != 0, seiki != 0, aimai != 0);
  repaint();
  return static_cast<int32_t>(n);
}

int32_t EditorControl::RepAll(const std::string& sel, const std::string& rep, const int direct,
                              const int16_t startPos, const int wdFind, const int capsFind, const int seiki,
                              const int aimai) {
  // Gives 0 when editing is refused, which a caller cannot tell from a run that replaced nothing.
  if (!editable()) return 0;
  engine_.set_show_find_all_result(disp_find_all_result_ != 0);
  const uint32_t n =
      engine_.RepAll(sel, rep, direct, startPos, wdFind != 0, capsFind != 0, seiki != 0, aimai != 0);
  repaint();
  return static_cast<int32_t>(n);
}

int EditorControl::GetDispFindAllResult() { return disp_find_all_result_; }
void EditorControl::SetDispFindAllResult(const int bDisp) {
  if (bDisp == disp_find_all_result_) return;
  disp_find_all_result_ = bDisp;
  mark_modified();
}

// The find and replace, go-to-line and tag-list dialogs, and printing,
// come with their own work; until then these open nothing.

void EditorControl::SetFileFindMaxSize(const int32_t nMaxSize) {
  if (nMaxSize == file_find_max_) return;
  file_find_max_ = nMaxSize;
  mark_modified();
}
int32_t EditorControl::GetFileFindMaxSize() { return file_find_max_; }
// Hands back the earlier setting so that a caller can change it for a while and put it back.
int EditorControl::SetFindFast(const int attr) {
  const int previous = find_fast_;
  find_fast_ = attr;
  return previous;
}

// --- marks -------------------------------------------------------------------

void EditorControl::SetTag(const int32_t linenum) {
  engine_.SetTag(linenum);
  repaint();
}
void EditorControl::DispErr(const int32_t linenum) {
  engine_.DispErr(linenum);
  repaint();
}
void EditorControl::SetErr(const int32_t linenum) {
  engine_.SetErr(linenum);
  repaint();
}
void EditorControl::ResetTag(const int32_t linenum) {
  engine_.ResetTag(linenum);
  repaint();
}
void EditorControl::SetResetTag() {
  engine_.SetResetTag();
  repaint();
}
void EditorControl::JumpTag(const int direct) {
  // Only 1 counts as the one direction; every other number is passed on as 0. The view scrolls
  // only if the engine reports a jump.
  if (engine_.JumpTag(direct == 1 ? 1 : 0)) scroll_caret();
  repaint();
}
std::string EditorControl::DispTagAll() { return engine_.DispTagAll(); }
void EditorControl::ResetErr() {
  engine_.ClearMarks(kMarkError);
  repaint();
}
void EditorControl::ResetErrAll() { ResetErr(); }
void EditorControl::ResetFind() {
  engine_.ClearMarks(kMarkFindHit);
  repaint();
}
void EditorControl::ResetTagAllLines() {
  engine_.ClearMarks(0);
  repaint();
}

// --- files -------------------------------------------------------------------

int16_t EditorControl::LoadFileEx(const std::string& fileName, const int16_t fileType, const int readOnly) {
  // The limit counts bytes, not characters, so a name in two-byte characters reaches it after 130
  // of them.
  if (fileName.empty() || fileName.size() > 260) return 0;
  // The engine reads the name as the system's names are read: a "\\" of
  // its own separates, the trail byte of a Shift JIS pair does not.
  const std::string& name = fileName;
  // Made unsigned so that the shift below gives the plain high byte: -1 becomes 0xFFFF, whose high
  // byte 0xFF is refused. 0x0105 passes with 1 and 5, and 0x0107 fails on its low byte.
  const uint16_t type = static_cast<uint16_t>(fileType);
  // Codes 1-4 and the two line-end forms 5 and 6 the editor's settings
  // may hold.
  if ((type >> 8) > 1 || (type & 0xFF) > 6) {
    repaint();
    return 0;
  }
  // Kept from before the load so that the control is marked modified only if loading changed the
  // read-only state.
  const bool was = engine_.read_only();
  const bool ok = engine_.LoadFileEx(name, type, readOnly != 0);
  if (ok) read_only_decided_ = true;
  // Records the file's attribute as it is now. GetRDOnly compares against this, so it reacts to a
  // later change and not to the state the file was loaded with.
  if (ok) file_read_only_ = IsReadOnlyFile(engine_.file_name());
  if (ok) print_.document_name = fileName;
  if (ok && was != engine_.read_only()) mark_modified();
  seen_start_ = seen_end_ = 0;
  repaint();
  return ok ? 1 : 0;
}

void EditorControl::LoadFile(const std::string& fileName, const int16_t fileType, const int readOnly) {
  LoadFileEx(fileName, fileType, readOnly);
}

int16_t EditorControl::GetFileType() {
  const uint8_t t = engine_.GetFileType();
  // Anything the engine reports outside 1 to 6 is given to the host as 1.
  return static_cast<int16_t>(t >= 1 && t <= 6 ? t : 1);
}

// More than a getter: it looks at the file's attribute again and may change the read-only state,
// ask the user and fire a change event. Without a file name it only reports the engine's state.
int EditorControl::GetRDOnly() {
  const std::string& file = engine_.file_name();
  if (file.empty()) return engine_.read_only() ? kTrue : kFalse;
  const bool attr = IsReadOnlyFile(file);
  // Compared with the attribute last seen, not with the engine's state, so a choice made through
  // SetRDOnly stands until the attribute itself changes.
  if (attr != file_read_only_) {
    SetRDOnly(attr);
    // Stored before the question below, so that a call coming in while it is open finds no
    // difference and does not ask a second time.
    file_read_only_ = attr;
    // A converted file that may now be written is asked about again.
    if (!attr && engine_.converted()) {
      const ConvertedAnswer answer = AskOpenConverted();
      // Replaces the state set from the attribute a few lines up: a file that may be written still
      // stays read-only if the user does not allow editing.
      SetRDOnly(!answer.allow_edit);
      engine_.set_refuse_unedited_save(!answer.allow_overwrite);
      if (answer.allow_overwrite) fire_change();
    }
  }
  return engine_.read_only() ? kTrue : kFalse;
}

void EditorControl::SetRDOnly(const int rdonly) {
  const bool on = rdonly != 0;
  // Set even when the state stays the same, because asking for the present state is also a
  // decision.
  read_only_decided_ = true;
  if (on == engine_.read_only()) return;
  engine_.set_read_only(on);
  mark_modified();
}

int EditorControl::SaveFileResult(const std::string& name, int16_t type) {
  if (name.empty()) return kFalse;
  return engine_.SaveFile(name, static_cast<uint16_t>(type)) ? kTrue : kFalse;
}

int EditorControl::SaveFile(const std::string& fileName, const int16_t fileType) {
  return SaveFileResult(fileName, fileType);
}

void EditorControl::SetCreateBkupFile(const int bCreate) {
  // Both sides are compared as yes or no, so 2 after 1 is no change.
  if ((bCreate != 0) == engine_.backup().create) return;
  engine_.SetCreateBkupFile(bCreate != 0);
  mark_modified();
}
int EditorControl::GetCreateBkupFile() { return engine_.backup().create ? kTrue : kFalse; }

void EditorControl::SetBkupFileName(const std::string& prefix, const std::string& postfix,
                                    const std::string& extension) {
  // A copy is needed here: the engine's settings are changed in place, and a reference would
  // compare the new values with themselves and find no difference.
  const BackupSettings before = engine_.backup();
  // Names the engine refuses end the call without a modified mark.
  if (!engine_.SetBkupFileName(prefix, postfix, extension)) return;
  const BackupSettings& now = engine_.backup();
  if (now.prefix != before.prefix || now.suffix != before.suffix || now.extension != before.extension) mark_modified();
}

// --- the rest --------------------------------------------------------------------

void EditorControl::HelpFileName(const std::string& helpName) {
  // A name of 261 bytes or more is ignored and the earlier one stays; an empty name is accepted
  // and replaces it.
  if (helpName.size() < 261) host_help_file() = helpName;
}

void EditorControl::DispHelp(const int disp) {
  if (disp == disp_help_) return;
  disp_help_ = disp;
  mark_modified();
}

void EditorControl::SetCppSuport(const int status) {
  if (status == cpp_support_) return;
  cpp_support_ = status;
  mark_modified();
}
int EditorControl::GetCppSupport() { return cpp_support_; }

void EditorControl::AboutBox() {
  AboutRequest request;
  request.language = engine_.language();
  // The dialog found by name comes first. Only if show_dialog reports false is the template below
  // run as a modal dialog, so the user does not get both.
  if (ui::show_dialog(kAboutDialogName, request)) return;
  ui::ModalRequest modal;
  modal.template_id = kAboutTemplate;
  ui::runner().modal(modal);
}

}  // namespace uxo
