/*
 * Runs the editor's text apart from any window: edits, undo steps, searches, marks and file loads
 * work on the store, the line table, the undo stacks and the mark list, and the host hears of them
 * through callbacks. Edits by key, paste and undo meet in apply_replacement, which changes the
 * store and then has RelinkLines renew the touched lines and their comment ranges. Old text must
 * be read for the undo record before that call. grouping_ decides whether the next key extends the
 * last undo record, and edit_state_ whether undo can still lead back to the loaded text. Searches
 * reuse the last line and pattern they prepared.
 */
#include "ide/editor/text/engine.h"

#include <algorithm>

#include "common/msg/language.h"
#include "ide/editor/text/comments.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/file_names.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/text/text_functions.h"
#include "platform/paths.h"

namespace uxo {

namespace {

// One shared host stands in while none is set, so host_ is never null and the calls through it
// need no test.
EngineHost& silent_host() {
  static EngineHost host;
  return host;
}

}  // namespace

ui::Language SystemLanguage() {
  return msg::message_language() == plat::kAscii ? ui::Language::kEnglish : ui::Language::kJapanese;
}

// The line table is built at once, so that it matches the store before the first edit or search
// asks for a line.
TextEngine::TextEngine() : host_(&silent_host()), language_(SystemLanguage()) { rebuild_lines(); }

// The engine keeps a bare pointer and does not own the host, which must outlive its use here;
// passing null puts the silent one back.
void TextEngine::set_host(EngineHost* host) { host_ = host ? host : &silent_host(); }

void TextEngine::show(int number, std::initializer_list<std::string> args, ui::Icon icon) const {
  const std::vector<std::string> list(args);
  host_->ShowMessage(Message{number, FormatString(number, language_, list), icon});
}

// Closing the group matters as much as emptying the stacks: the next key must open a record of its
// own, since there is none left to extend.
void TextEngine::reset_history() {
  undo_.ClearStack(UndoStacks::Which::kUndo);
  undo_.ClearStack(UndoStacks::Which::kRedo);
  grouping_ = Grouping::kClosed;
}

void TextEngine::rebuild_lines() {
  lines_.clear();
  int32_t d = 0;
  for (int32_t id = 0; id < store_.LogicalLineCount(); ++id) {
    int32_t extra = 0;
    while (store_.IsContinued(d + extra)) ++extra;
    lines_.append(d, extra);
    d += extra + 1;
  }
  // The comment pass runs upward through the ids because a line's starting state is the end state
  // of the line before it.
  for (int32_t id = 0; id < lines_.count(); ++id) UpdateLineComments(store_, lines_, id);
}

void TextEngine::ResetText(std::string_view text) {
  store_.SetText(text);
  rebuild_lines();
  // This follows the rebuild because it needs the new last line. Marks on line numbers that still
  // exist stay.
  marks_.RemoveBeyond(static_cast<uint32_t>(lines_.last_id()));
  reset_history();
  edit_state_ = EditState::kAsLoaded;
  find_.reset();
  host_->TextReset();
}

// --- selection -----------------------------------------------------------

void TextEngine::SetSel(int32_t start, int32_t end) {
  int32_t s, e;
  store_.GetSel(s, e);
  store_.SetSel(start, end);
  int32_t ns, ne;
  store_.GetSel(ns, ne);
  // What the store holds before and after is compared, not the arguments, so a call that leaves
  // the selection as it was does not end a run of typing.
  if (ns != s || ne != e) grouping_ = Grouping::kCaretMoved;
}

std::string TextEngine::SelectedText() const {
  int32_t s, e;
  store_.GetSel(s, e);
  return store_.GetRange(s, e);
}

// Two steps: the store gives the display line of the position, and the table gives the logical
// line that holds that display line.
int32_t TextEngine::LineOfPosition(int32_t pos) const {
  return lines_.find_by_display_line(store_.LineFromChar(pos));
}

int32_t TextEngine::CaretLine() const {
  int32_t s, e;
  store_.GetSel(s, e);
  return LineOfPosition(s);
}

void TextEngine::SetInsertMode(bool insert) {
  if (insert_mode_ && !insert) reset_history();
  insert_mode_ = insert;
}

// --- replacing -----------------------------------------------------------

void TextEngine::apply_replacement(int32_t s, int32_t e, std::string_view text) {
  // The lines and the old line count have to be taken before ReplaceSel, while s and e still refer
  // to the old text.
  const int32_t first = LineOfPosition(s);
  // A change that ends between the CR and the LF of a break joins the next
  // line to this one.
  const bool splits_break = e > 0 && e < store_.TextLength() && store_.ByteAt(e - 1) == '\r' && store_.ByteAt(e) == '\n';
  // With the CR at e - 1 and the LF at e, position e + 1 is the start of the next line, which
  // draws that line into the range to relink.
  const int32_t last = LineOfPosition(splits_break ? e + 1 : e);
  const int32_t before = store_.LogicalLineCount();
  store_.SetSel(s, e);
  store_.ReplaceSel(text);
  recomputed_ = RelinkLines(first, last, last - first + 1 + store_.LogicalLineCount() - before);
  host_->TextReplaced(s, e, static_cast<int32_t>(text.size()));
  host_->TextChanged();
}

// Replaces the records of the old lines first to last by count new ones read from the store, which
// must already hold the new text. Returns how many lines had their comment ranges computed; a
// range the table does not know leads to a full rebuild.
int32_t TextEngine::RelinkLines(int32_t first, int32_t last, int32_t count) {
  if (!lines_.has(first) || !lines_.has(last) || last < first) {
    rebuild_lines();
    return lines_.count();
  }
  const int32_t d = lines_.first_display_line(first);
  // The first display line after the old range, read before the erase takes the records away.
  const int32_t old_after = lines_.first_display_line(last) + lines_.extra_display_lines(last) + 1;
  lines_.erase(first, last);
  int32_t next = d;
  for (int32_t k = 0; k < count; ++k) {
    int32_t extra = 0;
    while (store_.IsContinued(next + extra)) ++extra;
    lines_.insert(first + k, next, extra);
    next += extra + 1;
  }
  lines_.shift_from(first + count, next - old_after);
  int32_t recomputed = 0;
  for (int32_t id = first; id < lines_.count(); ++id) {
    ++recomputed;
    if (!UpdateLineComments(store_, lines_, id)) break;
  }
  marks_.RemoveBeyond(static_cast<uint32_t>(lines_.last_id()));
  if (recomputed > 0 && (hl_keywords_ != 0 || hl_comment_)) full_repaint_ = true;
  return recomputed;
}

bool TextEngine::push_record(const UndoRecord& rec, bool* dropped) {
  // A record larger than the whole stack is refused up front. A smaller one may push out older
  // records, which dropped reports.
  if (rec.size() + RecordChain::kTerminator > undo_.capacity(UndoStacks::Which::kUndo)) return false;
  return undo_.PushRecord(UndoStacks::Which::kUndo, rec, dropped);
}

// Used when an edit could not be recorded. The records already there describe positions in a text
// that no longer exists, so both stacks go and the loaded state counts as out of reach.
void TextEngine::unrecorded_change() {
  reset_history();
  edit_state_ = EditState::kChangedUnreachable;
  show(kStrUndoOverflow, {}, ui::Icon::kInformation);
}

void TextEngine::ReplaceSelection(std::string_view text, bool record) {
  int32_t s, e;
  store_.GetSel(s, e);
  bool unrecorded = false;
  if (record) {
    // The record holds both ranges and both texts. Replacing 10 to 14 by two bytes gives old 10 to
    // 14 and new 10 to 12, enough to go either way.
    UndoRecord rec;
    rec.old_start = static_cast<uint32_t>(s);
    rec.old_end = static_cast<uint32_t>(e);
    rec.new_start = static_cast<uint32_t>(s);
    rec.new_end = static_cast<uint32_t>(s + static_cast<int32_t>(text.size()));
    rec.old_text = store_.GetRange(s, e);
    rec.new_text.assign(text);
    bool dropped = false;
    if (push_record(rec, &dropped)) {
      grouping_ = Grouping::kClosedReplaced;
      // Once the loaded text is out of reach it stays so for later edits; losing an old record has
      // the same effect, as undo then ends short of it.
      edit_state_ = dropped || edit_state_ == EditState::kChangedUnreachable ? EditState::kChangedUnreachable
                                                                             : EditState::kChangedReachable;
      // What was undone before fits the text as it stood then, so a new edit makes the redo
      // records useless.
      undo_.ClearStack(UndoStacks::Which::kRedo);
    } else {
      unrecorded = true;
    }
  }
  apply_replacement(s, e, text);
  // This waits until the text is replaced, so the message appears with the edit already done.
  if (unrecorded) unrecorded_change();
}

// --- keys ----------------------------------------------------------------

bool TextEngine::can_extend(Grouping wanted, int32_t caret, bool deleting) const {
  if (grouping_ != wanted || !undo_.UndoSts()) return false;
  const UndoRecord last = undo_.ReadLastPositions(UndoStacks::Which::kUndo);
  // The record must still end at the caret (typing) or have its deletion
  // meet it, or the next keystroke belongs to another place.
  if (deleting) return last.new_end == last.new_start && static_cast<int32_t>(last.old_start) == caret;
  return static_cast<int32_t>(last.new_end) == caret;
}

void TextEngine::after_key_edit(bool failed, bool dropped) {
  // Shared end of a typed or deleting key. Redo is emptied in either case; after a failed record
  // the undo stack goes as well, since its positions no longer match the text.
  undo_.ClearStack(UndoStacks::Which::kRedo);
  edit_state_ = dropped || failed || edit_state_ == EditState::kChangedUnreachable ? EditState::kChangedUnreachable
                                                                                   : EditState::kChangedReachable;
  if (failed) {
    undo_.ClearStack(UndoStacks::Which::kUndo);
    grouping_ = Grouping::kClosed;
    show(kStrUndoOverflow, {}, ui::Icon::kInformation);
  }
}

void TextEngine::TypeChar(std::string_view ch) {
  if (read_only_ || ch.empty()) return;
  int32_t s, e;
  store_.GetSel(s, e);
  const bool line_break = ch == "\r" || ch == "\n" || ch == "\r\n";
  // Whatever form the break arrives in, the text gets CR LF. KeyBackspace and KeyDelete count on
  // that when they take two bytes for a break.
  const std::string inserted = line_break ? std::string("\r\n") : std::string(ch);
  if (s == e && !insert_mode_ && !line_break) {
    // Overwrite: the character after the caret on its display line goes.
    const int32_t d = store_.LineFromChar(s);
    const int32_t line_end = store_.LineIndex(d) + store_.DisplayLineLength(d);
    if (s < line_end) {
      const bool pair = s + 1 < line_end && is_pair(store_.ByteAt(s), store_.ByteAt(s + 1));
      e = s + (pair ? 2 : 1);
    }
  }
  bool failed = false;
  bool dropped = false;
  // A selection or an overwritten character always opens a new record, because its old text has to
  // be saved. The record starts with an empty new text, which the ExtendRecord call below fills
  // with the typed bytes.
  if (s < e || !can_extend(Grouping::kTyping, s, false)) {
    UndoRecord rec;
    rec.old_start = rec.new_start = rec.new_end = static_cast<uint32_t>(s);
    rec.old_end = static_cast<uint32_t>(e);
    rec.old_text = store_.GetRange(s, e);
    failed = !push_record(rec, &dropped);
  }
  // This comes after can_extend has looked at the old group, and lets the next character join this
  // record.
  grouping_ = Grouping::kTyping;
  apply_replacement(s, e, inserted);
  if (!failed) {
    bool more = false;
    failed = !undo_.ExtendRecord(Extend::kTyped, inserted, &more);
    dropped = dropped || more;
  }
  after_key_edit(failed, dropped);
}

void TextEngine::KeyEnter(bool auto_indent) {
  if (read_only_) return;
  std::string indent;
  if (auto_indent) {
    int32_t s, e;
    store_.GetSel(s, e);
    const int32_t id = LineOfPosition(s);
    const int32_t first = lines_.first_display_line(id);
    // A line that wraps onto further display lines gets no indent.
    if (!store_.IsContinued(first)) {
      const std::string text = store_.GetLine(first);
      const size_t n = CountLeadingBlanks(text);
      const size_t c = static_cast<size_t>(std::max(0, s - store_.LineIndex(first)));
      // The indent is cut at the caret: with 4 leading blanks and the caret after the second, only
      // 2 are copied. No indent is made when both figures exceed 1000.
      if (!(n > 1000 && c > 1000)) indent = text.substr(0, std::min(n, c));
    }
  }
  TypeChar("\r");
  // The indent is typed byte by byte through TypeChar, so it normally joins the undo record of the
  // break and one undo takes both back.
  for (char b : indent) TypeChar(std::string_view(&b, 1));
}

void TextEngine::delete_key(int32_t from, int32_t to, Extend mode) {
  // The caret stands at the end of the range for a backspace and at its start for the delete key;
  // the record is opened, or found, at that point.
  const int32_t caret = mode == Extend::kDeleteBackward ? to : from;
  // The bytes are read before apply_replacement removes them, as the undo record needs them.
  const std::string deleted = store_.GetRange(from, to);
  bool failed = false;
  bool dropped = false;
  if (!can_extend(Grouping::kDeleting, caret, true)) {
    UndoRecord rec;
    // An empty record at the caret, to which ExtendRecord then adds the deleted bytes on the side
    // that mode names.
    rec.old_start = rec.old_end = rec.new_start = rec.new_end = static_cast<uint32_t>(caret);
    failed = !push_record(rec, &dropped);
  }
  if (!failed) {
    bool more = false;
    failed = !undo_.ExtendRecord(mode, deleted, &more);
    dropped = dropped || more;
  }
  grouping_ = Grouping::kDeleting;
  apply_replacement(from, to, {});
  after_key_edit(failed, dropped);
}

void TextEngine::KeyBackspace() {
  if (read_only_) return;
  int32_t s, e;
  store_.GetSel(s, e);
  if (s < e) {
    Clear();
    return;
  }
  // From here on there is at least one byte before the caret, so the ranges read below are not
  // empty and size() - 1 does not wrap.
  if (s == 0) return;
  const int32_t d = store_.LineFromChar(s);
  const int32_t ls = store_.LineIndex(d);
  int32_t from;
  if (s == ls) {
    // At a display line's start: the last character of the line it
    // continues, or the break before it.
    if (store_.IsContinued(d - 1)) {
      const int32_t prev = store_.LineIndex(d - 1);
      const std::string text = store_.GetRange(prev, s);
      // The walk starts at the display line's start because a trail byte cannot be told by its
      // value: 0x41 is "A" on its own but the second half of the pair 0x83 0x41.
      from = prev + static_cast<int32_t>(char_start_at(text, 0, text.size() - 1));
    } else {
      from = s - 2;
    }
  } else {
    const std::string text = store_.GetRange(ls, s);
    from = ls + static_cast<int32_t>(char_start_at(text, 0, text.size() - 1));
  }
  delete_key(from, s, Extend::kDeleteBackward);
}

void TextEngine::KeyDelete() {
  if (read_only_) return;
  int32_t s, e;
  store_.GetSel(s, e);
  if (s < e) {
    Clear();
    return;
  }
  if (s >= store_.TextLength()) return;
  const int32_t d = store_.LineFromChar(s);
  const int32_t line_end = store_.LineIndex(d) + store_.DisplayLineLength(d);
  int32_t n;
  // At the end of a display line the next two bytes are taken together, so that no half of a CR LF
  // stays behind.
  if (s == line_end) n = 2;  // the line's break
  else n = s + 1 < store_.TextLength() && is_pair(store_.ByteAt(s), store_.ByteAt(s + 1)) ? 2 : 1;
  delete_key(s, s + n, Extend::kDeleteForward);
}

void TextEngine::clear_to_line_edge(bool to_start) {
  if (read_only_) return;
  int32_t s, e;
  store_.GetSel(s, e);
  int32_t ls, le;
  // The edge is that of the logical line, so a wrapped line is cleared beyond the display line.
  // Only the start of the selection counts; its end is ignored.
  LogicalLineRange(store_, lines_, LineOfPosition(s), ls, le);
  if (to_start) store_.SetSel(ls, s);
  else store_.SetSel(s, le);
  Clear();
}

void TextEngine::KeyCtrlBackspace() { clear_to_line_edge(true); }
void TextEngine::KeyCtrlDelete() { clear_to_line_edge(false); }

void TextEngine::Paste(std::string_view text) {
  if (read_only_) return;
  std::string clean(text);
  // Line breaks are passed over here and left to NormalizeLineBreaks. A byte that starts no
  // character, such as NUL or a lone lead byte, becomes one blank, so the length stays the same in
  // this loop.
  for (size_t i = 0; i < clean.size();) {
    if (clean[i] == '\r' && i + 1 < clean.size() && clean[i + 1] == '\n') {
      i += 2;
      continue;
    }
    if (clean[i] == '\n') {
      ++i;
      continue;
    }
    if (StepChar(clean, i) != 0) clean[i++] = ' ';
  }
  NormalizeLineBreaks(clean);
  ReplaceSelection(clean, true);
}

void TextEngine::SetSelText(std::string_view text) {
  if (!read_only_) ReplaceSelection(text, true);
}

void TextEngine::Clear() {
  if (!read_only_) ClearSelection();
}

// --- undo ----------------------------------------------------------------

bool TextEngine::undo_step(UndoStacks::Which from, UndoStacks::Which to) {
  RecordChain& source = undo_.chain(from);
  const UndoRecord rec = undo_.Read(from, source.last());
  // Read before the pop: taking back the last remaining record is what may lead to the loaded
  // text.
  const bool oldest = source.count() == 1;
  // The inverse has the same size, so it must fit the other stack, and the range it replaces must
  // lie in the present text. Otherwise nothing is changed in the text and the history is given up.
  bool ok = rec.size() + RecordChain::kTerminator <= undo_.capacity(to) &&
            static_cast<int32_t>(rec.new_end) <= store_.TextLength() && rec.new_start <= rec.new_end;
  UndoRecord inverse;
  // Old and new change places. A record that turned 10 to 14 into 10 to 12 gives an inverse that
  // turns 10 to 12 back into 10 to 14.
  inverse.old_start = rec.new_start;
  inverse.old_end = rec.new_end;
  inverse.new_start = rec.old_start;
  inverse.new_end = rec.old_end;
  inverse.old_text = rec.new_text;
  inverse.new_text = rec.old_text;
  bool dropped = false;
  if (ok) ok = undo_.PushRecord(to, inverse, &dropped);
  if (!ok) {
    reset_history();
    if (from == UndoStacks::Which::kUndo) edit_state_ = EditState::kChangedUnreachable;
    return false;
  }
  source.PopLast();
  // A redo moves away from the loaded text. An undo reaches it only with the oldest record, and
  // only if no record was lost on the way.
  if (to == UndoStacks::Which::kUndo) {
    if (edit_state_ == EditState::kChangedUnreachable || dropped) edit_state_ = EditState::kChangedUnreachable;
    else if (edit_state_ == EditState::kAsLoaded) edit_state_ = EditState::kChangedReachable;
  } else if (oldest && edit_state_ == EditState::kChangedReachable) {
    edit_state_ = EditState::kAsLoaded;
  }
  grouping_ = Grouping::kClosedReplaced;
  apply_replacement(static_cast<int32_t>(rec.new_start), static_cast<int32_t>(rec.new_end), rec.old_text);
  // Selects the range as it was before the edit: a replaced selection is selected again, while
  // plain typing gets back a bare caret.
  store_.SetSel(static_cast<int32_t>(rec.old_start), static_cast<int32_t>(rec.old_end));
  return true;
}

bool TextEngine::Undo() {
  if (!undo_.UndoSts()) return false;
  return undo_step(UndoStacks::Which::kUndo, UndoStacks::Which::kRedo);
}

bool TextEngine::Redo() {
  if (!undo_.RedoSts()) return false;
  return undo_step(UndoStacks::Which::kRedo, UndoStacks::Which::kUndo);
}

void TextEngine::EmptyUndoBuffer() {
  // With records on the stack there are edits that can no longer be taken back; an empty stack
  // leaves the state alone.
  if (undo_.UndoSts()) edit_state_ = EditState::kChangedUnreachable;
  reset_history();
}

void TextEngine::SetUndoRedoStackSize(size_t size) {
  if (size < kMinStackSize) size = kMinStackSize;
  const struct {
    UndoStacks::Which which;
    int name;
  } stacks[] = {{UndoStacks::Which::kUndo, kStrUndo}, {UndoStacks::Which::kRedo, kStrRedo}};
  for (const auto& st : stacks) {
    bool dropped = false;
    // A stack that cannot be made is reported, and the loop still goes on to the other one.
    if (!undo_.MakeStacks(size, st.which, &dropped)) {
      show(kStrStackAlloc, {std::string(LoadString(st.name, language_)), std::to_string(size)}, ui::Icon::kWarning);
      continue;
    }
    // Only the undo stack's losses keep the loaded text out of reach.
    if (dropped && st.which == UndoStacks::Which::kUndo) edit_state_ = EditState::kChangedUnreachable;
  }
  stack_size_ = size;
}

// --- find ----------------------------------------------------------------

std::string TextEngine::TrimAnchors(std::string_view pattern) {
  std::string_view p = pattern;
  const size_t dollar = FindSubstring(p, "$", true);
  if (dollar != kNotFound) p = p.substr(0, dollar + 1);
  const size_t caret = FindSubstring(p, "^", true);
  if (caret != kNotFound) p = p.substr(caret);
  return std::string(p);
}

// Gives the fixed bytes SearchStep can look for in the store before it tries a line. For a regular
// expression that is the part before its first token. An empty result means there is no such
// shortcut, not that nothing matches.
std::string TextEngine::SearchLiteral(std::string_view pattern, uint8_t flags) {
  // Fuzzy matching changes the bytes it compares; sentinels and line
  // breaks are not in the text as the search sees it.
  if (flags & kFuzzy) return {};
  std::string_view literal = pattern;
  if (flags & kRegularExpression) {
    int token = -1;
    const size_t first = FindSeikiToken(pattern, 0, token);
    if (first != kNoMatch) literal = pattern.substr(0, first);
  }
  for (const char c : literal)
    if (c == kLineStartSentinel || c == kLineEndSentinel || c == '\r' || c == '\n') return {};
  std::string out(literal);
  if (!(flags & kMatchCase)) lower_multibyte(out);
  return out;
}

namespace {

// The byte at pos as the search's folding leaves it, pos starting a
// character or being the trail of the one before.
unsigned char folded_at(const TextStore& st, int32_t pos, bool trail) {
  const unsigned char c = st.ByteAt(pos);
  // The full-width capitals are 0x82 0x60 to 0x82 0x79 and their small letters lie 0x21 higher, so
  // the trail 0x60 becomes 0x81. Other trail bytes stay, even where they look like ASCII capitals.
  if (trail) return st.ByteAt(pos - 1) == 0x82 && c >= 0x60 && c <= 0x79 ? static_cast<unsigned char>(c + 0x21) : c;
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 0x20) : c;
}

}  // namespace

