/* One int in a file whose base name starts with a digit. */
int x;
