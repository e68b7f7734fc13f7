// RVhodHTTP: the buffered input of one HTTP connection. It stands between
// the connection stream and the request loop: reads are served from a block
// of 16 KiB that is filled with what has arrived (one receive brings a
// whole head, or a head with its body, instead of one call per byte), and
// bytes that were received but not yet asked for stay in the block for the
// next read. Since the object lives as long as the connection, the start
// of the next request on a kept-alive connection is never lost with the
// request before it. A read of at least the block's size goes straight to
// the connection once the block is empty.
//
// Reads fill their count unless the connection ends or fails, as a socket
// read does. Writes, flushes and closing pass through; closing also drops
// what is buffered, so that nothing is read after a time-out closed the
// connection.
#pragma once

#include "base/io/tok_podatkov.h"

class RVhodHTTP : public RTokPodatkov {
 public:
  static constexpr uint64_t VELIKOST_BLOKA = 16384;

  RVhodHTTP() = default;
  ~RVhodHTTP() override;
  RVhodHTTP(const RVhodHTTP&) = delete;
  RVhodHTTP& operator=(const RVhodHTTP&) = delete;

  RTokPodatkov* tok = nullptr;

  // Attaches a connection (null: none); what was buffered is dropped.
  void Pripni(RTokPodatkov* t);
  // Bytes received and not yet read.
  uint64_t VBloku() const { return konec_ - zacetek_; }

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  uint64_t PreberiNaVoljo(void* medpomnilnik, uint64_t n) override;
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Zapri() override;
  T_KODA Izplakni() override;

 private:
  // Refills the empty block with what has arrived; false when nothing came.
  bool Napolni();
  uint64_t IzBloka(void* cilj, uint64_t n);

  char* blok_ = nullptr;
  uint64_t zacetek_ = 0;
  uint64_t konec_ = 0;
};
