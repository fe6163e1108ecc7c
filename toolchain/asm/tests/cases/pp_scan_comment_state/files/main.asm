#macro M
 body
#endm
/* a comment opened on a comment-only line
 middle
 end */ AFTER1
# /* opened after a lone hash
 end */ AFTER2
#if 1 /* opened in a directive whose names are replaced
 middle
 end */ AFTER3
#endif
 M /* opened on a macro call
 still inside
 end */ AFTER4
 X /* opened on an ordinary line
 end */ M
#define D 1 /* opened in a value
 more */ 2
 D
#macro N
#if 1 /* opened in a body
 end */
 nbody
#endif
#endm
 N
#ifdef D /* open at the end of the file
 more
