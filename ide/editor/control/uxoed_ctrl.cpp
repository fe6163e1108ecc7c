#include "ide/editor/control/uxoed_ctrl.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/dialog_registry.h"
#include "ide/editor/control/control_dialogs.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/member_table.h"
#include "ide/editor/control/versions.h"
#include "ide/editor/text/cp932.h"

namespace uxo {
namespace {

std::atomic<int> g_live{0};

}  // namespace

std::optional<uint32_t> ColourOf(int16_t r, int16_t g, int16_t b) {
  if (r < 0 || g < 0 || b < 0) return std::nullopt;
  return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF) << 16;
}

uint32_t& comment_colour() {
  static uint32_t colour = 0x008000;
  return colour;
}

std::string& host_help_file() {
  static std::string name;
  return name;
}

bool ShowHelpKeyword(const std::string& keyword, ui::Language language) {
  if (keyword.empty()) return false;
  ui::HelpRequest request;
  request.kind = ui::HelpRequest::Kind::kKeyword;
  request.file = host_help_file().empty() ? std::string(ControlText(kStrHelpFile, language)) : host_help_file();
  request.keyword = keyword;
  return ui::request_help(request);
}

EditorControl::EditorControl(DUxoEd2Events* sink, ControlWindow* window) : sink_(sink), window_(window) {
  engine_.set_host(this);
  language_ = engine_.language() == ui::Language::kJapanese ? 0 : 1;
  engine_.set_read_only(true);  // until the first paint
  ++g_live;
}

EditorControl::~EditorControl() {
  // A search this control started ends with it; its queued notices go.
  CEditorModule::instance().find_search().OwnerGone(this);
  if (find_queue_) find_queue_->Close();
  engine_.set_host(nullptr);
  --g_live;
}

int EditorControl::live_count() { return g_live.load(); }

int32_t EditorControl::GetIDOfName(std::string_view name) const { return DispIdOf(name); }

uint32_t EditorControl::mark_colour(uint8_t kind) const {
  switch (kind) {
    case kMarkTag:
      return tag_colour_;
    case kMarkFindHit:
      return find_colour_;
    case kMarkError:
      return err_colour_;
    default:
      return 0;
  }
}

void EditorControl::set_window_colour(uint32_t c) {
  if (c == colours_.window) return;
  colours_.window = c;
  // The ruler's caret picture follows the window colour.
  post([this] {
    if (display_ & kDispRuler) {
      DispRuler(0);
      DispRuler(1);
    }
  });
}

// --- engine host -------------------------------------------------------

void EditorControl::ShowMessage(const Message& message) {
  // The control speaks as itself, in its own dialog, inside whichever host it is in.
  ShowMessageText(message.text, StyleOf(message.icon));
}

InvalidCharAnswer EditorControl::AskInvalidChar(unsigned char, const Message& question) {
  // Dialog 303, whose buttons are its answers; without a window of it the
  // runner answers its id. Closed, it stops the load.
  InvalidCharRequest request;
  request.language = engine_.language();
  request.text = question.text;
  std::optional<int> button = ui::show_dialog(kInvalidCharDialogName, request);
  if (!button) {
    ui::ModalRequest modal;
    modal.template_id = kInvalidCharTemplate;
    button = ui::runner().modal(modal);
  }
  if (*button == kConvertButton) return InvalidCharAnswer::kConvert;
  if (*button == kConvertAllButton) return InvalidCharAnswer::kConvertAll;
  return InvalidCharAnswer::kAbort;
}

ConvertedAnswer EditorControl::AskOpenConverted() {
  OpenConvertedRequest request;
  request.language = engine_.language();
  std::optional<int> button = ui::show_dialog(kOpenConvertedDialogName, request);
  if (!button) {
    ui::ModalRequest modal;
    modal.template_id = kOpenConvertedTemplate;
    button = ui::runner().modal(modal);
  }
  if (*button != ui::kOk) return {};
  return {request.allow_edit, request.allow_overwrite};
}

