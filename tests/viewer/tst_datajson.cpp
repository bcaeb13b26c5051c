/*
 * Checks DataJson::read, which takes JSON text from a string or a Source callback and hands each
 * sample to a Sink. The Recorder sink turns each sample into one text line, so whole results
 * compare as joined strings. readInSteps feeds the same text a few bytes at a time to show that a
 * cut anywhere changes nothing. Slots cover texts that read Ok and the samples they yield, texts
 * that must be Invalid, the element and sample counts, a sink that stops early and a source that
 * throws. No widgets are used, so QTEST_APPLESS_MAIN runs the test without an application object.
 */
#include "viewer/datajson.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the reader handed over, one line per sample: "t: v0 v1 - v3" with "-" for a
// value that is not a number.
struct Recorder : DataJson::Sink
{
    std::vector<std::string> lines;
    // The default, the largest size_t, never stops the reading.
    std::size_t stopAfter = std::size_t(-1);

    bool sample(const DataJson::Sample &s) override
    {
        std::string line = number(s.timeMs) + ":";
        for (int i = 0; i < s.count; ++i)
            line += " " + ((s.present >> i) & 1u ? number(s.values[i]) : std::string("-"));
        lines.push_back(line);
        // Returning false asks the reader to stop; sinkStopsTheReading expects the status Stopped.
        return lines.size() < stopAfter;
    }

    static std::string number(double v)
    {
        // 17 significant digits print every double so that it reads back exactly, which is why 0.1
        // appears as 0.10000000000000001 in the expected texts.
        return QByteArray::number(v, 'g', 17).toStdString();
    }
};

QString joined(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &l : lines)
        out << QString::fromStdString(l);
    // Lines are joined by '|', so two samples read as "3: 1|6: 7" and none as an empty string.
    return out.join(QLatin1Char('|'));
}

// The same text through a source that hands over `step` bytes at a time, so every token
// is cut at every place once.
DataJson::Result readInSteps(const std::string &text, std::size_t step, int parameters, Recorder &sink)
{
    // How much of text has been handed over; the lambda shares it by reference, so the source is
    // good only for this one read.
    std::size_t at = 0;
    const DataJson::Source source = [&](char *buffer, std::size_t size) {
        // Never more than the buffer, the step or what is left; once the text is used up this is
        // 0.
        const std::size_t n = std::min({size, step, text.size() - at});
        // memcpy is skipped for zero bytes, where text.data() + at may point at the end.
        if (n)
            std::memcpy(buffer, text.data() + at, n);
        at += n;
        return n;
    };
    return DataJson::read(source, parameters, sink);
}

} // namespace

class TestDataJson : public QObject
{
    Q_OBJECT

private slots:
    void validTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("parameters");
        QTest::addColumn<QString>("samples");

