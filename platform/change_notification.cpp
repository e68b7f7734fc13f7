/*
 * Makes a folder watch into a waitable handle on top of inotify. Creation checks the path, opens a
 * non-blocking descriptor, places the watches and then publishes the handle. Each look at the
 * signal state drains the queued events, sets a sticky flag on a match and, for a subtree, extends
 * the watches to new folders. The map from watch descriptor to path makes that extension possible,
 * since an event carries just a descriptor and a name. Re-arming drains once more and clears the
 * flag.
 */
#include "platform/change_notification.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dispatcher.h"
#include "platform/file_name.h"
#include "platform/file_stat.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// The mask may ask for more than the filter does, because inotify uses the same events for files
// and folders. Matches narrows the events down afterwards.
uint32_t InotifyMask(DWORD filter, bool subtree) {
  // The flags refuse a path that is not a folder, do not follow a link at the path's end, and drop
  // events for children that are unlinked but still open.
  uint32_t mask = IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
  if (filter & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME)) mask |= kNameEvents;
  if (filter & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY)) mask |= IN_ATTRIB;
  if (filter & (FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE)) mask |= IN_MODIFY | IN_CLOSE_WRITE;
  // New folders must be seen to be watched.
  if (subtree) mask |= IN_CREATE | IN_MOVED_TO;
  return mask;
}

// Whether an event is of a kind the filter asked for.
bool Matches(uint32_t event, DWORD filter) {
  if (event & IN_Q_OVERFLOW) return true;  // changes were lost: report one
  if (event & kNameEvents) {
    // This keeps the extra subtree events quiet. With a filter of FILE_NAME (0x1), a new folder
    // arrives as kind DIR_NAME (0x2); 0x1 & 0x2 is 0, so it does not signal.
    const DWORD kind = (event & IN_ISDIR) ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME;
    if (filter & kind) return true;
  }
  if ((event & IN_ATTRIB) && (filter & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY)))
    return true;
  if ((event & (IN_MODIFY | IN_CLOSE_WRITE)) &&
      (filter & (FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE)))
    return true;
  return false;
}

class ChangeNotification : public detail::Waitable {
 public:
  // The object takes over the descriptor and closes it in its destructor.
  ChangeNotification(int fd, DWORD filter, bool subtree)
      : fd_(fd), filter_(filter), subtree_(subtree), mask_(InotifyMask(filter, subtree)) {}
  ~ChangeNotification() override { close(fd_); }

  // The state is the same for every thread. Draining from a const method is why the map and the
  // flag are mutable.
  bool IsSignalledFor(const detail::ThreadRecord&) const override {
    Drain();
    return signalled_;
  }
  // Changes nothing, so a finished wait leaves the flag set until Rearm.
  bool Acquire(detail::ThreadRecord&) override { return false; }
  // Events gather in the kernel's queue without any call into this object, so a waiter learns of
  // them only by asking again.
  bool NeedsPolling() const override { return true; }

  // Watches `root` (and, for a subtree, every folder below it). False with
  // the last error set when the root cannot be watched.
  bool WatchRoot(const std::string& root) {
    // The root is watched before its subfolders are listed, so a folder made during the walk is
    // still reported by an event.
    const int wd = inotify_add_watch(fd_, root.c_str(), mask_);
    if (wd < 0) return FailFromErrno();
    folders_[wd] = root;
    if (subtree_) WatchBelow(root);
    return true;
  }

  // Under the dispatcher lock: takes the events seen so far and re-arms.
  void Rearm() {
    // The queue is emptied before the flag is cleared. In the other order, changes from before the
    // call would signal the handle again at once.
    Drain();
    signalled_ = false;
  }

