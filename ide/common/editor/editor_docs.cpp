#include "ide/common/editor/editor_docs.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "ide/common/binders/binders.h"
#include "ide/common/editor/editor_settings.h"
#include "ide/common/editor/file_checks.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/shell/texts.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"

namespace cmn {

// The windows go with their documents.
CEditorDocs::~CEditorDocs() {
  while (!docs_.empty()) Close(docs_.back().get());
}

CUxoEdDoc* CEditorDocs::make() {
  auto doc = std::make_unique<CUxoEdDoc>(store_);
  QWidget* parent = frames_.make_frame ? frames_.make_frame(*doc) : nullptr;
  std::string error;
  const bool made = frames_.make_control ? frames_.make_control(*doc, parent, error)
                                         : doc->ctrl().Create(parent, doc->sink(), error);
  if (!made) {
    if (frames_.drop_frame) frames_.drop_frame(*doc);
    ui::message_box(text_with(kStrEditorNotMade, error), ui::Icon::kWarning);
    return nullptr;
  }
  ApplyEditorSettings(doc->ctrl().d(), store_, modes_);
  docs_.push_back(std::move(doc));
  return docs_.back().get();
}

CUxoEdDoc* CEditorDocs::New() {
  CUxoEdDoc* doc = make();
  if (!doc) return nullptr;
  doc->set_title("Text" + std::to_string(++untitled_));
  if (frames_.frame_ready) frames_.frame_ready(*doc);
  set_active(doc);
  return doc;
}

CUxoEdDoc* CEditorDocs::Open(const std::string& path) {
  if (path.empty()) return nullptr;
  if (CUxoEdDoc* open = Find(path)) {
    set_active(open);
    return open;
  }
  CUxoEdDoc* doc = make();
  if (!doc) return nullptr;
  if (!doc->on_open_document(canonical_path(path))) {
    Close(doc);
    return nullptr;
  }
  hand_over_tags(*doc);
  if (frames_.frame_ready) frames_.frame_ready(*doc);
  set_active(doc);
  return doc;
}

namespace {

// A showing bookmark list keeps the entries it had while a hand-over moves
// the same marks between the store and a control; only a change of their
// number (a stored line the shortened file no longer has, two windows
// giving their marks to one stored list) makes it stale.
void refill_bookmarks_when(size_t before, size_t after) {
  if (before != after && find_window_hooks().refill_bookmark_list) find_window_hooks().refill_bookmark_list();
}

bool same_file_name(const std::string& stored, const std::string& path) {
  return stored == path || !file_status(stored) || plat::same_file(stored, path);
}

}  // namespace

// The bookmarks the store keeps for the file go into its control; the
// store forgets them while the file is open. A stored name that differs in
// case names this file too unless another file has that name.
void CEditorDocs::hand_over_tags(CUxoEdDoc& doc) {
  const std::string& path = doc.path_name();
  const TagList mine = store_.tags.TakeTags(path, [&path](const TagEntry& e) { return same_file_name(e.path, path); });
  if (mine.empty()) return;
  for (const TagEntry& e : mine) doc.ctrl().d().SetTag(static_cast<int32_t>(e.line));
  refill_bookmarks_when(mine.size(), doc.Tags().size());
}

void CEditorDocs::Close(CUxoEdDoc* doc) {
  const auto it = std::find_if(docs_.begin(), docs_.end(), [doc](const auto& d) { return d.get() == doc; });
  if (it == docs_.end()) return;
  size_t marked = 0, stored = 0;
  if (!doc->path_name().empty()) {
    const std::vector<uint32_t> lines = doc->Tags();
    if (!lines.empty()) {
      TagList& list = store_.tags.GetOrCreateTagList(doc->path_name());
      for (uint32_t l : lines) CTagStore::AddTag(list, doc->path_name(), l);
      CTagStore::SortTags(list);
      marked = lines.size();
      stored = list.size();
    }
  }
  if (active_ == doc) active_ = nullptr;
  if (frames_.drop_frame) frames_.drop_frame(*doc);
  std::unique_ptr<CUxoEdDoc> gone = std::move(*it);
  docs_.erase(it);
  gone.reset();
  if (!active_ && !docs_.empty()) active_ = docs_.back().get();
  // Once the window is gone, so that its marks are not listed twice.
  refill_bookmarks_when(marked, stored);
}

bool CEditorDocs::Save(CUxoEdDoc* doc, bool ask_name) {
  if (!doc) return false;
  std::string path = doc->path_name();
  if (ask_name || path.empty()) {
    ui::FileRequest request;
    request.save = true;
    request.overwrite_prompt = true;
    request.initial = path.empty() ? doc->title() : path;
    const std::optional<std::string> chosen = ui::runner().file_dialog(request);
    if (!chosen || chosen->empty()) return false;
    path = *chosen;
  }
  if (!doc->OnSaveDocument(path)) return false;
  if (path != doc->path_name()) doc->SetPathName(canonical_path(path));
  return true;
}

bool CEditorDocs::AskSave(CUxoEdDoc* doc) {
  if (!doc || !doc->is_modified()) return true;
  std::string name = doc->title();
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, " *") == 0) name.resize(name.size() - 2);
  const int a = ui::message_box(text_with(kStrSaveChanges, name), ui::Icon::kQuestion, ui::Buttons::kYesNoCancel);
  if (a == ui::kCancel) return false;
  if (a == ui::kYes) return Save(doc, false);
  // The later close of its frame does not ask again.
  doc->set_modified(false);
  return true;
}

