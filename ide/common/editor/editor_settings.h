// The settings every editor window of the IDE shares (CUxoEdDataBase):
// display, highlighting, colours and font of the editor control, the four
// keyword files, the character code files are read and written in, the
// installed control's version, the editor frames' status bar, the output
// window's keyword colouring and the bookmarks of closed files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/common/editor/tag_store.h"

namespace plat {
class AppProfile;
}

namespace cmn {

class CSetupFile;

// The values of "Common\UxoEdCustomize"; colours are 0x00BBGGRR.
struct EditorValues {
  int32_t Ret = 1, Tab = 1, Eof = 1, Number = 1, Space = 1, Ruler = 1, AutoIndent = 1;
  int32_t CHilite = 1, CPPHilite = 1, ASMHilite = 1, EXTHilite = 1, REMHilite = 1, AutoLoad = 1;
  int32_t TabNum = 4;
  int32_t TagCol = 0x00FF80, ErrCol = 0x0000FF, CColor = 0xFF0000, ASMColor = 0x808000, EXTColor = 0x808000;
  int32_t RetCol = 0xFF0000, TabCol = 0xFF0000, ZspcCol = 0xFF0000, RemCol = 0x808000;
};

struct EditorValueKey {
  const char* key;
  int32_t EditorValues::*field;
  int32_t def;
};

// In the file's order.
inline constexpr EditorValueKey kEditorValueKeys[] = {
    {"Ret", &EditorValues::Ret, 1},
    {"Tab", &EditorValues::Tab, 1},
    {"EOF", &EditorValues::Eof, 1},
    {"Number", &EditorValues::Number, 1},
    {"Space", &EditorValues::Space, 1},
    {"Ruler", &EditorValues::Ruler, 1},
    {"AutoIndent", &EditorValues::AutoIndent, 1},
    {"CHilite", &EditorValues::CHilite, 1},
    {"CPPHilite", &EditorValues::CPPHilite, 1},
    {"ASMHilite", &EditorValues::ASMHilite, 1},
    {"EXTHilite", &EditorValues::EXTHilite, 1},
    {"REMHilite", &EditorValues::REMHilite, 1},
    {"AutoLoad", &EditorValues::AutoLoad, 1},
    {"TabNum", &EditorValues::TabNum, 4},
    {"TagCol", &EditorValues::TagCol, 0x00FF80},
    {"ErrCol", &EditorValues::ErrCol, 0x0000FF},
    {"CColor", &EditorValues::CColor, 0xFF0000},
    {"ASMColor", &EditorValues::ASMColor, 0x808000},
    {"EXTColor", &EditorValues::EXTColor, 0x808000},
    {"RetCol", &EditorValues::RetCol, 0xFF0000},
    {"TabCol", &EditorValues::TabCol, 0xFF0000},
    {"ZspcCol", &EditorValues::ZspcCol, 0xFF0000},
    {"RemCol", &EditorValues::RemCol, 0x808000},
};

inline constexpr const char* kSectionCustomize = "Common\\UxoEdCustomize";
inline constexpr const char* kSectionEditorFont = "Common\\UxoEdCustomize\\LOGFONT";
inline constexpr const char* kSectionTagList = "Common\\UxoEdCustomize\\TagList";
inline constexpr const char* kSectionKeywordFile = "Common\\UxoEdCustomize\\KeywordFile";
inline constexpr const char* kDefaultEditorFace = "FixedSys";
inline constexpr int32_t kDefaultEditorSize = 14;
// The tab widths the control shows.
inline constexpr int32_t kTabMin = 1, kTabMax = 32;

struct KeywordFiles {
  std::string CKeyFileDir, CKeyFileName, CppKeyFileDir, CppKeyFileName;
  std::string AsmKeyFileDir, AsmKeyFileName, ExtKeyFileDir, ExtKeyFileName;
};

// One keyword file: the keys of its folder and name, its name in the
// extended mode and in the plain one.
struct KeywordFileKey {
  const char* dir_key;
  std::string KeywordFiles::*dir;
  const char* name_key;
  std::string KeywordFiles::*name;
  const char* extended_name;
  const char* plain_name;
};

// In the file's order.
inline constexpr KeywordFileKey kKeywordFileKeys[] = {
    {"CKeyFileDir", &KeywordFiles::CKeyFileDir, "CKeyFileName", &KeywordFiles::CKeyFileName, "CKWFileEx.txt",
     "CKWFile.txt"},
    {"AsmKeyFileDir", &KeywordFiles::AsmKeyFileDir, "AsmKeyFileName", &KeywordFiles::AsmKeyFileName,
     "AsmKWFileEx.txt", "AsmKWFile.txt"},
    {"ExtKeyFileDir", &KeywordFiles::ExtKeyFileDir, "ExtKeyFileName", &KeywordFiles::ExtKeyFileName,
     "ExtKWFileEx.txt", "ExtKWFile.txt"},
    {"CppKeyFileDir", &KeywordFiles::CppKeyFileDir, "CppKeyFileName", &KeywordFiles::CppKeyFileName,
     "CppKWFileEx.txt", "CppKWFile.txt"},
};

// Where the store reads what the settings file does not hold.
struct SettingsContext {
  bool keyword_mode = false;  // extended keyword files
  // The keyword files' default folder, ending in '/'.
  std::string keyword_dir;
  // Plain mode's folders come from the application profile (null: the
  // default folder).
  const plat::AppProfile* profile = nullptr;
};

class CUxoEdDataBase {
 public:
  CUxoEdDataBase() = default;

