/*
 * Starts the program by passing the command line to RunDorove.
 */
#include "gui/app/Startup.h"

int main(int argc, char** argv) { return dorove::gui::RunDorove(argc, argv); }
