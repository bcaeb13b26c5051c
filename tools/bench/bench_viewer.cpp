// Opens a packed log file in the viewer's plot view the way a plot tab does and prints
// the time to a complete view and the peak resident memory.
//
//   vyr_bench_viewer FILE.vyrlog
// A long race to open: vyr_bench_logs --keep DIR writes one.

#include "plotview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <qcustomplot.h>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.vyrlog\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    QElapsedTimer timer;
    timer.start();
    PlotView view(path);
    const qint64 loadMs = timer.elapsed();

    view.resize(1400, 800);
    view.show();
    timer.restart();
    view.plot()->replot();
    const qint64 replotMs = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    qint64 points = 0;
    for (int i = 0; i < view.plot()->graphCount(); ++i)
        points += view.plot()->graph(i)->dataCount();
    std::printf("file %s: %.1f MB\n", qPrintable(QFileInfo(path).fileName()),
                double(QFileInfo(path).size()) / 1e6);
    std::printf("parameters %lld, points %lld\n", qlonglong(view.parameterNames().size()),
                qlonglong(points));
    std::printf("load %lld ms, replot %lld ms, peak RSS %ld MiB\n", qlonglong(loadMs),
                qlonglong(replotMs), usage.ru_maxrss / 1024);
    return 0;
}
