// The find bar that stands in for the IDE's find dialog: the source
// window's find command shows it; its buttons search the source view
// used last, and a miss beeps.
#pragma once

class QMainWindow;

void DbgwinInstallFindBar(QMainWindow& window);
