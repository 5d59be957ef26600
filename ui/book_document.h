#pragma once

// The calculation book as the 计算过程 window shows, prints and saves it: the
// page the book module writes, laid out by Qt's text engine, with the section
// drawn from its SVG as vectors, so it is crisp on screen, on paper and in
// the PDF.

#include "book/calculation_book.h"
#include "book/project_book.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace tovrane::ui {

// Set in the book's own faces, whatever the window's.
std::unique_ptr<QTextDocument> bookDocument(const book::BookContent& content);

// The page shown before any check has run.
std::unique_ptr<QTextDocument> noCheckDocument();

// Laid out in pages (the document's page size set), a heading that would end
// a page goes to the next with what follows it, as a browser keeps it;
// Qt's rich text has no such rule of its own. The last section goes to the
// next page with the signatures after it, when they would part and fit on a
// page together, so the signatures never stand alone. Gives where the
// headings moved stand, so that the breaks can be taken back.
std::vector<int> keepHeadingsWithNext(QTextDocument& document);

// Paints the document on a printer or PDF writer page by page: each page
// headed by the book's project and member and footed by "第 1 页 共 N 页",
// all as text. The document is laid out for the device's pages meanwhile.
void paintBookPages(QTextDocument& document, QPagedPaintDevice& device);
// Several documents one after another, the pages numbered through: a
// project's summary and then each beam's book.
void paintBookPages(std::span<QTextDocument* const> documents, QPagedPaintDevice& device);

// Writes the document as a PDF of A4 pages, the text embedded as text and the
// drawing as vectors. The file is replaced whole or not at all. Gives why it
// failed, or an empty string.
QString writeBookPdf(QTextDocument& document, const QString& path);

// A project's book as the toolkit lays it out: its summary as a document,
// then each beam's book as a document of its own, headed by its member.
std::vector<std::unique_ptr<QTextDocument>> projectBookDocuments(const book::ProjectBook& project);

// The same as writeBookPdf, for a project's book.
QString writeProjectBookPdf(const book::ProjectBook& project, const QString& path);

} // namespace tovrane::ui