bool TextEngine::plain_step(std::string_view literal, uint8_t flags, int32_t start, int32_t& match_start,
                            int32_t& match_end) {
  const bool fold = !(flags & kMatchCase);
  const bool whole = (flags & kWholeWord) != 0;
  const auto m = static_cast<int32_t>(literal.size());
  const int32_t len = store_.TextLength();
  for (int32_t pos = start; pos + m <= len;) {
    const int32_t c = store_.FindLiteral(pos, literal, fold);
    if (c < 0) return false;
    // Set before the tests, so that each continue below goes on one byte after the refused
    // candidate.
    pos = c + 1;
    // A byte search can hit the second half of a double-byte character; such a hit is no match.
    if (!store_.IsCharStart(c)) continue;
    // The bytes as folding by characters leaves them, and whether the one
    // after the match is the trail of its last character.
    bool equal = true, trail = false;
    for (int32_t k = 0; k < m && equal; ++k) {
      const unsigned char b = fold ? folded_at(store_, c + k, trail) : store_.ByteAt(c + k);
      equal = b == static_cast<unsigned char>(literal[static_cast<size_t>(k)]);
      trail = !trail && c + k + 1 < len && is_pair(store_.ByteAt(c + k), store_.ByteAt(c + k + 1));
    }
    if (!equal) continue;
    if (whole) {
      // The byte before counts only if it is a character itself: after the pair 0x83 0x41 a word
      // may start, although 0x41 alone would be a letter.
      if (c > 0 && is_word_byte(store_.ByteAt(c - 1)) && store_.IsCharStart(c - 1)) continue;
      if (c + m < len && is_word_byte(fold ? folded_at(store_, c + m, trail) : store_.ByteAt(c + m))) continue;
    }
    match_start = c;
    match_end = c + m;
    return true;
  }
  return false;
}

