import QtQuick
import Orvantis

// A user's profile (not built yet), opened with the profile arguments.
PlaceholderScreen {
    screenTitle: "Profile"

    property var user
    property string userId
    // The profile opens in edit mode.
    property bool startInEditMode: false
    // The profile is the profile tab, with the actions of the user's own profile.
    property bool openedAsTab: false

    screenArguments: ({ user: user ?? null, userId: userId, startInEditMode: startInEditMode, openedAsTab: openedAsTab })
}