CUxoEdDoc* CEditorDocs::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  const std::string want = canonical_path(path);
  for (const auto& d : docs_)
    if (d->path_name() == want) return d.get();
  // Another case of the name finds a window unless it names another file.
  const bool exists = file_status(want).has_value();
  for (const auto& d : docs_)
    if (plat::equal_nocase(d->path_name(), want) && (!exists || plat::same_file(d->path_name(), want))) return d.get();
  return nullptr;
}

void CEditorDocs::set_active(CUxoEdDoc* doc) {
  if (doc && !owns(doc)) return;
  active_ = doc;
  if (doc && frames_.activate) frames_.activate(*doc);
}

bool CEditorDocs::owns(const void* doc) const {
  return doc && std::any_of(docs_.begin(), docs_.end(), [doc](const auto& d) { return d.get() == doc; });
}

std::vector<TagEntry> CEditorDocs::OpenTags() {
  std::vector<TagEntry> out;
  for (const auto& d : docs_) {
    if (d->path_name().empty()) continue;
    for (uint32_t l : d->Tags()) out.push_back(TagEntry{d->path_name(), l});
  }
  return out;
}

void CEditorDocs::ApplyToAll() {
  for (const auto& d : docs_)
    if (d->ctrl().exists()) ApplyEditorSettings(d->ctrl().d(), store_, modes_);
}

int CEditorDocs::open_file_line(const std::string& path, int line) {
  if (path.empty()) return 0;
  if (!file_status(path)) {
    if (ui::message_box(text_with(kStrCreateMissing, path), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk)
      return 0;
    // A file that cannot be made is reported by the open that follows.
    if (FILE* f = std::fopen(path.c_str(), "ab")) std::fclose(f);
  }
  if (CUviManWrap* man = manager_binder(); man && man->DLLIsExternalEditor() != 0) {
    man->DLLOpenExternalEditor(path.c_str(), line);
    return 1;
  }
  CUxoEdDoc* doc = Open(path);
  if (!doc || doc != active_) return 0;
  doc->ctrl().d().JumpLine(line > 0 ? line : 1);
  if (frames_.activate) frames_.activate(*doc);
  return 1;
}

void CEditorDocs::close_all() {
  while (!docs_.empty()) {
    CUxoEdDoc* d = docs_.front().get();
    if (!AskSave(d)) return;
    Close(d);
  }
}

void CEditorDocs::mark_error_active(int line) {
  if (!active_ || !active_->ctrl().exists()) return;
  active_->ctrl().d().ResetErr();
  active_->ctrl().d().DispErr(line);
}

void CEditorDocs::mark_error_in(const std::string& path, int line) {
  CUxoEdDoc* d = Find(path);
  if (!d || !d->ctrl().exists()) return;
  d->ctrl().d().ResetErr();
  d->ctrl().d().DispErr(line);
}

bool CEditorDocs::ask_save_all() {
  for (const auto& d : docs_)
    if (!AskSave(d.get())) return false;
  return true;
}

bool CEditorDocs::find_in_files_running() const {
  const auto& running = find_window_hooks().find_in_files_running;
  return running && running();
}

}  // namespace cmn
