/* The console buffer the run harness reads after the run (defined with
   the start-up code). */
#ifndef _LIBC_CONSOLE_H
#define _LIBC_CONSOLE_H

#define _CONSOLE_SIZE 4096
extern __near char __console_buf[_CONSOLE_SIZE];
extern __near unsigned int __console_len;

#endif
