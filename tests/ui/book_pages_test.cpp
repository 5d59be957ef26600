// The book laid out in pages, as printing and the PDF lay it out: a heading
// never ends a page without what it heads, and the breaks that keep them
// together are taken back once the pages are painted.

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

book::BookContent workedExample(std::initializer_list<std::pair<std::string, std::string>> given)
{
    DesignInputs inputs = openingInputs();
    for (const auto& [name, text] : given)
        inputs.*findInputField(name)->text = text;
    return book::bookOf(Edition::Gbj10_89, CheckKind::General, inputs, true, "2002.09.0007",
                        "2026-12-13");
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