// The saved line serves only while the store's revision is the one it was read at; after an edit
// its bounds may be wrong.
bool TextEngine::in_search_line(int32_t pos) const {
  return search_line_id_ >= 0 && search_line_revision_ == store_.revision() && pos >= search_line_start_ &&
         pos <= search_line_end_;
}

void TextEngine::line_range(int32_t id, int32_t& start, int32_t& end) const {
  if (id == search_line_id_ && search_line_revision_ == store_.revision()) {
    start = search_line_start_;
    end = search_line_end_;
  } else {
    LogicalLineRange(store_, lines_, id, start, end);
  }
}

// Finds one match from start and gives its range. boundary gets bit 1 for an empty match at the
// line's start and bit 2 for one at its end, so an empty line can give 3. The next step reads it
// from find_ to get past that match.
bool TextEngine::SearchStep(std::string_view pattern, uint8_t flags, int direction, int32_t start,
                            int32_t& match_start, int32_t& match_end, uint8_t& boundary) {
  const int32_t len = store_.TextLength();
  const bool forward = direction == kForward;
  if (start < 0 || start > len) return false;
  // The pattern is prepared once and kept while pattern and flags stay the same, as a find over
  // the whole text calls this for each match.
  if (plan_.source != pattern || plan_.flags != flags) {
    plan_.source.assign(pattern);
    plan_.pattern = (flags & kRegularExpression) ? TrimAnchors(pattern) : std::string(pattern);
    plan_.flags = flags;
    const std::string& pat = plan_.pattern;
    int token = -1;
    // A regular expression without any token is plain text and can take the fast path. Its flag is
    // then dropped for SearchLiteral.
    plan_.plain = !(flags & kFuzzy) && (!(flags & kRegularExpression) || FindSeikiToken(pat, 0, token) == kNoMatch);
    plan_.literal = SearchLiteral(pat, plan_.plain ? flags & ~kRegularExpression : flags);
  }
  const std::string& pat = plan_.pattern;
  if (pat.empty()) return false;
  if (forward && plan_.plain && !plan_.literal.empty()) {
    // A plain pattern without sentinels or breaks is looked for in the
    // text as a whole: it cannot reach across a line, nor match empty.
    if (!plain_step(plan_.literal, flags, start, match_start, match_end)) return false;
    boundary = 0;
    return true;
  }
  // A step from within the line searched last, not at an empty match's
  // edge, starts on that line: the store is not asked again.
  int32_t id = in_search_line(start) && !(find_ && find_->boundary) ? search_line_id_ : -1;
  if (id < 0) {
    LineInfo info;
    GetLineInfo(store_, store_.LineFromChar(start), info);
    // An empty match at a line's edge is stepped over, or the search would
    // find it again.
    if (find_) {
      bool moved = false;
      if ((find_->boundary & 2) && start == info.start + info.length) {
        if (forward && !info.continued) {
          // The two bytes are the CR LF, so the search goes on at the start of the next line.
          start += 2;
          if (start > len) return false;
        } else if (!forward) {
          if (start == 0) return false;
          --start;
        } else {
          return false;
        }
        moved = true;
      } else if ((find_->boundary & 1) && start == info.start) {
        if (forward) {
          if (++start > len) return false;
        } else {
          if (start == 0) return false;
          --start;
        }
        moved = true;
      }
      if (moved) GetLineInfo(store_, store_.LineFromChar(start), info);
  }
  // Going upward from a line that starts at 10 puts start on 9, the LF. This makes it 8, the end
  // of the line before.
  if (!info.continued && start == info.start + info.length + 1) --start;  // on the LF of a break
  id = LineOfPosition(start);
  if (id < 0) return false;
  }
  const bool after_empty_match = find_ && find_->boundary != 0;
  const bool fold = !(flags & kMatchCase) || (flags & kFuzzy);
  const std::string_view literal = forward ? std::string_view(plan_.literal) : std::string_view();
  int32_t candidate = -1;  // where the literal was last found
  for (bool first = true; id >= 0 && id < lines_.count(); id += forward ? 1 : -1, first = false) {
    int32_t ls, le;
    line_range(id, ls, le);
    if (!first && !literal.empty()) {
      // A line without the literal cannot match: on to the next that has it.
      if (candidate < ls) candidate = store_.FindLiteral(ls, literal, fold);
      if (candidate < 0) return false;
      if (candidate >= le) {
        // The hit lies in a later line, so the lines between are skipped without being read.
        id = LineOfPosition(candidate);
        if (id < 0) return false;
        line_range(id, ls, le);
      }
    }
    const bool cached = search_line_id_ == id && search_line_revision_ == store_.revision();
    if (!cached) {
      // The line is framed by one sentinel at each end, which lets a pattern match the line's
      // edges. Offsets in search_line_ are therefore one higher than in the line.
      search_line_.assign(1, kLineStartSentinel);
      store_.AppendRange(ls, le, search_line_);
      search_line_ += kLineEndSentinel;
      search_line_id_ = id;
      search_line_revision_ = store_.revision();
      search_line_start_ = ls;
      search_line_end_ = le;
    }
    // Matching may reuse what it prepared in scratch_ only if the line is the same as in the step
    // before.
    scratch_.reuse_text = cached;
    const size_t whole = search_line_.size();
    size_t from = 0, to = whole;
    if (first) {
      if (forward) {
        // Three bytes into the line means index 4, after the sentinel. At the line's start from
        // stays 0, so that the start sentinel can still take part in a match.
        if (start != ls) from = static_cast<size_t>(start - ls + 1);
      } else {
        const int32_t at = std::max(start, ls);
        // One covers the start sentinel, so the window ends at the caret: 5 bytes in gives 6.
        // After an empty match start was moved back, and at the text's end the end sentinel must
        // be included; both need one more.
        const int32_t extra = after_empty_match || start == len ? 2 : 1;
        to = std::min(whole, static_cast<size_t>(at - ls + extra));
      }
    }
    if (from > to) continue;
    size_t a, b;
    const bool found = (flags & kRegularExpression)
                           ? SeikiFindInWindow(search_line_, from, to, pat, flags, direction, a, b, &scratch_)
                           : FindInWindow(search_line_, from, to, pat, flags, direction, a, b, &scratch_);
    if (!found) continue;
    const int32_t text_len = le - ls;
    // Takes the sentinel off again. A match that begins with the start sentinel begins at the
    // line's first byte, and the clamps keep the end sentinel out of the result.
    match_start = a == 0 ? ls : ls + static_cast<int32_t>(a) - 1;
    match_end = ls + static_cast<int32_t>(b) - 1;
    match_start = std::clamp(match_start, ls, ls + text_len);
    match_end = std::clamp(match_end, match_start, ls + text_len);
    boundary = 0;
    if (match_start == match_end && match_start == ls) boundary |= 1;
    if (match_start == match_end && match_start == ls + text_len) boundary |= 2;
    return true;
  }
  return false;
}

