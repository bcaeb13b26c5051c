#pragma once

#include <QString>
#include <QtGlobal>

class QPlainTextEdit;
class QWidget;

// Pattern of every log line of VyrTune.
extern const char appMessagePattern[];

// Lines the application-log view keeps; older ones are dropped (telemetry logs at 10 Hz).
inline constexpr int appLogMaxLines = 20000;
// Lines reach the view in batches, at most one per interval, every line in order.
inline constexpr int appLogBatchIntervalMs = 250;

// Message handler of VyrTune: appends each formatted line to the registered
// application-log view on the GUI thread (in batches), or writes it to standard error
// while no view exists. Fatal messages always reach standard error before the abort.
void appMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Creates the application-log view (fixed-width font, bounded, read-only) and registers
// it; the registration clears itself when the view is destroyed.
QPlainTextEdit *createAppLogView(QWidget *parent);
QPlainTextEdit *appLogView();
// Appends the lines still waiting for the next batch now.
void flushAppLog();
