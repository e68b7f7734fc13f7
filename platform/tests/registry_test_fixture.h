// A fresh pair of hives per test: the machine hive in <temp>/machine and the
// user hive in <temp>/config/tavrin.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class RegistryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavrin-reg-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    setenv("TAVRIN_REGISTRY_DIR", (root_ + "/machine").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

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
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  std::string root_;
};
