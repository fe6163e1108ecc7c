/*
 * Keeps one borrowed pointer to the window system; a later registration replaces it, null clears
 * it.
 */
#include "ide/common/shell/window_system.h"

namespace cmn {
namespace {
const WindowSystem* g_system = nullptr;
}  // namespace

void register_window_system(const WindowSystem* system) { g_system = system; }
const WindowSystem* window_system() { return g_system; }

}  // namespace cmn
