/*
 * Walks the target's call frames into a list, formats each one and lets the user make one the
 * current scope; it also keeps the back-trace dialog's frame number. The list reaches the engine
 * only through a replaceable walk object, and each step needs the frame before it, so loaded
 * frames are kept whole. Filling loads a first batch and notes whether more may follow, and
 * scrolling to the end then adds one frame at a time. Frames and their texts are parallel vectors
 * that must stay equal in length, since one index serves both. The back-trace part moves its
 * number through the same field exchange as other dialogs.
 */
#include "debugger/core/dialogs/call_stack.h"

#include <algorithm>
#include <cstring>

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/scope_walk.h"

namespace {

inline constexpr int kTextRoom = 2048;
inline constexpr int kNextOutermost = 4;
inline constexpr int kShownAtLeast = 12;
inline constexpr int kFillLimit = 255;

bool same(const deb_addr& a, const deb_addr& b) { return a.address == b.address; }

}  // namespace

int ScopeWalk::First(call_frame* out) { return scope_first(out); }
int ScopeWalk::Next(const call_frame* frame, call_frame* out) { return scope_next(frame, out); }
int ScopeWalk::Text(const call_frame* frame, char* buffer, int size, int with_arguments) {
  return scope_text(frame, buffer, size, with_arguments);
}
int ScopeWalk::Select(const call_frame* frame) { return scope_select(frame); }
// Answers 1 only when both the code position and the frame base were obtained, because a frame is
// matched on the pair.
int ScopeWalk::Current(deb_addr* code, deb_addr* base) {
  if (scope_current(code) != 1) return 0;
  return scope_current_fp(base) == 1 ? 1 : 0;
}

ScopeWalk& DebEngineScopeWalk() {
  static ScopeWalk walk;
  return walk;
}

void CFrameListBox::Clear() {
  frames_.clear();
  texts_.clear();
  longest_ = 0;
}

// Formats before storing anything, so a failure leaves frames and texts at equal length. The frame
// is owned by the list only on success; otherwise it is freed on return.
bool CFrameListBox::append(std::unique_ptr<call_frame> frame, int show) {
  char text[kTextRoom] = {};
  if (walk_->Text(frame.get(), text, kTextRoom, show) != 0) {
    DebShowPendingMessages();
    return false;
  }
  texts_.emplace_back(text);
  longest_ = std::max(longest_, static_cast<int>(std::strlen(text)));
  frames_.push_back(std::move(frame));
  return true;
}

// The code address alone is not enough: a recursive function can have several frames at the same
// address, and the frame base tells them apart.
bool CFrameListBox::is_current(const call_frame& f, bool have_scope, const deb_addr& code,
                               const deb_addr& base) const {
  return have_scope && same(f.code, code) && same(f.frame_base, base);
}

void CFrameListBox::Fill(int show) {
  Clear();
  show_arguments = show;
  more_ = 0;
  current_ = -1;
  selection = -1;
  auto first = std::make_unique<call_frame>();
  if (walk_->First(first.get()) != 0) return;
  if (!append(std::move(first), show)) return;
  deb_addr code{}, base{};
  const bool have_scope = walk_->Current(&code, &base) != 0;
  // Without a selected scope the innermost frame is the current one.
  if (!have_scope || is_current(*frames_[0], have_scope, code, base)) current_ = 0;
  // The index i is that of the frame about to be loaded. With the current scope at index 3,
  // loading stops at i = 12 with twelve frames; with it at index 20, the loop goes on to find it
  // and stops at i = 21 with twenty-one. If it is never found, the walk runs to the main frame, a
  // failed step or 255 frames, and nothing is selected.
  for (int i = 1; i < kFillLimit; ++i) {
    if (frames_.back()->flags & kFrameMain) break;
    if (current_ != -1 && i >= kShownAtLeast) {
      more_ = 1;
      break;
    }
    auto next = std::make_unique<call_frame>();
    const int r = walk_->Next(frames_.back().get(), next.get());
    if (r != 0) {
      // A result of -1 ends the list quietly: the engine's error is cleared here instead of being
      // shown, and the frames already loaded stay.
      if (r == -1) err_clear();
      break;
    }
    if (!append(std::move(next), show)) break;
    if (current_ == -1 && is_current(*frames_.back(), have_scope, code, base)) current_ = i;
  }
  selection = current_;
}

void CFrameListBox::OnReachedEnd() {
  if (!more_ || frames_.empty()) return;
  auto next = std::make_unique<call_frame>();
  const int r = walk_->Next(frames_.back().get(), next.get());
  if (r != 0) {
    more_ = 0;
    if (r == -1) err_clear();
    return;
  }
  // The flags must be read before the move below, which leaves the pointer null. The main frame is
  // still appended, but it is the last one.
  if (next->flags & kFrameMain) more_ = 0;
  append(std::move(next), show_arguments);
}