        QTest::newRow("empty array") << QByteArray(" [ ] ") << 3 << "";
        QTest::newRow("as the configurator writes it")
            << QByteArray("[\n    {\n        \"common\": {\n            \"sessionNumber\": 7,\n"
                          "            \"time_ms\": 4294967295\n        },\n        \"data\": [\n"
                          "            1.5,\n            -2,\n            null\n        ]\n    }\n]")
            << 3 << "4294967295: 1.5 -2 -";
        // Each non-number in data costs only its own place: with 8 parameters, the null, string,
        // true, object and array show as dashes, and 1, 3 and 7 keep their places.
        QTest::newRow("null skips only itself")
            << QByteArray(R"([{"common":{"time_ms":10},"data":[1,null,3,"x",true,{"a":[1]},[2],7]}])") << 8
            << "10: 1 - 3 - - - - 7";
        // Only the first 2 values are read; the nested object past them is skipped without error.
        QTest::newRow("values past the parameters ignored")
            << QByteArray(R"([{"common":{"time_ms":1},"data":[1,2,3,{"deep":[[[]]]}]}])") << 2 << "1: 1 2";
        QTest::newRow("fewer values than parameters")
            << QByteArray(R"([{"common":{"time_ms":1},"data":[1]}])") << 4 << "1: 1";
        // Only time_ms inside common gives the time; the one under x is ignored.
        QTest::newRow("data before common, keys in any order")
            << QByteArray(R"([{"x":{"time_ms":99},"data":[5],"common":{"time_ms":2,"sessionNumber":1}}])")
            << 1 << "2: 5";
        QTest::newRow("a repeated key counts with its last value")
            << QByteArray(R"([{"common":{"time_ms":1},"data":[1],"data":[2,3],"common":{"time_ms":4}}])")
            << 2 << "4: 2 3";
        QTest::newRow("escaped key names")
            << QByteArray("[{\"\\u0063ommon\":{\"time\\u005fms\":3},\"d\\u0061ta\":[1]}]") << 1 << "3: 1";
        // Letters past "f" and upper-case hex digits, and keys one escaped letter off.
        QTest::newRow("escaped letters in key names")
            << QByteArray(R"([{"\u0063o\u006D\u006don":{"\u0074ime\u005Fms":3,"\u0073essionNumber":1},)"
                          R"("\u0064\u0061\u0074\u0061":[1]},{"common":{"\u0054ime_ms":4,"time_m\u0053":5,)"
                          R"("tim\u0065\u005fm\u0073":6},"dat\u0041":[2],"d\u0070ta":[3],"d\u0061t\u0061":[7]}])")
            << 1 << "3: 1|6: 7";
        // database and commonX are not data and common, so the sample gets its time 3 but no
        // values.
        QTest::newRow("a key that only starts like one")
            << QByteArray(R"([{"common":{"time_ms":3},"database":[1],"commonX":{"time_ms":9}}])") << 1 << "3:";
        // None of the first nine elements has a numeric time_ms inside a common object, so only
        // the last yields a sample. It has no values because its data is not an array.
        QTest::newRow("samples without a usable time add nothing")
            << QByteArray(R"([42,"s",null,[1],{},{"common":{}},{"common":[]},{"common":{"time_ms":"5"}},)"
                          R"({"common":{"time_ms":null},"data":[1]},{"common":{"time_ms":6},"data":"no"}])")
            << 1 << "6:";
        // -0.5e1 is the time -5, 1e400 overflows a double and shows as a dash, and -0 prints as 0.
        QTest::newRow("numbers")
            << QByteArray(R"([{"common":{"time_ms":-0.5e1},"data":[0.1,1E2,-0,12345678901234567890,1e400,-1e-2]}])")
            << 6 << "-5: 0.10000000000000001 100 0 1.2345678901234567e+19 - -0.01";
        QTest::newRow("a time out of range is no time")
            << QByteArray(R"([{"common":{"time_ms":1e999},"data":[1]},{"common":{"time_ms":2},"data":[1]}])")
            << 1 << "2: 1";
        // The "]" inside data is a string value, not a bracket, so it shows as a dash.
        QTest::newRow("strings with escapes skipped")
            << QByteArray("[{\"note\":\"a\\\"b\\\\c\\/\\b\\f\\n\\r\\t\\u00e9 \\u20AC\",\"common\":{\"time_ms\":1},"
                          "\"data\":[\"]\",1]}]")
            << 2 << "1: - 1";
        QTest::newRow("deep nesting costs bits, not stack")
            << (QByteArray("[") + QByteArray(100000, '[') + QByteArray(100000, ']')
                + R"(,{"common":{"time_ms":1},"data":[1]}])")
            << 1 << "1: 1";
        // With zero parameters a sample carries only its time.
        QTest::newRow("no parameters") << QByteArray(R"([{"common":{"time_ms":1},"data":[1,2]}])") << 0 << "1:";
        // As some editors save it; nlohmann's parser skips it too.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[{\"common\":{\"time_ms\":1},\"data\":[1]}]") << 1 << "1: 1";
        // White space may follow the mark; the empty array then gives no samples.
        QTest::newRow("byte-order mark, then white space")
            << QByteArray("\xEF\xBB\xBF \n[]") << 1 << "";
        // 1000 parameters are asked and 41 values given, but only 32 are handed over.
        QTest::newRow("more than 32 parameters asked")
            << QByteArray(R"([{"common":{"time_ms":1},"data":[)" + QByteArray("1,").repeated(40) + "1]}]") << 1000
            << "1:" + QString(" 1").repeated(32);
    }
    void validTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, parameters);
        QFETCH(QString, samples);
        const std::string s = text.toStdString();
        Recorder whole;
        const DataJson::Result r = DataJson::read(s, parameters, whole);
        QCOMPARE(r.status, DataJson::Result::Ok);
        QCOMPARE(joined(whole.lines), samples);
        // r.samples counts the sink's calls, one per recorded line.
        QCOMPARE(r.samples, uint64_t(whole.lines.size()));
        // Cut into pieces anywhere, the text reads the same.
        for (std::size_t step : {std::size_t(1), std::size_t(2), std::size_t(7)}) {
            Recorder pieces;
            // Steps 1, 2 and 7 cut the text at every place and in different patterns.
            QCOMPARE(readInSteps(s, step, parameters, pieces).status, DataJson::Result::Ok);
            QCOMPARE(joined(pieces.lines), samples);
        }
    }

    // An escaped character in a key is that character and no other: every ASCII code, with
    // lower- and upper-case hex digits, in the place of each letter of the names read.
    void escapedKeyCharacters()
    {
        // Each of the three names occurs once in this text, so the find below hits the key being
        // changed.
        const std::string sample = R"([{"common":{"time_ms":1},"data":[5]}])";
        // The 6 + 7 + 4 letters, 128 codes and 2 hex cases make 4352 reads.
        for (const std::string name : {"common", "time_ms", "data"}) {
            for (std::size_t at = 0; at < name.size(); ++at) {
                for (unsigned code = 0; code < 0x80; ++code) {
                    for (const char *format : {"\\u%04x", "\\u%04X"}) {
                        char escape[8];
                        std::snprintf(escape, sizeof escape, format, code);
                        std::string text = sample;
                        const std::string quoted = '"' + name + '"';
                        text.replace(text.find(quoted), quoted.size(),
                                     '"' + name.substr(0, at) + escape + name.substr(at + 1) + '"');
                        Recorder sink;
                        QCOMPARE(DataJson::read(text, 1, sink).status, DataJson::Result::Ok);
                        const bool same = code == static_cast<unsigned char>(name[at]);
                        // A wrong common or time_ms leaves the element without a time, so there is
                        // no sample. A wrong data still leaves the time, so there is one sample
                        // without values.
                        const QString expected = same ? "1: 5" : name == "data" ? "1:" : "";
                        if (joined(sink.lines) != expected)
                            QFAIL(qPrintable(QString::fromStdString(text) + " read as " + joined(sink.lines)));
                    }
                }
            }
        }
    }

    void invalidTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("only white space") << QByteArray(" \n ");
        QTest::newRow("an object") << QByteArray(R"({"common":{"time_ms":1}})");
        QTest::newRow("unclosed") << QByteArray(R"([{"common":{"time_ms":1},"data":[1]})");
        QTest::newRow("trailing comma") << QByteArray(R"([{"common":{"time_ms":1},"data":[1,]}])");
        QTest::newRow("trailing comma in the array") << QByteArray(R"([{"common":{"time_ms":1}},])");
        QTest::newRow("missing colon") << QByteArray(R"([{"common" {"time_ms":1}}])");
        QTest::newRow("key not a string") << QByteArray(R"([{common:{"time_ms":1}}])");
        // Anything but white space after the closing bracket is an error.
        QTest::newRow("text after the array") << QByteArray("[] []");
        QTest::newRow("unterminated string") << QByteArray("[{\"common\":{\"time_ms\":1},\"x\":\"abc");
        QTest::newRow("bad escape") << QByteArray("[{\"x\":\"\\q\"}]");
        QTest::newRow("bad unicode escape") << QByteArray("[{\"x\":\"\\u12g4\"}]");
        QTest::newRow("control character") << QByteArray("[{\"x\":\"a\tb\"}]");
        QTest::newRow("leading zero") << QByteArray(R"([{"common":{"time_ms":01}}])");
        QTest::newRow("plus sign") << QByteArray(R"([{"common":{"time_ms":+1}}])");
        QTest::newRow("bare point") << QByteArray(R"([{"common":{"time_ms":1.}}])");
        QTest::newRow("bare exponent") << QByteArray(R"([{"common":{"time_ms":1e}}])");
        QTest::newRow("lone minus") << QByteArray(R"([{"data":[-]}])");
        QTest::newRow("minus point") << QByteArray(R"([{"data":[-.5]}])");
        QTest::newRow("point before exponent") << QByteArray(R"([{"common":{"time_ms":1.e5}}])");
        QTest::newRow("two points") << QByteArray(R"([{"data":[1.5.5]}])");
        QTest::newRow("minus leading zero") << QByteArray(R"([{"data":[-01]}])");
        QTest::newRow("exponent with a point") << QByteArray(R"([{"data":[1e5.5]}])");
        QTest::newRow("NaN literal") << QByteArray(R"([{"data":[NaN]}])");
        QTest::newRow("Infinity") << QByteArray(R"([{"data":[Infinity]}])");
        QTest::newRow("misspelt null") << QByteArray(R"([{"data":[nul]}])");
        // Each of the 600 digits is valid, but a number this long must be refused.
        QTest::newRow("number too long") << "[" + QByteArray(600, '1') + "]";
        QTest::newRow("number glued to a word") << QByteArray(R"([{"data":[1x]}])");
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("byte-order mark cut short") << QByteArray("\xEF\xBB[]");
        // The mark is accepted only as the very first bytes, and only once.
        QTest::newRow("byte-order mark after white space") << QByteArray(" \xEF\xBB\xBF[]");
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[]");
        // 1001 arrays are opened and 1000 closed, so the outermost stays unclosed.
        QTest::newRow("unbalanced nesting") << (QByteArray("[") + QByteArray(1000, '[') + QByteArray(999, ']') + "]");
    }
    void invalidTexts()
    {
        QFETCH(QByteArray, text);
        const std::string s = text.toStdString();
        Recorder sink;
        // Four parameters are asked; besides Invalid, an error message must be given.
        const DataJson::Result r = DataJson::read(s, 4, sink);
        QCOMPARE(r.status, DataJson::Result::Invalid);
        QVERIFY(!r.error.empty());
        Recorder pieces;
        // Read a byte at a time, the text must still be Invalid.
        QCOMPARE(readInSteps(s, 1, 4, pieces).status, DataJson::Result::Invalid);
    }

    // Every element of the array counts, sample or not: a log of elements without one
    // sample is told from an empty one.
    void elementsAreCounted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("samples");
        QTest::newRow("empty") << QByteArray(" [ ] ") << 0 << 0;
        QTest::newRow("values") << QByteArray(R"([1,2,3,"x",null])") << 5 << 0;
        QTest::newRow("samples without a time")
            << QByteArray(R"([{"common":{}},{"data":[1]},{"common":{"time_ms":"1"}}])") << 3 << 0;
        // Only top-level elements count: the nested array and the object make 2, and only the
        // object is a sample.
        QTest::newRow("nested arrays count once") << QByteArray(R"([[1,[2,3]],{"common":{"time_ms":1}}])") << 2 << 1;
        QTest::newRow("samples") << QByteArray(R"([{"common":{"time_ms":1}},{"common":{"time_ms":2}}])") << 2 << 2;
    }
    void elementsAreCounted()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, elements);
        QFETCH(int, samples);
        const std::string s = text.toStdString();
        // The text is read once in one piece and once a byte at a time.
        for (std::size_t step : {s.size(), std::size_t(1)}) {
            Recorder sink;
            const DataJson::Result r = readInSteps(s, step, 1, sink);
            QCOMPARE(r.status, DataJson::Result::Ok);
            QCOMPARE(r.elements, uint64_t(elements));
            QCOMPARE(r.samples, uint64_t(samples));
        }
    }

    // A sink that refuses stops the reading at once; the rest of the text is not read.
    void sinkStopsTheReading()
    {
        std::string text = "[";
        for (int i = 0; i < 1000; ++i)
            text += R"({"common":{"time_ms":)" + std::to_string(i) + R"(},"data":[1]},)";
        // The closing 1 keeps the array from ending in a trailing comma, which would be invalid.
        text += "1]";
        Recorder sink;
        sink.stopAfter = 3;
        const DataJson::Result r = DataJson::read(text, 1, sink);
        QCOMPARE(r.status, DataJson::Result::Stopped);
        QCOMPARE(sink.lines.size(), std::size_t(3));
        // An offset under 200 shows the reading ended close to the third sample rather than after
        // all 1000 elements.
        QVERIFY(r.offset < 200);
    }

    // A source that throws abandons the reading with its own exception.
    void sourceMayAbandon()
    {
        struct Abandoned
        {
        };
        // The source throws on its first call, before any text is read.
        const DataJson::Source source = [](char *, std::size_t) -> std::size_t { throw Abandoned{}; };
        Recorder sink;
        // The source's own exception type comes out of read; no Result is returned.
        QVERIFY_THROWS_EXCEPTION(Abandoned, DataJson::read(source, 1, sink));
    }
};

QTEST_APPLESS_MAIN(TestDataJson)
#include "tst_datajson.moc"
