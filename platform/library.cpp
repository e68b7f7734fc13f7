#include "platform/library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "platform/file_name.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

struct Library {
  const ResourceRecord* records = nullptr;
  size_t count = 0;
  size_t loads = 0;
  // The descriptor the library was loaded through, kept open while it is
  // loaded: the loader knows the library by the name /proc/self/fd/N, and a
  // later library opened under the same number would otherwise be taken for
  // this one.
  int fd = -1;
};

std::mutex& LibraryLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

// Loaded libraries by handle (the dlopen handle).
std::map<void*, Library>& Libraries() {
  static auto* libraries = new std::map<void*, Library>;
  return *libraries;
}

bool Refuse(const std::string& path, const char* why) {
  std::fprintf(stderr, "library: %s refused: %s\n", path.c_str(), why);
  return Fail(ERROR_ACCESS_DENIED);
}

// Whether the open file may be loaded; reports why not.
bool SafeToLoad(int fd, const std::string& path) {
  struct stat st;
  if (fstat(fd, &st) != 0) return FailFromErrno();
  if (!S_ISREG(st.st_mode)) return Refuse(path, "not a regular file");
  if (st.st_uid != 0 && st.st_uid != geteuid()) return Refuse(path, "owned by another user");
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return Refuse(path, "writable by others");
  return true;
}

}  // namespace

HMODULE LoadLibraryExW(const WCHAR* name, HANDLE, DWORD) {
  std::string path;
  if (!name || !NativeFileName(name, &path)) return nullptr;
  if (path.empty() || path[0] != '/') {
    // Only full paths: there is no search order to find a library by.
    Refuse(path, "not a full path");
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ELOOP) Refuse(path, "a symbolic link");
    else Fail(errno == ENOENT ? ERROR_MOD_NOT_FOUND : Win32FromErrno(errno));
    return nullptr;
  }
  if (!SafeToLoad(fd, path)) {
    close(fd);
    return nullptr;
  }
  const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
  void* handle = dlopen(byDescriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    close(fd);
    Fail(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  Library library;
  library.fd = fd;
  if (auto table = reinterpret_cast<ResourceTableFunction>(dlsym(handle, kResourceTableExport))) {
    library.records = table(&library.count);
    if (!library.records) library.count = 0;
  }
  std::lock_guard<std::mutex> guard(LibraryLock());
  auto [it, inserted] = Libraries().emplace(handle, library);
  if (!inserted) close(fd);  // loaded already, through a descriptor kept open
  ++it->second.loads;
  return handle;
}

BOOL FreeLibrary(HMODULE module) {
  int fd = -1;
  {
    std::lock_guard<std::mutex> guard(LibraryLock());
    auto it = Libraries().find(module);
    if (it == Libraries().end()) return Fail(ERROR_MOD_NOT_FOUND);
    if (--it->second.loads == 0) {
      fd = it->second.fd;
      Libraries().erase(it);
    }
  }
  const bool closed = dlclose(module) == 0;
  if (fd >= 0) close(fd);
  return closed ? TRUE : Fail(ERROR_MOD_NOT_FOUND);
}

void* GetProcAddress(HMODULE module, const char* name) {
  {
    std::lock_guard<std::mutex> guard(LibraryLock());
    if (!Libraries().count(module)) {
      Fail(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
  }
  void* address = dlsym(module, name);
  if (!address) Fail(ERROR_PROC_NOT_FOUND);
  return address;
}

bool LibraryResources(HMODULE module, const ResourceRecord** records, size_t* count) {
  std::lock_guard<std::mutex> guard(LibraryLock());
  auto it = Libraries().find(module);
  if (it == Libraries().end()) return Fail(ERROR_MOD_NOT_FOUND);
  *records = it->second.records;
  *count = it->second.count;
  return true;
}

}  // namespace plat
