#pragma once

#include <QPdfWriter>
#include <QSaveFile>
#include <filesystem>
#include <memory>

#include "qt/painter_printer.h"

namespace virav {

// A printer that is a PDF file: A4 pages, every part of them printable, 600 dots an inch. The file is written
// under a temporary name and takes its own only when the document ends, so that an aborted printout leaves
// whatever was there before.
class PdfPrinterPort final : public PainterPrinterPort {
  public:
    explicit PdfPrinterPort(std::filesystem::path file) : file_(std::move(file)) {}
    ~PdfPrinterPort() override;

  protected:
    QPagedPaintDevice& OpenDocument() override;
    void SendDocument() override;
    void DiscardDocument(QPainter& painter) noexcept override;
    void CloseDocument() noexcept override;

  private:
    std::filesystem::path file_;
    std::unique_ptr<QSaveFile> saveFile_;
    std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace virav
