# Tests of the symbol window(s).
