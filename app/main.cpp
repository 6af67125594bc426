/*
 * Runs the described app in the engine's host and returns its result.
 */
#include "App.h"

int main(int argc, char** argv) { return engine::RunHost(argc, argv, app::Describe()); }
