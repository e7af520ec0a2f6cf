#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/printer_port.h"

namespace virav {

// The desktop's default printer, made by the printer module (modules/module_entries.h) at the first operation
// of the first printout, so that a run that prints nothing never loads Qt Print Support. A module that cannot
// be loaded is a PrinterError of that operation, said to the candidate as any printer failure is; it is tried
// again at the next printout.
class ModulePrinterPort final : public PrinterPort {
  public:
    explicit ModulePrinterPort(std::vector<std::filesystem::path> moduleFolders);
    ~ModulePrinterPort() override;

    void SetPosition(int xTwips, int yTwips) override { Port().SetPosition(xTwips, yTwips); }
    void SetFontSize(int points) override { Port().SetFontSize(points); }
    void SetBold(bool bold) override { Port().SetBold(bold); }
    void PrintText(std::string_view windows1252Text) override { Port().PrintText(windows1252Text); }
    void SetLineWidth(int dots) override { Port().SetLineWidth(dots); }
    void DrawLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips) override {
        Port().DrawLine(x1Twips, y1Twips, x2Twips, y2Twips);
    }
    void NewPage() override { Port().NewPage(); }
    void EndDocument() override { Port().EndDocument(); }
    void AbortDocument() noexcept override;

  private:
    PrinterPort& Port();

    std::vector<std::filesystem::path> moduleFolders_;
    std::unique_ptr<PrinterPort> port_;
};

}  // namespace virav
