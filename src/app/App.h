#pragma once

namespace app {

// Runs the program; returns its exit status.
int Run(int argc, char** argv);

} // namespace app