void TextEngine::select_found(int32_t start, int32_t end) { SetSel(start, end); }

int32_t TextEngine::StartFind(std::string_view text, int direction, int start_kind, bool word, bool match_case,
                              bool regular, bool fuzzy) {
  // The old state goes first, or SearchStep would step over an empty match of the previous search.
  find_.reset();
  if (start_kind < 0 || start_kind > 2 || text.empty()) return -1;
  const uint8_t flags = static_cast<uint8_t>((word ? kWholeWord : 0) | (match_case ? kMatchCase : 0) |
                                             (regular ? kRegularExpression : 0) | (fuzzy ? kFuzzy : 0));
  int32_t s, e;
  store_.GetSel(s, e);
  // Kind 0 starts at the selection, 1 at the text's start and 2 at its end. Downward from the
  // selection means from its start, so the selected text itself can be found.
  const int32_t start = start_kind == 0 ? (direction == kForward ? s : e) : start_kind == 1 ? 0 : store_.TextLength();
  int32_t ms, me;
  uint8_t boundary;
  if (!SearchStep(text, flags, direction, start, ms, me, boundary)) return -1;
  select_found(ms, me);
  FindState state;
  state.flags = flags;
  state.direction = direction;
  state.start_kind = static_cast<uint8_t>(start_kind);
  state.match_start = ms;
  state.match_end = me;
  state.pattern.assign(text);
  state.boundary = boundary;
  find_ = std::move(state);
  return ms;
}

