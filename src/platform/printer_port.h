#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace virav {

// A printer that cannot be reached or refuses a page. Any operation of a PrinterPort may throw it.
class PrinterError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A printout into a file (not the printer) that the file refused: the candidate is told which file and why
// rather than to check a printer set-up that has nothing to do with it.
class PrintFileError : public PrinterError {
  public:
    PrintFileError(std::string file, std::string reason)
        : PrinterError(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
    const std::string& File() const { return file_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string file_;
    std::string reason_;
};

// Printing itself is missing from this installation (its module cannot be loaded): no printer set-up would
// help, so the candidate is told what is missing instead.
class PrintingUnavailableError : public PrinterError {
  public:
    using PrinterError::PrinterError;
};

// The default printer, driven the way a page is described: a print position, a font, text lines and lines.
// The document starts with the first operation after the last EndDocument or AbortDocument; nothing of it
// reaches the printer before EndDocument, so a document that fails half-way can be taken back whole.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;

    // The print position in twips from the top-left corner of the printable page; text is printed with the
    // top of its line there.
    virtual void SetPosition(int xTwips, int yTwips) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetBold(bool bold) = 0;
    // One line of text at the print position.
    virtual void PrintText(std::string_view windows1252Text) = 0;
    // The width of the lines drawn from now on, in the printer's own dots.
    virtual void SetLineWidth(int dots) = 0;
    virtual void DrawLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips) = 0;
    virtual void NewPage() = 0;
    // Sends the document to the printer.
    virtual void EndDocument() = 0;
    // Throws away the document begun so far, if any; never throws.
    virtual void AbortDocument() noexcept = 0;
};

}  // namespace virav
