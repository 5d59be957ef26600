#pragma once

// Bytes read in pieces, so a file of any size is read in bounded memory and
// a failed read is told rather than taken for the end.

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrane {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into data; 0 at the end, or when reading failed.
    virtual std::size_t read(char* data, std::size_t size) = 0;
    // Back to the first byte, for a second pass.
    virtual bool rewind() = 0;
    // Why the last read or rewind failed; empty when none did.
    const std::string& failure() const { return failure_; }

protected:
    std::string failure_;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view text)
        : text_(text)
    {
    }
    std::size_t read(char* data, std::size_t size) override;
    bool rewind() override;

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace tovrane
