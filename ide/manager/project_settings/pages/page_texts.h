// The general and MCU pages' template texts in Japanese, registered with
// the UI layer before the pages show (more calls do nothing).
#pragma once

void ManRegisterSettingsPageTexts();

// Plugs the general and MCU pages into the tool-option sheet (once).
void ManRegisterSettingsPages();
