/*
 * Defines the three categories, each with debug output enabled by default.
 */
#include "logcategories.h"

Q_LOGGING_CATEGORY(lcBleLowLevel, "ble.lowlevel", QtDebugMsg)
Q_LOGGING_CATEGORY(lcBle, "ble", QtDebugMsg)
Q_LOGGING_CATEGORY(lcUi, "ui", QtDebugMsg)
