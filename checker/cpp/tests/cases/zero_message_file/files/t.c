/* Declares one plain variable, with no directive or macro to process. */
int a;
