/*
 * Lays out and runs three modal dialogs, each over a model that the caller owns. A dialog class
 * fills its controls from the model in its constructor, and exchange_ok copies them back before it
 * calls the model's OnOK, the step that stores the options. Controls are found by number, so the
 * ids in a template must match the ids used in its class. The language template is a constant; the
 * level and section templates are built in code and kept in static vectors, because they are
 * handed out by reference.
 */
#include "analyzer/cinspect/options/qt/sub_dialogs_view.h"

#include "analyzer/cinspect/options/comp_opt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <vector>

#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using K = ui::ControlKind;
using namespace level_ids;

// The models hold std::string and the controls QString: q is used on the way to a control and b on
// the way back.
QString q(const std::string& s) { return ui::qt::text(s); }
std::string b(const QString& s) { return ui::qt::to_bytes(s); }


// A radio group by the id of its first button: the others follow it.
int radio_index(const ui::qt::Dialog& d, int first, int count) {
  // The ids of a group must be consecutive: first 1364 with count 2 asks 1364 and then 1365. A
  // missing button is passed over like an unchecked one.
  for (int i = 0; i < count; ++i)
    if (auto* r = d.get<QRadioButton>(first + i); r != nullptr && r->isChecked()) return i;
  // No button is checked, or this layout has no such group. LevelDialog::take gets -1 this way for
  // the address groups of the 513 and 318 families.
  return -1;
}
// An index outside the group, such as -1, checks no button. Buttons the layout lacks are skipped,
// so one constructor can serve all the families.
void set_radio(ui::qt::Dialog& d, int first, int count, int index) {
  for (int i = 0; i < count; ++i)
    if (auto* r = d.get<QRadioButton>(first + i)) r->setChecked(i == index);
}
// A check box the family's variant does not have reads as clear.
bool checked(const ui::qt::Dialog& d, int id) {
  auto* c = d.get<QCheckBox>(id);
  return c != nullptr && c->isChecked();
}
// A box the layout lacks is skipped, the counterpart of checked.
void set_check(ui::qt::Dialog& d, int id, int on) {
  if (auto* c = d.get<QCheckBox>(id)) c->setChecked(on != 0);
}

// The language dialog.
constexpr ui::ControlSpec kLanguageControls[] = {
    {K::kGroupBox, -1, "Plain char", 6, 4, 96, 40},
    {K::kRadio, 1364, "&Unsigned", 12, 16, 80, 10, ui::kGroupStart},
    {K::kRadio, 1365, "&Signed", 12, 28, 80, 10},
    {K::kGroupBox, -1, "Plain bit field", 108, 4, 96, 40},
    {K::kRadio, 1362, "U&nsigned", 114, 16, 80, 10, ui::kGroupStart},
    {K::kRadio, 1363, "S&igned", 114, 28, 80, 10},
    {K::kGroupBox, -1, "Language level", 6, 48, 198, 40},
    {K::kRadio, 1250, "&ANSI (-J a)", 12, 60, 90, 10, ui::kGroupStart},
    {K::kRadio, 1251, "&Extended (-J c)", 12, 72, 90, 10},
    {K::kCheck, 1154, "Intrinsic &library functions", 6, 94, 198, 10},
    {K::kCheck, 1155, "&Volatile I/O", 6, 108, 198, 10},
    {K::kCheck, 1157, "VAN&TOS", 6, 122, 198, 10},
    {K::kDefaultButton, ui::kOk, "OK", 42, 142, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 98, 142, 50, 14},
    {K::kButton, 1230, "Help", 154, 142, 50, 14},
};
constexpr ui::DialogSpec kLanguageTemplate = {634, 0, "Language", "Sans Serif", 9, 210, 162, kLanguageControls};
const ui::TemplateRegistration kLanguageTemplateRegistered{kLanguageTemplate};

// The radio choices are held as button positions: sign_char 0 is button 1364, Unsigned, and 1 is
// button 1365, Signed. The dialog keeps only a reference to the model, so the model must outlive
// it.
class LanguageDialog : public ui::qt::Dialog {
 public:
  LanguageDialog(CCompOptLangDlg& m, const std::string& suffix, QWidget* parent)
      : Dialog(kLanguageTemplate, parent), m_(m) {
    setWindowTitle(windowTitle() + q(suffix));
    set_radio(*this, 1364, 2, m_.sign_char);
    set_radio(*this, 1362, 2, m_.sign_bit);
    // Two buttons stand for the level, so a nonzero value shows as Extended: a 2 checks 1251, and
    // OK then stores 1.
    set_radio(*this, 1250, 2, m_.language_level != 0 ? 1 : 0);
    set_check(*this, 1154, m_.int_lib);
    set_check(*this, 1155, m_.volatile_io);
    set_check(*this, 1157, m_.itron);
  }

