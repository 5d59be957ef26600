#pragma once

// Rows of a batch in blocks, passed from the thread that reads them to the
// one that checks and writes them. Two blocks go round: one is read while
// the other is checked, so reading and checking share the work of a batch
// on two processors, in bounded memory and in the order of the file.

#include "engine/csv.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tovrane::cli {

struct RowBlock {
    std::vector<CsvRecord> records; // reused from round to round
    std::size_t count = 0;          // records filled in this round
    bool last = false;              // the file ends after these
    std::string failure;            // why reading stopped, when it failed
};

// A queue of blocks that either side may close: a pop on a closed, empty
// queue gives nothing, so neither side waits for a partner that has stopped.
class BlockQueue {
public:
    void push(RowBlock* block)
    {
        {
            const std::lock_guard lock(mutex_);
            blocks_.push_back(block);
        }
        ready_.notify_one();
    }
    std::optional<RowBlock*> pop()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !blocks_.empty() || closed_; });
        if (blocks_.empty())
            return std::nullopt;
        RowBlock* block = blocks_.front();
        blocks_.pop_front();
        return block;
    }
    void close()
    {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<RowBlock*> blocks_;
    bool closed_ = false;
};

} // namespace tovrane::cli
