#pragma once

#include <QLoggingCategory>

// Categories of VyrTune's diagnostic output, shared by the shell and the device pages.
Q_DECLARE_LOGGING_CATEGORY(lcBleLowLevel)
Q_DECLARE_LOGGING_CATEGORY(lcBle)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