 protected:
  // The fields must be filled before OnOK, which copies them to the stored options. There is no
  // input to reject here, so the answer is always nullopt, no refusal.
  ui::Exchange exchange_ok() override {
    m_.sign_char = radio_index(*this, 1364, 2);
    m_.sign_bit = radio_index(*this, 1362, 2);
    m_.language_level = radio_index(*this, 1250, 2);
    m_.int_lib = checked(*this, 1154);
    m_.volatile_io = checked(*this, 1155);
    m_.itron = checked(*this, 1157);
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int id) override {
    if (id == 1230) help_on_keyword(3690);
    return false;
  }

 private:
  CCompOptLangDlg& m_;
};

// The level dialogs: one layout, the controls of the family's variant
// shown. A radio group's frame has the group's id above this.
constexpr int kFrame = 10000;
// What differs between the families' level dialogs besides the layout: the template, the label for
// the level's name, and the Help button with its keyword.
struct LevelVariant {
  int template_id, name_id, help_id, help_keyword;
};
// Families other than 513 and 318 share the last variant, in step with slot 0 of
// level_template_of.
LevelVariant level_variant(int family) {
  if (family == FAMILY_513) return {637, 1209, 1228, 3727};
  if (family == FAMILY_318) return {636, 1208, 1414, 3729};
  return {638, 1210, 1231, 3692};
}

// The first call builds all three templates before any reference is returned, because a later
// push_back into specs could move entries that earlier callers still hold. Later calls only pick a
// slot.
const ui::DialogSpec& level_template_of(int family) {
  static std::vector<std::vector<ui::ControlSpec>> controls(3);
  static std::vector<ui::DialogSpec> specs;
  if (specs.empty()) {
    // The order sets the slots, since specs.size() is the index of the family being built: 742
    // gets 0, 513 gets 1 and 318 gets 2. The choice in the return statement depends on this order.
    for (int f : {FAMILY_742, FAMILY_513, FAMILY_318}) {
      const LevelVariant v = level_variant(f);
      std::vector<ui::ControlSpec>& c = controls[static_cast<size_t>(specs.size())];
      // The 742 family has four more radio groups above the others.
      const bool full = f == FAMILY_742;
      // Without the four extra groups everything below moves up by 40 units: the floating point
      // frame from y 60 to 20, the OK button from 230 to 190, and the dialog's height from 250 to
      // 210.
      const int d = full ? 0 : -40;
      c = {{K::kLabel, -1, "Level:", 6, 6, 30, 10}, {K::kLabel, v.name_id, nullptr, 38, 6, 60, 10}};
      if (full) {
        // Each group's buttons count up from its base id, as radio_index expects. Its frame has
        // the base id plus kFrame, which is how show_state finds it.
        c.insert(c.end(), {
            {K::kGroupBox, kFrame + kCodeAddress, "Code addresses", 6, 20, 96, 36},
            {K::kRadio, kCodeAddress, "&Short", 12, 30, 80, 10, ui::kGroupStart},
            {K::kRadio, kCodeAddress + 1, "&Long", 12, 42, 80, 10},
            {K::kGroupBox, kFrame + kDataAddress, "Data addresses", 108, 20, 96, 36},
            {K::kRadio, kDataAddress, "S&hort", 114, 30, 80, 10, ui::kGroupStart},
            {K::kRadio, kDataAddress + 1, "L&ong", 114, 42, 80, 10},
            {K::kGroupBox, kFrame + kStaticData, "Static data alignment", 210, 20, 96, 48},
            {K::kRadio, kStaticData, "&1 byte", 216, 30, 80, 10, ui::kGroupStart},
            {K::kRadio, kStaticData + 1, "&4 bytes", 216, 42, 80, 10},
            {K::kRadio, kStaticData + 2, "&8 bytes", 216, 54, 80, 10},
            {K::kGroupBox, kFrame + kParam, "Arguments", 6, 60, 96, 36},
            {K::kRadio, kParam, "S&tack (SARG)", 12, 70, 84, 10, ui::kGroupStart},
            {K::kRadio, kParam + 1, "&Registers (DARG)", 12, 82, 84, 10},
        });
      }
      // In the full layout this frame stands to the right of the Arguments frame; in the short one
      // that frame is absent and this one takes the left edge.
      const int fx = full ? 108 : 6;
      c.insert(c.end(), {
          {K::kGroupBox, kFrame + kFloating, "Floating point", fx, 60 + d, 96, 36},
          {K::kRadio, kFloating, "Soft&ware", fx + 6, 70 + d, 80, 10, ui::kGroupStart},
          {K::kRadio, kFloating + 1, "Hardwar&e", fx + 6, 82 + d, 80, 10},
      });
      // Only the short layout has the parameter area box, and only the full one has scheduling.
      // The model's OnOK makes the same split when it stores them.
      if (!full) c.push_back({K::kCheck, kParamArea, "&Parameter area", 108, 72 + d, 96, 10});
      c.push_back({K::kCheck, kEopt, "E&xtra optimization", 6, 102 + d, 96, 10});
      c.push_back({K::kCheck, kAlias, "&Alias analysis", 108, 102 + d, 96, 10});
      if (full) c.push_back({K::kCheck, kSchedule, "S&cheduling", 210, 102, 96, 10});
      c.insert(c.end(), {
          {K::kCheck, kUnRoll, "Loop &unrolling", 6, 116 + d, 96, 10},
          {K::kCheck, kInlineStd, "Inline standard f&unctions", 108, 116 + d, 198, 10},
          {K::kGroupBox, kInlineFrame, "Inline expansion", 6, 130 + d, 300, 92},
          {K::kCheck, kInlineFunc, "Inline the listed &functions:", 12, 142 + d, 140, 10},
          {K::kEdit, kFunctions, nullptr, 12, 154 + d, 140, 62, ui::kMultiLine},
          {K::kCheck, kInlineAll, "Inline all functio&ns", 160, 142 + d, 140, 10},
          {K::kCheck, kInlineLine, "Inline functions up to (lines):", 160, 158 + d, 140, 10},
          {K::kEdit, kLineCount, nullptr, 160, 172 + d, 60, 13},
          {K::kDefaultButton, ui::kOk, "OK", 144, 230 + d, 50, 14},
          {K::kButton, ui::kCancel, "Cancel", 200, 230 + d, 50, 14},
          {K::kButton, v.help_id, "Help", 256, 230 + d, 50, 14},
      });
      // The spec is made after the last addition to c, because growth could move the controls that
      // the spec refers to.
      specs.push_back({v.template_id, 0, "Optimization Level", "Sans Serif", 9, 312, 250 + d, c});
    }
  }
  return specs[family == FAMILY_513 ? 1 : family == FAMILY_318 ? 2 : 0];
}

