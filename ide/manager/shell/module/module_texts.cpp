// Compiled to Shift-JIS like the engine's message table.
#include "ide/manager/shell/module/module_texts.h"

#include "ide/manager/shell/module/module_state.h"

namespace {

constexpr ManTextRow kTexts[] = {
    {kManTextProjectFile, "ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ", "Project File"},
};

}  // namespace

std::string ManModuleString(uint32_t id) {
  for (const ManTextRow& t : kTexts)
    if (t.id == id) return ManIsJapaneseLanguage(static_cast<uint32_t>(ManModule().language)) ? t.japanese : t.english;
  return {};
}
