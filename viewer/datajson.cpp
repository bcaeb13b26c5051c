#include "datajson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <system_error>
#include <vector>

namespace DataJson {

namespace {

// One bit per open array or object; deeper text is refused rather than followed.
constexpr std::size_t MaxDepth = std::size_t(1) << 26;
// Keys are compared with a few short names; longer keys only need to be told apart.
constexpr std::size_t KeyMax = 16;

struct Failure
{
    const char *what;
};

[[noreturn]] void fail(const char *what)
{
    throw Failure{what};
}

constexpr std::array<bool, 256> NumberChars = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("0123456789+-.eE"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

inline bool isNumberChar(char c)
{
    return NumberChars[static_cast<unsigned char>(c)];
}

inline bool startsNumber(int c)
{
    return c == '-' || (c >= '0' && c <= '9');
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Converts one number token with the shortest-round-trip conversion of the C++ library,
// then refuses what that conversion takes but strict JSON does not (".5", "01", "1.").
// false when the number lies outside the range of a double.
bool convert(const char *begin, const char *end, double &value)
{
    const char *s = begin;
    if (s < end && *s == '-')
        ++s;
    if (s == end || !isDigit(*s) || (*s == '0' && s + 1 < end && isDigit(s[1])))
        fail("invalid number");
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        fail("invalid number");
    const void *dot = std::memchr(s, '.', std::size_t(end - s));
    if (dot) {
        const char *next = static_cast<const char *>(dot) + 1;
        if (next == end || !isDigit(*next))
            fail("invalid number");
    }
    return ec == std::errc();
}

class Scanner
{
public:
    Scanner(const Source &source, int parameterCount, Sink &sink)
        : source(source)
        , sink(sink)
        , parameters(std::clamp(parameterCount, 0, MaxParameters))
        , buffer(ChunkSize)
    {
    }

    Result run()
    {
        Result result;
        try {
            skipByteOrderMark();
            if (peek() != '[')
                fail("the text is not an array");
            ++p;
            int c = peek();
            if (c == ']') {
                ++p;
            } else {
                for (;;) {
                    if (!element()) {
                        result.status = Result::Stopped;
                        result.elements = elements;
                        result.samples = samples;
                        result.offset = offset();
                        return result;
                    }
                    c = peek();
                    if (c == ',') {
                        ++p;
                    } else if (c == ']') {
                        ++p;
                        break;
                    } else {
                        fail("expected ',' or ']' in the array of samples");
                    }
                }
            }
            if (peek() != -1)
                fail("text after the array of samples");
        } catch (const Failure &f) {
            result.status = Result::Invalid;
            result.error = f.what;
        }
        result.elements = elements;
        result.samples = samples;
        result.offset = offset();
        return result;
    }

private:
    uint64_t offset() const { return consumed - uint64_t(end - p); }

    // Some editors save UTF-8 text with a byte-order mark; anything else starting with its
    // first byte is no JSON.
    void skipByteOrderMark()
    {
        if (p == end && !refill())
            return;
        if (static_cast<unsigned char>(*p) != 0xEF)
            return;
        ++p;
        if (raw() != 0xBB || raw() != 0xBF)
            fail("invalid byte-order mark");
    }

    // Only called once the buffer is used up: nothing in it is kept.
    bool refill()
    {
        if (eof)
            return false;
        const std::size_t n = source(buffer.data(), buffer.size());
        if (n == 0 || n > buffer.size()) {
            eof = true;
            p = end = buffer.data();
            return false;
        }
        consumed += n;
        p = buffer.data();
        end = p + n;
        return true;
    }

    // The next character that is not white space, not consumed; -1 at the end of the text.
    int peek()
    {
        // Indentation comes in long runs of spaces: eight at a time.
        constexpr uint64_t Spaces = 0x2020202020202020ull;
        for (;;) {
            while (p < end) {
                if (end - p >= 8) {
                    uint64_t word;
                    std::memcpy(&word, p, 8);
                    if (word == Spaces) {
                        p += 8;
                        continue;
                    }
                }
                const char c = *p;
                if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                    return static_cast<unsigned char>(c);
                ++p;
            }
            if (!refill())
                return -1;
        }
    }

    int raw()
    {
        if (p == end && !refill())
            fail("unexpected end of the text");
        return static_cast<unsigned char>(*p++);
    }

    void expect(char c, const char *what)
    {
        if (peek() != static_cast<unsigned char>(c))
            fail(what);
        ++p;
    }

    void literal(const char *word)
    {
        for (const char *w = word; *w; ++w) {
            if (raw() != static_cast<unsigned char>(*w))
                fail("invalid literal");
        }
    }

    // p at the opening quote. Keeps the first KeyMax decoded bytes of the string in key
    // and its decoded length (a code point above 0x7F counts as one byte) in keyLength.
    void string()
    {
        ++p;
        keyLength = 0;
        for (;;) {
            if (p == end && !refill())
                fail("unterminated string");
            const char *q = p;
            while (q < end) {
                const unsigned char c = static_cast<unsigned char>(*q);
                if (c == '"' || c == '\\' || c < 0x20)
                    break;
                ++q;
            }
            append(p, std::size_t(q - p));
            p = q;
            if (p == end)
                continue;
            const unsigned char c = static_cast<unsigned char>(*p++);
            if (c == '"')
                return;
            if (c < 0x20)
                fail("control character in a string");
            char decoded = 0;
            switch (raw()) {
            case '"': decoded = '"'; break;
            case '\\': decoded = '\\'; break;
            case '/': decoded = '/'; break;
            case 'b': decoded = '\b'; break;
            case 'f': decoded = '\f'; break;
            case 'n': decoded = '\n'; break;
            case 'r': decoded = '\r'; break;
            case 't': decoded = '\t'; break;
            case 'u': {
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = raw();
                    code <<= 4;
                    if (h >= '0' && h <= '9')
                        code |= unsigned(h - '0');
                    else if (h >= 'a' && h <= 'f')
                        code |= unsigned(h - 'a' + 10);
                    else if (h >= 'A' && h <= 'F')
                        code |= unsigned(h - 'A' + 10);
                    else
                        fail("invalid \\u escape");
                }
                // Only ASCII keys matter here; anything else just has to differ from them.
                decoded = code < 0x80 ? char(code) : char(0xFF);
                break;
            }
            default:
                fail("invalid escape in a string");
            }
            append(&decoded, 1);
        }
    }

    void append(const char *bytes, std::size_t n)
    {
        if (keyLength < KeyMax)
            std::memcpy(key + keyLength, bytes, std::min(n, KeyMax - keyLength));
        keyLength += n;
    }

    bool keyIs(const char *name) const
    {
        const std::size_t n = std::strlen(name);
        return keyLength == n && std::memcmp(key, name, n) == 0;
    }

    // A member's key and colon; p at the key's quote.
    void memberKey()
    {
        if (peek() != '"')
            fail("expected a key");
        string();
        expect(':', "expected ':' after a key");
    }

    // p at the number's first character. false when it is outside the range of a double.
    bool number(double &value)
    {
        const char *q = p;
        while (q < end && isNumberChar(*q))
            ++q;
        if (std::size_t(q - p) > MaxNumberLength)
            fail("number too long");
        if (q < end) {
            const char *begin = p;
            p = q;
            return convert(begin, q, value);
        }
        // The number may go on in the next chunk.
        char token[MaxNumberLength];
        std::size_t n = 0;
        for (;;) {
            while (p < end && isNumberChar(*p)) {
                if (n == MaxNumberLength)
                    fail("number too long");
                token[n++] = *p++;
            }
            if (p < end || !refill())
                break;
        }
        return convert(token, token + n, value);
    }

    // Any value, checked and thrown away; nesting is followed in a bit stack, not the
    // call stack.
    void skipValue()
    {
        stack.clear();
        for (;;) {
            // A value is expected.
            const int c = peek();
            switch (c) {
            case '{':
                ++p;
                if (peek() == '}') {
                    ++p;
                    break;
                }
                push(true);
                memberKey();
                continue;
            case '[':
                ++p;
                if (peek() == ']') {
                    ++p;
                    break;
                }
                push(false);
                continue;
            case '"':
                string();
                break;
            case 't':
                literal("true");
                break;
            case 'f':
                literal("false");
                break;
            case 'n':
                literal("null");
                break;
            default: {
                if (!startsNumber(c))
                    fail(c < 0 ? "unexpected end of the text" : "unexpected character");
                double ignored;
                (void)number(ignored);
                break;
            }
            }
            // After a value: close containers until one goes on with another element.
            for (;;) {
                if (stack.empty())
                    return;
                const bool object = stack.back();
                const int d = peek();
                if (d == ',') {
                    ++p;
                    if (object)
                        memberKey();
                    break;
                }
                if (d == (object ? '}' : ']')) {
                    ++p;
                    stack.pop_back();
                    continue;
                }
                fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
            }
        }
    }

    void push(bool object)
    {
        if (stack.size() >= MaxDepth)
            fail("nested too deeply");
        stack.push_back(object);
    }

    // Members of an object, p after its '{'; calls onMember after each key and colon.
    template <typename F>
    void members(F &&onMember)
    {
        if (peek() == '}') {
            ++p;
            return;
        }
        for (;;) {
            memberKey();
            onMember();
            const int c = peek();
            if (c == ',') {
                ++p;
            } else if (c == '}') {
                ++p;
                return;
            } else {
                fail("expected ',' or '}'");
            }
        }
    }

    // One element of the top-level array. false when the sink refused it.
    bool element()
    {
        ++elements;
        if (peek() != '{') {
            skipValue(); // not a sample: it adds nothing
            return true;
        }
        ++p;
        bool timeUsable = false;
        current.count = 0;
        current.present = 0;
        // A repeated key counts with its last value, as in a parsed document.
        members([&] {
            if (keyIs("common"))
                timeUsable = common(current.timeMs);
            else if (keyIs("data"))
                data(current);
            else
                skipValue();
        });
        if (!timeUsable)
            return true;
        ++samples;
        return sink.sample(current);
    }

    bool common(double &timeMs)
    {
        if (peek() != '{') {
            skipValue();
            return false;
        }
        ++p;
        bool usable = false;
        members([&] {
            if (!keyIs("time_ms")) {
                skipValue();
                return;
            }
            const int c = peek();
            if (startsNumber(c)) {
                usable = number(timeMs);
            } else {
                skipValue();
                usable = false;
            }
        });
        return usable;
    }

    void data(Sample &s)
    {
        s.count = 0;
        s.present = 0;
        if (peek() != '[') {
            skipValue();
            return;
        }
        ++p;
        if (peek() == ']') {
            ++p;
            return;
        }
        int i = 0;
        for (;;) {
            const int c = peek();
            if (i < parameters && startsNumber(c)) {
                if (number(s.values[i]))
                    s.present |= uint32_t(1) << i;
            } else {
                skipValue();
            }
            if (i < parameters)
                ++i;
            const int d = peek();
            if (d == ',') {
                ++p;
            } else if (d == ']') {
                ++p;
                break;
            } else {
                fail("expected ',' or ']' in \"data\"");
            }
        }
        s.count = i;
    }

    const Source &source;
    Sink &sink;
    const int parameters;
    std::vector<char> buffer;
    const char *p = nullptr;
    const char *end = nullptr;
    bool eof = false;
    uint64_t consumed = 0;
    uint64_t elements = 0;
    uint64_t samples = 0;
    char key[KeyMax] = {};
    std::size_t keyLength = 0;
    std::vector<bool> stack;
    Sample current;
};

} // namespace

Result read(const Source &source, int parameterCount, Sink &sink)
{
    Scanner scanner(source, parameterCount, sink);
    return scanner.run();
}

Result read(std::string_view text, int parameterCount, Sink &sink)
{
    std::size_t at = 0;
    const Source source = [&](char *buffer, std::size_t size) {
        const std::size_t n = std::min(size, text.size() - at);
        std::memcpy(buffer, text.data() + at, n);
        at += n;
        return n;
    };
    return read(source, parameterCount, sink);
}

} // namespace DataJson
