// The kernel object behind a file handle: an open descriptor and what it was
// opened for. Shared by the file calls of the platform layer only.
#pragma once

#include <sys/types.h>

#include <memory>

#include "platform/handles.h"

namespace plat {

class FileObject : public KernelObject {
 public:
  FileObject(int fd, bool regular, DWORD access, DWORD share, dev_t dev, ino_t ino);
  // Leaves the share table and closes the descriptor (its locks go with it).
  ~FileObject() override;

  const int fd;
  const bool regular;  // a regular file: reads and writes move the whole count
  const DWORD access;
  const DWORD share;
  const dev_t dev;
  const ino_t ino;
};

// The file object of a handle, or null with ERROR_INVALID_HANDLE.
inline std::shared_ptr<FileObject> ReferenceFile(HANDLE handle) {
  return ReferenceHandleAs<FileObject>(handle);
}

}  // namespace plat
