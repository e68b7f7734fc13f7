/*
 * Hands out blocks of shared memory as kernel handles and maps parts of them into the process.
 * CreateFileMappingW and OpenFileMappingW obtain a descriptor and pass it to Insert, which wraps
 * it in a Mapping; MapViewOfFile looks that object up and records the view's length by its start
 * address. UnmapViewOfFile works from this record alone, so it needs no mapping handle. The record
 * is shared between threads and touched under ViewLock.
 */
#include "platform/file_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/shared_block.h"
#include "platform/win_error.h"

namespace plat {

namespace {

class Mapping : public KernelObject {
 public:
  Mapping(int fd, size_t size, bool writable) : fd(fd), size(size), writable(writable) {}
  ~Mapping() override { close(fd); }
  const int fd;
  const size_t size;
  const bool writable;  // the mapping and this handle allow writing
};

// Every view's start and length, for UnmapViewOfFile.
std::mutex& ViewLock() {
  // Allocated and never freed, like the map below, so views can still be unmapped while static
  // objects are being destroyed at exit.
  static std::mutex* lock = new std::mutex;
  return *lock;
}
std::map<const void*, size_t>& Views() {
  static auto* views = new std::map<const void*, size_t>;
  return *views;
}

// Takes over the descriptor: it is closed here when fstat fails, otherwise by the Mapping's
// destructor. The size comes from fstat, not from the caller, so a block that already existed
// keeps its real length.
HANDLE Insert(int fd, bool writable, bool existed) {
  struct stat st;
  if (fstat(fd, &st) != 0) {
    FailFromErrno();
    close(fd);
    return nullptr;
  }
  HANDLE handle = InsertHandle(std::make_shared<Mapping>(fd, static_cast<size_t>(st.st_size), writable));
  if (handle) SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

}  // namespace

HANDLE CreateFileMappingW(HANDLE file, void*, DWORD protect, DWORD sizeHigh, DWORD sizeLow, const WCHAR* name) {
  if (file != INVALID_HANDLE_VALUE) {
    Fail(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  const uint64_t size = (uint64_t{sizeHigh} << 32) | sizeLow;
  if ((protect != PAGE_READONLY && protect != PAGE_READWRITE) || size == 0 ||
      size > static_cast<uint64_t>(PTRDIFF_MAX)) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const bool writable = protect == PAGE_READWRITE;
  if (name) {
    bool created = false;
    const int fd = detail::OpenSharedBlock("mapping", name, static_cast<size_t>(size), true, &created);
    return fd < 0 ? nullptr : Insert(fd, writable, !created);
  }
  const int fd = memfd_create("mapping", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
    FailFromErrno();
    if (fd >= 0) close(fd);
    return nullptr;
  }
  return Insert(fd, writable, false);
}

HANDLE OpenFileMappingW(DWORD access, BOOL, const WCHAR* name) {
  if (!name) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  bool created = false;
  const int fd = detail::OpenSharedBlock("mapping", name, 0, false, &created);
  return fd < 0 ? nullptr : Insert(fd, (access & FILE_MAP_WRITE) != 0, false);
}

void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes) {
  auto object = ReferenceHandleAs<Mapping>(mapping);
  if (!object) return nullptr;
  const bool write = (access & FILE_MAP_WRITE) != 0;
  if (write && !object->writable) {
    Fail(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const uint64_t offset = (uint64_t{offsetHigh} << 32) | offsetLow;
  const long page = sysconf(_SC_PAGESIZE);
  // Testing the offset against the size first keeps the subtraction from wrapping. With 4096-byte
  // pages and a size of 10000, offset 8192 leaves 1808 bytes: asking for 2000 is
  // ERROR_ACCESS_DENIED, asking for 0 maps the 1808.
  if (offset % static_cast<uint64_t>(page) != 0 || offset >= object->size ||
      bytes > object->size - offset) {
    Fail(offset % static_cast<uint64_t>(page) != 0 ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    return nullptr;
  }
  if (bytes == 0) bytes = object->size - static_cast<size_t>(offset);
  void* view = mmap(nullptr, bytes, write ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, object->fd,
                    static_cast<off_t>(offset));
  if (view == MAP_FAILED) {
    FailFromErrno();
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(ViewLock());
  Views()[view] = bytes;
  return view;
}

BOOL UnmapViewOfFile(const void* view) {
  size_t bytes;
  {
    std::lock_guard<std::mutex> guard(ViewLock());
    auto it = Views().find(view);
    if (it == Views().end()) return Fail(ERROR_INVALID_ADDRESS);
    bytes = it->second;
    // The entry goes before munmap: once the range is free, another thread's mmap may get the same
    // address, and its new entry would be the one erased.
    Views().erase(it);
  }
  munmap(const_cast<void*>(view), bytes);
  return TRUE;
}

}  // namespace plat
