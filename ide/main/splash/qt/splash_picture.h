// The IDE's splash on the shared splash window: a drawn product picture
// with the product line and the two notice lines, for two seconds.
#pragma once

#include <QSize>

#include "common/ui/qt/splash_window.h"

class QWidget;

namespace hq::qt {

// The picture's size.
inline QSize splash_picture_size() { return {480, 300}; }
ui::qt::SplashPicture splash_picture();

// Makes the process's splash show the IDE's picture, centred on the owner
// (the main window).
void install_splash_view(QWidget* owner);

}  // namespace hq::qt
