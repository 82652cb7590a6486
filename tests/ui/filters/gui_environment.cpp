// One QGuiApplication for the whole binary: the grids and handle labels draw text.
#include "tests/ui/main/window_fixture.h"

namespace {
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new z9k::test::GuiEnvironment);
}  // namespace
