/*
 * Runs the debug-output monitor thread against a writer in the same process, over the shared block
 * DBWIN_BUFFER and two events. The writer waits for DBWIN_BUFFER_READY, puts its process id and a
 * text into the block and sets DBWIN_DATA_READY; the monitor then passes the block to ObIzpisu.
 * The handler collects into plain vectors without a lock, so the tests read them only after Cakaj
 * has joined the thread.
 */
#include "base/core/diag_nit.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/handles.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace {

// The channel's names are fixed: each test program keeps its own objects.
class LastenProstor : public ::testing::Environment {
 public:
  void SetUp() override {
    // The process id in the namespace keeps test programs running at the same time apart. It has
    // to be set before the first named object is created.
    setenv("TAVRIN_OBJECT_NAMESPACE", ("diag" + std::to_string(getpid())).c_str(), 1);
  }
  void TearDown() override {
    const std::string predpona = "/tavrin." + std::to_string(geteuid()) + ".diag" + std::to_string(getpid());
    // POSIX shared memory outlives the process, so the names are removed here. Unlinking a name
    // that is already gone merely fails.
    for (const char* ime : {".mapping.DBWIN_BUFFER", ".event.DBWIN_BUFFER_READY", ".event.DBWIN_DATA_READY"})
      shm_unlink((predpona + ime).c_str());
  }
};
// Initialising a static registers the environment before the tests run, with no main needed here;
// googletest takes ownership of the object.
const auto* const kProstor = ::testing::AddGlobalTestEnvironment(new LastenProstor);

class Monitor : public RDiagNit {
 public:
  // The thread calls the overrides of this class and fills its vectors, so it is stopped and
  // joined before they are destroyed.
  ~Monitor() override {
    ustavi.Sprosti();
    Cakaj();
  }
  // The block is a 4-byte process id followed by the text, which is read up to its 0. A non-zero
  // result ends the monitor's loop and becomes its exit code, here 9 after "konec".
  T_KODA ObIzpisu(const void* izpis) override {
    uint32_t pid;
    memcpy(&pid, izpis, 4);
    pidi.push_back(pid);
    besedila.emplace_back(static_cast<const char*>(izpis) + 4);
    return besedila.back() == "konec" ? 9 : 0;
  }
  void Zakljuci(uintptr_t) override { zakljucen = true; }
  std::vector<uint32_t> pidi;
  std::vector<std::string> besedila;
  bool zakljucen = false;
};

// Writes as a debug-output writer of this user does.
class Pisec {
 public:
  // Both events reset themselves after one wait, so one writer at a time gets the block.
  // CreateEventW opens an event that already exists, but the block is only opened, so the monitor
  // has to create it first.
  Pisec()
      : pripravljen_(plat::CreateEventW(nullptr, plat::FALSE, plat::TRUE, u"DBWIN_BUFFER_READY")),
        podatki_(plat::CreateEventW(nullptr, plat::FALSE, plat::FALSE, u"DBWIN_DATA_READY")),
        blok_(plat::OpenFileMappingW(plat::FILE_MAP_WRITE, plat::FALSE, u"DBWIN_BUFFER")) {}
  ~Pisec() {
    for (plat::HANDLE h : {pripravljen_, podatki_, blok_})
      if (h) plat::CloseHandle(h);
  }
  void Pisi(const std::string& besedilo) {
    ASSERT_EQ(plat::WaitForSingleObject(pripravljen_, 10000), plat::WAIT_OBJECT_0);
    auto* pogled = static_cast<unsigned char*>(plat::MapViewOfFile(blok_, plat::FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(pogled, nullptr);
    const uint32_t pid = static_cast<uint32_t>(getpid());
    memcpy(pogled, &pid, 4);
    // After the id 4092 bytes are left: of 5000 characters 4092 are copied and no 0 is added,
    // since it would land past the block.
    const size_t n = std::min(besedilo.size(), RDiagNit::kVelikostMedpomnilnika - 4);
    memcpy(pogled + 4, besedilo.data(), n);
    if (n < RDiagNit::kVelikostMedpomnilnika - 4) pogled[4 + n] = 0;
    plat::UnmapViewOfFile(pogled);
    plat::SetEvent(podatki_);
  }

 private:
  plat::HANDLE pripravljen_, podatki_, blok_;
};

TEST(DiagNit, PrejmeIzpiseInSeUstavi) {
  Monitor monitor;
  ASSERT_EQ(monitor.ZazeniNit(0), 0);
  ASSERT_EQ(monitor.zagnana.Cakaj(10000), 0);
  EXPECT_EQ(monitor.VrniPrioriteto(), 15);
  {
    Pisec pisec;
    pisec.Pisi("prvi");
    pisec.Pisi("drugi");
    // A text that fills the block without a 0 reaches the handler cut at
    // the block's end.
    pisec.Pisi(std::string(5000, 'x'));
    pisec.Pisi("zadnji");
  }
  // The stop may come while the last text is still waiting. All four texts are expected, so a text
  // already signalled has to be delivered before the thread ends.
  ASSERT_EQ(monitor.ustavi.Sprosti(), 0);
  ASSERT_EQ(monitor.Cakaj(10000), 0);
  ASSERT_EQ(monitor.besedila.size(), 4u);
  EXPECT_EQ(monitor.besedila[0], "prvi");
  EXPECT_EQ(monitor.besedila[1], "drugi");
  EXPECT_EQ(monitor.besedila[2], std::string(4092, 'x'));
  EXPECT_EQ(monitor.besedila[3], "zadnji");
  EXPECT_EQ(monitor.pidi[0], static_cast<uint32_t>(getpid()));
  EXPECT_TRUE(monitor.zakljucen);
  uint32_t koda = 1;
  EXPECT_EQ(monitor.VrniIzhodnoKodo(&koda), 0);
  EXPECT_EQ(koda, 0u) << "a stop ends with 0";
  EXPECT_EQ(monitor.Zapri(), 0);
  EXPECT_EQ(monitor.preslikava, nullptr);
}

TEST(DiagNit, NenicelenIzpisKoncaZanko) {
  Monitor monitor;
  ASSERT_EQ(monitor.ZazeniNit(0), 0);
  Pisec().Pisi("konec");
  ASSERT_EQ(monitor.Cakaj(10000), 0);
  uint32_t koda = 0;
  EXPECT_EQ(monitor.VrniIzhodnoKodo(&koda), 0);
  EXPECT_EQ(koda, 9u);
  EXPECT_TRUE(monitor.zakljucen);
}

// An event block that others could write is not used: no monitor starts.
TEST(DiagNit, TujegaBlokaNeUporabi) {
  const std::string blok = "/tavrin." + std::to_string(geteuid()) + ".diag" + std::to_string(getpid()) +
                           ".event.DBWIN_DATA_READY";
  // O_EXCL makes the open fail if the event's block is still there from an earlier test. The mode
  // is set again with fchmod because the umask may have taken the others' write permission away.
  const int fd = shm_open(blok.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 8), 0);
  ASSERT_EQ(fchmod(fd, 0666), 0);
  close(fd);
  {
    Monitor monitor;
    EXPECT_FALSE(monitor.podatki.ImaRocaj());
    EXPECT_EQ(monitor.ZazeniNit(0), KODA_NAPAKANITI);
    EXPECT_EQ(monitor.preslikava, nullptr);
  }
  shm_unlink(blok.c_str());
}

}  // namespace
