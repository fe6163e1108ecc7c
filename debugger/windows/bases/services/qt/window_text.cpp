/*
 * Converts between window bytes and QString by the double-byte code CCmnView reports, with
 * Shift-JIS as the middle step for EUC in both directions.
 */
#include "debugger/windows/bases/services/qt/window_text.h"

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "debugger/windows/bases/grid/text_grid.h"
#include "platform/kanji.h"

QString DebDecodeText(std::string_view bytes) {
  switch (CCmnView::double_byte()) {
    case CCmnView::DoubleByte::kSjis: return ui::qt::from_sjis(bytes);
    case CCmnView::DoubleByte::kEuc: return ui::qt::from_sjis(plat::euc_to_sjis(bytes));
    default: return ui::qt::text(bytes);
  }
}

std::string DebEncodeText(const QString& text) {
  CCmnView::DoubleByte code = CCmnView::double_byte();
  if (code == CCmnView::DoubleByte::kNone) return ui::qt::to_bytes(text);
  // The layer writes Shift-JIS while its texts are Japanese.
  ui::Language shown = ui::language();
  // to_bytes follows the current language, so it is switched for this one call.
  ui::set_language(ui::Language::kJapanese);
  std::string sjis = ui::qt::to_bytes(text);
  // Restored before returning, or the interface would stay in Japanese.
  ui::set_language(shown);
  return code == CCmnView::DoubleByte::kEuc ? plat::sjis_to_euc(sjis) : sjis;
}
