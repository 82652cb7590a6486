// One QGuiApplication for the whole test binary: the canvas needs it for text.
#include "tests/ui/main/window_fixture.h"

namespace {
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new z9k::test::GuiEnvironment);
}
