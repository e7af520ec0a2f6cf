#pragma once

#include <string_view>

#include "headless/script_output.h"
#include "platform/printer_port.h"

namespace virav {

// A printer that writes every page operation as a line, in the order the logic gives them, so that a script
// can check a printout without paper: {"print": "position", "x": 700, "y": 2500}, {"print": "size",
// "points": 10}, {"print": "bold", "on": true}, {"print": "text", "text": "No."}, {"print": "width",
// "dots": 5}, {"print": "line", "x1": 700, "y1": 2800, "x2": 10500, "y2": 2800}, {"print": "page"},
// {"print": "end"} and {"print": "abort"}. It never fails.
class JsonPrinterPort final : public PrinterPort {
  public:
    explicit JsonPrinterPort(ScriptOutput& output) : output_(output) {}

    void SetPosition(int xTwips, int yTwips) override;
    void SetFontSize(int points) override;
    void SetBold(bool bold) override;
    void PrintText(std::string_view windows1252Text) override;
    void SetLineWidth(int dots) override;
    void DrawLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips) override;
    void NewPage() override;
    void EndDocument() override;
    void AbortDocument() noexcept override;

  private:
    ScriptOutput& output_;
};

}  // namespace virav
