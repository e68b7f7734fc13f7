// The systemd unit of an installed service, exported from its record in the
// service database (service_control.h).
//
// The unit folder is /etc/systemd/system, or $TAVRIN_UNIT_DIR (for tests and
// staged installs). systemctl is run only when the folder is the real one,
// systemd runs (/run/systemd/system exists) and the caller is root; it is
// started directly (no shell) with fixed arguments.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

// What the unit is made of.
struct ServiceUnitRecord {
  std::u16string name;         // key name (already checked)
  std::u16string displayName;  // Description=
  std::u16string imagePath;    // command line, Windows quoting
  std::u16string account;      // ObjectName; empty: LocalSystem
  DWORD startType = 2;
  bool restart = false;       // a failure action restarts the service
  DWORD restartDelayMs = 0;   // delay of the first restart action
};

// The unit's file name: the key name in lower case with ".service".
std::string ServiceUnitFileName(const std::u16string& name);

// The unit's text; false with ERROR_INVALID_PARAMETER when a text cannot be
// written into a unit (a control character, a relative program path) and
// ERROR_INVALID_SERVICE_ACCOUNT (1057) for an account name that is no Linux
// user name.
bool ServiceUnitText(const ServiceUnitRecord& record, std::string* text);

// Splits a command line by the Windows rules for programs: blanks separate
// arguments, double quotes group, backslashes escape only quotes.
std::vector<std::u16string> SplitCommandLine(const std::u16string& line);

// The unit folder (no trailing '/').
std::string ServiceUnitFolder();

// Writes the unit (temporary file, fsync, rename), mode 0644. False with the
// last error set.
bool WriteServiceUnit(const std::u16string& name, const std::string& text);
// Removes the unit; a missing one is no failure.
bool RemoveServiceUnit(const std::u16string& name);

// True when systemctl may be run (see above).
bool SystemdManagesUnits();
// Runs systemctl with the arguments (none may start with '-' unless given
// here as an option); returns its exit status, -1 when it could not run.
int RunSystemctl(const std::vector<std::string>& arguments);

}  // namespace plat
