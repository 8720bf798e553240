#pragma once
#include <QString>

namespace report {
struct PageModel;
}

// The text pdftotext reads in the model written as PDF to path; empty when
// the PDF could not be written or read.
QString pdfText(const report::PageModel &model, const QString &path);
