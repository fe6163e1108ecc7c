/*
 * Moves the shared editor settings between the settings file and the store. Loading and saving
 * walk the same key tables, so a value added to a table is both read and written. Bookmarks are
 * kept as a numbered run of "path:line" entries with their count, and the keyword files come from
 * the settings file or the application profile depending on the mode.
 */
#include "ide/common/editor/editor_settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ide/common/editor/setup_file.h"
#include "platform/registry_store.h"

namespace cmn {
namespace {

constexpr const char* kProfileCommon = "Common";

// "path:line", split at the last colon; false for a value without one or
// without a line.
bool split_tag(const std::string& value, TagEntry& out) {
  // The last colon is used so that a path may contain colons itself: "/a:b/c.c:12" gives
  // "/a:b/c.c" and 12.
  const size_t colon = value.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const char* digits = value.c_str() + colon + 1;
  // strtoul would accept leading blanks or a sign, so the first character must be a digit.
  if (*digits < '0' || *digits > '9') return false;
  char* end = nullptr;
  const unsigned long line = std::strtoul(digits, &end, 10);
  if (line == 0 || line > 0xFFFFFFFFul) return false;
  out.path = value.substr(0, colon);
  out.line = static_cast<uint32_t>(line);
  return true;
}

std::string file_key(size_t n) { return "File" + std::to_string(n); }

}  // namespace

void CUxoEdDataBase::SetControlVersion(uint32_t ms, uint32_t ls) {
  ctrl_version_ = (ms & 0xFF0000) + ((ms & 0xFF) * 256) + ((ls >> 16) & 0xFF);
  ctrl_private_ = static_cast<uint16_t>(ls & 0xFF);
}

void CUxoEdDataBase::LoadSettings(const CSetupFile& file, const SettingsContext& context) {
  for (const EditorValueKey& k : kEditorValueKeys) values_.*k.field = file.GetInt(kSectionCustomize, k.key, k.def);
  // A width the control cannot show is the nearest it can.
  values_.TabNum = std::clamp(values_.TabNum, kTabMin, kTabMax);

  font_size_ = file.GetInt(kSectionEditorFont, "FontSize", kDefaultEditorSize);
  // Unlike the tab width, a size outside 1 to 999 goes back to the default, not to the nearest
  // limit.
  if (font_size_ <= 0 || font_size_ > 999) font_size_ = kDefaultEditorSize;
  font_face_ = file.GetString(kSectionEditorFont, "FontName", kDefaultEditorFace);
  if (font_face_.empty()) font_face_ = kDefaultEditorFace;

  tags.ClearTags();
  const int32_t count = file.GetInt(kSectionTagList, "EnableNumber", 0);
  for (int32_t n = 1; n <= count; ++n) {
    const std::string value = file.GetString(kSectionTagList, file_key(static_cast<size_t>(n)));
    // The first gap ends the list whatever the count says, while a malformed entry is just
    // skipped.
    if (value.empty()) break;
    TagEntry entry;
    if (!split_tag(value, entry)) continue;
    CTagStore::AddTag(tags.GetOrCreateTagList(entry.path), entry.path, entry.line);
  }
  tags.Settle();

  status_bar_ = file.GetInt(kSectionTagList, "StatusBar", 1);
  kwd_coloring_ = file.GetInt(kSectionTagList, "KwdColoring", 1);

  for (const KeywordFileKey& k : kKeywordFileKeys) {
    if (context.keyword_mode) {
      keywords.*k.dir = file.GetString(kSectionKeywordFile, k.dir_key, context.keyword_dir);
      keywords.*k.name = file.GetString(kSectionKeywordFile, k.name_key, k.extended_name);
    } else {
      keywords.*k.dir = context.profile ? context.profile->get_string(kProfileCommon, k.dir_key, context.keyword_dir)
                                        : context.keyword_dir;
      keywords.*k.name = k.plain_name;
    }
  }
}

bool CUxoEdDataBase::SaveSettings(CSetupFile& file, const SettingsContext& context,
                                  const std::vector<TagEntry>& extra_tags) {
  for (const EditorValueKey& k : kEditorValueKeys) file.WriteInt(kSectionCustomize, k.key, values_.*k.field);
  file.WriteInt(kSectionEditorFont, "FontSize", font_size_);
  file.WriteString(kSectionEditorFont, "FontName", font_face_);

  size_t written = 0;
  // The counter numbers the store's and the open editors' bookmarks in one run from File1, without
  // the gaps that would end a later load.
  auto write_tag = [&](const TagEntry& e) {
    file.WriteString(kSectionTagList, file_key(++written), e.path + ":" + std::to_string(e.line));
  };
  for (const auto& [key, list] : tags.lists())
    for (const TagEntry& e : list) write_tag(e);
  for (const TagEntry& e : extra_tags) write_tag(e);
  file.WriteInt(kSectionTagList, "EnableNumber", static_cast<int32_t>(written));
  // Drops what a longer list left behind: with five entries before and three now, File4 and File5
  // go.
  for (size_t n = written + 1; !file.GetString(kSectionTagList, file_key(n)).empty(); ++n)
    file.RemoveKey(kSectionTagList, file_key(n));
  file.WriteInt(kSectionTagList, "StatusBar", status_bar_);
  file.WriteInt(kSectionTagList, "KwdColoring", kwd_coloring_);

  // In plain mode the folders came from the profile and the names are fixed, so the extended
  // mode's keys are not overwritten with them.
  if (context.keyword_mode) {
    for (const KeywordFileKey& k : kKeywordFileKeys) {
      file.WriteString(kSectionKeywordFile, k.dir_key, keywords.*k.dir);
      file.WriteString(kSectionKeywordFile, k.name_key, keywords.*k.name);
    }
  }
  return file.Save();
}

}  // namespace cmn
