#pragma once
// Small text helpers the categories view shares: the store's blank rule, and statements written
// as lines.

#include "Unit_Func_Text.h"

#include <QStringList>
#include <QVariant>

// The lines of a statement joined by carriage return and line feed.
QString SqlLines(const QStringList &lines);
// A text bound as a value: an empty text stays an empty text and never becomes NULL.
QVariant SqlText(const QString &text);
