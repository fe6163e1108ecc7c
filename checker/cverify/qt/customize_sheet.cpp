/*
 * Shows a sheet of two pages, fonts and editor, whose values live in page models. Each view hands
 * a user's action to its page through step(), and push() writes the page's values back to the
 * widgets, so the widgets hold no state of their own that counts. run_customize_sheet() wires the
 * callbacks into the sheet, runs the view over it and tells the sheet when the view is done.
 * window_font() turns a stored face and size into a usable font, here for the sample text.
 */
#include "checker/cverify/qt/customize_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "checker/cverify/model/customize/customize_sheet.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/qt/keyword_list_dialog.h"
#include "common/srcgui/editor/qt/colour_button.h"

#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace cverify {

namespace {

// Each number is the place of a widget and also makes its object name: 193 gives "c193".
constexpr int kKindList = 193, kFaceBox = 229, kSizeBox = 231, kSample = 230, kDefaults = 192;
// The list shows its rows in this order and the row number goes to the page as it is, so the order
// has to match the font kinds.
constexpr int kKindTexts[kFontKinds] = {ids::kFontKindProject, ids::kFontKindMessages, ids::kFontKindLog,
                                        ids::kFontKindEditor};

class FontPageView : public ui::qt::PageView {
 public:
  FontPageView(CCustomPage1& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    kinds_ = new QListWidget;
    kinds_->setObjectName(QStringLiteral("c%1").arg(kKindList));
    for (int t : kKindTexts) kinds_->addItem(ui::qt::text(ui::text(t)));
    place(kKindList, kinds_);
    faces_ = new QComboBox;
    faces_->setObjectName(QStringLiteral("c%1").arg(kFaceBox));
    place(kFaceBox, faces_);
    sizes_ = new QComboBox;
    sizes_->setObjectName(QStringLiteral("c%1").arg(kSizeBox));
    // fill() finds the current size by this text and the handler below reads it back with toInt(),
    // so it must stay a plain number.
    for (int s : kFontSizes) sizes_->addItem(QString::number(s));
    place(kSizeBox, sizes_);
    sample_ = new QLabel(ui::qt::text(ui::text(ids::kFontSample)));
    sample_->setObjectName(QStringLiteral("c%1").arg(kSample));
    place(kSample, sample_);
    // The first row is chosen before the signal is connected, so this choice is not reported to
    // the page as a change.
    kinds_->setCurrentRow(0);
    connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
      step([this, row] { page_.OnSelchangeWindowKind(row); });
    });
    // activated comes from the user's choice alone, not from setCurrentIndex(), so refilling the
    // box does not report a new face.
    connect(faces_, &QComboBox::activated, this, [this](int i) {
      // The text is copied first, because the refill after a step clears the box and would leave
      // the index meaningless.
      const std::string face = faces_->itemText(i).toStdString();
      step([this, face] { page_.OnSelchangeFaceName(face); });
      show_sample();
    });
    connect(sizes_, &QComboBox::activated, this, [this](int i) {
      const int size = sizes_->itemText(i).toInt();
      step([this, size] { page_.OnSelchangeSize(size); });
      show_sample();
    });
  }
  // The page's values come after its window exists, and after each step.
  void push() override { fill(); }
  void on_button(int id) override {
    if (id != kDefaults) return;
    page_.OnDefault();
  }

 private:
  // The editor is offered fixed-pitch faces alone; vertical faces never.
  void fill() {
    // The kind indexes both the faces and the sizes, so it has to be a valid font kind by now.
    const int k = page_.kind();
    faces_->clear();
    const std::string& current = page_.fonts().faces[static_cast<size_t>(k)];
    for (const QString& f : QFontDatabase::families()) {
      if (f.startsWith(QLatin1Char('@'))) continue;
      // The face in use stays on offer even if it is not fixed-pitch; otherwise the editor's list
      // would lack its own current value.
      if (k == kFontEditor && !QFontDatabase::isFixedPitch(f) && f.toStdString() != current) continue;
      faces_->addItem(f);
    }
    // A stored face that is not installed is not among the families. It is added at the end, so
    // that the box names it instead of showing nothing.
    if (faces_->findText(QString::fromStdString(current)) < 0) faces_->addItem(QString::fromStdString(current));
    faces_->setCurrentIndex(faces_->findText(QString::fromStdString(current)));
    // A stored size that is not on the list gives -1, which leaves the box without a choice and
    // the page's value untouched.
    sizes_->setCurrentIndex(sizes_->findText(QString::number(page_.fonts().sizes[static_cast<size_t>(k)])));
    show_sample();
  }
  void show_sample() { sample_->setFont(window_font(page_.fonts(), page_.kind())); }

  CCustomPage1& page_;
  QListWidget* kinds_ = nullptr;
  QComboBox* faces_ = nullptr;
  QComboBox* sizes_ = nullptr;
  QLabel* sample_ = nullptr;
};

namespace eid = editor_ids;

