// Key down, character and key up: which keys reach the text at all, the
// control's own Home and End, Ctrl+Backspace and Ctrl+Delete, the
// clipboard and undo shortcuts, overwrite mode and automatic indentation.
#include <algorithm>

#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/text_functions.h"

namespace uxo {
namespace {

bool is_navigation(int vk) { return vk >= kVkPrior && vk <= kVkDown; }

// The character the key makes when the keyboard translates it, for keys
// that make one without text of their own.
std::string char_of_key(const KeyRecord& k) {
  // Ctrl with a letter gives its control code: C is 'C' - 'A' + 1 = 3. Ctrl+Alt is left out
  // because keyboards use it as AltGr to type ordinary characters.
  if (k.ctrl && !k.alt) {
    if (k.vk == 'I') return "\t";
    if (k.vk == 'J' || k.vk == kVkReturn) return "\n";
    if (k.vk == 'M') return "\r";
    if (k.vk >= 'A' && k.vk <= 'Z') return std::string(1, static_cast<char>(k.vk - 'A' + 1));
    return {};
  }
  switch (k.vk) {
    case kVkBack:
      return "\b";
    case kVkTab:
      return "\t";
    case kVkReturn:
      return "\r";
    default:
      return {};
  }
}

}  // namespace

// Runs one key as a window would: KeyDown first, since it decides through key_consumed_ whether
// Char drops the character that follows. With Ctrl held the given text is ignored. Without a
// window the posted steps, such as the automatic indentation, are run here, after the line break
// is in.
void EditorControl::Key(const KeyRecord& key, const std::string& text) {
  KeyDown(key);
  const std::string ch = text.empty() || key.ctrl ? char_of_key(key) : text;
  if (!ch.empty()) Char(ch, true);
  if (!window_) RunPosted();
}

// The host sees the key before it acts and may replace the code: 0 stops it, kVkHome in place of
// kVkLeft moves as Home does. Keys that aren't navigation end here, as their edit comes through
// Char.
void EditorControl::default_key(const KeyRecord& key) {
  int16_t code = static_cast<int16_t>(key.vk);
  if (sink_) sink_->KeyDown(code, ShiftState(key));
  if (code == 0) return;
  KeyRecord k = key;
  k.vk = code;
  if (!is_navigation(k.vk)) return;  // the text's own editing is the character's
  if (window_)
    window_->DefaultKey(k);
  else
    Navigate(k);
}

// Navigation without a window: by characters and display lines.
void EditorControl::Navigate(const KeyRecord& k) {
  const TextStore& st = engine_.store();
  int32_t s, e;
  engine_.GetSel(s, e);
  int32_t anchor = s == e ? s : s, caret = e;
  const std::string text = st.GetText();
  // Steps over CR LF as one: in "a\r\nb" from 3 to 1. Otherwise the scan starts at 0, because in
  // code page 932 a trail byte can look like a lead byte and can't be judged alone.
  auto prev_char = [&](int32_t p) {
    if (p <= 0) return 0;
    if (p >= 2 && text[p - 1] == '\n' && text[p - 2] == '\r') return p - 2;
    return static_cast<int32_t>(char_start_at(text, 0, static_cast<size_t>(p - 1)));
  };
  auto next_char = [&](int32_t p) {
    if (p >= st.TextLength()) return p;
    if (text[p] == '\r' && p + 1 < st.TextLength() && text[p + 1] == '\n') return p + 2;
    return p + static_cast<int32_t>(char_length(text, static_cast<size_t>(p)));
  };
  const Position at = st.PosFromChar(caret);
  switch (k.vk) {
    case kVkLeft:
      // Back over non-word bytes, then over the word: in "ab  cd" from 4 the caret goes to 2, then
      // to 0.
      if (k.ctrl) {
        while (caret > 0 && !is_word_byte(static_cast<unsigned char>(text[caret - 1]))) caret = prev_char(caret);
        while (caret > 0 && is_word_byte(static_cast<unsigned char>(text[caret - 1]))) --caret;
      } else {
        caret = s != e && !k.shift ? s : prev_char(caret);
      }
      break;
    case kVkRight:
      if (k.ctrl) {
        while (caret < st.TextLength() && is_word_byte(static_cast<unsigned char>(text[caret]))) ++caret;
        while (caret < st.TextLength() && !is_word_byte(static_cast<unsigned char>(text[caret])))
          caret = next_char(caret);
      } else {
        caret = s != e && !k.shift ? e : next_char(caret);
      }
      break;
    case kVkUp:
    case kVkDown:
    case kVkPrior:
    case kVkNext: {
      const int step = k.vk == kVkUp || k.vk == kVkDown ? 1 : 20;
      const int32_t row = std::clamp(at.row + (k.vk == kVkUp || k.vk == kVkPrior ? -step : step), 0,
                                     st.LineCount() - 1);
      // The column comes from the caret's present place, so it isn't remembered across rows: from
      // column 30 through a row of 10, the next row is entered at 10.
      caret = st.LineIndex(row) + std::min(at.column, st.DisplayLineLength(row));
      break;
    }
    case kVkHome:
      caret = k.ctrl ? 0 : st.LineIndex(at.row);
      break;
    case kVkEnd:
      caret = k.ctrl ? st.TextLength() : st.LineIndex(at.row) + st.DisplayLineLength(at.row);
      break;
    default:
      return;
  }
  if (k.shift)
    engine_.SetSel(std::min(anchor, caret), std::max(anchor, caret));
  else
    engine_.SetSel(caret, caret);
}

void EditorControl::KeyDown(const KeyRecord& key) {
  key_consumed_ = false;
  if (key.vk == kVkControl) ctrl_held_ = true;
  int32_t s0, e0;
  engine_.GetSel(s0, e0);
  // Common exit: clears busy_ and calls CloseGrouping if the selection differs from the one at
  // entry. A return that bypasses it has to clear busy_ itself.
  auto finish = [&](bool repaint_step) {
    busy_ = false;
    if (repaint_step) selection_changed_repaint();
    int32_t s, e;
    engine_.GetSel(s, e);
    if (s != s0 || e != e0) engine_.CloseGrouping();
  };
  if (too_small_ || auto_indent_pending_) {
    key_consumed_ = true;  // its character is lost with it
    return finish(false);
  }
  caret_report();
  if (key.vk == kVkF1 && disp_help_) ShowHelpKeyword(std::string(ControlText(kStrHelpKeyword, engine_.language())), engine_.language());
  const bool plain_ctrl = key.ctrl && !key.shift && !key.alt && !key.alt_context;
  if (engine_.read_only()) {
    // Read-only text still takes Escape, Insert, the navigation keys, Ctrl+A and Ctrl+C; other
    // keys are consumed, so Ctrl+X and Ctrl+V don't reach the switch below.
    const bool passes = key.vk == kVkEscape || is_navigation(key.vk) || key.vk == kVkInsert ||
                        ((key.vk == 'A' || key.vk == 'C') && key.ctrl && !key.shift && !key.alt_context);
    if (!passes) {
      key_consumed_ = true;
      return finish(false);
    }
  }
  busy_ = true;
  const bool no_mods = !key.ctrl && !key.alt && !key.shift;
  // Unmodified Home and End work on the logical line, so on a wrapped line they go to the ends of
  // the whole line rather than of the display row as in Navigate. The host's KeyDown isn't raised
  // for them.
  if ((key.vk == kVkHome || key.vk == kVkEnd) && no_mods) {
    const TextStore& st = engine_.store();
    const int32_t id = engine_.LineOfPosition(e0);
    int32_t start, end;
    LogicalLineRange(st, engine_.lines(), id, start, end);
    const int32_t p = key.vk == kVkHome ? start : end;
    engine_.SetSel(p, p);
    scroll_caret();
    busy_ = false;
    repaint();
    return finish(false);
  }
  if (key.vk == kVkInsert && no_mods && !key.alt_context) {
    engine_.SetInsertMode(!engine_.insert_mode());
    fire_ins_change();
  }
  KeyRecord k = key;
  bool check_again = false;
  if (plain_ctrl) {
    if (line_text_ends_before(s0) && !(k.vk >= kVkPrior && k.vk <= kVkLeft) && k.vk != kVkRight) {
      key_consumed_ = true;
      busy_ = false;
      return;
    }
    switch (k.vk) {
      case kVkBack:
      case kVkDelete:
        key_consumed_ = true;
        if (editable()) {
          if (k.vk == kVkBack)
            engine_.KeyCtrlBackspace();
          else
            engine_.KeyCtrlDelete();
        }
        busy_ = false;
        selection_changed_repaint();
        return;
      case kVkReturn:
      case 'J':
      case 'M':
        line_break_key_ = true;
        break;
      // Only the key code changes and Ctrl stays set, so Ctrl+PageUp acts as Ctrl+Home, the start
      // of the text, and the host is told kVkHome.
      case kVkPrior:
        k.vk = kVkHome;
        break;
      case kVkNext:
        k.vk = kVkEnd;
        break;
      case kVkEnd:
      case kVkHome:
      case 'I':
        break;
      case kVkLeft:
      case kVkRight:
        check_again = true;
        break;
      case 'A':
        key_consumed_ = true;
        busy_ = false;
        SelectAll();
        return finish(false);
      case 'C':
      case 'V':
      case 'X':
      case 'Z':
        key_consumed_ = true;
        busy_ = false;
        if (k.vk == 'C') Copy();
        if (k.vk == 'V') Paste();
        if (k.vk == 'X') Cut();
        if (k.vk == 'Z') Undo();
        return;
      default:
        key_consumed_ = true;
        busy_ = false;
        return;
    }
  } else if (k.ctrl && k.shift && !k.alt && !k.alt_context) {
    if (k.vk == 'J' || k.vk == 'M') {
      line_break_key_ = true;
    } else if (k.vk != 'I') {
      // Ctrl+Shift with any other key stops here, the arrows, Home and End included.
      key_consumed_ = true;
      busy_ = false;
      return;
    }
  }
  if (k.vk == kVkDelete && !k.ctrl) {
    delete_key();
  } else if ((k.vk == kVkReturn || line_break_key_) && auto_indent_) {
    auto_indent_enter();
  } else {
    default_key(k);
    // One step may land where line_text_ends_before holds; a second step is then taken, and the
    // host hears KeyDown twice for one press.
    if (check_again) {
      int32_t s, e;
      engine_.GetSel(s, e);
      if (line_text_ends_before(e)) default_key(k);
    }
  }
  finish(true);
}

void EditorControl::delete_key() {
  if (!editable()) return;
  int32_t s, e;
  engine_.GetSel(s, e);
  if (s == e && line_text_ends_before(s)) {
    key_consumed_ = true;
    return;
  }
  // Over a selection the key is the control's Clear, with no stock KeyDown.
  if (s == e) {
    int16_t code = kVkDelete;
    if (sink_) sink_->KeyDown(code, 0);
    if (code == 0) return;
  }
  engine_.KeyDelete();
}

void EditorControl::auto_indent_enter() {
  const TextStore& st = engine_.store();
  int32_t s, e;
  engine_.GetSel(s, e);
  const int32_t id = engine_.LineOfPosition(s);
  const int32_t first = engine_.lines().first_display_line(id);
  int16_t code = kVkReturn;
  if (sink_) sink_->KeyDown(code, 0);
  if (st.IsContinued(first)) return;
  const std::string text = st.GetLine(first);
  const size_t n = CountLeadingBlanks(text);
  // Only the blanks before the caret are repeated: with 8 leading blanks and the caret at column
  // 3, the new line gets 3.
  const size_t c = static_cast<size_t>(std::max(0, s - st.LineIndex(first)));
  if (n > 1000 && c > 1000) return;
  const std::string indent = text.substr(0, std::min(n, c));
  // The key's own line break is inserted by Char after this returns, so the blanks are posted to
  // come behind it. Until the last post clears the flag, KeyDown drops new keys and Char leaves
  // out its repaint.
  auto_indent_pending_ = true;
  for (char b : indent) {
    if (b != '\t' && b != ' ') break;
    post([this, b] {
      // A key pressed in the meantime may have set this flag, and Char would drop the blank for
      // it.
      key_consumed_ = false;
      Char(std::string(1, b), true);
    });
  }
  post([this] {
    auto_indent_pending_ = false;
    repaint();
  });
}

void EditorControl::Char(const std::string& ch, bool from_key) {
  if (left_button_ || too_small_ || ch.empty()) return;
  if (engine_.read_only()) {
    busy_ = false;
    return;
  }
  if (key_consumed_) {
    key_consumed_ = false;
    return;
  }
  int32_t s, e;
  engine_.GetSel(s, e);
  if (s == e && line_text_ends_before(s)) return;
  // Text that brings CR and LF separately makes one break: the CR set cr_typed_, so the LF is
  // dropped. A Ctrl+J or Ctrl+Enter has line_break_key_ set and gets through.
  if (ch == "\n" && cr_typed_ && !line_break_key_) {
    cr_typed_ = false;
    return;
  }
  cr_typed_ = ch == "\r" && !from_key;
  // The stock KeyPress belongs to the characters that go on to the text's
  // own handling; those the control drops, and Backspace over a selection
  // (its Clear), fire none.
  if (!(ch == "\b" && s != e)) {
    // A double-byte character goes as one code, lead byte high: 0x82 0xA0 becomes 0x82A0, which as
    // int16_t is negative, -32096.
    int16_t code = static_cast<int16_t>(ch.size() == 2 ? (static_cast<unsigned char>(ch[0]) << 8 |
                                                           static_cast<unsigned char>(ch[1]))
                                                        : static_cast<unsigned char>(ch[0]));
    if (sink_) sink_->KeyPress(code);
    if (code == 0) return;
  }
  busy_ = true;
  if (ch == "\b") {
    engine_.KeyBackspace();
  } else if (ch == "\r" || ch == "\n") {
    engine_.TypeChar("\r");
    line_break_key_ = false;
  } else {
    engine_.TypeChar(ch);
  }
  busy_ = false;
  if (!auto_indent_pending_) selection_changed_repaint();
}

// Feeds Char a whole character at a time, because a lead byte passed alone would be typed as a
// character of its own.
void EditorControl::CommitText(const std::string& cp932) {
  for (size_t i = 0; i < cp932.size();) {
    const size_t n = char_length(cp932, i);
    Char(cp932.substr(i, n), true);
    i += n;
  }
}

void EditorControl::KeyUp(const KeyRecord& key) {
  if (key.vk == kVkControl) {
    ctrl_held_ = false;
    if (ins_waits_for_ctrl_) {
      ins_waits_for_ctrl_ = false;
      // The made-up Insert carries no modifiers, which KeyDown requires before it switches the
      // mode; it is posted so that this Ctrl release is finished first.
      post([this] { KeyDown(KeyRecord{kVkInsert}); });
    }
  }
  caret_report();
  int16_t code = static_cast<int16_t>(key.vk);
  if (sink_) sink_->KeyUp(code, ShiftState(key));
}

}  // namespace uxo
