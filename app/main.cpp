/*
 * Hands the command line to main_entry, whose result becomes the exit status.
 */
#include "app/main_entry.h"

int main(int argc, char** argv) { return app::main_entry(argc, argv); }
