#pragma once

#include <optional>
#include <utility>

// The field-by-field step of a state's copyWith: a change that was given replaces its field.
namespace CopyWith
{
template <typename T> void take(T &field, std::optional<T> &change)
{
    if (change)
        field = std::move(*change);
}
// An optional field changed by an optional of the same type.
template <typename T> void take(std::optional<T> &field, std::optional<T> &change)
{
    if (change)
        field = std::move(change);
}
} // namespace CopyWith
