/*
 * Tests named events and named file mappings, which live in POSIX shared memory so that separate
 * processes can open them by name. One test forks a child that writes into a block and sets an
 * event, and the parent waits for the event and reads the text. The tests also open or unlink the
 * shared memory objects directly, which relies on the pattern "/tavrin.<user id>.<kind>.<name>".
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/file_mapping.h"
#include "platform/handles.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace plat {
namespace {

// Names unique to this test process.
std::u16string Ime(const char* osnova) {
  // "ev" in process 42 gives "ev-42". The bytes are widened one by one, which is correct for ASCII
  // names only.
  const std::string s = std::string(osnova) + "-" + std::to_string(getpid());
  return std::u16string(s.begin(), s.end());
}

TEST(NamedEvents, SameNameSameEventAndFirstCreatorDecides) {
  const std::u16string ime = Ime("ev");
  HANDLE a = CreateEventW(nullptr, FALSE, TRUE, ime.c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  // Asks for manual reset and not set, the opposite of the first call, so the waits below show
  // whose settings hold.
  HANDLE b = CreateEventW(nullptr, TRUE, FALSE, ime.c_str());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Auto reset and initially set, as the first creator asked.
  EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
  // The wait through b used up the signal; with manual reset this one would have succeeded too.
  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_TIMEOUT);
  ASSERT_TRUE(SetEvent(b));
  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);
  CloseHandle(a);
  CloseHandle(b);
  // Removes the shared memory name, so that a later process with the same id does not find an old
  // event.
  shm_unlink(("/tavrin." + std::to_string(geteuid()) + ".event.ev-" + std::to_string(getpid())).c_str());
}

// Another process sets the event and writes the block; this one sees both.
TEST(NamedEvents, SharedWithAnotherProcess) {
  const std::u16string imeDogodka = Ime("ev2"), imeBloka = Ime("blok");
  HANDLE dogodek = CreateEventW(nullptr, FALSE, FALSE, imeDogodka.c_str());
  HANDLE blok = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, imeBloka.c_str());
  ASSERT_NE(dogodek, nullptr);
  ASSERT_NE(blok, nullptr);
  // The event and the block exist before the fork, so the child can open the block by name without
  // waiting for the parent.
  const pid_t otrok = fork();
  if (otrok == 0) {
    HANDLE h = OpenFileMappingW(FILE_MAP_WRITE, FALSE, imeBloka.c_str());
    // A length of 0 maps the block up to its end.
    char* pogled = h ? static_cast<char*>(MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
    if (pogled) strcpy(pogled, "iz otroka");
    // The text is written before the event is set, so a parent woken by the event finds it
    // complete. _exit leaves out the exit handlers and the buffered output copied from the parent.
    _exit(pogled && SetEvent(dogodek) ? 0 : 1);
  }
  ASSERT_GT(otrok, 0);
  // The limit of ten seconds turns a child that failed before setting the event into a test
  // failure instead of a hang.
  EXPECT_EQ(WaitForSingleObject(dogodek, 10000), WAIT_OBJECT_0);
  int stanje = 0;
  ASSERT_EQ(waitpid(otrok, &stanje, 0), otrok);
  // A status of 0 means a normal exit with code 0, hence that the child both mapped the block and
  // set the event.
  EXPECT_EQ(stanje, 0);
  const char* pogled = static_cast<const char*>(MapViewOfFile(blok, FILE_MAP_READ, 0, 0, 4096));
  ASSERT_NE(pogled, nullptr);
  EXPECT_STREQ(pogled, "iz otroka");
  EXPECT_TRUE(UnmapViewOfFile(pogled));
  // The first call ended the view, so its address is no longer known.
  EXPECT_FALSE(UnmapViewOfFile(pogled));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_ADDRESS);
  CloseHandle(dogodek);
  CloseHandle(blok);
  const std::string shm = "/tavrin." + std::to_string(geteuid()) + ".mapping.blok-" + std::to_string(getpid());
  shm_unlink(shm.c_str());
  shm_unlink(("/tavrin." + std::to_string(geteuid()) + ".event.ev2-" + std::to_string(getpid())).c_str());
}

TEST(FileMappings, PrivateToTheUserAndReadOnlyWhereAsked) {
  const std::u16string ime = Ime("zasebno");
  const std::string shm = "/tavrin." + std::to_string(geteuid()) + ".mapping.zasebno-" + std::to_string(getpid());
  // Opening does not create: before the first CreateFileMappingW the name is simply not found.
  EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, ime.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE h = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, ime.c_str());
  ASSERT_NE(h, nullptr);
  // Opened beside the mapping functions to read the real mode and size, and to change the mode
  // further down.
  const int fd = shm_open(shm.c_str(), O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  struct stat st;
  ASSERT_EQ(fstat(fd, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 4096);
  HANDLE samoBranje = OpenFileMappingW(FILE_MAP_READ, FALSE, ime.c_str());
  ASSERT_NE(samoBranje, nullptr);
  // The handle was opened for reading, and that limits its views even though the block itself is
  // writable by this user.
  EXPECT_EQ(MapViewOfFile(samoBranje, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  // 8192 bytes asked of a block of 4096.
  EXPECT_EQ(MapViewOfFile(samoBranje, FILE_MAP_READ, 0, 0, 8192), nullptr) << "past the end";
  // A block that others may use is refused.
  fchmod(fd, 0666);
  EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, ime.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  close(fd);
  CloseHandle(samoBranje);
  CloseHandle(h);
  shm_unlink(shm.c_str());
}

}  // namespace
}  // namespace plat
