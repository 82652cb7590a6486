// The window connected to the simulated processor with the System page shown,
// and helpers to read the frames it received and to type into a field.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {

struct SystemEndToEnd : LinkFixture {
  void SetUp() override {
    LinkFixture::SetUp();
    prepare(sim().state().program);
    connect(3000);
    ASSERT_TRUE(link().portOpen);
    window->showPage(shell().systemPage);
    dialogs.clear();
  }
  // The processor's program before the connection takes it in.
  virtual void prepare(sim::ProgramImage&) {}
  SystemControls& sys() { return window->system(); }
  template <class T>
  T& named(const std::string& name) {
    return window->form().get<T>(name);
  }

  // The frames of one command the processor received from `since` on.
  std::vector<sim::ReceivedFrame> received(int command, Tick since = 0) {
    std::vector<sim::ReceivedFrame> out;
    for (const auto& f : sim().frames()) {
      if (f.at >= since && f.bytes.at(6) == command) out.push_back(f);
    }
    return out;
  }
  // Only the polls since `since`; a sequence that pauses polling shows none.
  std::size_t pollsSince(Tick since) { return received(sim::cmd::kMeterPoll, since).size(); }

  // Writes block on the line, so time is measured from before the click.
  void runUntil(Tick at) { vt.pump.runFor(static_cast<Tick>(at - vt.clock.now())); }

  static void type(Edit& e, std::string_view text) {
    e.userClick();
    for (char k : text) e.userKey(k);
  }
  bool waitShown() {
    return shell().waitPanel.visible() && !shell().pageControl.enabled() &&
           !shell().topBar.enabled();
  }
  bool lockScreenShown() {
    return shell().lockPanel.visible() && !shell().pageControl.visible() &&
           !shell().topBar.visible() && !shell().versionPanel.visible();
  }
};

}  // namespace z9k::test
