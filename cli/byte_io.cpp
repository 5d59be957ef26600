#include "cli/byte_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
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

namespace {

bool readableTwice(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::lseek(fd, 0, SEEK_CUR) >= 0;
}

// An unnamed file that vanishes when closed, in $TMPDIR as the user asks.
int temporaryFile()
{
#ifdef _WIN32
    std::FILE* spool = std::tmpfile();
    if (!spool)
        return -1;
    const int fd = ::dup(::fileno(spool));
    std::fclose(spool);
    return fd;
#else
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/tovrane-input-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
#endif
}

} // namespace

std::unique_ptr<FileSource> openInput(const std::string& path, Problem& problem)
{
    const int fd =
        path == "-" ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_BINARY);
    if (fd < 0) {
        problem = usageProblem("cannot read \"" + path + "\": " + systemReason());
        return nullptr;
    }
    auto input = std::make_unique<FileSource>(fd);
    if (readableTwice(fd))
        return input;

    // Read once, into a temporary file that can be read twice.
    const int copy = temporaryFile();
    if (copy < 0) {
        problem =
            failedProblem("cannot make a temporary file for \"" + path + "\": " + systemReason());
        return nullptr;
    }
    auto source = std::make_unique<FileSource>(copy);
    std::string piece(kPiece, '\0');
    while (const std::size_t count = input->read(piece.data(), piece.size())) {
        if (!writeAll(copy, std::string_view(piece.data(), count))) {
            problem = failedProblem("cannot copy \"" + path +
                                    "\" to a temporary file: " + systemReason());
            return nullptr;
        }
    }
    if (!input->failure().empty()) {
        problem = failedProblem(path + ": " + input->failure());
        return nullptr;
    }
    if (!source->rewind()) {
        problem = failedProblem(source->failure());
        return nullptr;
    }
    return source;
}

bool sameRegularFile(int first, int second)
{
    struct stat a {};
    struct stat b {};
    return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && S_ISREG(a.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::optional<std::string> replaceFileWith(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const std::string temporary = path + ".tovrane-" + std::to_string(::getpid()) + ".tmp";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_BINARY, 0666);
    if (fd < 0)
        return systemReason();
    const bool written = writeAll(fd, bytes);
    const std::string writeReason = written ? std::string() : systemReason();
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (!written || !closed) {
        const std::string reason = written ? systemReason() : writeReason;
        fs::remove(temporary, error);
        return reason;
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error.message();
    }
    return std::nullopt;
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
