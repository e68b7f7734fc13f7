// The proofreading service program.
#include "service/glavni_program.h"

int main(int argc, char** argv) { return GlavniProgram(argc, argv); }
