#pragma once

// A source that hands out its text in pieces of a given size, as a pipe
// does, so records and characters fall across refills at every place.

#include "records/byte_source.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tovrane::test {

class PieceSource final : public ByteSource {
public:
    PieceSource(std::string_view text, std::size_t piece)
        : text_(text)
        , piece_(piece)
    {
    }
    std::size_t read(char* data, std::size_t size) override
    {
        const std::size_t count = std::min({size, piece_, text_.size() - offset_});
        std::copy_n(text_.data() + offset_, count, data);
        offset_ += count;
        return count;
    }
    bool rewind() override
    {
        offset_ = 0;
        return true;
    }

private:
    std::string_view text_;
    std::size_t piece_;
    std::size_t offset_ = 0;
};

} // namespace tovrane::test
