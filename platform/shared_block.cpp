#include "platform/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/last_error.h"
#include "platform/named_mutex.h"
#include "platform/win_error.h"

namespace plat::detail {

namespace {

// "/tavrin.<uid>." and, when $TAVRIN_OBJECT_NAMESPACE holds only letters and
// digits (tests running side by side set it), that word and a dot.
std::string Prefix() {
  std::string prefix = "/tavrin." + std::to_string(geteuid()) + ".";
  const char* space = getenv("TAVRIN_OBJECT_NAMESPACE");
  if (!space || !*space) return prefix;
  for (const char* c = space; *c; ++c)
    if (!isalnum(static_cast<unsigned char>(*c)) || c - space >= 32) return prefix;
  return prefix + space + ".";
}

}  // namespace

int OpenSharedBlock(const char* kind, const WCHAR* name, size_t size, bool create, bool* created) {
  std::string escaped;
  if (!EscapedObjectName(name, &escaped)) return -1;
  const std::string shmName = Prefix() + kind + "." + escaped;
  *created = false;
  int fd = -1;
  if (create) {
    fd = shm_open(shmName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) *created = true;
    else if (errno != EEXIST) return FailFromErrno(), -1;
  }
  if (fd < 0) fd = shm_open(shmName.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : Win32FromErrno(errno));
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    close(fd);
    Fail(ERROR_ACCESS_DENIED);
    return -1;
  }
  // A block just made (here or by a process that has not sized it yet).
  if (st.st_size == 0 && ftruncate(fd, static_cast<off_t>(size)) != 0) {
    FailFromErrno();
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace plat::detail
