// The option text a tool page shows in its Options box, its tool-option
// macros ("%(NAME)", "%(NAME[PART])") replaced as the build will replace
// them, but for the settings dialog's selection: its single project and
// configuration, and the folders, target name and MCU of the dialog's
// working copies, so that the text follows edits not yet applied.
#pragma once

#include <string>
#include <string_view>

class CManWorkspace;
class ManPrjSetWork;

// Fills out from text. Without a workspace out is text. A macro whose
// project, configuration or working entry is missing, an unknown name or
// part, stays as written; an unclosed "%(" ends the replacing. TEMPFILE
// reserves a temporary name in quotes (E4134W and empty when none can be
// made) and leaves no file behind.
void ExpandOptionText(CManWorkspace* workspace, const ManPrjSetWork& work, std::string_view text,
                      std::string& out);
