// What the console host asks of the editor documents to drive them from a
// shell: typing into the active one, closing it, and listings of the
// bookmarks and the settings as the store holds them.
#include <algorithm>
#include <cstring>
#include <string>

#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"

namespace {

int hand_out(const std::string& text, char* buffer, int size) {
  if (buffer && size > 0) {
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return static_cast<int>(text.size()) + 1;
}

}  // namespace

// The text goes in at the caret as typed text goes; 0 without a document,
// and 0 when the document takes no typing (it is read-only), so that text
// that went nowhere is not reported as typed.
CMN_EXPORT int CmnTypeText(const char* text) {
  cmn::CEditorDocs* docs = cmn::editor_docs();
  cmn::CUxoEdDoc* d = docs ? docs->active() : nullptr;
  if (!d || !d->ctrl().exists() || !text) return 0;
  if (d->ctrl().d().GetRDOnly() != 0) return 0;
  d->ctrl().d().SetSelText(text);
  return 1;
}

// The active document closes with its save question; 0 when it stays.
CMN_EXPORT int CmnCloseActiveDocument() {
  cmn::CEditorDocs* docs = cmn::editor_docs();
  cmn::CUxoEdDoc* d = docs ? docs->active() : nullptr;
  if (!d || !docs->AskSave(d)) return 0;
  docs->Close(d);
  return 1;
}

// "store PATH: LINE LINE ..." for the bookmarks of closed files, then
// "open PATH: COUNT LINE ..." for each open document (its DispTagAll).
CMN_EXPORT int CmnGetBookmarkListing(char* buffer, int size) {
  std::string text;
  if (cmn::CUxoEdDataBase* s = cmn::editor_store()) {
    for (const auto& [key, list] : s->tags.lists()) {
      text.append("store ").append(list.empty() ? key : list.front().path).push_back(':');
      for (const cmn::TagEntry& e : list) text.append(" ").append(std::to_string(e.line));
      text.push_back('\n');
    }
  }
  if (cmn::CEditorDocs* docs = cmn::editor_docs()) {
    for (const auto& d : docs->docs()) {
      if (!d->ctrl().exists()) continue;
      const std::string tags = d->ctrl().d().DispTagAll();
      const size_t end = tags.find_last_not_of(' ');
      text.append("open ").append(d->path_name()).append(": ");
      if (end != std::string::npos) text.append(tags, 0, end + 1);
      text.push_back('\n');
    }
  }
  return hand_out(text, buffer, size);
}

// The settings file's path and the store's values as loaded.
CMN_EXPORT int CmnGetEditorSettingsListing(char* buffer, int size) {
  std::string text;
  if (cmn::CUxoEdDataBase* s = cmn::editor_store()) {
    text += "file " + cmn::editor_settings_path() + "\n";
    for (const cmn::EditorValueKey& k : cmn::kEditorValueKeys)
      text += std::string(k.key) + " " + std::to_string(s->values().*k.field) + "\n";
    text += "FontName " + s->FontName() + "\nFontSize " + std::to_string(s->FontSize()) + "\n";
    text += "StatusBar " + std::to_string(s->StatusBar()) + "\nKwdColoring " + std::to_string(s->KwdColoring()) + "\n";
    text += "KanjiCode " + std::to_string(s->GetKanjiCode()) + "\n";
    const uint32_t v = s->GetControlVersion4();
    text += "Control " + std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." +
            std::to_string((v >> 8) & 0xFF) + "." + std::to_string(v & 0xFF) + " " + s->GetControlPath() + "\n";
    for (const cmn::KeywordFileKey& k : cmn::kKeywordFileKeys)
      text += std::string(k.dir_key) + " " + s->keywords.*k.dir + s->keywords.*k.name + "\n";
  }
  return hand_out(text, buffer, size);
}
