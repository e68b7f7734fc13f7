// Differential fuzzing: a random sequence of writes, reads, seeks, end
// changes and reservations runs on a memory file, and on a buffered file
// with small blocks over another memory file, against a plain model of a
// file. Any difference in data, size or position, or any memory error, is
// a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/io/medpomnilnik.h"
#include "base/io/pom_datoteka.h"

namespace {

// The expected file: its bytes and a position that may lie past the end. Moving the position there
// changes no data; only a later write or end change fills the gap with zeros.
struct Model {
  std::string data;
  uint64_t pos = 0;

  void Write(const unsigned char* b, size_t n) {
    // This runs even for n = 0: with 4 bytes and position 10, an empty write leaves 10 bytes.
    if (pos > data.size()) data.resize(pos, '\0');
    if (pos + n > data.size()) data.resize(pos + n, '\0');
    std::memcpy(data.data() + pos, b, n);
    pos += n;
  }
  size_t Read(unsigned char* b, size_t n) {
    const size_t k = pos < data.size() ? std::min<size_t>(n, data.size() - pos) : 0;
    std::memcpy(b, data.data() + pos, k);
    pos += k;
    return k;
  }
  void SetEnd() { data.resize(pos, '\0'); }
};

#define Check(ok)                                                 \
  do {                                                            \
    if (!(ok)) {                                                  \
      std::fprintf(stderr, "check failed at line %d\n", __LINE__); \
      std::abort();                                               \
    }                                                             \
  } while (0)

// Each operation takes three input bytes: one for the kind, two for a little-endian argument; one
// or two bytes left over are ignored. The file and the model go through the same steps, so a
// difference shows at the next check that touches it. `memory` is null for the buffered file,
// which has no reservation step here.
void Run(RDatoteka& file, bool cachedCapacityOps, const uint8_t* in, size_t size, Model& model,
         RPomDatoteka* memory) {
  unsigned char buf[512], expect[512];
  for (size_t i = 0; i + 2 < size; i += 3) {
    const uint8_t op = in[i] % 6;
    const uint16_t arg = static_cast<uint16_t>(in[i + 1] | (in[i + 2] << 8));
    // 0 to 511, so a transfer always fits the buffers, and empty ones occur too.
    const size_t n = arg % sizeof(buf);
    switch (op) {
      case 0:
        for (size_t j = 0; j < n; ++j) buf[j] = static_cast<unsigned char>(arg + j);
        Check(file.Zapisi(buf, n) == n);
        // A memory file's empty write still extends it to the position; a
        // buffered file's, like a disk file's, changes nothing.
        if (n || !cachedCapacityOps) model.Write(buf, n);
        break;
      case 1: {
        const size_t got = file.Preberi(buf, n);
        const size_t want = model.Read(expect, n);
        Check(got == want && std::memcmp(buf, expect, got) == 0);
        break;
      }
      case 2: {
        // The remainder keeps its sign, so offsets run from -2999 to 2999. The quotient by 6 is
        // free to pick the origin: byte 8 gives operation 2 and origin 1, the current position.
        const int64_t off = static_cast<int16_t>(arg) % 3000;
        const uint32_t origin = in[i] / 6 % 3;
        const int64_t base = origin == 0 ? 0 : origin == 1 ? static_cast<int64_t>(model.pos)
                                                            : static_cast<int64_t>(model.data.size());
        const uint64_t r = file.Premakni(off, origin);
        if (base + off < 0) {
          // A refused seek leaves the model's position alone, so later steps also check that the
          // file did not move.
          Check(r == UINT64_MAX);
        } else {
          model.pos = static_cast<uint64_t>(base + off);
          Check(r == model.pos);
        }
        break;
      }
      case 3:
        Check(file.NastaviKonec() == 0);
        model.SetEnd();
        break;
      case 4:
        if (memory && !cachedCapacityOps) {
          const bool exact = arg & 1;
          Check(memory->Rezerviraj(n * 37, exact) == 0);
          // An exact reservation below the size cuts the data: n = 3 reserves 111 bytes, and 200
          // become 111. The position stays, perhaps past the new end.
          if (exact && n * 37 < model.data.size()) model.data.resize(n * 37);
        }
        break;
      default:
        Check(file.VrniVelikost() == model.data.size());
        Check(file.VrniPolozaj() == model.pos);
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    RPomDatoteka memory;
    Model model;
    Run(memory, false, data, size, model, &memory);
    Check(memory.velikost == model.data.size());
    Check(model.data.empty() || std::memcmp(memory.pomnilnik, model.data.data(), model.data.size()) == 0);
  }
  {
    RPomDatoteka under;
    Model model;
    // Blocks of 16 to 44 bytes, so that longer transfers span several.
    RMedpomnilnik cached(&under, 16 + (size % 5) * 7);
    Run(cached, true, data, size, model, nullptr);
    // Pending data must reach the lower file before its bytes are compared.
    Check(cached.ZapisiBlok() == 0);
    cached.Odpni();
    Check(under.velikost == model.data.size());
    Check(model.data.empty() || std::memcmp(under.pomnilnik, model.data.data(), model.data.size()) == 0);
  }
  return 0;
}
