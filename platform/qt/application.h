// The Qt side of the program: the application object and its top window.
#pragma once

namespace z9k::qt {

int runEditor(int argc, char** argv);

}  // namespace z9k::qt
