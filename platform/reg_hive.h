// One hive file of the registry store and its cached tree. Reads re-read the
// file only when it changed on disk (another process saved it); changes run
// under the process lock and an exclusive flock on the hive's lock file, are
// applied to the freshly loaded tree and saved at once by writing a temporary
// file, fsync and rename. A hive file that is truncated or malformed is
// reported (stderr and ERROR_REGISTRY_CORRUPT) and never written over; a
// missing file is an empty hive.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/reg_tree.h"
#include "platform/types.h"

namespace plat {

// A change that watchers of a key may wait for: the key path and the
// REG_NOTIFY_CHANGE_ kind (NAME for subkeys added or removed, LAST_SET for
// values written or deleted).
struct RegChange {
  std::vector<std::u16string> path;
  DWORD kind;
};

class RegHive {
 public:
  enum class Kind { kMachine, kUser };

  // The process's two hives.
  static RegHive& Machine();
  static RegHive& User();

  // Runs `read` over the current tree; its result, or the error of loading.
  DWORD Read(const std::function<DWORD(const RegKeyNode& root)>& read);

  // Runs `change` over the current tree, which records what it changed;
  // saves when it recorded anything and wakes the matching watchers. The
  // error of loading or saving, else the change's result.
  DWORD Modify(
      const std::function<DWORD(RegKeyNode& root, std::vector<RegChange>* changes)>& change);

  // A key's waits and notifications are tied to it by `owner`, and end when
  // CloseKey sets its `closed` flag (kept under the hive's lock, so a close
  // that comes before the wait starts is not missed).
  //
  // Blocks until a change matching the filter reaches `path` (or a key below
  // it, with `subtree`) or the key is closed. True when a change arrived.
  bool WaitForChange(const void* owner, const bool* closed, const std::vector<std::u16string>& path,
                     bool subtree, DWORD filter);
  // Signals `event` (a handle of the caller's, which is duplicated) once, at
  // the next matching change or when the key is closed.
  DWORD NotifyChange(const void* owner, const bool* closed, const std::vector<std::u16string>& path,
                     bool subtree, DWORD filter, HANDLE event);
  // Ends the waits and notifications of a key that is being closed.
  void CloseKey(const void* owner, bool* closed);

  // Folder and file of the hive as the environment names them now.
  std::string Folder() const;
  std::string FileName() const;

 private:
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Watch {
    const void* owner;
    std::vector<std::u16string> path;  // folded
    bool subtree;
    DWORD filter;
    HANDLE event = nullptr;  // our duplicate; null for a waiting thread
    bool fired = false;
  };

  explicit RegHive(Kind kind) : kind_(kind) {}
  DWORD Load(const std::string& folder);
  DWORD Save(const std::string& folder);
  DWORD CheckOwner(const std::string& path, const struct stat& st);
  void Notify(const std::vector<RegChange>& changes);
  // Marks a watch as ended; a notification signals and drops its event.
  void Fire(Watch* watch);
  std::shared_ptr<Watch> NewWatch(const void* owner, const std::vector<std::u16string>& path,
                                  bool subtree, DWORD filter);

  const Kind kind_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::list<std::shared_ptr<Watch>> watches_;
  RegKeyNode tree_;
  bool loaded_ = false;
  std::string loadedPath_;
  Stamp stamp_;
  Stamp reportedBad_;           // the broken file last reported, so it is reported once
  std::string reportedUnsafe_;  // the same for a folder or file others may write
};

}  // namespace plat
