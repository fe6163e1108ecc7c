#define S "abc
 S
 DB "xyz ; not a comment
 DB "a\"b" ; c
 DB '"' ; c
#define T "q;r" ; c
 T
