#pragma once

// The process set-up of VyrTune that comes right after the application object: log
// message pattern and handler (the application-log dock), application name, version and
// organisation (which also name the settings).
void setUpVyrTuneProcess();
