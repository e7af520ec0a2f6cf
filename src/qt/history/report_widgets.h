#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QWidget;

namespace virav {

// The pieces the History window and its class tab lay their reports out with, so that both read alike.

// A bold line above a table.
QLabel* Heading(const QString& text, QWidget* parent);

// A read-only table named `name` with a row per entry, its columns headed by `headings` and the last one
// taking the width left over.
QTableWidget* MakeReportTable(const char* name, const QStringList& headings, int rows, QWidget* parent);

}  // namespace virav
