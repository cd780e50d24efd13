#pragma once

// The program: makes the application and the real services, runs start-up, then the event loop.
int Main(int argc, char** argv);
