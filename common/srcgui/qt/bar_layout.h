// The docking layout of a frame kept in the program's profile as the
// window system's dock state is kept: one text value under the profile
// name the program gives ("BarState\BS" in the analyser, "ToolBar\TB" in
// the checker). Qt's state of a main window records where each bar and
// tool bar is, its size and whether it is shown, and no place holders
// of bars that were hidden, so the stored layout never grows.
#pragma once

#include <QByteArray>
#include <string_view>

#include <vector>

#include "common/srcgui/model/geometry.h"
#include "platform/registry_store.h"

class QMainWindow;

namespace srcgui::qt {

inline constexpr int kDockStateVersion = 1;

void SaveBarStateTrimmed(QMainWindow* main, plat::AppProfile& profile, std::string_view section);
// False (and the layout as it is) when nothing usable is stored.
bool LoadBarState(QMainWindow* main, const plat::AppProfile& profile, std::string_view section);
// The screens' available areas, for the check of a saved placement.
std::vector<Rect> available_screen_areas();
// The stored bytes, for tests.
QByteArray stored_bar_state(const plat::AppProfile& profile, std::string_view section);

}  // namespace srcgui::qt
