#pragma once

#include <QPrinter>
#include <QPrinterInfo>
#include <functional>
#include <memory>

#include "qt/painter_printer.h"

namespace virav {

// The desktop's default printer (through CUPS on Linux), looked up afresh for every document so that a
// printer installed while the program runs is found. Without one, the first operation throws.
class QtPrinterPort final : public PainterPrinterPort {
  public:
    using FindDefault = std::function<QPrinterInfo()>;

    explicit QtPrinterPort(FindDefault findDefault = &QPrinterInfo::defaultPrinter)
        : findDefault_(std::move(findDefault)) {}
    ~QtPrinterPort() override;

  protected:
    QPagedPaintDevice& OpenDocument() override;
    void SendDocument() override {}
    void DiscardDocument(QPainter& painter) noexcept override;
    void CloseDocument() noexcept override { printer_.reset(); }

  private:
    FindDefault findDefault_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace virav