int32_t TextEngine::NextFind() {
  if (!find_) return -1;
  if (find_->replacing || find_->pattern.empty()) {
    find_.reset();
    return -1;
  }
  // Goes on from the far edge of the last match in the search direction, so matches do not
  // overlap.
  return continue_find(find_->direction == kForward ? find_->match_end : find_->match_start);
}

int32_t TextEngine::continue_find(int32_t start) {
  int32_t ms, me;
  uint8_t boundary;
  if (!SearchStep(find_->pattern, find_->flags, find_->direction, start, ms, me, boundary)) {
    find_.reset();
    return -1;
  }
  find_->match_start = ms;
  find_->match_end = me;
  find_->boundary = boundary;
  select_found(ms, me);
  return ms;
}

int32_t TextEngine::StartRep(std::string_view text, std::string_view replacement, int direction, int start_kind,
                             bool word, bool match_case, bool regular, bool fuzzy) {
  const int32_t r = StartFind(text, direction, start_kind, word, match_case, regular, fuzzy);
  // find_ is set only if the first match was found; after a failed find there is nothing to
  // replace.
  if (find_) {
    find_->replacing = true;
    find_->replacement = std::string(replacement);
  }
  return r;
}

int32_t TextEngine::NextRep() {
  if (!find_) return -1;
  if (!find_->replacing || !find_->replacement) {
    find_.reset();
    return -1;
  }
  int32_t s, e;
  store_.GetSel(s, e);
  // A copy, because continue_find drops find_ when there is no further match.
  const std::string replacement = *find_->replacement;
  ReplaceSelection(replacement, true);
  // Downward the search resumes after the inserted text, so replacing "a" by "aa" does not find
  // its own result again.
  const int32_t start = find_->direction == kForward ? s + static_cast<int32_t>(replacement.size()) : s;
  const int32_t found = continue_find(start);
  // The last replacement keeps the caret after (or, upward, before) it.
  if (found < 0) store_.SetSel(start, start);
  return found;
}

