#include "cli/byte_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Windows opens files in text mode unless told, which would turn CR LF into
// LF on the way in; elsewhere there is no such mode, and no O_CLOEXEC there.
#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

namespace tovrane::cli {
namespace {

constexpr std::size_t kPiece = 1 << 20;

std::string systemReason()
{
    return std::strerror(errno);
}

// Writes all bytes, retrying after interruptions and short writes.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(
            fd, bytes.data(), static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FileSource::~FileSource()
{
    ::close(fd_);
}

std::size_t FileSource::read(char* data, std::size_t size)
{
    for (;;) {
        const auto count =
            ::read(fd_, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno == EINTR)
            continue;
        failure_ = "cannot read: " + systemReason();
        return 0;
    }
}

bool FileSource::rewind()
{
    if (::lseek(fd_, 0, SEEK_SET) == 0)
        return true;
    failure_ = "cannot read the input a second time: " + systemReason();
    return false;
}

std::unique_ptr<ByteSource> openInput(const std::string& path, std::string& failure)
{
    if (path != "-") {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_BINARY);
        if (fd < 0) {
            failure = "cannot read \"" + path + "\": " + systemReason();
            return nullptr;
        }
        return std::make_unique<FileSource>(fd);
    }

    // Standard input is read once, into a file that vanishes when closed.
    std::FILE* spool = std::tmpfile();
    if (!spool) {
        failure = "cannot make a temporary file for standard input: " + systemReason();
        return nullptr;
    }
    const int fd = ::dup(::fileno(spool));
    std::fclose(spool);
    if (fd < 0) {
        failure = "cannot make a temporary file for standard input: " + systemReason();
        return nullptr;
    }
    auto source = std::make_unique<FileSource>(fd);
    FileSource input(::dup(STDIN_FILENO));
    std::string piece(kPiece, '\0');
    while (const std::size_t count = input.read(piece.data(), piece.size())) {
        if (!writeAll(fd, std::string_view(piece.data(), count))) {
            failure = "cannot copy standard input to a temporary file: " + systemReason();
            return nullptr;
        }
    }
    if (!input.failure().empty()) {
        failure = "standard input: " + input.failure();
        return nullptr;
    }
    if (!source->rewind()) {
        failure = source->failure();
        return nullptr;
    }
    return source;
}

bool StringSink::write(std::string_view bytes)
{
    text_ += bytes;
    return true;
}

bool FileSink::write(std::string_view bytes)
{
    if (!failure_.empty() || readerGone_)
        return false;
    // A large piece goes out as it is, without a copy into the held bytes.
    if (bytes.size() >= kPiece / 16 && flush()) {
        if (writeAll(fd_, bytes))
            return true;
        held_.clear();
        return fail();
    }
    held_ += bytes;
    return held_.size() < kPiece || flush();
}

bool FileSink::flush()
{
    if (!failure_.empty() || readerGone_)
        return false;
    if (writeAll(fd_, held_)) {
        held_.clear();
        return true;
    }
    held_.clear();
    return fail();
}

bool FileSink::fail()
{
    if (errno == EPIPE)
        readerGone_ = true;
    else
        failure_ = "cannot write the output: " + systemReason();
    return false;
}

} // namespace tovrane::cli
