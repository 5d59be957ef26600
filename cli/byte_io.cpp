#include "cli/byte_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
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

std::variant<std::unique_ptr<FileSource>, Problem> openInput(const std::string& path)
{
    const int fd =
        path == "-" ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_BINARY);
    if (fd < 0)
        return usageProblem("cannot read \"" + path + "\": " + systemReason());
    auto input = std::make_unique<FileSource>(fd);
    if (readableTwice(fd))
        return input;

    // Read once, into a temporary file that can be read twice.
    const int copy = temporaryFile();
    if (copy < 0)
        return failedProblem("cannot make a temporary file for \"" + path +
                             "\": " + systemReason());
    auto source = std::make_unique<FileSource>(copy);
    std::string piece(kPiece, '\0');
    while (const std::size_t count = input->read(piece.data(), piece.size())) {
        if (!writeAll(copy, std::string_view(piece.data(), count)))
            return failedProblem("cannot copy \"" + path +
                                 "\" to a temporary file: " + systemReason());
    }
    if (!input->failure().empty())
        return failedProblem(path + ": " + input->failure());
    if (!source->rewind())
        return failedProblem(source->failure());
    return source;
}

// Windows gives no file numbers (st_ino is 0): there, no two files are
// known to be one.
bool sameRegularFile(int first, int second)
{
    struct stat a {};
    struct stat b {};
    return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && S_ISREG(a.st_mode) &&
           a.st_ino != 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isFileAt(int descriptor, const std::string& path)
{
    // stat follows links, as the writing does.
    struct stat a {};
    struct stat b {};
    return ::fstat(descriptor, &a) == 0 && ::stat(path.c_str(), &b) == 0 && S_ISREG(a.st_mode) &&
           a.st_ino != 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

namespace fs = std::filesystem;

struct Target {
    std::string path;             // the file the bytes go to
    std::optional<unsigned> mode; // its type and permissions, when something is there
};

// The file a name leads to: the name itself, or the end of the chain of
// symbolic links it starts, each relative one read from its link's folder.
// The bytes are written there, so a link stays a link and the file it names
// is the one replaced. A link whose file does not exist yet (dangling) gets
// its file made where it points, as the shell's > and cp do: the link says
// where the engineer keeps the book, and its first book is written there like
// every later one; a folder on the way that is missing is said as the reason.
std::variant<Target, std::string> targetOf(const std::string& path)
{
    Target target{.path = path, .mode = std::nullopt};
#ifndef _WIN32
    constexpr int kMostLinks = 40; // Linux's own limit on a chain
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return target; // a new file
            return systemReason();
        }
        if (!S_ISLNK(status.st_mode)) {
            target.mode = status.st_mode;
            return target;
        }
        if (links == kMostLinks)
            return std::string(std::strerror(ELOOP));
        std::error_code error;
        const fs::path next = fs::read_symlink(target.path, error);
        if (error)
            return error.message();
        target.path = (fs::path(target.path).parent_path() / next).string();
    }
#else
    return target;
#endif
}

// Why what is at the target is not replaced, if it is not. Only a regular
// file is: a pipe, a device or a socket renamed over would be gone for
// whatever uses it (as root, /dev/null itself), and a folder is no book.
// Renaming over a file needs no leave to write it, and root may write any
// file, so a book made read-only is told by its mode bits (no one may write
// it) as much as by the system (this user may not).
std::optional<std::string> refusalOf(const Target& target)
{
#ifndef _WIN32
    if (!target.mode)
        return std::nullopt;
    const auto mode = static_cast<mode_t>(*target.mode);
    if (!S_ISREG(mode)) {
        const char* kind = S_ISDIR(mode)                    ? "it is a folder, "
                           : S_ISFIFO(mode)                 ? "it is a named pipe, "
                           : S_ISCHR(mode) || S_ISBLK(mode) ? "it is a device, "
                           : S_ISSOCK(mode)                 ? "it is a socket, "
                                                            : "it is ";
        return std::string(kind) + "not a regular file";
    }
    if ((mode & 0222) == 0 || (::access(target.path.c_str(), W_OK) != 0 && errno == EACCES))
        return std::string("it is read-only; make it writable (chmod u+w) or write another file");
#else
    (void)target;
#endif
    return std::nullopt;
}

// A new file in the folder, named ".tovrane-" and eight random letters: of
// fixed length, so the final name may be as long as the system allows. O_EXCL
// makes it this run's own whatever lies there (a file, a planted link), as
// mkstemp does, and the mode 0666 leaves a new file's permissions to the
// umask, as for any file the user makes. The descriptor, or -1 with errno.
int createTemporary(const fs::path& folder, std::string& name)
{
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string leaf = ".tovrane-";
        for (int i = 0; i < 8; ++i)
            leaf += kLetters[random() % kLetters.size()];
        name = (folder / leaf).string();
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_BINARY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::optional<Problem> replaceFileWith(const std::string& path, std::string_view bytes,
                                       std::string_view what)
{
    const auto failed = [&](const std::string& reason) {
        return failedProblem("cannot write " + std::string(what) + " \"" + path + "\": " + reason);
    };
    auto found = targetOf(path);
    if (const auto* reason = std::get_if<std::string>(&found))
        return failed(*reason);
    const Target& target = std::get<Target>(found);
    // Where a link led elsewhere, a failure names the file it led to.
    const std::string where =
        target.path == path ? std::string() : "its link leads to \"" + target.path + "\": ";
    if (const std::optional<std::string> refusal = refusalOf(target))
        return failed(where + *refusal);
    std::string temporary;
    const int fd = createTemporary(fs::path(target.path).parent_path(), temporary);
    if (fd < 0)
        return failed(where + systemReason());
    bool written = writeAll(fd, bytes);
#ifndef _WIN32
    // A book rewritten keeps the permissions the file had (0600 stays 0600).
    if (written && target.mode)
        written = ::fchmod(fd, static_cast<mode_t>(*target.mode & 07777)) == 0;
#endif
    const std::string writeReason = written ? std::string() : systemReason();
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (!written || !closed) {
        const std::string reason = written ? systemReason() : writeReason;
        fs::remove(temporary, error);
        return failed(where + reason);
    }
    fs::rename(temporary, target.path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failed(where + error.message());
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
