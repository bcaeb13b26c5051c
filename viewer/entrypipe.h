#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Zippy {
class EntryStream;
}

// Inflates a zip entry on a thread of its own, a few chunks ahead of the reader, so that
// inflating and reading the text overlap. Only those few chunks are ever held. The reader
// may take any amount at a time: what does not fit its buffer waits for the next take.
class EntryPipe
{
public:
    // Bytes inflated per chunk.
    static constexpr std::size_t ChunkSize = 256 * 1024;

    explicit EntryPipe(Zippy::EntryStream &entry);
    ~EntryPipe();
    EntryPipe(const EntryPipe &) = delete;
    EntryPipe &operator=(const EntryPipe &) = delete;

    // Up to max bytes of the entry into buffer, in order; 0 at the end. Rethrows the
    // inflater's error (a damaged stream, a wrong CRC or size) once the bytes before it
    // have been taken.
    std::size_t take(char *buffer, std::size_t max);

    // Bytes inflated so far (ahead of what was taken).
    qint64 inflated() const { return m_inflated.load(std::memory_order_relaxed); }

private:
    void run();

    Zippy::EntryStream &m_entry;
    std::array<std::vector<char>, 4> m_chunks;
    std::deque<std::size_t> m_free;
    std::deque<std::pair<std::size_t, std::size_t>> m_full; // chunk, bytes in it
    // The chunk being taken, and how much of it has been handed out.
    int m_current = -1;
    std::size_t m_currentSize = 0;
    std::size_t m_currentTaken = 0;
    bool m_done = false;
    bool m_stop = false;
    std::exception_ptr m_error;
    std::atomic<qint64> m_inflated{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};
