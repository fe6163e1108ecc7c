/*
 * Keeps the source windows in step with the debugger by routing updates, requests and queries to
 * one document, to every document, or to the disassembly window when an address has no source. A
 * stop reads the program counter, offers it to the open documents, then opens the file at its
 * line. The focus list runs from oldest to newest and decides which view counts as last, which in
 * turn gives the mode for new windows and the window to replace when only one is allowed. FollowPC
 * and RefreshAndFollow share last_pc_, so a reload moves the windows only if the counter changed.
 */
#include "debugger/windows/main/source/source_holder.h"

#include <strings.h>

#include <algorithm>

#include "common/ui/model/resources.h"
#include "debugger/core/messages/message_table.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/main/disasm/disasm_steps.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_view.h"
#include "ide/shared/host_link.h"

namespace {

std::string g_reference_directory;

}  // namespace

const std::string& DebSourceReferenceDirectory() { return g_reference_directory; }
void DebSetSourceReferenceDirectory(const std::string& directory) { g_reference_directory = directory; }

// The maker creates nothing but CSrcDoc, and the static casts of documents throughout this holder
// depend on that.
CSrcWindowKind::CSrcWindowKind()
    : CDebKindHolder(kSourceKindId, [](int32_t) { return std::make_unique<CSrcDoc>(); }) {}

CSrcWindowKind::~CSrcWindowKind() { focus_.clear(); }

CSrcWindowKind* DebSourceHolder() {
  // The cast yields null both when no holder is registered and when the registered one has another
  // type, so callers must test the result.
  return dynamic_cast<CSrcWindowKind*>(DebKindHolder(kSourceKindId));
}

void DebRegisterSourceHolder() {
  // The find's status texts, unless another window brought them first.
  static const ui::StringEntry kFindTexts[] = {
      {kStringFound, "Found", "見つかりました"},
      {kStringNotFound, "Not found", "見つかりませんでした"},
  };
  if (!ui::has_text(kStringFound)) ui::register_strings(kFindTexts);
  DebRegisterWindowKind(kSourceKindId, [](int32_t) { return std::make_unique<CSrcWindowKind>(); });
}

CSrcDoc* CSrcWindowKind::FindSource(const std::string& name) const {
  return static_cast<CSrcDoc*>(FindDocument(&name));
}

void CSrcWindowKind::NoteViewFocus(CSrcView& view, bool focused) {
  // Erasing before adding keeps a view in the list at most once: with A, B listed, focusing A
  // gives B, A. A view that loses the focus is simply taken out.
  std::erase(focus_, &view);
  if (!focused) return;
  focus_.push_back(&view);
  CSrcDoc& doc = view.document();
  doc.SetFirstView(view);
  DebSourceServices().SetCurrentFile(doc.identity());
  disasm_focus_second_ = false;
}

// The list holds plain pointers that it does not own, so a view should be taken out before it is
// destroyed.
void CSrcWindowKind::ForgetView(CSrcView& view) { std::erase(focus_, &view); }

CSrcView* CSrcWindowKind::GetLastView() const {
  // A view whose document has gone is skipped.
  for (auto it = focus_.rbegin(); it != focus_.rend(); ++it)
    for (const auto& d : documents())
      for (const auto& p : static_cast<CSrcDoc&>(*d).panes())
        if (p.get() == *it) return *it;
  // With no usable entry in the focus list, the most recent document in the holder's order stands
  // in.
  if (!documents().empty()) return &static_cast<CSrcDoc&>(*documents().back()).first_view();
  return nullptr;
}

int CSrcWindowKind::GetLastMode() {
  // This flag outranks the focus list. SetDisasmFocus sets or clears it and a source view gaining
  // the focus clears it, so an old source view does not hide a later visit to the disassembly.
  if (disasm_focus_second_)
    last_mode_ = 0;
  else if (CSrcView* v = GetLastView())
    last_mode_ = v->mode();
  else
    last_mode_ = 2;
  return last_mode_;
}

