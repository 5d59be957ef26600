#pragma once

#include <string>
#include <string_view>

namespace tovrane {

// An input text as a message repeats it: valid UTF-8 with every control
// character written as an escape (\n, \r, \t, \x1b), and every byte that is
// not UTF-8 replaced by U+FFFD. A typed line break can then never make a
// warning look like a line of output of its own.
std::string shownText(std::string_view raw);

// Where the first byte that is not part of well-formed UTF-8 lies; the
// text's size when all of it is UTF-8.
std::size_t firstInvalidUtf8(std::string_view text);

} // namespace tovrane
