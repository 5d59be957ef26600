#include "cli/ordered_blocks.h"

namespace tovrane::cli {

OrderedBlocks::OrderedBlocks(CsvReader& reader, ByteSink& output, std::size_t rowsPerBlock)
    : reader_(reader)
    , rowsPerBlock_(rowsPerBlock)
    , output_(output)
{
}

bool OrderedBlocks::take(RowBlock& block)
{
    const std::lock_guard lock(reading_);
    if (inputEnded_ || stopped_)
        return false;
    if (block.records.size() < rowsPerBlock_)
        block.records.resize(rowsPerBlock_);
    block.count = 0;
    block.failure.clear();
    block.sequence = nextToTake_++;
    while (block.count < rowsPerBlock_) {
        switch (reader_.next(block.records[block.count])) {
        case CsvReader::Status::Record:
            ++block.count;
            continue;
        case CsvReader::Status::Failed:
            block.failure = reader_.failure();
            break;
        case CsvReader::Status::End:
            break;
        }
        inputEnded_ = true;
        break;
    }
    // A block without rows is still put, so the turns stay in sequence.
    return true;
}

bool OrderedBlocks::put(const RowBlock& block, std::string_view output)
{
    std::unique_lock lock(writing_);
    turn_.wait(lock, [&] { return stopped_ || nextToPut_ == block.sequence; });
    if (stopped_)
        return false;
    if (!output_.write(output)) {
        failure_ = output_.failure();
        stopped_ = true;
    } else if (!block.failure.empty()) {
        failure_ = block.failure;
        stopped_ = true;
    }
    ++nextToPut_;
    const bool goOn = !stopped_;
    lock.unlock();
    turn_.notify_all();
    return goOn;
}

void OrderedBlocks::stop(std::string why)
{
    {
        const std::lock_guard lock(writing_);
        if (!stopped_)
            failure_ = std::move(why);
        stopped_ = true;
    }
    turn_.notify_all();
}

} // namespace tovrane::cli