void CFrameListBox::Reformat(int show) {
  show_arguments = show;
  const int keep = selection;
  texts_.clear();
  longest_ = 0;
  for (size_t i = 0; i < frames_.size(); ++i) {
    char text[kTextRoom] = {};
    if (walk_->Text(frames_[i].get(), text, kTextRoom, show) != 0) {
      DebShowPendingMessages();
      // The current frame is about to be cut off along with the failing one, so its index would
      // point past the end. With a failure at 5, a current index of 5 or 7 becomes -1 and 3 is
      // kept.
      if (current_ >= static_cast<int>(i)) current_ = -1;
      // The frames past the failing one stay loaded but are not listed.
      frames_.resize(i);
      break;
    }
    texts_.emplace_back(text);
    longest_ = std::max(longest_, static_cast<int>(std::strlen(text)));
  }
  // The selection survives reformatting unless its entry was cut off.
  selection = keep < count() ? keep : -1;
}

// For an entry at left 0 and top 17 the bounds are (2, 19) to (15, 32), and the triangle has its
// corners at (2, 19), (2, 31) and (14, 25), the last being the tip.
CFrameListBox::Marker CFrameListBox::MarkerAt(const ui::Rect& item) {
  Marker m;
  m.bounds = {item.left + 2, item.top + 2, item.left + 15, item.top + 15};
  const int pts[3][2] = {{item.left + 2, item.top + 2}, {item.left + 2, item.top + 14}, {item.left + 14, item.top + 8}};
  std::memcpy(m.points, pts, sizeof pts);
  return m;
}

void CCallStackDlg::OnInitDialog() {
  Refresh();
  open = 1;
  CDebCore* core = DebGetCore();
  if (core && core->IsTargetRunning()) EnableControls(0);
}

void CCallStackDlg::OnShowArgumentsClicked(int checked) {
  show_arguments = checked ? 1 : 0;
  list.Reformat(show_arguments);
}

void CCallStackDlg::OnJump() {
  // The selection is -1 when no entry is chosen, and indexing the frames with it would read out of
  // bounds.
  if (list.selection < 0 || list.selection >= list.count()) return;
  call_frame f = list.frame(list.selection);
  ScopeWalk& walk = list.walk();
  if (walk.Select(&f) != 0) {
    DebShowPendingMessages();
    return;
  }
  // The windows are refreshed only after the engine has taken the new scope, so that they show
  // that scope.
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

namespace {
inline constexpr int32_t kDocTraceFrame = 5;
// The trace window ends its back-trace display at this request.
inline constexpr int32_t kRequestBackTraceEnd = 107;
}  // namespace

CBackTraceDlg::CBackTraceDlg() {
  frame = DebValue::InitInt(0, 0);
  frame.SetSize(8);  // frame numbers are 64-bit
  frame.radix = 10;
  frame.SetSigned(1);
}

void CBackTraceDlg::OnInitDialog() {
  open = 1;
  Refresh();
}

void CBackTraceDlg::Refresh() {
  int64_t number = 0;
  CDebCore* core = DebGetCore();
  if (CDebWindowKind* trace = core ? core->window_list().Kind(kKindTrace) : nullptr) {
    DebWindowQuery q;
    q.code = kDocTraceFrame;
    q.document = 1;
    // The number stays 0 when there is no core, no trace window or no answer to the query.
    if (trace->Query(q) == 1) number = q.value;
  }
  SetFrame(number);
}

int64_t CBackTraceDlg::GetFrame() {
  if (!open) return 0;
  CDataExchange dx(controls, true);
  if (!DDX_DebValue(dx, kFrameEdit, frame)) {
    focus = dx.focus();
    return 0;
  }
  frame.SetSigned(1);
  const i64_value v = frame.GetAsI64();
  // The high half goes through an unsigned 32-bit type so that its sign bits do not spread and the
  // shift is well defined. For -2 the halves are 0xFFFFFFFF and 0xFFFFFFFE, which join to the
  // 64-bit pattern of -2.
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(v.high)) << 32 | v.low);
}

void CBackTraceDlg::SetFrame(int64_t number) {
  const uint64_t bits = static_cast<uint64_t>(number);
  frame.SetI64(0, static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32));
  frame.SetSigned(1);
  // Reading a blank field marks the value empty, and the exchange writes an empty text for such a
  // value, so the mark must be cleared for the number to appear.
  frame.SetEmpty(0);
  CDataExchange dx(controls, false);
  DDX_DebValue(dx, kFrameEdit, frame);
}

void CBackTraceDlg::CloseDialog() {
  if (!open) return;
  // Cleared before the request goes out, so a second or nested close returns early and the trace
  // window is told once.
  open = 0;
  CDebCore* core = DebGetCore();
  DebWindowRequest end;
  end.kind = kRequestBackTraceEnd;
  if (core) core->window_list().RequestKind(kKindTrace, end);
}
