// The Japanese texts are compiled as Shift-JIS.
#include "targets/montools/lanaddr/qt/resources.h"

#include <QPainter>

#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"

namespace lanaddr {
namespace {

using Kind = ui::MenuEntry::Kind;
// Menu texts live 100000 above their command's id.
inline constexpr int kMenuText = 100000;

inline constexpr ui::StringEntry kStrings[] = {
    {ids::kTitle, "LAN Address", nullptr},
    {ids::kMenuSettings, "&Settings", nullptr},
    {ids::kMenuView, "&View", nullptr},
    {ids::kMenuHelp, "&Help", nullptr},
    {8000, "Failed to create toolbar\n", "ツールバーの作成に失敗しました\n"},
    {8001, "Failed to create status bar\n", "ステータス バーの作成に失敗しました\n"},
    {8002, "The local address is not valid.", "ローカルアドレスの指定に誤りがあります。"},
    {8003, "The IP address is not valid.", "IPアドレスの指定に誤りがあります。"},
    {8004, "The PORT address is not valid.", "PORTアドレスの指定に誤りがあります。"},
    {8005, "The settings are written. They take effect when the emulator is reset.",
     "設定が終了しました。エミュレータをリセットすると設定値が有効となります。"},
    {8006, "A communication error occurred.", "通信エラーが発生しました。"},
    {8007, "The subnet mask is not valid.", "サブネットマスクの指定に誤りがあります。"},
    {8008, "Failed to load\n", "ロードに失敗しました\n"},
    {8009, "Reading of a debugging environmental definition file went wrong.",
     "デバッグ環境定義ファイルの読み込みに失敗しました。"},
    {ids::kCommunication, "Sets up the communication\nCommunication", "通信の設定を行います\n通信設定"},
    {ids::kRead, "Reads the current settings from the emulator\nRead",
     "現在の設定状態をｴﾐｭﾚｰﾀから読み出します\n読み出し"},
    {ids::kSet, "Sets the emulator\nSet", "ｴﾐｭﾚｰﾀへ設定します\n設定"},
    {ids::kAppAbout, "Display program information, version number and copyright\nAbout", nullptr},
    {ids::kAppExit, "Quit the application\nExit", nullptr},
    {ids::kHelpIndex, "List Help topics\nHelp Topics", nullptr},
    {ids::kViewToolbar, "Show or hide the toolbar\nToggle ToolBar", nullptr},
    {ids::kViewStatusBar, "Show or hide the status bar\nToggle StatusBar", nullptr},
    {ids::kCommunication + kMenuText, "&Communication...", nullptr},
    {ids::kRead + kMenuText, "&Read settings", nullptr},
    {ids::kSet + kMenuText, "&Set", nullptr},
    {ids::kAppAbout + kMenuText, "&About...", nullptr},
    {ids::kAppExit + kMenuText, "E&xit", nullptr},
    {ids::kHelpIndex + kMenuText, "&Contents", nullptr},
    {ids::kViewToolbar + kMenuText, "&Toolbar", nullptr},
    {ids::kViewStatusBar + kMenuText, "&Status bar", nullptr},
};

inline constexpr ui::CommandInfo kCommands[] = {
    {ids::kCommunication, ids::kCommunication, ids::kCommunication + kMenuText, nullptr, nullptr, ids::kCommunication,
     false},
    {ids::kRead, ids::kRead, ids::kRead + kMenuText, nullptr, nullptr, ids::kRead, false},
    {ids::kSet, ids::kSet, ids::kSet + kMenuText, nullptr, nullptr, ids::kSet, false},
    {ids::kAppAbout, ids::kAppAbout, ids::kAppAbout + kMenuText, nullptr, nullptr, ids::kAppAbout, false},
    {ids::kAppExit, ids::kAppExit, ids::kAppExit + kMenuText, nullptr, nullptr, 0, false},
    {ids::kHelpIndex, ids::kHelpIndex, ids::kHelpIndex + kMenuText, "F1", nullptr, 0, false},
    {ids::kViewToolbar, ids::kViewToolbar, ids::kViewToolbar + kMenuText, nullptr, nullptr, 0, true},
    {ids::kViewStatusBar, ids::kViewStatusBar, ids::kViewStatusBar + kMenuText, nullptr, nullptr, 0, true},
};

inline constexpr ui::MenuEntry kMenuEntries[] = {
    {Kind::kPopup, 0, ids::kMenuSettings},
    {Kind::kCommand, ids::kRead, 0},
    {Kind::kCommand, ids::kSet, 0},
    {Kind::kCommand, ids::kCommunication, 0},
    {Kind::kSeparator, 0, 0},
    {Kind::kCommand, ids::kAppExit, 0},
    {Kind::kEnd, 0, 0},
    {Kind::kPopup, 0, ids::kMenuView},
    {Kind::kCommand, ids::kViewToolbar, 0},
    {Kind::kCommand, ids::kViewStatusBar, 0},
    {Kind::kEnd, 0, 0},
    {Kind::kPopup, 0, ids::kMenuHelp},
    {Kind::kCommand, ids::kHelpIndex, 0},
    {Kind::kCommand, ids::kAppAbout, 0},
    {Kind::kEnd, 0, 0},
};

inline constexpr ui::ToolBarEntry kToolBarEntries[] = {
    {ids::kCommunication}, {ids::kRead}, {ids::kSet}, {0}, {ids::kAppAbout}};

void letter(QPainter& p, const QRect& r, const QString& s, const QColor& bg) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(bg.darker(150));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), r.width() * 0.15, r.height() * 0.15);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(std::max(6, r.height() * 6 / 10));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, s);
}

}  // namespace

void register_resources() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kStrings);
  ui::register_commands(kCommands);
  ui::register_menu({ids::kMenu, kMenuEntries});
  ui::register_toolbar({ids::kToolBar, kToolBarEntries});
  ui::qt::register_icon(ids::kCommunication,
                        [](QPainter& p, const QRect& r) { letter(p, r, QStringLiteral("C"), QColor(90, 90, 160)); });
  ui::qt::register_icon(ids::kRead,
                        [](QPainter& p, const QRect& r) { letter(p, r, QStringLiteral("R"), QColor(30, 120, 40)); });
  ui::qt::register_icon(ids::kSet,
                        [](QPainter& p, const QRect& r) { letter(p, r, QStringLiteral("S"), QColor(170, 60, 30)); });
  ui::qt::register_icon(ids::kAppAbout,
                        [](QPainter& p, const QRect& r) { letter(p, r, QStringLiteral("?"), QColor(60, 120, 220)); });
}

}  // namespace lanaddr
