#include <stdio.h>

/* Standard input has nothing to read; standard output and standard
   error both write to the console. */
FILE _StreamArea[FOPEN_MAX] = {
    {_F_READ | _F_EOF, 0, 0},
    {_F_WRITE | _F_CONSOLE, 0, 0},
    {_F_WRITE | _F_CONSOLE, 0, 0},
};
