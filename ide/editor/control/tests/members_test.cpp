#include "ide/editor/control/tests/control_fixture.h"
