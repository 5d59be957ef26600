#pragma once

// The rows of a batch's second pass, shared by a few workers. Each worker
// takes the next block of rows (read under a lock, since a CSV is read in
// order), checks it on its own, and puts its output when every earlier block
// is out. The reading is the only part done one block at a time, so on two
// processors the checking is halved and the output keeps the order of the
// file, in bounded memory.

#include "cli/byte_io.h"

#include "records/csv.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::cli {

struct RowBlock {
    std::vector<CsvRecord> records; // reused from round to round
    std::size_t count = 0;          // records filled in this round
    std::size_t sequence = 0;       // its place in the file
    std::string failure;            // why reading stopped after these rows
};

class OrderedBlocks {
public:
    OrderedBlocks(CsvReader& reader, ByteSink& output, std::size_t rowsPerBlock);

    // The next rows into block; false when the input is used up or the batch
    // has stopped.
    bool take(RowBlock& block);

    // Writes the block's output once every earlier block is written; false
    // when the batch has stopped, by this block or another.
    bool put(const RowBlock& block, std::string_view output);

    // Stops the batch for a reason of the caller's (when nothing else has):
    // workers waiting for their turn give up at once.
    void stop(std::string why);

    // What stopped the batch (a read or write failure), or empty. Read it
    // once the workers are done.
    const std::string& failure() const { return failure_; }

private:
    std::mutex reading_;
    CsvReader& reader_;
    const std::size_t rowsPerBlock_;
    std::size_t nextToTake_ = 0;
    bool inputEnded_ = false;

    std::mutex writing_;
    std::condition_variable turn_;
    ByteSink& output_;
    std::size_t nextToPut_ = 0;
    std::atomic<bool> stopped_ = false; // also read by take()
    std::string failure_;
};

} // namespace tovrane::cli
