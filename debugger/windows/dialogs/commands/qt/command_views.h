#pragma once

// The command sheet, run by request.
void DebRegisterCommandViews();
