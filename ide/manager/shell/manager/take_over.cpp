#include "ide/manager/shell/manager/manager.h"

void CManager::TakeOverPreviousSettings() {}