// In single-window mode this destroys the last view's document, so document pointers obtained
// earlier may dangle afterwards. Callers look for an already open file before calling it.
void CSrcWindowKind::PrepareOpen() {
  if (DebSourceServices().Settings().multi_mode) return;
  if (CSrcView* v = GetLastView()) CloseDocument(v->document());
}

int CSrcWindowKind::ShowFileDialog() {
  // The sheet's page reads the last source view itself; a host without
  // the sheet answers Cancel, which changes nothing.
  DebShowPropertySheet(kSheetSourcePage, kCaptionSourceFile, {});
  return 1;
}

int CSrcWindowKind::open_at(const std::string& file, uint32_t line, int32_t mode, bool prepare) {
  if (CSrcDoc* doc = FindSource(file)) {
    if (DebGetWindowFrameHost()) DebGetWindowFrameHost()->ActivateFrame(*doc);
    if (mode >= 0) doc->first_view().SetMode(mode == kModeSource ? kModeSource : kModeMixed);
    // The result is 1 even if the line cannot be reached, because the window itself is there.
    return doc->GotoLine(static_cast<int>(line), true) || true;
  }
  if (prepare) PrepareOpen();
  DebSourceOpenArg arg{mode >= 0 ? kOpenLine | kOpenMode : kOpenLine, mode, line};
  const DebWindowRequest r = DebSourceArgRequest(arg);
  return OpenWindow(file, &r);
}

int CSrcWindowKind::for_every_doc(const DebWindowUpdate& update) {
  int result = 1;
  std::vector<CCmnDoc*> lost;
  // The size is read again on each turn, so an update that changes the list does not leave a
  // broken iterator. One failure makes the result 0, but the remaining documents are still
  // updated.
  for (size_t i = 0; i < documents().size(); ++i)
    if (!documents()[i]->Update(update)) {
      result = 0;
      if (update.event == kEventReload) lost.push_back(documents()[i].get());
    }
  // A file that cannot be read again closes its window, once the walk
  // over the documents is over.
  for (CCmnDoc* doc : lost) CloseDocument(*doc);
  return result;
}

int CSrcWindowKind::FollowPC(uint32_t pc) {
  // Recorded before anything is shown, so a later reload at the same address does not follow it
  // again.
  last_pc_ = pc;
  SourceServices& s = DebSourceServices();
  // The first document that can show the address ends the search; no file is opened or window
  // closed in that case.
  for (size_t i = 0; i < documents().size(); ++i)
    if (static_cast<CSrcDoc&>(*documents()[i]).ShowPC(pc)) return 1;
  SourcePlace place;
  if (s.PlaceOf(pc, place)) return open_at(place.file, place.line, GetLastMode(), true);
  return s.ShowInDisassembly(pc);
}

int CSrcWindowKind::ShowScope(uint32_t address) {
  SourceServices& s = DebSourceServices();
  DebWindowRequest r;
  r.kind = 9;
  r.value = static_cast<int32_t>(address);
  bool shown = false;
  // Unlike in FollowPC, the loop does not stop at the first success: every document receives the
  // request.
  for (size_t i = 0; i < documents().size(); ++i)
    if (documents()[i]->Control(r) == 1) shown = true;
  if (shown) return 1;
  SourcePlace place;
  // Mode -1 keeps the display mode of an open window, and the false leaves the last window open
  // even in single-window mode.
  if (s.PlaceOf(address, place)) return open_at(place.file, place.line, -1, false);
  return s.ShowInDisassembly(address);
}

int CSrcWindowKind::RefreshAndFollow(const DebWindowUpdate& update) {
  int result = for_every_doc(update);
  SourceServices& s = DebSourceServices();
  uint32_t pc = 0;
  if (!s.ReadPc(pc)) {
    s.ClearErrors();
    return 0;
  }
  // With the counter unchanged the windows stay where the user has scrolled them.
  if (pc == last_pc_) return result;
  last_pc_ = pc;
  SourcePlace place;
  // The opening is the left operand, so it runs even when an update has failed. A failed update
  // (0) with a successful opening (1) still returns 0.
  if (s.PlaceOf(pc, place)) return open_at(place.file, place.line, -1, true) && result;
  return s.ShowInDisassembly(pc) && result;
}

