/*
 * Checks the HTTP response reader by feeding it a table of raw responses and comparing how each
 * one ends: whole with its status and body, incomplete, or refused as malformed. readInPieces
 * drives one reader through the pieces of a response, gathers the body bytes that its callback
 * hands out, and then ends the connection. The parameterized test runs every case in one read,
 * split once at each position, and split between every pair of bytes, so the ending must depend on
 * the framing alone. Two more tests check header lookup, folded and repeated values, the announced
 * length, and a head that never ends.
 */
#include "app/services/api/http_response_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace
{
// How a response ends when its connection closes after the bytes: whole (with its body), incomplete, or
// malformed on the way.
enum class Ending { Whole, Incomplete, Malformed };

// Status and body are compared only when the ending is Whole; bodyless goes to the reader's
// constructor, as for the answer to HEAD whose Content-Length announces 11 bytes that never come.
struct ReaderCase {
    const char *name;
    QByteArray bytes;
    Ending ending;
    int status = 200;
    QByteArray body = {};
    bool bodyless = false;
};

// Status is whatever the reader reports at the end, even after a Malformed throw; body holds every
// byte that the callback delivered up to then.
struct ReadOutcome {
    Ending ending;
    int status;
    QByteArray body;
};

// Reads the bytes in the pieces that `cuts` (ascending positions) make, then ends the connection.
ReadOutcome readInPieces(const ReaderCase &c, const std::vector<qsizetype> &cuts)
{
    HttpResponseReader reader(c.bodyless);
    QByteArray body;
    try {
        qsizetype from = 0;
        // Adding the total size as the last end makes the final piece run to the end of the bytes.
        // With no cuts the whole response goes in one read; cuts {4} on 11 bytes give pieces [0,4)
        // and [4,11). A cut at 0 or at the size gives an empty piece, which the reader has to take
        // without effect.
        std::vector<qsizetype> ends = cuts;
        ends.push_back(c.bytes.size());
        for (const qsizetype end : ends) {
            reader.read(QByteArrayView(c.bytes).sliced(from, end - from), [&](QByteArrayView bytes) { body += bytes; });
            from = end;
        }
    } catch (const HttpResponseReader::Malformed &) {
        // A throw from any read ends the run here, so endOfConnection is never called for a
        // malformed response.
        return { Ending::Malformed, reader.status(), body };
    }
    // The result of endOfConnection alone tells whole from incomplete; "ended by the connection"
    // (HTTP/1.0, no length) can only end whole here.
    return { reader.endOfConnection() ? Ending::Whole : Ending::Incomplete, reader.status(), body };
}

// Named endings let EXPECT_STREQ print readable values on a mismatch; the empty string is reached
// only by a value outside the enum.
const char *endingName(Ending ending)
{
    switch (ending) {
    case Ending::Whole:
        return "whole";
    case Ending::Incomplete:
        return "incomplete";
    case Ending::Malformed:
        return "malformed";
    }
    return "";
}

const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// The announced 11 bytes are exactly "hello world".
const QByteArray lengthHead = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n";

// A status of 0 marks cases where no status line was read. "length with bytes after it" expects
// the bytes past the announced length to be dropped.
const ReaderCase readerCases[] = {
    { "length", lengthHead + "hello world", Ending::Whole, 200, "hello world" },
    { "length cut", lengthHead + "hello wor", Ending::Incomplete },
    { "length with bytes after it", lengthHead + "hello worldEXTRA", Ending::Whole, 200, "hello world" },
    { "chunked", chunkedHead + "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", Ending::Whole, 200, "hello world" },
    { "chunked with extensions, trailers and upper-case sizes",
        chunkedHead + "5;name=value\r\nhello\r\nA \r\n world 123\r\n0\r\nChecksum: 1\r\n\r\n",
        Ending::Whole,
        200,
        "hello world 123" },
    { "chunked with bare line feeds",
        "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n5\nhello\n0\n\n",
        Ending::Whole,
        200,
        "hello" },
    // Every cut of a chunked body, however much of it came, leaves it incomplete.
    { "chunked cut at a chunk's end", chunkedHead + "5\r\nhello\r\n", Ending::Incomplete },
    { "chunked cut inside a chunk", chunkedHead + "5\r\nhello\r\n6\r\n wo", Ending::Incomplete },
    { "chunked cut inside a size line", chunkedHead + "5\r\nhello\r\n6", Ending::Incomplete },
    { "chunked cut before the trailers' end", chunkedHead + "5\r\nhello\r\n0\r\n", Ending::Incomplete },
    { "chunked with the length beside it",
        "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: Chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
        Ending::Whole,
        200,
        "ok" },
    { "ended by the connection",
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it",
        Ending::Whole,
        200,
        "all of it" },
    { "no content", "HTTP/1.1 204 No Content\r\n\r\n", Ending::Whole, 204 },
    { "not modified", "HTTP/1.1 304 Not Modified\r\nContent-Length: 40\r\n\r\n", Ending::Whole, 304 },
    { "an answer to HEAD", lengthHead, Ending::Whole, 200, {}, true },
    { "interim answers first",
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + lengthHead + "hello world",
        Ending::Whole,
        200,
        "hello world" },
    { "a status without a reason", "HTTP/1.1 404\r\nContent-Length: 0\r\n\r\n", Ending::Whole, 404 },
    { "cut inside the head", "HTTP/1.1 200 OK\r\nContent-Le", Ending::Incomplete },
    { "no answer", "", Ending::Incomplete, 0 },
    { "no HTTP", "<html>hello</html>\r\n\r\n", Ending::Malformed, 0 },
    { "an unreadable length", "HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\n", Ending::Malformed },
    { "two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", Ending::Malformed },
    { "an unknown transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nabc", Ending::Malformed },
    { "an unreadable chunk size", chunkedHead + "5x\r\nhello\r\n0\r\n\r\n", Ending::Malformed },
    { "a chunk longer than its size", chunkedHead + "2\r\nhello\r\n0\r\n\r\n", Ending::Malformed },
    { "a chunk size beyond any body", chunkedHead + "1000000000000000\r\n", Ending::Malformed },
    { "a protocol switch", "HTTP/1.1 101 Switching Protocols\r\n\r\n", Ending::Malformed, 101 },
};

class HttpResponseReaderEndings : public testing::TestWithParam<ReaderCase>
{
};
} // namespace

