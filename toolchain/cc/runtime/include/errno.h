/* Error numbers. */
#ifndef _ERRNO_H
#define _ERRNO_H

extern int errno;

/* The four values are distinct and nonzero, so zero is left to mean no error. */
#define EDOM 33
#define ERANGE 34
#define EINVAL 22
#define ENOMEM 12

#endif
