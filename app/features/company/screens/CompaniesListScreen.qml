import QtQuick
import Orvantis

// The companies list (not built yet).
PlaceholderScreen {
    screenTitle: "Companies"

    property bool isCorrelationMode: false
    property bool isSearchSettingsMode: false
    // Optional.
    property string title

    screenArguments: ({ isCorrelationMode: isCorrelationMode, isSearchSettingsMode: isSearchSettingsMode, title: title })
}