uint32_t TextEngine::FindAll(std::string_view text, int direction, int start_kind, bool word, bool match_case,
                             bool regular, bool fuzzy, const std::function<void(int32_t start, int32_t end)>& visit) {
  uint32_t count = 0;
  for (int32_t at = StartFind(text, direction, start_kind, word, match_case, regular, fuzzy); at >= 0;
       at = NextFind()) {
    const int32_t line = in_search_line(at) ? search_line_id_ : LineOfPosition(at);
    if (line >= 0) marks_.AddMark(kMarkFindHit, static_cast<uint32_t>(line), 1);
    // The visitor runs between two steps of the same find. If it starts or ends a find, the loop
    // goes on from that state or stops.
    if (visit) visit(find_->match_start, find_->match_end);
    ++count;
  }
  if (show_find_all_result_) show(kStrFoundCount, {std::to_string(count)}, ui::Icon::kInformation);
  return count;
}

uint32_t TextEngine::RepAll(std::string_view text, std::string_view replacement, int direction, int start_kind,
                            bool word, bool match_case, bool regular, bool fuzzy) {
  uint32_t count = 0;
  if (StartRep(text, replacement, direction, start_kind, word, match_case, regular, fuzzy) >= 0) {
    // Every call replaces one match, the last one too.
    do {
      // With three matches NextRep runs three times: the third call replaces the last match and
      // gives -1, and the count is 3.
      ++count;
    } while (NextRep() >= 0);
  }
  if (show_find_all_result_) show(kStrReplacedCount, {std::to_string(count)}, ui::Icon::kInformation);
  return count;
}

