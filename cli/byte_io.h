#pragma once

// Input read and output written in pieces, so a batch of any size runs in
// bounded memory, and every failure is told rather than passed as success.

#include "cli/problem.h"
#include "records/byte_source.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane::cli {

using tovrane::ByteSource;
using tovrane::MemorySource;

// A file descriptor that this source owns and closes.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd)
        : fd_(fd)
    {
    }
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::size_t read(char* data, std::size_t size) override;
    bool rewind() override;
    int descriptor() const { return fd_; }

private:
    int fd_;
};

// Opens the input of a batch so that it can be read twice: a regular file as
// it is; anything else that cannot be read twice (standard input as "-",
// /dev/stdin, a pipe, a FIFO, a process substitution) is first copied to an
// unnamed temporary file in $TMPDIR (else /tmp). Null with the problem on
// failure: a file that cannot be opened is a usage error, a copy that cannot
// be read or written a failure.
std::variant<std::unique_ptr<FileSource>, Problem> openInput(const std::string& path);

// True when both descriptors are the same regular file: the output would be
// written into the input being read.
bool sameRegularFile(int first, int second);

// True when the path names (through any links) the regular file the
// descriptor reads: a book written there would replace its own input.
bool isFileAt(int descriptor, const std::string& path);

// Writes a whole file: into a temporary file beside it, then renamed over it,
// so a write that fails part-way leaves an earlier file as it was. A symbolic
// link is written through, to the file at the end of its chain (made there
// when it does not exist yet); a file replaced keeps its permissions. The
// temporary name is short and of fixed length, so any name the system takes
// can be written. Only a regular file is replaced: a pipe, a device, a
// socket or a folder is refused, and so is a read-only file (by its mode
// bits too, which root is not stopped by). A failure names the file as
// `what` ("the calculation book") and says why.
std::optional<Problem> replaceFileWith(const std::string& path, std::string_view bytes,
                                       std::string_view what);

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Takes the bytes; false once writing has failed.
    virtual bool write(std::string_view bytes) = 0;
    // Writes out what is held; false once writing has failed.
    virtual bool flush() = 0;
    const std::string& failure() const { return failure_; }
    // The reader went away (a closed pipe): not a failure to report.
    bool readerGone() const { return readerGone_; }

protected:
    std::string failure_;
    bool readerGone_ = false;
};

class StringSink final : public ByteSink {
public:
    bool write(std::string_view bytes) override;
    bool flush() override { return true; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A file descriptor, written in pieces of about a mebibyte; not closed.
class FileSink final : public ByteSink {
public:
    explicit FileSink(int fd)
        : fd_(fd)
    {
    }
    bool write(std::string_view bytes) override;
    bool flush() override;

private:
    bool fail(); // says why the last write failed; false

    int fd_;
    std::string held_;
};

} // namespace tovrane::cli
