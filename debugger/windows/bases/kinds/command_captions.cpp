/*
 * Picks a menu command's caption in Japanese or English by the current language.
 */
#include "debugger/windows/bases/kinds/command_captions.h"

#include "common/ui/model/resources.h"
#include "debugger/core/object/menu_captions.h"

const char* DebCommandCaption(int id) { return DebMenuCaption(id, ui::language() == ui::Language::kJapanese); }