 private:
  // Adds a watch for every folder below `top`, walking with an explicit
  // list (no recursion, so depth costs no stack). Folders that vanish or
  // cannot be watched meanwhile are passed over.
  void WatchBelow(const std::string& top) const {
    std::vector<std::string> pending{top};
    while (!pending.empty()) {
      const std::string folder = std::move(pending.back());
      pending.pop_back();
      DIR* dir = opendir(folder.c_str());
      if (!dir) continue;
      while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        bool isDir = e->d_type == DT_DIR;
        // Some file systems do not fill in the entry type. The status call then decides, without
        // following links.
        if (e->d_type == DT_UNKNOWN) {
          struct stat st;
          isDir = fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isDir) continue;
        const std::string path = folder + "/" + name;
        // The folder is watched before it is listed itself. A child met both as an entry and as an
        // event gets the same watch descriptor, so its map entry is just overwritten.
        const int wd = inotify_add_watch(fd_, path.c_str(), mask_);
        if (wd < 0) continue;
        folders_[wd] = path;
        pending.push_back(path);
      }
      closedir(dir);
    }
  }

  // Reads every event queued (non-blocking) and marks a matching one.
  void Drain() const {
    // The buffer is aligned for the event header and has room for far more than one event with the
    // longest file name, so a read can return at least one.
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got <= 0) return;  // EAGAIN: nothing more
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // The position moves on before the event is handled, so that the `continue` below cannot
        // meet the same event again. len includes the padding after the name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->mask & IN_IGNORED) {
          // The kernel has dropped this watch, for example because the folder was deleted. The
          // entry must go, and this event alone does not signal.
          folders_.erase(event->wd);
          continue;
        }
        if (subtree_ && (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) &&
            event->len > 0) {
          auto folder = folders_.find(event->wd);
          if (folder != folders_.end()) {
            // A folder made (or moved in) later: watch it and what it holds
            // already.
            const std::string path = folder->second + "/" + event->name;
            const int wd = inotify_add_watch(fd_, path.c_str(), mask_);
            if (wd >= 0) {
              folders_[wd] = path;
              // With "mkdir -p a/b", b may exist before a is watched, and then no event would name
              // it.
              WatchBelow(path);
            }
          }
        }
        // Runs after the new folder is watched, so the watches grow even when the filter ignores
        // the event.
        if (Matches(event->mask, filter_)) signalled_ = true;
      }
    }
  }

  const int fd_;
  const DWORD filter_;
  const bool subtree_;
  const uint32_t mask_;
  // Under the dispatcher lock.
  mutable std::unordered_map<int, std::string> folders_;
  mutable bool signalled_ = false;
};

}  // namespace

HANDLE FindFirstChangeNotificationW(const WCHAR* path, BOOL watchSubtree, DWORD filter) {
  constexpr DWORD kKnown = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                           FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SECURITY;
  if ((filter & kKnown) == 0 || (filter & ~kKnown) != 0) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string folder;
  if (!path || !NativeFileName(path, &folder)) return INVALID_HANDLE_VALUE;
  if (folder.empty()) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) {
    Fail(errno == ENOENT ? MissingFileError(folder) : Win32FromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  if (!S_ISDIR(st.st_mode)) {
    Fail(ERROR_DIRECTORY);
    return INVALID_HANDLE_VALUE;
  }
  // Non-blocking mode is what lets Drain stop at an empty queue instead of hanging inside a wait.
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    FailFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  auto notification = std::make_shared<ChangeNotification>(fd, filter, watchSubtree != FALSE);
  // On failure the last reference goes away here, which closes the descriptor.
  if (!notification->WatchRoot(folder)) return INVALID_HANDLE_VALUE;
  HANDLE handle = InsertHandle(notification);
  if (!handle) return INVALID_HANDLE_VALUE;
  SetLastError(ERROR_SUCCESS);
  return handle;
}

BOOL FindNextChangeNotification(HANDLE notification) {
  auto object = ReferenceHandleAs<ChangeNotification>(notification);
  if (!object) return FALSE;
  std::lock_guard<std::mutex> guard(detail::DispatcherLock());
  object->Rearm();
  return TRUE;
}

BOOL FindCloseChangeNotification(HANDLE notification) {
  // Checks the kind first, so a handle to another kind of object is not closed by this call.
  if (!ReferenceHandleAs<ChangeNotification>(notification)) return FALSE;
  return CloseHandle(notification);
}

}  // namespace plat
