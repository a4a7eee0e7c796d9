#pragma once

#include <variant>

// The user's actions on the company details screen; the screen makes one and hands it to
// CompanyDetailsCubit::handleEvent.
struct SwitchTabEvent {
    int tabIndex = 0;
    friend bool operator==(const SwitchTabEvent &, const SwitchTabEvent &) = default;
};
struct ToggleDescriptionEvent {
    friend bool operator==(const ToggleDescriptionEvent &, const ToggleDescriptionEvent &) = default;
};
struct ToggleFavoriteEvent {
    friend bool operator==(const ToggleFavoriteEvent &, const ToggleFavoriteEvent &) = default;
};

using CompanyDetailsEvent = std::variant<SwitchTabEvent, ToggleDescriptionEvent, ToggleFavoriteEvent>;
