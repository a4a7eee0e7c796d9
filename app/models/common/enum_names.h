#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Reading enumerations from the server's names. Servers differ in how they spell a value, so a name
// matches in any letter case and also in its SNAKE_CASE form ("STRONG_BUY" for strongBuy).
namespace EnumNames
{

bool matches(const QString &text, std::string_view name);

// The value whose name (at the value's index) matches text, or nothing.
template <typename Enum, std::size_t N>
std::optional<Enum> find(const std::array<std::string_view, N> &names, const QString &text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (matches(text, names[i]))
            return Enum(i);
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N> QString name(const std::array<std::string_view, N> &names, Enum value)
{
    return QString::fromLatin1(names[std::size_t(value)]);
}

} // namespace EnumNames
