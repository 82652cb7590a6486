// The System page with a fresh folder for the PC files each test writes and
// reads, and the program a test file holds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {

namespace fs = std::filesystem;

struct Files : SystemEndToEnd {
  fs::path dir;

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("e2e_system_files_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    SystemEndToEnd::SetUp();
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const char* name) { return (dir / name).string(); }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void writeFile(const std::string& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  Button& button(const char* name) { return named<Button>(name); }

  // A load given this answer to its dialog shows these messages, keeps the
  // page control usable, sends nothing and lets polling go on.
  void expectLoadRefused(const char* loadButton, std::optional<std::string> answer,
                         const std::vector<std::string>& messages) {
    dialogs.clear();
    dialogs.answerNext({std::move(answer)});
    const Tick t0 = vt.clock.now();
    button(loadButton).userClick();
    EXPECT_EQ(dialogs.messages(), messages);
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().pageControl.enabled());
    vt.pump.runFor(1200);
    EXPECT_GE(pollsSince(t0), 1u);
    EXPECT_TRUE(received(sim::cmd::kProgramWrite, t0).empty());
    EXPECT_TRUE(received(sim::cmd::kPresetWrite, t0).empty());
  }

  static sim::ProgramImage fileProgram() {
    sim::ProgramImage im = sim::defaultProgram();
    sim::setName(im, "From the PC");
    sim::setGainCode(im, 4, 7900);  // Out 1 -29.2 dB
    im[sim::offsetOf(sim::Field::PresetNumber)] = 12;
    return im;
  }
};

}  // namespace z9k::test