// Each family's variant, for the audits of the program's templates.
const bool kLevelTemplatesRegistered = [] {
  // The first of these calls builds all three templates. The registered addresses stay valid
  // because specs does not grow again.
  for (int f : {FAMILY_742, FAMILY_513, FAMILY_318}) ui::register_template({&level_template_of(f)});
  return true;
}();

// Text ids of the level names, indexed by level. The constructor's test for a level below 7
// matches the seven entries.
constexpr int kLevelNames[] = {3538, 3457, 3458, 3459, 3460, 3472, 3474};

// Keeps form and model in step while it is open: a click on one of the three inlining boxes goes
// through update, which reads the form, lets the model settle conflicts and shows the result.
// These round trips change the model's working fields even if the user cancels later; OnOK is what
// stores them.
class LevelDialog : public ui::qt::Dialog {
 public:
  LevelDialog(CCompOptLevelDlg& m, const std::string& suffix, QWidget* parent)
      : Dialog(level_template_of(m.family()), parent), m_(m), v_(level_variant(m.family())) {
    setWindowTitle(windowTitle() + q(suffix));
    // A level outside the table leaves the label as the template made it.
    if (m_.level() >= 0 && m_.level() < 7) get<QLabel>(v_.name_id)->setText(ui::qt::text(ui::text(kLevelNames[m_.level()])));
    set_radio(*this, kCodeAddress, 2, m_.code_address);
    set_radio(*this, kDataAddress, 2, m_.data_address);
    set_radio(*this, kStaticData, 3, m_.static_data);
    set_radio(*this, kParam, 2, m_.param);
    set_radio(*this, kFloating, 2, m_.floating);
    // checks names the boxes of both layouts; set_check skips the ones this layout lacks.
    for (auto [id, v] : checks()) set_check(*this, id, *v);
    get<QLineEdit>(kLineCount)->setText(q(m_.line_text));
    get<QPlainTextEdit>(kFunctions)->setPlainText(q(m_.functions_text));
    // Qt sends clicked for a user's click but not for setChecked, so the set_check calls in update
    // cannot start another update.
    for (int id : {kInlineFunc, kInlineAll, kInlineLine})
      connect(get<QCheckBox>(id), &QCheckBox::clicked, this, [this] { update(); });
    // The model ran UpdateControls in its own constructor, so the states asked for here are
    // already settled.
    show_state();
  }

