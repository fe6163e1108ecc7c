// The build toolbar and the project bar on the IDE's main window.
#include "ide/manager/shell/bars/bar_models.h"
