// A push button whose whole face shows one colour (0x00BBGGRR), border
// included (inside a raised edge while it is the selected one); a new
// colour repaints it.
#pragma once

#include <QPushButton>
#include <cstdint>

namespace ui::qt {
class PageView;
}

namespace srcgui::qt {

class CColorButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CColorButton(QWidget* parent = nullptr);
  int32_t Color() const { return colour_; }
  void SetColor(int32_t colour);
  // The swatch the next colour choice applies to wears a raised edge.
  void SetSelected(bool on);
  bool selected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int32_t colour_ = 0;
  bool selected_ = false;
};

// Puts a swatch in the place of the page's button id (which it hides);
// its click goes to the page's on_button.
CColorButton* place_colour_button(ui::qt::PageView& page, int id);

}  // namespace srcgui::qt
