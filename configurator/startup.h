#pragma once

class QWidget;

// The process set-up of VyrTune that comes right after the application object: log
// message pattern and handler (the application-log dock), application name, version and
// organisation (which also name the settings).
void setUpVyrTuneProcess();

// SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl-C, a closed terminal) end the
// program through the event loop as closing `window` does; an open dialog is rejected
// first, so its own event loop cannot keep the program alive. Needs the application object.
void handleQuitSignals(QWidget *window);
