#pragma once

#include "app/core/date_time.h"

#include <QString>
#include <QStringList>

namespace Trevasca
{

// The text of `time` (broken down in its own zone: local unless it is a UTC value) built from tokens, each
// expanded in order: "yyyy" "yy" "mm" "m" "MM" "M" "dd" "d" "w" "W" "WW" "DD" "D" "HH" "H" "hh" "h"
// "am" "nn" "n" "ss" "s" "SSS" "S" "uuu" "u" "z" "Z"; any other token is copied as it is. Padded forms
// never cut a longer number.
QString dateFormat(const DateTime &time, const QStringList &tokens);

} // namespace Trevasca
