// The views of the analysis set-up sheets and dialogs, registered with the
// module's dialog runner under their names.
#pragma once

void DebRegisterAnalysisSetupViews();

// The painters of the pages' pictures (the diagrams' arrows, the delays).
void DebRegisterAnalysisPictures();
