#include "ui/book_document.h"

#include "book/section_drawing.h"
#include "book/typefaces.h"
#include "form/window_texts.h"
#include "report/file_place.h"
#include "ui/utf8_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <span>
#include <vector>

namespace tovrane::ui {
namespace {

constexpr int kSvgObject = QTextFormat::UserObject + 1;

// The Latin serif first, so that symbols and numbers take it and Chinese
// falls through to the Song face, as in a browser.
QFont bookFont()
{
    QFont font;
    font.setFamilies({fromUtf8(book::kLatinFace), fromUtf8(book::kChineseFace)});
    font.setPointSizeF(10);
    return font;
}

// Sets a drawing's line of text as text, run by run: Qt's SVG renderer
// would turn it into outlines that a PDF reader cannot search.
void drawText(QPainter& painter, const book::DrawingText& text)
{
    const auto fontFor = [](const book::TextRun& run) {
        QFont font = bookFont();
        font.setPixelSize(run.subscript ? 9 : 12);
        font.setItalic(run.italic);
        return font;
    };
    double width = 0;
    for (const book::TextRun& run : text.runs)
        width += QFontMetricsF(fontFor(run)).horizontalAdvance(fromUtf8(run.text));
    double x = text.x;
    if (text.anchor == book::DrawingText::Anchor::Middle)
        x -= width / 2;
    else if (text.anchor == book::DrawingText::Anchor::End)
        x -= width;
    for (const book::TextRun& run : text.runs) {
        const QFont font = fontFor(run);
        const QString piece = fromUtf8(run.text);
        painter.setFont(font);
        painter.drawText(QPointF(x, text.y + (run.subscript ? 3 : 0)), piece);
        x += QFontMetricsF(font).horizontalAdvance(piece);
    }
}

// Draws the section at its own size: the shapes from their SVG, the texts
// as text.
class DrawingObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    DrawingObject(book::SectionDrawing drawing, QObject* parent)
        : QObject(parent)
        , drawing_(std::move(drawing))
        , shapes_(QByteArray::fromStdString(drawing_.svgShapes))
    {
    }

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override
    {
        return {drawing_.width, drawing_.height};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat&) override
    {
        shapes_.render(painter, rect);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / drawing_.width, rect.height() / drawing_.height);
        painter->setPen(Qt::black);
        for (const book::DrawingText& text : drawing_.texts)
            drawText(*painter, text);
        painter->restore();
    }

private:
    book::SectionDrawing drawing_;
    QSvgRenderer shapes_;
};

// Puts the section drawing where the page has its placeholder image.
void placeDrawing(QTextDocument& document, const book::BookContent& content)
{
    book::SectionDrawing drawing = book::sectionDrawing(content.kind, content.inputs);
    if (drawing.svg.empty())
        return;
    document.documentLayout()->registerHandler(kSvgObject,
                                               new DrawingObject(std::move(drawing), &document));

    const QString source = fromUtf8(book::kDrawingSource);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.charFormat().isImageFormat() ||
                piece.charFormat().toImageFormat().name() != source)
                continue;
            QTextCharFormat format;
            format.setObjectType(kSvgObject);
            QTextCursor cursor(&document);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
            return;
        }
    }
}

std::unique_ptr<QTextDocument> newDocument()
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(bookFont());
    document->setDocumentMargin(12);
    return document;
}

// The running head of a printed page, kept with the document it heads.
constexpr const char* kProjectProperty = "bookProject";
constexpr const char* kMemberProperty = "bookMember";

// The page a position of the laid-out document falls on.
int pageOf(double y, const QTextDocument& document)
{
    return static_cast<int>(y / document.pageSize().height());
}

// The top of a block's first line, which decides the page the line goes to.
double firstLineTop(QAbstractTextDocumentLayout& layout, const QTextBlock& block)
{
    const double top = layout.blockBoundingRect(block).top(); // lays the block out first
    const QTextLine line = block.layout()->lineAt(0);
    return top + (line.isValid() ? line.y() : 0);
}

} // namespace

std::vector<int> keepHeadingsWithNext(QTextDocument& document)
{
    // The book ends with the signatures, headed by its last heading; the
    // section before them goes with them, so they never stand alone.
    QTextBlock lastSection;
    QTextBlock signatures;
    QTextBlock lastText;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 0) {
            lastSection = signatures;
            signatures = block;
        }
        if (!block.text().isEmpty())
            lastText = block;
    }
    const double page = document.pageSize().height();
    std::vector<int> moved;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid() ||
            block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        const double top = layout->blockBoundingRect(block).top();
        // Where what must share the heading's page starts: the first line of
        // what follows, which the layout moves to the next page whole when it
        // does not fit; for the last section, the signatures' last line, when
        // the two fit on a page at all.
        double keptUntil = firstLineTop(*layout, next);
        if (block == lastSection && lastText.isValid()) {
            const double end = firstLineTop(*layout, lastText);
            if (layout->blockBoundingRect(lastText).bottom() - top <= page)
                keptUntil = end;
        }
        if (pageOf(keptUntil, document) == pageOf(top, document))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        // Everything from here on is laid out anew: left to itself, Qt moves
        // the later blocks without laying out their lines again, and paints
        // some of them nowhere.
        document.markContentsDirty(block.position(), document.characterCount() - block.position());
        moved.push_back(block.position());
    }
    return moved;
}

