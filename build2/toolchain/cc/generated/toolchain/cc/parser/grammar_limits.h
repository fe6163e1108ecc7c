// Generated from grammar.y by byacc; do not edit.
#pragma once
inline constexpr int kGrammarErrorToken = 256;
inline constexpr int kGrammarTableSize = 1695;
inline constexpr int kGrammarFinalState = 7;
inline constexpr int kGrammarMaxToken = 359;
