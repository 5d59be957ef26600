// The book laid out in pages, as printing and the PDF lay it out: a heading
// never ends a page without what it heads, the signatures never stand alone
// on a page, and the breaks that keep them so are taken back once the pages
// are painted.

#include "ui/book_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace tovrane::ui {
namespace {

book::BookContent workedExample(std::initializer_list<std::pair<std::string, std::string>> given,
                                bool withDesign = true)
{
    DesignInputs inputs = openingInputs();
    for (const auto& [name, text] : given)
        inputs.*findInputField(name)->text = text;
    return book::bookOf(Edition::Gbj10_89, CheckKind::General, inputs, withDesign, "2002.09.0007",
                        "2026-12-13");
}

int pageOf(double y, const QTextDocument& document)
{
    return static_cast<int>(y / document.pageSize().height());
}

// The top of a block's line, laid out.
double lineTop(const QTextDocument& document, const QTextBlock& block, int line)
{
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLine laid = block.layout()->lineAt(line);
    return top + (laid.isValid() ? laid.y() : 0);
}

// The signatures (the last heading, down to the last line of text) apart
// from what stands before them, or split over two pages.
bool signaturesStandAlone(const QTextDocument& document)
{
    QTextBlock before;
    QTextBlock heading;
    QTextBlock last;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 0) {
            heading = block;
            before = last;
        }
        if (!block.text().isEmpty())
            last = block;
    }
    const int page = pageOf(lineTop(document, heading, 0), document);
    return pageOf(lineTop(document, before, before.layout()->lineCount() - 1), document) != page ||
           pageOf(lineTop(document, last, 0), document) != page;
}

// The headings that end a page, their next line on a later one.
QStringList headingsLeftAtAPageEnd(const QTextDocument& document)
{
    QStringList left;
    const double page = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid())
            continue;
        const double nextTop = layout->blockBoundingRect(next).top(); // laid out first
        const QTextLine line = next.layout()->lineAt(0);
        const double nextLine = nextTop + (line.isValid() ? line.y() + line.height() : 0);
        if (static_cast<int>(layout->blockBoundingRect(block).bottom() / page) !=
            static_cast<int>(nextLine / page))
            left << block.text();
    }
    return left;
}

// Over a sweep of page heights some heading falls at a page end unless it is
// moved; moved, none does, the drawing and the tables included.
TEST(BookPages, KeepEachHeadingWithWhatFollows)
{
    for (const book::BookContent& content :
         {workedExample({{"vv", "150"}}),
          workedExample(
              {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}})}) {
        int orphansUnmoved = 0;
        for (double height = 500; height <= 1100; height += 13) {
            const std::unique_ptr<QTextDocument> document = bookDocument(content);
            document->setPageSize(QSizeF(680, height));
            orphansUnmoved += static_cast<int>(headingsLeftAtAPageEnd(*document).size());
            keepHeadingsWithNext(*document);
            EXPECT_EQ(headingsLeftAtAPageEnd(*document), QStringList()) << "page height " << height;
        }
        EXPECT_GT(orphansUnmoved, 0) << "the sweep never put a heading at a page end";
    }
}

// Over a sweep of page heights the signatures fall alone on a page unless
// they are kept with the last section; kept, they never do, with the design
// table as the last section or the warnings.
TEST(BookPages, KeepTheSignaturesWithTheLastSection)
{
    for (const book::BookContent& content :
         {workedExample({{"vv", "150"}}), workedExample({{"vv", "150"}}, false),
          workedExample({{"vv", "50"}}, false)}) {
        int aloneUnmoved = 0;
        for (double height = 500; height <= 1100; height += 7) {
            const std::unique_ptr<QTextDocument> document = bookDocument(content);
            document->setPageSize(QSizeF(680, height));
            aloneUnmoved += signaturesStandAlone(*document);
            keepHeadingsWithNext(*document);
            EXPECT_FALSE(signaturesStandAlone(*document)) << "page height " << height;
            EXPECT_EQ(headingsLeftAtAPageEnd(*document), QStringList()) << "page height " << height;
        }
        EXPECT_GT(aloneUnmoved, 0) << "the sweep never left the signatures alone";
    }
}

TEST(BookPages, TakesItsBreaksBackOncePainted)
{
    const std::unique_ptr<QTextDocument> document = bookDocument(workedExample({{"vv", "150"}}));
    const QString before = document->toHtml();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    paintBookPages(*document, writer);
    EXPECT_EQ(document->toHtml(), before);
}

} // namespace
} // namespace tovrane::ui