 protected:
  ui::Exchange exchange_ok() override {
    // Text typed since the last click is still only in the controls, so it must be taken before
    // OnOK stores the fields.
    take();
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int id) override {
    if (id == v_.help_id) help_on_keyword(v_.help_keyword);
    return false;
  }

 private:
  // Pairs each box with its model field, one list for the constructor, take and update. A new box
  // needs an entry here to be both shown and read. The pointers lead into m_ and are meant for use
  // at once.
  std::vector<std::pair<int, int*>> checks() {
    return {{kParamArea, &m_.param_area}, {kEopt, &m_.eopt},           {kAlias, &m_.alias},
            {kSchedule, &m_.schedule},    {kUnRoll, &m_.unroll},       {kInlineStd, &m_.inline_std},
            {kInlineFunc, &m_.inline_func}, {kInlineAll, &m_.inline_all}, {kInlineLine, &m_.inline_line}};
  }
  // Hidden controls are read too, so at level 0 the settings that are not shown keep their state.
  // A group the layout lacks gives -1 and a missing box gives 0; the model's OnOK stores neither,
  // since it writes the family's own fields only.
  void take() {
    m_.code_address = radio_index(*this, kCodeAddress, 2);
    m_.data_address = radio_index(*this, kDataAddress, 2);
    m_.static_data = radio_index(*this, kStaticData, 3);
    m_.param = radio_index(*this, kParam, 2);
    m_.floating = radio_index(*this, kFloating, 2);
    for (auto [id, v] : checks()) *v = checked(*this, id) ? 1 : 0;
    m_.line_text = b(get<QLineEdit>(kLineCount)->text());
    m_.functions_text = b(get<QPlainTextEdit>(kFunctions)->toPlainText());
  }
  // UpdateControls works on the fields and not on the form, so the click must be taken first. For
  // example, with the line limit set, ticking "Inline all functions" makes the model clear
  // inline_line, and the loop then unticks that box on screen.
  void update() {
    take();
    m_.UpdateControls();
    for (auto [id, v] : checks()) set_check(*this, id, *v);
    show_state();
  }
  // A radio group is listed by its first id alone: the model is asked about that id, and the
  // answer is applied to each button of the group.
  void show_state() {
    const int all[] = {kCodeAddress, kDataAddress, kStaticData, kParam, kFloating, kParamArea, kEopt, kAlias,
                       kSchedule, kUnRoll, kInlineStd, kInlineFrame, kInlineFunc, kFunctions, kInlineAll,
                       kInlineLine, kLineCount};
    for (int id : all) {
      // Static data has three buttons, the other groups have two, and anything else is a single
      // control.
      const int count = id == kStaticData ? 3 : (id == kCodeAddress || id == kDataAddress || id == kParam || id == kFloating) ? 2 : 1;
      for (int i = 0; i < count; ++i)
        if (QWidget* w = control(id + i)) {
          w->setVisible(m_.shown(id));
          w->setEnabled(m_.enabled(id));
        }
    }
    // The frames of the radio groups go with them.
    for (int id : {kCodeAddress, kDataAddress, kStaticData, kParam, kFloating})
      if (QWidget* frame = control(kFrame + id)) frame->setVisible(m_.shown(id));
  }
  CCompOptLevelDlg& m_;
  LevelVariant v_;
};

// The section dialogs: a row per section kind of the family.
struct SectionVariant {
  int template_id, help_id, help_keyword;
};
SectionVariant section_variant(int family) {
  if (family == FAMILY_513) return {640, 1229, 3726};
  if (family == FAMILY_318) return {639, 1227, 3728};
  return {641, 1232, 3693};
}

