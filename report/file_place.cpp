#include "report/file_place.h"

#include "form/window_texts.h"

#include <QFileInfo>

#include <string_view>

namespace tovrane {

FilePlace filePlaceOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FilePlace::Writable;
    if (!info.isFile())
        return FilePlace::NotAFile;
    // Root may write any file, and renaming over one needs no leave to write
    // it: the mode bits say whether anyone is meant to.
    constexpr QFileDevice::Permissions kAnyoneWrites =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(info.permissions() & kAnyoneWrites) || !info.isWritable())
        return FilePlace::ReadOnly;
    return FilePlace::Writable;
}

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::optional<QString> refusalToWrite(const QString& path)
{
    switch (filePlaceOf(path)) {
    case FilePlace::Writable:
        return std::nullopt;
    case FilePlace::NotAFile:
        return fromUtf8(form::kNotARegularFile);
    case FilePlace::ReadOnly:
        return fromUtf8(form::kReadOnlyFile);
    }
    return std::nullopt;
}

} // namespace tovrane
