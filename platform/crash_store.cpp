/*
 * Finds and opens a private folder for crash files, then creates, opens, lists and deletes files
 * in it by name. OpenCrashFolder comes first: the other folder calls take its descriptor, so they
 * do not resolve the path again. Both ways to get a file handle end in HandleOf, which takes over
 * the descriptor and closes it if its checks fail. ModuleOfAddress stands apart and maps a code
 * address to the loaded object around it.
 */
#include "platform/crash_store.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file.h"
#include "platform/file_object.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

std::string FolderPath() {
  if (const char* state = getenv("STATE_DIRECTORY"); state && state[0] == '/') {
    // The variable may list several folders separated by colons, and the first one counts:
    // "/srv/a:/srv/b" gives "/srv/a/crash".
    std::string first(state, strcspn(state, ":"));
    return first + "/crash";
  }
  if (geteuid() == 0) return "/var/lib/tavrin/crash";
  if (const char* xdg = getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/tavrin/crash";
  const char* home = getenv("HOME");
  // The empty string tells OpenCrashFolder that no absolute base was found.
  if (!home || home[0] != '/') return {};
  return std::string(home) + "/.local/state/tavrin/crash";
}

// Creates every missing folder on the way (the last one 0700, the others
// 0755 as shared state folders are).
bool MakeFolders(const std::string& path) {
  // Starting at 1 skips the leading slash. "/a/b" makes "/a" at i = 2 and "/a/b" at i = 4, where i
  // equals the size and the mode becomes 0700.
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const std::string part = path.substr(0, i);
    if (mkdir(part.c_str(), i == path.size() ? 0700 : 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// A file handle over a descriptor of a regular file.
HANDLE HandleOf(int fd, DWORD access) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    Fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  std::shared_ptr<FileObject> object;
  try {
    object = std::make_shared<FileObject>(fd, true, access, FILE_SHARE_READ, st.st_dev, st.st_ino);
  } catch (const std::bad_alloc&) {
    close(fd);
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = InsertHandle(object);
  return h ? h : INVALID_HANDLE_VALUE;
}

}  // namespace

int OpenCrashFolder(std::string* path) {
  const std::string folder = FolderPath();
  if (folder.empty()) return Fail(ERROR_PATH_NOT_FOUND), -1;
  if (!MakeFolders(folder)) return FailFromErrno(), -1;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return FailFromErrno(), -1;
  struct stat st;
  // An existing folder passes MakeFolders with whatever owner and mode it has, so both are tested
  // here, on the opened descriptor rather than the path. Mode 0750 is refused, since 0750 & 077 is
  // 050.
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    close(fd);
    return Fail(ERROR_ACCESS_DENIED), -1;
  }
  if (path) *path = folder;
  return fd;
}

HANDLE CreateCrashFile(int folder, const char* name, bool replace) {
  if (replace) {
    struct stat st;
    // Anything but a regular file stays in place, and the exclusive create below then fails with
    // EEXIST. A failed removal shows up the same way.
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) unlinkat(folder, name, 0);
  }
  int fd;
  do {
    fd = openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == EEXIST) Fail(ERROR_FILE_EXISTS);
    else FailFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  return HandleOf(fd, GENERIC_READ | GENERIC_WRITE);
}

HANDLE OpenCrashFile(int folder, const char* name) {
  int fd;
  do {
    // Without O_NONBLOCK, opening a FIFO would hang until a writer came; this way it opens and
    // HandleOf refuses it.
    fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    FailFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  return HandleOf(fd, GENERIC_READ);
}

std::vector<std::string> ListCrashFiles(int folder, const char* suffix) {
  std::vector<std::string> names;
  // closedir() closes the descriptor it was built on, so the listing works on a duplicate and the
  // caller's stays open.
  const int copy = dup(folder);
  if (copy < 0) return names;
  DIR* dir = fdopendir(copy);
  if (!dir) {
    close(copy);
    return names;
  }
  // The duplicate shares its read position with `folder`, so a second listing would otherwise
  // start at the end.
  rewinddir(dir);
  const size_t k = strlen(suffix);
  while (dirent* e = readdir(dir)) {
    const size_t n = strlen(e->d_name);
    // A name that is nothing but the suffix is skipped too.
    if (n <= k || strcmp(e->d_name + n - k, suffix) != 0) continue;
    struct stat st;
    if (fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) names.emplace_back(e->d_name);
  }
  closedir(dir);
  return names;
}

bool DeleteCrashFile(int folder, const char* name) {
  if (unlinkat(folder, name, 0) == 0) return true;
  return FailFromErrno();
}

namespace {

struct Search {
  uintptr_t address;
  bool executable;
};

int CheckSegments(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& h = info->dlpi_phdr[i];
    if (h.p_type != PT_LOAD || !(h.p_flags & PF_X)) continue;
    const uintptr_t start = info->dlpi_addr + h.p_vaddr;
    // Comparing the distance from the start avoids a sum of start and size that could overflow.
    if (search->address >= start && search->address - start < h.p_memsz) {
      search->executable = true;
      return 1;
    }
  }
  return 0;
}

}  // namespace

bool ModuleOfAddress(uintptr_t address, uintptr_t* base, std::string* path) {
  Dl_info info;
  if (address == 0 || dladdr(reinterpret_cast<void*>(address), &info) == 0 || !info.dli_fbase) return false;
  // dladdr() can also match an address in an object's data, so the segment walk must confirm that
  // it is code. The outputs are written only after both succeed.
  Search search{address, false};
  dl_iterate_phdr(CheckSegments, &search);
  if (!search.executable) return false;
  *base = reinterpret_cast<uintptr_t>(info.dli_fbase);
  *path = info.dli_fname ? info.dli_fname : "";
  return true;
}

}  // namespace plat
