// The control's own modal dialogs: the about box, the loader's question
// about an invalid character and the question after a load that converted
// characters. The control asks them by name through
// the dialog registry; the control's view registers the windows that show
// them. Without a view (a console host, a model test) the question goes
// to the runner by its template id alone, and a closed dialog allows
// nothing.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace uxo {

inline constexpr const char* kAboutDialogName = "CUxoEdAboutDlg";
inline constexpr const char* kOpenConvertedDialogName = "COpenConvertedDlg";
inline constexpr const char* kInvalidCharDialogName = "CInvalidCharDlg";
inline constexpr int kAboutTemplate = 300;
inline constexpr int kInvalidCharTemplate = 303;
inline constexpr int kOpenConvertedTemplate = 316;

// Control ids of the two templates.
inline constexpr int kAboutIcon = 1000;
inline constexpr int kAboutText = 1001;
inline constexpr int kConvertedIcon = 1000;
inline constexpr int kConvertedText = 1001;
inline constexpr int kAllowEditCheck = 1002;
inline constexpr int kAllowOverwriteCheck = 1003;
inline constexpr int kInvalidCharIcon = 1000;
inline constexpr int kInvalidCharText = 1001;
// The three buttons of the invalid-character question, whose ids are the
// answers (InvalidCharAnswer): convert this byte, convert all, abort.
inline constexpr int kConvertButton = 1;
inline constexpr int kConvertAllButton = 0x8000;
inline constexpr int kAbortLoadButton = 0x8001;

struct AboutRequest {
  ui::Language language = ui::Language::kEnglish;
};

// Both boxes clear when the dialog opens; OK hands them back.
struct OpenConvertedRequest {
  ui::Language language = ui::Language::kEnglish;
  bool allow_edit = false;
  bool allow_overwrite = false;
};

// The question about one invalid byte: its text is message 1410 filled
// with the byte; the button that closed it comes back (closed: abort).
struct InvalidCharRequest {
  ui::Language language = ui::Language::kEnglish;
  std::string text;  // code page 932
};

struct DialogText {
  int id;  // 0 the caption
  const char* english;
  const char* japanese;  // UTF-8
};

// The text a table gives a control in the interface's language (null when
// it gives none): what a template's registration for the audits of the
// program's templates names (ui::TemplateTextOf).
template <const auto&... Tables>
const char* table_text(int, const ui::ControlSpec& c) {
  const char* found = nullptr;
  const bool japanese = ui::language() == ui::Language::kJapanese;
  // A later table's text is the one shown, as apply_texts writes them in turn.
  (
      [&] {
        for (const DialogText& t : Tables)
          if (t.id != 0 && t.id == c.id) found = japanese ? t.japanese : t.english;
      }(),
      ...);
  return found;
}

inline constexpr DialogText kAboutTexts[] = {
    {0, "About UxoEd3 Control", "About UxoEd3 Control"},
    {kAboutText, "UxoEd3 Control, Version 3.0.1.1", "UxoEd3 Control, Version 3.0.1.1"},
};

inline constexpr DialogText kOpenConvertedTexts[] = {
    {0, "Open File", "ﾌｧｲﾙを開く"},
    {kConvertedText, "Characters of the existing file were converted.\nAllow editing and overwriting?",
     "既存のﾌｧｲﾙに対して、文字変換が行われました。\n編集や上書き保存を可能にしますか？"},
    {kAllowEditCheck, "Allow &editing", "編集を許可する(&E)"},
    {kAllowOverwriteCheck, "Allow &overwriting the unedited file", "編集されていないﾌｧｲﾙの上書き保存を許可する(&O)"},
};

inline constexpr DialogText kInvalidCharTexts[] = {
    {0, "UxoEd3", "UxoEd3"},
    {kConvertButton, "Conver&t", "変換(&T)"},
    {kConvertAllButton, "Convert &All", "全て変換(&A)"},
    {kAbortLoadButton, "&Quit", "中止(&Q)"},
};

inline constexpr ui::ControlSpec kAboutControls[] = {
    {ui::ControlKind::kCustom, kAboutIcon, nullptr, 11, 17, 21, 20},
    {ui::ControlKind::kLabel, kAboutText, "UxoEd3 Control, Version 3.0.1.1", 40, 20, 140, 8},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 190, 16, 50, 14},
};
inline constexpr ui::DialogSpec kAboutSpec = {kAboutTemplate, 0, "About UxoEd3 Control", "Sans Serif", 9, 250, 50,
                                              kAboutControls};

inline constexpr ui::ControlSpec kInvalidCharControls[] = {
    {ui::ControlKind::kCustom, kInvalidCharIcon, nullptr, 10, 10, 21, 20},
    {ui::ControlKind::kLabel, kInvalidCharText, "", 40, 10, 200, 24},
    {ui::ControlKind::kDefaultButton, kConvertButton, "Conver&t", 28, 42, 60, 14},
    {ui::ControlKind::kButton, kConvertAllButton, "Convert &All", 95, 42, 60, 14},
    {ui::ControlKind::kButton, kAbortLoadButton, "&Quit", 162, 42, 60, 14},
};
inline constexpr ui::DialogSpec kInvalidCharSpec = {kInvalidCharTemplate, 0, "UxoEd3", "Sans Serif", 9, 250, 62,
                                                    kInvalidCharControls};

inline constexpr ui::ControlSpec kOpenConvertedControls[] = {
    {ui::ControlKind::kCustom, kConvertedIcon, nullptr, 10, 10, 21, 20},
    {ui::ControlKind::kLabel, kConvertedText, "", 40, 10, 210, 24},
    {ui::ControlKind::kCheck, kAllowEditCheck, "Allow &editing", 40, 40, 210, 10},
    {ui::ControlKind::kCheck, kAllowOverwriteCheck, "Allow &overwriting the unedited file", 40, 54, 210, 10},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 105, 72, 50, 14},
};
inline constexpr ui::DialogSpec kOpenConvertedSpec = {kOpenConvertedTemplate, 0, "Open File", "Sans Serif", 9, 260,
                                                      94, kOpenConvertedControls};

}  // namespace uxo
