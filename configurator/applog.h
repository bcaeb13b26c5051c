#pragma once

#include <QString>
#include <QtGlobal>

class QPlainTextEdit;
class QWidget;

// Pattern of every log line of VyrTune.
extern const char appMessagePattern[];

// Lines the application-log view keeps; older ones are dropped (telemetry logs at 10 Hz).
inline constexpr int appLogMaxLines = 20000;
// Characters the view keeps at most: a long race logs every packet in hex, and the cost
// of the view's own bookkeeping (its text buffer is copied as it grows) follows the size
// of its text, so the oldest lines go once the text grows past this.
inline constexpr int appLogMaxCharacters = 4 * 1024 * 1024;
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