  void LoadSettings(const CSetupFile& file, const SettingsContext& context);
  // extra_tags are the bookmarks the open editors hold: written with the
  // store's, the store itself unchanged. False when the file could not be
  // written.
  bool SaveSettings(CSetupFile& file, const SettingsContext& context, const std::vector<TagEntry>& extra_tags = {});

  EditorValues& values() { return values_; }
  const EditorValues& values() const { return values_; }
  const std::string& FontName() const { return font_face_; }
  void SetFontName(std::string face) { font_face_ = std::move(face); }
  int32_t FontSize() const { return font_size_; }
  void SetFontSize(int32_t size) { font_size_ = size; }
  int32_t StatusBar() const { return status_bar_; }
  void SetStatusBar(int32_t on) { status_bar_ = on; }
  int32_t KwdColoring() const { return kwd_coloring_; }
  void SetKwdColoring(int32_t on) { kwd_coloring_ = on; }

  int GetKanjiCode() const { return kanji_code_; }
  // 1..6; anything else is 1.
  void SetKanjiCode(int code) { kanji_code_ = code >= 1 && code <= 6 ? code : 1; }

  // From the two halves of a file version (major << 16 | minor, build << 16 | private).
  void SetControlVersion(uint32_t ms, uint32_t ls);
  uint32_t GetControlVersion() const { return ctrl_version_; }
  uint32_t GetControlVersion4() const { return ctrl_version_ * 256 + ctrl_private_; }
  void SetControlPath(std::string path) { ctrl_path_ = std::move(path); }
  const std::string& GetControlPath() const { return ctrl_path_; }

  KeywordFiles keywords;
  CTagStore tags;

 private:
  EditorValues values_;
  std::string font_face_ = kDefaultEditorFace;
  int32_t font_size_ = kDefaultEditorSize;
  int32_t status_bar_ = 1, kwd_coloring_ = 1;
  int kanji_code_ = 4;
  uint32_t ctrl_version_ = 0;
  uint16_t ctrl_private_ = 0;
  std::string ctrl_path_;
};

// The control version from which files load without the old control's
// code offset (3.0.1).
inline constexpr uint32_t kCurrentControlVersion = 0x030001;

}  // namespace cmn
