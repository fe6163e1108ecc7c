#include "debugger/core/object/menu_captions.h"

#include <algorithm>
#include <iterator>

#include "debugger/core/object/menu_tables.h"

namespace {

struct EnglishCaption {
  int id;
  const char* text;
};

// By id, for the binary search.
constexpr EnglishCaption kEnglish[] = {
    {35201, "Batch file..."},
    {35205, "Alias file..."},
    {35307, "Line Assemble..."},
    {35318, "Jump..."},
    {35400, "S&ymbols"},
    {35401, "Dis&assembly"},
    {35402, "Go to Current PC"},
    {35404, "Coverage Display"},
    {35409, "Activate on Stop"},
    {35410, "&Registers"},
    {35411, "Display Settings..."},
    {35412, "Edit..."},
    {35421, "&Memory"},
    {35435, "&Local Variables"},
    {35436, "Watch &1"},
    {35437, "Watch..."},
    {35440, "Trac&e"},
    {35466, "Co&verage"},
    {35471, "Coverage Setup..."},
    {35472, "Per&formance"},
    {35476, "&Command"},
    {35481, "String replacement..."},
    {35482, "Start..."},
    {35483, "Status..."},
    {35486, "End"},
    {35490, "&Objects"},
    {35492, "Real-t&ime Memory"},
    {35493, "&Debug"},
    {35494, "&Flags"},
    {35506, "Watch &2"},
    {35507, "Watch &3"},
    {35508, "Watch &4"},
    {35516, "RAM C&hecker"},
    {35535, "&Trace"},
    {35546, "Se&quence"},
    {35550, "&Go"},
    {35552, "&Step Into"},
    {35554, "Step &Over"},
    {35556, "Step Ou&t"},
    {35558, "Run to &Cursor"},
    {35560, "&Power-on Debug"},
    {35561, "&Break Points..."},
    {35564, "Tas&k Dispatch Break..."},
    {35565, "S&ystem Call Break..."},
    {35567, "S&et/Clear Break"},
    {35570, "&Halt"},
    {35571, "Rese&t MCU"},
    {35572, "Start &Debugging"},
    {35575, "L&oad Target File"},
    {35580, "E&vent List..."},
    {35581, "Enable/Disable Break"},
    {35600, "Eve&nts..."},
    {35601, "Se&quence"},
    {35610, "Call &Stack..."},
    {35611, "T&ime Measurement..."},
    {35612, "Function &Call..."},
    {35613, "C&lear Call"},
    {35614, "&Vectors..."},
    {35700, "Debugger &Memory Map..."},
    {35703, "I/O &Ports..."},
    {35706, "&Interrupts..."},
    {35707, "&Debug Environment..."},
    {35727, "S&elect Debug Functions..."},
    {35729, "&Setup Wizard..."},
};

constexpr bool by_id() {
  return std::is_sorted(std::begin(kEnglish), std::end(kEnglish),
                        [](const EnglishCaption& a, const EnglishCaption& b) { return a.id < b.id; });
}
static_assert(by_id());

}  // namespace

const char* DebMenuCaption(int id, bool japanese) {
  const MenuCommandText* core = DebMenuCommandText(id);
  const char* own = core && core->caption && *core->caption ? core->caption : nullptr;
  if (japanese && own) return own;
  const auto* e = std::lower_bound(std::begin(kEnglish), std::end(kEnglish), id,
                                   [](const EnglishCaption& c, int want) { return c.id < want; });
  if (e != std::end(kEnglish) && e->id == id) return e->text;
  return own;
}
