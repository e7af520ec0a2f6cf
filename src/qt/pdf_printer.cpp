#include "qt/pdf_printer.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

namespace virav {
namespace {

constexpr int kDotsPerInch = 600;

}  // namespace

PdfPrinterPort::~PdfPrinterPort() {
    AbortDocument();
}

QPagedPaintDevice& PdfPrinterPort::OpenDocument() {
    auto saveFile = std::make_unique<QSaveFile>(QString::fromStdString(file_.string()));
    if (!saveFile->open(QIODevice::WriteOnly)) {
        throw PrinterError("cannot write " + file_.string() + ": " + saveFile->errorString().toStdString());
    }
    auto writer = std::make_unique<QPdfWriter>(saveFile.get());
    writer->setResolution(kDotsPerInch);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer->setTitle(QStringLiteral("Result Statistics"));
    saveFile_ = std::move(saveFile);
    writer_ = std::move(writer);
    return *writer_;
}

void PdfPrinterPort::SendDocument() {
    writer_.reset();
    if (!saveFile_->commit()) {
        throw PrinterError("cannot write " + file_.string() + ": " + saveFile_->errorString().toStdString());
    }
}

void PdfPrinterPort::DiscardDocument(QPainter&) noexcept {
    // The painter still writes its last page into the temporary file when it ends; that file is never
    // committed.
}

void PdfPrinterPort::CloseDocument() noexcept {
    writer_.reset();
    if (saveFile_) {
        saveFile_->cancelWriting();
        saveFile_.reset();
    }
}

}  // namespace virav
