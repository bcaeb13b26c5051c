#pragma once

namespace VyrTune {
class MainWindow;
}

// The process set-up of VyrTune that comes right after the application object: log
// message pattern and handler (the application-log dock), application name, version and
// organisation (which also name the settings).
void setUpVyrTuneProcess();

// SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl-C, a closed terminal) end the
// program through `window`'s close without a question (MainWindow::closeForQuitSignal):
// nobody may be there to answer one. Needs the application object.
void handleQuitSignals(VyrTune::MainWindow *window);
