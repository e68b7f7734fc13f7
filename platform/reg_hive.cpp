/*
 * Keeps a registry hive as a tree in memory backed by one text file that other processes may also
 * change. Read and Modify call Load first, which parses the file again unless it is already loaded
 * with the same stamp (device, inode, size, time). Modify also takes a lock file, saves through a
 * temporary file and a rename, and then tells the watches whose key the change touches. The tree,
 * the stamp and the watches are guarded by lock_, which Load, Save, Notify and Fire expect the
 * caller to hold.
 */
#include "platform/reg_hive.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/reg_format.h"
#include "platform/reg_text.h"
#include "platform/registry.h"
#include "platform/sync.h"
#include "platform/win_error.h"

namespace plat {
namespace {

constexpr const char* kMachineDefaultFolder = "/var/lib/tavrin/registry";

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The password database serves a process started without HOME. When neither gives a folder, the
// empty result ends as ERROR_PATH_NOT_FOUND in Read and Modify.
std::string HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  struct passwd pw;
  struct passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return std::string();
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

// Creates the folder and its missing parents with `mode`.
DWORD MakeFolders(const std::string& folder, mode_t mode) {
  struct stat st;
  if (stat(folder.c_str(), &st) == 0)
    return S_ISDIR(st.st_mode) ? DWORD{0} : DWORD{ERROR_PATH_NOT_FOUND};
  size_t cut = folder.find_last_of('/');
  // The test for cut > 0 ends the recursion at the root: "/a" has no parent to make. With only
  // /var/lib present, /var/lib/tavrin/registry first makes /var/lib/tavrin, then registry.
  if (cut != std::string::npos && cut > 0) {
    DWORD err = MakeFolders(folder.substr(0, cut), mode);
    if (err) return err;
  }
  if (mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) return Win32FromErrno(errno);
  return 0;
}

DWORD WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Win32FromErrno(errno);
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Only the first path is folded here; the second must come folded already, as NewWatch stores it.
// Whole names are compared, so a watch on Soft does not match Software.
bool PathStartsWith(const std::vector<std::u16string>& path,
                    const std::vector<std::u16string>& folded) {
  if (path.size() < folded.size()) return false;
  for (size_t i = 0; i < folded.size(); ++i) {
    if (regtext::Fold(path[i]) != folded[i]) return false;
  }
  return true;
}

}  // namespace

RegHive& RegHive::Machine() {
  static RegHive hive(Kind::kMachine);
  return hive;
}

RegHive& RegHive::User() {
  static RegHive hive(Kind::kUser);
  return hive;
}

// Worked out again on each call, so a changed environment variable leads to another file, which
// Load notices through loadedPath_. A relative XDG_CONFIG_HOME is ignored.
std::string RegHive::Folder() const {
  if (kind_ == Kind::kMachine) {
    std::string folder = EnvOrEmpty("TAVRIN_REGISTRY_DIR");
    return folder.empty() ? kMachineDefaultFolder : folder;
  }
  std::string config = EnvOrEmpty("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') {
    std::string home = HomeFolder();
    if (home.empty()) return std::string();
    config = home + "/.config";
  }
  return config + "/tavrin";
}

std::string RegHive::FileName() const { return kind_ == Kind::kMachine ? "HKLM.reg" : "HKCU.reg"; }

// The machine hive names the data folder the service loads: its folder and
// file must belong to root or to us and be writable by their owner only.
DWORD RegHive::CheckOwner(const std::string& path, const struct stat& st) {
  if (kind_ != Kind::kMachine) return 0;
  if ((st.st_uid == 0 || st.st_uid == geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
    return 0;
  }
  if (reportedUnsafe_ != path) {
    reportedUnsafe_ = path;
    std::fprintf(stderr,
                 "registry: %s is writable by others than its owner, or has a foreign owner; "
                 "the machine hive is not used\n",
                 path.c_str());
  }
  return ERROR_ACCESS_DENIED;
}

// Brings tree_ up to date with the file, or leaves it alone when nothing changed. A missing file
// counts as an empty hive with a default Stamp, so a file that appears later differs and is read.
DWORD RegHive::Load(const std::string& folder) {
  std::string file = folder + "/" + FileName();
  struct stat folderSt;
  if (stat(folder.c_str(), &folderSt) == 0) {
    if (DWORD err = CheckOwner(folder, folderSt)) return err;
  }
  int flags = O_RDONLY | O_CLOEXEC | (kind_ == Kind::kMachine ? O_NOFOLLOW : 0);
  Fd in{open(file.c_str(), flags)};
  Stamp stamp;
  if (in.fd < 0) {
    if (errno != ENOENT) return errno == ELOOP ? ERROR_ACCESS_DENIED : Win32FromErrno(errno);
    // No file yet: an empty hive.
    if (!(loaded_ && loadedPath_ == file && stamp_ == stamp)) tree_ = RegKeyNode();
  } else {
    struct stat st;
    if (fstat(in.fd, &st) != 0) return Win32FromErrno(errno);
    // Checks the open file rather than its path, so what was checked is what gets read.
    if (DWORD err = CheckOwner(file, st)) return err;
    stamp = Stamp{true, st.st_dev, st.st_ino, st.st_size,
                  int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    if (loaded_ && loadedPath_ == file && stamp_ == stamp) return 0;

    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < text.size()) {
      ssize_t n = read(in.fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Win32FromErrno(errno);
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    // Parsed into a separate tree so that a malformed file cannot leave tree_ half filled.
    RegKeyNode tree;
    RegFormatError error;
    if (!ReadHiveText(text, &tree, &error)) {
      loaded_ = false;
      if (!(reportedBad_ == stamp)) {
        reportedBad_ = stamp;
        std::fprintf(stderr, "registry: %s, line %zu: %s; the hive is left unread and unchanged\n",
                     file.c_str(), error.line, error.reason.c_str());
      }
      return ERROR_REGISTRY_CORRUPT;
    }
    tree_ = std::move(tree);
  }
  loaded_ = true;
  loadedPath_ = file;
  stamp_ = stamp;
  return 0;
}

// Temporary files of this hive ("." name "." and six characters) that a
// writer killed between creating and renaming left behind. Every writer
// holds the hive's file lock, as the caller does now, so none is in use.
static void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  const std::string prefix = "." + name + ".";
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName.size() == prefix.size() + 6 && entryName.compare(0, prefix.size(), prefix) == 0)
      unlinkat(dirfd(dir), entryName.c_str(), 0);
  }
  closedir(dir);
}

// The temporary file lies in the same folder because rename() is atomic only within one file
// system. Read takes no file lock and relies on this to see either the whole old file or the whole
// new one.
DWORD RegHive::Save(const std::string& folder) {
  const bool machine = kind_ == Kind::kMachine;
  std::string file = folder + "/" + FileName();
  RemoveStaleTemporaries(folder, FileName());
  std::string temp = folder + "/." + FileName() + ".XXXXXX";
  Fd out{mkostemp(temp.data(), O_CLOEXEC)};
  if (out.fd < 0) return Win32FromErrno(errno);
  std::string text = WriteHiveText(tree_);
  DWORD err = 0;
  struct stat st;
  // The order matters: fsync() before rename() keeps a crash from leaving the final name on
  // unwritten data, and fstat() takes the stamp of the file being renamed, so the next Load does
  // not parse our own change again.
  if (fchmod(out.fd, machine ? 0644 : 0600) != 0 || (err = WriteAll(out.fd, text)) != 0 ||
      fsync(out.fd) != 0 || fstat(out.fd, &st) != 0 || rename(temp.c_str(), file.c_str()) != 0) {
    if (err == 0) err = Win32FromErrno(errno);
    unlink(temp.c_str());
    return err;
  }
  Fd dir{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // Makes the rename itself durable. Failure is ignored, since the new file is already in place.
  if (dir.fd >= 0) fsync(dir.fd);
  stamp_ = Stamp{true, st.st_dev, st.st_ino, st.st_size,
                 int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
  loadedPath_ = file;
  return 0;
}

// The callback runs with lock_ held, so it must not call back into this hive or keep the tree
// reference after it returns.
DWORD RegHive::Read(const std::function<DWORD(const RegKeyNode& root)>& read) {
  std::lock_guard<std::mutex> guard(lock_);
  std::string folder = Folder();
  if (folder.empty()) return ERROR_PATH_NOT_FOUND;
  if (DWORD err = Load(folder)) return err;
  return read(tree_);
}

DWORD RegHive::Modify(
    const std::function<DWORD(RegKeyNode& root, std::vector<RegChange>* changes)>& change) {
  std::lock_guard<std::mutex> guard(lock_);
  const bool machine = kind_ == Kind::kMachine;
  std::string folder = Folder();
  if (folder.empty()) return ERROR_PATH_NOT_FOUND;
  if (DWORD err = MakeFolders(folder, machine ? 0755 : 0700)) return err;
  // A separate file is locked because Save replaces the hive file: a lock on the old inode would
  // not stop a process that opened the new one.
  std::string lockName = folder + "/" + FileName() + ".lock";
  Fd lockFile{
      open(lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, machine ? 0644 : 0600)};
  if (lockFile.fd < 0) return errno == ELOOP ? ERROR_ACCESS_DENIED : Win32FromErrno(errno);
  while (flock(lockFile.fd, LOCK_EX) != 0) {
    if (errno != EINTR) return Win32FromErrno(errno);
  }
  // Loading only after the lock is won makes the change build on the last writer's result.
  if (DWORD err = Load(folder)) return err;
  // Until the change is saved the tree may differ from the disk: a failure
  // (or running out of memory) makes the next call read the file again.
  loaded_ = false;
  std::vector<RegChange> changes;
  // The list of changes, not the result, decides whether to save, so the callback must list
  // whatever it altered, even when it returns an error.
  DWORD result = change(tree_, &changes);
  if (!changes.empty()) {
    if (DWORD err = Save(folder)) return err;
    Notify(changes);
  }
  loaded_ = true;
  return result;
}

void RegHive::Fire(Watch* watch) {
  watch->fired = true;
  if (watch->event != nullptr) {
    SetEvent(watch->event);
    CloseHandle(watch->event);
    watch->event = nullptr;
  }
}

void RegHive::Notify(const std::vector<RegChange>& changes) {
  DWORD saved = GetLastError();
  for (auto it = watches_.begin(); it != watches_.end();) {
    Watch* watch = it->get();
    bool match = false;
    for (const RegChange& change : changes) {
      // A watch on Software without subtree matches a change at Software but not one at
      // Software\Korvel (two names against one); with subtree it matches both.
      match = match ||
              ((change.kind & watch->filter) != 0 && PathStartsWith(change.path, watch->path) &&
               (change.path.size() == watch->path.size() || watch->subtree));
    }
    if (match && !watch->fired) {
      // A notification ends with its event; a waiting thread removes its own watch.
      bool notification = watch->event != nullptr;
      // Fire sets the event to null, so the kind of watch has to be read before this call.
      Fire(watch);
      if (notification) {
        it = watches_.erase(it);
        continue;
      }
    }
    ++it;
  }
  SetLastError(saved);
  changed_.notify_all();
}

std::shared_ptr<RegHive::Watch> RegHive::NewWatch(const void* owner,
                                                  const std::vector<std::u16string>& path,
                                                  bool subtree, DWORD filter) {
  auto watch = std::make_shared<Watch>(Watch{owner, {}, subtree, filter});
  for (const std::u16string& part : path) watch->path.push_back(regtext::Fold(part));
  return watch;
}

// Blocks until a matching change or until the key is closed, and returns true only for the change.
// The closed flag must stay valid during the wait and be written under lock_, as CloseKey does.
bool RegHive::WaitForChange(const void* owner, const bool* closed,
                            const std::vector<std::u16string>& path, bool subtree, DWORD filter) {
  auto watch = NewWatch(owner, path, subtree, filter);
  std::unique_lock<std::mutex> guard(lock_);
  // The iterator is used again after the wait, during which other threads may add and remove
  // entries, so watches_ needs a container whose iterators survive that.
  auto it = watches_.insert(watches_.end(), watch);
  changed_.wait(guard, [&] { return watch->fired || *closed; });
  watches_.erase(it);
  return watch->fired;
}

// Does not wait: it leaves a watch holding its own duplicate of the event, so the caller may close
// its handle. The watch fires once.
DWORD RegHive::NotifyChange(const void* owner, const bool* closed,
                            const std::vector<std::u16string>& path, bool subtree, DWORD filter,
                            HANDLE event) {
  auto watch = NewWatch(owner, path, subtree, filter);
  DWORD saved = GetLastError();
  bool duplicated = DuplicateHandle(event, &watch->event, false);
  SetLastError(saved);
  if (!duplicated) return ERROR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(lock_);
  // The key may have been closed before lock_ was taken; CloseKey would then have missed this
  // watch, and nothing would signal its event for the close.
  if (*closed) {
    CloseHandle(watch->event);
    SetLastError(saved);
    return ERROR_INVALID_HANDLE;
  }
  watches_.push_back(std::move(watch));
  return 0;
}

// Notifications of this key are signalled and dropped. Waiting threads see *closed and return
// false, unless a change had already fired their watch.
void RegHive::CloseKey(const void* owner, bool* closed) {
  std::lock_guard<std::mutex> guard(lock_);
  *closed = true;
  DWORD saved = GetLastError();
  for (auto it = watches_.begin(); it != watches_.end();) {
    Watch* watch = it->get();
    if (watch->owner != owner) {
      ++it;
      continue;
    }
    if (watch->event != nullptr) {
      Fire(watch);
      it = watches_.erase(it);
    } else {
      ++it;  // the waiting thread removes it
    }
  }
  SetLastError(saved);
  changed_.notify_all();
}

}  // namespace plat
