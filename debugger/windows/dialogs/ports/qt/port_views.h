#pragma once

// The port sheet, run by request on the page the command asked for.
void DebRegisterPortViews();
