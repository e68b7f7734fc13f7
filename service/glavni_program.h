// The program's entry: process start-up, the service register run with the
// command line ("reg", "unreg", "fg" or the service manager's dispatcher),
// process shutdown. Returns the process exit code.
#pragma once

int GlavniProgram(int argc, char** argv);