void EditorControl::BackupCreated(const std::string& path) {
  // Told while the save runs, before the file is replaced, as the saver's
  // message to the window is handled at once; a control without a window
  // hears of it too.
  if (sink_) sink_->BackUpFileCreated(path);
}

void EditorControl::TextChanged() { fire_change(); }

void EditorControl::TextReplaced(int32_t start, int32_t end, int32_t inserted) {
  if (observer_) observer_->TextReplaced(start, end, inserted);
}

void EditorControl::TextReset() {
  if (observer_) observer_->TextReset();
}

// --- helpers -----------------------------------------------------------

void EditorControl::repaint() {
  if (window_) window_->Repaint();
}

// Scrolling the caret into view reports where it stands (CursorPos), as
// every caret the control itself moves is reported to the host.
void EditorControl::scroll_caret() {
  if (!window_) return;
  window_->ScrollCaret();
  caret_report();
}

void EditorControl::post(std::function<void()> step) {
  posted_.push_back(std::move(step));
  if (window_) window_->WakePosted();
}

void EditorControl::RunPosted() {
  while (!posted_.empty()) {
    auto step = std::move(posted_.front());
    posted_.pop_front();
    step();
  }
}

void EditorControl::fire_change() {
  if (sink_) sink_->Change();
}

void EditorControl::fire_ins_change() {
  if (sink_) sink_->InsChange(engine_.insert_mode() ? 1 : 0);
}

void EditorControl::show_message_id(int number, ui::Icon icon, std::initializer_list<std::string> args) {
  const std::vector<std::string> list(args);
  std::string text = FormatString(number, engine_.language(), list);
  if (text.empty()) text = ControlText(number, engine_.language());
  ShowMessage(Message{number, text, icon});
}

bool EditorControl::line_text_ends_before(int32_t pos) const {
  const TextStore& st = engine_.store();
  const int32_t d = st.LineFromChar(pos);
  return st.LineIndex(d) + st.DisplayLineLength(d) < pos;
}

void EditorControl::selection_changed_repaint() {
  int32_t s, e;
  engine_.GetSel(s, e);
  if (s != seen_start_ || e != seen_end_) {
    seen_start_ = s;
    seen_end_ = e;
    repaint();
  }
}

// --- paint and fonts ---------------------------------------------------

// The system's language is the one the suite's tools read (LUMLANG), not
// the control's own, which a host may switch.
uint8_t EditorControl::font_charset() {
  return CharsetForLanguage(ui::language() == ui::Language::kJapanese ? kLanguageJapanese : kLanguageEnglishUs);
}

int EditorControl::SnapFontSize(int size) {
  if (size == 1) return 3;
  if (size % 3 == 1) return size - 1;
  if (size % 3 == 2) return size + 1;
  return size;
}

bool EditorControl::BuildFont() {
  if (!faces_made_) {
    faces_.assign(1, kDefaultFace);
    if (window_)
      for (const std::string& f : window_->FixedFaces(font_charset()))
        if (!f.empty() && f != kDefaultFace) faces_.push_back(f);
    faces_made_ = true;
  }
  if (name_pending_ && std::find(faces_.begin(), faces_.end(), face_asked_) == faces_.end()) {
    face_asked_ = face_effect_;
    if (!first_paint_) return false;
  }
  if ((size_pending_ || name_pending_) && face_asked_ != kDefaultFace) size_asked_ = SnapFontSize(size_asked_);
  const bool size_changed = size_asked_ != size_effect_;
  const bool face_changed = face_asked_ != face_effect_;
  size_effect_ = size_asked_;
  face_effect_ = face_asked_;
  // The printout takes the font in effect, never a face that was refused.
  print_.points = static_cast<int16_t>(size_effect_);
  print_.face = face_effect_;
  if (!size_changed && !face_changed && !first_paint_) return false;
  if (size_changed || face_changed) mark_modified();
  if (window_) metrics_ = window_->ApplyFont(face_effect_, size_effect_ == 0 ? 14 : size_effect_, font_charset());
  return true;
}

