#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The text of the preference file: the INI form of QSettings, read and written here so that the store
// controls every byte that reaches the disk and can read a damaged file line by line.
//
// Keys are paths ("user/value"): the first part names the section, the rest is the key inside it.
// Values are texts, lists of texts, or nothing (an empty list), exactly what QSettings writes and reads
// for them: the writer gives QSettings' own bytes (sections in key order, "%XX" key escapes, quotes,
// "\n"-style escapes, "@@" for a leading "@", "@Invalid()" for the empty list).
namespace PreferenceFile
{

using Entries = QMap<QString, QVariant>;

struct Reading {
    Entries entries;
    // Lines that do not read: not INI, not UTF-8, a value cut inside its quotes or after a backslash, a
    // value of a kind the store never writes. Each costs its own key only; the lines after it still read.
    int damagedLines = 0;
};

Reading read(const QByteArray &text);

// Texts, lists of texts and null variants; any other value is written as its text.
QByteArray write(const Entries &entries);

} // namespace PreferenceFile
