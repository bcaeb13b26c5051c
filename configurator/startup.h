#pragma once

#include <functional>

// The process set-up of VyrTune that comes right after the application object: log
// message pattern and handler (the application-log dock), application name, version and
// organisation (which also name the settings).
void setUpVyrTuneProcess();

// SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl-C, a closed terminal) call `quit` on
// the GUI thread through the event loop, so the program ends as when its window is
// closed. Needs the application object.
void handleQuitSignals(std::function<void()> quit);
