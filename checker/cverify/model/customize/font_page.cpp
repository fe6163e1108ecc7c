#include "checker/cverify/model/customize/font_page.h"
#include "common/ui/model/template_registry.h"

namespace cverify {

namespace {

constexpr std::array<const char*, kFontKinds> kKindNames = {"Prj", "Msg", "Log", "Edit"};

bool usable_face(const std::string& face) {
  if (face.empty() || face.size() > 255) return false;
  for (unsigned char c : face)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

using K = ui::ControlKind;
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, -1, "&Window:", 8, 8, 80, 10},
    {K::kCustom, 193, nullptr, 8, 20, 90, 76},
    {K::kLabel, -1, "Font:", 108, 8, 100, 10},
    {K::kCustom, 229, nullptr, 108, 20, 130, 14},
    {K::kLabel, -1, "Size:", 108, 40, 60, 10},
    {K::kCustom, 231, nullptr, 108, 52, 50, 14},
    {K::kButton, 192, "&Default", 188, 52, 55, 14},
    {K::kGroupBox, -1, "Sample", 8, 102, 230, 44},
    {K::kCustom, 230, nullptr, 14, 114, 218, 28},
};
constexpr ui::DialogSpec kSpec = {kFontPageTemplate, 0, "Fonts", "Sans Serif", 9, 246, 154, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

}  // namespace

FontKeys font_keys(int kind, bool japanese) {
  const std::string prefix = japanese ? "JF" : "EF";
  return {prefix + "Name" + kKindNames[static_cast<size_t>(kind)], prefix + "Size" + kKindNames[static_cast<size_t>(kind)]};
}

WindowFonts default_fonts(const DefaultFaces& d, bool japanese) {
  WindowFonts f;
  for (int k = 0; k < kFontKinds; ++k) {
    f.faces[static_cast<size_t>(k)] = k == kFontEditor ? d.editor : d.list;
    f.sizes[static_cast<size_t>(k)] = japanese ? 9 : 8;
  }
  return f;
}

WindowFonts load_fonts(const plat::AppProfile& p, const DefaultFaces& d, bool japanese) {
  WindowFonts f = default_fonts(d, japanese);
  for (int k = 0; k < kFontKinds; ++k) {
    const FontKeys keys = font_keys(k, japanese);
    const std::string face = p.get_string("Window", keys.face, "");
    if (usable_face(face)) f.faces[static_cast<size_t>(k)] = face;
    const int size = p.get_int("Window", keys.size, 0);
    if (size >= 1 && size <= 400) f.sizes[static_cast<size_t>(k)] = size;
  }
  return f;
}

void save_fonts(plat::AppProfile& p, const WindowFonts& f, bool japanese) {
  for (int k = 0; k < kFontKinds; ++k) p.write_string("Window", font_keys(k, japanese).face, f.faces[static_cast<size_t>(k)]);
  for (int k = 0; k < kFontKinds; ++k) p.write_int("Window", font_keys(k, japanese).size, f.sizes[static_cast<size_t>(k)]);
}

CCustomPage1::CCustomPage1(plat::AppProfile& profile, DefaultFaces defaults, bool japanese)
    : ui::PropertyPage(kSpec), profile_(profile), defaults_(std::move(defaults)), japanese_(japanese) {}

const ui::DialogSpec& CCustomPage1::spec() { return kSpec; }

bool CCustomPage1::OnInitDialog() {
  fonts_ = load_fonts(profile_, defaults_, japanese_);
  kind_ = 0;
  return true;
}

void CCustomPage1::OnSelchangeWindowKind(int kind) {
  if (kind >= 0 && kind < kFontKinds) kind_ = kind;
}

void CCustomPage1::OnSelchangeFaceName(const std::string& face) {
  if (!usable_face(face)) return;
  SetModified();
  fonts_.faces[static_cast<size_t>(kind_)] = face;
}

void CCustomPage1::OnSelchangeSize(int size) {
  if (size < 1 || size > 400) return;
  SetModified();
  fonts_.sizes[static_cast<size_t>(kind_)] = size;
}

void CCustomPage1::OnDefault() {
  SetModified();
  fonts_ = default_fonts(defaults_, japanese_);
}

bool CCustomPage1::OnApply() {
  save_fonts(profile_, fonts_, japanese_);
  if (fonts_changed) fonts_changed();
  SetModified(false);
  return ui::PropertyPage::OnApply();
}

}  // namespace cverify
