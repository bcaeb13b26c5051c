/*
 * Runs a reader thread that inflates the entry into a fixed set of chunks while take() copies them
 * out in order, with one mutex and one condition variable guarding all shared state. A chunk index
 * moves from m_free to the inflater, into m_full, to the reader as m_current, and back to m_free
 * once it has been copied out whole. The destructor sets m_stop and joins the thread.
 */
#include "entrypipe.h"

#include "common/zippy.h"

#include <algorithm>
#include <cstring>

EntryPipe::EntryPipe(Zippy::EntryStream &entry)
    : m_entry(entry)
{
    for (auto &chunk : m_chunks)
        chunk.resize(ChunkSize);
    for (std::size_t i = 0; i < m_chunks.size(); ++i)
        m_free.push_back(i);
    m_thread = std::thread([this] { run(); });
}

EntryPipe::~EntryPipe()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::size_t EntryPipe::take(char *buffer, std::size_t max)
{
    if (max == 0)
        return 0;
    std::unique_lock lock(m_mutex);
    if (m_current >= 0 && m_currentTaken == m_currentSize) {
        // The chunk goes back only on the next call: the previous call copied from it after
        // unlocking, so freeing it there would let the inflater overwrite bytes still being
        // copied.
        m_free.push_back(std::size_t(m_current)); // handed out whole
        m_current = -1;
        m_changed.notify_all();
    }
    if (m_current < 0) {
        m_changed.wait(lock, [this] { return !m_full.empty() || m_done; });
        // Woken with nothing full means the inflater is done, so the error surfaces only after
        // every full chunk before it has been taken.
        if (m_full.empty()) {
            if (m_error)
                std::rethrow_exception(m_error);
            return 0;
        }
        const auto [index, size] = m_full.front();
        m_full.pop_front();
        m_current = int(index);
        m_currentSize = size;
        m_currentTaken = 0;
    }
    // The chunk being handed out is the reader's alone: the inflater waits for free ones.
    const std::vector<char> &chunk = m_chunks[std::size_t(m_current)];
    const std::size_t at = m_currentTaken;
    const std::size_t n = std::min(m_currentSize - at, max);
    m_currentTaken += n;
    // Copying outside the lock is allowed because a chunk held as m_current is in neither queue,
    // so the inflater cannot pick it.
    lock.unlock();
    std::memcpy(buffer, chunk.data() + at, n);
    return n;
}

void EntryPipe::run()
{
    try {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_free.empty() || m_stop; });
                // Stop wins even when a chunk is free, so the destructor's join does not wait for
                // another read.
                if (m_stop)
                    break;
                index = m_free.front();
                m_free.pop_front();
            }
            const qint64 n = m_entry.read(m_chunks[index].data(), qint64(ChunkSize));
            // Counted outside the lock and relaxed: it only feeds progress, which may run up to
            // four chunks ahead of take().
            m_inflated.fetch_add(n, std::memory_order_relaxed);
            std::lock_guard lock(m_mutex);
            // A read of zero bytes is the end of the entry.
            if (n == 0) {
                m_done = true;
                break;
            }
            m_full.emplace_back(index, std::size_t(n));
            m_changed.notify_all();
        }
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_error = std::current_exception();
        m_done = true;
    }
    m_changed.notify_all();
}
