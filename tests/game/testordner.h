// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture with a fresh folder of its own for each test, removed with all it holds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class TTestordner : public ::testing::Test {
 protected:
  TTestordner() {
    Ordner = std::filesystem::temp_directory_path() /
             ("turmelo-test-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Ordner);
    std::filesystem::create_directories(Ordner);
  }
  ~TTestordner() override { std::filesystem::remove_all(Ordner); }

  std::filesystem::path Ordner;
};
