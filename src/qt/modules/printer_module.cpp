// The desktop printer as a module: Qt Print Support is loaded at the first printout, not at start-up.
#include "qt/modules/module_entries.h"
#include "qt/qt_printer_port.h"

extern "C" __attribute__((visibility("default"))) virav::PrinterPort* virav_make_printer_port() {
    return new virav::QtPrinterPort();
}

// The compiler checks the entry against the type the program calls it by.
static_assert(std::is_same_v<decltype(virav_make_printer_port), virav::MakePrinterPortEntry>);
