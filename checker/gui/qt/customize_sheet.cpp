/*
 * Runs a property sheet with a single page on which a face and a size are chosen for each kind of
 * window. FontPageView keeps no settings of its own: a choice goes through step() to the model
 * page, and push() fills the widgets again from that page. system_faces supplies the default faces
 * the page starts from, and window_font turns a stored face and size into the font to draw with,
 * for the page's sample as well.
 */
#include "checker/gui/qt/customize_sheet.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>

#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace cverify {

namespace {

// Each number serves twice: place() gets it together with the widget, and the widget's object name
// is built from it, such as c193 for the list of kinds.
constexpr int kKindList = 193, kFaceBox = 229, kSizeBox = 231, kSample = 230, kDefaults = 192;
// The row chosen in the list is passed to the page as the window kind, so these texts must stand
// in the order of the kind values.
const char* const kKindTexts[kFontKinds] = {"Project pane", "Message list", "Log pane", "Editor"};

class FontPageView : public ui::qt::PageView {
 public:
  FontPageView(CCustomPage1& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    kinds_ = new QListWidget;
    kinds_->setObjectName(QStringLiteral("c%1").arg(kKindList));
    for (const char* t : kKindTexts) kinds_->addItem(ui::qt::text(ui::translated(t)));
    place(kKindList, kinds_);
    faces_ = new QComboBox;
    faces_->setObjectName(QStringLiteral("c%1").arg(kFaceBox));
    place(kFaceBox, faces_);
    sizes_ = new QComboBox;
    sizes_->setObjectName(QStringLiteral("c%1").arg(kSizeBox));
    for (int s : kFontSizes) sizes_->addItem(QString::number(s));
    place(kSizeBox, sizes_);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz 0123 {}"));
    sample_->setObjectName(QStringLiteral("c%1").arg(kSample));
    place(kSample, sample_);
    // Selected before the signal is connected, so that building the view sends no step to the
    // page.
    kinds_->setCurrentRow(0);
    connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
      step([this, row] { page_.OnSelchangeWindowKind(row); });
    });
    // activated comes only from a choice by the user, not from clear() or setCurrentIndex(). With
    // currentIndexChanged, each refill in fill() would come back as a new choice.
    connect(faces_, &QComboBox::activated, this, [this](int i) {
      // The text is copied out before the step, because the refill clears the list that i points
      // into.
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
    const int k = page_.kind();
    faces_->clear();
    const std::string& current = page_.fonts().faces[static_cast<size_t>(k)];
    for (const QString& f : QFontDatabase::families()) {
      if (f.startsWith(QLatin1Char('@'))) continue;
      // A proportional face already set for the editor stays on offer, so that opening the page
      // does not hide the present setting.
      if (k == kFontEditor && !QFontDatabase::isFixedPitch(f) && f.toStdString() != current) continue;
      faces_->addItem(f);
    }
    // A stored face that this system lacks is added at the end; otherwise findText below would
    // give -1 and the box would be blank.
    if (faces_->findText(QString::fromStdString(current)) < 0) faces_->addItem(QString::fromStdString(current));
    faces_->setCurrentIndex(faces_->findText(QString::fromStdString(current)));
    // A stored size that is not among kFontSizes gives -1: the box shows no size, and the stored
    // value stays as it is.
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

class CCustomizeSheet : public ui::PropertySheet {
 public:
  CCustomizeSheet(plat::AppProfile& profile, bool japanese)
      : ui::PropertySheet(0, std::string(ui::translated("Customize"))), fonts(profile, system_faces(), japanese) {
    set_id(kCustomizeSheet);
    fonts.title = std::string(ui::translated("Fonts"));
    // The page is a member and is built after the base sheet, so it can be added only here in the
    // body.
    AddPage(fonts);
  }
  CCustomPage1 fonts;
};

}  // namespace

DefaultFaces system_faces() {
  // A system that names no face gives the one Qt falls back to.
  auto face = [](QFontDatabase::SystemFont which) {
    const QFont f = QFontDatabase::systemFont(which);
    return (f.family().isEmpty() ? QFontInfo(f).family() : f.family()).toStdString();
  };
  return {face(QFontDatabase::GeneralFont), face(QFontDatabase::FixedFont)};
}

QFont window_font(const WindowFonts& f, int kind) {
  const QString face = QString::fromStdString(f.faces[static_cast<size_t>(kind)]);
  QFont font = QFontDatabase::systemFont(kind == kFontEditor ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
  // If the face is not installed, the system font's own family stays, a fixed-pitch one for the
  // editor. The size is set in both cases and must be above zero, as QFont requires.
  if (QFontDatabase::hasFamily(face)) font.setFamily(face);
  font.setPointSize(f.sizes[static_cast<size_t>(kind)]);
  return font;
}

int run_customize_sheet(plat::AppProfile& profile, bool japanese, std::function<void()> fonts_changed, QWidget* parent) {
  CCustomizeSheet sheet(profile, japanese);
  sheet.fonts.fonts_changed = std::move(fonts_changed);
  // The view and its page hold references into sheet, so sheet must be declared first and
  // destroyed last. The factory ignores the page index, since there is one page.
  ui::qt::PropertySheetView view(
      sheet, [&sheet](int, QWidget* holder) -> ui::qt::PageView* { return new FontPageView(sheet.fonts, holder); },
      parent);
  return view.run();
}

}  // namespace cverify
