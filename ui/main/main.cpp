#include "platform/qt/application.h"

int main(int argc, char** argv) { return z9k::qt::runEditor(argc, argv); }
