// The sequencer windows' views: the tree of levels in a tree view that
// fills a level's transitions as it expands, and the graph in a table
// whose level cells take a typed address in place.
#pragma once

void DebRegisterSequencerViews();
