// The customize sheet (command 32887) as Qt shows it, its font and editor
// pages, and the fonts of the panes as the system has them.
#pragma once

#include <QFont>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/customize/font_page.h"

class QWidget;

namespace cverify {

// The system's default and fixed-pitch faces.
DefaultFaces system_faces();
// A stored face that is not installed falls back to the system's face.
QFont window_font(const WindowFonts& f, int kind);

// Shows the sheet through the runner; fonts_changed runs once the new
// fonts are kept. The button that closed it. The keyword files are the
// user's, in the checker's settings folder.
int run_customize_sheet(CheckerApp& app, std::function<void()> fonts_changed, QWidget* parent);

}  // namespace cverify
