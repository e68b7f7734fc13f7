// The service-simulation console ("fg"): starts every service of the register
// in a thread of its own (no service manager, no status reports) and reads
// commands from standard input that imitate the manager's control requests.
// Texts go to standard output and error in UTF-8; input is UTF-8 too.
#pragma once

#include <cstdint>

class RRegisterServisov;

// Runs until "exit" or the end of input; the process exit code: 1 when the
// register's start hook failed or the last request could not be posted,
// else 0.
int32_t ZazeniKonzoloServisov(RRegisterServisov& reg);
