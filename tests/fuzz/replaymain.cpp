// Runs a fuzz target's entry point once on every file of the folders and files given:
// the seed corpus and the regression inputs of findings, as a plain test in the ordinary
// build (no libFuzzer there).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        QStringList files;
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
        } else {
            files << arg;
        }
        for (const QString &path : std::as_const(files)) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(path));
            // Exactly the input's size, as libFuzzer hands it over: a read past its end
            // must meet a red zone, not a QByteArray's terminator.
            const auto input = std::make_unique<uint8_t[]>(std::size_t(bytes.size()));
            std::memcpy(input.get(), bytes.constData(), std::size_t(bytes.size()));
            LLVMFuzzerTestOneInput(input.get(), size_t(bytes.size()));
            ++inputs;
        }
    }
    std::fprintf(stderr, "%d inputs run\n", inputs);
    // A corpus that went missing must not pass as a run of nothing.
    return inputs > 0 ? 0 : 1;
}
