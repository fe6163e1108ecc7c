#include "targets/montools/monload/qt/resources.h"

#include <QPainter>
#include <array>

#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "targets/montools/monload/messages.h"

namespace monload {
namespace {

using ui::MenuEntry;
using Kind = ui::MenuEntry::Kind;

inline constexpr ui::StringEntry kStrings[] = {
    {ids::kRegistryKey, "Kelvora\\Meridax", nullptr},
    {ids::kFileFilter, "Monitor file (*.hex;*.mhx;*.bin)|*.hex;*.mhx;*.bin|Command file (*.cmd)|*.cmd|All files (*.*)|*.*||",
     nullptr},
    {ids::kTitle, "Monitor loader", nullptr},
    {ids::kAppName, "monload", nullptr},
    {ids::kMenuFile, "&File", nullptr},
    {ids::kMenuView, "&View", nullptr},
    {ids::kMenuHelp, "&Help", nullptr},
    {ids::kLoadStart, "Load the monitor program\nLoad start", nullptr},
    {ids::kSelectFile, "Select the file to load\nSelect load file", nullptr},
    {ids::kAppAbout, "Display program information, version number and copyright\nAbout", nullptr},
    {ids::kAppExit, "Quit the application\nExit", nullptr},
    {ids::kHelpIndex, "List Help topics\nHelp Topics", nullptr},
    {ids::kViewToolbar, "Show or hide the toolbar\nToggle ToolBar", nullptr},
    {ids::kViewStatusBar, "Show or hide the status bar\nToggle StatusBar", nullptr},
    {ids::kLoadStart + 100000, "&Load start...\tCtrl+L", nullptr},
    {ids::kSelectFile + 100000, "&Select load file...\tCtrl+S", nullptr},
    {ids::kAppAbout + 100000, "&About...", nullptr},
    {ids::kAppExit + 100000, "E&xit", nullptr},
    {ids::kHelpIndex + 100000, "&Contents", nullptr},
    {ids::kViewToolbar + 100000, "&Tool bar", nullptr},
    {ids::kViewStatusBar + 100000, "&Status bar", nullptr},
};

// Menu texts live 100000 above their command's id.
inline constexpr int kMenuText = 100000;

inline constexpr ui::CommandInfo kCommands[] = {
    {ids::kLoadStart, ids::kLoadStart, ids::kLoadStart + kMenuText, "Ctrl+L", nullptr, ids::kLoadStart, false},
    {ids::kSelectFile, ids::kSelectFile, ids::kSelectFile + kMenuText, "Ctrl+S", nullptr, ids::kSelectFile, false},
    {ids::kAppAbout, ids::kAppAbout, ids::kAppAbout + kMenuText, nullptr, nullptr, ids::kAppAbout, false},
    {ids::kAppExit, ids::kAppExit, ids::kAppExit + kMenuText, nullptr, nullptr, 0, false},
    {ids::kHelpIndex, ids::kHelpIndex, ids::kHelpIndex + kMenuText, "F1", nullptr, 0, false},
    {ids::kViewToolbar, ids::kViewToolbar, ids::kViewToolbar + kMenuText, nullptr, nullptr, 0, true},
    {ids::kViewStatusBar, ids::kViewStatusBar, ids::kViewStatusBar + kMenuText, nullptr, nullptr, 0, true},
};

inline constexpr MenuEntry kMenuEntries[] = {
    {Kind::kPopup, 0, ids::kMenuFile},
    {Kind::kCommand, ids::kSelectFile, 0},
    {Kind::kCommand, ids::kLoadStart, 0},
    {Kind::kSeparator, 0, 0},
    {Kind::kRecentFiles, 0, 0},
    {Kind::kSeparator, 0, 0},
    {Kind::kCommand, ids::kAppExit, 0},
    {Kind::kEnd, 0, 0},
    {Kind::kPopup, 0, ids::kMenuView},
    {Kind::kCommand, ids::kViewToolbar, 0},
    {Kind::kCommand, ids::kViewStatusBar, 0},
    {Kind::kEnd, 0, 0},
    {Kind::kPopup, 0, ids::kMenuHelp},
    {Kind::kCommand, ids::kHelpIndex, 0},
    {Kind::kSeparator, 0, 0},
    {Kind::kCommand, ids::kAppAbout, 0},
    {Kind::kEnd, 0, 0},
};

inline constexpr ui::ToolBarEntry kToolBarEntries[] = {{ids::kSelectFile}, {ids::kLoadStart}, {0}, {ids::kAppAbout}};

// The message texts by their numbers.
std::array<ui::StringEntry, kMessages.size()> message_strings() {
  std::array<ui::StringEntry, kMessages.size()> out{};
  for (size_t i = 0; i < kMessages.size(); ++i) out[i] = {kMessages[i].number, kMessages[i].text.data(), nullptr};
  return out;
}

void folder(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(120, 90, 20));
  p.setBrush(QColor(240, 200, 80));
  const QRectF body = QRectF(r).adjusted(r.width() * 0.08, r.height() * 0.3, -r.width() * 0.08, -r.height() * 0.12);
  p.drawRect(QRectF(body.left(), body.top() - r.height() * 0.12, body.width() * 0.4, r.height() * 0.14));
  p.drawRect(body);
}

void load_arrow(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 120, 40));
  const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
  const QPointF pts[] = {{x + w * 0.35, y + h * 0.08}, {x + w * 0.65, y + h * 0.08}, {x + w * 0.65, y + h * 0.45},
                         {x + w * 0.88, y + h * 0.45}, {x + w * 0.5, y + h * 0.82}, {x + w * 0.12, y + h * 0.45},
                         {x + w * 0.35, y + h * 0.45}};
  p.drawPolygon(pts, 7);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(x + w * 0.12, y + h * 0.86, w * 0.76, h * 0.08));
}

void about(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(20, 60, 140));
  p.setBrush(QColor(60, 120, 220));
  p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  f.setPixelSize(std::max(6, r.height() * 7 / 10));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

void register_resources() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kStrings);
  static const auto messages = message_strings();
  ui::register_strings(messages);
  ui::register_commands(kCommands);
  ui::register_menu({ids::kMenu, kMenuEntries});
  ui::register_toolbar({ids::kToolBar, kToolBarEntries});
  ui::qt::register_icon(ids::kSelectFile, folder);
  ui::qt::register_icon(ids::kLoadStart, load_arrow);
  ui::qt::register_icon(ids::kAppAbout, about);
}

}  // namespace monload