// Builds the template on a family's first use, from the rows of the model given then, and reuses
// it for that family. Later models must therefore bring the same kinds in the same order.
const ui::DialogSpec& section_template_of(const CCompOptSectionDlg& m, int family) {
  // The outer vectors have their final size from the start, so filling one slot never moves
  // another slot or a spec already returned.
  static std::vector<std::vector<ui::ControlSpec>> controls(3);
  static std::vector<std::vector<std::string>> kinds(3);
  static std::vector<ui::DialogSpec> specs(3);
  const size_t slot = family == FAMILY_513 ? 1 : family == FAMILY_318 ? 2 : 0;
  if (controls[slot].empty()) {
    const SectionVariant v = section_variant(family);
    std::vector<ui::ControlSpec>& c = controls[slot];
    kinds[slot].clear();
    // The kind texts are all copied before c_str is taken from them below, since growth of the
    // vector could move short strings and leave the labels with dangling pointers. The copies also
    // outlive the model.
    for (const auto& r : m.rows) kinds[slot].push_back(r.kind);
    c.push_back({K::kLabel, -1, "Section", 6, 6, 50, 10});
    c.push_back({K::kLabel, -1, "Name", 60, 6, 80, 10});
    c.push_back({K::kLabel, -1, "Type", 146, 6, 70, 10});
    c.push_back({K::kLabel, -1, "Address", 222, 6, 80, 10});
    int y = 18;
    // Rows are 16 units apart from y 18. Four rows leave y at 82, which puts the check boxes at 86
    // and 100, the buttons at 118, and the dialog's height at 138.
    for (size_t i = 0; i < m.rows.size(); ++i) {
      const auto& r = m.rows[i];
      c.push_back({K::kLabel, -1, kinds[slot][i].c_str(), 6, y + 2, 50, 10});
      c.push_back({K::kEdit, r.name_id, nullptr, 60, y, 80, 13});
      c.push_back({K::kCombo, r.type_id, nullptr, 146, y, 70, 80});
      c.push_back({K::kEdit, r.address_id, nullptr, 222, y, 80, 13});
      y += 16;
    }
    c.push_back({K::kCheck, 1162, "&C source in the listing (-INF SRCIN)", 6, y + 4, 296, 10});
    c.push_back({K::kCheck, 1156, "&Assembly listing (-INF LIST)", 6, y + 18, 296, 10});
    y += 36;
    c.push_back({K::kDefaultButton, ui::kOk, "OK", 140, y, 50, 14});
    c.push_back({K::kButton, ui::kCancel, "Cancel", 196, y, 50, 14});
    c.push_back({K::kButton, v.help_id, "Help", 252, y, 50, 14});
    specs[slot] = {v.template_id, 0, "Output Sections", "Sans Serif", 9, 308, y + 20, c};
  }
  return specs[slot];
}

class SectionDialog : public ui::qt::Dialog {
 public:
  SectionDialog(CCompOptSectionDlg& m, int family, const std::string& suffix, QWidget* parent)
      : Dialog(section_template_of(m, family), parent), m_(m), v_(section_variant(family)) {
    setWindowTitle(windowTitle() + q(m_.caption_after(suffix)));
    for (const auto& r : m_.rows) {
      get<QLineEdit>(r.name_id)->setText(q(r.name));
      get<QLineEdit>(r.address_id)->setText(q(r.address));
      auto* type = get<QComboBox>(r.type_id);
      // The items must go in before the index is set, because an index with no item behind it
      // leaves the box without a selection.
      for (const std::string& t : m_.type_names) type->addItem(q(t));
      type->setCurrentIndex(r.type_index);
    }
    set_check(*this, 1162, m_.c_comment);
    set_check(*this, 1156, m_.assemble_list);
  }

 protected:
  ui::Exchange exchange_ok() override {
    // A type box without a selection gives -1, which the model's OnOK turns into an empty type
    // name with index 0.
    for (auto& r : m_.rows) {
      r.name = b(get<QLineEdit>(r.name_id)->text());
      r.address = b(get<QLineEdit>(r.address_id)->text());
      r.type_index = get<QComboBox>(r.type_id)->currentIndex();
    }
    m_.c_comment = checked(*this, 1162);
    m_.assemble_list = checked(*this, 1156);
    m_.OnOK();
    return std::nullopt;
  }
  bool press_other(int id) override {
    if (id == v_.help_id) help_on_keyword(v_.help_keyword);
    return false;
  }

 private:
  CCompOptSectionDlg& m_;
  SectionVariant v_;
};

}  // namespace

// The result only tells how the dialog ended; the storing has been done in exchange_ok.
bool run_language_dialog(CCompOptLangDlg& model, const std::string& title_suffix, QWidget* parent) {
  LanguageDialog d(model, title_suffix, parent);
  return d.run() == ui::kOk;
}

bool run_level_dialog(CCompOptLevelDlg& model, const std::string& title_suffix, QWidget* parent) {
  LevelDialog d(model, title_suffix, parent);
  return d.run() == ui::kOk;
}

// The family is taken from the model itself, so that template, Help id and rows belong together.
bool run_section_dialog(CCompOptSectionDlg& model, const std::string& title_suffix, QWidget* parent) {
  SectionDialog d(model, model.family(), title_suffix, parent);
  return d.run() == ui::kOk;
}

}  // namespace cinspect