int CSrcWindowKind::Update(const DebWindowUpdate& update) {
  SourceServices& s = DebSourceServices();
  switch (update.event) {
    case kEventReload: return RefreshAndFollow(update);
    case kEventPc: {
      uint32_t pc = 0;
      if (!s.ReadPc(pc)) {
        s.ClearErrors();
        return 0;
      }
      return FollowPC(pc);
    }
    case kEventRegisters: return 1;
    case kEventFrame: {
      uint32_t scope = 0;
      if (!s.ReadScope(scope)) return 0;
      return ShowScope(scope);
    }
    case kEventCoverage:
      // With coverage display off the documents are not asked at all, and the answer is 0.
      if (!s.Settings().coverage_mode) return 0;
      return for_every_doc(update);
    default: return for_every_doc(update);
  }
}

int CSrcWindowKind::Request(DebWindowRequest& request) {
  SourceServices& s = DebSourceServices();
  switch (request.kind) {
    case 3:
    case 14: {
      const uint32_t address = static_cast<uint32_t>(request.value);
      SourcePlace place;
      if (s.PlaceOf(address, place)) {
        if (CSrcDoc* doc = FindSource(place.file)) {
          // The kind and value are rewritten on a copy, so the caller's request keeps its address.
          DebWindowRequest copy = request;
          copy.kind = 3;
          if (doc->first_view().mode() == kModeSource) {
            copy.kind = 4;
            copy.value = static_cast<int32_t>(place.line);
          }
          if (doc->Control(copy)) return 1;
        } else {
          PrepareOpen();
          const DebWindowRequest arg = DebSourceArgRequest({kOpenAddress, 0, address});
          if (OpenWindow(place.file, &arg)) return 1;
        }
      }
      // Reached when the address has no source, and also when the document or the new window
      // refuses it.
      return s.ShowInDisassembly(address);
    }
    case kRequestShowLine: {
      // The file is the one the request names, else the current one.
      const std::string file = request.text.empty() ? s.CurrentFile() : request.text;
      if (file.empty()) return 0;
      if (CSrcDoc* doc = FindSource(file)) return doc->Control(request);
      const DebWindowRequest arg = DebSourceArgRequest({kOpenLine, 0, static_cast<uint32_t>(request.value)});
      return OpenWindow(file, &arg);
    }
    case 24:
      // SetMode(-1) asks for the switch to the other mode; without a view the request still counts
      // as done.
      if (CSrcView* v = GetLastView()) v->SetMode(-1);
      return 1;
    case kRequestFont:
    case kRequestSourceBreak: {
      int result = 1;
      // The bitwise and keeps the loop going after a failure. It needs answers of 0 or 1, since an
      // answer of 2 would clear the result.
      for (size_t i = 0; i < documents().size(); ++i) result &= documents()[i]->Control(request);
      return result;
    }
    default: {
      CSrcView* v = GetLastView();
      return v ? v->document().Control(request) : 0;
    }
  }
}

int CSrcWindowKind::Command(int32_t code, int32_t value, const char* text) {
  int result = 1;
  for (size_t i = 0; i < documents().size(); ++i)
    if (!documents()[i]->Command(code, value, text)) result = 0;
  return result;
}

