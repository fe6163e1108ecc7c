/*
 * Stores QMainWindow's binary state as Base64 text in one profile value and reads it back,
 * decoding strictly before Qt is asked to restore it.
 */
#include "common/srcgui/qt/bar_layout.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace srcgui::qt {

namespace {

constexpr std::string_view kStateValue = "State";

}  // namespace

std::vector<Rect> available_screen_areas() {
  std::vector<Rect> areas;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect a = s->availableGeometry();
    // QRect::right is left + width - 1, while the right edge stored here is one past the area: a
    // screen from 0 with width 1920 gives 1920.
    areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
  }
  return areas;
}

void SaveBarStateTrimmed(QMainWindow* main, plat::AppProfile& profile, std::string_view section) {
  const QByteArray text = main->saveState(kDockStateVersion).toBase64();
  profile.write_string(section, kStateValue, std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

QByteArray stored_bar_state(const plat::AppProfile& profile, std::string_view section) {
  const std::string text = profile.get_string(section, kStateValue, "");
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  // Missing and malformed text both come out as an empty array, which LoadBarState takes as
  // nothing stored.
  return decoded ? *decoded : QByteArray();
}

bool LoadBarState(QMainWindow* main, const plat::AppProfile& profile, std::string_view section) {
  const QByteArray state = stored_bar_state(profile, section);
  if (state.isEmpty()) return false;
  return main->restoreState(state, kDockStateVersion);
}

}  // namespace srcgui::qt