// However the bytes fall into pieces, the response ends the same way: by its framing alone.
TEST_P(HttpResponseReaderEndings, EndByTheirFramingHoweverTheBytesFall)
{
    const ReaderCase &c = GetParam();
    // Besides the unsplit read, a cut at every position from 0 to the size inclusive. For a 3-byte
    // response: {}, {0}, {1}, {2}, {3}, then {1, 2}.
    std::vector<std::vector<qsizetype>> splits { {} };
    for (qsizetype at = 0; at <= c.bytes.size(); ++at)
        splits.push_back({ at });
    std::vector<qsizetype> everyByte;
    for (qsizetype at = 1; at < c.bytes.size(); ++at)
        everyByte.push_back(at);
    splits.push_back(everyByte);

    for (const auto &cuts : splits) {
        const ReadOutcome outcome = readInPieces(c, cuts);
        // Both the unsplit read and the every-byte split print "in pieces"; only single cuts name
        // their position.
        const std::string where = cuts.size() == 1 ? "split at " + std::to_string(cuts[0]) : "in pieces";
        EXPECT_STREQ(endingName(outcome.ending), endingName(c.ending)) << where;
        if (c.ending == Ending::Whole) {
            EXPECT_EQ(outcome.status, c.status) << where;
            EXPECT_EQ(outcome.body, c.body) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Responses,
    HttpResponseReaderEndings,
    testing::ValuesIn(readerCases),
    [](const testing::TestParamInfo<ReaderCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(HttpResponseReader, TellsTheHeadersAndTheAnnouncedLength)
{
    HttpResponseReader reader;
    // The folded X-Folded line is expected to join with one space, and the repeated equal values
    // "42, 42" to read as a single 42.
    reader.read("HTTP/1.1 200 OK\r\ncontent-type: application/json\r\nX-Folded: one\r\n two\r\nContent-Length: 42, "
                "42\r\n\r\n",
        [](QByteArrayView) {});
    // With the head read but none of the 42 announced bytes, the response is not complete yet.
    EXPECT_TRUE(reader.headRead());
    EXPECT_FALSE(reader.complete());
    EXPECT_EQ(reader.header("Content-Type"), "application/json");
    EXPECT_EQ(reader.header("x-folded"), "one two");
    // An absent header reads as an empty array.
    EXPECT_EQ(reader.header("Location"), QByteArray());
    EXPECT_EQ(reader.announcedLength(), std::optional<qint64>(42));

    HttpResponseReader chunked;
    chunked.read(chunkedHead, [](QByteArrayView) {});
    // A chunked response announces no length.
    EXPECT_EQ(chunked.announcedLength(), std::nullopt);
}

TEST(HttpResponseReader, RefusesAHeadWithoutEnd)
{
    HttpResponseReader reader;
    // No blank line ever ends this head, so the throw must come during read itself: the reader's
    // limit on a head lies below these 70,000 bytes.
    const QByteArray endless = "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(70'000, 'a');
    EXPECT_THROW(reader.read(endless, [](QByteArrayView) {}), HttpResponseReader::Malformed);
}
