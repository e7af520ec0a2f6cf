#include "qt/qt_printer_port.h"

#include <QString>

namespace virav {

QtPrinterPort::~QtPrinterPort() {
    AbortDocument();
}

QPagedPaintDevice& QtPrinterPort::OpenDocument() {
    const QPrinterInfo info = findDefault_();
    if (info.isNull()) {
        throw PrinterError("no default printer is installed");
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) {
        throw PrinterError("the default printer " + info.printerName().toStdString() + " cannot be used");
    }
    printer->setDocName(QStringLiteral("Result Statistics"));
    printer_ = std::move(printer);
    return *printer_;
}

void QtPrinterPort::DiscardDocument(QPainter&) noexcept {
    // The print engine spools the pages and only submits the job when the painter ends; an aborted run is
    // never submitted.
    printer_->abort();
}

}  // namespace virav