// --- marks ---------------------------------------------------------------

void TextEngine::SetMark(uint32_t line, uint8_t kind, uint32_t shown) {
  if (lines_.count() > 0 && line <= static_cast<uint32_t>(lines_.last_id())) marks_.AddMark(kind, line, shown);
}

void TextEngine::SetTag(int32_t line) {
  if (line > 0) SetMark(static_cast<uint32_t>(line - 1), kMarkTag, 1);
}
void TextEngine::DispErr(int32_t line) {
  if (line > 0) SetMark(static_cast<uint32_t>(line - 1), kMarkError, 1);
}
void TextEngine::SetErr(int32_t line) {
  if (line > 0) SetMark(static_cast<uint32_t>(line - 1), kMarkError, 0);
}
void TextEngine::ResetTag(int32_t line) {
  if (line >= 1) marks_.RemoveLine(static_cast<uint32_t>(line - 1));
}

void TextEngine::SetResetTag() {
  const int32_t line = CaretLine();
  if (line >= 0) marks_.ToggleTag(static_cast<uint32_t>(line));
}

bool TextEngine::JumpTag(int direction) {
  const int32_t line = CaretLine();
  // The target is wider than a line number so that -1 can stand for no tag.
  const int64_t target = marks_.empty() || line < 0 ? -1 : marks_.NextTag(direction, static_cast<uint32_t>(line));
  if (target < 0 || !lines_.has(static_cast<int32_t>(target))) {
    show(kStrNoSuchLine, {}, ui::Icon::kInformation);
    return false;
  }
  const int32_t pos = store_.LineIndex(lines_.first_display_line(static_cast<int32_t>(target)));
  SetSel(pos, pos);
  return true;
}