int CSrcWindowKind::Query(DebWindowQuery& query) {
  if (query.code == kQueryStoreState) {
    CSrcDoc* doc = FindSource(query.name);
    return doc ? doc->SaveState() : 0;
  }
  // The step-unit choice asks even without a source view.
  if (query.code == kQueryLastMode) {
    query.value = GetLastMode();
    return 1;
  }
  // The queries below need an open document, so without one they all answer 0.
  if (!HasSourceView()) return 0;
  switch (query.code) {
    case 10: query.value = GetLastMode() == 2 ? 1 : 2; return 1;
    case 11: return 1;
    case kQueryProperties: return ShowFileDialog();
    case kQueryFirstDocument: query.value = documents().empty() ? 0 : 1; return 1;
    case kQueryAddressShown: return IsAddressShown(query.address);
    case kQueryNextDocument: {
      const size_t at = static_cast<size_t>(query.value);
      // The handle counts from 1. With two documents, 1 gives the first name and sets 2, then 2
      // gives the second and sets 0. A handle of 0, 3 or a negative one, which becomes huge as
      // size_t, fails.
      if (at == 0 || at > documents().size()) return 0;
      query.name = static_cast<const CSrcDoc&>(*documents()[at - 1]).requested_name();
      query.value = at < documents().size() ? static_cast<int32_t>(at + 1) : 0;
      return 1;
    }
    case kQueryActiveSource: {
      CDebCore* core = DebGetCore();
      if (!core || !is_source_kind(core->window_list().GetActiveKind())) return 0;
      query.name = GetActiveFileName();
      return 1;
    }
    default: {
      CSrcView* v = GetLastView();
      // A named query goes to that file's document if it is open; otherwise the last view's
      // document answers.
      if (!query.name.empty())
        if (CSrcDoc* doc = FindSource(query.name)) return doc->Query(query);
      return v ? v->document().Query(query) : 0;
    }
  }
}

CSrcView* CSrcWindowKind::OpenListed(Listed which, const CSrcDoc* from) {
  CDebCore* core = DebGetCore();
  if (!core) return nullptr;
  const CDebBookmarks& marks = core->setup().bookmarks();
  const bool forward = which == Listed::kFirst || which == Listed::kNext;
  std::string file;
  switch (which) {
    case Listed::kFirst: file = marks.FirstSourceFile(); break;
    case Listed::kLast: file = marks.LastSourceFile(); break;
    // Without a starting document the name stays empty, the loop is skipped and the result is
    // null. This is also the last use of from, which PrepareOpen may close later.
    case Listed::kNext: file = from ? marks.NextSourceFile(from->full_path()) : std::string(); break;
    case Listed::kPrevious: file = from ? marks.PreviousSourceFile(from->full_path()) : std::string(); break;
  }
  // Every file is met at most once on the way.
  for (size_t left = marks.AllSource().size(); !file.empty() && left > 0; --left) {
    CSrcDoc* doc = FindSource(file);
    if (!doc) {
      PrepareOpen();
      // OpenWindow returns a status and not the document, so the new document has to be looked up
      // by name.
      if (OpenWindow(file, nullptr) == 1) doc = FindSource(file);
    }
    // The document found by name must also have the stored full path, ignoring case; otherwise the
    // walk goes on to the next file.
    if (doc && ::strcasecmp(doc->full_path().c_str(), file.c_str()) == 0) return &doc->first_view();
    file = forward ? marks.NextSourceFile(file) : marks.PreviousSourceFile(file);
  }
  return nullptr;
}

int CSrcWindowKind::IsAddressShown(uint32_t address) const {
  SourcePlace place;
  SourceServices& s = DebSourceServices();
  if (!s.PlaceOf(address, place)) return 0;
  CSrcDoc* doc = FindSource(place.file);
  // The modules must agree as well, so a file of the same name in another module does not count as
  // showing the address.
  if (!doc || !doc->known() || s.ModuleOfAddress(address) != doc->module()) return 0;
  CSrcView& v = doc->first_view();
  if (v.mode() == kModeSource) return v.IsLineVisible(static_cast<int>(place.line)) ? 1 : 0;
  return v.IsAddressVisible(address) ? 1 : 0;
}

void CSrcWindowKind::ForgetModules() {
  for (const auto& d : documents()) static_cast<CSrcDoc&>(*d).Unbind();
}

std::string CSrcWindowKind::GetActiveFileName() const {
  CSrcView* v = GetLastView();
  // The name follows GetLastView, so with an empty focus list it is that of the last document, and
  // it is empty only when none is open.
  return v ? v->document().requested_name() : std::string();
}
