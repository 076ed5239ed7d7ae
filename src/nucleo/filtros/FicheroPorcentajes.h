#pragma once
// The percentage file of filter 12: one line with the values of the numbers
// 1 to 50 in order, separated by single blanks, 0 for a number without a
// value, ended by CR LF.

#include <QByteArray>
#include <QStringList>

#include <array>
#include <optional>

class QIODevice;

// The fields of the file's first line, trimmed and split at blanks (a run of
// blanks counts as one). Only the first 64 KB of the line are read. Empty when
// the file cannot be read.
std::optional<QStringList> LeerCamposPorcentajes(QIODevice& fichero);

// The file's text for the values of numbers 1..50 (valores[n], slot 0 unused).
QByteArray TextoPorcentajes(const std::array<int, 51>& valores);