MarkPaint TextEngine::PaintMarkBackground(const MarkRecord& record) const {
  MarkPaint paint;
  if (!lines_.has(static_cast<int32_t>(record.line))) return paint;
  paint.kind = MarkList::ShownKind(record);
  if (paint.kind == 0) return paint;
  int32_t s, e;
  store_.GetSel(s, e);
  const int32_t first = lines_.first_display_line(static_cast<int32_t>(record.line));
  const int32_t last = first + lines_.extra_display_lines(static_cast<int32_t>(record.line));
  for (int32_t d = first; d <= last; ++d) {
    const int32_t ls = store_.LineIndex(d);
    const int32_t le = ls + store_.DisplayLineLength(d);
    bool reached_end = false;
    // Records one stretch and whether it touches the left and the right end of the display line.
    // For a line from 10 to 20 with 13 to 16 selected, the stretches are 10 to 13 and 16 to 20.
    const auto add = [&](int32_t a, int32_t b) {
      paint.fills.push_back(MarkFill{d, a, b, a == ls, b == le});
      reached_end = reached_end || b == le;
    };
    if (ls == le) {
      // An empty line has no stretch to split, so it is filled unless the selection runs across
      // it.
      if (!(s < e && s <= ls && ls < e)) add(ls, le);
    } else if (s >= e || e <= ls || s >= le) {
      add(ls, le);
    } else {
      if (s > ls) add(ls, s);
      if (e < le) add(e, le);
    }
    // The last display line is filled after its text up to the right edge
    // even when its end is selected.
    if (d == last && !reached_end) paint.fills.push_back(MarkFill{d, le, le, false, true});
  }
  return paint;
}

// --- files ---------------------------------------------------------------

bool TextEngine::LoadFileEx(const std::string& name, uint16_t type, bool read_only) {
  load_fault_ = plat::InputFault::kNone;
  if (name.empty() || !plat::path_fits(name)) return false;
  // The high byte of type is 0 or 1 and the low byte the file's code. With 1, replaced characters
  // are neither asked about nor noted in converted_ below.
  const int high = type >> 8, code = type & 0xFF;
  if (high > 1 || code > kTypeEucCrlf) return false;
  // Read by its full path, whose separators are taken as the names' code
  // takes them (a "\\" of its own separates, a Shift JIS trail does not).
  std::string full;
  const std::string path = FullPathOf(name, full) ? full : name;
  CTextFileIO io(*this);
  if (!io.ReadWholeFile(path, name)) {
    load_fault_ = io.fault();
    return false;
  }
  const bool loaded = io.LoadIntoControl(static_cast<uint16_t>(code));
  // A load refused before its first line (code 0, a UTF-16 file that does
  // not convert) leaves the control as it was, the guard of an unedited
  // converted text among it.
  if (!loaded && !io.aborted()) return false;
  // An aborted load gets this far too: the find's positions no longer hold and the host must start
  // afresh, though the result is still false.
  find_.reset();
  host_->TextReset();
  if (!loaded) return false;
  opened_read_only_ = false;
  refuse_unedited_save_ = false;
  edit_state_ = EditState::kAsLoaded;
  if (io.file_type() != kTypeNone) file_form_ = io.form();
  file_name_ = path;
  const bool read_only_attr = IsReadOnlyFile(file_name_);
  converted_ = false;
  if (io.chars_replaced() && high == 0) {
    converted_ = true;
    // A file opened read-only, or that may not be written, is not asked
    // about: nothing in it may be edited or saved unedited.
    if (read_only_attr || read_only) {
      opened_read_only_ = true;
      refuse_unedited_save_ = true;
    } else {
      const ConvertedAnswer answer = host_->AskOpenConverted();
      opened_read_only_ = !answer.allow_edit;
      refuse_unedited_save_ = !answer.allow_overwrite;
      if (answer.allow_overwrite) host_->TextChanged();
    }
  }
  // Either reason is enough: the caller's wish, or the answer about a text whose characters were
  // replaced.
  read_only_ = read_only || opened_read_only_;
  grouping_ = Grouping::kClosed;
  return true;
}

bool TextEngine::SaveFile(const std::string& name, uint16_t type) {
  if (name.empty()) return false;
  CTextFileIO io(*this);
  return io.SaveText(type, name, backup_);
}

bool TextEngine::SetBkupFileName(std::string_view prefix, std::string_view postfix, std::string_view extension) {
  const std::string ext = BackupExtensionOf(extension);
  // The rule is checked as a whole before any part is stored, so a refused one leaves the old
  // backup name in force.
  if (const int refused = CheckBackupRule(prefix, postfix, ext)) {
    show(refused, {}, ui::Icon::kWarning);
    return false;
  }
  backup_.prefix.assign(prefix);
  backup_.suffix.assign(postfix);
  backup_.extension = ext;
  return true;
}

// --- keywords ------------------------------------------------------------

bool TextEngine::KWReset(std::string_view folder, int kind) {
  const int index = KindIndex(kind);
  if (index < 0 || index > 3) return false;
  const std::string path = KeywordPath(folder, kKeywordKinds[index].standard_file);
  KWError error;
  // The error is carried out of write() and shown afterwards, so the host is not called from
  // inside it. The kind's bit in hl_keywords_ is then cleared, which ends highlighting for that
  // kind alone.
  const bool result = keyword_table().write(
      [&](auto& kinds) { return LoadKeywordFile(path, kind, KeywordFormat::kPlain, kinds[index], &error, language_); });
  if (error.code != KWError::kNone) {
    host_->ShowMessage(Message{error.number, error.message, ui::Icon::kError});
    hl_keywords_ = static_cast<uint8_t>(hl_keywords_ & ~kind);
  }
  return result;
}

bool TextEngine::KWResetEx(std::string_view folder, std::string_view file, int kind, bool match_case) {
  const int index = KindIndex(kind);
  if (index < 0) return false;
  const std::string path = KeywordPath(folder, file);
  KWError error;
  const bool result = keyword_table().write([&](auto& kinds) {
    // Set before the file is loaded, and kept even if the load fails.
    kinds[index].matchCase = match_case;
    return LoadKeywordFile(path, kind, KeywordFormat::kExtended, kinds[index], &error, language_);
  });
  if (error.code != KWError::kNone) {
    host_->ShowMessage(Message{error.number, error.message, ui::Icon::kError});
    hl_keywords_ = static_cast<uint8_t>(hl_keywords_ & ~kind);
  }
  return result;
}

}  // namespace uxo
