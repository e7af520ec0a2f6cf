#include "qt/module_printer_port.h"

#include "qt/module_loader.h"
#include "qt/modules/module_entries.h"

namespace virav {

ModulePrinterPort::ModulePrinterPort(std::vector<std::filesystem::path> moduleFolders)
    : moduleFolders_(std::move(moduleFolders)) {}

ModulePrinterPort::~ModulePrinterPort() = default;

void ModulePrinterPort::AbortDocument() noexcept {
    if (port_) {
        port_->AbortDocument();
    }
}

PrinterPort& ModulePrinterPort::Port() {
    if (!port_) {
        try {
            auto* make = LoadModuleFunction<MakePrinterPortEntry>(kPrinterModule, kMakePrinterPortEntry,
                                                                  moduleFolders_);
            port_.reset(make());
        } catch (const ModuleError& failure) {
            throw PrintingUnavailableError(std::string("printing is not available: ") + failure.what());
        }
    }
    return *port_;
}

}  // namespace virav
