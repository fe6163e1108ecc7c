chip KQ51254
# Data forms only, no code: 513init puts every initialised object's value
# in DCONST and reserves its RAM image in INIT (source order reversed, as
# the object list is newest first); the uninitialised int goes to DATA;
# the const array to CONST with its .SDATA text; the vector's library
# option gives the .LIBRARY line.
