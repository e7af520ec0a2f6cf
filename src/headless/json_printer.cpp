#include "headless/json_printer.h"

namespace virav {
namespace {

JsonLine Operation(std::string_view name) {
    return JsonLine().Utf8("print", name);
}

}  // namespace

void JsonPrinterPort::SetPosition(int xTwips, int yTwips) {
    output_.Write(Operation("position").Integer("x", xTwips).Integer("y", yTwips));
}

void JsonPrinterPort::SetFontSize(int points) {
    output_.Write(Operation("size").Integer("points", points));
}

void JsonPrinterPort::SetBold(bool bold) {
    output_.Write(Operation("bold").Bool("on", bold));
}

void JsonPrinterPort::PrintText(std::string_view windows1252Text) {
    output_.Write(Operation("text").Text("text", windows1252Text));
}

void JsonPrinterPort::SetLineWidth(int dots) {
    output_.Write(Operation("width").Integer("dots", dots));
}

void JsonPrinterPort::DrawLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips) {
    output_.Write(Operation("line")
                      .Integer("x1", x1Twips)
                      .Integer("y1", y1Twips)
                      .Integer("x2", x2Twips)
                      .Integer("y2", y2Twips));
}

void JsonPrinterPort::NewPage() {
    output_.Write(Operation("page"));
}

void JsonPrinterPort::EndDocument() {
    output_.Write(Operation("end"));
}

void JsonPrinterPort::AbortDocument() noexcept {
    try {
        output_.Write(Operation("abort"));
    } catch (...) {
        // The output stream failing is no reason to end the program from inside a failure path.
    }
}

}  // namespace virav
