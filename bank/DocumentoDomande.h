#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <memory>

class QTextDocument;
struct Globali;

// The printed form of the drawn session: title, date, a line for the candidate's name, then each
// question numbered 1..N with its four answers in the order the session shows them, a question
// never split across two pages; the answer key starts a page of its own at the end.
//
// The document is paginated for the printable area of pagina, so that QTextDocument::print puts
// page i of the document on page i of the printer.
std::unique_ptr<QTextDocument> DocumentoDomande(const Globali& g, const QDate& data,
                                                const QPageLayout& pagina);

// The margins of the printed page, in millimetres.
inline const QMarginsF MarginiStampa(20, 18, 20, 18);

// The same document as a PDF file on A4 paper.
QByteArray PdfDomande(const Globali& g, const QDate& data);
