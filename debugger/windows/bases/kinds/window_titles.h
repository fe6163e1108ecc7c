// The titles of the window kinds by their string ids, in English and
// Japanese, registered once with the layer's strings.
#pragma once

void DebRegisterWindowTitles();
