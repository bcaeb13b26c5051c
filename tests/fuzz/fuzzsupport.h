#pragma once

// Shared pieces of the fuzz targets: one Qt application per process, silent logging,
// and a reader that cuts one fuzz input into the pieces a parser takes.

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Fuzz {

// Creates the application object once (a QApplication on the offscreen platform when
// widgets are needed) and drops every log line: printing them would cost more than
// the parsing.
void initQt(bool widgets);

// A folder of the run's own for parsers that take files, removed when the process ends.
QString scratchFolder();

// Declared after the objects an input works on, delivers what the input left in the event
// queue (queued signals, deferred deletes) before they go, whichever way the input ends:
// no event loop runs here, so it would otherwise pile up and reach the next input.
struct PostedEventsDelivered
{
    PostedEventsDelivered() = default;
    PostedEventsDelivered(const PostedEventsDelivered &) = delete;
    PostedEventsDelivered &operator=(const PostedEventsDelivered &) = delete;
    ~PostedEventsDelivered();
};

// Writes the input as the whole content of the file at path (for readers that take files).
void writeFile(const QString &path, const uint8_t *data, std::size_t size);

// Takes bytes off the front of the input. Reads past the end give zeros and empty pieces,
// so every input is usable. Everything a target hands the program comes from here: each
// piece lives in memory of exactly its size, which the Input owns until it goes, so a read
// past a piece's end meets AddressSanitizer's red zone, where a QByteArray's terminator
// and spare capacity, or the next piece of the fuzzer's buffer, would hide it. Whatever
// holds a piece (they share that memory) must therefore be gone before the Input.
class Input
{
public:
    Input(const uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    bool atEnd() const { return m_pos >= m_size; }
    std::size_t remaining() const { return m_size - m_pos; }

    uint8_t byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    template <typename T>
    T value()
    {
        T v{};
        const std::size_t n = std::min(sizeof v, remaining());
        std::memcpy(&v, m_data + m_pos, n);
        m_pos += n;
        return v;
    }
    QByteArray bytes(std::size_t n)
    {
        n = std::min(n, remaining());
        auto &copy = m_pieces.emplace_back(new char[n]);
        std::memcpy(copy.get(), m_data + m_pos, n);
        m_pos += n;
        return QByteArray::fromRawData(copy.get(), qsizetype(n));
    }
    // A piece whose length is the next byte (0-255).
    QByteArray piece() { return bytes(byte()); }
    // The rest of the input, a piece like any other.
    QByteArray rest() { return bytes(remaining()); }

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::vector<std::unique_ptr<char[]>> m_pieces;
};

} // namespace Fuzz

// A finding of our own (a broken invariant) is reported like a sanitizer finding.
#define FUZZ_CHECK(condition)                                                                 \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)