void EditorControl::Paint() {
  if (first_paint_) {
    BuildFont();
    if (window_) window_->SetTabStops(tab_num_);
    if (!read_only_decided_) engine_.set_read_only(false);
    if (window_) window_->Relayout();
    // A host may jump to a line before the first paint: that scroll was
    // measured in the font the window had then, so the caret is brought
    // into sight again in the font it has now.
    scroll_caret();
    engine_.GetSel(seen_start_, seen_end_);
    first_paint_ = false;
    size_pending_ = name_pending_ = false;
    fire_ins_change();
    caret_shown_ = true;
    notice_too_small();
    return;
  }
  if (size_pending_ || name_pending_) {
    // The new font is laid out from the top; the caret comes back where it
    // is now, also when the face asked for is refused or nothing changed.
    int32_t s, e;
    engine_.GetSel(s, e);
    put_caret_on_display_line(0);
    if (BuildFont()) {
      if (window_) {
        window_->SetTabStops(tab_num_);
        window_->Relayout();
      }
      engine_.SetSel(font_sel_start_, font_sel_end_);
      scroll_caret();
    }
    size_pending_ = name_pending_ = false;
    if (s != 0 || e != 0) {
      engine_.SetSel(s, e);
      scroll_caret();
    }
  }
  notice_too_small();
}

void EditorControl::notice_too_small() {
  if (!too_small_ || !too_small_notice_pending_) return;
  too_small_notice_pending_ = false;
  post([this] {
    // A window that has grown since the paint keeps the message for the
    // next time it is too small.
    if (too_small_)
      show_message_id(kStrWindowTooSmall, ui::Icon::kWarning);
    else
      too_small_notice_pending_ = true;
  });
}

// --- caret, selection, mouse, focus ------------------------------------

bool EditorControl::CaretLineColumn(int32_t pos, int32_t& column, int32_t& line) {
  const TextStore& st = engine_.store();
  if (pos < 0 || pos > st.TextLength()) return false;
  column = line = 0;
  if (st.TextLength() == 0) return true;
  if (tab_num_ <= 0) {
    tab_num_ = 1;
    return false;
  }
  const LineTable& table = engine_.lines();
  const int32_t id = pos == st.TextLength() ? table.last_id() : table.find_by_display_line(st.LineFromChar(pos));
  if (id < 0) return false;
  line = id;
  int32_t start, end;
  LogicalLineRange(st, table, id, start, end);
  const std::string text = st.GetRange(start, std::min(pos, end));
  int32_t col = 0;
  for (char c : text) col = c == '\t' ? (col / tab_num_ + 1) * tab_num_ : col + 1;
  column = col;
  return true;
}

std::string EditorControl::caret_report() {
  // A window not painted yet has no caret to report; a control without a
  // window (a host with no display) reports the caret of its text.
  if (busy_ || (window_ && (metrics_.height == 0 || metrics_.average_width == 0))) return {};
  int32_t s, e;
  engine_.GetSel(s, e);
  int32_t column = 0, line = 0;
  if (!CaretLineColumn(e, column, line)) return {};
  if (sink_) sink_->CursorPos(line + 1, column + 1);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%-10d%-10d", line + 1, column + 1);
  return buf;
}

void EditorControl::SelectionFromView(int32_t start, int32_t end) { engine_.SetSel(start, end); }

void EditorControl::MouseDown(int button, int16_t shift, int32_t x, int32_t y) {
  if (too_small_) return;
  if (sink_) sink_->MouseDown(static_cast<int16_t>(button), shift, x, y);
  if (button == 1) left_button_ = true;
  selection_changed_repaint();
  caret_report();
}

void EditorControl::MouseMove(int button, int16_t shift, int32_t x, int32_t y) {
  if (left_button_) selection_changed_repaint();
  if (sink_) sink_->MouseMove(static_cast<int16_t>(button), shift, x, y);
}

void EditorControl::MouseUp(int button, int16_t shift, int32_t x, int32_t y) {
  if (too_small_) return;
  if (sink_) {
    sink_->MouseUp(static_cast<int16_t>(button), shift, x, y);
    if (button == 1) sink_->Click();
  }
  if (button == 1) {
    left_button_ = false;
    engine_.GetSel(seen_start_, seen_end_);
    engine_.CloseGrouping();
    repaint();
  }
}