// The editor page: check boxes and the tab radios go to the page's model
// as they are clicked, the colour swatches open the colour dialog.
class EditorPageView : public ui::qt::PageView {
 public:
  EditorPageView(CCustomPage2& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    // Each swatch stands under its role's button id, by which push() finds it again.
    for (const ColourRole& r : kColourRoles) srcgui::qt::place_colour_button(*this, r.button);
    for (const EditorSwitch& s : kEditorSwitches) {
      auto* box = get<QCheckBox>(s.control);
      const int control = s.control;
      // clicked is not emitted by setChecked(), so push() can set the boxes without sending the
      // values back to the page.
      connect(box, &QCheckBox::clicked, this, [this, control](bool on) { step([this, control, on] { toggled(control, on); }); });
    }
    // The page gets the radio's position, 0 to 2, and not the width: the third radio sends 2.
    // push() must list them in the same order.
    const int radios[] = {eid::kTab2, eid::kTab4, eid::kTab8};
    for (int i = 0; i < 3; ++i)
      connect(get<QRadioButton>(radios[i]), &QRadioButton::clicked, this, [this, i] { step([this, i] { page_.OnTabWidth(i); }); });
    get<QLineEdit>(eid::kFuncFile)->setReadOnly(true);
    control(eid::kViewDSpace)->setVisible(page_.japanese());
  }
  void push() override {
    for (const EditorSwitch& s : kEditorSwitches) get<QCheckBox>(s.control)->setChecked(page_.value(s.control));
    const int radios[] = {eid::kTab2, eid::kTab4, eid::kTab8};
    // tab_count() serves as a position in the array above, so it has to be 0, 1 or 2.
    get<QRadioButton>(radios[page_.tab_count()])->setChecked(true);
    for (int c : {eid::kEditC, eid::kEditAsm, eid::kEditUser, eid::kEditFunc, eid::kFuncFile, eid::kBrowseFunc})
      control(c)->setEnabled(page_.enabled(c));
    get<QLineEdit>(eid::kFuncFile)->setText(ui::qt::text(page_.function_file_name()));
    for (const ColourRole& r : kColourRoles)
      if (auto* b = qobject_cast<srcgui::qt::CColorButton*>(control(r.button))) {
        b->SetColor(page_.colour(r.button));
        // Every swatch is set anew, so the one selected before loses its mark when another takes
        // it.
        b->SetSelected(page_.selected_colour() == r.button);
      }
  }
  // An id not named here counts as a colour swatch. The push() at the end shows what the page
  // changed, such as a new colour or file name.
  void on_button(int id) override {
    switch (id) {
      case eid::kEditC: page_.OnEditCKeywords(); break;
      case eid::kEditAsm: page_.OnEditAsmKeywords(); break;
      case eid::kEditUser: page_.OnEditUserKeywords(); break;
      case eid::kEditFunc: page_.OnEditFuncKeywords(); break;
      case eid::kBrowseFunc: page_.OnBrowseFuncFile(); break;
      default: page_.OnColor(id); break;
    }
    push();
  }

 private:
  // Four boxes have handlers of their own; the other switches share one, which needs the control
  // id to tell them apart.
  void toggled(int control, bool on) {
    switch (control) {
      case eid::kCKey: page_.OnCheckCKey(on); break;
      case eid::kAKey: page_.OnCheckAKey(on); break;
      case eid::kUKey: page_.OnCheckUKey(on); break;
      case eid::kUFun: page_.OnCheckUFun(on); break;
      default: page_.OnOptionChanged(control, on); break;
    }
  }
  CCustomPage2& page_;
};

}  // namespace

DefaultFaces system_faces() {
  // The program's default face when the system has it; else the system's
  // own, or, when it names none, the one Qt falls back to.
  auto face = [](int named, QFontDatabase::SystemFont which) {
    const std::string name(ui::text(named));
    if (!name.empty() && QFontDatabase::hasFamily(QString::fromStdString(name))) return name;
    const QFont f = QFontDatabase::systemFont(which);
    return (f.family().isEmpty() ? QFontInfo(f).family() : f.family()).toStdString();
  };
  return {face(ids::kDefaultFace, QFontDatabase::GeneralFont), face(ids::kEditorFace, QFontDatabase::FixedFont)};
}

QFont window_font(const WindowFonts& f, int kind) {
  // The cast does not check the kind: a negative one would become a huge index.
  const QString face = QString::fromStdString(f.faces[static_cast<size_t>(kind)]);
  QFont font = QFontDatabase::systemFont(kind == kFontEditor ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
  if (QFontDatabase::hasFamily(face)) font.setFamily(face);
  // The size holds even when the face fell back: a missing face stored at 12 gives the system's
  // face at 12 points.
  font.setPointSize(f.sizes[static_cast<size_t>(kind)]);
  return font;
}

int run_customize_sheet(CheckerApp& app, std::function<void()> fonts_changed, QWidget* parent) {
  // The sheet is declared before the view because the pages keep references into it; it must be
  // destroyed after them.
  CCustomSheet sheet(app.profile(), system_faces(), app.settings_folder(), app.m_bJapanese != 0, app.m_strHelpFile);
  sheet.fonts.fonts_changed = std::move(fonts_changed);
  sheet.editor.on_file_error = app.on_file_error;
  // The list opens over the sheet, not the main window.
  sheet.editor.run_keyword_list = [parent](CKeywordListDlg& d) {
    // The active window is asked for at the time of the call, since the sheet has no window yet
    // when this is set.
    QWidget* over = QApplication::activeModalWidget();
    return run_keyword_list(d, over != nullptr ? over : parent);
  };
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        // Index 0 is the font page and any other index the editor page, so a third page would need
        // a case here.
        if (index == 0) return new FontPageView(sheet.fonts, holder);
        return new EditorPageView(sheet.editor, holder);
      },
      parent);
  const int result = view.run();
  // This runs however the sheet was closed; the result was taken before it.
  sheet.OnDestroy();
  return result;
}

}  // namespace cverify