std::unique_ptr<QTextDocument> bookDocument(const book::BookContent& content)
{
    book::BookContent forQt = content;
    forQt.inlineDrawing = false;
    auto document = newDocument();
    document->setHtml(QString::fromStdString(book::renderCalculationBook(forQt)));
    placeDrawing(*document, content);
    document->setProperty(kProjectProperty, QString::fromStdString(content.heading.project));
    document->setProperty(kMemberProperty, QString::fromStdString(content.heading.member));
    return document;
}

void paintBookPages(std::span<QTextDocument* const> documents, QPagedPaintDevice& device)
{
    // The document's units are points at 96 per inch; the device's are its
    // own dots. Bands of 8 mm above and below the text hold head and foot.
    const double dotsPerUnit = device.logicalDpiY() / 96.0;
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const double band = 8.0 / 25.4 * device.logicalDpiY();
    const QSizeF page(paint.width() / dotsPerUnit, (paint.height() - 2 * band) / dotsPerUnit);

    // Each document laid out in pages first, so that every foot can say how
    // many there are in all.
    struct LaidOut {
        QTextDocument* document;
        QSizeF pageSizeBefore;
        std::vector<int> moved;
        int pages;
    };
    std::vector<LaidOut> laidOut;
    int total = 0;
    for (QTextDocument* document : documents) {
        const QSizeF before = document->pageSize();
        document->setPageSize(page);
        std::vector<int> moved = keepHeadingsWithNext(*document);
        laidOut.push_back({document, before, std::move(moved), document->pageCount()});
        total += laidOut.back().pages;
    }

    QPainter painter(&device);
    QFont small = documents.empty() ? QFont() : documents.front()->defaultFont();
    small.setPointSizeF(9);
    int number = 0;
    for (const LaidOut& each : laidOut) {
        QTextDocument& document = *each.document;
        const QString project = document.property(kProjectProperty).toString();
        const QString member = document.property(kMemberProperty).toString();
        for (int index = 0; index < each.pages; ++index, ++number) {
            if (number > 0)
                device.newPage();
            painter.save();
            painter.translate(0, band);
            painter.scale(dotsPerUnit, dotsPerUnit);
            painter.translate(0, -index * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
            painter.restore();

            painter.setFont(small);
            const QRectF head(0, 0, paint.width(), band * 0.8);
            if (!project.isEmpty())
                painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("工程：") + project);
            if (!member.isEmpty())
                painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter,
                                 QStringLiteral("构件：") + member);
            painter.drawLine(QPointF(0, band * 0.8), QPointF(paint.width(), band * 0.8));
            painter.drawText(QRectF(0, paint.height() - band * 0.8, paint.width(), band * 0.8),
                             Qt::AlignCenter,
                             QStringLiteral("第 %1 页 共 %2 页").arg(number + 1).arg(total));
        }
    }
    painter.end();
    // The breaks belong to this device's pages, not to the next one's.
    for (const LaidOut& each : laidOut) {
        for (const int position : each.moved) {
            const QTextBlock block = each.document->findBlock(position);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() &
                                      ~QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        each.document->setPageSize(each.pageSizeBefore);
    }
}

void paintBookPages(QTextDocument& document, QPagedPaintDevice& device)
{
    QTextDocument* const one[] = {&document};
    paintBookPages(one, device);
}

std::unique_ptr<QTextDocument> noCheckDocument()
{
    auto document = newDocument();
    document->setHtml(fromUtf8(form::kNoCheckYet));
    return document;
}

namespace {

QString writePdf(std::span<QTextDocument* const> documents, const QString& path)
{
    // Renamed over, a pipe or a device would be gone, and a read-only book
    // replaced.
    if (const std::optional<QString> refused = refusalToWrite(path))
        return *refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("箍筋抗剪计算书"));
        writer.setCreator(QStringLiteral("Tovrane"));
        // These very documents are painted, drawing handlers included, not
        // copies without them.
        paintBookPages(documents, writer);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString writeBookPdf(QTextDocument& document, const QString& path)
{
    QTextDocument* const one[] = {&document};
    return writePdf(one, path);
}

std::vector<std::unique_ptr<QTextDocument>> projectBookDocuments(const book::ProjectBook& project)
{
    std::vector<std::unique_ptr<QTextDocument>> documents;
    documents.reserve(project.beams.size() + 1);
    documents.push_back(newDocument());
    documents.back()->setHtml(QString::fromStdString(book::renderProjectSummary(project)));
    documents.back()->setProperty(kProjectProperty,
                                  QString::fromStdString(project.heading.project));
    for (const book::BookContent& beam : project.beams)
        documents.push_back(bookDocument(beam));
    return documents;
}

QString writeProjectBookPdf(const book::ProjectBook& project, const QString& path)
{
    const std::vector<std::unique_ptr<QTextDocument>> documents = projectBookDocuments(project);
    std::vector<QTextDocument*> pages;
    for (const auto& document : documents)
        pages.push_back(document.get());
    return writePdf(pages, path);
}

} // namespace tovrane::ui

#include "book_document.moc"
