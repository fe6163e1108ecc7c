// The sequencer windows' item texts and headings, registered once.
#pragma once

void DebRegisterSequencerTexts();
