// The calculation book from any fourteen texts, by every edition and both
// checks, with and without the design table: the page and its drawing are
// well formed (every tag closed in order, every "&" an entity), no input
// text reaches the page unescaped, and no number is written as nan or inf.

#include "book/calculation_book.h"
#include "book/section_drawing.h"
#include "engine/shown_text.h"
#include "fuzzed_inputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tovrane;

namespace {

bool isVoidElement(std::string_view name)
{
    for (const std::string_view element : {"meta", "br", "img", "hr", "col", "link", "input"}) {
        if (name == element)
            return true;
    }
    return false;
}

// Tags open and close in order, "<" only starts a tag, "&" only an entity.
bool wellFormed(std::string_view page)
{
    std::vector<std::string_view> open;
    std::size_t at = 0;
    while (at < page.size()) {
        if (page[at] == '&') {
            const std::size_t end = page.find(';', at);
            if (end == std::string_view::npos || end - at > 8)
                return false;
            at = end + 1;
            continue;
        }
        if (page[at] != '<') {
            ++at;
            continue;
        }
        const std::size_t end = page.find('>', at);
        if (end == std::string_view::npos)
            return false;
        std::string_view tag = page.substr(at + 1, end - at - 1);
        at = end + 1;
        if (tag.starts_with('!') || tag.starts_with('?')) // doctype, comment
            continue;
        const bool closing = tag.starts_with('/');
        const bool selfClosing = tag.ends_with('/');
        if (closing)
            tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\n/"));
        if (name.empty() || !std::ranges::all_of(name, [](char ch) {
                return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                       (ch >= '0' && ch <= '9');
            }))
            return false;
        if (closing) {
            if (open.empty() || open.back() != name)
                return false;
            open.pop_back();
        } else if (!selfClosing && !isVoidElement(name)) {
            open.push_back(name);
        }
    }
    return open.empty();
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& ch : out)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return out;
}

bool holdsNanOrInf(std::string_view text)
{
    const std::string low = lowered(text);
    return low.find("nan") != std::string::npos || low.find("inf") != std::string::npos;
}

// Says where a nan or inf was written, for the failure's report.
void showNanOrInf(std::string_view text)
{
    const std::string low = lowered(text);
    for (const char* word : {"nan", "inf"}) {
        for (std::size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1))
            std::fprintf(stderr, "…%s…\n",
                         std::string(text.substr(at > 80 ? at - 80 : 0, 120)).c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    const DesignInputs inputs = fuzz::fuzzedInputs(input);
    bool typedNanOrInf = false;
    for (const InputField& field : kInputFields) {
        // As the page repeats it too: "\n" and "an" typed read "\nan" there.
        typedNanOrInf = typedNanOrInf || holdsNanOrInf(inputs.*field.text) ||
                        holdsNanOrInf(shownText(inputs.*field.text));
    }
    const Edition edition = kEditionNames[(mode >> 2) % kEditionNames.size()].edition;
    const CheckKind kind = mode & 1 ? CheckKind::Concentrated : CheckKind::General;
    const bool withDesign = (mode & 2) != 0;

    book::BookContent content =
        book::bookOf(edition, kind, inputs, withDesign, "2002.09.0007", "2026-12-13");
    const std::string page = book::renderCalculationBook(content);
    const std::string svg = book::sectionDrawing(kind, inputs).svg;
    FUZZ_ASSERT(wellFormed(page));
    FUZZ_ASSERT(svg.empty() || wellFormed(svg));
    FUZZ_ASSERT(page.find("<script") == std::string::npos);
    if (!typedNanOrInf) {
        if (holdsNanOrInf(page)) {
            for (const InputField& field : kInputFields)
                std::fprintf(stderr, "%s=%s ", std::string(field.name).c_str(),
                             shownText(inputs.*field.text).c_str());
            std::fprintf(stderr, "\n");
            showNanOrInf(page);
        }
        FUZZ_ASSERT(!holdsNanOrInf(page));
        FUZZ_ASSERT(!holdsNanOrInf(svg));
    }
    return 0;
}