bool EditorControl::IsWordDelimiter(unsigned char c) {
  return (c >= 0x01 && c <= 0x22) || (c >= 0x24 && c <= 0x2F) || (c >= 0x3A && c <= 0x3F) ||
         (c >= 0x5B && c <= 0x5E) || c == 0x60 || (c >= 0x7B && c <= 0x7E);
}

void EditorControl::DoubleClick(int32_t pos) {
  const TextStore& st = engine_.store();
  left_button_ = true;
  pos = std::clamp(pos, 0, st.TextLength());
  const int32_t d = st.LineFromChar(pos);
  const int32_t L = st.LineIndex(d);
  const std::string T = st.GetLine(d);
  const int32_t n = static_cast<int32_t>(T.size());
  const int32_t o = pos - L;
  int32_t ns = pos, ne = pos;
  if (o >= n) {
    // At the end of the display line: nothing to select.
  } else if (IsWordDelimiter(static_cast<unsigned char>(T[o]))) {
    if (T[o] != ' ') ne = pos + 1;
  } else {
    // The run of word characters around o, stepping whole characters.
    int32_t run_start = 0;
    int32_t i = 0;
    while (i < n) {
      const unsigned char c = static_cast<unsigned char>(T[i]);
      const int32_t len = static_cast<int32_t>(char_length(T, static_cast<size_t>(i)));
      if (len == 1 && IsWordDelimiter(c)) {
        if (i >= o) break;
        run_start = i + 1;
      }
      i += len;
    }
    ns = L + run_start;
    ne = L + i;
  }
  engine_.SetSel(ns, ne);
  selection_changed_repaint();
}

void EditorControl::Wheel(int delta, int32_t pos, int32_t min, int32_t max) {
  if (min >= max) return;
  if (delta > 0 && pos <= min) return;
  if (delta <= 0 && pos >= max) return;
  if (window_) window_->ScrollLines(delta > 0 ? -3 : 3);
  int32_t s, e;
  engine_.GetSel(s, e);
  if (s != seen_start_ || e != seen_end_) {
    seen_start_ = s;
    seen_end_ = e;
    engine_.CloseGrouping();
  }
}

void EditorControl::FocusIn() {
  caret_shown_ = true;
  engine_.GetSel(seen_start_, seen_end_);
  fire_ins_change();
  caret_report();
}

void EditorControl::FocusOut() {
  caret_shown_ = false;
  engine_.GetSel(seen_start_, seen_end_);
  repaint();
}

void EditorControl::ContextMenu(int x, int y) {
  if (!def_pop_menu_ || !window_) return;
  int32_t s, e;
  engine_.GetSel(s, e);
  const bool sel = s != e;
  window_->ShowContextMenu({{kCmdUndo, engine_.UndoSts()},
                            {kCmdRedo, engine_.RedoSts()},
                            {0, false},
                            {kCmdCut, sel},
                            {kCmdCopy, sel},
                            {kCmdPaste, true},
                            {kCmdClear, sel},
                            {0, false},
                            {kCmdSelectAll, true}},
                           x, y);
}

void EditorControl::MenuCommandChosen(int command) {
  switch (command) {
    case kCmdUndo:
      Undo();
      break;
    case kCmdRedo:
      Redo();
      break;
    case kCmdCut:
      Cut();
      break;
    case kCmdCopy:
      Copy();
      break;
    case kCmdPaste:
      Paste();
      break;
    case kCmdClear:
      Clear();
      break;
    case kCmdSelectAll:
      SelectAll();
      break;
    default:
      break;
  }
}

void EditorControl::ResetText() { engine_.ResetText({}); }

void EditorControl::put_caret_on_display_line(int32_t line) {
  const TextStore& st = engine_.store();
  int32_t pos = st.LineIndex(line);
  if (pos < 0) pos = st.LineIndex(engine_.lines().first_display_line(engine_.lines().last_id()));
  if (pos < 0) return;
  engine_.SetSel(pos, pos);
  scroll_caret();
  repaint();
}

}  // namespace uxo
