#pragma once

// What stands where a file is to be written by name, asked before writing:
// only a regular file that may be written is replaced or added to. A pipe
// would hold the window until something read it, a device would swallow the
// bytes (and, renamed over, be gone for everything else that uses it), and a
// read-only file is one the user meant to stay as it is.

#include <QString>

#include <optional>

namespace tovrane {

enum class FilePlace {
    Writable, // nothing there yet, or a regular file that may be written
    NotAFile, // a folder, a device, a pipe or a socket
    ReadOnly, // a regular file whose mode bits let no one write it, or not this user
};

// Follows symbolic links, as writing does.
FilePlace filePlaceOf(const QString& path);

// Why nothing is written at the path, as a warning says it in brackets
// ("文件为只读"); none when it may be written.
std::optional<QString> refusalToWrite(const QString& path);

} // namespace tovrane
