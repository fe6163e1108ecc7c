/* Gives one file-scope object two initialized definitions. */
int a = 1;
int a = 2;
