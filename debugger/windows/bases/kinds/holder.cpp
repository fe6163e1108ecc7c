/*
 * Keeps the open documents of one window kind in docs_ and has the installed frame host make and
 * destroy the frames around them. An open activates the document that matches the name; otherwise
 * it registers with the window list, makes and names a document, creates its views and, last, its
 * frame, and a failure on the way is taken back. Closing and menu commands choose a source window
 * by name, while updates and requests go to the first document. The frame host is one pointer that
 * all holders share.
 */
#include "debugger/windows/bases/kinds/holder.h"

#include <algorithm>

#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"

namespace {

WindowFrameHost* g_frame_host = nullptr;

CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

}  // namespace

void DebSetWindowFrameHost(WindowFrameHost* host) { g_frame_host = host; }
WindowFrameHost* DebGetWindowFrameHost() { return g_frame_host; }

CDebKindHolder::~CDebKindHolder() {
  // The module ends with windows open: their frames go first.
  while (!docs_.empty()) {
    // DestroyFrame needs a live document, so pop_back deletes it only afterwards; the newest
    // window goes first.
    CCmnDoc& doc = *docs_.back();
    if (g_frame_host) g_frame_host->DestroyFrame(doc);
    docs_.pop_back();
  }
}

int CDebKindHolder::OpenWindow(const std::string& name, const DebWindowRequest* argument) {
  if (!HasTemplate()) return 1;
  has_argument_ = argument != nullptr;
  // Copied, so last_argument() stays usable after the caller's request is gone; an open without
  // one resets it.
  last_argument_ = argument ? *argument : DebWindowRequest{};
  if (CCmnDoc* doc = FindDocument(&name)) {
    g_frame_host->ActivateFrame(*doc);
    if (CDebWindowList* list = window_list()) list->Activate(id(), doc->GetName());
    if (argument) doc->OnActivateArgument(*argument);
    return 1;
  }
  last_name_ = name;
  CDebWindowList* list = window_list();
  if (list) list->Register(this, name);
  std::unique_ptr<CCmnDoc> made = make_doc_(id());
  CCmnDoc* doc = made.get();
  if (doc) {
    doc->SetName(name);
    // The vector takes ownership before the frame exists, so a call back into the holder during
    // creation finds the document; doc stays valid because only the owning pointer moves.
    docs_.push_back(std::move(made));
    doc->OnNewDocument(argument);
    if (doc->OnCreateViews()) {
      // Before its frame: activating it reports the document's name.
      if (list && is_source_kind(id())) list->NameSource(name, doc->GetName());
      if (g_frame_host->CreateFrame(*doc)) return 1;
    }
    docs_.pop_back();
  }
  // The failed open leaves the lists as they were.
  if (list) {
    if (is_source_kind(id()))
      list->UnregisterSource(id(), name);
    else
      list->Unregister(id());
  }
  return 0;
}

CCmnDoc* CDebKindHolder::FindDocument(const std::string* name) const {
  for (const auto& d : docs_)
    if (d->IsNamed(name)) return d.get();
  return nullptr;
}

void CDebKindHolder::CloseDocument(CCmnDoc& doc) {
  auto it = std::find_if(docs_.begin(), docs_.end(), [&doc](const auto& d) { return d.get() == &doc; });
  if (it == docs_.end()) return;
  doc.BeforeClose();
  // Closing may have been asked from inside the frame: it is found again.
  it = std::find_if(docs_.begin(), docs_.end(), [&doc](const auto& d) { return d.get() == &doc; });
  if (it == docs_.end()) return;
  // Out of docs_ before the frame goes, so a second close from inside DestroyFrame finds nothing
  // to do; the local pointer keeps the document alive until that call returns.
  std::unique_ptr<CCmnDoc> gone = std::move(*it);
  docs_.erase(it);
  if (g_frame_host) g_frame_host->DestroyFrame(*gone);
}

void CDebKindHolder::CloseWindow(const std::string& name) {
  if (CCmnDoc* doc = FindDocument(is_source_kind(id()) ? &name : nullptr)) CloseDocument(*doc);
}

int CDebKindHolder::Update(const DebWindowUpdate& update) {
  CDebCore* core = DebGetCore();
  if (!core || !core->IsSessionOpen()) return 1;
  CCmnDoc* doc = FindDocument(nullptr);
  return doc ? doc->Update(update) : 1;
}

int CDebKindHolder::Command(int32_t code, int32_t value, const char* text) {
  CCmnDoc* doc = FindDocument(nullptr);
  return doc ? doc->Command(code, value, text) : 0;
}

int CDebKindHolder::Query(DebWindowQuery& query) {
  if (query.code == kQueryStoreState) {
    // A state save is looked up by name, so with several source windows open the one asked for is
    // stored, not the first.
    CCmnDoc* doc = FindDocument(&query.name);
    return doc ? doc->SaveState() : 0;
  }
  CCmnDoc* doc = FindDocument(nullptr);
  return doc ? doc->Query(query) : 0;
}

int CDebKindHolder::RunCommand(int id, const std::string& name) {
  CCmnDoc* doc = FindDocument(is_source_kind(this->id()) ? &name : nullptr);
  return doc && doc->OnCommand(id) != 0 ? 1 : 0;
}

int CDebKindHolder::Request(DebWindowRequest& request) {
  CCmnDoc* doc = FindDocument(nullptr);
  if (!doc) return 0;
  // A new font is every window's request, whatever the window's own
  // requests are: the document keeps it in the set-up and redraws.
  if (request.kind == kRequestFont) return doc->Command(kRequestFont, request.value, request.text.c_str());
  return doc->Control(request);
}

CDebKindHolder* DebKindHolder(int32_t id) {
  CDebWindowList* list = window_list();
  return list ? dynamic_cast<CDebKindHolder*>(list->Kind(id)) : nullptr;
}
