// A fresh pair of hives per test: the machine hive in <temp>/machine and the
// user hive in <temp>/config/tavrin.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/zacasna_mapa.h"

// Points both registry hives at a temporary folder by setting two environment variables before the
// test body runs, and gives tests the resulting paths plus plain file reading and writing, so that
// a hive file can be prepared or inspected directly. The variables belong to the whole process, so
// SetUp overwrites whatever the previous test left.
class RegistryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.Koren();
    setenv("TAVRIN_REGISTRY_DIR", (root_ + "/machine").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
  }

  std::string MachineFolder() const { return root_ + "/machine"; }
  std::string MachineFile() const { return root_ + "/machine/HKLM.reg"; }
  std::string UserFile() const { return root_ + "/config/tavrin/HKCU.reg"; }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteFile(const std::string& path, const std::string& text) {
    // Opening an ofstream creates the file but not its folders, so the parents come first; folders
    // that already exist are no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  ZacasnaMapa folder_;
  std::string root_;
};
