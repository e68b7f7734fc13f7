/*
 * Extends in-process mutexes to other processes by pairing ownership with flock() on one file per
 * name. OpenNamedMutex escapes the name, looks it up in a process-wide table and, failing that,
 * opens the lock file in the checked folder and registers a new NamedMutex. The file lock is taken
 * when IsSignalledFor is asked about an unowned mutex and given back in OnUnowned. The table holds
 * weak references, so callers keep a mutex alive and its destructor removes the entry and closes
 * the file.
 */
#include "platform/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

// Counted after escaping, where one byte can take three characters: U+00E9 becomes %C3%A9, so 33
// of them (198) fit and 34 (204) do not.
constexpr size_t kMaximumNameBytes = 200;

// The name as a file name: letters, digits, '-', '_' and '.' (not leading)
// stay, everything else becomes %XX of its UTF-8 bytes.
bool FileNameOf(const WCHAR* name, std::string* out) {
  std::string utf8;
  for (const WCHAR* p = name; *p; ++p) {
    uint32_t c = *p;
    // p[1] is at worst the terminating 0, which is no low surrogate, so the read stays inside the
    // string. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; a lone surrogate falls through
    // to the three-byte form.
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    }
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  if (utf8.empty()) return Fail(ERROR_INVALID_NAME);
  static const char kHex[] = "0123456789ABCDEF";
  out->clear();
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    // '%' is itself escaped (to %25), so two different names cannot meet in one file name.
    // Escaping '/' and a leading '.' keeps the result a single entry of the folder: ".." becomes
    // "%2E.".
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '_' || (b == '.' && i > 0);
    if (plain) {
      *out += static_cast<char>(b);
    } else {
      *out += '%';
      *out += kHex[b >> 4];
      *out += kHex[b & 15];
    }
  }
  if (out->size() > kMaximumNameBytes) return Fail(ERROR_FILENAME_EXCED_RANGE);
  return true;
}

// Opens the lock-file folder after checking that only we can write it.
int OpenFolder() {
  std::string folder;
  if (!NamedObjectFolder(&folder)) return -1;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    FailFromErrno();
    return -1;
  }
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    FailFromErrno();
    return -1;
  }
  struct stat info;
  // Examines the opened descriptor, not the path, so the folder checked here is the one openat()
  // uses later.
  if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    close(fd);
    Fail(ERROR_ACCESS_DENIED);
    return -1;
  }
  return fd;
}

class NamedMutex : public detail::Mutex {
 public:
  NamedMutex(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
  ~NamedMutex() override;

  // Asking has a side effect: for an unowned mutex, true means that the file lock was just taken
  // or is still held, hence the mutable locked_. LOCK_NB keeps the call from blocking on another
  // process.
  bool IsSignalledFor(const detail::ThreadRecord& thread) const override {
    if (owner == &thread) return true;
    if (owner != nullptr) return false;
    // Unowned in this process: free when no other process holds the file.
    if (!locked_ && flock(fd_, LOCK_EX | LOCK_NB) == 0) locked_ = true;
    return locked_;
  }
  bool NeedsPolling() const override { return true; }

 protected:
  void OnUnowned() override {
    if (locked_) flock(fd_, LOCK_UN);
    locked_ = false;
  }

 private:
  const std::string name_;
  const int fd_;
  mutable bool locked_ = false;  // under the dispatcher lock
};

struct NameTable {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<NamedMutex>> mutexes;
};

// Never deleted, so a mutex destroyed during process exit still finds the table.
NameTable& Names() {
  static NameTable* table = new NameTable;
  return *table;
}

NamedMutex::~NamedMutex() {
  {
    std::lock_guard<std::mutex> guard(Names().lock);
    auto it = Names().mutexes.find(name_);
    // Between the last reference going and this lock, OpenNamedMutex may have registered a new
    // mutex under the same name; expired() keeps that entry from being erased.
    if (it != Names().mutexes.end() && it->second.expired()) Names().mutexes.erase(it);
  }
  close(fd_);  // drops a lock still held
}

}  // namespace

bool NamedObjectFolder(std::string* folder) {
  // A private namespace of named objects, for tests that must not meet the
  // locks of other processes on the machine.
  const char* own = getenv("TAVRIN_RUNTIME_DIR");
  if (own && own[0] == '/') {
    *folder = std::string(own) + "/tavrin";
    return true;
  }
  if (geteuid() == 0) {
    *folder = "/run/tavrin";
    return true;
  }
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return Fail(ERROR_PATH_NOT_FOUND);
  *folder = std::string(runtime) + "/tavrin";
  return true;
}

namespace detail {

bool EscapedObjectName(const WCHAR* name, std::string* out) { return FileNameOf(name, out); }

std::shared_ptr<Mutex> OpenNamedMutex(const WCHAR* name, bool* existed) {
  std::string fileName;
  if (!FileNameOf(name, &fileName)) return nullptr;
  NameTable& names = Names();
  // Held through the open so that two threads cannot create two mutexes for one name. flock()
  // belongs to the open file, so the two would shut each other out.
  std::lock_guard<std::mutex> guard(names.lock);
  auto it = names.mutexes.find(fileName);
  if (it != names.mutexes.end()) {
    if (auto mutex = it->second.lock()) {
      *existed = true;
      return mutex;
    }
  }
  const int folder = OpenFolder();
  if (folder < 0) return nullptr;
  const int fd = openat(folder, fileName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  const int openError = errno;
  close(folder);
  if (fd < 0) {
    errno = openError;
    FailFromErrno();
    return nullptr;
  }
  auto mutex = std::make_shared<NamedMutex>(fileName, fd);
  names.mutexes[fileName] = mutex;
  *existed = false;
  return mutex;
}

}  // namespace detail
}  // namespace plat
