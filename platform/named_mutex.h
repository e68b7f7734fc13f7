// Named mutexes shared with other processes (not for use outside platform/
// except NamedObjectFolder).
//
// A named mutex is an ordinary in-process mutex (one per name in the
// process) that, while some thread of the process owns it, also holds an
// exclusive flock() on the lock file of its name. Lock files live in a folder
// that only the effective user can write: /run/tavrin for root, else
// $XDG_RUNTIME_DIR/tavrin. The folder is created with mode 0700 and refused
// when it is a link, belongs to someone else or can be written by others; the
// file is opened relative to it with O_NOFOLLOW. A process that dies releases
// its locks with it.
#pragma once

#include <memory>
#include <string>

#include "platform/dispatcher.h"

namespace plat {

// The folder of lock files ($TAVRIN_RUNTIME_DIR/tavrin when that variable
// names an absolute folder, else /run/tavrin for root, else
// $XDG_RUNTIME_DIR/tavrin): false with the last error set when there is none
// fit for use.
bool NamedObjectFolder(std::string* folder);

namespace detail {

// The name of a named object as a file name: letters, digits, '-', '_' and
// '.' (not leading) stay, everything else becomes %XX of its UTF-8 bytes.
// False with the last error set for an empty or too long name.
bool EscapedObjectName(const WCHAR* name, std::string* out);

// The process's mutex of that name, opened or created; null with the last
// error set. *existed tells whether the process had it already.
std::shared_ptr<Mutex> OpenNamedMutex(const WCHAR* name, bool* existed);

}  // namespace detail
}  // namespace plat
