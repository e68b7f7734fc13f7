// A temporary folder for file tests, removed with everything in it. Shared by
// the tests of every module that touches the file system.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class ZacasnaMapa {
 public:
  explicit ZacasnaMapa(const std::filesystem::path& nadrejena = std::filesystem::temp_directory_path()) {
    std::string vzorec = (nadrejena / "tavrin-XXXXXX").string();
    EXPECT_NE(mkdtemp(vzorec.data()), nullptr);
    pot_ = vzorec;
  }
  ~ZacasnaMapa() {
    std::error_code napaka;
    std::filesystem::remove_all(pot_, napaka);
  }
  ZacasnaMapa(const ZacasnaMapa&) = delete;
  ZacasnaMapa& operator=(const ZacasnaMapa&) = delete;

  const std::string& Koren() const { return pot_; }
  std::string Pot(const std::string& ime) const { return pot_ + "/" + ime; }
  // The path as the base library passes it: UTF-16.
  std::u16string PotU(const std::string& ime) const {
    const std::string p = Pot(ime);
    return std::u16string(p.begin(), p.end());
  }
  void Zapisi(const std::string& ime, const std::string& vsebina) const {
    std::ofstream(Pot(ime), std::ios::binary) << vsebina;
  }
  std::string Preberi(const std::string& ime) const {
    std::ifstream f(Pot(ime), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool Obstaja(const std::string& ime) const { return std::filesystem::exists(Pot(ime)); }

 private:
  std::string pot_;
};
