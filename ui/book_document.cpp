#include "ui/book_document.h"

#include "book/section_drawing.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace tovrane::ui {
namespace {

constexpr int kSvgObject = QTextFormat::UserObject + 1;
constexpr int kSvgData = QTextFormat::UserProperty + 1;
constexpr int kSvgSize = QTextFormat::UserProperty + 2;

// Draws an SVG held in a character's format, at its own size.
class SvgObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return format.property(kSvgSize).toSizeF();
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override
    {
        QSvgRenderer renderer(format.property(kSvgData).toByteArray());
        renderer.render(painter, rect);
    }
};

// Puts the section drawing where the page has its placeholder image.
void placeDrawing(QTextDocument& document, const book::BookContent& content)
{
    const book::SectionDrawing drawing = book::sectionDrawing(content.kind, content.inputs);
    if (drawing.svg.empty())
        return;
    auto* handler = new SvgObject(&document);
    document.documentLayout()->registerHandler(kSvgObject, handler);

    const QString source = QString::fromUtf8(book::kDrawingSource.data(),
                                             static_cast<qsizetype>(book::kDrawingSource.size()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.charFormat().isImageFormat() ||
                piece.charFormat().toImageFormat().name() != source)
                continue;
            QTextCharFormat format;
            format.setObjectType(kSvgObject);
            format.setProperty(kSvgData, QByteArray::fromStdString(drawing.svg));
            format.setProperty(kSvgSize, QSizeF(drawing.width, drawing.height));
            QTextCursor cursor(&document);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
            return;
        }
    }
}

std::unique_ptr<QTextDocument> documentWith(const QFont& font)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(12);
    return document;
}

// The running head of a printed page, kept with the document it heads.
constexpr const char* kProjectProperty = "bookProject";
constexpr const char* kMemberProperty = "bookMember";

} // namespace

std::unique_ptr<QTextDocument> bookDocument(const book::BookContent& content, const QFont& font)
{
    book::BookContent forQt = content;
    forQt.inlineDrawing = false;
    auto document = documentWith(font);
    document->setHtml(QString::fromStdString(book::renderCalculationBook(forQt)));
    placeDrawing(*document, content);
    document->setProperty(kProjectProperty, QString::fromStdString(content.heading.project));
    document->setProperty(kMemberProperty, QString::fromStdString(content.heading.member));
    return document;
}

void paintBookPages(QTextDocument& document, QPagedPaintDevice& device)
{
    // The document's units are points at 96 per inch; the device's are its
    // own dots. Bands of 8 mm above and below the text hold head and foot.
    const double dotsPerUnit = device.logicalDpiY() / 96.0;
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const double band = 8.0 / 25.4 * device.logicalDpiY();
    const QSizeF page(paint.width() / dotsPerUnit, (paint.height() - 2 * band) / dotsPerUnit);
    const QSizeF before = document.pageSize();
    document.setPageSize(page);
    const int pages = document.pageCount();

    QPainter painter(&device);
    QFont small = document.defaultFont();
    small.setPointSizeF(9);
    const QString project = document.property(kProjectProperty).toString();
    const QString member = document.property(kMemberProperty).toString();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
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
                         QStringLiteral("第 %1 页 共 %2 页").arg(index + 1).arg(pages));
    }
    painter.end();
    document.setPageSize(before);
}

std::unique_ptr<QTextDocument> noCheckDocument(const QFont& font)
{
    auto document = documentWith(font);
    document->setHtml(QStringLiteral("<h2>计算过程</h2><p>还没有进行验算。请输入剪力设计值 V，"
                                     "按“一般矩形、T形和工字形梁”或“集中荷载作用下矩形梁”，"
                                     "这里即显示该次验算的计算书。</p>"));
    return document;
}

QString writeBookPdf(QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("箍筋抗剪计算书"));
        writer.setCreator(QStringLiteral("Tovrane"));
        // This very document is painted, drawing handler included, not a
        // copy without it.
        paintBookPages(document, writer);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tovrane::ui

#include "book_document.moc"
