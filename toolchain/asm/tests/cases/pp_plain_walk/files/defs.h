/* Defines INC as 7, then names it in code and comment. */
#define INC 7
        MOVW    A,#INC    ; INC
