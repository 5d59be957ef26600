#include "records/byte_source.h"

#include <algorithm>
#include <cstring>

namespace tovrane {

std::size_t MemorySource::read(char* data, std::size_t size)
{
    const std::size_t count = std::min(size, text_.size() - position_);
    std::memcpy(data, text_.data() + position_, count);
    position_ += count;
    return count;
}

bool MemorySource::rewind()
{
    position_ = 0;
    return true;
}

} // namespace tovrane
