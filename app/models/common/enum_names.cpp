/*
 * Matches a server's text against an enumeration name in any letter case, both as the name is
 * written and with an underscore placed before each inner capital.
 */
#include "app/models/common/enum_names.h"

#include <cctype>
#include <string>

namespace EnumNames
{

namespace
{
// "strongBuy" -> "strong_Buy"; names without an inner capital stay as they are.
std::string snakeCase(std::string_view name)
{
    std::string result;
    result.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        // An underscore goes only where a lower-case letter meets an upper-case one. So "ABC" and
        // "x2Y" keep their form, and only "strongBuy"-style joins are split.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))
            && std::islower(static_cast<unsigned char>(name[i - 1])))
            result += '_';
        result += name[i];
    }
    return result;
}

bool equalsIgnoringCase(const QString &text, std::string_view name)
{
    return text.compare(QLatin1String(name.data(), qsizetype(name.size())), Qt::CaseInsensitive) == 0;
}
} // namespace

bool matches(const QString &text, std::string_view name)
{
    return equalsIgnoringCase(text, name) || equalsIgnoringCase(text, snakeCase(name));
}

} // namespace EnumNames
