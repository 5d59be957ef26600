#pragma once

// The encoding of a file of beams: UTF-8, or else GBK (code page 936), as a
// spreadsheet on Chinese Windows saves CSV. It is decided on the whole file,
// watched as it is read in pieces, and then the file is read again as UTF-8,
// decoded where it is GBK, so the batch, the project's book, the window and
// the page read the same file the same way.

#include "records/byte_source.h"
#include "records/gbk.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane {

enum class TextEncoding { Utf8, Gbk };

// Why a file is in neither encoding, and the line at fault.
struct EncodingProblem {
    enum class Kind {
        // Neither UTF-8 nor GBK: the line where the encoding that read
        // further broke, as that is likely the one meant.
        Neither,
        // It begins with UTF-8's byte-order mark, so it is taken at its word,
        // but it is not UTF-8: the line where it breaks.
        MarkedButNotUtf8,
    };
    Kind kind = Kind::Neither;
    std::size_t line = 1;
};

// UTF-8 checked in pieces, a character split between two pieces checked once
// the second comes.
class Utf8Check {
public:
    // The place in the piece of the first byte that is not UTF-8, or the
    // piece's size when every byte is.
    std::size_t check(std::string_view piece);
    // No character is left begun: the text may end here.
    bool atBoundary() const { return pending_ == 0; }

private:
    int pending_ = 0; // continuation bytes still to come
    // The range of the next of them.
    unsigned char low_ = 0;
    unsigned char high_ = 0;
};

// Reads another source as it is, watching its bytes for their encoding.
class EncodingWatch final : public ByteSource {
public:
    explicit EncodingWatch(ByteSource& source)
        : source_(source)
    {
    }
    std::size_t read(char* data, std::size_t size) override;
    bool rewind() override;
    // Reads what is left of the source, keeping none of it, so the verdict
    // is on every byte; false when a read failed, said by failure().
    bool readRest();
    // Once every byte is read: UTF-8 when all of it is, else GBK when all of
    // it is (unless it begins with UTF-8's byte-order mark), else the problem.
    std::variant<TextEncoding, EncodingProblem> verdict() const;

private:
    void watch(std::string_view piece);
    // The line where the bytes broke the encoding, a character left begun
    // breaking the last; 0 where they hold to it.
    std::size_t brokenOn(TextEncoding encoding) const;

    ByteSource& source_;
    Utf8Check utf8_;
    GbkDecoder gbk_;
    std::string head_;           // up to the first three bytes, for the mark
    std::size_t lineBreaks_ = 0; // before the piece being watched
    std::size_t utf8Broken_ = 0; // the line where UTF-8 broke; 0 while it holds
    std::size_t gbkBroken_ = 0;  // and GBK
};

// The encoding of a text in memory, decided as the watch decides it.
std::variant<TextEncoding, EncodingProblem> encodingOf(std::string_view bytes);

// A text in memory in UTF-8, decoded from GBK where it is not UTF-8.
struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};
std::variant<DecodedText, EncodingProblem> decodeText(std::string_view bytes);

// A source read as UTF-8 once its encoding is known: a UTF-8 file as it is,
// a GBK file decoded. Bytes that no longer hold to the encoding (the file
// changed since it was decided) fail the read that finds them, with their
// line; a GBK file that would be taken for UTF-8 now (UTF-8 throughout, or
// beginning with its byte-order mark) fails at its end.
class Utf8Source final : public ByteSource {
public:
    Utf8Source(ByteSource& source, TextEncoding encoding)
        : source_(source)
        , encoding_(encoding)
    {
    }
    std::size_t read(char* data, std::size_t size) override;
    bool rewind() override;

private:
    // The piece holds to the encoding (a GBK piece decoded into decoded_);
    // else failure_ says where it does not.
    bool holds(std::string_view piece);
    // The source's end: a read that failed, a character left begun, or a GBK
    // file that reads as UTF-8 now.
    void end();
    std::string changedAt(std::size_t line) const;

    ByteSource& source_;
    TextEncoding encoding_;
    Utf8Check utf8_;
    GbkDecoder gbk_;
    bool utf8Broken_ = false; // of a GBK file: some byte is not UTF-8
    std::string head_;        // of a GBK file: up to its first three bytes
    std::size_t lineBreaks_ = 0;
    std::string raw_;     // a GBK piece as read
    std::string decoded_; // and in UTF-8, given from taken_ on
    std::size_t taken_ = 0;
};

} // namespace tovrane
