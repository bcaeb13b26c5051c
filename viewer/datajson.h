#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Reader of a packed log file's data.json: one pass over the text, in chunks, straight
// into the caller's arrays, without building a document. The text is outside input: it is
// checked as strict JSON, nesting costs one bit per level, and no token is kept whole but
// numbers (at most MaxNumberLength characters). Where it differs from a strict parser that
// keeps a document: strings are not checked for UTF-8 or for paired \u surrogates (none is
// kept), a longer number is refused, and a number outside the range of a double (above it
// or underflowing to zero) counts as no number.
namespace DataJson {

// The device logs at most 32 parameters; values past the plotted ones are ignored.
constexpr int MaxParameters = 32;
constexpr std::size_t MaxNumberLength = 512;
// The reader asks its source for this many bytes at a time; a source may give fewer.
constexpr std::size_t ChunkSize = 256 * 1024;

// One element of the top-level array that is an object with a usable "common"."time_ms".
struct Sample
{
    double timeMs = 0;
    // Elements of "data" taken into account: its size, at most the parameter count; 0 when
    // "data" is missing or not an array.
    int count = 0;
    // Bit i set: element i of "data" is a number, held in values[i]. Any other element
    // (null for a NaN, text, ...) leaves its bit clear and costs only itself.
    uint32_t present = 0;
    double values[MaxParameters] = {};
};

class Sink
{
public:
    virtual ~Sink() = default;
    // false stops the reading (the sink refuses more data).
    virtual bool sample(const Sample &sample) = 0;
};

// Fills buffer with up to size bytes of the text and returns how many; 0 at the end.
// May throw to abandon the reading (the exception reaches the caller of read).
using Source = std::function<std::size_t(char *buffer, std::size_t size)>;

struct Result
{
    enum Status {
        Ok,      // the whole text is valid and every sample was delivered
        Invalid, // not strict JSON, or not an array at the top
        Stopped, // the sink refused a sample
    };
    Status status = Ok;
    std::string error;  // why, for Invalid
    uint64_t offset = 0; // bytes read before the error
    uint64_t elements = 0; // elements of the top-level array, samples or not
    uint64_t samples = 0;
};

// parameterCount is clamped to 0..MaxParameters. A UTF-8 byte-order mark at the start of
// the text is skipped, as nlohmann's parser does.
Result read(const Source &source, int parameterCount, Sink &sink);
Result read(std::string_view text, int parameterCount, Sink &sink);

} // namespace DataJson
