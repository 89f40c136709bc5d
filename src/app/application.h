#pragma once

#include <functional>

class QApplication;

namespace tess::app {

// Wires the services and the forms, opens the main menu and runs the event
// loop. `beforeStart`, when given, sees the application before the menu loads.
int run(int argc, char** argv, const std::function<void(QApplication&)>& beforeStart = {});

}  // namespace tess::app
