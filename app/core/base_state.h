#pragma once

// Common base of several state families. States compare by value over the fields their kind lists;
// the base itself contributes nothing, so derived states can default their operator==.
struct BaseState {
    friend bool operator==(const BaseState &, const BaseState &) = default;
};
