/* Non-local jumps.  The buffer holds the stack pointer, the frame
   register, the saved registers and the return address (see the
   design note of the library). */
#ifndef _SETJMP_H
#define _SETJMP_H

typedef int jmp_buf[12];

int setjmp(jmp_buf env);
void longjmp(jmp_buf env, int value);

#endif
