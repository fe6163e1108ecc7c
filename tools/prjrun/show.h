// The open workspace in a fixed plain-text form, the same for the same
// model whichever folder or host it was read in.
#pragma once

#include <string>

class CManWorkspace;

std::string PrjrunShow(CManWorkspace& workspace);
