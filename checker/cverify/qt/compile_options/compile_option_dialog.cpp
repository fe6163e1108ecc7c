/*
 * Shows the compile options dialog, its sub-dialogs and a modeless window with the resulting
 * option text, over model objects that hold the values. Constant templates lay out the controls,
 * and small helpers carry values between widgets and models. The main dialog writes edits into its
 * model as they happen; the language, level and output dialogs fill their widgets on opening and
 * write back only on OK. When the model may have changed by itself, as after a new target, push()
 * shows it again with signals blocked. The main dialog creates the option window and takes it down
 * when that window reports its closing.
 */
#include "checker/cverify/qt/compile_options/compile_option_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/dialog_prepro.h"
#include "checker/cverify/model/compile_options/dialog_subs.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/qt/check_options/list_page_views.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cverify::compopt {

namespace {

using K = ui::ControlKind;
// The second radio of a group answers to the group's id plus this.
constexpr int kSecond = 10000;

// ---- templates ------------------------------------------------------

constexpr ui::ControlSpec kMainControls[] = {
    {K::kLabel, -1, "&Target:", 8, 10, 60, 10},
    {K::kCombo, ids::kTarget, nullptr, 70, 8, 90, 14},
    {K::kLabel, -1, "&Messages:", 172, 10, 72, 10},
    {K::kCombo, ids::kLanguage, nullptr, 246, 8, 78, 14},
    {K::kLabel, -1, "C&hip:", 8, 28, 60, 10},
    {K::kCombo, ids::kChip, nullptr, 70, 26, 90, 14},
    {K::kLabel, ids::kCpuLabel, "CP&U type:", 172, 28, 72, 10},
    {K::kCustom, ids::kCpuType, nullptr, 246, 26, 78, 14},
    {K::kLabel, -1, "E&xecution:", 8, 46, 60, 10},
    {K::kCombo, ids::kExecMode, nullptr, 70, 44, 90, 14},
    {K::kLabel, -1, "&Optimisation:", 172, 46, 72, 10},
    {K::kCombo, ids::kOptimizeLevel, nullptr, 246, 44, 78, 14},
    {K::kLabel, -1, "&Warning level:", 8, 64, 60, 10},
    {K::kCombo, ids::kWarningLevel, nullptr, 70, 62, 90, 14},
    {K::kLabel, ids::kModelLabel, "Memory mo&del:", 172, 64, 72, 10},
    {K::kCombo, ids::kMemoryModel, nullptr, 246, 62, 78, 14},
    {K::kLabel, ids::kInterfaceLabel, "&Function interface:", 172, 82, 77, 10},
    {K::kCombo, ids::kFunctionInterface, nullptr, 251, 80, 73, 14},
    {K::kCheck, ids::kDebugInfo, "Debu&g information (-g)", 8, 100, 150, 10},
    {K::kCheck, ids::kStackInfo, "&Stack information (-INF STACK)", 8, 114, 150, 10},
    {K::kCheck, ids::kDefaultOptionFile, "Default option f&ile (-Xdof)", 172, 100, 150, 10},
    {K::kCheck, ids::kConstRam, "Constants in &RAM (-ramconst)", 172, 114, 150, 10},
    {K::kLabel, -1, "Other options, one a &line:", 8, 130, 200, 10},
    {K::kEdit, ids::kOtherOpt, nullptr, 8, 142, 316, 40, ui::kMultiLine},
    {K::kButton, ids::kLanguageButton, "L&anguage...", 8, 190, 74, 14},
    {K::kButton, ids::kLevelButton, "O&ptimisation...", 88, 190, 74, 14},
    {K::kButton, ids::kOutputButton, "Outp&ut...", 168, 190, 74, 14},
    {K::kButton, ids::kPreproButton, "Prepro&cessor...", 248, 190, 76, 14},
    {K::kButton, ids::kCommandLineButton, "&Command Line...", 8, 212, 90, 14},
    {K::kDefaultButton, 1, "OK", 168, 212, 50, 14},
    {K::kButton, 2, "Cancel", 222, 212, 50, 14},
    {K::kButton, ids::kHelpButton, "&Help", 276, 212, 48, 14},
};
// The last two numbers are width and height. The Help button ends at 276 + 48 = 324 and 212 + 14 =
// 226, so 332 by 234 leaves a margin of 8 on both sides.
constexpr ui::DialogSpec kMainSpec = {ids::kMainDlg, 0, "Compile Options", "Sans Serif", 9, 332, 234, kMainControls};
// Nothing reads this object by name; it exists for what its constructor does with the template
// during static initialisation.
const ui::TemplateRegistration kMainSpecRegistered{kMainSpec};

// Each pair of radios is one value: the first button, with the group's plain id, stands for 0 and
// the second for 1. Only the first carries kGroupStart, so the second joins its group. For
// kSignChar, 0 is unsigned and 1 is signed.
constexpr ui::ControlSpec kLanguageControls[] = {
    {K::kLabel, -1, "Plain char:", 8, 10, 70, 10},
    {K::kRadio, ids::kSignChar, "&Unsigned (-K UCHAR)", 80, 10, 100, 10, ui::kGroupStart},
    {K::kRadio, ids::kSignChar + kSecond, "&Signed (-K SCHAR)", 184, 10, 100, 10},
    {K::kLabel, -1, "Plain bit field:", 8, 26, 70, 10},
    {K::kRadio, ids::kSignBit, "U&nsigned (-K UBIT)", 80, 26, 100, 10, ui::kGroupStart},
    {K::kRadio, ids::kSignBit + kSecond, "S&igned (-K SBIT)", 184, 26, 100, 10},
    {K::kLabel, -1, "Language level:", 8, 42, 70, 10},
    {K::kRadio, ids::kLangLevel, "&Compatible (-J c)", 80, 42, 100, 10, ui::kGroupStart},
    {K::kRadio, ids::kLangLevel + kSecond, "&ANSI (-J a)", 184, 42, 100, 10},
    {K::kCheck, ids::kIntLib, "No intrinsic &library (-K NOINTLIB)", 8, 62, 276, 10},
    {K::kCheck, ids::kVolatile, "No &volatile optimisation (-K NOVOLATILE)", 8, 76, 276, 10},
    {K::kCheck, ids::kItron, "&ITRON support (-K VANTOS)", 8, 90, 276, 10},
    {K::kDefaultButton, 1, "OK", 126, 110, 50, 14},
    {K::kButton, 2, "Cancel", 180, 110, 50, 14},
    {K::kButton, ids::kLanguageHelp, "&Help", 234, 110, 50, 14},
};
constexpr ui::DialogSpec kLanguageSpec = {ids::kLanguageDlg, 0, "Language", "Sans Serif", 9, 292, 132,
                                          kLanguageControls};
const ui::TemplateRegistration kLanguageSpecRegistered{kLanguageSpec};

// This label needs an id because LevelDialog fills in its text at run time; labels with fixed text
// have -1.
constexpr int kLevelName = 221;
// The 742 dialog has four more radio groups; the others move up into
// their room.
template <bool k742Rows>
constexpr auto level_controls(int help) {
  // The four radio rows at 36, 48, 60 and 72 are missing from the short form, so everything below
  // them moves up by 50: the check boxes start at 40 and not at 90. The heights in kLevelSpecs,
  // 266 and 216, differ by the same 50 and must change with it.
  constexpr int up = k742Rows ? 0 : 50;
  std::array<ui::ControlSpec, k742Rows ? 27 : 19> c{};
  size_t n = 0;
  c[n++] = {K::kLabel, kLevelName, "", 8, 6, 280, 10};
  c[n++] = {K::kLabel, -1, "Floating constants:", 8, 22, 90, 10};
  c[n++] = {K::kRadio, ids::kFloating, "&Double (-K DCONST)", 100, 22, 90, 10, ui::kGroupStart};
  c[n++] = {K::kRadio, ids::kFloating + kSecond, "&Float (-K FCONST)", 194, 22, 96, 10};
  if constexpr (k742Rows) {
    c[n++] = {K::kRadio, ids::kCodeAddress, "Short code (-K SHORTADDRESS=CODE)", 8, 36, 150, 10, ui::kGroupStart};
    c[n++] = {K::kRadio, ids::kCodeAddress + kSecond, "Long code (-K LONGADDRESS=CODE)", 160, 36, 150, 10};
    c[n++] = {K::kRadio, ids::kDataAddress, "Short data (-K SHORTADDRESS=DATA)", 8, 48, 150, 10, ui::kGroupStart};
    c[n++] = {K::kRadio, ids::kDataAddress + kSecond, "Long data (-K LONGADDRESS=DATA)", 160, 48, 150, 10};
    c[n++] = {K::kRadio, ids::kStaticData, "Static data on 1 (-K A1)", 8, 60, 150, 10, ui::kGroupStart};
    c[n++] = {K::kRadio, ids::kStaticData + kSecond, "Static data on 4 (-K A4)", 160, 60, 150, 10};
    c[n++] = {K::kRadio, ids::kParam, "Stack arguments (-K SARG)", 8, 72, 150, 10, ui::kGroupStart};
    c[n++] = {K::kRadio, ids::kParam + kSecond, "Register arguments (-K DARG)", 160, 72, 150, 10};
    c[n++] = {K::kCheck, ids::kSchedule, "&Scheduling (-K SCHEDULE)", 8, 90, 150, 10};
  } else {
    // Takes the place that scheduling has in the 742 form, so the left column keeps its spacing.
    c[n++] = {K::kCheck, ids::kParamArea, "Parameter a&rea (-K ADDSP)", 8, 90 - up, 150, 10};
  }
  c[n++] = {K::kCheck, ids::kEopt, "&Extended optimisation (-K EOPT)", 160, 90 - up, 150, 10};
  c[n++] = {K::kCheck, ids::kAlias, "No &aliasing (-K NOALIAS)", 8, 104 - up, 150, 10};
  c[n++] = {K::kCheck, ids::kUnRoll, "&Unroll loops (-K UNROLL)", 160, 104 - up, 150, 10};
  c[n++] = {K::kCheck, ids::kInlineStd, "Inline standard f&unctions (-K LIB)", 8, 118 - up, 150, 10};
  c[n++] = {K::kGroupBox, ids::kInlineFrame, "Inline expansion", 4, 134 - up, 308, 106};
  c[n++] = {K::kCheck, ids::kNoInline, "&No inline expansion (-x-)", 10, 146 - up, 200, 10};
  c[n++] = {K::kCheck, ids::kInlineFunc, "&Inline these functions, one a line (-x):", 10, 160 - up, 200, 10};
  c[n++] = {K::kEdit, ids::kFuncNames, nullptr, 20, 172 - up, 284, 36, ui::kMultiLine};
  c[n++] = {K::kCheck, ids::kInlineLine, "Inline functions up to this &size (-xauto):", 10, 214 - up, 190, 10};
  c[n++] = {K::kEdit, ids::kLineLimit, nullptr, 204, 212 - up, 60, 14};
  c[n++] = {K::kDefaultButton, 1, "OK", 150, 246 - up, 50, 14};
  c[n++] = {K::kButton, 2, "Cancel", 204, 246 - up, 50, 14};
  c[n++] = {K::kButton, help, "&Help", 258, 246 - up, 50, 14};
  return c;
}
constexpr auto kLevelControls742 = level_controls<true>(ids::kLevelHelp742);
constexpr auto kLevelControls513 = level_controls<false>(ids::kLevelHelp513);
constexpr auto kLevelControls318 = level_controls<false>(ids::kLevelHelp318);
// level_spec picks from this array by position, so the order 742, 513, 318 must stay.
constexpr ui::DialogSpec kLevelSpecs[] = {
    {ids::kLevelDlg742, 0, "Optimisation Details", "Sans Serif", 9, 316, 266, kLevelControls742},
    {ids::kLevelDlg513, 0, "Optimisation Details", "Sans Serif", 9, 316, 216, kLevelControls513},
    {ids::kLevelDlg318, 0, "Optimisation Details", "Sans Serif", 9, 316, 216, kLevelControls318},
};
const ui::TemplateRegistration kLevelSpecsRegistered{kLevelSpecs};

// A section row: the address edit's id; the name edit and the kind list
// take the next two.
struct SectionRow {
  const char* name;
  int address_id;
};
// The order of the rows matters as much as their ids: OutputDialog pairs row i with entry i of the
// model's values. CODE uses 176 for the address, 177 for the name and 178 for the kind.
constexpr std::array<SectionRow, 5> kRows742 = {{{"CODE", 176}, {"INIT", 250}, {"CONST", 187}, {"DATA", 196},
                                                 {"IO", 256}}};
constexpr std::array<SectionRow, 7> kRows318 = {{{"CODE", 176}, {"INIT", 250}, {"CONST", 187}, {"DATA", 196},
                                                 {"DIRINIT", 212}, {"DIRDATA", 209}, {"IO", 256}}};
// Address ids must lie at least three apart, as each row takes three. DCONST at 247 uses up to 249
// and INIT starts at 250; DIRCONST, DIRDATA and DIRINIT follow each other just as closely at 206,
// 209 and 212.
constexpr std::array<SectionRow, 10> kRows513 = {{{"CODE", 176}, {"INIT", 250}, {"DCONST", 247}, {"CONST", 187},
                                                  {"CINIT", 327}, {"DATA", 196}, {"DIRINIT", 212},
                                                  {"DIRCONST", 206}, {"DIRDATA", 209}, {"IO", 256}}};

template <size_t N>
constexpr std::array<ui::ControlSpec, 9 + 4 * N> output_controls(const std::array<SectionRow, N>& rows, int help) {
  // Six controls stand above the rows, four in each row and three buttons below, hence 9 + 4 * N:
  // 29 for the five rows of 742. A control added here needs the size changed in the return type
  // too.
  std::array<ui::ControlSpec, 9 + 4 * N> c{};
  size_t n = 0;
  c[n++] = {K::kCheck, ids::kAssembleList, "Assembly &list (-INF LIST)", 8, 8, 130, 10};
  c[n++] = {K::kCheck, ids::kCComment, "C &source in the list (-INF SRCIN)", 141, 8, 147, 10};
  c[n++] = {K::kLabel, -1, "Section", 8, 26, 50, 10};
  c[n++] = {K::kLabel, -1, "New name", 62, 26, 80, 10};
  c[n++] = {K::kLabel, -1, "Kind", 146, 26, 70, 10};
  c[n++] = {K::kLabel, -1, "Address", 222, 26, 66, 10};
  int y = 38;
  for (const SectionRow& r : rows) {
    // Two units lower than the edits, to centre a label 10 high beside fields 14 high.
    c[n++] = {K::kLabel, -1, r.name, 8, y + 2, 50, 10};
    c[n++] = {K::kEdit, r.address_id + 1, nullptr, 62, y, 80, 14};
    c[n++] = {K::kCombo, r.address_id + 2, nullptr, 146, y, 70, 14};
    c[n++] = {K::kEdit, r.address_id, nullptr, 222, y, 66, 14};
    y += 17;
  }
  c[n++] = {K::kDefaultButton, 1, "OK", 130, y + 6, 50, 14};
  c[n++] = {K::kButton, 2, "Cancel", 184, y + 6, 50, 14};
  c[n++] = {K::kButton, help, "&Help", 238, y + 6, 50, 14};
  return c;
}
constexpr auto kOutControls742 = output_controls(kRows742, ids::kOutputHelp742);
constexpr auto kOutControls318 = output_controls(kRows318, ids::kOutputHelp318);
constexpr auto kOutControls513 = output_controls(kRows513, ids::kOutputHelp513);
// Rows start at 38 and are 17 apart; the 26 is a gap of 6, a button of 14 and a margin of 6. Five
// rows give 38 + 85 + 26 = 149. The count passed in must match the row array the template was
// built from.
constexpr int out_height(size_t rows) { return 38 + 17 * static_cast<int>(rows) + 26; }
constexpr ui::DialogSpec kOutSpec742 = {ids::kOutputDlg742, 0, "Output", "Sans Serif", 9, 296, out_height(5),
                                        kOutControls742};
const ui::TemplateRegistration kOutSpec742Registered{kOutSpec742};
constexpr ui::DialogSpec kOutSpec318 = {ids::kOutputDlg318, 0, "Output", "Sans Serif", 9, 296, out_height(7),
                                        kOutControls318};
const ui::TemplateRegistration kOutSpec318Registered{kOutSpec318};
constexpr ui::DialogSpec kOutSpec513 = {ids::kOutputDlg513, 0, "Output", "Sans Serif", 9, 296, out_height(10),
                                        kOutControls513};
const ui::TemplateRegistration kOutSpec513Registered{kOutSpec513};

// Both edits are read-only, as the window only displays the options. kItems merely reserves room
// for the list that SummaryWindow puts there.
constexpr ui::ControlSpec kSummaryControls[] = {
    {K::kLabel, -1, "Option text:", 8, 6, 200, 10},
    {K::kEdit, ids::kOptionText, nullptr, 8, 18, 320, 44, ui::kMultiLine | ui::kReadOnly},
    {K::kLabel, -1, "C&ategory:", 8, 72, 50, 10},
    {K::kCombo, ids::kCategory, nullptr, 60, 70, 120, 14},
    {K::kCustom, ids::kItems, nullptr, 8, 90, 156, 110},
    {K::kEdit, ids::kValue, nullptr, 170, 90, 158, 110, ui::kMultiLine | ui::kReadOnly},
    {K::kDefaultButton, 1, "OK", 224, 208, 50, 14},
    {K::kButton, ids::kSummaryHelp, "&Help", 278, 208, 50, 14},
};
constexpr ui::DialogSpec kSummarySpec = {ids::kSummaryDlg, 0, "Option Summary", "Sans Serif", 9, 336, 230,
                                         kSummaryControls};
const ui::TemplateRegistration kSummarySpecRegistered{kSummarySpec};

// ---- helpers --------------------------------------------------------

QString q(const std::string& s) { return ui::qt::text(s); }
std::string s_of(const QString& t) { return ui::qt::to_bytes(t); }

// Items are appended in the order given, and their index is the value the model works with, so
// reordering a list changes the meaning of its values.
void fill(QComboBox* box, std::initializer_list<const char*> items) {
  for (const char* i : items) box->addItem(q(std::string(ui::translated(i))));
}

// Signals are blocked so that showing a value does not come back as a change to the model. An
// index outside the list shows no choice: 3 in a box of three items becomes -1.
void set_combo(QComboBox* box, int index) {
  const QSignalBlocker block(box);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// An id the template lacks is skipped, which lets LevelDialog use one list of boxes for all
// families: 513 has no kSchedule, for example. The block keeps toggled from writing to the model.
void set_check(ui::qt::Dialog& d, int id, int value) {
  if (auto* b = d.get<QCheckBox>(id)) {
    const QSignalBlocker block(b);
    b->setChecked(value != 0);
  }
}
// A box the template lacks reads as 0, the same as one that is off.
int checked(ui::qt::Dialog& d, int id) {
  auto* b = d.get<QCheckBox>(id);
  return b && b->isChecked() ? 1 : 0;
}

// Takes 0 for the first radio, 1 for the second and any other value for neither. A pair missing
// from the template is left alone.
void set_radio(ui::qt::Dialog& d, int group, int value) {
  auto* first = d.get<QRadioButton>(group);
  auto* second = d.get<QRadioButton>(group + kSecond);
  if (!first || !second) return;
  // A group with no value shows no radio on.
  if (first->group()) first->group()->setExclusive(value == 0 || value == 1);
  // An exclusive group does not let its checked button be unchecked, so with a value of -1 this
  // call would do nothing had the group not been loosened first.
  first->setChecked(value == 0);
  second->setChecked(value == 1);
  // Restored before the user can click, so that the next choice again turns the other radio off.
  if (first->group()) first->group()->setExclusive(true);
}
// Gives -1 both when neither radio is on and when the template has no such pair, so an unset group
// survives being shown and read back.
int radio(ui::qt::Dialog& d, int group) {
  auto* first = d.get<QRadioButton>(group);
  auto* second = d.get<QRadioButton>(group + kSecond);
  if (first && first->isChecked()) return 0;
  if (second && second->isChecked()) return 1;
  return -1;
}

// The text is replaced only if it differs, because setPlainText drops the cursor position and the
// undo history. The edit returns bare line feeds, so a text that still holds CR never compares as
// equal.
void set_plain(ui::qt::Dialog& d, int id, const std::string& text) {
  if (auto* e = d.get<QPlainTextEdit>(id)) {
    const QSignalBlocker block(e);
    if (s_of(e->toPlainText()) != text) e->setPlainText(q(text));
  }
}
// The edit's lines with CR LF between them, as the records keep them.
std::string plain(ui::qt::Dialog& d, int id) {
  auto* e = d.get<QPlainTextEdit>(id);
  if (!e) return {};
  std::string t = s_of(e->toPlainText()), out;
  for (char c : t) {
    // The widget gives line feeds alone, so "a\nb" becomes "a\r\nb". A missing edit gives an empty
    // string.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void set_line(ui::qt::Dialog& d, int id, const std::string& text) {
  if (auto* e = d.get<QLineEdit>(id)) {
    const QSignalBlocker block(e);
    e->setText(q(text));
  }
}
std::string line(ui::qt::Dialog& d, int id) {
  auto* e = d.get<QLineEdit>(id);
  return e ? s_of(e->text()) : std::string();
}

void show_help(unsigned context) {
  ui::HelpRequest r;
  r.kind = ui::HelpRequest::Kind::kContext;
  // The part after ">" names the help window to use, in the file>window form of WinHelp.
  r.file = ui::help_file() + ">SUBW2";
  r.context = context;
  ui::request_help(r);
}

// ---- the modal sub-dialogs ------------------------------------------

class LanguageDialog : public ui::qt::Dialog {
 public:
  LanguageDialog(CCompOptLangDlg& m, const CCompOptDlg& owner, QWidget* parent)
      : ui::qt::Dialog(kLanguageSpec, parent), m_(m) {
    setWindowTitle(windowTitle() + q(owner.m_strCompilerSuffix));
    // Comes before the widgets are filled, so that anything it sets in the fields is what shows.
    m_.OnInitDialog();
    set_radio(*this, ids::kSignChar, m_.m_nLangSignChar);
    set_radio(*this, ids::kSignBit, m_.m_nLangSignBit);
    set_radio(*this, ids::kLangLevel, m_.m_nLangLevel);
    set_check(*this, ids::kIntLib, m_.m_bLangIntLib);
    set_check(*this, ids::kVolatile, m_.m_bLangVolatile);
    set_check(*this, ids::kItron, m_.m_bLangITRON);
  }

 protected:
  // Runs on OK. The fields are all filled before m_.OnOK(), which works from them; nullopt means
  // that nothing is refused and the dialog may close.
  ui::Exchange exchange_ok() override {
    m_.m_nLangSignChar = radio(*this, ids::kSignChar);
    m_.m_nLangSignBit = radio(*this, ids::kSignBit);
    m_.m_nLangLevel = radio(*this, ids::kLangLevel);
    m_.m_bLangIntLib = checked(*this, ids::kIntLib);
    m_.m_bLangVolatile = checked(*this, ids::kVolatile);
    m_.m_bLangITRON = checked(*this, ids::kItron);
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int b) override {
    if (b == ids::kLanguageHelp) show_help(ids::kLanguageHelpTopic);
    return false;
  }

 private:
  CCompOptLangDlg& m_;
};

// A family other than 742 and 513 gets the 318 template.
const ui::DialogSpec& level_spec(int family) {
  return kLevelSpecs[family == k742 ? 0 : family == k513 ? 1 : 2];
}

// Edits one optimisation level's details through a model that outlives the dialog. The model
// decides which controls are visible and enabled; the dialog asks it again after a click on one of
// the three inline boxes.
class LevelDialog : public ui::qt::Dialog {
 public:
  LevelDialog(CCompOptLevelDlg& m, const CCompOptDlg& owner, QWidget* parent)
      : ui::qt::Dialog(level_spec(m.family()), parent), m_(m) {
    setWindowTitle(windowTitle() + q(owner.m_strCompilerSuffix));
    m_.OnInitDialog();
    get<QLabel>(kLevelName)->setText(q(m_.level_name()));
    // The model answers for the group's id, and both radios follow. control() gives null for a
    // pair this family's template lacks, and that one is passed over.
    for (int g : {ids::kFloating, ids::kCodeAddress, ids::kDataAddress, ids::kStaticData, ids::kParam}) {
      for (int id : {g, g + kSecond})
        if (QWidget* w = control(id)) w->setVisible(m_.visible(g));
    }
    for (int c : {ids::kParamArea, ids::kEopt, ids::kAlias, ids::kSchedule, ids::kUnRoll, ids::kInlineStd,
                  ids::kInlineFrame, ids::kNoInline, ids::kInlineFunc, ids::kFuncNames, ids::kInlineLine,
                  ids::kLineLimit})
      if (QWidget* w = control(c)) w->setVisible(m_.visible(c));
    set_radio(*this, ids::kFloating, m_.floating);
    set_radio(*this, ids::kCodeAddress, m_.code_address);
    set_radio(*this, ids::kDataAddress, m_.data_address);
    set_radio(*this, ids::kStaticData, m_.static_data);
    set_radio(*this, ids::kParam, m_.param);
    set_plain(*this, ids::kFuncNames, m_.names);
    set_line(*this, ids::kLineLimit, m_.line_limit);
    // Uses the same table as exchange_ok, so a box is shown from and read back to one field.
    for (auto [id, v] : boxes()) set_check(*this, id, *v);
    // clicked is emitted for the user's clicks but not for setChecked, so filling the dialog does
    // not run these handlers. Afterwards only the enabled states are taken from the model again,
    // not the check marks.
    connect(get<QCheckBox>(ids::kNoInline), &QCheckBox::clicked, this, [this](bool on) {
      m_.OnNoInlineClicked(on);
      enable();
    });
    connect(get<QCheckBox>(ids::kInlineFunc), &QCheckBox::clicked, this, [this](bool on) {
      m_.OnInlineFuncClicked(on);
      enable();
    });
    connect(get<QCheckBox>(ids::kInlineLine), &QCheckBox::clicked, this, [this](bool on) {
      m_.OnInlineLineClicked(on);
      enable();
    });
    // Sets the first enabled states, once the fields they depend on have been filled.
    enable();
  }

 protected:
  ui::Exchange exchange_ok() override {
    // For the pairs that the 513 and 318 templates lack, radio() gives -1, and that is what the
    // model receives on OK.
    m_.floating = radio(*this, ids::kFloating);
    m_.code_address = radio(*this, ids::kCodeAddress);
    m_.data_address = radio(*this, ids::kDataAddress);
    m_.static_data = radio(*this, ids::kStaticData);
    m_.param = radio(*this, ids::kParam);
    for (auto [id, v] : boxes()) *v = checked(*this, id);
    m_.names = plain(*this, ids::kFuncNames);
    m_.line_limit = line(*this, ids::kLineLimit);
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int b) override {
    const int help = m_.family() == k742 ? ids::kLevelHelp742 : m_.family() == k513 ? ids::kLevelHelp513 : ids::kLevelHelp318;
    // The topic number is the template's id on top of 0x20000: an id of 100 would give 0x20064.
    if (b == help) show_help(0x20000u + static_cast<unsigned>(template_id()));
    return false;
  }

 private:
  // Pairs each check box with the model field it edits. The pointers lead straight into m_, so
  // writing through them changes the model. A new box needs an entry here and a larger count in
  // the return type, and also a place in the visibility list of the constructor.
  std::array<std::pair<int, int*>, 9> boxes() {
    return {{{ids::kParamArea, &m_.param_area},
             {ids::kEopt, &m_.eopt},
             {ids::kAlias, &m_.alias},
             {ids::kSchedule, &m_.schedule},
             {ids::kUnRoll, &m_.unroll},
             {ids::kInlineStd, &m_.inline_std},
             {ids::kNoInline, &m_.inline_all},
             {ids::kInlineFunc, &m_.inline_func},
             {ids::kInlineLine, &m_.inline_line}}};
  }
  // Used without a null check, as the five controls are in the part of the template common to all
  // families. One that only some families have would need a check here.
  void enable() {
    for (int c : {ids::kNoInline, ids::kInlineFunc, ids::kFuncNames, ids::kInlineLine, ids::kLineLimit})
      control(c)->setEnabled(m_.enabled(c));
  }
  CCompOptLevelDlg& m_;
};

// Must choose by family just as the constructor's rows_ does, since the row ids are looked up in
// this template.
const ui::DialogSpec& output_spec(int family) {
  return family == k742 ? kOutSpec742 : family == k513 ? kOutSpec513 : kOutSpec318;
}
template <size_t N>
std::vector<int> address_ids(const std::array<SectionRow, N>& rows) {
  // The row arrays differ in type with their length, 5, 7 or 10; a vector lets OutputDialog keep
  // any of them in one member.
  std::vector<int> out;
  for (const SectionRow& r : rows) out.push_back(r.address_id);
  return out;
}

// Shows one line for each section, with its new name, kind and address. rows_ holds the address
// ids, and the other two controls of a row are found by adding 1 and 2.
class OutputDialog : public ui::qt::Dialog {
 public:
  OutputDialog(CCompOptOutputDlg& m, const CCompOptDlg& owner, QWidget* parent)
      : ui::qt::Dialog(output_spec(m.family()), parent), m_(m) {
    setWindowTitle(windowTitle() + q(owner.m_strCompilerSuffix) + q(m_.caption_extra()));
    rows_ = m.family() == k742 ? address_ids(kRows742) : m.family() == k513 ? address_ids(kRows513) : address_ids(kRows318);
    m_.OnInitDialog();
    set_check(*this, ids::kAssembleList, m_.assemble_list);
    set_check(*this, ids::kCComment, m_.c_comment);
    const std::vector<std::string> words = m_.kind_words();
    // The rows come from the template and the values from the model, so the loop stops at the
    // shorter of the two. exchange_ok uses the same limits and reads back exactly the rows that
    // were filled.
    for (size_t i = 0; i < rows_.size() && i < m_.values.size(); ++i) {
      auto* kind = get<QComboBox>(rows_[i] + 2);
      // The words go in before the choice is made, because set_combo shows nothing for an index
      // beyond the current count.
      for (const std::string& w : words) kind->addItem(q(w));
      set_combo(kind, m_.values[i].Type);
      set_line(*this, rows_[i] + 1, m_.values[i].Name);
      set_line(*this, rows_[i], m_.values[i].Addr);
    }
  }

 protected:
  ui::Exchange exchange_ok() override {
    m_.assemble_list = checked(*this, ids::kAssembleList);
    m_.c_comment = checked(*this, ids::kCComment);
    for (size_t i = 0; i < rows_.size() && i < m_.values.size(); ++i) {
      // A list with no choice gives -1, and the model gets it as it is.
      m_.values[i].Type = get<QComboBox>(rows_[i] + 2)->currentIndex();
      m_.values[i].Name = line(*this, rows_[i] + 1);
      m_.values[i].Addr = line(*this, rows_[i]);
    }
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int b) override {
    const int help = m_.family() == k742 ? ids::kOutputHelp742 : m_.family() == k513 ? ids::kOutputHelp513 : ids::kOutputHelp318;
    if (b == help) show_help(0x20000u + static_cast<unsigned>(template_id()));
    return false;
  }

 private:
  CCompOptOutputDlg& m_;
  std::vector<int> rows_;
};

// ---- the preprocessor sheet's pages -----------------------------------

QString name_of(int id) { return QStringLiteral("c%1").arg(id); }
using chkopt::show_list;

// A window that stays open beside the dialog goes to its right, or to its
// left where the screen has no room there.
void place_beside(QWidget* w, QWidget* owner) {
  const QRect o = owner->frameGeometry();
  const QScreen* screen = owner->screen();
  // Without a screen to ask, a square of 16384 units stands in, which leaves the window to the
  // right in ordinary cases.
  const QRect room = screen ? screen->geometry() : QRect(0, 0, 1 << 14, 1 << 14);
  const QSize size = w->frameGeometry().size();
  int x = o.right() + 8;
  // With a room ending at 1919 and a window 400 wide, an owner from 1000 to 1500 gives 1508, which
  // fits. An owner from 1200 to 1700 gives 1708, which does not, so the window goes to 1200 - 8 -
  // 400 = 792, though never left of the room's edge.
  if (x + size.width() > room.right()) x = std::max(room.left(), o.left() - 8 - size.width());
  // The inner max matters for a window taller than the screen: the upper bound would fall below
  // the lower, which std::clamp does not allow. Such a window starts at the top.
  const int y = std::clamp(o.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
  w->move(x, y);
}

int run_prepro_sheet(CCompOptDlg& owner, const std::string& install, QWidget* parent) {
  // Declared before the view so that it outlives it: the page maker and both switch handlers hold
  // a reference to it.
  CCompOptPreproSheet sheet(owner, install);
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        if (index == 0) return new chkopt::FolderPageView<CCompOptPreproPage1>(sheet.page1, holder);
        return new chkopt::MacroPageView<CCompOptPreproPage2>(sheet.page2, holder);
      },
      parent);
  // The two comment switches sit below the tabs, above the buttons.
  auto* boxes = new QWidget(&view);
  auto* rows = new QVBoxLayout(boxes);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* cpp = new QCheckBox(ui::qt::text(ui::text(65352)), boxes);
  cpp->setObjectName(name_of(ids::kCppComment));
  // Set before toggled is connected below, so opening the sheet does not count as a change.
  cpp->setChecked(sheet.cpp_comment != 0);
  auto* nested = new QCheckBox(ui::qt::text(ui::text(65216)), boxes);
  nested->setObjectName(name_of(ids::kCommentIn));
  nested->setChecked(sheet.comment_in != 0);
  rows->addWidget(cpp);
  rows->addWidget(nested);
  // The switches change only the sheet object while it is open; take_switches is called for them
  // after OK.
  QObject::connect(cpp, &QCheckBox::toggled, &view, [&sheet](bool on) { sheet.cpp_comment = on ? 1 : 0; });
  QObject::connect(nested, &QCheckBox::toggled, &view, [&sheet](bool on) { sheet.comment_in = on ? 1 : 0; });
  // Position 1 puts the boxes after the first item of the layout, the tabs. With another kind of
  // layout they would stay children of the view but get no place in it.
  if (auto* l = qobject_cast<QVBoxLayout*>(static_cast<QDialog&>(view).layout())) l->insertWidget(1, boxes);
  const int result = view.run();
  // Called whatever the result was, and before the switches are taken.
  sheet.OnDestroy();
  if (result == ui::kOk) sheet.take_switches();
  return result;
}

}  // namespace

// ---- the main dialog ----------------------------------------------------

CompileOptionDialog::CompileOptionDialog(CCompOptDlg& model, std::string install_folder, QWidget* parent)
    : ui::qt::Dialog(kMainSpec, parent), model_(model), install_(std::move(install_folder)) {
  // The template gives kCpuType room but no widget, so the combo is made here and put in with
  // place(), which has to come before the first get<QComboBox> for that id.
  auto* cpu = new QComboBox;
  cpu->setEditable(true);
  // Otherwise pressing Enter would add the typed text to the list.
  cpu->setInsertPolicy(QComboBox::NoInsert);
  cpu->setToolTip(ui::qt::text(ui::text(ids::kCpuTip)));
  place(ids::kCpuType, cpu);
  // The position in kFamilyInfo becomes the combo index and so the number passed to
  // OnSelChangeTarget.
  for (const FamilyInfo& f : kFamilyInfo) get<QComboBox>(ids::kTarget)->addItem(QString::fromLatin1(f.name));
  fill(get<QComboBox>(ids::kLanguage), {"Japanese", "English"});
  fill(get<QComboBox>(ids::kExecMode), {"Preprocess only (-P)", "Compile (-S)"});
  for (int l = 0; l < kLevels; ++l) get<QComboBox>(ids::kOptimizeLevel)->addItem(q(optimize_level_name(l)));
  for (int l = 0; l < 9; ++l) get<QComboBox>(ids::kWarningLevel)->addItem(q(warning_level_name(l)));
  for (int m = 0; m < kMemoryModels; ++m) get<QComboBox>(ids::kMemoryModel)->addItem(q(memory_model_name(m)));
  fill(get<QComboBox>(ids::kFunctionInterface), {"Standard", "Register parameters (-rp)"});

  // activated comes only from a choice by the user, so the push() here cannot set off this handler
  // again. A new target can change the chip list and which controls apply, hence the full push.
  connect(get<QComboBox>(ids::kTarget), &QComboBox::activated, this, [this](int i) {
    model_.OnSelChangeTarget(i);
    push();
  });
  // These handlers are not followed by push(). One that began to change what other controls show
  // would need it, as the target handler does.
  auto on_combo = [this](int id, void (CCompOptDlg::*handler)(int)) {
    connect(get<QComboBox>(id), &QComboBox::activated, this, [this, handler](int i) { (model_.*handler)(i); });
  };
  on_combo(ids::kLanguage, &CCompOptDlg::OnSelChangeLanguage);
  on_combo(ids::kExecMode, &CCompOptDlg::OnSelChangeExecMode);
  on_combo(ids::kOptimizeLevel, &CCompOptDlg::OnSelChangeOptimizeLevel);
  on_combo(ids::kWarningLevel, &CCompOptDlg::OnSelChangeWarningLevel);
  on_combo(ids::kMemoryModel, &CCompOptDlg::OnSelChangeMemoryModel);
  connect(get<QComboBox>(ids::kChip), &QComboBox::activated, this, [this](int i) { model_.m_nChip = i; });
  connect(get<QComboBox>(ids::kFunctionInterface), &QComboBox::activated, this,
          [this](int i) { model_.m_nFunctionInterface = i; });
  // Catches typing as well as a pick from the list. It is also emitted for changes made by code,
  // which is why push() blocks the box while refilling it.
  connect(cpu, &QComboBox::currentTextChanged, this, [this](const QString& t) { model_.m_strCpuType = s_of(t); });
  const std::pair<int, int CCompOptDlg::*> boxes[] = {{ids::kDebugInfo, &CCompOptDlg::m_bDebugInfo},
                                                      {ids::kStackInfo, &CCompOptDlg::m_bStackInfo},
                                                      {ids::kConstRam, &CCompOptDlg::m_bSetConstRamArea},
                                                      {ids::kDefaultOptionFile, &CCompOptDlg::m_bDefaultOptionFile}};
  // The member pointer is captured under a name of its own, because C++17 does not let a lambda
  // capture a structured binding directly.
  for (auto [id, member] : boxes)
    connect(get<QCheckBox>(id), &QCheckBox::toggled, this,
            [this, member = member](bool on) { model_.*member = on ? 1 : 0; });
  connect(get<QPlainTextEdit>(ids::kOtherOpt), &QPlainTextEdit::textChanged, this,
          [this] { model_.m_strOtherOpt = plain(*this, ids::kOtherOpt); });

  // The fixed lists are filled by now, which push() needs as it selects by index. The chip list
  // comes from the model and is filled by push() itself.
  model_.OnInitDialog();
  push();
}

// The window is deleted here, while this dialog's members still exist; left as a child it would go
// only in the base class destructor. Deleting null, when no window is open, does nothing.
CompileOptionDialog::~CompileOptionDialog() { delete summary_.data(); }

// Brings every control in line with the model, with signals blocked so that nothing is written
// back on the way. It can be called at any time after the constructor has filled the fixed lists.
void CompileOptionDialog::push() {
  set_combo(get<QComboBox>(ids::kTarget), model_.m_nTarget);
  auto* chip = get<QComboBox>(ids::kChip);
  {
    const QSignalBlocker block(chip);
    chip->clear();
    for (const std::string& c : model_.chips) chip->addItem(q(c));
  }
  set_combo(chip, model_.m_nChip);
  auto* cpu = get<QComboBox>(ids::kCpuType);
  {
    // Without the block, clear() and addItem() would emit currentTextChanged and overwrite
    // m_strCpuType, first with an empty text and then with cpu_item, before setEditText shows it.
    const QSignalBlocker block(cpu);
    cpu->clear();
    cpu->addItem(q(model_.cpu_item));
    cpu->setEditText(q(model_.m_strCpuType));
  }
  set_combo(get<QComboBox>(ids::kLanguage), model_.m_nLanguage);
  set_combo(get<QComboBox>(ids::kExecMode), model_.m_nExecMode);
  set_combo(get<QComboBox>(ids::kOptimizeLevel), model_.m_nOptimizeLevel);
  set_combo(get<QComboBox>(ids::kWarningLevel), model_.m_nWarningLevel);
  set_combo(get<QComboBox>(ids::kMemoryModel), model_.m_nMemoryModel);
  set_combo(get<QComboBox>(ids::kFunctionInterface), model_.m_nFunctionInterface);
  set_check(*this, ids::kDebugInfo, model_.m_bDebugInfo);
  set_check(*this, ids::kStackInfo, model_.m_bStackInfo);
  set_check(*this, ids::kConstRam, model_.m_bSetConstRamArea);
  set_check(*this, ids::kDefaultOptionFile, model_.m_bDefaultOptionFile);
  // The edit shows line breaks alone.
  std::string other;
  // "-a\r\n-b" becomes "-a\n-b", the form the edit itself returns, so set_plain sees an unchanged
  // text and leaves the cursor where it is.
  for (char c : model_.m_strOtherOpt)
    if (c != '\r') other += c;
  set_plain(*this, ids::kOtherOpt, other);
  for (const ui::ControlSpec& c : kMainControls) {
    if (c.id <= 2) continue;  // OK, Cancel and the plain labels
    // The model is asked about each control by id, so a label that must come and go with its
    // field, such as kCpuLabel, has an id and an answer of its own.
    control(c.id)->setEnabled(model_.enabled(c.id));
    control(c.id)->setVisible(model_.visible(c.id));
  }
}

ui::Exchange CompileOptionDialog::exchange_ok() {
  if (!model_.OnOK()) {
    // The model may have changed its values in refusing, so they are shown before the refusal
    // points to the CPU type. The other fields need no reading here, as their handlers keep the
    // model up to date.
    push();
    return ui::ExchangeRefusal{"", ids::kCpuType};
  }
  return std::nullopt;
}

// Returns false on every path, so neither help nor a sub-dialog ends the main dialog.
bool CompileOptionDialog::press_other(int button) {
  if (button == ids::kHelpButton) {
    show_help(ids::kMainHelp);
    return false;
  }
  // The model hears of the button first and says which dialog is to open. Its changes are shown
  // before that dialog covers them.
  const SubDialog which = model_.OnButton(button);
  push();
  open_sub(which);
  return false;
}

// The model of each modal dialog lives on the stack of its case; run() returns only when the
// dialog has closed, so the reference the dialog holds stays good.
void CompileOptionDialog::open_sub(SubDialog which) {
  switch (which) {
    case SubDialog::kLanguage: {
      CCompOptLangDlg m(model_);
      LanguageDialog(m, model_, this).run();
      break;
    }
    case SubDialog::kLevel: {
      CCompOptLevelDlg m(model_);
      LevelDialog(m, model_, this).run();
      break;
    }
    case SubDialog::kOutput: {
      CCompOptOutputDlg m(model_);
      OutputDialog(m, model_, this).run();
      break;
    }
    case SubDialog::kPrepro: run_prepro_sheet(model_, install_, this); break;
    case SubDialog::kCommandLine:
      // There is at most one such window: while summary_ is set, the present one is shown and
      // brought up to date.
      if (summary_) {
        summary_->show();
        summary_->Refresh();
      } else {
        summary_ = new SummaryWindow(model_, this);
        // Positioned before it is first shown, so that it does not appear elsewhere and jump.
        place_beside(summary_, this);
        summary_->show();
        auto* b = get<QPushButton>(ids::kCommandLineButton);
        // Kept as displayed, translation and shortcut included, for OnCommandLineClosed to put
        // back.
        saved_button_text_ = b->text();
        b->setText(ui::qt::text(ui::text(ids::kCloseCommandLine)));
      }
      break;
    case SubDialog::kNone: break;
  }
}

// Called from within SummaryWindow::press, so the window may not be deleted on the spot;
// deleteLater waits for the event loop, and hide() takes it off the screen until then. Clearing
// summary_ at once lets the next press build a new window and makes a second call here do nothing.
void CompileOptionDialog::OnCommandLineClosed() {
  if (!summary_) return;
  summary_->hide();
  summary_->deleteLater();
  summary_ = nullptr;
  get<QPushButton>(ids::kCommandLineButton)->setText(saved_button_text_);
}

// ---- the summary window ---------------------------------------------------

SummaryWindow::SummaryWindow(CCompOptDlg& owner, CompileOptionDialog* parent)
    : ui::qt::Dialog(kSummarySpec, parent), model_(owner), owner_(parent) {
  // The main dialog stays usable while this window is open.
  setModal(false);
  // Closing must not delete the window, as its owner does that itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
  fill(get<QComboBox>(ids::kCategory), {"General", "Preprocessor", "Language", "Optimisation", "Output"});
  auto* items = new QListWidget;
  place(ids::kItems, items);
  connect(get<QComboBox>(ids::kCategory), &QComboBox::activated, this, [this](int i) {
    model_.OnCategoryChange(i);
    push();
  });
  connect(items, &QListWidget::currentRowChanged, this, [this](int row) {
    // Qt reports row -1 when the list has no current row, for instance after it has been emptied.
    if (row < 0) return;
    model_.OnItemChange(row);
    push();
  });
  model_.OnInitDialog();
  push();
}

// Lets the model catch up with its owner before drawing. open_sub calls this when the window is
// already open.
void SummaryWindow::Refresh() {
  model_.Refresh();
  push();
}

void SummaryWindow::push() {
  // Built from the template's caption each time; adding the suffix to the present title would make
  // it longer at every push.
  setWindowTitle(ui::qt::text(ui::translated(kSummarySpec.caption_text)) + q(model_.caption_suffix()));
  set_combo(get<QComboBox>(ids::kCategory), model_.category());
  auto* items = qobject_cast<QListWidget*>(control(ids::kItems));
  show_list(items, model_.items(), model_.entry());
  set_plain(*this, ids::kOptionText, model_.option_text());
  std::string value;
  for (char c : model_.value_text())
    if (c != '\r') value += c;
  set_plain(*this, ids::kValue, value);
}

// OK and Cancel do the same, since there is nothing to keep or drop. This object is only marked
// for deletion by the owner's call, so returning from here is still valid.
bool SummaryWindow::press(int button) {
  if (button == ui::kOk || button == ui::kCancel) {
    // The owner takes the window down (message 2039).
    owner_->OnCommandLineClosed();
    return true;
  }
  if (button == ids::kSummaryHelp) show_help(0x20000u + ids::kSummaryDlg);
  return false;
}

// Each object refers to the one declared before it, so the order must stay: the dialog goes first,
// then the model, then the host. The install folder is used only for the preprocessor sheet.
int run_compile_option_dialog(CheckerApp& app, QWidget* parent) {
  chkopt::AppCheckHost host(app);
  CCompOptDlg model(host);
  CompileOptionDialog dialog(model, app.m_strInstallDir, parent);
  return dialog.run();
}

}  // namespace cverify::compopt
