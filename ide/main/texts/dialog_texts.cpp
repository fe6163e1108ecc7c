/*
 * Puts a dialog's caption and controls into Japanese or English from constant tables, and opens
 * the program's message boxes. A row ties a template id to its caption's string ids and its list
 * of controls; LocaliseDialog finds the row, fetches the texts through string_resource and writes
 * them through the LocalisedDialog interface. The Cancel button is handled apart from the rows, so
 * a template without one still gets it relabelled.
 */
#include "ide/main/texts/dialog_texts.h"

#include <iterator>

#include "common/ui/model/prompts.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

inline constexpr DialogControlText kVersionControls[] = {{1595, 10002, 10003}};
inline constexpr DialogControlText kNewControls[] = {{1450, 10052, 10053}};
inline constexpr DialogControlText kOpenControls[] = {{1452, 10056, 10057}};
inline constexpr DialogControlText kSaveControls[] = {{1454, 10060, 10061}};
inline constexpr DialogControlText kSaveAsControls[] = {{1456, 10064, 10065}};
// Control 1559 names strings 10080 and 10081, which the string table does not hold, so its text is
// emptied in both languages.
inline constexpr DialogControlText kKeyControls[] = {
    {1550, 10068, 10069}, {1552, 10070, 10071}, {1554, 10072, 10073}, {1555, 10074, 10075},
    {1556, 10076, 10077}, {1558, 10078, 10079}, {1559, 10080, 10081}, {1560, 10082, 10083},
    {1561, 10084, 10085}, {1562, 10086, 10087}, {1563, 10088, 10089},
};
inline constexpr DialogControlText kMenuListControls[] = {
    {1576, 10124, 10125}, {1575, 10126, 10127}, {1573, 10128, 10129}, {1572, 10130, 10131}, {1574, 10132, 10133},
};

// Takes the count from the array's own length, so adding a control to a list needs no second edit.
template <size_t N>
constexpr DialogTextRow row(int id, const DialogControlText (&controls)[N], int ja, int en) {
  return {id, controls, static_cast<int>(N), ja, en};
}

// The row for 1331 is written out because row() needs an array and this one has no controls; its
// count of 0 keeps the null pointer from being read.
inline constexpr DialogTextRow kDialogTexts[] = {
    row(1200, kVersionControls, 10000, 10001),
    row(1310, kNewControls, 10050, 10051),
    row(1311, kOpenControls, 10054, 10055),
    row(1312, kSaveControls, 10058, 10059),
    row(1313, kSaveAsControls, 10062, 10063),
    row(1330, kKeyControls, 10066, 10067),
    {1331, nullptr, 0, 10090, 10091},
    row(1332, kMenuListControls, 10122, 10123),
};

inline constexpr const char* kJapaneseFace = "ＭＳ Ｐゴシック";
inline constexpr const char* kEnglishFace = "MS Sans Serif";
inline constexpr int kJapanesePoints = 9, kEnglishPoints = 8;

}  // namespace

// The pointer leads into the constant table, so the caller must not free it; null means that the
// template has no row.
const DialogTextRow* find_dialog_texts(int template_id) {
  for (const DialogTextRow& r : kDialogTexts)
    if (r.template_id == template_id) return &r;
  return nullptr;
}

int LocaliseDialog(LocalisedDialog& dialog, int template_id, bool english) {
  const char* face = english ? kEnglishFace : kJapaneseFace;
  const int points = english ? kEnglishPoints : kJapanesePoints;
  if (const DialogTextRow* r = find_dialog_texts(template_id)) {
    if (r->caption_ja != 0) dialog.set_caption(string_resource(english ? r->caption_en : r->caption_ja));
    for (int i = 0; i < r->control_count; ++i) {
      const DialogControlText& c = r->controls[i];
      // A listed control the dialog lacks is passed over.
      if (!dialog.has_control(c.control)) continue;
      dialog.set_control_font(c.control, face, points);
      dialog.set_control_text(c.control, string_resource(english ? c.en : c.ja));
    }
  }
  if (dialog.has_control(kCancelButton)) {
    dialog.set_control_font(kCancelButton, face, points);
    // English keeps the template's own label. In Japanese the label read here decides the new one,
    // so this must run once on a fresh template: a button already relabelled no longer reads
    // "Cancel" and would get the text of kStrClose.
    if (!english)
      dialog.set_control_text(kCancelButton, string_resource(dialog.control_text(kCancelButton) == "Cancel" ? kStrCancel : kStrClose));
  }
  return 0;
}

// The id is used as it stands, so the caller picks the language: 8104 asks in Japanese, 8105 in
// English.
int AskYesNo(int string_id, unsigned help_context) {
  return ui::message_box(string_resource(string_id), ui::Icon::kQuestion, ui::Buttons::kYesNo, help_context);
}

int ShowNotSupported(unsigned help_context, bool english) {
  return ui::message_box(pair_text(kStrNotSupported, english), ui::Icon::kInformation, ui::Buttons::kOk, help_context);
}

int MessageBoxText(std::string_view text, unsigned help_context) {
  return ui::message_box(text, ui::Icon::kNone, ui::Buttons::kOk, help_context);
}

}  // namespace hq
