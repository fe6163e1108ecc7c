#include "ide/common/docking/bookmark_list.h"

#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"

namespace cmn {
namespace {

CUxoEdDoc* find_doc(const std::string& path) {
  CEditorDocs* docs = editor_docs();
  CUxoEdDoc* d = docs ? docs->Find(path) : nullptr;
  return d && d->ctrl().exists() ? d : nullptr;
}

std::vector<std::pair<std::string, uint32_t>> chosen(const std::vector<std::string>& entries,
                                                     const std::vector<int>& rows) {
  std::vector<std::pair<std::string, uint32_t>> out;
  for (int r : rows) {
    if (r < 0 || static_cast<size_t>(r) >= entries.size()) continue;
    std::string path;
    uint32_t line = 0;
    if (split_bookmark(entries[static_cast<size_t>(r)], path, line)) out.emplace_back(path, line);
  }
  return out;
}

}  // namespace

bool split_bookmark(const std::string& entry, std::string& path, uint32_t& line) {
  const size_t colon = entry.rfind(':');
  if (colon == std::string::npos) return false;
  path = entry.substr(0, colon);
  line = static_cast<uint32_t>(leading_number(entry.substr(colon + 1)));
  return true;
}

void CBookmarkListDlg::RebuildList() {
  entries_.clear();
  selection_.clear();
  if (CEditorDocs* docs = editor_docs()) {
    for (const auto& d : docs->docs()) {
      if (!d->ctrl().exists()) continue;
      // A count, then that many line numbers.
      const std::string all = d->ctrl().d().DispTagAll();
      size_t at = all.find_first_not_of(' ');
      if (at == std::string::npos) continue;
      size_t end = 0;
      const int32_t count = leading_number(all.substr(at), &end);
      at += end;
      for (int32_t i = 0; i < count; ++i) {
        at = all.find_first_not_of(' ', at);
        if (at == std::string::npos) break;
        size_t digits = 0;
        leading_number(all.substr(at), &digits);
        if (digits == 0) break;
        entries_.push_back(d->path_name() + ":" + all.substr(at, digits));
        at += digits;
      }
    }
  }
  if (CUxoEdDataBase* store = editor_store())
    for (const auto& [key, list] : store->tags.lists())
      for (const TagEntry& t : list) entries_.push_back(t.path + ":" + std::to_string(t.line));
  if (rebuilt) rebuilt();
}

void CBookmarkListDlg::Add() {
  CEditorDocs* docs = editor_docs();
  CUxoEdDoc* d = docs ? docs->active() : nullptr;
  if (!d || !d->ctrl().exists()) return;
  d->ctrl().d().SetTag(leading_number(d->ctrl().d().GetCsrPos()));
  RebuildList();
}

void CBookmarkListDlg::Delete() {
  for (const auto& [path, line] : chosen(entries_, selection_)) {
    if (CUxoEdDoc* d = find_doc(path)) d->ctrl().d().ResetTag(static_cast<int32_t>(line));
    else if (CUxoEdDataBase* store = editor_store()) store->tags.RemoveTag(path, line);
  }
  RebuildList();
}

void CBookmarkListDlg::Jump() {
  for (const auto& [path, line] : chosen(entries_, selection_)) {
    UviCmnOpenFile(path.c_str());
    if (CUxoEdDoc* d = find_doc(path)) d->ctrl().d().JumpLine(static_cast<int32_t>(line));
  }
}

}  // namespace cmn
